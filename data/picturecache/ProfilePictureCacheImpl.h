#pragma once

#include "data/picturecache/ProfilePictureCache.h"
#include "data/picturecache/ProfilePictureDiskCacheEntry.h"
#include "duzi/cache/ExpirationController.h"
#include "duzi/cache/ICache.h"

#include <QSharedPointer>

#include <memory>

namespace brevont::data {

class ProfilePictureCacheImplPrivate;

// A memory layer in front of a disk layer. Reads fall back to disk; default pictures stay in memory only.
class ProfilePictureCacheImpl : public ProfilePictureCache
{
public:
    ProfilePictureCacheImpl(QSharedPointer<duzi::cache::ICache<ProfilePictureCacheEntry>> memory,
        QSharedPointer<duzi::cache::ICache<ProfilePictureDiskCacheEntry>> disk);
    ~ProfilePictureCacheImpl() override;

    void insert(const QString& key, const ProfilePictureCacheEntry& entry) override;
    void remove(const QString& key) override;
    bool contains(const QString& key) override;
    std::optional<ProfilePictureCacheEntry> value(const QString& key) override;

private:
    std::unique_ptr<ProfilePictureCacheImplPrivate> d;
};

// Loads (or starts afresh) the disk layer in directory at once.
std::unique_ptr<ProfilePictureCacheImpl> createProfilePictureCache(const QString& directory,
    duzi::cache::ExpirationController::Clock clock = duzi::cache::ExpirationController::Clock());

} // namespace brevont::data
