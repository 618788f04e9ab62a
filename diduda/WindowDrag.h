#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMouseEvent;

namespace diduda {

// A left press on a window's caption or edge that becomes a move or a resize once the pointer has
// gone the drag distance with the button still down. Only then is the window manager asked to take
// it over: asked on the press, it may grab the pointer after a quick click's release is already in
// and follow the pointer until the next click. The manager moves the window from where the pointer
// is at the hand-over; where no window manager takes it, the window follows the pointer by hand.
class WindowDrag
{
public:
    // Moves or resizes the window to follow the pointer, now at a global position, from where it
    // was on the press.
    using Follow = std::function<void(const QPoint& globalPosition)>;

    WindowDrag(QWidget* window, Follow follow);

    // Where and what: no edges for a move. With askWindowManager false it is followed by hand only.
    void press(const QPoint& globalPosition, Qt::Edges edges = {}, bool askWindowManager = true);
    // True where the motion belongs to the drag: the caller passes it on to nobody else.
    bool move(const QMouseEvent* event);
    // True where a drag the program follows has ended.
    bool release();
    // Between the press and the release, unless the window manager has it.
    bool active() const;

private:
    enum class State { Idle, Pressed, ByHand, ByWindowManager };

    bool handOver();

    QPointer<QWidget> window_;
    Follow follow_;
    State state_ = State::Idle;
    QPoint pressPosition_;
    Qt::Edges edges_;
    bool askWindowManager_ = true;
};

} // namespace diduda
