/*
 * Turns sticker files into animations and groups stickers into packs. Bytes are decoded once to
 * prove them usable, then stored in the cache under their key; later the animation is rebuilt from
 * the cache whenever no one holds the previous one. Stickers share that image data and reach the
 * animation through it, while a pack owns its stickers and sums up their validity.
 */
#include "core/emote/Sticker.h"

#include "core/animation/AnimationDecoder.h"
#include "core/cache/StickerImageCache.h"
#include "core/image/DecodedImageSize.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonDocument>

namespace core::emote {

namespace {

constexpr int maxStickerSide = 2048;

} // namespace

// No cache is involved here: `held_` keeps the animation alive, so the weak pointer that
// animation() tries first never expires.
ImageData::ImageData(std::shared_ptr<diduda::animation::Animation> animation)
    : held_(std::move(animation))
    , animation_(held_)
{
}

ImageData::ImageData(std::shared_ptr<core::cache::StickerImageCache> cache, const QString& key)
    : cache_(std::move(cache))
    , key_(key)
{
}

std::shared_ptr<diduda::animation::Animation> ImageData::decode(
    const core::cache::StickerImageCache& cache, const QString& key, const QByteArray& bytes)
{
    const core::animation::AnimationDecoder* decoder = cache.decoder();
    if (!decoder || bytes.isEmpty() || bytes.size() > kMaxBytes)
        return nullptr;
    if (key.endsWith(QLatin1String(".json"))) {
        // Outside bytes reach the Lottie parser only as a JSON object.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return nullptr;
        return decoder->lottie(bytes);
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size the decoder will allocate, a GIF's logical screen included.
    const QSize size = core::image::decodedImageSize(reader, bytes);
    // Checked before read(), which allocates the full picture: 2048 x 2048 passes, 2049 x 10 does
    // not.
    if (!reader.canRead() || !size.isValid() || size.width() > maxStickerSide || size.height() > maxStickerSide)
        return nullptr;
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(decoder->devicePixelRatio());
    return decoder->still(picture);
}

std::shared_ptr<ImageData> ImageData::create(
    std::shared_ptr<core::cache::StickerImageCache> cache, const QString& key, const QByteArray& bytes)
{
    if (!cache)
        return nullptr;
    // Decoding comes before the insert, so bytes that make no animation are never cached from
    // here.
    auto animation = decode(*cache, key, bytes);
    if (!animation)
        return nullptr;
    cache->insert(key, bytes);
    auto data = std::make_shared<ImageData>(std::move(cache), key);
    // Only a weak reference is stored. If nothing else holds the animation after the return, the
    // next animation() call decodes the cached bytes again.
    data->animation_ = animation;
    return data;
}

std::shared_ptr<ImageData> ImageData::fromCache(std::shared_ptr<core::cache::StickerImageCache> cache, const QString& key)
{
    // Presence is all that is checked; cached bytes that do not decode show up later as a null
    // animation().
    if (!cache || !cache->contains(key))
        return nullptr;
    return std::make_shared<ImageData>(std::move(cache), key);
}

std::shared_ptr<diduda::animation::Animation> ImageData::animation() const
{
    if (auto live = animation_.lock())
        return live;
    if (!cache_)
        return nullptr;
    auto made = decode(*cache_, key_, cache_->value(key_));
    // Callers that overlap in time share one animation, and it is released when the last of them
    // lets go.
    animation_ = made;
    return made;
}

Sticker::Sticker(
    const QString& packName, const QString& name, std::shared_ptr<ImageData> imageData, QObject* parent)
    : QObject(parent)
    , packName_(packName)
    , name_(name)
    , imageData_(std::move(imageData))
{
}

std::shared_ptr<diduda::animation::Animation> Sticker::animationData() const
{
    return imageData_ ? imageData_->animation() : nullptr;
}

bool Sticker::isValid() const
{
    // This asks for image data, not for a playable picture, so animationData() can still be null
    // for a valid sticker.
    return !name_.isEmpty() && !packName_.isEmpty() && imageData_;
}

StickerPack::StickerPack(const QString& packName, const QString& displayName, const QList<Sticker*>& stickers,
    const QStringList& tags, QObject* parent)
    : QObject(parent)
    , valid_(!packName.isEmpty() && !displayName.isEmpty())
    , packName_(packName)
    , displayName_(displayName)
    , stickers_(stickers)
    , tags_(tags)
{
    // Every sticker is adopted, the invalid ones too, so all are freed with the pack. One invalid
    // sticker makes the pack invalid, whereas an empty list leaves the result to the names.
    // Entries must not be null.
    for (Sticker* sticker : stickers_) {
        sticker->setParent(this);
        valid_ = valid_ && sticker->isValid();
    }
}

} // namespace core::emote
