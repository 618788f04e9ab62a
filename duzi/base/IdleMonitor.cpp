#include "duzi/base/IdleMonitor.h"

#include "duzi/base/IdleMonitor_p.h"

#include <QDebug>
#include <QTimer>
#include <mutex>

namespace duzi::base {

namespace {

std::mutex defaultSourceMutex;
IdleTimeSource defaultSource;

IdleTimeSource currentDefaultSource()
{
    std::lock_guard<std::mutex> lock(defaultSourceMutex);
    if (!defaultSource) {
        static std::once_flag warned;
        std::call_once(
            warned, [] { qWarning() << "IdleMonitor: no idle time source, the user never counts as idle"; });
    }
    return defaultSource;
}

} // namespace

IdleMonitor::IdleMonitor(quint32 idleTimeout, QObject* parent)
    : IdleMonitor(currentDefaultSource(), idleTimeout, parent)
{
}

IdleMonitor::IdleMonitor(IdleTimeSource source, quint32 idleTimeout, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<IdleMonitorPrivate>(this, std::move(source), idleTimeout))
{
}

IdleMonitor::~IdleMonitor() = default;

void IdleMonitor::setIdleTimeout(quint32 seconds)
{
    d->idleTimeout = seconds;
    if (seconds == 0)
        d->pollTimer->stop();
    else
        d->pollTimer->start(d->pollInterval);
    // Reported every time, even when already active: callers use it to reset their away state.
    d->setIdle(false);
}

quint32 IdleMonitor::idleTimeout() const
{
    return d->idleTimeout;
}

bool IdleMonitor::isIdle() const
{
    return d->isIdle;
}

void IdleMonitor::setPollInterval(int milliseconds)
{
    d->pollInterval = qMax(1, milliseconds);
    if (d->pollTimer->isActive())
        d->pollTimer->start(d->pollInterval);
}

int IdleMonitor::pollInterval() const
{
    return d->pollInterval;
}

void IdleMonitor::setDefaultIdleTimeSource(IdleTimeSource source)
{
    std::lock_guard<std::mutex> lock(defaultSourceMutex);
    defaultSource = std::move(source);
}

} // namespace duzi::base
