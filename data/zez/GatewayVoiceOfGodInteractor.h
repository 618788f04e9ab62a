#pragma once

#include "domain/VoiceOfGodInteractor.h"

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace brevont::data {

// Hands the gateway's server-pushed messages to their presenter as they come: no display rules,
// no prepared addresses and never the login key. Pages the server asks to open in the browser go
// there only when they are http or https.
class GatewayVoiceOfGodInteractor : public brevont::domain::VoiceOfGodInteractor
{
    Q_OBJECT

public:
    explicit GatewayVoiceOfGodInteractor(const std::shared_ptr<brevont::domain::ServerGateway>& gateway);
    ~GatewayVoiceOfGodInteractor() override;

    void openUrl(const QUrl& url, bool inApplication, bool useSson) override;
};

} // namespace brevont::data
