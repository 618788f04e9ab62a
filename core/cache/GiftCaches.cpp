/*
 * Runs two disk caches of raw bytes: gift images keyed by id and pixel size, and gift animations
 * keyed by a string from the caller. Both get their folder from giftCacheFolder, which creates it
 * first, and share one lifetime and check interval, while each has its own version number. A
 * lookup turns a missing entry into an empty array.
 */
#include "core/cache/GiftCaches.h"

#include "domain/PictureSize.h"
#include "duzi/cache/DiskCache.h"

#include <QDir>
#include <QStandardPaths>

namespace core::cache {

namespace {

constexpr int giftImageCacheVersion = 4;
constexpr int giftAnimationCacheVersion = 3;
// Three days: 3 * 86400 = 259200 seconds.
constexpr quint64 giftCacheLifetimeSeconds = 259200;
constexpr int giftCacheCheckIntervalMs = 60000;

// The second argument is appended straight to the app data location, so it must begin with a
// slash. It plays no part when a folder is given.
QString giftCacheFolder(const QString& given, const char* below)
{
    const QString folder = given.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String(below)
        : given;
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

} // namespace

class GiftImageCachePrivate
{
public:
    QSharedPointer<duzi::cache::ICache<QByteArray>> cache;
};

class GiftAnimationCachePrivate
{
public:
    QSharedPointer<duzi::cache::ICache<QByteArray>> cache;
};

GiftImageCache::GiftImageCache(const QString& folder, duzi::cache::ExpirationController::Clock clock)
    : d(std::make_unique<GiftImageCachePrivate>())
{
    d->cache = duzi::cache::createDiskCache<QByteArray>(giftCacheFolder(folder, "/cache/images/gifts/"),
        giftImageCacheVersion, giftCacheCheckIntervalMs, std::move(clock));
}

GiftImageCache::~GiftImageCache() = default;

QString GiftImageCache::keyOf(int giftId, int pictureSize)
{
    // The key carries the pixel size and not the size code, so two codes that stand for the same
    // pixels share one entry.
    const QSize size = brevont::domain::pictureSizeToQSize(pictureSize);
    return QStringLiteral("%1_%2x%3").arg(giftId).arg(size.width()).arg(size.height());
}

void GiftImageCache::insert(int giftId, int pictureSize, const QByteArray& data)
{
    d->cache->insert(keyOf(giftId, pictureSize), data, giftCacheLifetimeSeconds);
}

bool GiftImageCache::contains(int giftId, int pictureSize)
{
    return d->cache->contains(keyOf(giftId, pictureSize));
}

QByteArray GiftImageCache::value(int giftId, int pictureSize)
{
    return d->cache->value(keyOf(giftId, pictureSize)).value_or(QByteArray());
}

GiftAnimationCache::GiftAnimationCache(const QString& folder, duzi::cache::ExpirationController::Clock clock)
    : d(std::make_unique<GiftAnimationCachePrivate>())
{
    d->cache = duzi::cache::createDiskCache<QByteArray>(giftCacheFolder(folder, "/cache/animations/gifts/"),
        giftAnimationCacheVersion, giftCacheCheckIntervalMs, std::move(clock));
}

GiftAnimationCache::~GiftAnimationCache() = default;

void GiftAnimationCache::insert(const QString& key, const QByteArray& data)
{
    // The key goes in as given, so insert, contains and value must be called with exactly the same
    // string.
    d->cache->insert(key, data, giftCacheLifetimeSeconds);
}

bool GiftAnimationCache::contains(const QString& key)
{
    return d->cache->contains(key);
}

QByteArray GiftAnimationCache::value(const QString& key)
{
    return d->cache->value(key).value_or(QByteArray());
}

} // namespace core::cache
