#pragma once

#include "duzi/cache/ExpirationController.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace core::animation {
class AnimationDecoder;
} // namespace core::animation

namespace core::cache {

class StickerImageCachePrivate;

// Sticker file bytes by their path below the assets domain, kept on disk for seven days, with the
// decoder that turns them into animations.
class StickerImageCache
{
public:
    // "<app data>/cache/stickers/" unless a folder is given.
    explicit StickerImageCache(std::shared_ptr<core::animation::AnimationDecoder> decoder,
        const QString& folder = QString(),
        duzi::cache::ExpirationController::Clock clock = duzi::cache::ExpirationController::Clock());
    ~StickerImageCache();

    void insert(const QString& key, const QByteArray& data);
    bool contains(const QString& key);
    // Empty when absent.
    QByteArray value(const QString& key);
    core::animation::AnimationDecoder* decoder() const;

private:
    std::unique_ptr<StickerImageCachePrivate> d;
};

} // namespace core::cache
