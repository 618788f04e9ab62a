#include "data/calls/CallRepositoryImpl.h"
#include "data/calls/CallRepositoryImpl_p.h"

#include "core/BlockedUsers.h"
#include "core/helpers/UserInfoQuery.h"
#include "domain/ServerGateway.h"
#include "domain/gateway/AccountRecords.h"
#include "domain/session/SessionEnums.h"
#include "duzi/base/Reply.h"

#include <QCoreApplication>
#include <QDebug>

namespace brevont::data::calls {

using domain::UserId;
using domain::calls::Call;
using domain::calls::CallUserInfo;
using domain::calls::CallState;
using domain::calls::IncomingCall;
using domain::calls::OutgoingCall;

namespace {
// Long enough for the service's own answer to a call it cannot put through, short beside ringing.
constexpr int kOfflineGraceMs = 1500;
} // namespace

QString callStateName(CallState state)
{
    static const QStringList names { QStringLiteral("Down"), QStringLiteral("Ringing"),
        QStringLiteral("Accepted"), QStringLiteral("Rejected"), QStringLiteral("Canceled"),
        QStringLiteral("Timeout"), QStringLiteral("Error") };
    const int i = static_cast<int>(state);
    return i >= 0 && i < names.size() ? names.at(i) : QString();
}

IncomingCallImpl::IncomingCallImpl(CallUserInfo peer, std::shared_ptr<domain::ServerGateway> gateway,
    std::shared_ptr<core::BlockedUsers> blockedUsers, int timeoutMs)
    : IncomingCall(std::move(peer))
    , gateway_(std::move(gateway))
    , blockedUsers_(std::move(blockedUsers))
{
    timeout_.setSingleShot(true);
    // The call ends as timed out before the decline goes, so nobody hearing the state sees it ringing.
    connect(&timeout_, &QTimer::timeout, this, [this] {
        finish(CallState::Timeout);
        gateway_->declinePrivateTransientRoomInvite(this->userInfo().userId);
    });
    connect(gateway_.get(), &domain::ServerGateway::incomingCallCanceled, this, [this](UserId userId) {
        if (userId == this->userInfo().userId && currentState() == CallState::Ringing)
            finish(CallState::Canceled);
    });
    timeout_.start(timeoutMs);
}

// Answers only while ringing: an answered, withdrawn or timed-out call has nothing left to answer.
void IncomingCallImpl::accept()
{
    if (currentState() != CallState::Ringing)
        return;
    gateway_->acceptPrivateTransientRoomInvite(userInfo().userId);
    finish(CallState::Accepted);
}

void IncomingCallImpl::reject()
{
    if (currentState() != CallState::Ringing)
        return;
    gateway_->declinePrivateTransientRoomInvite(userInfo().userId);
    finish(CallState::Rejected);
}

void IncomingCallImpl::block()
{
    if (blockedUsers_)
        blockedUsers_->block(userInfo().userId, userInfo().nickname);
}

void IncomingCallImpl::finish(CallState state)
{
    // An answered call no longer times out.
    timeout_.stop();
    setState(state);
}

OutgoingCallImpl::OutgoingCallImpl(
    CallUserInfo peer, std::shared_ptr<domain::ServerGateway> gateway, int timeoutMs)
    : OutgoingCall(std::move(peer))
    , gateway_(std::move(gateway))
{
    using G = domain::ServerGateway;
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        finish(CallState::Timeout);
        gateway_->inviteToPrivateTransientRoomCancel(this->userInfo().userId);
    });
    connect(gateway_.get(), &G::outgoingCallAccepted, this, [this](UserId userId) {
        if (userId == this->userInfo().userId && currentState() == CallState::Ringing)
            finish(CallState::Accepted);
    });
    connect(gateway_.get(), &G::outgoingCallRejected, this, [this](UserId userId) {
        if (userId == this->userInfo().userId && currentState() == CallState::Ringing)
            finish(CallState::Rejected);
    });
    connect(gateway_.get(), &G::failedToInitiateOutgoingCall, this,
        [this](UserId userId, const QString& message) {
            // A later failure of a failed call replaces the text; an answered or ended call stays.
            if (userId != this->userInfo().userId
                || (currentState() != CallState::Ringing && currentState() != CallState::Error))
                return;
            errorMessage_ = message;
            finish(CallState::Error);
        });
    // A callee whose program ended cannot answer: once the service has them offline the ringing
    // ends, not when it would have rung out, and the invitation is withdrawn. A callee who was
    // offline from the start is answered by the service itself, whose word comes within the grace.
    offlineGrace_.setSingleShot(true);
    offlineGrace_.setInterval(kOfflineGraceMs);
    connect(&offlineGrace_, &QTimer::timeout, this, [this] {
        if (currentState() != CallState::Ringing)
            return;
        const QString name = this->userInfo().nickname;
        errorMessage_ = name.isEmpty() ? QCoreApplication::translate("General", "The call was lost.")
                                       : QCoreApplication::translate("General", "%1 went offline.").arg(name);
        gateway_->inviteToPrivateTransientRoomCancel(this->userInfo().userId);
        finish(CallState::Error);
    });
    connect(gateway_.get(), &G::zulOnlineStateChanged, this, [this](const domain::ZulOnlineState& online) {
        if (online.userId != this->userInfo().userId || currentState() != CallState::Ringing)
            return;
        if (online.status == domain::UserOnlineStatus::Offline) {
            if (!offlineGrace_.isActive())
                offlineGrace_.start();
        } else {
            offlineGrace_.stop();
        }
    });
    gateway_->inviteToPrivateTransientRoom(this->userInfo().userId);
    timeout_.start(timeoutMs);
}

void OutgoingCallImpl::cancel()
{
    if (currentState() != CallState::Ringing)
        return;
    gateway_->inviteToPrivateTransientRoomCancel(userInfo().userId);
    finish(CallState::Down);
}

void OutgoingCallImpl::finish(CallState state)
{
    timeout_.stop();
    offlineGrace_.stop();
    setState(state);
}

CallRepositoryImplPrivate::CallRepositoryImplPrivate(
    CallRepositoryImpl* q, std::shared_ptr<domain::ServerGateway> gw, CallServices s)
    : q(q)
    , gateway(std::move(gw))
    , services(std::move(s))
{
    connect(gateway.get(), &domain::ServerGateway::incomingCallReceived, this,
        [this](UserId userId, const QString& nickname) { onIncomingCallReceived(userId, nickname); });
}

void CallRepositoryImplPrivate::onIncomingCallReceived(UserId userId, const QString& nickname)
{
    // A caller whose details are still being looked up holds the slot as a ringing call does.
    const std::optional<UserId> current
        = incoming ? std::optional<UserId>(incoming->userInfo().userId) : pendingCaller;
    if (current) {
        qDebug() << "IncomingCallReceived, but we already have another";
        // The current caller asking again changes nothing.
        if (userId != *current)
            gateway->declinePrivateTransientRoomInvite(userId);
        return;
    }
    if (services.blockedUsers && services.blockedUsers->isBlocked(userId)) {
        gateway->declinePrivateTransientRoomInvite(userId);
        return;
    }
    CallUserInfo caller;
    caller.userId = userId;
    caller.nickname = nickname;
    if (services.findContact) {
        if (const std::optional<CallUserInfo> contact = services.findContact(userId)) {
            caller.iconName = contact->iconName;
            caller.nicknameColor = contact->nicknameColor;
            caller.crownLevel = contact->crownLevel;
            caller.bigSpenderLevel = contact->bigSpenderLevel;
            makeIncomingCurrent(caller);
            return;
        }
    }
    if (!services.userInfoQuery) {
        makeIncomingCurrent(caller);
        return;
    }
    const auto replies = services.userInfoQuery->query({ userId });
    if (replies.isEmpty()) {
        makeIncomingCurrent(caller);
        return;
    }
    pendingCaller = userId;
    replies.first()->subscribe(
        this, [this, caller](duzi::base::Reply<domain::UserGeneralInfo>* reply) mutable {
            pendingCaller.reset();
            // Blocked while the look-up ran: declined like any blocked caller.
            if (services.blockedUsers && services.blockedUsers->isBlocked(caller.userId)) {
                gateway->declinePrivateTransientRoomInvite(caller.userId);
                return;
            }
            if (reply->hasValue()) {
                const domain::UserGeneralInfo info = reply->value();
                caller.iconName = info.iconName;
                caller.nicknameColor = info.color;
                caller.crownLevel = info.value3;
                caller.bigSpenderLevel = info.value12;
            }
            makeIncomingCurrent(caller);
        });
}

void CallRepositoryImplPrivate::makeIncomingCurrent(const CallUserInfo& caller)
{
    auto call = std::make_shared<IncomingCallImpl>(
        caller, gateway, services.blockedUsers, services.timings.incomingTimeoutMs);
    incoming = call;
    watchCall(call.get());
    emit q->incomingCallInvitationRecieved(incoming);
}

void CallRepositoryImplPrivate::watchCall(Call* call)
{
    // The present state first, as if it had just come: the log then starts with the ringing.
    onCallStateChanged(call, call->currentState());
    connect(call, &Call::currentStateChanged, this,
        [this, call](CallState state) { onCallStateChanged(call, state); });
}

// Forgotten on the next turn, so every receiver of the same change still finds the call; a weak
// reference, so a newer call at the same address stays.
void CallRepositoryImplPrivate::releaseOutgoingCall(std::weak_ptr<OutgoingCall> finished)
{
    QTimer::singleShot(0, this, [this, finished = std::move(finished)] {
        const auto call = finished.lock();
        if (call && outgoing == call)
            outgoing.reset();
    });
}

void CallRepositoryImplPrivate::releaseIncomingCall(std::weak_ptr<IncomingCall> finished)
{
    QTimer::singleShot(0, this, [this, finished = std::move(finished)] {
        const auto call = finished.lock();
        if (call && incoming == call)
            incoming.reset();
    });
}

void CallRepositoryImplPrivate::onCallStateChanged(Call* call, CallState state)
{
    const bool isOutgoing = outgoing && outgoing.get() == call;
    qDebug().noquote() << QStringLiteral("Call state changed: ")
            + (isOutgoing ? QStringLiteral("Outgoing call is ") : QStringLiteral("Incoming call is "))
            + callStateName(state) + (outgoing ? outgoing->errorMessage().value_or(QString()) : QString());
    if (isOutgoing) {
        if (state != CallState::Ringing && state != CallState::Canceled)
            releaseOutgoingCall(outgoing);
        return;
    }
    if (state == CallState::Accepted || state == CallState::Rejected || state == CallState::Canceled
        || state == CallState::Timeout) {
        if (incoming && incoming.get() == call)
            releaseIncomingCall(incoming);
    }
}

CallRepositoryImpl::CallRepositoryImpl(std::shared_ptr<domain::ServerGateway> gateway, CallServices services)
    : d(std::make_unique<CallRepositoryImplPrivate>(this, std::move(gateway), std::move(services)))
{
    qRegisterMetaType<CallState>("brevont::domain::calls::CallState");
}

CallRepositoryImpl::~CallRepositoryImpl() = default;

std::shared_ptr<OutgoingCall> CallRepositoryImpl::makeCall(UserId userId)
{
    CallUserInfo callee;
    callee.userId = userId;
    if (d->services.findContact) {
        if (const std::optional<CallUserInfo> contact = d->services.findContact(userId))
            callee = *contact;
        callee.userId = userId;
    }
    // A replaced call that still rings is withdrawn, or its callee rings on with nobody calling.
    if (const std::shared_ptr<OutgoingCall> previous = d->outgoing;
        previous && previous->currentState() == CallState::Ringing)
        previous->cancel();
    auto call = std::make_shared<OutgoingCallImpl>(callee, d->gateway, d->services.timings.outgoingTimeoutMs);
    d->outgoing = call;
    d->watchCall(call.get());
    emit outgoingCallInvitationSent(d->outgoing);
    return call;
}

std::shared_ptr<OutgoingCall> CallRepositoryImpl::outgoingCall() const
{
    return d->outgoing;
}

std::shared_ptr<IncomingCall> CallRepositoryImpl::incomingCall() const
{
    return d->incoming;
}

} // namespace brevont::data::calls
