#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace testsupport {

class HandPrivate;

// The display's own pointer and keyboard (XTest, from a connection of the test's own), paced as a
// person's hand: the pointer travels to a spot in small steps and rests there before it clicks;
// keys follow one another at typing speed. The program's events are handled between the steps, as
// they would be while a person moves. Points are the program's own (scaled) coordinates.
class Hand
{
public:
    Hand();
    ~Hand();
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;

    // False off an X display or where the server has no XTest.
    bool usable() const;

    // Travels from where the pointer is to `global`, then rests a moment.
    void moveTo(const QPoint& global);
    // Jumps there in one move, as a tablet or a fast flick does.
    void jumpTo(const QPoint& global);
    // Travels to `global`, rests, presses and lets go.
    void click(const QPoint& global, Qt::MouseButton button = Qt::LeftButton);
    void click(const QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(const QPoint& global);
    void press(Qt::MouseButton button = Qt::LeftButton);
    void release(Qt::MouseButton button = Qt::LeftButton);

    // Types `text` on the keyboard, one key after another (shifted where the key needs it; a
    // character the keyboard lacks goes through a spare key for the moment).
    void type(const QString& text);
    // A key or a chord named as xdotool names them: "Return", "Escape", "Tab", "shift+Tab",
    // "ctrl+g", "alt+F4": pressed and let go in order.
    void key(const QString& chord);
    // One key held down or let go: "ctrl", "shift", "alt" or a key name as in `key`.
    void keyDown(const QString& name);
    void keyUp(const QString& name);

    // What a hand aims at, before it acts: the spot (or the keyboard), what lay there, and when.
    struct Aim
    {
        QPoint global;
        bool keyboard = false;
        QPointer<QWidget> target;
        qint64 msecsSinceStart = 0;
    };
    using AimListener = std::function<void(const Aim&)>;
    // Told of every aim of every hand (the screen rules listen); returns an id to remove it by.
    static int addAimListener(AimListener listener);
    static void removeAimListener(int id);

private:
    std::unique_ptr<HandPrivate> d;
};

} // namespace testsupport
