#pragma once

#include <QString>

#include <optional>

namespace duzi::cache {

// Synchronous key-value cache whose entries expire when unused for their lifetime (seconds).
template <typename T> class ICache
{
public:
    virtual ~ICache() = default;

    virtual void insert(const QString& key, const T& value, quint64 lifetime) = 0;
    virtual void remove(const QString& key) = 0;
    virtual bool contains(const QString& key) = 0;
    virtual std::optional<T> value(const QString& key) = 0;
};

} // namespace duzi::cache
