#include "ui/main/MainViewWidgetVerticalSeparator.h"

#include "ui/helpers/Dpi.h"

#include <QPainter>

namespace ui {

MainViewWidgetVerticalSeparator::MainViewWidgetVerticalSeparator(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainViewWidgetVerticalSeparator"));
    setFixedWidth(helpers::dpiScaledX(1));
}

MainViewWidgetVerticalSeparator::~MainViewWidgetVerticalSeparator() = default;

QColor MainViewWidgetVerticalSeparator::lineColor()
{
    return QColor(QStringLiteral("#DFDFDF"));
}

void MainViewWidgetVerticalSeparator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), lineColor());
}

} // namespace ui
