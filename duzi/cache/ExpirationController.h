#pragma once

#include "duzi/cache/ExpirationEntry.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

namespace duzi::cache {

class ExpirationControllerPrivate;

// Tracks per key the time of the last store or read and announces keys left unused for their lifetime.
// Checks run on a repeating timer; caches remove what `expired` names.
class ExpirationController : public QObject
{
    Q_OBJECT
public:
    // Seconds since the epoch. Injectable so that tests can move time without sleeping.
    using Clock = std::function<quint64()>;

    explicit ExpirationController(int checkIntervalMs, Clock clock = Clock());
    ~ExpirationController() override;

    void add(const QString& key, const ExpirationInfo& info);
    void addEntries(const QList<ExpirationEntry>& entries);
    void touch(const QString& key, quint64 time);
    void remove(const QString& key);

    bool isTracked(const QString& key) const;
    int trackedCount() const;

    // The current time of this controller's clock; caches use it for store and read times.
    quint64 now() const;
    static quint64 systemTime();

signals:
    // The key's lifetime has passed; it is no longer tracked when this is emitted.
    void expired(QString key);

private:
    friend class ExpirationControllerPrivate;
    std::unique_ptr<ExpirationControllerPrivate> d;
};

} // namespace duzi::cache
