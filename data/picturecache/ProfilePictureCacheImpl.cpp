#include "data/picturecache/ProfilePictureCacheImpl.h"
#include "data/picturecache/ProfilePictureCacheImpl_p.h"

#include "duzi/cache/DiskCache.h"
#include "duzi/cache/MemoryCache.h"

namespace brevont::data {

namespace {

const int memoryMaxEntries = 600;
// Seconds, as the memory layer's lifetime has always been given (about 6.9 days).
const quint64 memoryLifetime = 600000;
const quint64 diskLifetime = 259200;
const int diskIndexVersion = 3;
const int checkIntervalMs = 600000;

} // namespace

ProfilePictureCacheImpl::ProfilePictureCacheImpl(
    QSharedPointer<duzi::cache::ICache<ProfilePictureCacheEntry>> memory,
    QSharedPointer<duzi::cache::ICache<ProfilePictureDiskCacheEntry>> disk)
    : d(std::make_unique<ProfilePictureCacheImplPrivate>(std::move(memory), std::move(disk)))
{
}

ProfilePictureCacheImpl::~ProfilePictureCacheImpl() = default;

void ProfilePictureCacheImpl::insert(const QString& key, const ProfilePictureCacheEntry& entry)
{
    d->memory->insert(key, entry, memoryLifetime);
    if (!entry.isDefault)
        d->disk->insert(key, ProfilePictureDiskCacheEntry { entry.imageName, entry.pixmap }, diskLifetime);
}

void ProfilePictureCacheImpl::remove(const QString& key)
{
    d->memory->remove(key);
    d->disk->remove(key);
}

bool ProfilePictureCacheImpl::contains(const QString& key)
{
    return d->memory->contains(key);
}

std::optional<ProfilePictureCacheEntry> ProfilePictureCacheImpl::value(const QString& key)
{
    if (std::optional<ProfilePictureCacheEntry> held = d->memory->value(key))
        return held;
    const std::optional<ProfilePictureDiskCacheEntry> stored = d->disk->value(key);
    if (!stored)
        return std::nullopt;
    ProfilePictureCacheEntry entry { stored->pixmap, stored->imageName, false };
    d->memory->insert(key, entry, memoryLifetime);
    return entry;
}

std::unique_ptr<ProfilePictureCacheImpl> createProfilePictureCache(
    const QString& directory, duzi::cache::ExpirationController::Clock clock)
{
    auto memory
        = duzi::cache::createMemoryCache<ProfilePictureCacheEntry>(memoryMaxEntries, checkIntervalMs, clock);
    auto disk = duzi::cache::createDiskCache<ProfilePictureDiskCacheEntry>(
        directory, diskIndexVersion, checkIntervalMs, clock);
    return std::make_unique<ProfilePictureCacheImpl>(std::move(memory), std::move(disk));
}

} // namespace brevont::data
