/*
 * Turns the achievements JSON into crown-level records and moves those records to and from a
 * binary stream. The constructors hand the base class the cache path, the URL and the version key.
 * parseItems() supplies records from JSON, while createItem() supplies blank ones that read() or
 * copyTo() can fill.
 */
#include "core/achvs/Manifest.h"

#include "core/gifts/Manifest.h"
#include "domain/manifests/VersionsRepository.h"

#include <QDataStream>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace core::achvs {

namespace {

constexpr qint32 achievementRecordFormat = 1;

} // namespace

AchievementInfo::AchievementInfo() = default;

AchievementInfo::AchievementInfo(int level, const QString& iconPath)
    : level_(level)
    , iconPath_(iconPath)
{
}

AchievementInfo::~AchievementInfo() = default;

int AchievementInfo::level() const { return level_; }
QString AchievementInfo::iconPath() const { return iconPath_; }

// The cast is unchecked, so the target has to be an AchievementInfo; a null target stays null
// through the cast and is ignored.
void AchievementInfo::copyTo(Item* target) const
{
    auto* other = static_cast<AchievementInfo*>(target);
    if (!other)
        return;
    other->level_ = level_;
    other->iconPath_ = iconPath_;
}

void AchievementInfo::write(QDataStream& out) const
{
    out << achievementRecordFormat << level_ << iconPath_;
}

void AchievementInfo::read(QDataStream& in)
{
    qint32 format = 0;
    in >> format;
    if (format != achievementRecordFormat)
        return;
    // Read into locals first, so a stream that ends halfway leaves the record unchanged.
    qint32 level = 0;
    QString path;
    in >> level >> path;
    if (in.status() != QDataStream::Ok)
        return;
    level_ = level;
    iconPath_ = path;
}

QList<AchievementInfo*> parseAchievementInfos(const QByteArray& json)
{
    const QJsonObject crowns = QJsonDocument::fromJson(json).object().value(QLatin1String("crowns")).toObject();
    QList<AchievementInfo*> infos;
    // Keys come in string order, not by number: "10" precedes "2". Unreadable JSON gives an empty
    // object and so an empty list.
    for (auto it = crowns.constBegin(); it != crowns.constEnd(); ++it) {
        const int level = it.key().toInt(nullptr, 10);
        infos.append(new AchievementInfo(level, it.value().toObject().value(QLatin1String("kv")).toString()));
    }
    return infos;
}

// The name is appended without a separator, so the folder string has to end with one.
Manifest::Manifest(const QUrl& url)
    : Manifest(core::gifts::Manifest::manifestsFolder() + QStringLiteral("achievements"), url)
{
}

Manifest::Manifest(const QString& cachePath, const QUrl& url)
    : Base(QDir::toNativeSeparators(cachePath), url, brevont::domain::manifests::Crowns)
{
    setWaitForVersions(true);
}

Manifest::~Manifest() = default;

QList<core::web::manifests::Base::Item*> Manifest::parseItems(const QByteArray& data)
{
    QList<Item*> items;
    for (AchievementInfo* info : parseAchievementInfos(data))
        items.append(info);
    return items;
}

core::web::manifests::Base::Item* Manifest::createItem()
{
    return new AchievementInfo;
}

} // namespace core::achvs
