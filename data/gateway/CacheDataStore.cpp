#include "data/gateway/CacheDataStore.h"

#include "domain/ServerGateway.h"
#include "duzi/cache/DiskCacheStorage.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcGateway)

namespace brevont::data {

namespace {

constexpr int kStorageVersion = 2;
constexpr int kExpiryCheckMs = 60 * 1000;

} // namespace

CacheDataStore::CacheDataStore()
    : CacheDataStore(defaultFolder(), kExpiryCheckMs, duzi::cache::ExpirationController::Clock())
{
}

CacheDataStore::CacheDataStore(
    const QString& folder, int expiryCheckMs, duzi::cache::ExpirationController::Clock clock)
{
    QDir().mkpath(folder);
    auto controller
        = QSharedPointer<duzi::cache::ExpirationController>::create(expiryCheckMs, std::move(clock));
    storage_
        = std::make_unique<duzi::cache::DiskCacheStorage>(std::move(controller), folder, kStorageVersion);
    if (!storage_->isUsable())
        qCWarning(lcGateway) << "server data cache unusable:" << folder;
}

CacheDataStore::~CacheDataStore() = default;

QString CacheDataStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/vesk/");
}

QString CacheDataStore::folder() const
{
    return storage_->directory();
}

std::optional<QByteArray> CacheDataStore::read(const QString& key)
{
    // The service reads before each of its commands: a read that restarted the lifetime would
    // keep every entry it looks at for ever.
    return storage_->read(key);
}

std::pair<qint64, int> CacheDataStore::storedUsage() const
{
    qint64 total = 0;
    const QFileInfoList files = QDir(storage_->directory()).entryInfoList(QDir::Files | QDir::Hidden);
    int entries = 0;
    for (const QFileInfo& info : files) {
        total += info.size();
        // The index file is hidden; every entry file is not.
        if (!info.fileName().startsWith(QLatin1Char('.')))
            ++entries;
    }
    return { total, entries };
}

bool CacheDataStore::write(const QString& key, const QByteArray& data)
{
    const auto [bytes, files] = storedUsage();
    if (data.size() > kMaxEntryBytes || bytes + data.size() > kMaxTotalBytes) {
        qCWarning(lcGateway) << "server data not cached, too large:" << key << data.size();
        return false;
    }
    // A replaced entry adds none.
    if (files >= maxEntries_ && !storage_->contains(key)) {
        qCWarning(lcGateway) << "server data not cached, too many entries:" << key;
        return false;
    }
    return storage_->insert(key, data, kLifetimeSeconds);
}

void CacheDataStore::setMaxEntries(int maxEntries)
{
    maxEntries_ = maxEntries;
}

void CacheDataStore::remove(const QString& key)
{
    storage_->remove(key);
}

void CacheDataStore::handle(
    domain::ServerGateway* gateway, int operation, const QString& key, const QByteArray& data)
{
    QPointer<domain::ServerGateway> target(gateway);
    QTimer::singleShot(0, &context_, [this, target, operation, key, data] {
        if (target)
            run(target.data(), operation, key, data);
    });
}

void CacheDataStore::run(
    domain::ServerGateway* gateway, int operation, const QString& key, const QByteArray& data)
{
    const std::optional<QByteArray> cached = read(key);
    qCDebug(lcGateway) << "operator ()" << key << operation << "data size: " << data.size()
                       << "cachedData size: " << (cached ? cached->size() : 0);
    switch (operation) {
    case 0:
        // A write that did not reach the disk is not confirmed.
        if (write(key, data))
            gateway->confirmWriteCacheData(key);
        break;
    case 1:
        // Nothing stored, nothing to answer.
        if (cached && !cached->isEmpty())
            gateway->confirmReadCacheData(key, QString::fromUtf8(*cached));
        break;
    case 2:
        remove(key);
        gateway->confirmEraseCacheData(key);
        break;
    default:
        break;
    }
}

} // namespace brevont::data
