#include "ui/widgets/PixmapWidget.h"

#include <QPainter>

namespace ui::widgets {

PixmapWidget::PixmapWidget(QWidget* parent)
    : PixmapWidget(QPixmap(), parent)
{
}

PixmapWidget::PixmapWidget(const QPixmap& pixmap, QWidget* parent)
    : QWidget(parent)
    , pixmap_(pixmap)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PixmapWidget::setPixmap(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    updateGeometry();
    update();
}

QSize PixmapWidget::sizeHint() const
{
    const QMargins m = contentsMargins();
    const QSize margins(m.left() + m.right(), m.top() + m.bottom());
    if (pixmap_.isNull())
        return margins;
    return pixmap_.size() / pixmap_.devicePixelRatioF() + margins;
}

void PixmapWidget::paintEvent(QPaintEvent* /*event*/)
{
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), pixmap_);
}

} // namespace ui::widgets
