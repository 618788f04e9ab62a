#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace diduda::animation {
class Animation;
} // namespace diduda::animation

namespace core::cache {
class StickerImageCache;
} // namespace core::cache

namespace core::emote {

// The picture of one sticker, shared by every sticker object made for it. The bytes live in the
// sticker cache; the animation made of them is kept only while somebody plays it.
class ImageData
{
public:
    // Larger files are refused before they are decoded.
    static constexpr int kMaxBytes = 2 * 1024 * 1024;

    // Data for `key` when the bytes make a valid animation (they are then cached); null otherwise.
    static std::shared_ptr<ImageData> create(
        std::shared_ptr<core::cache::StickerImageCache> cache, const QString& key, const QByteArray& bytes);
    // Data for `key` when the cache holds it; null otherwise.
    static std::shared_ptr<ImageData> fromCache(std::shared_ptr<core::cache::StickerImageCache> cache, const QString& key);
    // A picture made in memory, held for as long as the data lives.
    explicit ImageData(std::shared_ptr<diduda::animation::Animation> animation);
    ImageData(std::shared_ptr<core::cache::StickerImageCache> cache, const QString& key);

    // The live animation, or a new one made from the cached bytes; null when they make none.
    std::shared_ptr<diduda::animation::Animation> animation() const;
    QString key() const { return key_; }
    // Builds the animation of a sticker file: Lottie for a ".json" key, a still otherwise; null
    // for bytes too large, a Lottie file that is no JSON object, or an unreadable picture.
    static std::shared_ptr<diduda::animation::Animation> decode(
        const core::cache::StickerImageCache& cache, const QString& key, const QByteArray& bytes);

private:
    std::shared_ptr<diduda::animation::Animation> held_;
    mutable std::weak_ptr<diduda::animation::Animation> animation_;
    std::shared_ptr<core::cache::StickerImageCache> cache_;
    QString key_;
};

class Sticker : public QObject
{
    Q_OBJECT

public:
    Sticker(const QString& packName, const QString& name, std::shared_ptr<ImageData> imageData,
        QObject* parent = nullptr);

    QString name() const { return name_; }
    QString packName() const { return packName_; }
    std::shared_ptr<ImageData> imageData() const { return imageData_; }
    // What sticker rows play; null when the sticker holds no picture.
    std::shared_ptr<diduda::animation::Animation> animationData() const;
    bool isValid() const;

private:
    QString packName_;
    QString name_;
    std::shared_ptr<ImageData> imageData_;
};

// The stickers of one pack; the pack is their parent.
class StickerPack : public QObject
{
    Q_OBJECT

public:
    StickerPack(const QString& packName, const QString& displayName, const QList<Sticker*>& stickers,
        const QStringList& tags, QObject* parent = nullptr);

    // Names present and every sticker valid.
    bool isValid() const { return valid_; }
    QString packName() const { return packName_; }
    QString displayName() const { return displayName_; }
    QList<Sticker*> stickers() const { return stickers_; }
    QStringList tags() const { return tags_; }

private:
    bool valid_ = true;
    QString packName_;
    QString displayName_;
    QList<Sticker*> stickers_;
    QStringList tags_;
};

} // namespace core::emote
