/*
 * Parks early link previews in a memory cache whose size limit and lifetime are set here. Adding,
 * testing and taking build their key with the same helper, which writes the message id as a
 * decimal string.
 */
#include "core/chatlog/PendingUrlMetadataStorage.h"

#include "core/chatlog/PendingUrlMetadataStorage_p.h"
#include "duzi/cache/MemoryCache.h"

namespace core::chatlog {

namespace {

constexpr int kMaxPendingPreviews = 100;
constexpr quint64 kPreviewLifetimeSeconds = 10;

QString pendingPreviewKey(brevont::domain::ServerMessageId messageId)
{
    return QString::number(messageId);
}

} // namespace

PendingUrlMetadataStorage::PendingUrlMetadataStorage(
    duzi::cache::ExpirationController::Clock clock, int checkIntervalMs)
    : d(std::make_unique<PendingUrlMetadataStoragePrivate>(this))
{
    d->cache
        = duzi::cache::createMemoryCache<QString>(kMaxPendingPreviews, checkIntervalMs, std::move(clock));
}

PendingUrlMetadataStorage::~PendingUrlMetadataStorage() = default;

void PendingUrlMetadataStorage::add(brevont::domain::ServerMessageId messageId, const QString& json)
{
    d->cache->insert(pendingPreviewKey(messageId), json, kPreviewLifetimeSeconds);
}

bool PendingUrlMetadataStorage::contains(brevont::domain::ServerMessageId messageId) const
{
    return d->cache->contains(pendingPreviewKey(messageId));
}

QString PendingUrlMetadataStorage::take(brevont::domain::ServerMessageId messageId)
{
    const QString key = pendingPreviewKey(messageId);
    // The value is copied out before the entry is removed, so each stored preview is handed out
    // once. If the entry is gone by now, the result is an empty string.
    const QString value = d->cache->value(key).value_or(QString());
    d->cache->remove(key);
    return value;
}

} // namespace core::chatlog
