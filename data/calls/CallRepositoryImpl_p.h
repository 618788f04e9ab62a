#pragma once

#include "data/calls/CallRepositoryImpl.h"

#include <QTimer>

namespace brevont::data::calls {

// A call offered by another user. It rings until answered, withdrawn by the caller or timed out.
class IncomingCallImpl : public domain::calls::IncomingCall
{
    Q_OBJECT

public:
    IncomingCallImpl(domain::calls::CallUserInfo peer, std::shared_ptr<domain::ServerGateway> gateway,
        std::shared_ptr<core::BlockedUsers> blockedUsers, int timeoutMs);

    void accept() override;
    void reject() override;
    void block() override;

private:
    void finish(domain::calls::CallState state);

    std::shared_ptr<domain::ServerGateway> gateway_;
    std::shared_ptr<core::BlockedUsers> blockedUsers_;
    QTimer timeout_;
};

// A call the user placed; its construction sends the invitation.
class OutgoingCallImpl : public domain::calls::OutgoingCall
{
    Q_OBJECT

public:
    OutgoingCallImpl(
        domain::calls::CallUserInfo peer, std::shared_ptr<domain::ServerGateway> gateway, int timeoutMs);

    void cancel() override;
    std::optional<QString> errorMessage() const override { return errorMessage_; }

private:
    void finish(domain::calls::CallState state);

    std::shared_ptr<domain::ServerGateway> gateway_;
    QTimer timeout_;
    // The callee went offline while it rang: the service's own answer, if it has one, comes first.
    QTimer offlineGrace_;
    std::optional<QString> errorMessage_;
};

class CallRepositoryImplPrivate : public QObject
{
public:
    CallRepositoryImplPrivate(
        CallRepositoryImpl* q, std::shared_ptr<domain::ServerGateway> gateway, CallServices services);

    void onIncomingCallReceived(domain::UserId userId, const QString& nickname);
    void makeIncomingCurrent(const domain::calls::CallUserInfo& caller);
    void watchCall(domain::calls::Call* call);
    void onCallStateChanged(domain::calls::Call* call, domain::calls::CallState state);
    void releaseOutgoingCall(std::weak_ptr<domain::calls::OutgoingCall> finished);
    void releaseIncomingCall(std::weak_ptr<domain::calls::IncomingCall> finished);

    CallRepositoryImpl* q;
    std::shared_ptr<domain::ServerGateway> gateway;
    CallServices services;
    std::shared_ptr<domain::calls::IncomingCall> incoming;
    // The caller whose details are being looked up before the call is announced.
    std::optional<domain::UserId> pendingCaller;
    std::shared_ptr<domain::calls::OutgoingCall> outgoing;
};

} // namespace brevont::data::calls
