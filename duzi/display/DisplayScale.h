#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWheelEvent;

// Design sizes are given for 96 logical dots per inch; these scale them to the screen.
// The screen values are read once, on first use after the application object exists, and kept.

int logicalDpiX();
int logicalDpiY();
double appDevicePixelRatio();

// The one place the screen values come from; tests set them here. Until reset, they stay.
void overrideDisplayMetrics(int dpiX, int dpiY, double devicePixelRatio);
// Forgets the kept values so the next use reads the screen again.
void resetDisplayMetrics();

int dpiScaledX(int value);
int dpiScaledY(int value);
double dpiScaledXF(double value);
double dpiScaledYF(double value);
double dpiScaleFactorX();
QPoint dpiScaledPoint(const QPoint& point);
QRect dpiScaledRect(const QRect& rect);
QRectF dpiScaledRectF(const QRectF& rect);
// A side that would come out negative or overflow keeps its unscaled value (QWIDGETSIZE_MAX stays).
QSize dpiScaledSize(const QSize& size);
QMargins dpiScaledMargins(const QMargins& margins);

QSize devicePixelSize(const QSize& size);
QSize deviceIndependentSize(const QSize& size);

// Scroll distance of a wheel event: the pixel delta when the device gives one, otherwise the
// DPI-scaled angle delta times the factor, never rounded away to nothing.
QPoint wheelScrollDelta(const QWheelEvent* event, double factor);
