#include "sim/engines/bvlib/ChatOfflineResponder.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace sim::engines {

void ChatOfflineResponder::answer(const std::string& request, const DeliverFn& deliver)
{
    // Partial parses: judging malformed requests is the service's job, not the relay's.
    CliMsg header;
    if (!header.ParsePartialFromString(request) || !header.has_type())
        return;
    switch (header.type()) {
    case Cli_StartupData: {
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
    CliMsg header;
    if (!header.ParsePartialFromString(request) || !header.has_type())
        return;
    switch (header.type()) {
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

} // namespace sim::engines
