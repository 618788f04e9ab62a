/*
 * Draws a thin upright line in two colours and fixes its width, so its owner decides just its
 * position and height.
 */
#include "ui/main/MainViewWidgetVerticalSeparator.h"

#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"

#include <QPainter>

namespace ui {

class MainViewWidgetVerticalSeparatorPrivate
{
public:
    explicit MainViewWidgetVerticalSeparatorPrivate(MainViewWidgetVerticalSeparator* q)
        : q(q)
    {
    }

    MainViewWidgetVerticalSeparator* q;
};

MainViewWidgetVerticalSeparator::MainViewWidgetVerticalSeparator(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MainViewWidgetVerticalSeparatorPrivate>(this))
{
    setObjectName(QStringLiteral("MainViewWidgetVerticalSeparator"));
    setFixedWidth(helpers::dpiScaledX(1));
}

MainViewWidgetVerticalSeparator::~MainViewWidgetVerticalSeparator() = default;

QColor MainViewWidgetVerticalSeparator::lineColor()
{
    return style::separatorColor();
}

QColor MainViewWidgetVerticalSeparator::bandColor()
{
    return style::accentBlueColor();
}

void MainViewWidgetVerticalSeparator::paintEvent(QPaintEvent* event)
{
    {
        // The painter's scope ends before the base paintEvent runs, so it is no longer active on
        // the widget by then.
        QPainter painter(this);
        // The whole line gets the band colour first, and the lower part is painted over it. With a
        // band of 53 and a height of 600, rows 0 to 52 stay blue and rows 53 to 599 get the line
        // colour.
        painter.fillRect(rect(), bandColor());
        const int band = helpers::dpiScaledY(53);
        // Shorter than the band: blue all the way down.
        if (height() > band)
            painter.fillRect(rect().adjusted(0, band, 0, 0), lineColor());
    }
    QWidget::paintEvent(event);
}

} // namespace ui
