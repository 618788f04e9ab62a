#include "diduda/WindowContainerBase.h"

#include "diduda/FocusOrder.h"
#include "diduda/WindowContainerBase_p.h"
#include "diduda/WindowContainerHeaderInterface.h"
#include "diduda/base/ScreenArea.h"
#include "diduda/base/WindowManager.h"
#include "duzi/display/DisplayScale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace diduda {

namespace {

Qt::CursorShape cursorForWindowHit(WindowHit hit)
{
    switch (hit) {
    case WindowHit::Left:
    case WindowHit::Right:
        return Qt::SizeHorCursor;
    case WindowHit::Top:
    case WindowHit::Bottom:
        return Qt::SizeVerCursor;
    case WindowHit::TopLeft:
    case WindowHit::BottomRight:
        return Qt::SizeFDiagCursor;
    case WindowHit::TopRight:
    case WindowHit::BottomLeft:
        return Qt::SizeBDiagCursor;
    case WindowHit::Client:
    case WindowHit::Caption:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

WindowContainerBasePrivate::WindowContainerBasePrivate(WindowContainerBase* container)
    : q(container)
    , borderWidth(dpiScaledX(1))
    , resizeMargins(dpiScaledMargins(QMargins(6, 6, 6, 6)))
    , drag(container, [this](const QPoint& globalPosition) { followPointer(globalPosition); })
{
}

WindowHit WindowContainerBasePrivate::hitAt(const QPoint& point) const
{
    const auto* headerInterface = qobject_cast<const WindowContainerHeaderInterface*>(header.data());
    // The header answers in its own coordinates; it sits inside the border while not maximised.
    const auto onHeaderControl = [this, headerInterface](const QPoint& windowPoint) {
        if (!headerInterface)
            return false;
        const QPoint local = headerInterface->mapFrom(q, windowPoint);
        return headerInterface->isControlAt(local.x(), local.y());
    };
    return hitTest(point, q->size(), resizeMargins, q->minimumWidth() != q->maximumWidth(),
        q->minimumHeight() != q->maximumHeight(), maximized, header ? header->height() : -1, onHeaderControl);
}

void WindowContainerBasePrivate::updateCursor(WindowHit hit)
{
    const bool edge = windowHitEdges(hit) != Qt::Edges();
    if (edge) {
        q->setCursor(cursorForWindowHit(hit));
        cursorOverridden = true;
    } else if (cursorOverridden) {
        q->unsetCursor();
        cursorOverridden = false;
    }
}

bool WindowContainerBasePrivate::startMoveOrResize(WindowHit hit, const QPoint& globalPosition)
{
    const Qt::Edges edges = windowHitEdges(hit);
    if (hit != WindowHit::Caption && !edges)
        return false;
    // Nothing else raises the window where no window manager runs: the press brings it over the
    // others.
    if (!base::windowManagerRunning()) {
        q->raise();
        q->activateWindow();
    }
    manualHit = hit;
    manualPressPosition = globalPosition;
    manualStartGeometry = q->geometry();
    drag.press(globalPosition, edges);
    return true;
}

void WindowContainerBasePrivate::followPointer(const QPoint& globalPosition)
{
    if (manualHit == WindowHit::Caption && maximized)
        return; // nothing to move by hand, but the press still belongs to the caption
    dragByHand(globalPosition);
}

void WindowContainerBasePrivate::dragByHand(const QPoint& globalPosition)
{
    const QPoint delta = globalPosition - manualPressPosition;
    const QRect start = manualStartGeometry;
    if (manualHit == WindowHit::Caption) {
        q->move(start.topLeft() + delta);
        return;
    }
    const Qt::Edges edges = windowHitEdges(manualHit);
    const QSize minimum = q->minimumSize();
    const QSize maximum = q->maximumSize();
    QRect geometry = start;
    if (edges & Qt::LeftEdge)
        geometry.setLeft(qBound(start.right() + 1 - maximum.width(), start.left() + delta.x(),
            start.right() + 1 - minimum.width()));
    if (edges & Qt::RightEdge)
        geometry.setWidth(qBound(minimum.width(), start.width() + delta.x(), maximum.width()));
    if (edges & Qt::TopEdge)
        geometry.setTop(qBound(start.bottom() + 1 - maximum.height(), start.top() + delta.y(),
            start.bottom() + 1 - minimum.height()));
    if (edges & Qt::BottomEdge)
        geometry.setHeight(qBound(minimum.height(), start.height() + delta.y(), maximum.height()));
    q->setGeometry(geometry);
}

void WindowContainerBasePrivate::maximizeByHand()
{
    // Only a window manager acts on the maximised state; without one the window would stay as it
    // was, with only its buttons changed. A hidden window does it when shown.
    QWindow* window = q->windowHandle();
    if (maximizedByHand || !window || !q->isVisible() || base::windowManagerRunning())
        return;
    const QRect area = base::availableAreaAt(q->normalGeometry().center());
    if (area.isEmpty())
        return;
    maximizedByHand = true;
    normalByHand = q->normalGeometry();
    // Through the native window: a widget's own geometry change would end its maximised state.
    window->setGeometry(QRect(area.topLeft(), q->maximumSize().boundedTo(area.size())));
}

void WindowContainerBasePrivate::restoreByHand()
{
    if (!maximizedByHand)
        return;
    maximizedByHand = false;
    if (normalByHand.isValid())
        q->setGeometry(normalByHand);
}

WindowContainerBase::WindowContainerBase(QWidget* parent)
    : IWindowContainer(parent, Qt::Window | Qt::FramelessWindowHint)
    , d(std::make_unique<WindowContainerBasePrivate>(this))
{
    // A window with a parent offers neither minimising nor maximising.
    if (!parent)
        setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    d->layout = new QVBoxLayout(this);
    d->layout->setSpacing(0);
    d->layout->setContentsMargins(0, 0, 0, 0);
    setMouseTracking(true);
    // The header's buttons come first, then the content, whichever was set first.
    keepFocusOrder(this, [d = d.get()] { return QList<QWidget*> { d->header, d->content }; });
}

WindowContainerBase::~WindowContainerBase() = default;

void WindowContainerBase::setWidget(QWidget* widget)
{
    d->content = widget;
    if (widget)
        d->layout->addWidget(widget);
}

void WindowContainerBase::setMinimizable(bool minimizable)
{
    if (windowFlags().testFlag(Qt::WindowMinimizeButtonHint) == minimizable)
        return;
    // New flags re-create the native window, which hides it.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowMinimizeButtonHint, minimizable);
    if (visible)
        show();
}

void WindowContainerBase::setMaximizable(bool maximizable)
{
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == maximizable)
        return;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowMaximizeButtonHint, maximizable);
    if (visible)
        show();
}

void WindowContainerBase::onMaximized()
{
    d->maximized = true;
    d->layout->setContentsMargins(0, 0, 0, 0);
    update();
}

void WindowContainerBase::onRestored()
{
    d->maximized = false;
    d->layout->setContentsMargins(d->borderWidth, d->borderWidth, d->borderWidth, d->borderWidth);
    update();
}

void WindowContainerBase::setBorderColor(const QColor& color)
{
    d->borderColor = color;
    update();
}

void WindowContainerBase::setResizeMargins(const QMargins& margins)
{
    d->resizeMargins = margins;
}

QMargins WindowContainerBase::borderMargins() const
{
    const int width = d->maximized ? 0 : d->borderWidth;
    return QMargins(width, width, width, width);
}

void WindowContainerBase::setHeaderWidget(QWidget* header)
{
    d->header = header;
    if (header)
        d->layout->insertWidget(0, header);
}

void WindowContainerBase::paintEvent(QPaintEvent* event)
{
    if (!d->maximized) {
        QPainter painter(this);
        painter.setPen(d->borderColor);
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < d->borderWidth; ++i)
            painter.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
    }
    IWindowContainer::paintEvent(event);
}

void WindowContainerBase::moveEvent(QMoveEvent* event)
{
    // Where a native frame is drawn it is applied again on a new screen; without one, only the
    // screen is remembered.
    QScreen* current = screen();
    if (current != d->lastScreen)
        d->lastScreen = current;
    IWindowContainer::moveEvent(event);
}

void WindowContainerBase::showEvent(QShowEvent* event)
{
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    // The first show reports the window's state, as the first size notice does where it is native.
    if (!d->stateKnown) {
        d->stateKnown = true;
        if (windowState() & Qt::WindowMaximized)
            onMaximized();
        else
            onRestored();
    }
    // Once mapped: the toolkit maps a new window at the widget's own geometry.
    if (windowState() & Qt::WindowMaximized)
        QMetaObject::invokeMethod(d.get(), [this] {
            if (windowState() & Qt::WindowMaximized)
                d->maximizeByHand();
        }, Qt::QueuedConnection);
    IWindowContainer::showEvent(event);
}

void WindowContainerBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        d->stateKnown = true;
        const Qt::WindowStates state = windowState();
        if (state & Qt::WindowMaximized) {
            d->maximizeByHand();
            onMaximized();
        } else if (!(state & Qt::WindowMinimized)) {
            d->restoreByHand();
            onRestored();
        }
    }
    IWindowContainer::changeEvent(event);
}

bool WindowContainerBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != windowHandle())
        return IWindowContainer::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (d->drag.move(mouse))
            return true;
        if (mouse->buttons() == Qt::NoButton)
            d->updateCursor(d->hitAt(mouse->pos()));
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const WindowHit hit = d->hitAt(mouse->pos());
        if (hit != WindowHit::Client && d->startMoveOrResize(hit, mouse->globalPos()))
            return true;
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && d->drag.release())
            return true;
        break;
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && d->hitAt(mouse->pos()) == WindowHit::Caption) {
            if (d->maximized)
                showNormal();
            else if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint))
                showMaximized();
            return true;
        }
        break;
    }
    case QEvent::Leave:
        d->updateCursor(WindowHit::Client);
        break;
    default:
        break;
    }
    return IWindowContainer::eventFilter(watched, event);
}

} // namespace diduda
