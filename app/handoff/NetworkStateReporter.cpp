#include "app/handoff/NetworkStateReporter.h"
#include "app/handoff/NetworkStateReporter_p.h"

#include <QtGlobal>

// Qt 5 has no successor to the bearer classes (the replacement arrived in Qt 6); they are the
// only portable online/offline source here.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QNetworkConfigurationManager>

namespace handoff {

NetworkStateReporter::NetworkStateReporter(std::function<void()> networkConnected,
    std::function<void()> networkDisconnected, QObject* context, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<NetworkStateReporterPrivate>())
{
    d->connected = std::move(networkConnected);
    d->disconnected = std::move(networkDisconnected);
    d->manager = std::make_unique<QNetworkConfigurationManager>();
    reportNetworkState();
    connect(d->manager.get(), &QNetworkConfigurationManager::configurationChanged, context ? context : this,
        [this](const QNetworkConfiguration&) { reportNetworkState(); });
}

NetworkStateReporter::~NetworkStateReporter() = default;

void NetworkStateReporter::reportNetworkState()
{
    const auto& report = d->manager->isOnline() ? d->connected : d->disconnected;
    if (report)
        report();
}

QObject* NetworkStateReporter::configurationManager() const
{
    return d->manager.get();
}

} // namespace handoff

QT_WARNING_POP
