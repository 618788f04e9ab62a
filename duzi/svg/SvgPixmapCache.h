#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QByteArray;
class QColor;
class QPixmap;
class QSize;
class QString;
class SvgPixmapCachePrivate;

// Pixmaps rendered from SVG files or SVG data, kept per picture, fill colour and size so a widget
// built many times renders each icon once. Downloaded documents are keyed by their content, and the
// least recently used pictures are dropped once the byte budget is spent. GUI thread only.
class SvgPixmapCache
{
public:
    using PathRenderer = std::function<QPixmap(const QString& path, const QSize& size, const QColor& fill)>;
    using DataRenderer = std::function<QPixmap(const QByteArray& data, int height, const QColor& fill)>;

    // ratio: the device pixel ratio the renderers draw at.
    SvgPixmapCache(qreal ratio, PathRenderer pathRenderer, DataRenderer dataRenderer,
        qint64 maxBytes = 64 * 1024 * 1024);
    ~SvgPixmapCache();
    SvgPixmapCache(const SvgPixmapCache&) = delete;
    SvgPixmapCache& operator=(const SvgPixmapCache&) = delete;

    // The SVG file at a logical size.
    QPixmap pathPixmap(const QString& path, const QSize& size, const QColor& fill);
    // The SVG data at a logical height, the width following the picture's aspect ratio.
    QPixmap dataPixmap(const QByteArray& data, int height, const QColor& fill);

    void clear();
    // Drops the pictures only the cache still holds (a closed screen's), keeping those shown.
    void dropUnused();

    int keyCount() const;
    int pixmapCount() const;
    qint64 byteCount() const;

private:
    std::unique_ptr<SvgPixmapCachePrivate> d;
};
