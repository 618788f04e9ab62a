#pragma once

#include "duzi/cache/ExpirationController.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace core::cache {

class GiftImageCachePrivate;
class GiftAnimationCachePrivate;

// Store-icon bytes of gifts by gift id and picture size, kept on disk for three days.
class GiftImageCache
{
public:
    // "<app data>/cache/images/gifts/" unless a folder is given.
    explicit GiftImageCache(const QString& folder = QString(),
        duzi::cache::ExpirationController::Clock clock = duzi::cache::ExpirationController::Clock());
    ~GiftImageCache();

    // "12_150x150" for gift 12 in size 2.
    static QString keyOf(int giftId, int pictureSize);
    void insert(int giftId, int pictureSize, const QByteArray& data);
    bool contains(int giftId, int pictureSize);
    // Empty when absent.
    QByteArray value(int giftId, int pictureSize);

private:
    std::unique_ptr<GiftImageCachePrivate> d;
};

// Gift animation files by file name, kept on disk for three days.
class GiftAnimationCache
{
public:
    // "<app data>/cache/animations/gifts/" unless a folder is given.
    explicit GiftAnimationCache(const QString& folder = QString(),
        duzi::cache::ExpirationController::Clock clock = duzi::cache::ExpirationController::Clock());
    ~GiftAnimationCache();

    void insert(const QString& key, const QByteArray& data);
    bool contains(const QString& key);
    // Empty when absent.
    QByteArray value(const QString& key);

private:
    std::unique_ptr<GiftAnimationCachePrivate> d;
};

} // namespace core::cache
