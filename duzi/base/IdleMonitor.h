#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace duzi::base {

// Seconds since the last keyboard or mouse input, or nothing when the system cannot tell.
using IdleTimeSource = std::function<std::optional<quint32>()>;

class IdleMonitorPrivate;

// Polls the idle time and reports when it goes past the threshold or comes back under it.
class IdleMonitor : public QObject
{
    Q_OBJECT

public:
    // Uses the process-wide source (setDefaultIdleTimeSource). A timeout of 0 means off.
    explicit IdleMonitor(quint32 idleTimeout, QObject* parent = nullptr);
    IdleMonitor(IdleTimeSource source, quint32 idleTimeout, QObject* parent = nullptr);
    ~IdleMonitor() override;

    void setIdleTimeout(quint32 seconds);
    quint32 idleTimeout() const;
    bool isIdle() const;

    // Milliseconds between polls; 1000 unless changed.
    void setPollInterval(int milliseconds);
    int pollInterval() const;

    // The start-up code installs the platform's source here before any monitor exists.
    static void setDefaultIdleTimeSource(IdleTimeSource source);

signals:
    void idleStateChanged(bool isIdle, QPrivateSignal);

private:
    friend class IdleMonitorPrivate;
    std::unique_ptr<IdleMonitorPrivate> d;
};

} // namespace duzi::base
