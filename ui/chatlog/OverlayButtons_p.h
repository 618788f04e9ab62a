/*
 * State of the three jump buttons: the current font scale, the rendered icons and the horizontal
 * distances used to lay them out. Each object is owned by its button, and q leads back to that
 * button so that renderIcons() can set its margins.
 */
#pragma once

#include "ui/chatlog/FontScale.h"

#include <QObject>
#include <QPixmap>

namespace ui::widgets {
class PixmapWidget;
}

namespace ui::chatlog {

class NavigateToNextMentionButton;
class ChatlogScrollToNewMessagesButton;
class ChatlogScrollToPresentButton;

class NavigateToNextMentionButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit NavigateToNextMentionButtonPrivate(NavigateToNextMentionButton* q);
    static NavigateToNextMentionButtonPrivate* get(NavigateToNextMentionButton* b) { return b->d.get(); }

    void renderIcons();

    NavigateToNextMentionButton* q;
    // Has to match what the constructor renders, since setFontScale ignores a scale equal to this
    // one.
    FontScale fontScale = FontScale::Level2;
    // A child widget of the button, which deletes it; it stays null until the button's constructor
    // creates it.
    ui::widgets::PixmapWidget* closeIcon = nullptr;
    int iconMargin;
    int spacing;
};

class ChatlogScrollToNewMessagesButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ChatlogScrollToNewMessagesButtonPrivate(ChatlogScrollToNewMessagesButton* q);
    static ChatlogScrollToNewMessagesButtonPrivate* get(ChatlogScrollToNewMessagesButton* b)
    {
        return b->d.get();
    }

    void renderIcons();
    void updateText();

    ChatlogScrollToNewMessagesButton* q;
    FontScale fontScale = FontScale::Level2;
    // The arrow, rendered for fontScale and painted by paintEvent.
    QPixmap pixmap;
    ui::widgets::PixmapWidget* closeIcon = nullptr;
    // The uncapped number, kept so that the label can be rebuilt after a language change.
    int count = 0;
    int iconMargin;
    int spacing;
};

class ChatlogScrollToPresentButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ChatlogScrollToPresentButtonPrivate(ChatlogScrollToPresentButton* q);
    static ChatlogScrollToPresentButtonPrivate* get(ChatlogScrollToPresentButton* b) { return b->d.get(); }

    void renderIcons();

    ChatlogScrollToPresentButton* q;
    FontScale fontScale = FontScale::Level2;
    QPixmap pixmap;
    int iconMargin;
    int rightMargin;
    int spacing;
};

} // namespace ui::chatlog
