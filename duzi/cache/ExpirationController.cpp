#include "duzi/cache/ExpirationController.h"

#include "duzi/cache/ExpirationController_p.h"

#include <QDateTime>
#include <QPointer>

namespace duzi::cache {

namespace {

// The age is an unsigned difference: a store time in the future (clock set back) gives a huge age.
bool isDue(const ExpirationInfo& info, quint64 now)
{
    return now - info.storeTime >= info.lifetime;
}

} // namespace

void ExpirationControllerPrivate::checkExpired()
{
    const quint64 now = q->now();
    QStringList due;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (isDue(it.value(), now))
            due.append(it.key());
    }
    // Receivers run inside the emission; the record is gone before they hear of it, and a record that a
    // receiver changed meanwhile is judged again rather than dropped.
    QPointer<ExpirationController> guard(q);
    for (const QString& key : qAsConst(due)) {
        auto it = entries.find(key);
        if (it == entries.end() || !isDue(it.value(), now))
            continue;
        entries.erase(it);
        emit q->expired(key);
        if (!guard)
            return;
    }
}

ExpirationController::ExpirationController(int checkIntervalMs, Clock clock)
    : d(std::make_unique<ExpirationControllerPrivate>(this, std::move(clock)))
{
    d->timer.setInterval(checkIntervalMs);
    connect(&d->timer, &QTimer::timeout, d.get(), &ExpirationControllerPrivate::checkExpired);
    d->timer.start();
}

ExpirationController::~ExpirationController() = default;

void ExpirationController::add(const QString& key, const ExpirationInfo& info)
{
    addEntries({ ExpirationEntry { key, info } });
}

void ExpirationController::addEntries(const QList<ExpirationEntry>& list)
{
    const quint64 time = now();
    QStringList expiredKeys;
    for (const ExpirationEntry& entry : list) {
        if (isDue(entry.info, time))
            expiredKeys.append(entry.key);
        else
            d->entries.insert(entry.key, entry.info);
    }
    QPointer<ExpirationController> guard(this);
    for (const QString& key : qAsConst(expiredKeys)) {
        emit expired(key);
        if (!guard)
            return;
    }
}

void ExpirationController::touch(const QString& key, quint64 time)
{
    auto it = d->entries.find(key);
    if (it != d->entries.end())
        it->storeTime = time;
}

void ExpirationController::remove(const QString& key)
{
    d->entries.remove(key);
}

bool ExpirationController::isTracked(const QString& key) const
{
    return d->entries.contains(key);
}

int ExpirationController::trackedCount() const
{
    return d->entries.size();
}

quint64 ExpirationController::now() const
{
    return d->clock ? d->clock() : systemTime();
}

quint64 ExpirationController::systemTime()
{
    return static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) / 1000;
}

} // namespace duzi::cache
