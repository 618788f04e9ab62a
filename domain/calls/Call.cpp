#include "domain/calls/Call.h"

namespace brevont::domain::calls {

Call::Call(CallUserInfo userInfo)
    : userInfo_(std::move(userInfo))
{
}

Call::~Call() = default;

void Call::setState(CallState state)
{
    state_ = state;
    emit currentStateChanged(state);
}

IncomingCall::~IncomingCall() = default;
OutgoingCall::~OutgoingCall() = default;

} // namespace brevont::domain::calls
