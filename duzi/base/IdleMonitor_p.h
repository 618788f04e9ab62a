#pragma once

#include "duzi/base/IdleMonitor.h"

#include <QObject>

class QTimer;

namespace duzi::base {

class IdleMonitorPrivate : public QObject
{
    Q_OBJECT

public:
    IdleMonitorPrivate(IdleMonitor* monitor, IdleTimeSource source, quint32 timeout);

    void poll();
    void setIdle(bool idle);

    IdleMonitor* q;
    IdleTimeSource source;
    quint32 idleTimeout;
    bool isIdle = false;
    QTimer* pollTimer;
    int pollInterval = 1000;
};

} // namespace duzi::base
