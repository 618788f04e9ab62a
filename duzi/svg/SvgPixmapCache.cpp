/*
 * Looks up rendered pixmaps by picture and fill colour, each key holding a list with one pixmap
 * per size asked for. Both public getters build a key and a size test and leave the rest to
 * lookup(), which renders on a miss. Whatever changes a list takes it out of the QCache and
 * inserts it again, because the cost is only set on insertion.
 */
#include "duzi/svg/SvgPixmapCache.h"

#include "duzi/svg/SvgPixmapCache_p.h"

#include <QByteArray>
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

#include <algorithm>
#include <limits>

namespace {

using CacheKey = SvgPixmapCachePrivate::CacheKey;

// An invalid colour is stored as 0; the separate flag keeps it apart from a valid colour whose
// value is 0.
CacheKey makeKey(char kind, const QColor& fill, const QByteArray& bytes)
{
    return { kind, fill.isValid(), fill.isValid() ? static_cast<quint64>(fill.rgba64()) : 0, bytes };
}

// A 32 by 32 pixmap of depth 32 counts as 4096 bytes.
qint64 pixmapBytes(const QPixmap& pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth()) / 8;
}

int costOf(const CacheKey& key, const QVector<QPixmap>& list)
{
    qint64 bytes = key.bytes.size();
    for (const QPixmap& p : list)
        bytes += pixmapBytes(p);
    return int(std::clamp<qint64>(bytes, 1, std::numeric_limits<int>::max()));
}

} // namespace

template <typename Matches, typename Render>
QPixmap SvgPixmapCachePrivate::lookup(const CacheKey& key, Matches matches, Render render)
{
    if (QVector<QPixmap>* list = entries.object(key)) {
        for (const QPixmap& p : *list)
            if (matches(p))
                return p;
    }
    const QPixmap rendered = render();
    // Re-inserted so the cost follows the list; a list larger than the budget is not kept.
    QVector<QPixmap>* list = entries.take(key);
    if (!list)
        list = new QVector<QPixmap>;
    list->append(rendered);
    // QCache deletes the list at once if its cost exceeds the budget, so the list is not touched
    // afterwards and the local copy is returned.
    entries.insert(key, list, costOf(key, *list));
    return rendered;
}

SvgPixmapCache::SvgPixmapCache(
    qreal ratio, PathRenderer pathRenderer, DataRenderer dataRenderer, qint64 maxBytes)
    : d(std::make_unique<SvgPixmapCachePrivate>())
{
    d->ratio = ratio;
    d->pathRenderer = std::move(pathRenderer);
    d->dataRenderer = std::move(dataRenderer);
    d->entries.setMaxCost(int(std::clamp<qint64>(maxBytes, 1, std::numeric_limits<int>::max())));
}

SvgPixmapCache::~SvgPixmapCache() = default;

QPixmap SvgPixmapCache::pathPixmap(const QString& path, const QSize& size, const QColor& fill)
{
    const CacheKey key = makeKey('p', fill, path.toUtf8());
    // Must round as the renderer does: 15 at ratio 1.5 gives 23. Otherwise no stored pixmap would
    // match and every request would add another.
    const QSize pixels(qRound(size.width() * d->ratio), qRound(size.height() * d->ratio));
    return d->lookup(
        key, [&](const QPixmap& p) { return p.size() == pixels; },
        [&] { return d->pathRenderer(path, size, fill); });
}

QPixmap SvgPixmapCache::dataPixmap(const QByteArray& data, int height, const QColor& fill)
{
    const CacheKey key = makeKey('d', fill, data);
    // Height alone identifies the size, as the key fixes the picture and thereby its aspect ratio.
    const int pixelHeight = qRound(height * d->ratio);
    return d->lookup(
        key, [&](const QPixmap& p) { return p.height() == pixelHeight; },
        [&] { return d->dataRenderer(data, height, fill); });
}

void SvgPixmapCache::clear()
{
    d->entries.clear();
}

void SvgPixmapCache::dropUnused()
{
    // keys() returns a separate list, so entries can be taken and inserted during the loop.
    for (const CacheKey& key : d->entries.keys()) {
        QVector<QPixmap>* list = d->entries.take(key);
        // A detached pixmap shares its data with no other QPixmap, so nobody outside the cache
        // holds it.
        list->erase(std::remove_if(list->begin(), list->end(), [](const QPixmap& p) { return p.isDetached(); }),
            list->end());
        if (list->isEmpty())
            delete list;
        else
            d->entries.insert(key, list, costOf(key, *list));
    }
}

int SvgPixmapCache::keyCount() const
{
    return d->entries.count();
}

int SvgPixmapCache::pixmapCount() const
{
    int n = 0;
    for (const CacheKey& key : d->entries.keys())
        n += d->entries.object(key)->size();
    return n;
}

qint64 SvgPixmapCache::byteCount() const
{
    return d->entries.totalCost();
}
