#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// Every pixel value of the interface is written for 96 DPI and converted here: horizontal values
// with the X DPI, vertical values and font pixel sizes with the Y DPI. The screen values are read
// once per process (from the primary screen) by the display helpers these forward to; tests pin
// them with `overrideDisplayMetrics` from "duzi/display/DisplayScale.h".
namespace ui::helpers {

int dpiScaledX(int value);
int dpiScaledY(int value);
double dpiScaledXF(double value);
double dpiScaledYF(double value);
// The X factor only.
double dpiScaleFactor();
QPoint dpiScaledPoint(const QPoint& point);
QPointF dpiScaledPointF(const QPointF& point);
QMargins dpiScaledMargins(const QMargins& margins);
QRect dpiScaledRect(const QRect& rect);
QRectF dpiScaledRectF(const QRectF& rect);
// A dimension that cannot be scaled within int (a negative size, or QWIDGETSIZE_MAX above
// 128 DPI) keeps its unscaled value.
QSize dpiScaledSize(const QSize& size);
QSizeF dpiScaledSizeF(const QSizeF& size);
double devicePixelRatio();
QSize toDevicePixels(const QSize& size);
QSize fromDevicePixels(const QSize& size);

} // namespace ui::helpers
