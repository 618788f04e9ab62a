#pragma once

#include "duzi/svg/SvgPixmapCache.h"

#include <QByteArray>
#include <QCache>
#include <QHashFunctions>
#include <QPixmap>
#include <QVector>

#include <functional>
#include <string_view>

class SvgPixmapCachePrivate
{
public:
    // One picture in one fill colour. Data pictures are keyed by their bytes: the hash locates the
    // entry, the comparison confirms it, so two documents never share an entry. The bytes are shared
    // with the caller's array, not copied, and count towards the budget.
    struct CacheKey
    {
        char kind; // 'p' path (UTF-8), 'd' data
        bool colourValid;
        quint64 colour;
        QByteArray bytes;

        bool operator==(const CacheKey& o) const
        {
            return kind == o.kind && colourValid == o.colourValid && colour == o.colour && bytes == o.bytes;
        }
        friend uint qHash(const CacheKey& key, uint seed = 0)
        {
            // Qt's own byte hash runs a byte at a time; documents are tens of kilobytes.
            const size_t h = std::hash<std::string_view>()(
                std::string_view(key.bytes.constData(), size_t(key.bytes.size())));
            QtPrivate::QHashCombine combine;
            seed = combine(seed, quint64(h));
            seed = combine(seed, key.colour);
            return combine(seed, uint(key.kind) << 1 | uint(key.colourValid));
        }
    };

    template <typename Matches, typename Render>
    QPixmap lookup(const CacheKey& key, Matches matches, Render render);

    qreal ratio;
    SvgPixmapCache::PathRenderer pathRenderer;
    SvgPixmapCache::DataRenderer dataRenderer;
    QCache<CacheKey, QVector<QPixmap>> entries; // cost: bytes of the pixmaps and of the key
};
