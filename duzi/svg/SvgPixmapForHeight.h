#pragma once

class QColor;
class QPixmap;
class QString;

// A new pixmap of the SVG file at a logical height, its width following the picture's aspect
// ratio, at the screen's device pixel ratio, over the fill colour. Null for a missing file.
QPixmap renderSvgPixmapForHeight(const QString& path, int height, const QColor& fill);
