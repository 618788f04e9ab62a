/*
 * Paints a picture and a smaller overlay in two rectangles that layOut() works out, fixing the
 * widget's size to hold both. The constructor and both size setters go through layOut(), so
 * paintEvent() only has to mirror the stored rectangles for the layout direction and draw the
 * pixmaps that are set. The stored rectangles are already scaled and always describe the
 * left-to-right arrangement.
 */
#include "ui/widgets/Avatar.h"

#include "diduda/CustomToolTipPainter.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/Avatar_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace ui::widgets {

namespace {

// Offset of the overlay's top left corner from the picture's: 3 to the left and 18 down, before
// scaling.
QPoint defaultOverlayOffset()
{
    return helpers::dpiScaledPoint(QPoint(-3, 18));
}

} // namespace

AvatarPrivate::AvatarPrivate(Avatar* q)
    : q(q)
{
}

// Shifts whichever part would start at a negative coordinate, so the union of both begins at (0,
// 0). At scale 1 the default offset (-3, 18) puts the 35 x 35 picture at (3, 0) and the 20 x 20
// overlay at (0, 18), which makes the widget 38 x 38.
void AvatarPrivate::layOut(const QSize& avatarSize, const QSize& overlaySize, const QPoint& overlayOffset)
{
    const int ox = overlayOffset.x();
    const int oy = overlayOffset.y();
    avatarRect = QRect(ox < 0 ? -ox : 0, oy < 0 ? -oy : 0, avatarSize.width(), avatarSize.height());
    overlayRect = QRect(ox > 0 ? ox : 0, oy > 0 ? oy : 0, overlaySize.width(), overlaySize.height());
    q->setFixedSize(avatarRect.united(overlayRect).size());
    q->update();
}

Avatar::Avatar(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AvatarPrivate>(this))
{
    d->layOut(
        helpers::dpiScaledSize(QSize(35, 35)), helpers::dpiScaledSize(QSize(20, 20)), defaultOverlayOffset());
    diduda::CustomToolTipPainter::install(this);
}

Avatar::~Avatar() = default;

void Avatar::setPixmap(const QPixmap& pixmap)
{
    d->avatarPixmap = pixmap;
    update();
}

void Avatar::setOverlayPixmap(const QPixmap& pixmap)
{
    // The pixmap is fitted to the overlay rectangle as it is now. A later size change does not
    // redo this, and painting then stretches the stored pixmap, so set the sizes first.
    const QSize target = helpers::toDevicePixels(d->overlayRect.size());
    QPixmap stored = pixmap;
    if (!pixmap.isNull() && pixmap.size() != target) {
        stored = pixmap.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        stored.setDevicePixelRatio(helpers::devicePixelRatio());
    }
    d->overlayPixmap = stored;
    update();
}

QSize Avatar::avatarSize() const
{
    return d->avatarRect.size();
}

QRect Avatar::avatarRect() const
{
    return d->avatarRect;
}

QRect Avatar::overlayRect() const
{
    return d->overlayRect;
}

void Avatar::setSizes(const QSize& avatarSize, const QSize& overlaySize)
{
    d->layOut(avatarSize, overlaySize, defaultOverlayOffset());
}

void Avatar::setPictureGeometry(
    const QSize& avatarSize, const QSize& overlaySize, const QPoint& overlayOffset)
{
    d->layOut(avatarSize, overlaySize, overlayOffset);
}

void Avatar::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the widget before letting go cancels the click.
    if (rect().contains(event->pos()) && event->button() == Qt::LeftButton)
        emit mouseLeftButtonClicked();
    QWidget::mouseReleaseEvent(event);
}

void Avatar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The badge sits on the picture's leading corner: the right one under a right-to-left direction.
    if (!d->avatarPixmap.isNull())
        painter.drawPixmap(QStyle::visualRect(layoutDirection(), rect(), d->avatarRect), d->avatarPixmap);
    if (!d->overlayPixmap.isNull())
        painter.drawPixmap(QStyle::visualRect(layoutDirection(), rect(), d->overlayRect), d->overlayPixmap);
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace ui::widgets
