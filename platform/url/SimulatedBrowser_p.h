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
    QNetworkAccessManager network;
};

} // namespace brevont::platform
