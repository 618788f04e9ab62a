#pragma once

#include "duzi/display/DisplayScale.h"

#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// Every pixel value of the interface is written for 96 DPI and converted here: horizontal values
// with the X DPI, vertical values and font pixel sizes with the Y DPI. The screen values are read
// once per process (from the primary screen) by the display helpers named here; tests pin
// them with `overrideDisplayMetrics` from "duzi/display/DisplayScale.h".
namespace ui::helpers {

using ::dpiScaledX;
using ::dpiScaledY;
using ::dpiScaledXF;
using ::dpiScaledYF;
// The X factor only.
double dpiScaleFactor();
using ::dpiScaledPoint;
QPointF dpiScaledPointF(const QPointF& point);
using ::dpiScaledMargins;
using ::dpiScaledRect;
using ::dpiScaledRectF;
using ::dpiScaledSize;
QSizeF dpiScaledSizeF(const QSizeF& size);
double devicePixelRatio();
QSize toDevicePixels(const QSize& size);
QSize fromDevicePixels(const QSize& size);

} // namespace ui::helpers
