#pragma once

#include "domain/calls/CallRepository.h"

#include <functional>
#include <memory>
#include <optional>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain
namespace core {
class BlockedUsers;
} // namespace core
namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers

namespace brevont::data::calls {

class CallRepositoryImplPrivate;

// How long a call rings before it ends as timed out; tests shorten them.
struct CallTimings
{
    int incomingTimeoutMs = 90000;
    int outgoingTimeoutMs = 95000;
};

struct CallServices
{
    // Null means nobody is blocked. Shared: a ringing call may outlive whoever built the repository.
    std::shared_ptr<core::BlockedUsers> blockedUsers;
    // Null leaves a caller who is not a contact with the plain record.
    std::shared_ptr<core::helpers::UserInfoQuery> userInfoQuery;
    // The contact-list entry of a user, when the user is a contact.
    std::function<std::optional<domain::calls::CallUserInfo>(domain::UserId)> findContact;
    CallTimings timings;
};

// One-to-one calls over the chat-protocol gateway: invitations from others become the current
// incoming call, makeCall the current outgoing one. A finished call stops being current on the
// next turn of the event loop.
class CallRepositoryImpl : public domain::calls::CallRepository
{
    Q_OBJECT

public:
    CallRepositoryImpl(std::shared_ptr<domain::ServerGateway> gateway, CallServices services);
    ~CallRepositoryImpl() override;

    std::shared_ptr<domain::calls::OutgoingCall> makeCall(domain::UserId userId) override;
    std::shared_ptr<domain::calls::OutgoingCall> outgoingCall() const override;
    std::shared_ptr<domain::calls::IncomingCall> incomingCall() const override;

private:
    std::unique_ptr<CallRepositoryImplPrivate> d;
};

// The name of a call state as the call-state log writes it; empty for an unknown value.
QString callStateName(domain::calls::CallState state);

} // namespace brevont::data::calls
