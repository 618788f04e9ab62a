/*
 * Forwards to the global display helpers, scaling x and width by the horizontal factor, y and
 * height by the vertical one. The leading :: makes clear that the global function is meant, not
 * one of this namespace.
 */
#include "ui/helpers/Dpi.h"

#include "duzi/display/DisplayScale.h"

namespace ui::helpers {

double dpiScaleFactor()
{
    return ::dpiScaleFactorX();
}

QPointF dpiScaledPointF(const QPointF& point)
{
    return { ::dpiScaledXF(point.x()), ::dpiScaledYF(point.y()) };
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
