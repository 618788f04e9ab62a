/*
 * Keeps pixmaps on disk as PNG bytes: insert encodes, pixmap decodes, and both reach the entry
 * through the same name and size key. The constructor makes the folder before the disk cache is
 * created on it.
 */
#include "core/cache/FlairImageCache.h"

#include "duzi/cache/DiskCache.h"

#include <QBuffer>
#include <QDir>
#include <QStandardPaths>

namespace core::cache {

namespace {

constexpr int flairImageCacheVersion = 3;
// Seven days: 7 * 86400 = 604800 seconds.
constexpr quint64 flairImageLifetimeSeconds = 604800;
constexpr int flairCacheCheckIntervalMs = 60000;

} // namespace

class FlairImageCachePrivate
{
public:
    QSharedPointer<duzi::cache::ICache<QByteArray>> cache;
};

FlairImageCache::FlairImageCache(const QString& folder, duzi::cache::ExpirationController::Clock clock)
    : d(std::make_unique<FlairImageCachePrivate>())
{
    const QString path = folder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/flairs/")
        : folder;
    QDir().mkpath(path);
    d->cache = duzi::cache::createDiskCache<QByteArray>(
        QDir::toNativeSeparators(path), flairImageCacheVersion, flairCacheCheckIntervalMs, std::move(clock));
}

FlairImageCache::~FlairImageCache() = default;

QString FlairImageCache::keyOf(const QString& name, int size)
{
    return QStringLiteral("%1_%2").arg(name).arg(size);
}

void FlairImageCache::insert(const QString& name, int size, const QPixmap& pixmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A pixmap that cannot be encoded, such as a null one, leaves the cache as it was.
    if (!pixmap.save(&buffer, "PNG"))
        return;
    d->cache->insert(keyOf(name, size), bytes, flairImageLifetimeSeconds);
}

bool FlairImageCache::contains(const QString& name, int size)
{
    return d->cache->contains(keyOf(name, size));
}

QPixmap FlairImageCache::pixmap(const QString& name, int size)
{
    QPixmap picture;
    const std::optional<QByteArray> bytes = d->cache->value(keyOf(name, size));
    // A missing entry or undecodable bytes leave the picture null. contains only asks for the key,
    // so it can be true for an entry that gives a null pixmap here.
    if (bytes)
        picture.loadFromData(*bytes, "PNG");
    return picture;
}

} // namespace core::cache
