#include "duzi/base/IdleMonitor_p.h"

#include <QTimer>

namespace duzi::base {

IdleMonitorPrivate::IdleMonitorPrivate(IdleMonitor* monitor, IdleTimeSource idleSource, quint32 timeout)
    : q(monitor)
    , source(std::move(idleSource))
    , idleTimeout(timeout)
    , pollTimer(new QTimer(this))
{
    connect(pollTimer, &QTimer::timeout, this, &IdleMonitorPrivate::poll);
    if (idleTimeout != 0)
        pollTimer->start(pollInterval);
}

void IdleMonitorPrivate::poll()
{
    // When the system cannot tell, the user counts as present: better late than wrongly away.
    const std::optional<quint32> seconds = source ? source() : std::nullopt;
    const bool idle = seconds && *seconds > idleTimeout;
    if (idle != isIdle)
        setIdle(idle);
}

void IdleMonitorPrivate::setIdle(bool idle)
{
    isIdle = idle;
    emit q->idleStateChanged(idle, IdleMonitor::QPrivateSignal());
}

} // namespace duzi::base
