#pragma once

class QByteArray;
class QColor;
class QPixmap;
class QSize;
class QString;

// The SVG file at a logical size, from the process-wide cache (rendered on the first request).
QPixmap cachedSvgPixmap(const QString& path, const QSize& size, const QColor& fill);
// SVG data at a logical height (the width follows the picture), from the same cache.
QPixmap cachedSvgDataPixmap(const QByteArray& data, int height, const QColor& fill);
