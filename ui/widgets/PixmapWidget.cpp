/*
 * Draws a pixmap at its logical size, aligned within the contents rectangle. The size hint and the
 * painting both convert from device pixels in the same way, so a widget given its hinted size fits
 * the picture exactly.
 */
#include "ui/widgets/PixmapWidget.h"

#include "diduda/CustomToolTipPainter.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>
#include <QStyle>

namespace ui::widgets {

PixmapWidget::PixmapWidget(QWidget* parent)
    : PixmapWidget(QPixmap(), parent)
{
}

PixmapWidget::PixmapWidget(const QPixmap& pixmap, QWidget* parent)
    : QWidget(parent)
    , pixmap_(pixmap)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    diduda::CustomToolTipPainter::install(this);
}

void PixmapWidget::setPixmap(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    // The new picture may differ in size, so the layout has to ask for the hint again; update()
    // alone would just repaint.
    updateGeometry();
    update();
}

void PixmapWidget::setAlignment(Qt::Alignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    update();
}

QSize PixmapWidget::sizeHint() const
{
    if (pixmap_.isNull())
        return QWidget::sizeHint();
    const QMargins m = contentsMargins();
    // A picture of 100 by 50 logical pixels with margins of 4 all round gives 108 by 58.
    return helpers::fromDevicePixels(pixmap_.size()) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void PixmapWidget::paintEvent(QPaintEvent* event)
{
    if (!pixmap_.isNull()) {
        QPainter painter(this);
        const QSize logical = helpers::fromDevicePixels(pixmap_.size());
        // alignedRect() takes the layout direction into account: a left-aligned picture moves to
        // the right edge in a right-to-left layout, unless Qt::AlignAbsolute is set.
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment_, logical, contentsRect()), pixmap_);
    }
    QWidget::paintEvent(event);
}

} // namespace ui::widgets
