#pragma once

#include "core/web/manifests/Base.h"

#include <QMap>
#include <QString>
#include <QUrl>
#include <QVector>

#include <memory>

namespace core::gifts {

// One gift of the gift manifest, or one entry of its animation table (then `name` is the asset
// path of the animation file).
class Info : public core::web::manifests::Base::Item
{
public:
    Info();
    Info(int id, const QString& name, int isAnimation, const QString& animation, const QMap<int, QString>& storeIcons,
        const QVector<int>& animationIds);
    ~Info() override;

    int id() const;
    QString name() const;
    int isAnimation() const;
    QString animation() const;
    // Asset path per picture size (`brevont::domain::PictureSize`).
    QMap<int, QString> storeIcons() const;
    QVector<int> animationIds() const;

    void copyTo(Item* target) const override;
    // Record format 4; another format reads nothing more and keeps the record as it was.
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;

private:
    struct Fields;
    std::unique_ptr<Fields> f;
};

// The gift manifest ("gift_icon_url"): gifts with their store icons and animation ids, plus the
// table of animation files. Keeps the raw document for the gift store page.
class Manifest : public core::web::manifests::Base
{
public:
    class Impl;

    // Cache "gift" and raw copy "gifts_assets_data.json" in "<app data>/cache/manifests/".
    explicit Manifest(const QUrl& url);
    Manifest(const QString& cachePath, const QString& rawCopyPath, const QUrl& url);
    ~Manifest() override;

    static QString manifestsFolder();

protected:
    QList<Item*> parseItems(const QByteArray& data) override;
    Item* createItem() override;

private:
    std::unique_ptr<Impl> impl;
};

// The records of a manifest document: the animation table first, then the gifts (each in key
// order); the caller owns them.
QList<Info*> parseGiftInfos(const QByteArray& json);

} // namespace core::gifts
