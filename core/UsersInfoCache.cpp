/*
 * Keeps one entry per user id in memory, filled from a binary file on construction and written
 * back on destruction. The setters touch only the map, so a change reaches the disk when the cache
 * is destroyed. load and save must agree on field order, stream version and file version.
 */
#include "core/UsersInfoCache.h"

#include "core/UsersInfoCache_p.h"
#include "duzi/utils/SaveFiles.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace core {

QString usersInfoCacheDirectory()
{
    const QString users = QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/users/"));
    QDir().mkpath(users);
    return users + QStringLiteral("usersinfo");
}

UsersInfoCachePrivate::UsersInfoCachePrivate(UsersInfoCache* q)
    : q(q)
{
    load();
}

UsersInfoCachePrivate::~UsersInfoCachePrivate()
{
    save();
}

// The file is called ".cache" and lies inside the usersinfo directory, which is created here so
// that save can open a new file in it.
QString UsersInfoCachePrivate::filePath()
{
    const QString directory = usersInfoCacheDirectory();
    QDir().mkpath(directory);
    return QDir::cleanPath(QDir::cleanPath(directory) + QDir::separator() + QStringLiteral(".cache"));
}

void UsersInfoCachePrivate::load()
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "No cache exists.";
        const QString directory = QDir::cleanPath(usersInfoCacheDirectory());
        QDir(directory).removeRecursively();
        QDir().mkpath(directory);
        return;
    }
    QDataStream in(&file);
    // Fixes how the integers and QColor are encoded, whichever Qt the program is built with; save
    // must set the same version.
    in.setVersion(QDataStream::Qt_5_15);
    qint32 fileVersion = 0;
    in >> fileVersion;
    // A file of another version is not converted: the map stays empty and the next save replaces
    // the file.
    if (in.status() != QDataStream::Ok || fileVersion != version)
        return;
    quint32 count = 0;
    in >> count;
    // The status check ends the loop at the first failed read, so a damaged count cannot keep it
    // running.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 userId = 0;
        UsersInfoCache::Entry entry;
        in >> userId >> entry.achievement >> entry.color;
        if (in.status() == QDataStream::Ok)
            entries.insert(userId, entry);
    }
    // All or nothing: if the count says 5 and the data ends after 3 entries, those 3 are dropped
    // as well.
    if (in.status() != QDataStream::Ok)
        entries.clear();
}

void UsersInfoCachePrivate::save() const
{
    // Written aside and renamed, so a crash or a full disk keeps the previous file.
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_15);
    out << version << quint32(entries.size());
    // Highest id first, as the format has always been written.
    for (auto it = entries.cend(); it != entries.cbegin();) {
        --it;
        out << it.key() << it->achievement << it->color;
    }
    // Without a commit QSaveFile discards what was written and the old file stays.
    if (out.status() == QDataStream::Ok)
        duzi::utils::commitWhole(file);
}

UsersInfoCache::UsersInfoCache()
    : d(std::make_unique<UsersInfoCachePrivate>(this))
{
}

UsersInfoCache::~UsersInfoCache() = default;

int UsersInfoCache::achievement(int userId) const
{
    // constFind adds nothing for an unknown user, where operator[] would insert an entry that save
    // then writes.
    const auto it = d->entries.constFind(userId);
    return it == d->entries.cend() ? 0 : it->achievement;
}

QColor UsersInfoCache::color(int userId) const
{
    const auto it = d->entries.constFind(userId);
    return it == d->entries.cend() ? QColor() : it->color;
}

void UsersInfoCache::setAchievement(int userId, int achievement)
{
    // operator[] creates the entry for a new user; its colour stays invalid until setColor is
    // called.
    d->entries[userId].achievement = achievement;
}

void UsersInfoCache::setColor(int userId, const QColor& color)
{
    d->entries[userId].color = color;
}

} // namespace core
