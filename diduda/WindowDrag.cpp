#include "diduda/WindowDrag.h"

#include "diduda/base/WindowManager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace diduda {

WindowDrag::WindowDrag(QWidget* window, Follow follow)
    : window_(window)
    , follow_(std::move(follow))
{
}

void WindowDrag::press(const QPoint& globalPosition, Qt::Edges edges, bool askWindowManager)
{
    state_ = State::Pressed;
    pressPosition_ = globalPosition;
    edges_ = edges;
    askWindowManager_ = askWindowManager;
}

bool WindowDrag::move(const QMouseEvent* event)
{
    if (state_ == State::Idle)
        return false;
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere, or to the window manager that had the pointer.
        state_ = State::Idle;
        return false;
    }
    switch (state_) {
    case State::Pressed:
        if ((event->globalPos() - pressPosition_).manhattanLength() < QApplication::startDragDistance())
            return true;
        if (handOver()) {
            state_ = State::ByWindowManager;
            return true;
        }
        state_ = State::ByHand;
        follow_(event->globalPos());
        return true;
    case State::ByHand:
        follow_(event->globalPos());
        return true;
    case State::Idle:
    case State::ByWindowManager:
        break;
    }
    return false;
}

bool WindowDrag::release()
{
    // The release reached the program: the manager never had the pointer, and still waits for it.
    if (state_ == State::ByWindowManager && window_ && window_->windowHandle()) {
        // After the request to start, which the toolkit may still hold.
        QGuiApplication::sync();
        base::cancelWindowManagerMove(window_->windowHandle()->winId());
    }
    const bool followed = state_ == State::Pressed || state_ == State::ByHand;
    state_ = State::Idle;
    return followed;
}

bool WindowDrag::active() const
{
    return state_ == State::Pressed || state_ == State::ByHand;
}

bool WindowDrag::handOver()
{
    QWindow* native = window_ ? window_->windowHandle() : nullptr;
    // Past a release the manager would wait for one that has already come. The toolkit learns what
    // a manager takes only at its start: one that has gone since would leave the drag to nobody.
    if (!askWindowManager_ || !native || base::leftButtonUpOnDisplay() || !base::windowManagerRunning())
        return false;
    return edges_ ? native->startSystemResize(edges_) : native->startSystemMove();
}

} // namespace diduda
