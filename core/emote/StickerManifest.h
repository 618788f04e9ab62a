#pragma once

#include "core/emote/StickerManager.h"
#include "core/web/manifests/Base.h"

#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <memory>

namespace core::emote {

// One sticker pack of the manifest: its stickers' file paths by sticker name ("<key>.png").
class StickerPackInfo : public core::web::manifests::Base::Item
{
public:
    StickerPackInfo();
    StickerPackInfo(const QString& packName, const QString& displayName, const QString& vgiftId);
    ~StickerPackInfo() override;

    // A new record, or null for an empty pack name or a pack without "stickers".
    static StickerPackInfo* fromJson(const QString& packName, const QJsonObject& pack);

    QString packName() const;
    QString displayName() const;
    QString vgiftId() const;
    QStringList tags() const;
    QStringList stickerNames() const;
    // Empty for a sticker the pack does not have.
    QString stickerPath(const QString& stickerName) const;
    void addSticker(const QString& stickerName, const QString& path);
    void addTag(const QString& tag);

    void copyTo(Item* target) const override;
    // Record format 2; format 1 (without the gift id) is read too.
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;

private:
    struct Fields;
    std::unique_ptr<Fields> f;
};

// The sticker packs manifest, "stickers" in "<app data>/cache/manifests/".
class StickerManager::Manifest : public core::web::manifests::Base
{
public:
    explicit Manifest(const QUrl& url);
    Manifest(const QString& cachePath, const QUrl& url);
    ~Manifest() override;

protected:
    QList<Item*> parseItems(const QByteArray& data) override;
    Item* createItem() override;
};

// The pack records of a manifest document, in pack-name order; the caller owns them.
QList<StickerPackInfo*> parseStickerPackInfos(const QByteArray& json);

} // namespace core::emote
