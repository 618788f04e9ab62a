/*
 * Paints two vertical colour gradients, one along the top edge and one along the bottom.
 * paintEvent keeps both as pixmaps made by band() and draws them from there.
 */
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
    // At the widget's size in device pixels, so it is drawn pixel for pixel, never scaled.
    const qreal ratio = devicePixelRatioF();
    // A 200 x 40 band at ratio 1.5 becomes 300 x 60 device pixels. The minimum of 1 keeps the
    // pixmap from being null.
    QPixmap pixmap(QSize(qMax(width(), 1), qMax(height, 1)) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(QColor(0, 0, 0, 0));
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, height));
    // The outer colour lies on the widget's edge in both bands.
    gradient.setColorAt(0, top ? outer_ : inner_);
    gradient.setColorAt(1, top ? inner_ : outer_);
    QPainter painter(&pixmap);
    painter.fillRect(QRectF(0, 0, qMax(width(), 1), qMax(height, 1)), gradient);
    return pixmap;
}

void ViewerGradientWidget::paintEvent(QPaintEvent*)
{
    // Made again only for a new width or screen.
    const qreal ratio = devicePixelRatioF();
    // Testing the top band is enough: both are made together and their heights never change.
    if (topBand_.isNull() || topBand_.devicePixelRatio() != ratio
        || topBand_.width() != qRound(qMax(width(), 1) * ratio)) {
        topBand_ = band(topHeight_, true);
        bottomBand_ = band(bottomHeight_, false);
    }
    QPainter painter(this);
    // A band of height 0 still has a pixmap one pixel high, which must not be drawn.
    if (topHeight_ > 0)
        painter.drawPixmap(QPointF(0, 0), topBand_);
    if (bottomHeight_ > 0)
        painter.drawPixmap(QPointF(0, height() - bottomHeight_), bottomBand_);
}

} // namespace ui::video
