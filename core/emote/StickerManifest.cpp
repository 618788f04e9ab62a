/*
 * Turns the sticker packs JSON document into pack records and gives those records a versioned
 * binary form. A document goes through parseItems() to parseStickerPackInfos(), which merges its
 * two pack sections and asks fromJson() for one record per pack. A stored record starts as a blank
 * one from createItem() and is filled by read(), which must follow the field order of write().
 * Each record keeps its data in one Fields struct, so a copy or a successful read replaces it as a
 * whole.
 */
#include "core/emote/StickerManifest.h"

#include "core/router/MergeJsonObjects.h"
#include "domain/manifests/VersionsRepository.h"

#include <QDataStream>
#include <QDir>
#include <QJsonDocument>
#include <QStandardPaths>

namespace core::emote {

namespace {

// Written at the head of each record. A change to the fields or their order needs a new number
// here and a matching branch in read().
constexpr qint32 stickerPackRecordFormat = 2;

// The smallest stream form of one QString (its length).
constexpr qint64 streamedStringMinBytes = 4;

// A count from the stream, refused (stream set to corrupt) when the bytes left cannot hold that
// many entries of at least `entryBytes` each.
bool readStickerCount(QDataStream& in, quint32& count, qint64 entryBytes)
{
    in >> count;
    // A stream without a device counts as having no bytes left, so any count above zero is
    // refused.
    const qint64 left = in.device() ? in.device()->bytesAvailable() : 0;
    // With 79 bytes left and entries of at least 8 bytes, 79 / 8 gives 9, so a count of 10 is
    // refused before any entry is read.
    if (in.status() != QDataStream::Ok || qint64(count) > left / entryBytes) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

QString stickerManifestFolder()
{
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/manifests/");
    // Creates the folder as a side effect. The returned path ends in a slash, so a file name can
    // be appended directly.
    QDir().mkpath(folder);
    return folder;
}

} // namespace

struct StickerPackInfo::Fields
{
    QString packName;
    QString displayName;
    QString vgiftId;
    // Path by sticker name. QMap sorts its keys, so stickerNames() comes out in name order.
    QMap<QString, QString> stickers;
    QStringList tags;
};

StickerPackInfo::StickerPackInfo()
    : f(std::make_unique<Fields>())
{
}

StickerPackInfo::StickerPackInfo(const QString& packName, const QString& displayName, const QString& vgiftId)
    : f(std::make_unique<Fields>(Fields { packName, displayName, vgiftId, {}, {} }))
{
}

StickerPackInfo::~StickerPackInfo() = default;

// The caller owns the record. A "stickers" value that is not an object still gives a record, just
// one without stickers.
StickerPackInfo* StickerPackInfo::fromJson(const QString& packName, const QJsonObject& pack)
{
    if (packName.isEmpty() || !pack.contains(QLatin1String("stickers")))
        return nullptr;
    auto* info = new StickerPackInfo(packName, pack.value(QLatin1String("name")).toString(),
        pack.value(QLatin1String("vgift_id")).toString());
    const QJsonObject stickers = pack.value(QLatin1String("stickers")).toObject();
    for (auto it = stickers.constBegin(); it != stickers.constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject sticker = it.value().toObject();
        const QJsonValue clientPath = sticker.value(QLatin1String("client_path"));
        // A client path is taken only when it ends in ".json"; otherwise the mobile path is used.
        // For key "smile", a client path "a/smile.json" is stored under "smile.png", while
        // "a/smile.webp" makes the mobile path the choice. The ".png" belongs to the name and says
        // nothing about the file's real type.
        const QJsonValue chosen = clientPath.toString().endsWith(QLatin1String(".json"))
            ? clientPath
            : sticker.value(QLatin1String("mobile_path"));
        // An entry with neither a ".json" client path nor a string mobile path is left out, so
        // stickerNames() does not list it.
        if (chosen.isString())
            info->addSticker(it.key() + QStringLiteral(".png"), chosen.toString());
    }
    // Tags arrive as an object: its values are kept in key order and the keys are dropped.
    const QJsonObject tags = pack.value(QLatin1String("tags")).toObject();
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it) {
        if (it.value().isString())
            info->addTag(it.value().toString());
    }
    return info;
}

QString StickerPackInfo::packName() const { return f->packName; }
QString StickerPackInfo::displayName() const { return f->displayName; }
QString StickerPackInfo::vgiftId() const { return f->vgiftId; }
QStringList StickerPackInfo::tags() const { return f->tags; }
QStringList StickerPackInfo::stickerNames() const { return f->stickers.keys(); }

QString StickerPackInfo::stickerPath(const QString& stickerName) const
{
    return f->stickers.value(stickerName);
}

void StickerPackInfo::addSticker(const QString& stickerName, const QString& path)
{
    f->stickers.insert(stickerName, path);
}

void StickerPackInfo::addTag(const QString& tag)
{
    f->tags.append(tag);
}

// The target must be a StickerPackInfo, since the cast is not checked at run time. The contents
// are copied, so both records keep separate Fields.
void StickerPackInfo::copyTo(Item* target) const
{
    *static_cast<StickerPackInfo*>(target)->f = *f;
}

void StickerPackInfo::write(QDataStream& out) const
{
    out << stickerPackRecordFormat << f->packName << f->displayName << f->vgiftId << f->stickers << f->tags;
}

void StickerPackInfo::read(QDataStream& in)
{
    qint32 format = 0;
    in >> format;
    if (format != 1 && format != stickerPackRecordFormat)
        return;
    // Everything is read into a local first; a stream that breaks halfway leaves the current
    // record untouched.
    Fields read;
    in >> read.packName >> read.displayName;
    // Format 1 has no gift id at this position, so reading one would take the sticker count for a
    // string length.
    if (format == stickerPackRecordFormat)
        in >> read.vgiftId;
    // The counts come from a file: read by hand, so that a damaged one cannot make the reader
    // reserve gigabytes.
    quint32 count = 0;
    // A sticker entry is two strings, a name and a path, so it takes at least 8 bytes.
    if (!readStickerCount(in, count, 2 * streamedStringMinBytes))
        return;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString name;
        QString path;
        in >> name >> path;
        read.stickers.insert(name, path);
    }
    if (!readStickerCount(in, count, streamedStringMinBytes))
        return;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString tag;
        in >> tag;
        read.tags.append(tag);
    }
    if (in.status() == QDataStream::Ok)
        *f = std::move(read);
}

QList<StickerPackInfo*> parseStickerPackInfos(const QByteArray& json)
{
    // Text that is not valid JSON gives an empty object here, and so an empty list rather than an
    // error.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject packs = core::mergeJsonObjects(
        root.value(QLatin1String("packs")).toObject(), root.value(QLatin1String("lottie_packs")).toObject());
    QList<StickerPackInfo*> infos;
    for (auto it = packs.constBegin(); it != packs.constEnd(); ++it) {
        const QJsonObject pack = it.value().toObject();
        if (pack.isEmpty())
            continue;
        if (StickerPackInfo* info = StickerPackInfo::fromJson(it.key(), pack))
            infos.append(info);
    }
    return infos;
}

StickerManager::Manifest::Manifest(const QUrl& url)
    : Manifest(stickerManifestFolder() + QStringLiteral("stickers"), url)
{
}

StickerManager::Manifest::Manifest(const QString& cachePath, const QUrl& url)
    : Base(QDir::toNativeSeparators(cachePath), url, brevont::domain::manifests::Stickers)
{
    // Has to be set on each manifest, so it sits in the constructor the other one delegates to.
    setWaitForVersions(true);
}

StickerManager::Manifest::~Manifest() = default;

QList<core::web::manifests::Base::Item*> StickerManager::Manifest::parseItems(const QByteArray& data)
{
    QList<Item*> items;
    // A list of StickerPackInfo pointers does not convert to a list of Item pointers, so they are
    // moved over one by one. Ownership goes to the caller with them.
    for (StickerPackInfo* info : parseStickerPackInfos(data))
        items.append(info);
    return items;
}

core::web::manifests::Base::Item* StickerManager::Manifest::createItem()
{
    return new StickerPackInfo;
}

} // namespace core::emote
