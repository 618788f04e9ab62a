#pragma once

#include "ui/chatlog/FontScale.h"

#include <QSize>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace ui::chatlog {

// What the height of a welcome row depends on.
struct WelcomeRowData
{
    QString title;
    QString text;
    FontScale fontScale = defaultFontScale;
    int width = 0;
};

QSize welcomeRowSize(const WelcomeRowData& data);

class WelcomeMessageWidgetPrivate;

// The room's welcome: a bold title and a text between two thin lines.
class WelcomeMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeMessageWidget(QWidget* parent = nullptr);
    ~WelcomeMessageWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setFontScale(FontScale scale);
    void setTitle(const QString& title);
    void setText(const QString& text);
    void setSelected(bool selected);

signals:
    void linkClicked(const QUrl& url);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class WelcomeMessageWidgetPrivate;
    std::unique_ptr<WelcomeMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
