#pragma once

#include <QWidget>

#include <memory>

namespace ui::im {

class ImAdminConsoleWidgetPrivate;
class ImWidgetTopPanel;

// An admin-console conversation: the header handed in, a read-only log in a fixed-pitch font and a
// command line with "Clear Log". It presents and reports only; its controller keeps the lines and
// the command history.
class ImAdminConsoleWidget : public QWidget
{
    Q_OBJECT

public:
    ImAdminConsoleWidget(ImWidgetTopPanel* header, QWidget* parent = nullptr);
    ~ImAdminConsoleWidget() override;

    // One new paragraph; the lines break inside it. The text is shown as it is, never as markup.
    void appendLines(const QStringList& lines);
    // Empties the log and the command line.
    void clear();
    void setCommandText(const QString& text);

signals:
    void sendCommandRequested(const QString& text);
    void clearTextLogButtonClicked();
    void keyUpPressed();
    void keyDownPressed();

private:
    std::unique_ptr<ImAdminConsoleWidgetPrivate> d;
};

} // namespace ui::im
