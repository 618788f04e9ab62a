#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

namespace ui::calls {

class CallerWidgetPrivate;
class CallWidgetButtonsPrivate;
class CallWidgetPrivate;

// The caller card: round picture, achievement badge with flair, nickname.
class CallerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CallerWidget(QWidget* parent = nullptr);
    ~CallerWidget() override;

    void setAchievementLevel(int level);
    void setFlair(const QString& flair);
    void setNickname(const QString& nickname);
    void setNicknameColor(const QColor& color);
    void setAvatar(const QPixmap& avatar);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<CallerWidgetPrivate> d;
};

// Accept (or "Call Again"), Decline (or "Cancel") and "Block Caller".
class CallWidgetButtons : public QWidget
{
    Q_OBJECT

public:
    enum Mode { Incoming = 0, Outgoing = 1 };

    explicit CallWidgetButtons(QWidget* parent = nullptr);
    ~CallWidgetButtons() override;

    void setMode(int mode);
    void setAcceptVisible(bool visible);
    void setBlockVisible(bool visible);

signals:
    void accepted();
    void declined();
    void blocked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<CallWidgetButtonsPrivate> d;
};

// The fixed-size, stays-on-top call window; light when incoming, animated dark when outgoing. It
// takes the card and the buttons and deletes itself on close.
class CallWidget : public QWidget
{
    Q_OBJECT

public:
    CallWidget(CallerWidget* caller, CallWidgetButtons* buttons, bool incoming);
    ~CallWidget() override;

    void setUserName(const QString& name);
    void setStatusText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<CallWidgetPrivate> d;
};

} // namespace ui::calls
