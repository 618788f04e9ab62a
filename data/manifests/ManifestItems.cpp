#include "data/manifests/ManifestItems.h"

#include <QDataStream>
#include <QJsonDocument>

namespace brevont::data {

namespace manifests {

namespace {

constexpr qint32 versionItemFormat = 1;

} // namespace

VersionItem::VersionItem(int type, const QByteArray& version)
    : type(type)
    , version(version)
{
}

void VersionItem::copyTo(Item* target) const
{
    auto* item = static_cast<VersionItem*>(target);
    item->type = type;
    item->version = version;
}

void VersionItem::write(QDataStream& out) const
{
    out << versionItemFormat << qint32(type) << version;
}

void VersionItem::read(QDataStream& in)
{
    qint32 format = 0;
    in >> format;
    if (format != versionItemFormat)
        return;
    qint32 code = 0;
    in >> code >> version;
    type = code;
}

int versionTypeFromKey(const QString& key)
{
    using namespace brevont::domain::manifests;
    if (key == QLatin1String("crowns_version"))
        return Crowns;
    if (key == QLatin1String("stickers_version"))
        return Stickers;
    if (key == QLatin1String("icons_version"))
        return Icons;
    if (key == QLatin1String("vgifts_version"))
        return Vgifts;
    if (key == QLatin1String("bigspenders_version"))
        return BigSpenders;
    return None;
}

QList<core::web::manifests::Base::Item*> parseVersionItems(const QByteArray& json)
{
    QList<core::web::manifests::Base::Item*> items;
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const int code = versionTypeFromKey(it.key());
        if (code != 0)
            items.append(new VersionItem(code, it.value().toString().toUtf8()));
    }
    return items;
}

} // namespace manifests

namespace {

constexpr qint32 bigSpenderItemFormat = 1;

} // namespace

void BigSpenderAssetsItem::copyTo(Item* target) const
{
    auto* item = static_cast<BigSpenderAssetsItem*>(target);
    item->assets = assets;
    item->tier = tier;
}

void BigSpenderAssetsItem::write(QDataStream& out) const
{
    out << bigSpenderItemFormat << qint32(tier) << assets.backgroundColors << assets.frameColors
        << assets.leftAdornmentUrl << assets.leftAdornment << assets.rightAdornmentUrl << assets.rightAdornment
        << assets.friendlyName;
}

void BigSpenderAssetsItem::read(QDataStream& in)
{
    qint32 format = 0;
    in >> format;
    if (format != bigSpenderItemFormat)
        return;
    qint32 level = 0;
    in >> level >> assets.backgroundColors >> assets.frameColors >> assets.leftAdornmentUrl >> assets.leftAdornment
        >> assets.rightAdornmentUrl >> assets.rightAdornment >> assets.friendlyName;
    tier = level;
}

QStringList jsonObjectStringValues(const QJsonObject& object)
{
    QStringList values;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        values << it.value().toString();
    return values;
}

QList<core::web::manifests::Base::Item*> parseBigSpenderAssetsItems(const QByteArray& json)
{
    QList<core::web::manifests::Base::Item*> items;
    const QJsonObject adornments
        = QJsonDocument::fromJson(json).object().value(QLatin1String("adornments")).toObject();
    for (auto it = adornments.constBegin(); it != adornments.constEnd(); ++it) {
        bool isNumber = false;
        const int tier = it.key().toInt(&isNumber, 10);
        if (!isNumber)
            break;
        const QJsonObject entry = it.value().toObject();
        auto* item = new BigSpenderAssetsItem;
        item->tier = tier;
        item->assets.leftAdornmentUrl = entry.value(QLatin1String("kv_left_adornment_url")).toString();
        item->assets.rightAdornmentUrl = entry.value(QLatin1String("kv_right_adornment_url")).toString();
        item->assets.backgroundColors = jsonObjectStringValues(entry.value(QLatin1String("background_colors")).toObject());
        item->assets.frameColors = jsonObjectStringValues(entry.value(QLatin1String("frame_colors")).toObject());
        if (entry.contains(QLatin1String("friendly_name")))
            item->assets.friendlyName = entry.value(QLatin1String("friendly_name")).toString();
        items.append(item);
    }
    return items;
}

} // namespace brevont::data
