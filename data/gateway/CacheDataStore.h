#pragma once

#include "duzi/cache/ExpirationController.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace duzi::cache {
class DiskCacheStorage;
} // namespace duzi::cache

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace brevont::data {

// Keeps the small records the server asks the client to cache between sessions, in a disk
// cache whose entries expire three days after they were written; reads do not extend that.
class CacheDataStore
{
public:
    static constexpr quint64 kLifetimeSeconds = 259200;
    // Bounds on what the server may make us keep on disk.
    static constexpr qint64 kMaxEntryBytes = 1024 * 1024;
    static constexpr qint64 kMaxTotalBytes = 32 * 1024 * 1024;
    // Empty entries cost no bytes but still a file each.
    static constexpr int kMaxEntries = 4096;

    // The store in the application-data folder's "/cache/vesk/".
    CacheDataStore();
    CacheDataStore(const QString& folder, int expiryCheckMs, duzi::cache::ExpirationController::Clock clock);
    ~CacheDataStore();

    static QString defaultFolder();
    QString folder() const;

    // The bytes under the key; none when nothing is stored.
    std::optional<QByteArray> read(const QString& key);
    // False when the entry is too large, the cache is full or the write failed.
    bool write(const QString& key, const QByteArray& data);
    void remove(const QString& key);
    // How many entries the store keeps at most (kMaxEntries; tests lower it).
    void setMaxEntries(int maxEntries);

    // One cache command of the server (0 write, 1 read, 2 erase), run on the next turn of the
    // event loop; the outcome is confirmed to the server through the gateway.
    void handle(domain::ServerGateway* gateway, int operation, const QString& key, const QByteArray& data);

private:
    void run(domain::ServerGateway* gateway, int operation, const QString& key, const QByteArray& data);
    // Bytes and entry files on disk.
    std::pair<qint64, int> storedUsage() const;

    std::unique_ptr<duzi::cache::DiskCacheStorage> storage_;
    int maxEntries_ = kMaxEntries;
    // Owns the deferred commands: they die with the store.
    QObject context_;
};

} // namespace brevont::data
