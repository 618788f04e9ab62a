/*
 * Implements the picture cache on a public hash, which a test can fill beforehand or inspect
 * afterwards without going through the interface. Inserting under a known key replaces its entry.
 */
#pragma once

#include "data/picturecache/ProfilePictureCache.h"

#include <QHash>
#include <QString>

#include <optional>

namespace testsupport {

// A picture cache held in memory, so a test sees what a repository stored.
class MemoryPictureCache : public brevont::data::ProfilePictureCache
{
public:
    void insert(const QString& key, const brevont::data::ProfilePictureCacheEntry& entry) override
    {
        entries.insert(key, entry);
    }
    void remove(const QString& key) override { entries.remove(key); }
    bool contains(const QString& key) override { return entries.contains(key); }
    std::optional<brevont::data::ProfilePictureCacheEntry> value(const QString& key) override
    {
        const auto it = entries.constFind(key);
        // The entry is copied into the optional, so the result stays valid when the hash changes
        // later.
        return it == entries.constEnd() ? std::nullopt : std::optional(*it);
    }

    QHash<QString, brevont::data::ProfilePictureCacheEntry> entries;
};

} // namespace testsupport
