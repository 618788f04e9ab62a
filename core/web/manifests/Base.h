#pragma once

#include "domain/manifests/VersionsRepository.h"
#include "duzi/base/Reply.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QCryptographicHash;
class QDataStream;

namespace core::web::manifests {

class BasePrivate;

// A catalogue the client downloads and keeps in a cache file. Requests made while one load runs
// wait for it together; the cache serves while its version is current, a good download replaces
// it, a bad one falls back to it and tries again after a random 1 to 30 seconds.
class Base : public QObject
{
    Q_OBJECT

public:
    class Item : public QObject
    {
    public:
        virtual void copyTo(Item* target) const = 0;
        virtual void write(QDataStream& out) const = 0;
        virtual void read(QDataStream& in) = 0;
        // The item as write() puts it, added to the hash.
        void addToHash(QCryptographicHash& hash) const;
    };
    using ItemsReply = duzi::base::Reply<QList<Item*>>;

    Base(const QString& cachePath, const QUrl& url, brevont::domain::manifests::Type type);
    ~Base() override;

    // Whether requests wait for the versions repository and compare the cache's version first.
    void setWaitForVersions(bool wait);
    // The versions repository asked; without one the locator's (`core::Core::manifestsRepository`),
    // looked up at each request.
    void setVersionsRepository(std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions);
    // The random delay before a download is tried again, for tests: (low, high) -> ms.
    void setRandomInt(std::function<int(int, int)> randomInt);

    // Completes on a later pass of the event loop: the items (the receiver owns them), or no value
    // when there were none.
    ItemsReply* requestItems();

protected:
    // New items of the downloaded bytes; empty when they are unusable.
    virtual QList<Item*> parseItems(const QByteArray& data) = 0;
    virtual Item* createItem() = 0;

private:
    friend class BasePrivate;
    std::unique_ptr<BasePrivate> d;
};

} // namespace core::web::manifests
