// One-to-one calls: an invitation rings on the callee's own client, or is answered in the
// callee's place by the user's call policy; answers and withdrawals are relayed to the other side.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "sim/core/PrivateRooms.h"
#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace sim {

namespace {

bool isCallPolicy(const QString& word)
{
    return word == QLatin1String("accept") || word == QLatin1String("decline")
        || word == QLatin1String("none") || word == QLatin1String("client");
}

} // namespace

void ChatServerPrivate::ringCall(int callerUid, int calleeUid)
{
    // Somebody else's call already rings there: this one is a second caller's.
    for (const auto& ringing : qAsConst(ringingCalls)) {
        if (ringing.second == calleeUid && ringing.first != callerUid)
            secondCalls.insert(qMakePair(callerUid, calleeUid));
    }
    ringingCalls.insert(qMakePair(callerUid, calleeUid));
    WorldUser caller;
    world.user(callerUid, &caller);
    for (int target : connectionsOf(calleeUid)) {
        SvrInviteToPrivateTransientRoomOut e;
        e.set_uid(callerUid);
        e.set_nickname(caller.nickname.toStdString());
        emitEvent(target, e, Svr_InviteToPrivateTransientRoomOut);
    }
}

void ChatServerPrivate::withdrawCall(int callerUid, int calleeUid)
{
    secondCalls.remove(qMakePair(callerUid, calleeUid));
    for (int target : connectionsOf(calleeUid)) {
        SvrInviteToPrivateTransientRoomCancelOut e;
        e.set_uid(callerUid);
        e.set_string_3(std::string());
        emitEvent(target, e, Svr_InviteToPrivateTransientRoomCancelOut);
    }
    recordMissedCall(callerUid, calleeUid);
}

void ChatServerPrivate::recordMissedCall(int callerUid, int calleeUid)
{
    const qint64 id = world.addImEvent(callerUid, calleeUid,
        QJsonObject { { QStringLiteral("event"),
            QJsonObject { { QStringLiteral("event"), QStringLiteral("OneToOneCallMissed") } } } });
    SvrOneToOneCallMissed missed;
    missed.set_sender_uid(callerUid);
    missed.set_receiver_uid(calleeUid);
    missed.set_message_id(std::to_string(id));
    missed.set_timestamp(serviceDateTimeUtc().toString(Qt::ISODateWithMs).toStdString());
    for (int uid : { callerUid, calleeUid }) {
        for (int target : connectionsOf(uid))
            emitEvent(target, missed, Svr_OneToOneCallMissed);
    }
}

void ChatServerPrivate::refuseCallToOffline(int c, int calleeUid, const QString& nickname)
{
    SvrEventFailed failed;
    failed.set_request_type(Cli_InviteToPrivateTransientRoom);
    failed.set_text(QStringLiteral("%1 is not online.").arg(nickname).toStdString());
    failed.set_show_text(false);
    const QByteArray details = QJsonDocument(
        QJsonObject { { QStringLiteral("invited_uid"),
            calleeUid } }).toJson(QJsonDocument::Compact);
    failed.set_details_base64(details.toBase64().toStdString());
    emitEvent(c, failed, Svr_EventFailed);
}

void ChatServerPrivate::answerCall(int callerUid, int calleeUid, bool accepted)
{
    const bool wasRinging = ringingCalls.remove(qMakePair(callerUid, calleeUid));
    secondCalls.remove(qMakePair(callerUid, calleeUid));
    for (int target : connectionsOf(callerUid)) {
        SvrInviteToPrivateTransientRoomReplyOut e;
        e.set_uid(calleeUid);
        e.set_accepted(accepted);
        emitEvent(target, e, Svr_InviteToPrivateTransientRoomReplyOut);
    }
    if (accepted)
        openCallRoom(callerUid, calleeUid);
    // Declined by the callee, or by the callee's client when it rang out: nobody took it. A repeated
    // answer finds the call over and records it once.
    else if (wasRinging)
        recordMissedCall(callerUid, calleeUid);
}

void ChatServerPrivate::openCallRoom(int callerUid, int calleeUid)
{
    WorldUser caller;
    WorldUser callee;
    world.user(callerUid, &caller);
    world.user(calleeUid, &callee);
    const PrivateRoom call = world.privateRooms().createTransient(
        callerUid, QStringLiteral("%1 and %2").arg(caller.nickname, callee.nickname));
    WorldRoom room;
    room.groupId = call.groupId;
    room.privateId = call.privateId;
    room.transientPrivate = true;
    room.name = call.name;
    room.ownerUid = callerUid;
    room.audioChannels = 2;
    room.keepsHistory = false;
    // Both sides find themselves in the room, as if each had asked to join it.
    for (int uid : { callerUid, calleeUid }) {
        for (int target : connectionsOf(uid)) {
            auto it = sessions.find(target);
            if (it != sessions.end())
                onJoin(
                    target, it->second, Cli_JoinPrivateGroup, true, room, 0, room.groupId, false, QString());
        }
    }
}

bool ChatServerPrivate::onCallRequest(int c, Session& s, int type, const google::protobuf::MessageLite& m)
{
    if (type == Cli_InviteToPrivateTransientRoom) {
        const int callee = static_cast<const CliInviteToPrivateTransientRoom&>(m).target_uid();
        record(c, type, QStringLiteral("call %1").arg(callee));
        if (!s.signedIn || callee == s.uid)
            return true;
        const int caller = s.uid;
        const QString policy = callPolicies.value(callee, QStringLiteral("client"));
        WorldUser calleeUser;
        if (policy == QLatin1String("client") && connectionsOf(callee).isEmpty()) {
            // Nobody there to ring: the service refuses the call at once.
            refuseCallToOffline(
                c, callee, world.user(callee, &calleeUser) ? calleeUser.nickname : QString::number(callee));
            return true;
        }
        if (policy == QLatin1String("client")) {
            ringCall(caller, callee);
            return true;
        }
        ringingCalls.insert(qMakePair(caller, callee));
        if (policy != QLatin1String("none")) {
            const bool accepted = policy == QLatin1String("accept");
            // A person takes a moment to answer; a call withdrawn meanwhile gets no answer.
            QTimer::singleShot(std::max(delayMs, 0) + 1, &context, [this, caller, callee, accepted] {
                if (ringingCalls.contains(qMakePair(caller, callee)))
                    answerCall(caller, callee, accepted);
            });
        }
        return true;
    }
    if (type == Cli_InviteToPrivateTransientRoomCancel) {
        const int callee = static_cast<const CliInviteToPrivateTransientRoomCancel&>(m).target_uid();
        record(c, type, QStringLiteral("cancel call %1").arg(callee));
        if (!s.signedIn || !ringingCalls.remove(qMakePair(s.uid, callee)))
            return true;
        withdrawCall(s.uid, callee);
        return true;
    }
    if (type == Cli_InviteToPrivateTransientRoomReply) {
        const auto& r = static_cast<const CliInviteToPrivateTransientRoomReply&>(m);
        // Whether the answer was for a call that rang while another one did.
        const bool second = s.signedIn && secondCalls.contains(qMakePair(r.inviter_uid(), s.uid));
        record(c, type,
            QStringLiteral("call from %1 %2%3")
                .arg(r.inviter_uid())
                .arg(r.accept() ? QStringLiteral("accepted") : QStringLiteral("declined"))
                .arg(second ? QStringLiteral(" as a second caller") : QString()));
        if (s.signedIn)
            answerCall(r.inviter_uid(), s.uid, r.accept());
        return true;
    }
    return false;
}

QString ChatServer::pushCallControl(const QString& verb, const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool firstOk = false;
    const int first = words.value(0).toInt(&firstOk);
    WorldUser user;
    if (verb == QLatin1String("callpolicy")) {
        if (words.size() != 2 || !firstOk || !isCallPolicy(words.at(1)))
            return QStringLiteral("error: callpolicy UID accept|decline|none|client");
        if (!d->world.user(first, &user))
            return QStringLiteral("error: no such user");
        d->callPolicies.insert(first, words.at(1));
        return QStringLiteral("calls to %1 are answered: %2").arg(user.nickname, words.at(1));
    }
    bool toOk = true;
    const int to = words.size() > 1 ? words.at(1).toInt(&toOk) : 0;
    if (words.isEmpty() || words.size() > 2 || !firstOk || !toOk || !d->world.user(first, &user))
        return QStringLiteral("error: %1 FROM [TO]").arg(verb);
    QVector<int> callees;
    if (to != 0) {
        callees.push_back(to);
    } else {
        for (const auto& [id, s] : d->sessions) {
            if (s.signedIn && s.uid != first && !callees.contains(s.uid))
                callees.push_back(s.uid);
        }
    }
    for (int callee : callees) {
        if (verb == QLatin1String("call")) {
            d->ringCall(first, callee);
            continue;
        }
        d->ringingCalls.remove(qMakePair(first, callee));
        d->withdrawCall(first, callee);
    }
    return QStringLiteral("%1 from %2 to %3 user(s)").arg(verb).arg(user.nickname).arg(callees.size());
}

} // namespace sim
