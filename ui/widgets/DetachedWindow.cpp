/*
 * Wraps a content widget in a frameless dialog whose frame holds the shadow and the strips for
 * resizing. DetachedWindow is a plain QObject that forwards to this dialog. A press on the frame
 * goes through hitTest and starts a resize; a press on the top strip of the content arrives
 * through the event filter and starts a move. Both feed the shared drag object, whose callback
 * picks resizeByMouse or move by the state set at the press. Layout, hit testing and painting all
 * rely on the same margins, so these have to change together.
 */
#include "ui/widgets/DetachedWindow.h"
#include "ui/widgets/DetachedWindow_p.h"

#include "diduda/base/DropShadow.h"
#include "diduda/base/ScreenArea.h"
#include "diduda/base/Translucency.h"
#include "ui/helpers/Dpi.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace ui::widgets {

namespace {

Qt::CursorShape cursorOfRegion(ResizeRegion region)
{
    switch (region) {
    case LeftRegion:
    case RightRegion:
        return Qt::SizeHorCursor;
    case TopRegion:
    case BottomRegion:
        return Qt::SizeVerCursor;
    case TopLeftRegion:
    case BottomRightRegion:
        return Qt::SizeFDiagCursor;
    case TopRightRegion:
    case BottomLeftRegion:
        return Qt::SizeBDiagCursor;
    case NoRegion:
        break;
    }
    return Qt::ArrowCursor;
}

Qt::Edges edgesOfRegion(ResizeRegion region)
{
    switch (region) {
    case LeftRegion:
        return Qt::LeftEdge;
    case TopRegion:
        return Qt::TopEdge;
    case RightRegion:
        return Qt::RightEdge;
    case BottomRegion:
        return Qt::BottomEdge;
    case TopLeftRegion:
        return Qt::TopEdge | Qt::LeftEdge;
    case TopRightRegion:
        return Qt::TopEdge | Qt::RightEdge;
    case BottomRightRegion:
        return Qt::BottomEdge | Qt::RightEdge;
    case BottomLeftRegion:
        return Qt::BottomEdge | Qt::LeftEdge;
    case NoRegion:
        break;
    }
    return {};
}

// Wayland ignores client moves of top-level windows: the compositor has to drag them.
bool compositorPlacesWindows()
{
    // A prefix test, since Qt also has platform names such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Keeps an unlimited maximum unlimited: QWIDGETSIZE_MAX plus a frame stays QWIDGETSIZE_MAX, while
// 300 plus 24 gives 324. Subtracting in the test avoids forming a sum above Qt's limit.
int boundedAdd(int size, int extra)
{
    return size >= QWIDGETSIZE_MAX - extra ? QWIDGETSIZE_MAX : size + extra;
}

} // namespace

DetachedWindowPrivate::DetachedWindowPrivate(DetachedWindow* q, QWidget* parent)
    : QDialog(parent, windowFlagsOfDialog())
    , q(q)
    , shadow(std::make_unique<diduda::base::DropShadow>())
    , drag(this, [this](const QPoint& globalPosition) {
        // Resizing works in steps from the last position; moving is computed from the press, so no
        // error builds up over a long drag.
        if (resizeRegion != NoRegion)
            resizeByMouse(globalPosition);
        else if (dragging)
            move(dragStartPosition + globalPosition - dragPressPosition);
    })
{
    translucent = diduda::base::applyWindowTranslucency(this);
    // Asked for after translucency is applied; the answer picks the margins, which in turn have to
    // be set before the layout reads them.
    ownShadow = diduda::base::windowsDrawOwnShadows();
    setMinimumSize(helpers::dpiScaledSize(QSize(100, 100)));
    diduda::base::keepInsideScreen(this);
    shadow->setColor(QColor(0, 0, 0, 51));
    shadow->setSize(helpers::dpiScaledX(2));
    setMarginsFor(ownShadow);
    layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(frameMargins());
    // The content keeps its place and size when the frame's margins change with the answer.
    diduda::base::followWindowTranslucency(this, [this](bool now) {
        // Taken with the old margins, before setMarginsFor overwrites them. Unscaled, a 324 by 222
        // window at (100, 100) holds 300 by 200 of content at (112, 110); with margins of 4 it
        // becomes 308 by 208 at (108, 106), and the content has not moved.
        const QMargins before = frameMargins();
        const QRect content = geometry().marginsRemoved(before);
        translucent = now;
        ownShadow = diduda::base::windowsDrawOwnShadows();
        setMarginsFor(ownShadow);
        const QMargins after = frameMargins();
        layout->setContentsMargins(after);
        setGeometry(content.marginsAdded(after));
        update();
    });
    // Without tracking, moves would arrive only while a button is held, and the resize cursors
    // would not show on hovering.
    setMouseTracking(true);
    // QDialog turns the closing of a visible window into a rejection, so close() called from code
    // ends in this signal as well.
    connect(this, &QDialog::rejected, q, &DetachedWindow::closeButtonClicked);
}

DetachedWindowPrivate::~DetachedWindowPrivate() = default;

Qt::WindowFlags DetachedWindowPrivate::windowFlagsOfDialog()
{
    return Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
}

// The resize strip reaches 2 beyond the shadow on the left, right and bottom, and matches it on
// top. Callers have to pass the new frameMargins() to the layout afterwards.
void DetachedWindowPrivate::setMarginsFor(bool seeThrough)
{
    if (seeThrough) {
        shadowMargins = helpers::dpiScaledMargins(QMargins(10, 10, 10, 10));
        resizeMargins = helpers::dpiScaledMargins(QMargins(12, 10, 12, 12));
    } else {
        shadowMargins = QMargins();
        resizeMargins = helpers::dpiScaledMargins(QMargins(4, 4, 4, 4));
    }
}

// Shadow and resize strip overlap instead of adding up, so each side takes the larger: unscaled
// 12, 10, 12, 12 (left, top, right, bottom) with a shadow and 4 all round without.
QMargins DetachedWindowPrivate::frameMargins() const
{
    return QMargins(qMax(shadowMargins.left(), resizeMargins.left()),
        qMax(shadowMargins.top(), resizeMargins.top()), qMax(shadowMargins.right(), resizeMargins.right()),
        qMax(shadowMargins.bottom(), resizeMargins.bottom()));
}

bool DetachedWindowPrivate::keepsAspectRatio() const
{
    // A ratio of zero or less would divide by zero: such a window resizes freely.
    return keepAspectRatio && aspectRatio > 0.0;
}

// Takes a point in dialog coordinates. Limits are exclusive on both ends: for a 324 wide window
// with a frame of 12, the left strip covers x 1 to 11 and the right one 313 to 323. A corner is
// where two strips cross, and a side needs the other coordinate strictly between the limits.
ResizeRegion DetachedWindowPrivate::hitTest(const QPoint& point) const
{
    const int x = point.x();
    const int y = point.y();
    const QMargins& s = shadowMargins;
    const QMargins& r = resizeMargins;
    const int leftLimit = qMax(r.left(), s.left());
    const int topLimit = qMax(r.top(), s.top());
    const int rightLimit = width() - qMax(s.right(), r.right());
    const int bottomLimit = height() - qMax(s.bottom(), r.bottom());
    const bool left = qMax(s.left() - r.left(), 0) < x && x < leftLimit;
    const bool right = rightLimit < x && x < rightLimit + r.right();
    const bool top = qMax(s.top() - r.top(), 0) < y && y < topLimit;
    const bool bottom = bottomLimit < y && y < bottomLimit + r.bottom();
    if (left && bottom)
        return BottomLeftRegion;
    if (left && top)
        return TopLeftRegion;
    if (right && top)
        return TopRightRegion;
    if (right && bottom)
        return BottomRightRegion;
    const bool betweenTopAndBottom = topLimit < y && y < bottomLimit;
    const bool betweenLeftAndRight = leftLimit < x && x < rightLimit;
    if (left && betweenTopAndBottom)
        return LeftRegion;
    if (right && betweenTopAndBottom)
        return RightRegion;
    if (top && betweenLeftAndRight)
        return TopRegion;
    if (bottom && betweenLeftAndRight)
        return BottomRegion;
    return NoRegion;
}

void DetachedWindowPrivate::resizeByMouse(const QPoint& globalPosition)
{
    const int dx = globalPosition.x() - lastGlobalPosition.x();
    const int dy = globalPosition.y() - lastGlobalPosition.y();
    // Moved on at every step, because the resize functions add each small delta to the current
    // size.
    lastGlobalPosition = globalPosition;
    if (!keepsAspectRatio()) {
        resizeFree(dx, dy);
        return;
    }
    // With a fixed ratio a corner can follow one axis only, the one with the larger step: (8, 3)
    // goes by width. Equal steps go by height.
    const bool horizontalDrives = std::abs(dy) < std::abs(dx);
    switch (resizeRegion) {
    case RightRegion:
        resizeFromRight(dx);
        break;
    case LeftRegion:
        resizeFromLeft(dx);
        break;
    case BottomRegion:
        resizeFromBottom(dy);
        break;
    case TopRegion:
        resizeFromTop(dy);
        break;
    case TopLeftRegion:
        horizontalDrives ? resizeFromLeft(dx) : resizeFromTop(dy);
        break;
    case TopRightRegion:
        horizontalDrives ? resizeFromRight(dx) : resizeFromTop(dy);
        break;
    case BottomRightRegion:
        horizontalDrives ? resizeFromRight(dx) : resizeFromBottom(dy);
        break;
    case BottomLeftRegion:
        horizontalDrives ? resizeFromLeft(dx) : resizeFromBottom(dy);
        break;
    case NoRegion:
        break;
    }
}

void DetachedWindowPrivate::resizeFree(int dx, int dy)
{
    const QRect before = geometry();
    const int w = before.width();
    const int h = before.height();
    switch (resizeRegion) {
    case LeftRegion:
        // Resized first, then moved by the width really reached, so the right edge stays put even
        // if a size limit cuts the change. From x 100 and width 300, a dx of 10 gives width 290
        // and x 110; were the minimum 300, x would stay 100. The + 1 is there because
        // QRect::right() is left + width - 1.
        resize(w - dx, h);
        move(before.right() + 1 - width(), before.top());
        break;
    case TopRegion:
        resize(w, h - dy);
        move(before.left(), before.bottom() + 1 - height());
        break;
    case RightRegion:
        resize(w + dx, h);
        break;
    case BottomRegion:
        resize(w, h + dy);
        break;
    case TopLeftRegion:
        move(pos() + QPoint(dx, dy));
        resize(w - dx, h - dy);
        break;
    case TopRightRegion:
        move(pos() + QPoint(0, dy));
        resize(w + dx, h - dy);
        break;
    case BottomRightRegion:
        resize(w + dx, h + dy);
        break;
    case BottomLeftRegion:
        move(pos() + QPoint(dx, 0));
        resize(w - dx, h + dy);
        break;
    case NoRegion:
        break;
    }
}

// Width drives height, and the ratio covers the content without its header. With margins 12, 10,
// 12, 12, a header of 30, a ratio of 2 and a window 324 wide, a dx of 20 gives a content width of
// 320, hence 160 + 30 + 22 = 212 high and 344 wide.
void DetachedWindowPrivate::resizeFromRight(int dx)
{
    const QMargins f = frameMargins();
    const int w = width() - f.left() - f.right() + dx;
    resize(w + f.left() + f.right(), static_cast<int>(w / aspectRatio) + headerHeight + f.top() + f.bottom());
}

void DetachedWindowPrivate::resizeFromLeft(int dx)
{
    const QMargins f = frameMargins();
    const QRect before = geometry();
    // Moving the left edge to the right shrinks the window, so dx is subtracted; the move below
    // then holds the right edge.
    const int w = width() - f.left() - f.right() - dx;
    resize(w + f.left() + f.right(), static_cast<int>(w / aspectRatio) + headerHeight + f.top() + f.bottom());
    move(before.right() + 1 - width(), before.top());
}

// Here height drives width: content of 160 below the header and a dy of 20 make c 180, so a ratio
// of 2 gives a width of 360 plus the side margins.
void DetachedWindowPrivate::resizeFromBottom(int dy)
{
    const QMargins f = frameMargins();
    const int c = height() - headerHeight - f.top() - f.bottom() + dy;
    resize(static_cast<int>(c * aspectRatio) + f.left() + f.right(), c + headerHeight + f.top() + f.bottom());
}

void DetachedWindowPrivate::resizeFromTop(int dy)
{
    const QMargins f = frameMargins();
    const QRect before = geometry();
    const int c = height() - headerHeight - f.top() - f.bottom() - dy;
    resize(static_cast<int>(c * aspectRatio) + f.left() + f.right(), c + headerHeight + f.top() + f.bottom());
    // Uses the height after the size limits, so the bottom edge stays where it was.
    move(before.left(), before.bottom() + 1 - height());
}

bool DetachedWindowPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != content)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The position is in content coordinates, so the strip is the content's own top. A header
        // height of 0 leaves nothing to drag by. The event is not consumed here and goes on
        // through the base filter.
        if (mouse->button() == Qt::LeftButton && mouse->pos().y() < headerHeight) {
            dragging = true;
            dragPressPosition = mouse->globalPos();
            dragStartPosition = pos();
            drag.press(mouse->globalPos(), {}, compositorPlacesWindows());
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (dragging)
            drag.release();
        dragging = false;
        break;
    case QEvent::MouseMove:
        if (dragging)
            drag.move(static_cast<QMouseEvent*>(event));
        break;
    // Going from the frame into the content sends the dialog no Leave, and a child without a
    // cursor of its own shows its parent's, so a resize cursor would linger.
    case QEvent::Enter:
        setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void DetachedWindowPrivate::mousePressEvent(QMouseEvent* event)
{
    const ResizeRegion region = hitTest(event->pos());
    if (event->button() == Qt::LeftButton && region != NoRegion) {
        resizeRegion = region;
        lastGlobalPosition = event->globalPos();
        drag.press(event->globalPos(), edgesOfRegion(region), compositorPlacesWindows());
    }
    // Separate from the resize above and for any button: a press in the bottom right square or
    // near the right or bottom edge grabs the mouse. For 324 by 222 unscaled, the square starts at
    // (304, 202).
    const int corner = helpers::dpiScaledX(20);
    const QRect cornerSquare(width() - corner, height() - corner, corner, corner);
    if (cornerSquare.contains(event->pos()) || event->pos().x() > width() - helpers::dpiScaledX(6)
        || event->pos().y() > height() - helpers::dpiScaledY(6)) {
        mouseGrabbed = true;
        grabMouse();
    }
}

void DetachedWindowPrivate::mouseReleaseEvent(QMouseEvent*)
{
    if (resizeRegion != NoRegion)
        drag.release();
    // Cleared after the drag is released; from here on moves change just the cursor.
    resizeRegion = NoRegion;
    // The flag pairs releaseMouse() with a grab made by this window.
    if (mouseGrabbed) {
        mouseGrabbed = false;
        setCursor(Qt::ArrowCursor);
        releaseMouse();
    }
}

void DetachedWindowPrivate::mouseMoveEvent(QMouseEvent* event)
{
    // While resizing, the drag object gets the event and the new size comes through its callback;
    // the cursor below follows the pointer in either case.
    if (resizeRegion != NoRegion)
        drag.move(event);
    setCursor(cursorOfRegion(hitTest(event->pos())));
}

void DetachedWindowPrivate::keyPressEvent(QKeyEvent* event)
{
    // Escape would reject the dialog; this window closes only on purpose.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void DetachedWindowPrivate::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QDialog::leaveEvent(event);
}

void DetachedWindowPrivate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!ownShadow) {
        // The whole window gets the edge colour and white goes over the middle, which leaves a
        // border as wide as the frame margins.
        painter.fillRect(rect(), diduda::base::opaqueWindowEdgeColor());
        painter.fillRect(rect().marginsRemoved(frameMargins()), Qt::white);
        return;
    }
    // Almost transparent, but not fully: the frame must still receive the mouse for resizing.
    painter.fillRect(rect(), QColor(0, 0, 0, 1));
    const QMargins& s = shadowMargins;
    const QMargins& r = resizeMargins;
    // Drops the part of the resize strip outside the shadow. For 324 by 222 unscaled this is (2,
    // 0) with 320 by 220, and taking off the shadow's 10 leaves 300 by 200 at (12, 10), exactly
    // the content's place.
    const QRect outer = rect().adjusted(qMax(r.left() - s.left(), 0), qMax(r.top() - s.top(), 0),
        qMin(s.right() - r.right(), 0), qMin(s.bottom() - r.bottom(), 0));
    const QRect inner = outer.marginsRemoved(s);
    // Wipes the faint fill under the shadow, which would otherwise blend with it; the strip
    // outside `outer` keeps that fill.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(outer, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QRegion band = QRegion(outer).subtracted(QRegion(inner));
    // Keeps the shadow out of the content area. setClipRect below replaces this clip; under the
    // band clip the white fill would not appear.
    painter.setClipRegion(band);
    shadow->paint(&painter, outer);
    painter.setClipRect(inner);
    painter.fillRect(inner, Qt::white);
}

DetachedWindow::DetachedWindow(QWidget* parent)
    : QObject(parent)
    , d(new DetachedWindowPrivate(this, parent))
{
}

DetachedWindow::~DetachedWindow()
{
    // The dialog is a child of the parent widget and not of this object, so it does not go with it
    // by itself.
    delete d.data();
}

void DetachedWindow::setContentWidget(QWidget* widget)
{
    // The old content loses filter and tracking, so it no longer drags the window, but it is
    // neither deleted nor hidden and remains the dialog's child.
    if (QWidget* old = d->content) {
        d->layout->removeWidget(old);
        old->setMouseTracking(false);
        old->removeEventFilter(d);
    }
    d->content = widget;
    if (!widget)
        return;
    d->layout->addWidget(widget);
    widget->installEventFilter(d);
    widget->setMouseTracking(true);
    // The content's size limits are read once, here, and replace the dialog's own minimum, so set
    // them on the widget before handing it over. A minimum of 300 with side margins of 12 makes
    // the window at least 324 wide.
    const QMargins f = d->frameMargins();
    const int extraWidth = f.left() + f.right();
    const int extraHeight = f.top() + f.bottom();
    d->setMinimumSize(
        boundedAdd(widget->minimumWidth(), extraWidth), boundedAdd(widget->minimumHeight(), extraHeight));
    d->setMaximumSize(
        boundedAdd(widget->maximumWidth(), extraWidth), boundedAdd(widget->maximumHeight(), extraHeight));
}

QWidget* DetachedWindow::contentWidget() const
{
    return d->content;
}

// Sets both the strip that moves the window and the height left out of the aspect ratio.
void DetachedWindow::setHeaderHeight(int height)
{
    d->headerHeight = height;
}

// The ratio is width by height of the content below the header. It applies to resizing with the
// mouse; resize() does not enforce it.
void DetachedWindow::setKeepAspectRatio(bool on, double ratio)
{
    d->keepAspectRatio = on;
    d->aspectRatio = ratio;
}

void DetachedWindow::setFixedContentSize(const QSize& size)
{
    // The resize margins equal frameMargins() in both modes, as the shadow is at no side wider.
    // Content of 300 by 200 gives 324 by 222 unscaled with a shadow.
    const QMargins r = d->resizeMargins;
    d->setFixedSize(size.width() + r.left() + r.right(), size.height() + r.top() + r.bottom());
}

void DetachedWindow::setParentWindow(QWidget* parent)
{
    setParent(parent);
    // The flags have to be passed again, or the dialog would become an embedded child of the
    // parent. Reparenting also hides it, so a visible window needs show() afterwards.
    d->setParent(parent, DetachedWindowPrivate::windowFlagsOfDialog());
    // Reparenting makes the window again: it keeps the answer its margins were laid out for.
    d->setAttribute(Qt::WA_TranslucentBackground, d->translucent);
}

void DetachedWindow::show()
{
    d->show();
}

void DetachedWindow::close()
{
    d->close();
}

void DetachedWindow::move(int x, int y)
{
    d->move(x, y);
}

void DetachedWindow::move(const QPoint& position)
{
    d->move(position);
}

// Position and size, here and in the neighbouring calls, are those of the whole dialog with its
// frame.
QPoint DetachedWindow::pos() const
{
    return d->pos();
}

QSize DetachedWindow::size() const
{
    return d->size();
}

void DetachedWindow::resize(const QSize& size)
{
    d->resize(size);
}

void DetachedWindow::setWindowTitle(const QString& title)
{
    d->setWindowTitle(title);
}

QByteArray DetachedWindow::saveGeometry() const
{
    return d->saveGeometry();
}

bool DetachedWindow::restoreGeometry(const QByteArray& geometry)
{
    return d->restoreGeometry(geometry);
}

// Lets callers convert between window and content: add left and top to pos() for the content's
// place, subtract both sides from size() for its size.
QMargins DetachedWindow::contentsMargins() const
{
    return d->frameMargins();
}

QWidget* DetachedWindow::window() const
{
    return d;
}

} // namespace ui::widgets
