/*
 * Keeps the child widgets and state behind the two notice widgets. Each public widget owns its
 * private object through a unique_ptr, and the private object reaches back through q.
 */
#pragma once

#include "ui/chatlog/MessageStateWidgets.h"

#include <QObject>
#include <QPointer>

class QLabel;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {
class SvgImage;
}

namespace ui::chatlog {

class FlaggedMessagePopUp;

class MessageErrorWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MessageErrorWidgetPrivate(MessageErrorWidget* q);

    // Opens the private part to callers outside the class, which works because the public class
    // names this one a friend.
    static MessageErrorWidgetPrivate* get(MessageErrorWidget* widget) { return widget->d.get(); }

    ui::widgets::SvgImage* icon = nullptr;
    diduda::PlainText* text = nullptr;
    diduda::FlatButton* retryButton = nullptr;
    MessageErrorWidget* q;
};

class InappropriateMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit InappropriateMessageWidgetPrivate(InappropriateMessageWidget* q);

    static InappropriateMessageWidgetPrivate* get(InappropriateMessageWidget* widget)
    {
        return widget->d.get();
    }

    void buildNotice();
    void fitTextWidth();
    void openPopUp();
    void closePopUp();
    void onLinkActivated();

    // 0 while the message is hidden, 1 while it is shown, the same values plainText() takes.
    int textShown = 0;
    QLabel* text = nullptr;
    ui::widgets::SvgImage* icon = nullptr;
    // Guarded: the window that parents it may delete it first.
    QPointer<FlaggedMessagePopUp> popUp;
    // Not owned: the widget behind it owns this object.
    InappropriateMessageWidget* q;
};

} // namespace ui::chatlog
