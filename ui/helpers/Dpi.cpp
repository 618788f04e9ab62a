#include "ui/helpers/Dpi.h"

#include "duzi/display/DisplayScale.h"

namespace ui::helpers {

int dpiScaledX(int value)
{
    return ::dpiScaledX(value);
}

int dpiScaledY(int value)
{
    return ::dpiScaledY(value);
}

double dpiScaledXF(double value)
{
    return ::dpiScaledXF(value);
}

double dpiScaledYF(double value)
{
    return ::dpiScaledYF(value);
}

double dpiScaleFactor()
{
    return ::dpiScaleFactorX();
}

QPoint dpiScaledPoint(const QPoint& point)
{
    return ::dpiScaledPoint(point);
}

QPointF dpiScaledPointF(const QPointF& point)
{
    return { ::dpiScaledXF(point.x()), ::dpiScaledYF(point.y()) };
}

QMargins dpiScaledMargins(const QMargins& margins)
{
    return ::dpiScaledMargins(margins);
}

QRect dpiScaledRect(const QRect& rect)
{
    return ::dpiScaledRect(rect);
}

QRectF dpiScaledRectF(const QRectF& rect)
{
    return ::dpiScaledRectF(rect);
}

QSize dpiScaledSize(const QSize& size)
{
    return ::dpiScaledSize(size);
}

QSizeF dpiScaledSizeF(const QSizeF& size)
{
    return { ::dpiScaledXF(size.width()), ::dpiScaledYF(size.height()) };
}

double devicePixelRatio()
{
    return ::appDevicePixelRatio();
}

QSize toDevicePixels(const QSize& size)
{
    return ::devicePixelSize(size);
}

QSize fromDevicePixels(const QSize& size)
{
    return ::deviceIndependentSize(size);
}

} // namespace ui::helpers
