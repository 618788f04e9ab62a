#pragma once

#include "duzi/cache/DiskCacheStorage.h"
#include "duzi/cache/ExpirationController.h"
#include "duzi/cache/ICache.h"

#include <QDataStream>
#include <QObject>
#include <QSharedPointer>

#include <memory>

namespace duzi::cache {

// Persistent cache: one file per value in a directory of its own, an index ".cache" beside them.
// T needs QDataStream operators; a `>>` that leaves the stream in error makes the read miss and drops the
// key.
template <typename T> class DiskCache : public QObject, public ICache<T>
{
public:
    DiskCache(QSharedPointer<ExpirationController> controller, const QString& directory, int version)
        : storage_(std::make_unique<DiskCacheStorage>(std::move(controller), directory, version))
    {
    }

    ~DiskCache() override = default;

    void insert(const QString& key, const T& value, quint64 lifetime) override
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_6);
            out << value;
        }
        storage_->insert(key, bytes, lifetime);
    }

    void remove(const QString& key) override { storage_->remove(key); }

    bool contains(const QString& key) override { return storage_->contains(key); }

    std::optional<T> value(const QString& key) override
    {
        const std::optional<QByteArray> bytes = storage_->read(key);
        if (!bytes)
            return std::nullopt;
        QDataStream in(*bytes);
        in.setVersion(QDataStream::Qt_5_6);
        T result;
        in >> result;
        if (in.status() != QDataStream::Ok) {
            // A damaged file is a miss, not a value.
            storage_->remove(key);
            return std::nullopt;
        }
        storage_->touch(key);
        return result;
    }

    DiskCacheStorage* storage() const { return storage_.get(); }

private:
    std::unique_ptr<DiskCacheStorage> storage_;
};

template <typename T>
QSharedPointer<ICache<T>> createDiskCache(const QString& directory, int version, int checkIntervalMs,
    ExpirationController::Clock clock = ExpirationController::Clock())
{
    auto controller = QSharedPointer<ExpirationController>::create(checkIntervalMs, std::move(clock));
    return QSharedPointer<DiskCache<T>>(new DiskCache<T>(controller, directory, version));
}

} // namespace duzi::cache
