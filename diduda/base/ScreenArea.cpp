/*
 * Finds the usable area of a screen, measures a window with its frame and shifts the window to
 * fit. keepInsideScreen attaches a ScreenKeeper; on a Show event it measures through
 * frameOnScreen, asks availableAreaAt for the area round the frame's centre and moves the window
 * by the difference movedInside yields. An override shared by the whole process, when set, takes
 * the place of the screens' answer on that same path.
 */
#include "diduda/base/ScreenArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace diduda::base {

namespace {

std::optional<QRect>& areaOverride()
{
    static std::optional<QRect> area;
    return area;
}

// Found again by its name: without its own meta-object a typed look-up would take any child.
const QString screenKeeperName = QStringLiteral("diduda_screen_keeper");

// The window owns its keeper as a QObject child, so the keeper goes when the window does and
// window_ can stay a plain pointer.
class ScreenKeeper : public QObject
{
public:
    explicit ScreenKeeper(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        setObjectName(screenKeeperName);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            fit();
            // The window manager's frame is known once the window is mapped: fit again then, once.
            if (QWindow* handle = window_->windowHandle(); handle && handle != watchedHandle_) {
                handle->installEventFilter(this);
                watchedHandle_ = handle;
            }
            // One Expose after each Show leads to a second fit. Later ones find the flag down, so
            // a window the user has dragged away is not pulled back.
            armed_ = true;
        } else if (watched == watchedHandle_ && event->type() == QEvent::Expose && armed_) {
            armed_ = false;
            fit();
        }
        return false;
    }

private:
    void fit()
    {
        // The frame the window manager adds counts: the title bar must stay reachable.
        const QRect frame = frameOnScreen(window_);
        const QRect inside = movedInside(frame, availableAreaAt(frame.center()));
        if (inside != frame)
            window_->move(window_->pos() + (inside.topLeft() - frame.topLeft()));
    }

    QWidget* window_;
    // Turns null when the native window is destroyed, so one created later gets the filter on its
    // next Show.
    QPointer<QWindow> watchedHandle_;
    bool armed_ = false;
};

} // namespace

QRect availableAreaAt(const QPoint& point)
{
    if (areaOverride())
        return *areaOverride();
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the result is empty, and movedInside then leaves the rectangle alone.
    return screen ? screen->availableGeometry() : QRect();
}

void overrideAvailableArea(std::optional<QRect> area)
{
    areaOverride() = area;
}

QRect movedInside(const QRect& rect, const QRect& area)
{
    if (area.isEmpty())
        return rect;
    QRect moved = rect;
    // Right and bottom go first so that left and top win. A rect 300 wide in an area 200 wide
    // starting at 0 first gets left -100, then 0.
    if (moved.right() > area.right())
        moved.moveRight(area.right());
    if (moved.bottom() > area.bottom())
        moved.moveBottom(area.bottom());
    if (moved.left() < area.left())
        moved.moveLeft(area.left());
    if (moved.top() < area.top())
        moved.moveTop(area.top());
    return moved;
}

QRect frameOnScreen(const QWidget* window)
{
    if (!window)
        return {};
    if (!window->isWindow())
        return window->frameGeometry();
    const QRect inner = window->geometry();
    QMargins margins;
    if (const QWindow* handle = window->windowHandle()) {
        margins = handle->frameMargins();
    } else {
        const QRect outer = window->frameGeometry();
        margins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom());
    }
    return inner.marginsAdded(QMargins(qMax(0, margins.left()), qMax(0, margins.top()), qMax(0, margins.right()),
        qMax(0, margins.bottom())));
}

void keepInsideScreen(QWidget* window)
{
    if (!window || window->findChild<QObject*>(screenKeeperName, Qt::FindDirectChildrenOnly))
        return;
    new ScreenKeeper(window);
}

} // namespace diduda::base
