#pragma once

#include "domain/UserId.h"
#include "domain/calls/Call.h"

#include <QObject>

#include <memory>

namespace brevont::domain::calls {

// One-to-one calls: at most one current incoming and one current outgoing call. Both signals come
// on the GUI thread, right after the call became current.
class CallRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~CallRepository() override;

    // Sends the call request at once; the new call is ringing and becomes the current outgoing call.
    virtual std::shared_ptr<OutgoingCall> makeCall(UserId userId) = 0;
    // Empty when none.
    virtual std::shared_ptr<OutgoingCall> outgoingCall() const = 0;
    virtual std::shared_ptr<IncomingCall> incomingCall() const = 0;

signals:
    void incomingCallInvitationRecieved(std::shared_ptr<brevont::domain::calls::IncomingCall> incomingCall);
    void outgoingCallInvitationSent(std::shared_ptr<brevont::domain::calls::OutgoingCall> outgoingCall);
};

} // namespace brevont::domain::calls
