/*
 * Reads the flair manifest into FlairInfo records and defines how such a record is copied and
 * stored in a binary stream. Fresh JSON goes through parseItems() and parseFlairInfos(), stored
 * records through createItem() and read().
 */
#include "core/gifts/FlairManifest.h"

#include "core/gifts/Manifest.h"
#include "domain/manifests/VersionsRepository.h"

#include <QDataStream>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace core::gifts {

namespace {

// Must change whenever the fields in write() change, so that read() refuses older records instead
// of misreading them.
constexpr qint32 flairRecordFormat = 2;

} // namespace

FlairInfo::FlairInfo() = default;

FlairInfo::FlairInfo(const QString& name, const QMap<QString, QString>& icons)
    : name_(name)
    , icons_(icons)
{
}

FlairInfo::~FlairInfo() = default;

QString FlairInfo::name() const { return name_; }
QMap<QString, QString> FlairInfo::icons() const { return icons_; }

void FlairInfo::copyTo(Item* target) const
{
    // The target must be a FlairInfo, as the cast does not check it; a null target is ignored.
    auto* other = static_cast<FlairInfo*>(target);
    if (!other)
        return;
    other->name_ = name_;
    other->icons_ = icons_;
}

void FlairInfo::write(QDataStream& out) const
{
    out << flairRecordFormat << name_ << icons_;
}

void FlairInfo::read(QDataStream& in)
{
    qint32 format = 0;
    in >> format;
    if (format != flairRecordFormat)
        return;
    // Read into locals first, so that a damaged stream leaves the record's own fields untouched.
    QString name;
    QMap<QString, QString> icons;
    // Qt's map reader stops at a stream error and then empties the map, damaged counts included.
    in >> name >> icons;
    if (in.status() != QDataStream::Ok)
        return;
    name_ = name;
    icons_ = icons;
}

QList<FlairInfo*> parseFlairInfos(const QByteArray& json)
{
    // Text that is no JSON, or has no "icons" object, gives an empty object here and so an empty
    // list. A member that is no string becomes an empty path, which the flair manager treats as a
    // missing size.
    const QJsonObject icons = QJsonDocument::fromJson(json).object().value(QLatin1String("icons")).toObject();
    QList<FlairInfo*> infos;
    for (auto it = icons.constBegin(); it != icons.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        QMap<QString, QString> sizes;
        for (auto member = entry.constBegin(); member != entry.constEnd(); ++member)
            sizes.insert(member.key(), member.value().toString());
        infos.append(new FlairInfo(it.key(), sizes));
    }
    return infos;
}

FlairManifest::FlairManifest(const QUrl& url)
    : FlairManifest(Manifest::manifestsFolder() + QStringLiteral("flairs"), url)
{
}

FlairManifest::FlairManifest(const QString& cachePath, const QUrl& url)
    : Base(QDir::toNativeSeparators(cachePath), url, brevont::domain::manifests::Icons)
{
    // The download address depends on the versions, so the load has to wait until they are known.
    setWaitForVersions(true);
}

FlairManifest::~FlairManifest() = default;

// The records are allocated with new and ownership passes on with the list.
QList<core::web::manifests::Base::Item*> FlairManifest::parseItems(const QByteArray& data)
{
    QList<Item*> items;
    for (FlairInfo* info : parseFlairInfos(data))
        items.append(info);
    return items;
}

core::web::manifests::Base::Item* FlairManifest::createItem()
{
    return new FlairInfo;
}

} // namespace core::gifts
