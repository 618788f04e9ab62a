#pragma once

#include <functional>
#include <memory>

// Deprecated in Qt 5.15; its header is included only where it is used.
class QNetworkConfigurationManager;

namespace handoff {

class NetworkStateReporterPrivate
{
public:
    std::function<void()> connected;
    std::function<void()> disconnected;
    std::unique_ptr<QNetworkConfigurationManager> manager;
};

} // namespace handoff
