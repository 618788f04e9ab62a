/*
 * Turns the gift manifest's JSON into Info records and gives the manifest base class what it needs
 * to create, copy, write and read them. A fresh document goes through parseItems, which also saves
 * the raw text once at least one record came out. Cached records go through write and read, which
 * have to agree on field order and widths. Animation table entries and gifts share one record
 * type, told apart by isAnimation.
 */
#include "core/gifts/Manifest.h"

#include "core/router/MergeJsonObjects.h"
#include "domain/PictureSize.h"
#include "domain/manifests/VersionsRepository.h"
#include "duzi/utils/SaveFiles.h"

#include <QDataStream>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace core::gifts {

namespace {

// Written first in each record and compared by read. Any change to the fields, their order or
// their widths needs a new number, or old cache data would be read as something else.
constexpr qint32 giftRecordFormat = 4;

// The smallest stream form of one store-icon pair (qint32 and an empty QString's length).
constexpr qint64 storeIconPairMinBytes = 8;

} // namespace

// Being one struct lets copyTo copy a record in one assignment and read swap in a finished one.
// The constructor fills it by position, so the member order must match its list.
struct Info::Fields
{
    qint32 id = 0;
    QString name;
    qint32 isAnimation = 0;
    QString animation;
    QMap<int, QString> storeIcons;
    QVector<int> animationIds;
};

Info::Info()
    : f(std::make_unique<Fields>())
{
}

Info::Info(int id, const QString& name, int isAnimation, const QString& animation, const QMap<int, QString>& storeIcons,
    const QVector<int>& animationIds)
    : f(std::make_unique<Fields>(Fields { id, name, isAnimation, animation, storeIcons, animationIds }))
{
}

Info::~Info() = default;

int Info::id() const { return f->id; }
QString Info::name() const { return f->name; }
int Info::isAnimation() const { return f->isAnimation; }
QString Info::animation() const { return f->animation; }
QMap<int, QString> Info::storeIcons() const { return f->storeIcons; }
QVector<int> Info::animationIds() const { return f->animationIds; }

// The cast is unchecked: `target` has to be an Info. The values are copied, so both records stay
// independent.
void Info::copyTo(Item* target) const
{
    *static_cast<Info*>(target)->f = *f;
}

// The icon count goes out in 64 bits and the id count in 32; read expects exactly these widths.
void Info::write(QDataStream& out) const
{
    out << giftRecordFormat << f->id << f->name << f->isAnimation << f->animation << qint64(f->storeIcons.size());
    for (auto it = f->storeIcons.constBegin(); it != f->storeIcons.constEnd(); ++it)
        out << qint32(it.key()) << it.value();
    out << quint32(f->animationIds.size());
    for (int id : f->animationIds)
        out << qint32(id);
}

// Everything is read into a spare first, so damaged or cut-off data leaves the record as it was.
void Info::read(QDataStream& in)
{
    qint32 format = 0;
    in >> format;
    // An empty stream ends here too, because the format then reads as 0.
    if (format != giftRecordFormat)
        return;
    Fields read;
    qint64 iconCount = 0;
    in >> read.id >> read.name >> read.isAnimation >> read.animation >> iconCount;
    // Counts come from a file: one larger than the bytes left is damage, not a reason to loop
    // for ever or to reserve gigabytes.
    const auto bytesLeft = [&in] { return in.device() ? in.device()->bytesAvailable() : 0; };
    // Dividing the bytes left avoids the overflow that multiplying the count could cause. With 80
    // bytes left, at most 10 pairs are accepted.
    if (in.status() != QDataStream::Ok || iconCount < 0 || iconCount > bytesLeft() / storeIconPairMinBytes) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // Paths make real pairs longer than the minimum, so data can still run out inside the loop;
    // the status check stops it there.
    for (qint64 i = 0; i < iconCount && in.status() == QDataStream::Ok; ++i) {
        qint32 size = 0;
        QString path;
        in >> size >> path;
        read.storeIcons.insert(size, path);
    }
    quint32 idCount = 0;
    in >> idCount;
    // Each id takes 4 bytes, so 40 bytes left allow 10 ids. A failure in the icon loop is caught
    // here as well.
    if (in.status() != QDataStream::Ok || qint64(idCount) > bytesLeft() / qint64(sizeof(qint32))) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (quint32 i = 0; i < idCount && in.status() == QDataStream::Ok; ++i) {
        qint32 id = 0;
        in >> id;
        read.animationIds.append(id);
    }
    if (in.status() == QDataStream::Ok)
        *f = std::move(read);
}

// Text that is not a JSON object gives an empty list, as every lookup below then finds nothing.
QList<Info*> parseGiftInfos(const QByteArray& json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    QList<Info*> infos;
    const QJsonObject animations = root.value(QLatin1String("animations")).toObject();
    // An animation entry has only an id and a path, and the path is stored as its name.
    for (auto it = animations.constBegin(); it != animations.constEnd(); ++it)
        infos.append(new Info(it.key().toInt(nullptr, 10), it.value().toString(), 1, QString(), {}, {}));

    const QJsonObject gifts = core::mergeJsonObjects(
        root.value(QLatin1String("vgifts")).toObject(), root.value(QLatin1String("lottie_vgifts")).toObject());
    for (auto it = gifts.constBegin(); it != gifts.constEnd(); ++it) {
        const QJsonObject gift = it.value().toObject();
        if (gift.isEmpty())
            continue;
        const QJsonObject icons = gift.value(QLatin1String("store_icons")).toObject();
        // A gift without store icons gets no record at all, even if it lists animations.
        if (icons.isEmpty())
            continue;
        QMap<int, QString> storeIcons;
        for (auto icon = icons.constBegin(); icon != icons.constEnd(); ++icon) {
            // "guid" stands among the size keys but is not a picture size.
            if (icon.key() == QLatin1String("guid"))
                continue;
            storeIcons.insert(brevont::domain::pictureSizeFromString(icon.key()), icon.value().toString());
        }
        QVector<int> animationIds;
        // Parts that are not numbers are dropped: "3,x,7" gives 3 and 7.
        const QString idsText = gift.value(QLatin1String("kv_animation")).toString();
        if (!idsText.isEmpty()) {
            for (const QString& part : idsText.split(QLatin1Char(','))) {
                bool ok = false;
                const int id = part.toInt(&ok, 10);
                if (ok)
                    animationIds.append(id);
            }
        }
        infos.append(new Info(it.key().toInt(nullptr, 10), gift.value(QLatin1String("name")).toString(), 0,
            gift.value(QLatin1String("animation")).toString(), storeIcons, animationIds));
    }
    return infos;
}

class Manifest::Impl
{
public:
    explicit Impl(const QString& rawCopyPath)
        : rawCopyPath(rawCopyPath)
    {
    }

    // The gift store page reads this file on the local server's thread: it is swapped in whole,
    // and only for a document that gave records (a broken download keeps the last good one).
    void keepRawCopy(const QByteArray& data) const
    {
        QSaveFile file(rawCopyPath);
        // Failure is silent, and the earlier copy stays in place.
        if (!file.open(QIODevice::WriteOnly))
            return;
        // After a short write the file is not committed, and QSaveFile discards it when it goes
        // out of scope.
        if (file.write(data) == data.size())
            duzi::utils::commitWhole(file);
    }

    QString rawCopyPath;
};

Manifest::Manifest(const QUrl& url)
    : Manifest(manifestsFolder() + QStringLiteral("gift"), manifestsFolder() + QStringLiteral("gifts_assets_data.json"),
        url)
{
}

Manifest::Manifest(const QString& cachePath, const QString& rawCopyPath, const QUrl& url)
    : Base(QDir::toNativeSeparators(cachePath), url, brevont::domain::manifests::VirtualGifts)
    , impl(std::make_unique<Impl>(QDir::toNativeSeparators(rawCopyPath)))
{
    setWaitForVersions(true);
}

Manifest::~Manifest() = default;

// The folder is created on each call. The path ends with a slash, so callers append a file name
// directly.
QString Manifest::manifestsFolder()
{
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/manifests/");
    QDir().mkpath(folder);
    return folder;
}

QList<core::web::manifests::Base::Item*> Manifest::parseItems(const QByteArray& data)
{
    QList<Item*> items;
    // The records are moved over one by one because a list of Info pointers does not convert to a
    // list of Item pointers.
    for (Info* info : parseGiftInfos(data))
        items.append(info);
    if (!items.isEmpty())
        impl->keepRawCopy(data);
    return items;
}

// A blank record for read or copyTo to fill; the caller takes it over.
core::web::manifests::Base::Item* Manifest::createItem()
{
    return new Info;
}

} // namespace core::gifts
