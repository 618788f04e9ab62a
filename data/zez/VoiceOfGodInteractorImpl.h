#pragma once

#include "domain/VoiceOfGodInteractor.h"

#include <functional>
#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core {
class MessageRuleManager;
class MyUserInfo;
class Router;
class SessionState;
} // namespace core

namespace brevont::data {

class VoiceOfGodInteractorImplPrivate;

// Sits between the gateway's server-pushed messages and their presenter: drops messages whose
// display rule is used up, prepares addresses (service parameters, the login key when asked), opens
// some pages in the system browser and turns a version check into a recurring update message.
class VoiceOfGodInteractorImpl : public domain::VoiceOfGodInteractor
{
    Q_OBJECT

public:
    VoiceOfGodInteractorImpl(core::MyUserInfo* myUserInfo, core::SessionState* sessionState,
        core::Router* router, const std::shared_ptr<domain::ServerGateway>& gateway,
        std::shared_ptr<core::MessageRuleManager> messageRuleManager);
    ~VoiceOfGodInteractorImpl() override;

    void openUrl(const QUrl& url, bool inApplication, bool useSson) override;

    // How pages reach the system browser. Until set, only http and https pages go to the desktop;
    // start-up hands in the interface's one URL opener, which also runs the program's own links.
    void setBrowserOpener(std::function<void(const QUrl&)> opener);
    // Delay of the first update message and the length of one configured second (20000 ms and
    // 1000 ms; tests shorten them).
    void setUpdateMessageTimings(int firstDelayMs, int msPerIntervalSecond);

private:
    std::unique_ptr<VoiceOfGodInteractorImplPrivate> d;
};

} // namespace brevont::data
