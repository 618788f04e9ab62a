#pragma once

#include <QObject>
#include <QPoint>

namespace ui::zez {

// What has the user's attention, for the hints that come by themselves (the coach cards, a room's
// walkthrough): a card over a window, an open menu, a line being written, the keyboard or the mouse
// in use a moment ago. Such a hint waits while it lasts, so that no key or click meant for the
// program lands on a card the user did not ask for.
class UserAttention : public QObject
{
    Q_OBJECT

public:
    // The watcher of the program's input, made on first use.
    static UserAttention* instance();

    // A card is up (over a window or in a window of its own) or a menu is open.
    static bool cardOrMenuOpen();
    // The widget with the keyboard is a text field holding a line not sent yet.
    static bool writing();
    // A card or menu is open, or a line is being written.
    static bool busy();

signals:
    // A key, a button, the wheel or the pointer was used. Each hint keeps its own clock of it,
    // from the time it was made.
    void input();
    // A card or a menu came up, or a character was typed into a text field: what a hint on screen
    // gives way to.
    void attentionTaken();
    // A window, a card or a card's layer went, or a button was let go: what held a hint back may
    // be over.
    void mayBeFree();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UserAttention();

    QPoint lastPointer_;
    bool pointerKnown_ = false;
};

} // namespace ui::zez
