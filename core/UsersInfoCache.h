#pragma once

#include <QColor>
#include <QString>

#include <memory>

namespace core {

class UsersInfoCachePrivate;

// The users-info directory: "<app data>/cache/users/usersinfo", created when missing.
QString usersInfoCacheDirectory();

// Last known achievement and name colour of every contact seen, kept across runs: read once when
// created, written once when destroyed.
class UsersInfoCache
{
public:
    struct Entry
    {
        qint32 achievement = 0;
        QColor color;
    };

    UsersInfoCache();
    ~UsersInfoCache();
    UsersInfoCache(const UsersInfoCache&) = delete;
    UsersInfoCache& operator=(const UsersInfoCache&) = delete;

    int achievement(int userId) const;
    QColor color(int userId) const;
    void setAchievement(int userId, int achievement);
    void setColor(int userId, const QColor& color);

private:
    std::unique_ptr<UsersInfoCachePrivate> d;
};

} // namespace core
