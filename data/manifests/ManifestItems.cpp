/*
 * Turns two JSON manifests into items and moves those items to and from binary records. Each
 * write() puts a format number first; the matching read() checks it and takes the fields in the
 * same order, so the two must change together. A record that ends too early shows in the stream's
 * status, not in a return value.
 */
#include "data/manifests/ManifestItems.h"

#include <QDataStream>
#include <QJsonDocument>

namespace brevont::data {

namespace manifests {

namespace {

// The only number read() accepts: a changed layout needs a new one, or records already stored
// would be misread.
constexpr qint32 versionItemFormat = 1;

} // namespace

VersionItem::VersionItem(domain::manifests::Type type, const QByteArray& content)
    : type_(type)
    , content_(content)
{
}

void VersionItem::copyTo(Item* target) const
{
    // The cast is unchecked, so the target must be a VersionItem.
    auto* item = static_cast<VersionItem*>(target);
    item->type_ = type_;
    item->content_ = content_;
}

void VersionItem::write(QDataStream& out) const
{
    // The type goes out as a qint32 to fix its width in the record, whatever the enum's own size.
    out << versionItemFormat << qint32(type_) << content_;
}

void VersionItem::read(QDataStream& in)
{
    qint32 format = 0;
    in >> format;
    if (format != versionItemFormat)
        return;
    qint32 code = 0;
    QByteArray content;
    in >> code >> content;
    type_ = domain::manifests::Type(code);
    content_ = content;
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
        return VirtualGifts;
    if (key == QLatin1String("bigspenders_version"))
        return BigSpenders;
    // Equals the 0 that parseVersionItems() tests for to skip unknown keys.
    return None;
}

QList<core::web::manifests::Base::Item*> parseVersionItems(const QByteArray& json)
{
    QList<core::web::manifests::Base::Item*> items;
    // Malformed JSON gives an empty object and so an empty list.
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const int code = versionTypeFromKey(it.key());
        // With "icons_version": "12" and "other": "3", one item comes out, Icons with "12". A
        // version that is not a string becomes empty content, but the item is still made.
        if (code != 0)
            items.append(new VersionItem(domain::manifests::Type(code), it.value().toString().toUtf8()));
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

namespace {

void writeManifestTexts(QDataStream& out, const QStringList& texts)
{
    out << qint32(texts.size());
    for (const QString& text : texts)
        out << text;
}

bool readManifestTexts(QDataStream& in, QStringList& texts)
{
    qint32 count = 0;
    in >> count;
    // Each text takes at least its four length bytes: a larger count is a damaged record, not a
    // reason to reserve room for billions.
    const qint64 left = in.device() ? in.device()->bytesAvailable() : 0;
    // A count of 1000 with 400 bytes left is refused, as it needs at least 4000. Without a device
    // nothing counts as left, so only a count of 0 passes.
    if (in.status() != QDataStream::Ok || count < 0 || qint64(count) * 4 > left) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    // Collected aside, so the caller's list stays as it was when the stream fails midway.
    QStringList read;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString text;
        in >> text;
        read << text;
    }
    if (in.status() != QDataStream::Ok)
        return false;
    texts = read;
    return true;
}

} // namespace

// Record format 1: the URLs, both colour lists, the friendly name and the tier; the adornment
// pictures are not part of it.
void BigSpenderAssetsItem::write(QDataStream& out) const
{
    out << bigSpenderItemFormat << assets.leftAdornmentUrl << assets.rightAdornmentUrl;
    writeManifestTexts(out, assets.backgroundColors);
    writeManifestTexts(out, assets.frameColors);
    out << assets.friendlyName << qint32(tier);
}

void BigSpenderAssetsItem::read(QDataStream& in)
{
    qint32 format = 0;
    in >> format;
    // Another format leaves the item unchanged and the stream just behind the number.
    if (format != bigSpenderItemFormat)
        return;
    in >> assets.leftAdornmentUrl >> assets.rightAdornmentUrl;
    // Background before frame, as written. A damaged list ends the read here, with the URLs
    // already replaced and the name and tier untouched.
    if (!readManifestTexts(in, assets.backgroundColors) || !readManifestTexts(in, assets.frameColors))
        return;
    qint32 level = 0;
    in >> assets.friendlyName >> level;
    tier = level;
}

QStringList jsonObjectStringValues(const QJsonObject& object)
{
    QStringList values;
    // Keys are walked in text order, not file order: "10" comes before "2", so the keys decide the
    // order of the colours.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        values << it.value().toString();
    return values;
}

QList<core::web::manifests::Base::Item*> parseBigSpenderAssetsItems(const QByteArray& json)
{
    QList<core::web::manifests::Base::Item*> items;
    const QJsonObject adornments
        = QJsonDocument::fromJson(json).object().value(QLatin1String("adornments")).toObject();
    // A missing "adornments" reads as an empty object, so the loop is skipped.
    for (auto it = adornments.constBegin(); it != adornments.constEnd(); ++it) {
        bool isNumber = false;
        const int tier = it.key().toInt(&isNumber, 10);
        // Digits sort before letters, so the keys "1", "10" and "note" give two items before the
        // loop ends.
        if (!isNumber)
            break;
        const QJsonObject entry = it.value().toObject();
        auto* item = new BigSpenderAssetsItem;
        item->tier = tier;
        item->assets.leftAdornmentUrl = entry.value(QLatin1String("kv_left_adornment_url")).toString();
        item->assets.rightAdornmentUrl = entry.value(QLatin1String("kv_right_adornment_url")).toString();
        item->assets.backgroundColors = jsonObjectStringValues(entry.value(QLatin1String("background_colors")).toObject());
        item->assets.frameColors = jsonObjectStringValues(entry.value(QLatin1String("frame_colors")).toObject());
        // Without the key, the name keeps the default of a new item.
        if (entry.contains(QLatin1String("friendly_name")))
            item->assets.friendlyName = entry.value(QLatin1String("friendly_name")).toString();
        items.append(item);
    }
    return items;
}

} // namespace brevont::data
