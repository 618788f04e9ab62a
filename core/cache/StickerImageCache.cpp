/*
 * Keeps sticker file bytes in a disk cache under the caller's key and carries a shared decoder
 * beside it. The bytes go in and come out undecoded; turning them into an animation is left to
 * whoever asks for the decoder.
 */
#include "core/cache/StickerImageCache.h"

#include "core/animation/AnimationDecoder.h"
#include "duzi/cache/DiskCache.h"

#include <QDir>
#include <QStandardPaths>

namespace core::cache {

namespace {

constexpr int stickerImageCacheVersion = 4;
// Seven days: 7 * 86400 = 604800 seconds.
constexpr quint64 stickerImageLifetimeSeconds = 604800;
constexpr int stickerImageCheckIntervalMs = 60000;

} // namespace

class StickerImageCachePrivate
{
public:
    // Shared ownership keeps the decoder alive at least as long as this cache.
    std::shared_ptr<core::animation::AnimationDecoder> decoder;
    QSharedPointer<duzi::cache::ICache<QByteArray>> cache;
};

StickerImageCache::StickerImageCache(std::shared_ptr<core::animation::AnimationDecoder> decoder,
    const QString& folder, duzi::cache::ExpirationController::Clock clock)
    : d(std::make_unique<StickerImageCachePrivate>())
{
    QString directory = folder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/stickers/")
        : folder;
    QDir().mkpath(directory);
    d->decoder = std::move(decoder);
    d->cache = duzi::cache::createDiskCache<QByteArray>(QDir::toNativeSeparators(directory),
        stickerImageCacheVersion, stickerImageCheckIntervalMs, std::move(clock));
}

StickerImageCache::~StickerImageCache() = default;

void StickerImageCache::insert(const QString& key, const QByteArray& data)
{
    d->cache->insert(key, data, stickerImageLifetimeSeconds);
}

bool StickerImageCache::contains(const QString& key)
{
    return d->cache->contains(key);
}

QByteArray StickerImageCache::value(const QString& key)
{
    return d->cache->value(key).value_or(QByteArray());
}

// The pointer is borrowed: the caller must not delete it, and it is null when the cache was built
// without a decoder.
core::animation::AnimationDecoder* StickerImageCache::decoder() const
{
    return d->decoder.get();
}

} // namespace core::cache
