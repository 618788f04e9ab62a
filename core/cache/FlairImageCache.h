#pragma once

#include "duzi/cache/ExpirationController.h"

#include <QPixmap>
#include <QString>

#include <memory>

namespace core::cache {

class FlairImageCachePrivate;

// Flair pictures by flair name and pixel size, kept on disk as PNG for a week.
class FlairImageCache
{
public:
    // "<app data>/cache/flairs/" unless a folder is given.
    explicit FlairImageCache(const QString& folder = QString(),
        duzi::cache::ExpirationController::Clock clock = duzi::cache::ExpirationController::Clock());
    ~FlairImageCache();

    // "gold_32" for the flair gold in size 32.
    static QString keyOf(const QString& name, int size);
    void insert(const QString& name, int size, const QPixmap& pixmap);
    bool contains(const QString& name, int size);
    // Null when absent or not decodable.
    QPixmap pixmap(const QString& name, int size);

private:
    std::unique_ptr<FlairImageCachePrivate> d;
};

} // namespace core::cache
