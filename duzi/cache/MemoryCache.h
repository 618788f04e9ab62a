#pragma once

#include "duzi/cache/ExpirationController.h"
#include "duzi/cache/ICache.h"

#include <QCache>
#include <QObject>
#include <QSharedPointer>

namespace duzi::cache {

// Least-recently-used memory cache with sliding expiry. With a next level, expiry is left to that level
// and this cache only keeps fast copies of its values.
template <typename T> class MemoryCache : public QObject, public ICache<T>
{
public:
    MemoryCache(QSharedPointer<ExpirationController> controller, QSharedPointer<ICache<T>> nextLevel)
        : controller_(std::move(controller))
        , nextLevel_(std::move(nextLevel))
        , store_(100)
    {
        QObject::connect(controller_.data(), &ExpirationController::expired, this, &MemoryCache::onExpired);
    }

    ~MemoryCache() override = default;

    void insert(const QString& key, const T& value, quint64 lifetime) override
    {
        store_.insert(key, new T(value), 1);
        if (nextLevel_) {
            nextLevel_->insert(key, value, lifetime);
            return;
        }
        controller_->add(key, ExpirationInfo { controller_->now(), lifetime });
    }

    void remove(const QString& key) override
    {
        store_.remove(key);
        if (nextLevel_)
            nextLevel_->remove(key);
        else
            controller_->remove(key);
    }

    bool contains(const QString& key) override
    {
        if (store_.contains(key))
            return true;
        return nextLevel_ ? nextLevel_->contains(key) : false;
    }

    std::optional<T> value(const QString& key) override
    {
        // object() also makes the entry the most recently used.
        if (const T* held = store_.object(key)) {
            controller_->touch(key, controller_->now());
            return *held;
        }
        if (nextLevel_ && nextLevel_->contains(key)) {
            std::optional<T> fromNext = nextLevel_->value(key);
            if (fromNext)
                store_.insert(key, new T(*fromNext), 1);
            return fromNext;
        }
        return std::nullopt;
    }

    // Entries above the new bound are dropped, least recently used first.
    void setMaxCost(int maxCost) { store_.setMaxCost(maxCost); }
    int maxCost() const { return store_.maxCost(); }
    int size() const { return store_.size(); }

private:
    void onExpired(const QString& key) { store_.remove(key); }

    QSharedPointer<ExpirationController> controller_;
    QSharedPointer<ICache<T>> nextLevel_;
    // Declared last so that the values go before the next level and the controller are released.
    QCache<QString, T> store_;
};

template <typename T>
QSharedPointer<ICache<T>> createMemoryCache(
    int maxCost, int checkIntervalMs, ExpirationController::Clock clock = ExpirationController::Clock())
{
    auto controller = QSharedPointer<ExpirationController>::create(checkIntervalMs, std::move(clock));
    QSharedPointer<MemoryCache<T>> cache(new MemoryCache<T>(controller, QSharedPointer<ICache<T>>()));
    cache->setMaxCost(maxCost);
    return cache;
}

} // namespace duzi::cache
