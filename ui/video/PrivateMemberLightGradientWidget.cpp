/*
 * Renders a white vertical fade into a pixmap on resize, alpha 76 at the top to 165 at the bottom,
 * and paints from that pixmap.
 */
#include "ui/video/PrivateMemberLightGradientWidget.h"

#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>

namespace ui::video {

PrivateMemberLightGradientWidget::PrivateMemberLightGradientWidget(QWidget* parent)
    : QWidget(parent)
{
}

void PrivateMemberLightGradientWidget::resizeEvent(QResizeEvent* event)
{
    gradient_ = QPixmap(size());
    // A new pixmap's pixels are undefined and the translucent fade is blended over them, so they
    // are cleared first.
    gradient_.fill(QColor(0, 0, 0, 0));
    QLinearGradient fade(QPointF(0, 0), QPointF(0, height()));
    fade.setColorAt(0, QColor(255, 255, 255, 76));
    fade.setColorAt(1, QColor(255, 255, 255, 165));
    QPainter painter(&gradient_);
    painter.fillRect(gradient_.rect(), fade);
    painter.end();
    QWidget::resizeEvent(event);
}

void PrivateMemberLightGradientWidget::paintEvent(QPaintEvent* event)
{
    if (!gradient_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(rect(), gradient_);
    }
    QWidget::paintEvent(event);
}

} // namespace ui::video
