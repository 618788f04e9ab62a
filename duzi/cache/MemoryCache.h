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
        : m_controller(std::move(controller))
        , m_nextLevel(std::move(nextLevel))
        , m_store(100)
    {
        QObject::connect(m_controller.data(), &ExpirationController::expired, this, &MemoryCache::onExpired);
    }

    ~MemoryCache() override = default;

    void insert(const QString& key, const T& value, quint64 lifetime) override
    {
        m_store.insert(key, new T(value), 1);
        if (m_nextLevel) {
            m_nextLevel->insert(key, value, lifetime);
            return;
        }
        m_controller->add(key, ExpirationInfo { m_controller->now(), lifetime });
    }

    void remove(const QString& key) override
    {
        m_store.remove(key);
        if (m_nextLevel)
            m_nextLevel->remove(key);
        else
            m_controller->remove(key);
    }

    bool contains(const QString& key) override
    {
        if (m_store.contains(key))
            return true;
        return m_nextLevel ? m_nextLevel->contains(key) : false;
    }

    std::optional<T> value(const QString& key) override
    {
        // object() also makes the entry the most recently used.
        if (const T* held = m_store.object(key)) {
            m_controller->touch(key, m_controller->now());
            return *held;
        }
        if (m_nextLevel && m_nextLevel->contains(key)) {
            std::optional<T> fromNext = m_nextLevel->value(key);
            if (fromNext)
                m_store.insert(key, new T(*fromNext), 1);
            return fromNext;
        }
        return std::nullopt;
    }

    // Entries above the new bound are dropped, least recently used first.
    void setMaxCost(int maxCost) { m_store.setMaxCost(maxCost); }
    int maxCost() const { return m_store.maxCost(); }
    int size() const { return m_store.size(); }

private:
    void onExpired(const QString& key) { m_store.remove(key); }

    QSharedPointer<ExpirationController> m_controller;
    QSharedPointer<ICache<T>> m_nextLevel;
    // Declared last so that the values go before the next level and the controller are released.
    QCache<QString, T> m_store;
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
