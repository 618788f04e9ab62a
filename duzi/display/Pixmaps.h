#pragma once

class QByteArray;
class QColor;
class QPixmap;
class QSize;
class QString;

// Pixmaps at the application's device pixel ratio; sizes are logical unless said otherwise.
// GUI thread only.

QPixmap filledPixmap(const QSize& size, const QColor& color);
// An SVG that cannot be loaded paints nothing: the result is the filled pixmap.
QPixmap renderSvgPixmap(const QString& svgPath, const QSize& size, const QColor& fill);
QPixmap renderSvgPixmapByHeight(const QString& svgPath, int height, const QColor& fill);
QPixmap renderSvgDataPixmapByHeight(const QByteArray& svgData, int height, const QColor& fill);

// The rounded-square mask at `size` device pixels, without a device pixel ratio.
QPixmap squareMaskPixmap(const QSize& size);
QPixmap squareMaskedPixmap(const QPixmap& pixmap);
QPixmap circularPixmap(const QPixmap& pixmap);
// White initials fitted into the middle of `base`; the default avatar's text layer.
QPixmap initialsPixmap(const QPixmap& base, const QString& text);

QString pixmapToBase64Png(const QPixmap& pixmap);

// A painted pixmap's copy to keep: the painted one holds the painter's engine, a dozen blocks of
// some kilobytes, for as long as it lives.
QPixmap keptPixmap(const QPixmap& painted);
