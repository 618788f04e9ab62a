/*
 * Holds the service address, the callbacks and the network manager that SimulatedBrowser uses for
 * its visits.
 */
#pragma once

#include <QNetworkAccessManager>
#include <QUrl>

#include <functional>

namespace brevont::platform {

class SimulatedBrowserPrivate
{
public:
    QUrl base;
    std::function<void(const QUrl&)> openDeepLink;
    std::function<void(const QUrl&)> showPage;
    QNetworkAccessManager network;
};

} // namespace brevont::platform
