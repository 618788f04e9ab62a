#include "ui/video/ViewerGradientWidget.h"

#include <QLinearGradient>
#include <QPainter>

namespace ui::video {

ViewerGradientWidget::ViewerGradientWidget(
    const QColor& outer, const QColor& inner, int topHeight, int bottomHeight, QWidget* parent)
    : QWidget(parent)
    , outer_(outer)
    , inner_(inner)
    , topHeight_(topHeight)
    , bottomHeight_(bottomHeight)
{
}

QPixmap ViewerGradientWidget::band(int height, bool top) const
{
    QPixmap pixmap(qMax(width(), 1), qMax(height, 1));
    pixmap.fill(QColor(0, 0, 0, 0));
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, height));
    gradient.setColorAt(0, top ? outer_ : inner_);
    gradient.setColorAt(1, top ? inner_ : outer_);
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), gradient);
    return pixmap;
}

void ViewerGradientWidget::resizeEvent(QResizeEvent* event)
{
    // Rendered once per height; a new width only stretches them.
    if (topBand_.height() != topHeight_)
        topBand_ = band(topHeight_, true);
    if (bottomBand_.height() != bottomHeight_)
        bottomBand_ = band(bottomHeight_, false);
    QWidget::resizeEvent(event);
}

void ViewerGradientWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!topBand_.isNull())
        painter.drawPixmap(QRect(0, 0, width(), topHeight_), topBand_);
    if (!bottomBand_.isNull())
        painter.drawPixmap(QRect(0, height() - bottomHeight_, width(), bottomHeight_), bottomBand_);
}

} // namespace ui::video
