#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace handoff {

class NetworkStateReporterPrivate;

// Tells the analytics service whether the machine is online: once at construction and again at
// every change of the network configuration, even when the state stayed the same.
class NetworkStateReporter : public QObject
{
    Q_OBJECT

public:
    // context: the object on whose thread the reports run (the application object).
    NetworkStateReporter(std::function<void()> networkConnected, std::function<void()> networkDisconnected,
        QObject* context, QObject* parent = nullptr);
    ~NetworkStateReporter() override;

    void reportNetworkState();

    // The watched network configuration manager.
    QObject* configurationManager() const;

private:
    std::unique_ptr<NetworkStateReporterPrivate> d;
};

} // namespace handoff
