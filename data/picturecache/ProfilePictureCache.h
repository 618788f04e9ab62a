#pragma once

#include "data/picturecache/ProfilePictureCacheEntry.h"

#include <QObject>

#include <optional>

namespace brevont::data {

// Room and user pictures kept across restarts; synchronous.
class ProfilePictureCache : public QObject
{
public:
    virtual void insert(const QString& key, const ProfilePictureCacheEntry& entry) = 0;
    virtual void remove(const QString& key) = 0;
    virtual bool contains(const QString& key) = 0;
    virtual std::optional<ProfilePictureCacheEntry> value(const QString& key) = 0;
};

} // namespace brevont::data
