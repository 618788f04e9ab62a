#include "sim/engines/bvlib/ChatOfflineResponder.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <algorithm>

namespace sim::engines {

namespace {

// Signing in again after the maintenance notice: the first try, and the longest pause between two.
constexpr std::chrono::milliseconds kFirstSignInAfterMaintenance { 3000 };
constexpr std::chrono::milliseconds kSignInPauseCap { 10000 };

int requestType(const std::string& request)
{
    CliMsg header;
    if (!header.ParsePartialFromString(request) || !header.has_type())
        return -1;
    return header.type();
}

bool isSignInRequest(int type)
{
    switch (type) {
    case Cli_InitSession:
    case Cli_ReInitSession:
    case Cli_InitOTLSession:
    case Cli_AuthFirebaseLogin:
    case Cli_AuthFirebaseValidation:
    case Cli_AuthFirebaseRegistration:
    case Cli_InitiateCustomAuth:
    case Cli_ValidateCustomAuth:
        return true;
    default:
        return false;
    }
}

} // namespace

void ChatOfflineResponder::answer(const std::string& request, const DeliverFn& deliver)
{
    // Partial parses: judging malformed requests is the service's job, not the relay's.
    CliMsg header;
    if (!header.ParsePartialFromString(request) || !header.has_type())
        return;
    switch (header.type()) {
    case Cli_StartupData: {
        startup_ = request; // sent first once the service can be reached
        SvrBootstrapDataFailure failure;
        failure.set_type(Svr_BootstrapDataFailure);
        failure.set_http_code(0);
        failure.set_curl_code(7); // could not connect
        failure.set_curl_message("Couldn't connect to server");
        deliver(failure.SerializeAsString());
        break;
    }
    case Cli_InitSession:
    case Cli_ReInitSession: {
        HLConnectionStatus status;
        status.set_type(Svr_HLConnectionStatus);
        status.set_status(ConnectionStatus_Failed);
        status.set_reason(Reason_BootstrapNotAvailable);
        deliver(status.SerializeAsString());
        break;
    }
    default:
        break; // nobody there to answer
    }
}

void ChatOfflineResponder::observe(const std::string& event)
{
    if (resuming_)
        return; // deliverable() follows the resumption's answers
    SvrMsg header;
    if (!header.ParsePartialFromString(event) || !header.has_type()
        || header.type() != Svr_HLConnectionStatus)
        return;
    HLConnectionStatus status;
    if (!status.ParsePartialFromString(event) || !status.has_status())
        return;
    if (status.status() == ConnectionStatus_Succeeded)
        signedIn_ = true;
    else if (status.status() == ConnectionStatus_Failed || status.status() == ConnectionStatus_Disconnected)
        signedIn_ = false;
    const bool maintenance = status.reason() == Reason_ServerMaintenance;
    if (status.status() == ConnectionStatus_ReconnectingStarted && maintenance) {
        afterMaintenance_ = true;
        signInPause_ = kFirstSignInAfterMaintenance;
        nextSignInAt_ = Clock::now() + signInPause_;
    } else if (status.status() == ConnectionStatus_Succeeded || status.status() == ConnectionStatus_Disconnected
        || (status.status() == ConnectionStatus_Failed && !maintenance)) {
        afterMaintenance_ = false;
    }
}

void ChatOfflineResponder::connectionLost(const DeliverFn& deliver)
{
    if (!signedIn_)
        return;
    signedIn_ = false;
    HLConnectionStatus status;
    status.set_type(Svr_HLConnectionStatus);
    status.set_status(ConnectionStatus_Disconnected);
    status.set_reason(Reason_Unhandled);
    status.set_message("Lost the connection to the simulated service.");
    deliver(status.SerializeAsString());
}

void ChatOfflineResponder::sent(const std::string& request)
{
    const int type = requestType(request);
    // The client's own sign-in after the notice (its retry): the engine's next one waits.
    if (afterMaintenance_ && isSignInRequest(type))
        nextSignInAt_ = Clock::now() + signInPause_;
    switch (type) {
    case Cli_StartupData:
        startup_ = request;
        break;
    case Cli_InitSession:
    case Cli_InitOTLSession:
    case Cli_AuthFirebaseLogin:
        signIn_ = request;
        break;
    case Cli_ShutdownSession:
        signIn_.clear();
        afterMaintenance_ = false;
        break;
    default:
        break;
    }
}

bool ChatOfflineResponder::startResuming(const DeliverFn& deliver)
{
    if (!signedIn_ || startup_.empty() || signIn_.empty())
        return false;
    signedIn_ = false;
    resuming_ = true;
    HLConnectionStatus status;
    status.set_type(Svr_HLConnectionStatus);
    status.set_status(ConnectionStatus_ReconnectingStarted);
    status.set_reason(Reason_Ok);
    deliver(status.SerializeAsString());
    return true;
}

std::vector<std::string> ChatOfflineResponder::resumeRequests()
{
    return { startup_, signIn_ };
}

bool ChatOfflineResponder::deliverable(const std::string& event)
{
    if (!resuming_)
        return true;
    SvrMsg header;
    if (!header.ParsePartialFromString(event) || !header.has_type())
        return false;
    switch (header.type()) {
    case Svr_BootstrapData:
    case Svr_BootstrapDataFailure:
    case Svr_StartupData:
        return false; // answers to the repeated start-up
    case Svr_HLConnectionStatus: {
        HLConnectionStatus status;
        if (!status.ParsePartialFromString(event) || !status.has_status())
            return false;
        if (status.status() == ConnectionStatus_Started)
            return false; // the client already knows it is reconnecting
        resuming_ = false;
        signedIn_ = status.status() == ConnectionStatus_Succeeded;
        return true;
    }
    default:
        return true;
    }
}

void ChatOfflineResponder::resumeFailed(const DeliverFn& deliver)
{
    resuming_ = false;
    signedIn_ = true; // so that connectionLost reports the end of the session
    connectionLost(deliver);
}

bool ChatOfflineResponder::reconnectsFor(const std::string& request)
{
    const int type = requestType(request);
    return type == Cli_StartupData || isSignInRequest(type);
}

std::vector<std::string> ChatOfflineResponder::connectRequests(const std::string& request)
{
    // The service takes sign-ins only after the start-up request.
    if (startup_.empty() || requestType(request) == Cli_StartupData)
        return {};
    return { startup_ };
}

int ChatOfflineResponder::msUntilOwnRequests()
{
    if (!afterMaintenance_)
        return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(nextSignInAt_ - Clock::now());
    return left.count() <= 0 ? 0 : static_cast<int>(left.count());
}

std::vector<std::string> ChatOfflineResponder::ownRequests(bool connected)
{
    if (!afterMaintenance_)
        return {};
    signInPause_ = std::min(signInPause_ * 2, kSignInPauseCap);
    nextSignInAt_ = Clock::now() + signInPause_;
    if (!connected)
        return signIn_.empty() ? std::vector<std::string>() : std::vector<std::string> { signIn_ };
    // The session is known on this connection: signing it in again needs no credentials.
    CliReInitSession again;
    again.set_type(Cli_ReInitSession);
    return { again.SerializeAsString() };
}

} // namespace sim::engines
