#pragma once

#include "core/web/manifests/Base.h"
#include "domain/gifts/BigSpenderAssets.h"
#include "domain/manifests/VersionsRepository.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace brevont::data {

namespace manifests {

// One entry of the versions manifest: which manifest, and the version text the service names.
class VersionItem : public core::web::manifests::Base::Item
{
public:
    VersionItem() = default;
    VersionItem(domain::manifests::Type type, const QByteArray& content);

    domain::manifests::Type type() const { return type_; }
    QByteArray content() const { return content_; }

    void copyTo(Item* target) const override;
    // Record format 1: qint32 1, qint32 type, QByteArray content.
    void write(QDataStream& out) const override;
    // Another record format reads nothing more and keeps what the item held.
    void read(QDataStream& in) override;

private:
    domain::manifests::Type type_ = domain::manifests::None;
    QByteArray content_;
};

// The manifest type of a versions-manifest key; 0 for a key of no manifest.
int versionTypeFromKey(const QString& key);
// New items, one per known key, in key order; the caller owns them.
QList<core::web::manifests::Base::Item*> parseVersionItems(const QByteArray& json);

} // namespace manifests

// The badge of one big-spender tier.
class BigSpenderAssetsItem : public core::web::manifests::Base::Item
{
public:
    void copyTo(Item* target) const override;
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;

    domain::BigSpenderAssets assets;
    int tier = 0;
};

// The string values of the object's members in key order (others as empty text).
QStringList jsonObjectStringValues(const QJsonObject& object);
// New items for the tiers of "adornments", in key order, up to the first key that is no number.
QList<core::web::manifests::Base::Item*> parseBigSpenderAssetsItems(const QByteArray& json);

} // namespace brevont::data
