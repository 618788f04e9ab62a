#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class DeveloperConsoleWebViewWidgetPrivate;
class KeyValueText;

// One live web view of the process: its name, address and engine, and its developer tools.
class WebViewEntry : public QWidget
{
    Q_OBJECT

public:
    WebViewEntry(const QString& title, QWidget* parent);

    KeyValueText* urlRow() const { return urlRow_; }
    KeyValueText* typeRow() const { return typeRow_; }
    QString title() const { return title_; }

private:
    KeyValueText* urlRow_;
    QString title_;
    KeyValueText* typeRow_;
};

// The console's list of live web views, newest first, following the views' registry.
class DeveloperConsoleWebViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DeveloperConsoleWebViewWidget(QWidget* parent);
    ~DeveloperConsoleWebViewWidget() override;

private:
    std::unique_ptr<DeveloperConsoleWebViewWidgetPrivate> d;
};

} // namespace ui::widgets
