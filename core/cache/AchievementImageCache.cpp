/*
 * Stores icon bytes in a disk cache under a key made of level and icon path. The constructor picks
 * the folder and creates it before the cache is opened on it. Insert, contains and value all build
 * their key with keyOf, so an entry is found only by the same level and path it was stored under.
 */
#include "core/cache/AchievementImageCache.h"

#include "duzi/cache/DiskCache.h"

#include <QDir>
#include <QStandardPaths>

namespace core::cache {

namespace {

constexpr int achievementImageCacheVersion = 4;
// Seven days: 7 * 86400 = 604800 seconds.
constexpr quint64 achievementImageLifetimeSeconds = 604800;
constexpr int achievementCacheCheckIntervalMs = 60000;

} // namespace

class AchievementImageCachePrivate
{
public:
    QSharedPointer<duzi::cache::ICache<QByteArray>> cache;
};

AchievementImageCache::AchievementImageCache(const QString& folder, duzi::cache::ExpirationController::Clock clock)
    : d(std::make_unique<AchievementImageCachePrivate>())
{
    const QString path = folder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/achievements/")
        : folder;
    // Makes missing parent folders too, and does no harm when the folder is already there.
    QDir().mkpath(path);
    d->cache = duzi::cache::createDiskCache<QByteArray>(QDir::toNativeSeparators(path),
        achievementImageCacheVersion, achievementCacheCheckIntervalMs, std::move(clock));
}

AchievementImageCache::~AchievementImageCache() = default;

QString AchievementImageCache::keyOf(int level, const QString& iconPath)
{
    // Filled by hand: QString::arg would take the path's own "%1"-like text as markers.
    return QString::number(level) + QLatin1Char('_') + iconPath + QStringLiteral("x%3_%4");
}

void AchievementImageCache::insert(int level, const QString& iconPath, const QByteArray& data)
{
    d->cache->insert(keyOf(level, iconPath), data, achievementImageLifetimeSeconds);
}

bool AchievementImageCache::contains(int level, const QString& iconPath)
{
    return d->cache->contains(keyOf(level, iconPath));
}

QByteArray AchievementImageCache::value(int level, const QString& iconPath)
{
    // A missing entry becomes an empty array, so the result alone does not tell it from stored
    // empty data.
    return d->cache->value(keyOf(level, iconPath)).value_or(QByteArray());
}

} // namespace core::cache
