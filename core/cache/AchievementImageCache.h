#pragma once

#include "duzi/cache/ExpirationController.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace core::cache {

class AchievementImageCachePrivate;

// Crown icon files by level and icon path, kept on disk for a week: a new path for a level is a
// new entry.
class AchievementImageCache
{
public:
    // "<app data>/cache/achievements/" unless a folder is given.
    explicit AchievementImageCache(const QString& folder = QString(),
        duzi::cache::ExpirationController::Clock clock = duzi::cache::ExpirationController::Clock());
    ~AchievementImageCache();

    // "2_crowns/2.svgx%3_%4" for level 2 and the path crowns/2.svg: the last two markers stay.
    static QString keyOf(int level, const QString& iconPath);
    void insert(int level, const QString& iconPath, const QByteArray& data);
    bool contains(int level, const QString& iconPath);
    // Empty when absent.
    QByteArray value(int level, const QString& iconPath);

private:
    std::unique_ptr<AchievementImageCachePrivate> d;
};

} // namespace core::cache
