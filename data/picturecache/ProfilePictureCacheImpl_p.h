#pragma once

#include "data/picturecache/ProfilePictureCacheImpl.h"

#include <QObject>
#include <QSharedPointer>

namespace brevont::data {

class ProfilePictureCacheImplPrivate : public QObject
{
public:
    ProfilePictureCacheImplPrivate(QSharedPointer<duzi::cache::ICache<ProfilePictureCacheEntry>> memory,
        QSharedPointer<duzi::cache::ICache<ProfilePictureDiskCacheEntry>> disk)
        : memory(std::move(memory))
        , disk(std::move(disk))
    {
    }

    QSharedPointer<duzi::cache::ICache<ProfilePictureCacheEntry>> memory;
    QSharedPointer<duzi::cache::ICache<ProfilePictureDiskCacheEntry>> disk;
};

} // namespace brevont::data
