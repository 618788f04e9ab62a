#include "ui/widgets/BackgroundColorWidget.h"

#include <QPainter>

namespace ui::widgets {

BackgroundColorWidget::BackgroundColorWidget(QWidget* parent)
    : QWidget(parent)
{
}

BackgroundColorWidget::~BackgroundColorWidget() = default;

void BackgroundColorWidget::setColor(const QColor& color)
{
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void BackgroundColorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

} // namespace ui::widgets
