/*
 * Fills its whole area with the stored colour; setColor() stores a new one and schedules the
 * repaint.
 */
#include "ui/widgets/BackgroundColorWidget.h"

#include <QPainter>

namespace ui::widgets {

BackgroundColorWidget::BackgroundColorWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("topWidget"));
}

BackgroundColorWidget::~BackgroundColorWidget() = default;

void BackgroundColorWidget::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void BackgroundColorWidget::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before the base class handler runs.
        QPainter painter(this);
        painter.fillRect(rect(), color_);
    }
    QWidget::paintEvent(event);
}

} // namespace ui::widgets
