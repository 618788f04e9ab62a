/*
 * Plays the chat service inside the simulator: a payload from a connection is checked, recorded,
 * parsed and answered with events through the send callback. handle() is the gate, which turns
 * away what is unreadable, out of order or held, and dispatch() then picks a handler by request
 * type. Handlers share the World, one Session per connection, and tables keyed by uid or group id,
 * so an event for a user goes to the signed-in sessions with that uid. Signing in and out, joining
 * and leaving keep rooms, presence and directory counts in step. The ChatServer methods at the end
 * are the controls from outside, which push events, hold answers or order failures on that same
 * state.
 */
#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"
#include "sim/core/ClientConfig.h"

#include "sim/core/PrivateRooms.h"
#include "sim/core/Recorder.h"
#include "sim/core/RequestTypes.h"
#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace sim {

namespace {

// What the start-up event reports as the service's protocol value.
constexpr int kStartupValue = 130;
// The top-level domain "invalid" is reserved and resolves to nothing, so a client that tries this
// voice endpoint reaches no real machine.
const char* const kVoiceHost = "sim-voice.invalid";

QString nicknameNotFoundText()
{
    return QStringLiteral("The nickname you entered does not exist.");
}

} // namespace

ChatServerPrivate::ChatServerPrivate(World& w, Recorder& r, ChatServer::SendFn s)
    : world(w)
    , recorder(r)
    , send(std::move(s))
{
    // Phones are copied into a map of their own because requireTwoStep() sets and removes them
    // during the run. From here on an entry in twoStepPhones, not the user's stored phone, says
    // that two-step sign-in is on, and signIn() reports it from there.
    for (const WorldUser& user : world.users()) {
        if (!user.twoStepPhone.isEmpty())
            twoStepPhones.insert(user.uid, user.twoStepPhone);
    }
}

// The last step before the send callback for bytes that are already serialized. It applies the
// reply delay, so code that calls send directly would overtake answers still waiting here.
void ChatServerPrivate::deliver(int connection, std::string bytes)
{
    // Without a delay the callback runs inside this call, before the handler goes on to its next
    // event.
    if (delayMs <= 0) {
        send(connection, bytes);
        return;
    }
    // The timer is bound to context, so a send still waiting is cancelled when context is
    // destroyed and the captured this is not used after that.
    QTimer::singleShot(delayMs, &context, [this, connection, bytes = std::move(bytes)] {
        // The connection may close while the timer runs; with no session left under its number the
        // bytes are dropped.
        if (sessions.count(connection))
            send(connection, bytes);
    });
}

// For events that consist of nothing but their type, such as the two markers that end a login: the
// plain envelope message is enough.
void ChatServerPrivate::emitBare(int connection, SvrMsgType type)
{
    SvrMsg m;
    emitEvent(connection, m, type);
}

void ChatServerPrivate::status(int connection, ConnectionStatus s, Reason reason, const QString& message)
{
    HLConnectionStatus e;
    e.set_status(s);
    // An Ok reason is normally left out of the event. ReconnectingStarted is the exception: it
    // carries the reason even when it is Ok, as in reconnect(), so the client finds the field
    // present whether the cause is maintenance or nothing special.
    if (reason != Reason_Ok || s == ConnectionStatus_ReconnectingStarted)
        e.set_reason(reason);
    if (!message.isEmpty())
        e.set_message(message.toStdString());
    emitEvent(connection, e, Svr_HLConnectionStatus);
}

// A user may be signed in on several connections at once, and news for the user goes to each of
// them. The ids are returned as a list of their own, so callers can change session fields while
// they walk it.
QVector<int> ChatServerPrivate::connectionsOf(int uid) const
{
    QVector<int> out;
    for (const auto& [id, s] : sessions) {
        if (s.signedIn && s.uid == uid)
            out.push_back(id);
    }
    return out;
}

bool ChatServerPrivate::isOnline(int uid) const
{
    // A bot has no session, yet counts as online at any time; everybody else is online while at
    // least one signed-in session carries the uid.
    WorldUser u;
    if (world.user(uid, &u) && u.isBot)
        return true;
    return !connectionsOf(uid).isEmpty();
}

// Gives connections, not people: a user who is in the room through two sessions appears twice.
// Code that counts or compares people has to go by the session's uid, as tellDirectoryCounts() and
// leaveRoom() do.
QVector<int> ChatServerPrivate::roomConnections(int groupId) const
{
    QVector<int> out;
    for (const auto& [id, s] : sessions) {
        if (s.signedIn && s.rooms.contains(groupId))
            out.push_back(id);
    }
    return out;
}

QVector<int> ChatServerPrivate::roomMembers(const WorldRoom& room) const
{
    // Three sources in a fixed order: the residents, who belong to the room whether connected or
    // not, then the made-up crowd, then the live visitors. A crowd of 3 adds kCrowdUidBase + 1 to
    // kCrowdUidBase + 3.
    QVector<int> uids = room.residents;
    uids.reserve(uids.size() + room.crowd);
    for (int i = 1; i <= room.crowd; ++i)
        uids.push_back(kCrowdUidBase + i);
    // A resident who is also connected, or a visitor with a second session, is already in the list
    // and must not be listed twice.
    for (int c : roomConnections(room.groupId)) {
        const int uid = sessions.at(c).uid;
        if (!uids.contains(uid))
            uids.push_back(uid);
    }
    return uids;
}

// Has to run after a change to a session's rooms, since it counts anew from the sessions. onJoin()
// calls it after the insert and leaveRoom() after the remove; called earlier it would store the
// old number.
void ChatServerPrivate::tellDirectoryCounts(int groupId)
{
    WorldRoom room;
    if (!world.roomByGroup(groupId, &room))
        return;
    // A set, so that two sessions of one visitor count once, and residents are left out. With a
    // connected resident and a visitor on two connections the room reports one visitor.
    QSet<int> visitors;
    for (int c : roomConnections(groupId)) {
        const int uid = sessions.at(c).uid;
        if (!room.residents.contains(uid))
            visitors.insert(uid);
    }
    world.setRoomLiveCounts(groupId, visitors.size(), publishers.value(groupId).size());
}

// Builds one member record for the join list and for the arrival event. The world gives the base
// values, and what happened during the run (crowns, flairs, gifts, spender tiers) takes precedence
// over them.
void ChatServerPrivate::fillMember(GroupMember* m, int uid, const WorldRoom& room) const
{
    WorldUser u;
    // Crowd members exist in no user table; a uid above the base that the world does not know is
    // given a nickname made from the number, and its other fields stay at their defaults.
    if (!world.user(uid, &u) && uid > kCrowdUidBase)
        u.nickname = QStringLiteral("guest%1").arg(uid);
    // The first webcamGuests[group] crowd members are the ones with webcam traits. With 3 set for
    // the room, kCrowdUidBase + 1 to + 3 qualify and + 4 does not.
    const bool webcamGuest = uid > kCrowdUidBase && uid - kCrowdUidBase <= webcamGuests.value(room.groupId);
    if (webcamGuest)
        webcamGuestTraits(uid - kCrowdUidBase, &u);
    m->set_uid(uid);
    m->set_nickname(u.nickname.toStdString());
    // Absent means the member may not take the microphone.
    if (!restrictedMembers.value(room.groupId).contains(uid))
        m->set_mike_owner(1);
    if (!u.nameColor.isEmpty())
        m->set_name_color(u.nameColor.toStdString());
    // A crown is a pair of achievement level and gift id; its level replaces the user's own here,
    // as it does in stateOf().
    m->set_achievement_level(crowns.contains(uid) ? crowns.value(uid).first : u.achievementLevel);
    if (const int vgift = memberVgifts.value(room.groupId).value(uid); vgift > 0)
        m->set_gift_id(vgift);
    // The stored tier is a plain int. A number the enum does not declare may not be put into the
    // field, so it is left unset.
    if (ServiceTier_IsValid(u.serviceTier))
        m->set_service_tier(static_cast<ServiceTier>(u.serviceTier));
    if (!u.serviceTierName.isEmpty())
        m->set_service_tier_name(u.serviceTierName.toStdString());
    // The member record names the flair the chat log shows beside the member's lines.
    const QString flair = flairs.value(uid, u.flair);
    if (!flair.isEmpty())
        m->set_member_text(flair.toStdString());
    if (const int tier = bigSpenderTiers.value(uid, u.bigSpenderTier); tier != 0)
        m->set_big_spender_tier(tier);
    // A member's picture name travels as its first icon.
    if (!u.pictureName.isEmpty())
        m->add_flair_icons()->set_icon_name(u.pictureName.toStdString());
    // The room's publishers map a uid to whether its camera sends H.264. Being a key is what makes
    // a member a publisher; the value false still means a running camera.
    const QHash<int, bool> cameras = publishers.value(room.groupId);
    if (cameras.contains(uid)) {
        m->set_publishing(true);
        m->set_publishes_h264(cameras.value(uid));
    }
    // The first match wins, so a bot that owns the room is shown as owner and one that is an admin
    // as admin. Among the webcam guests the fourth is an admin too, which takes a count of at
    // least 4 for the room.
    if (uid == room.ownerUid)
        m->set_role(RoleRoomOwner);
    else if (room.admins.contains(uid) || (webcamGuest && uid - kCrowdUidBase == 4))
        m->set_role(RoleRoomAdmin);
    else if (u.isBot)
        m->set_role(RoleBotServer);
    else
        m->set_role(RoleRegularUser);
}

void ChatServerPrivate::record(int connection, int type, const QString& summary)
{
    // requestTypeName() gives null for a type it has no name for; the record then carries the
    // number with an empty name.
    const char* name = requestTypeName(type);
    recorder.record({ connection, 0, type, name ? QString::fromLatin1(name) : QString(), summary });
}

void ChatServerPrivate::violation(ViolationKind kind, int connection, int type, const QString& detail)
{
    recorder.addViolation({ kind, connection, type, detail });
}

// The checks run from the outside in: is the session still open, can the bytes be read, is the
// type known, is the message complete, may it come now. A check that fails records the request
// itself and returns, while a request that passes is recorded by its handler.
void ChatServerPrivate::handle(int connection, const std::string& payload)
{
    auto it = sessions.find(connection);
    // Bytes may be handled for a connection that connectionOpened() has not announced, so the
    // session is made on demand.
    if (it == sessions.end())
        it = sessions.emplace(connection, Session {}).first;
    Session& session = it->second;

    // An empty payload is the relay's hello, never a message.
    if (payload.empty())
        return;
    // markDone() leaves the session in the table with this flag set, which is how late bytes are
    // told from those of a new connection. After connectionClosed() the entry is gone and the same
    // number starts with a fresh session.
    if (session.closed) {
        recorder.record(
            { connection, 0, 0, QString(), QStringLiteral("%1 bytes after done").arg(payload.size()) });
        violation(ViolationKind::AfterDone, connection, 0, QStringLiteral("request after the engine's done"));
        return;
    }
    // Partial parse plus IsInitialized() is ParseFromString's check without the runtime's
    // log line: a partial parse that succeeds on an uninitialized message means a required
    // field is missing.
    CliMsg header;
    // The payload is read twice: here as the base message, which is enough to learn the type, and
    // further down as the message class of that type. The fields the base does not know do not
    // make this first parse fail.
    if (!header.ParsePartialFromString(payload) || !header.IsInitialized()) {
        // Unreadable bytes, or a type the schema does not declare (which a closed enum
        // leaves unset): dropped, as the service drops what it cannot read.
        const bool readable = header.ParsePartialFromString(payload);
        recorder.record(
            { connection, 0, 0, QString(), QStringLiteral("%1 unreadable bytes").arg(payload.size()) });
        violation(readable ? ViolationKind::UnknownRequestType : ViolationKind::MalformedMessage, connection,
            0,
            readable ? QStringLiteral("no declared request type in %1 bytes").arg(payload.size())
                     : QStringLiteral("%1 bytes that are not a request").arg(payload.size()));
        return;
    }
    const int type = header.type();
    std::unique_ptr<google::protobuf::MessageLite> message = newRequestMessage(type);
    // Cli_UnknownMesssage is a declared value, so it gets past the header check; it is turned away
    // here together with types for which no message class exists.
    if (!message || type == Cli_UnknownMesssage) {
        record(connection, type, QStringLiteral("unknown type"));
        violation(
            ViolationKind::UnknownRequestType, connection, type, QStringLiteral("request type %1").arg(type));
        return;
    }
    // The same partial parse as for the header, which lets the violation tell bytes that do not
    // parse from a message that parses but lacks a required field.
    const bool parsed = message->ParsePartialFromString(payload);
    if (!parsed || !message->IsInitialized()) {
        record(connection, type, QStringLiteral("invalid"));
        violation(parsed ? ViolationKind::MissingRequiredField : ViolationKind::MalformedMessage, connection,
            type,
            parsed ? QStringLiteral("%1 without a required field")
                         .arg(QString::fromLatin1(requestTypeName(type)))
                   : QStringLiteral("%1 does not parse").arg(QString::fromLatin1(requestTypeName(type))));
        return;
    }
    // The requests that begin a session. Holding, maintenance and ordered failures touch these
    // alone, and only after start-up: a sign-in that comes before start-up falls through to the
    // ordering check below and is reported there.
    const bool signInRequest = type == Cli_InitSession || type == Cli_InitOTLSession
        || type == Cli_ReInitSession || type == Cli_AuthFirebaseLogin;
    // Holding is checked ahead of maintenance and ordered failures. The payload is kept as it came
    // and releaseSignIns() hands it to handle() again, so those two conditions are judged at the
    // time of release, not of arrival.
    if (signInRequest && holdSignIns && session.started) {
        record(connection, type, QStringLiteral("held"));
        heldSignIns.append({ connection, payload });
        return;
    }
    // The refusal is answered like a real attempt, Started and then Failed, with the maintenance
    // text as its message. Sessions that are already signed in stay as they are; pushMaintenance()
    // is what ends those.
    if (signInRequest && maintenance && session.started) {
        record(connection, type, QStringLiteral("refused for maintenance"));
        status(connection, ConnectionStatus_Started);
        status(connection, ConnectionStatus_Failed, Reason_ServerMaintenance, *maintenance);
        return;
    }
    // Good for one attempt: the flag is cleared before the answer, so the next sign-in goes
    // through again. releaseSignIns() sets it when it was told to fail but held nothing.
    if (signInRequest && failNextSignIn && session.started) {
        failNextSignIn = false;
        record(connection, type, QStringLiteral("failed on order"));
        status(connection, ConnectionStatus_Started);
        status(connection, ConnectionStatus_Failed, Reason_PasswordIncorrect);
        return;
    }
    // Start-up data is the one request allowed first; onStartup() sets started, and until then
    // requests end here with a violation.
    if (type != Cli_StartupData && !session.started) {
        record(connection, type, QStringLiteral("before start-up"));
        violation(ViolationKind::BeforeStartup, connection, type,
            QStringLiteral("%1 before CliStartupData").arg(QString::fromLatin1(requestTypeName(type))));
        // Without start-up data the engine has no bootstrap: sign-in attempts fail that way.
        if (type == Cli_InitSession || type == Cli_InitOTLSession || type == Cli_ReInitSession)
            status(connection, ConnectionStatus_Failed, Reason_BootstrapNotAvailable);
        return;
    }
    // Must come before dispatch(): it judges the request against the rooms the session is in and
    // has left, and the handlers for joining and leaving change exactly these.
    checkRoomRequestOrder(connection, session, type, *message);
    dispatch(connection, session, type, *message);
}

// The casts below are unchecked. They hold because newRequestMessage() built the object from the
// same type number, so a case must name the class made for its type there; a mismatch would be
// undefined behaviour, not an error.
void ChatServerPrivate::dispatch(int c, Session& s, int type, const google::protobuf::MessageLite& m)
{
    switch (type) {
    case Cli_StartupData:
        return onStartup(c, s, static_cast<const CliStartupData&>(m));
    case Cli_InitSession:
        return onInitSession(c, s, static_cast<const CliInitSession&>(m));
    case Cli_Challenge2FA:
        return onChallenge2FA(c, s, static_cast<const CliChallenge2FA&>(m));
    case Cli_Challenge2FARetry:
        return onChallenge2FARetry(c);
    case Cli_Auth2faInitUpdate:
        return onAuth2faInitUpdate(c, s, static_cast<const CliAuth2faInitUpdate&>(m));
    case Cli_Auth2faUpdateStatus:
        return onAuth2faUpdateStatus(c, s, static_cast<const CliAuth2faUpdateStatus&>(m));
    case Cli_Auth2faLookupStatus:
        return onAuth2faLookupStatus(c, s);
    case Cli_InitOTLSession:
        return onInitOtlSession(c, s, static_cast<const CliInitOTLSession&>(m));
    case Cli_InitiateCustomAuth:
        return onInitiateCustomAuth(c, static_cast<const CliInitiateCustomAuth&>(m));
    case Cli_ValidateCustomAuth:
        return onValidateCustomAuth(c, static_cast<const CliValidateCustomAuth&>(m));
    case Cli_AuthFirebaseValidation:
        return onFirebaseValidation(c, static_cast<const CliAuthFirebaseValidation&>(m));
    case Cli_AuthFirebaseLogin:
        return onFirebaseLogin(c, s, static_cast<const CliAuthFirebaseLogin&>(m));
    case Cli_AuthFirebaseRegistration:
        return onFirebaseRegistration(c, s, static_cast<const CliAuthFirebaseRegistration&>(m));
    case Cli_SecretAnswer:
        return onSecretAnswer(c, s, static_cast<const CliSecretAnswer&>(m));
    case Cli_ReInitSession:
        return onReInitSession(c, s);
    case Cli_ShutdownSession:
        return onShutdown(c, s);
    case Cli_GetMyRoomInfo:
        return onMyRoomInfo(c, s);
    case Cli_GetMultiUsersGeneralInfo:
        return onMultiUsers(c, static_cast<const CliGetMultiUsersGeneralInfo&>(m));
    // The joins by table, by group and as admin only look the room up here and pass on whether it
    // was found. onJoin() gives the refusals, so that not being signed in is reported ahead of a
    // missing room.
    case Cli_GroupJoinByTableID: {
        const auto& r = static_cast<const CliGroupJoinByTableID&>(m);
        record(c, type, QStringLiteral("table %1").arg(r.table_id()));
        // Only a note in the recorder: the join goes on and the client gets its answer from
        // onJoin().
        if (r.table_id() <= 0)
            violation(ViolationKind::BadRoomRequest, c, type, QStringLiteral("join without a table id"));
        WorldRoom room;
        const bool found = world.roomByTable(r.table_id(), &room);
        // Set ahead of onJoin(), which reads it from the session for the join event and to keep
        // the arrival from being announced.
        s.joinInvisible = r.invisible();
        // The id the client did not send goes along as 0. A failed join echoes both ids, so the
        // client can match the failure to the request it made.
        return onJoin(
            c, s, type, found, room, r.table_id(), 0, r.has_password(), QString::fromStdString(r.password()));
    }
    case Cli_JoinGroup: {
        const auto& r = static_cast<const CliJoinGroup&>(m);
        record(c, type, QStringLiteral("group %1").arg(r.group_id()));
        if (r.group_id() <= 0)
            violation(ViolationKind::BadRoomRequest, c, type, QStringLiteral("join without a group id"));
        WorldRoom room;
        const bool found = world.roomByGroup(r.group_id(), &room);
        s.joinInvisible = r.invisible();
        return onJoin(
            c, s, type, found, room, 0, r.group_id(), r.has_password(), QString::fromStdString(r.password()));
    }
    case Cli_GroupJoinAsAdminByTableID: {
        const auto& r = static_cast<const CliGroupJoinAsAdminByTableID&>(m);
        record(c, type, QStringLiteral("table %1 as admin").arg(r.table_id()));
        if (r.table_id() <= 0)
            violation(ViolationKind::BadRoomRequest, c, type, QStringLiteral("join without a table id"));
        // Clears what an earlier invisible join left in the session; this request has no such
        // choice.
        s.joinInvisible = false;
        WorldRoom room;
        const bool found = world.roomByTable(r.table_id(), &room);
        // No password goes along, and asking as admin grants nothing by itself: onJoin() works out
        // the privilege from the room's owner and admin list, so anybody else is still stopped by
        // a locked room.
        return onJoin(c, s, type, found, room, r.table_id(), 0, false, QString());
    }
    case Cli_JoinPrivateGroup:
        return onJoinPrivate(c, s, static_cast<const CliJoinPrivateGroup&>(m));
    case Cli_GroupRemove:
        return onLeave(c, s, static_cast<const CliGroupRemove&>(m));
    case Cli_GroupMessage:
        return onRoomMessage(c, s, static_cast<const CliGroupMessage&>(m));
    case Cli_GroupReconnectTcp: {
        // A new voice server for the room: the same simulated endpoint, handed out again.
        const auto& r = static_cast<const CliGroupReconnectTcp&>(m);
        record(c, type, QStringLiteral("group %1").arg(r.group_id()));
        // A request for a room the session is not in is recorded and gets no answer.
        if (!requireRoom(s, r.group_id()))
            return;
        SvrMoveGroupToNewGvs move;
        move.set_group_id(r.group_id());
        move.set_endpoint_host(kVoiceHost);
        // The same rule as in onJoin(), which has to stay in step with this one: group 12 is given
        // port 30012 both times.
        move.set_endpoint_port(30000 + r.group_id());
        emitEvent(c, move, Svr_MoveGroupToNewGvs);
        return;
    }
    case Cli_GroupVoiceMikeRequest:
        return onMikeRequest(c, s, static_cast<const CliGroupVoiceMikeRequest&>(m));
    case Cli_GroupVoiceCancelMikeRequest:
        return onMikeCancel(c, s, static_cast<const CliGroupVoiceCancelMikeRequest&>(m));
    case Cli_YouTubeControl:
        return onYouTubeControl(c, s, static_cast<const CliYouTubeControl&>(m));
    case Cli_StartVideoPublishing:
        return onStartVideoPublishing(c, s, static_cast<const CliStartVideoPublishing&>(m));
    case Cli_VideoStopPublishToGroup:
        return onStopVideoPublishing(c, s, static_cast<const CliVideoStopPublishToGroup&>(m));
    case Cli_StartVideoViewing:
        return onStartVideoViewing(c, s, static_cast<const CliStartVideoViewing&>(m));
    case Cli_StopVideoViewing:
        return onStopVideoViewing(c, static_cast<const CliStopVideoViewing&>(m));
    case Cli_GroupMuteStateChange:
        return onMute(c, s, static_cast<const CliGroupMuteStateChange&>(m));
    case Cli_PrivacyCheck:
        return onPrivacyCheck(c, s, static_cast<const CliPrivacyCheck&>(m));
    case Cli_ClientStatCounter:
        return onStatCounter(c, static_cast<const CliClientStatCounter&>(m));
    case Cli_InstantMessage:
        return onInstantMessage(c, s, static_cast<const CliInstantMessage&>(m));
    case Cli_ImDeleteConversation:
        return onDeleteConversation(c, s, static_cast<const CliImDeleteConversation&>(m));
    case Cli_SearchForUser:
        return onSearch(c, static_cast<const CliSearchForUser&>(m));
    case Cli_ModeChange:
        return onModeChange(c, s, static_cast<const CliModeChange&>(m));
    case Cli_SetShowGroupsImIn:
        return onShowGroupsImIn(c, s, static_cast<const CliSetShowGroupsImIn&>(m));
    case Cli_WatchUID:
        return onWatch(c, s, static_cast<const CliWatchUID&>(m));
    case Cli_ForgetUID:
        return onForget(c, s, static_cast<const CliForgetUID&>(m));
    case Cli_AddBuddyByInviteCode:
        return onAddBuddyByInviteCode(c, s, static_cast<const CliAddBuddyByInviteCode&>(m));
    case Cli_GetRoomsRecentlyVisited:
        return onRecentlyVisited(c, s);
    case Cli_AdminBlockUID:
        return onBlock(c, s, type, static_cast<const CliAdminBlockUID&>(m).target_uid(), true);
    case Cli_RemoveBlock:
        return onBlock(c, s, type, static_cast<const CliRemoveBlock&>(m).target_uid(), false);
    case Cli_PrivacyChange:
        return onPrivacyChange(c, s, static_cast<const CliPrivacyChange&>(m));
    case Cli_GetLiveNotifications:
        return onGetLiveNotifications(c, s);
    case Cli_UpdateLiveNotification:
        return onUpdateLiveNotification(c, s, static_cast<const CliUpdateLiveNotification&>(m));
    case Cli_UpdateMasterLiveNotificationsSwitch:
        return onUpdateMasterLiveSwitch(c, s, static_cast<const CliUpdateMasterLiveNotificationsSwitch&>(m));
    case Cli_GetMentionsGlobalNotificationsMute:
        return onGetMentionMute(c, s);
    case Cli_SetMentionsGlobalNotificationsMute:
        return onSetMentionMute(c, s, static_cast<const CliSetMentionsGlobalNotificationsMute&>(m));
    case Cli_RemoveVgiftIcon: {
        // Named in the record, whose time tests compare with the gift's duration.
        const auto& r = static_cast<const CliRemoveVgiftIcon&>(m);
        record(c, type,
            QStringLiteral("gift %1 uid %2 group %3").arg(r.gift_id()).arg(r.uid()).arg(r.group_id()));
        return;
    }
    case Cli_GetPrivateRoomsRecentlyVisited: {
        // No private rooms yet: an empty list, so the client's merge completes.
        record(c, type, QString());
        SvrGetPrivateGroupRecentlyVisited none;
        return emitEvent(c, none, Svr_GetPrivateGroupRecentlyVisited);
    }
    default:
        // Each of these helpers says by its return value whether the type was its own, so the
        // first that takes a request ends the chain. One that returned true for a foreign type
        // would keep it from the helpers after it and from the plain record at the end.
        if (onCallRequest(c, s, type, m))
            return;
        if (onCacheDataRequest(c, s, type, m))
            return;
        if (onImActionRequest(c, s, type, m))
            return;
        if (onRoomActionRequest(c, s, type, m))
            return;
        if (onRoomAdminConsoleRequest(c, s, type, m))
            return;
        if (isPrivateRoomRequest(type))
            return onPrivateRoomRequest(c, s, type, m);
        // Recorded and ignored, as a service that has nothing to say about it.
        record(c, type, QString());
        return;
    }
}

// The private-room table works out the answers; this method adds what the table cannot do, which
// is to record the request, send the serialized answers and put members out of a room that was
// deleted.
void ChatServerPrivate::onPrivateRoomRequest(
    int c, Session& s, int type, const google::protobuf::MessageLite& m)
{
    // Ends before the table is asked, since the answers are worked out for the session's uid and
    // nickname.
    if (!s.signedIn) {
        record(c, type, QStringLiteral("before sign-in"));
        return;
    }
    // A violation does not stop the request; the table still answers it.
    if (privateRoomAdminRequestLacksToken(type, m))
        violation(ViolationKind::BadCredentials, c, type,
            QStringLiteral("a private-room admin request without a join token"));
    // A deleted room ends for everybody in it: the members are put out as a closed room puts them
    // out; the owner's client leaves by itself on the deletion's answer.
    PrivateRoom deleting;
    // Looked up before the request is carried out: once the room is deleted its token no longer
    // leads to it, and the group id needed to find the members would be lost. The flag means only
    // that the token named a room, not that the deletion succeeded.
    const bool deletes = type == Cli_PrivateRoomAdmin_DeleteRoom
        && world.privateRooms().byToken(
            QString::fromStdString(static_cast<const CliPrivateRoomAdmin_DeleteRoom&>(m).join_token()),
            &deleting);
    QString summary;
    const std::vector<std::string> answers
        = answerPrivateRoomRequest(world.privateRooms(), s.uid, s.nickname, type, m, &summary);
    record(c, type, summary);
    // The requester's own answers go out ahead of the notices to the other members.
    for (const std::string& bytes : answers)
        deliver(c, bytes);
    PrivateRoom left;
    // Asks the table again to see whether the room is really gone. A refused deletion leaves it in
    // place, and nobody is put out.
    if (deletes && !world.privateRooms().byPrivateId(deleting.privateId, &left)) {
        for (int member : roomConnections(deleting.groupId)) {
            if (member == c)
                continue;
            SvrGroupBounceUID closed;
            closed.set_uid(0);
            closed.set_group_id(deleting.groupId);
            closed.set_action("kick");
            closed.set_admin_nickname(s.nickname.toStdString());
            closed.set_message("This room was deleted by its owner.");
            emitEvent(member, closed, Svr_GroupBounceUid);
            // The notice comes first, so the member learns the reason before the room is taken
            // from its session. The loop walks a list made beforehand, so removing the room from
            // the sessions does not disturb it.
            leaveRoom(member, sessions.at(member), deleting.groupId);
        }
    }
}

void ChatServerPrivate::onStartup(int c, Session& s, const CliStartupData& r)
{
    // A repeated one is fine: the client sends it again after its endpoints or override change.
    QStringList endpoints;
    QString set;
    for (const std::string& endpoint : r.bootstrap_endpoints()) {
        endpoints << QString::fromStdString(endpoint);
        // The first endpoint that belongs to a set decides which bootstrap data is answered; later
        // endpoints are still recorded but do not change the choice.
        if (set.isEmpty())
            set = bootstrapSetOf(endpoints.last());
    }
    record(c, Cli_StartupData,
        QStringLiteral("%1 bootstrap endpoints: %2")
            .arg(r.bootstrap_endpoints_size())
            .arg(endpoints.join(' ')));
    // Present but empty is fine: a client that no installer gave an install id sends "".
    if (!r.device_info().has_device_uuid())
        violation(ViolationKind::BadStartupData, c, Cli_StartupData,
            QStringLiteral("device_info without device_uuid"));
    if (r.bootstrap_endpoints_size() == 0)
        violation(
            ViolationKind::BadStartupData, c, Cli_StartupData, QStringLiteral("no bootstrap_endpoints"));
    // Opens the gate in handle() for the other requests. It is set even when a violation was noted
    // above, so a client with incomplete start-up data can still go on to sign in.
    s.started = true;
    SvrBootstrapData boot;
    // The data is chosen from bootstrapJson at each start-up request, so a change made with
    // setBootstrapJson() reaches a client with its next one.
    boot.set_json(bootstrapForSet(bootstrapJson, set).toStdString());
    boot.set_from_cache(false);
    emitEvent(c, boot, Svr_BootstrapData);
    SvrStartupData startup;
    startup.set_startup_value(kStartupValue);
    emitEvent(c, startup, Svr_StartupData);
}

// Signs in by nickname or uid with a password. The order matters: a scripted answer comes before
// any lookup, the password before anything is said about a second step, and a session already
// running is ended only once the password was right.
void ChatServerPrivate::onInitSession(int c, Session& s, const CliInitSession& r)
{
    const QString nickname = QString::fromStdString(r.nickname());
    // The password never reaches the record.
    record(c, Cli_InitSession, QStringLiteral("nickname \"%1\" uid %2").arg(nickname).arg(r.uid()));
    // A nickname with a scripted answer never reaches the user table, so it works for names that
    // no user has.
    if (answerAsScripted(c, nickname))
        return;
    WorldUser user;
    // The nickname has precedence and the uid counts only when the nickname is empty. A misspelt
    // nickname sent with a valid uid therefore fails and does not fall back to the uid.
    bool found = !nickname.isEmpty() ? world.userByNickname(nickname, &user) : false;
    if (!found && nickname.isEmpty() && r.uid() > 0)
        found = world.user(r.uid(), &user);
    if (!found) {
        status(c, ConnectionStatus_Started);
        status(c, ConnectionStatus_Failed, Reason_NicknameNotFound, nicknameNotFoundText());
        return;
    }
    // Bots have no password, so nothing matches theirs.
    if (!user.password.matches(QString::fromStdString(r.password()))) {
        status(c, ConnectionStatus_Started);
        status(c, ConnectionStatus_Failed, Reason_PasswordIncorrect);
        return;
    }
    // The connection is signing in anew, perhaps as somebody else: the old user's rooms and
    // presence have to be wound up under the old uid before signIn() overwrites it. The client is
    // not told of a disconnection, as it asked for this itself.
    if (s.signedIn)
        signOut(c, s, false);
    // Either step returning true ends this request without a sign-in. The second is not tried when
    // the first has taken over, so a user is not given both at the same time.
    if (askSecretQuestion(c, user) || challengeTwoStep(c, user))
        return;
    signIn(c, s, user);
}

// Signs the session's user in again without a password. This relies on signOut() leaving uid in
// the session; on a connection where nobody has signed in there is no uid, and the answer is
// ReAuthWrong.
void ChatServerPrivate::onReInitSession(int c, Session& s)
{
    record(c, Cli_ReInitSession, QString());
    WorldUser user;
    if (s.uid > 0 && world.user(s.uid, &user)) {
        if (s.signedIn)
            signOut(c, s, false);
        signIn(c, s, user);
    } else {
        status(c, ConnectionStatus_Started);
        status(c, ConnectionStatus_Failed, Reason_ReAuthWrong);
    }
}

// Marks the session signed in and then sends the whole login sequence in a fixed order. The
// marking comes first because isOnline(), which stateOf() and the presence announcement rely on,
// looks at the sessions. Callers must have checked the credentials and ended an earlier sign-in on
// this connection.
void ChatServerPrivate::signIn(int c, Session& s, const WorldUser& user)
{
    s.signedIn = true;
    s.uid = user.uid;
    s.nickname = user.nickname;
    SvrUserId id;
    id.set_uid(user.uid);
    id.set_nickname(user.nickname.toStdString());
    emitEvent(c, id, Svr_UserID);
    status(c, ConnectionStatus_Started);
    status(c, ConnectionStatus_Succeeded);

    WorldRoom ownRoom;
    // Table id 0 stands for having no room of one's own; a table id the world does not know is
    // treated the same.
    const bool hasRoom = user.ownRoomTableId > 0 && world.roomByTable(user.ownRoomTableId, &ownRoom);
    SvrMyInfoUpdate info;
    // False marks the full record. pushMyInfo() and onShowGroupsImIn() send the same event with
    // true and only the fields that changed.
    info.set_is_update(false);
    info.set_uid(user.uid);
    info.set_nickname(user.nickname.toStdString());
    info.set_login_key(user.loginKey.toStdString());
    info.set_invite_code(inviteCodeOf(user.uid).toStdString());
    if (ServiceTier_IsValid(user.serviceTier))
        info.set_service_tier(static_cast<ServiceTier>(user.serviceTier));
    // A privacy level changed during the run is kept by uid and so survives signing out; a user
    // who never changed it has "A".
    info.set_privacy_level(privacyLetters.value(user.uid, QStringLiteral("A")).toStdString());
    info.set_max_achievement_level(10);
    info.set_achievement_level(user.achievementLevel);
    info.set_show_ads(user.showAds);
    info.set_credits(creditsOf(user));
    if (stickerPacks.contains(user.uid))
        info.set_sticker_pack_ids(stickerPacks.value(user.uid).join(QLatin1Char(',')).toStdString());
    if (!user.flair.isEmpty())
        info.add_flair_icons()->set_icon_name(user.flair.toStdString());
    if (user.bigSpenderTier != 0)
        info.set_big_spender_tier(user.bigSpenderTier);
    if (!user.pictureName.isEmpty())
        info.set_profile_picture(user.pictureName.toStdString());
    info.set_adult_rooms_allowed(user.adultRoomsAllowed);
    info.set_restricted_rooms_allowed(user.restrictedRoomsAllowed);
    if (RoomRole_IsValid(user.role) && user.role != 0)
        info.set_role(static_cast<RoomRole>(user.role));
    // Small room-invitation limits, so a client's limit path shows with a few contacts.
    info.set_invite_batch_limit(kInviteBatchLimit);
    info.set_invite_window_seconds(kInviteWindowSeconds);
    info.set_invite_window_limit(kInviteWindowLimit);
    // A gift keeps its receiver's lines highlighted this long; zero would end it within the second.
    info.mutable_info_flags()->set_activity_window_seconds(300);
    if (!user.nameColor.isEmpty())
        info.set_name_color(user.nameColor.toStdString());
    if (hasRoom) {
        // The room number clients join the own room by ("Open my Room"): its table id.
        info.set_my_group_id(ownRoom.tableId);
        info.set_my_room_name(ownRoom.name.toStdString());
    }
    // Being in the map is what turns two-step on, and the value is the phone reported with it. One
    // lookup serves both fields, so they cannot disagree.
    const auto twoStep = twoStepPhones.constFind(user.uid);
    info.set_two_step_enabled(twoStep != twoStepPhones.constEnd());
    if (twoStep != twoStepPhones.constEnd())
        info.set_two_step_phone(twoStep->toStdString());
    emitEvent(c, info, Svr_MyInfoUpdate);

    SvrModeChange mode;
    mode.set_state(SvrBuddyState_Online);
    // A message set during the run has precedence over the one the world gives the user, the same
    // rule as in stateOf(); signing in again therefore keeps it.
    mode.set_status_message(statusMessages.value(user.uid, user.statusMessage).toStdString());
    emitEvent(c, mode, Svr_ModeChange);

    SvrColorLegend legend;
    const char* const colours[][2]
        = { { "1", "(216,27,96,255)" }, { "2", "(30,136,229,255)" }, { "3", "(67,160,71,255)" } };
    for (const auto& colour : colours) {
        SvrColorLegendItem* item = legend.add_items();
        item->set_color_code(colour[0]);
        item->set_display_color(colour[1]);
    }
    emitEvent(c, legend, Svr_ColorLegend);

    SvrBuddyList buddies;
    for (int uid : user.buddies) {
        WorldUser b;
        // Contacts the world does not know are skipped rather than sent without a name. The loop
        // over the states below skips the same ones, so a state is not sent for a contact missing
        // from the list.
        if (!world.user(uid, &b))
            continue;
        SvrBuddy* entry = buddies.add_buddies();
        entry->set_uid(b.uid);
        entry->set_nickname(b.nickname.toStdString());
    }
    emitEvent(c, buddies, Svr_BuddyList);
    // A second pass, because the states come after the complete list: a state event names only a
    // uid, and the list is what introduces it as a contact.
    for (int uid : user.buddies) {
        WorldUser b;
        if (world.user(uid, &b))
            emitEvent(c, *stateOf(b).get(), Svr_UIDStateChange);
    }

    SvrListBlockedUIDs blocked;
    for (int uid : user.blocked) {
        WorldUser b;
        if (!world.user(uid, &b))
            continue;
        SvrListBlockedUIDsResponse* entry = blocked.add_blocked_users();
        entry->set_nickname(b.nickname.toStdString());
        entry->set_uid(b.uid);
    }
    emitEvent(c, blocked, Svr_ListBlockedUIDs);

    // Sent even when empty: deep links wait for it.
    SvrGroupsIAdminList admin;
    for (const WorldRoom& room : world.rooms()) {
        if (room.ownerUid != user.uid && !room.admins.contains(user.uid))
            continue;
        SvrGroupIAdmin* entry = admin.add_groups();
        entry->set_id(room.tableId);
        entry->set_group_name(room.name.toStdString());
        // The protocol's kinds: "OB" an own public room, "B" one the user administers.
        entry->set_admin_kind(room.ownerUid == user.uid ? "OB" : "B");
        if (!room.imageName.isEmpty())
            entry->set_image_name(room.imageName.toStdString());
    }
    // Private rooms are kept in a table of their own. Their entries carry the private id where the
    // public ones above carry the table id, so the kind has to be read before the id; the join
    // token comes along because a private room is joined by token.
    for (const PrivateRoom& room : world.privateRooms().ownedBy(user.uid)) {
        SvrGroupIAdmin* entry = admin.add_groups();
        entry->set_id(room.privateId);
        entry->set_group_name(room.name.toStdString());
        entry->set_admin_kind("OP");
        entry->set_join_token(room.joinToken.toStdString());
    }
    emitEvent(c, admin, Svr_GroupsIAdminList);

    SvrConversations conversations;
    for (const WorldConversation& conv : world.conversationsOf(user.uid))
        fillConversationEntry(conversations.add_conversations(), conv, user.uid);
    emitEvent(c, conversations, Svr_Conversations);

    SvrHistoryServiceTokenRequestOut historyToken;
    historyToken.set_token(world.imHistoryToken(user.uid).toStdString());
    emitEvent(c, historyToken, Svr_HistoryServiceTokenRequestOut);

    SvrGroupFavoritesList favourites = favouritesListOf(user.uid);
    emitEvent(c, favourites, Svr_GroupFavoritesList);

    // These two markers close the login sequence, so an event that belongs to signing in has to be
    // sent before them.
    emitBare(c, Svr_LoginSeqComplete);
    emitBare(c, Svr_LoginRelatedStatusChangesCompleted);

    // The others hear of the user last, when the user's own sequence is complete.
    announcePresence(user.uid, c);
}

// The user-information event's status is a number of its own: 30 online, 70 away, 50 busy, 90 do
// not disturb, 110 invisible, 120 idle, 0 offline.
int ChatServerPrivate::webStatusCode(const SvrUIDStateChange& state)
{
    switch (state.state()) {
    case SvrBuddyState_Online:
        return 30;
    case SvrBuddyState_Away:
        return 70;
    case SvrBuddyState_Busy:
        return 50;
    case SvrBuddyState_Dnd:
        return 90;
    case SvrBuddyState_Invisible:
        return 110;
    case SvrBuddyState_Idle:
        return 120;
    default:
        return 0;
    }
}

// Builds the picture others get of a user. It is put together in layers, where a later one
// overwrites an earlier one, so the order of the blocks decides what is seen.
std::unique_ptr<SvrUIDStateChange> ChatServerPrivate::stateOf(const WorldUser& u) const
{
    auto e = std::make_unique<SvrUIDStateChange>();
    e->set_uid(u.uid);
    e->set_state(isOnline(u.uid) ? SvrBuddyState_Online : SvrBuddyState_Offline);
    // An entry in presence replaces the state worked out from the sessions.
    if (presence.contains(u.uid))
        e->set_state(static_cast<SvrBuddyState>(presence.value(u.uid)));
    if (!u.nameColor.isEmpty())
        e->set_name_color(u.nameColor.toStdString());
    // The message the user set this run, else the world's.
    const QString statusMessage = statusMessages.value(u.uid, u.statusMessage);
    if (!statusMessage.isEmpty())
        e->set_display_name(statusMessage.toStdString());
    e->set_achievement_level(u.achievementLevel);
    e->set_big_spender_tier(u.bigSpenderTier);
    if (!u.pictureName.isEmpty())
        e->set_picture_name(u.pictureName.toStdString());
    const QString flair = flairs.value(u.uid, u.flair);
    if (!flair.isEmpty())
        e->add_flair_icons()->set_icon_name(flair.toStdString());
    // The crown's pair is the achievement level and the gift id; the level set just above from the
    // user is overwritten.
    if (crowns.contains(u.uid)) {
        e->set_achievement_level(crowns.value(u.uid).first);
        e->set_gift_id(crowns.value(u.uid).second);
    }
    // In a room: field 8 names it and the group is listed with its table.
    WorldRoom room;
    // The room's name goes into the same field as the status message and replaces it. A table id
    // that leads to no room leaves the message standing.
    if (roomTables.contains(u.uid) && world.roomByTable(roomTables.value(u.uid), &room)) {
        e->set_display_name(room.name.toStdString());
        e->set_group_id(room.groupId);
        auto* group = e->add_broadcast_groups();
        group->set_table_id(room.tableId);
        group->set_group_id(room.groupId);
        group->set_string_3(room.name.toStdString());
    }
    return e;
}

// Tells the others about a user's current state. The state is computed here and not passed in, so
// a caller must have changed the session or the message before the call. The connection given as
// except is passed over; onModeChange() gives -1 to pass over none.
void ChatServerPrivate::announcePresence(int uid, int except)
{
    WorldUser u;
    if (!world.user(uid, &u))
        return;
    // The web services' user information reads it from here.
    world.setStatusCode(uid, webStatusCode(*stateOf(u)));
    // Contacts hear it, and so does everyone who has a conversation with the user.
    QSet<int> partners;
    // A conversation is stored once per pair as low and high, so the partner is whichever of the
    // two is not this user: for uid 7 in the pair 3 and 7 it is 3.
    for (const WorldConversation& conversation : world.conversationsOf(uid))
        partners.insert(conversation.low == uid ? conversation.high : conversation.low);
    for (const auto& [id, s] : sessions) {
        // The user's other sessions are passed over as well, since this event is about somebody
        // else's state.
        if (id == except || !s.signedIn || s.uid == uid)
            continue;
        WorldUser watcher;
        // Being a contact is one-sided: what counts is whether the watcher has this user in the
        // list, not the reverse.
        if (partners.contains(s.uid) || (world.user(s.uid, &watcher) && watcher.buddies.contains(uid))) {
            auto e = stateOf(u);
            emitEvent(id, *e, Svr_UIDStateChange);
        }
    }
}

// Ends the user's part of a session but keeps the session itself and its uid, which
// onReInitSession() needs. tellClient adds the Disconnected status; dropped says that the
// connection itself is gone and reverses the order of leaving rooms and going offline.
void ChatServerPrivate::signOut(int c, Session& s, bool tellClient, bool dropped)
{
    // Checks held for this session are over with it.
    for (auto it = heldPrivacyChecks.begin(); it != heldPrivacyChecks.end();) {
        // The slash is part of the comparison: for connection 1 it matches "1/..." but not
        // "12/...", which belongs to another connection.
        if (it->startsWith(QStringLiteral("%1/").arg(c)))
            it = heldPrivacyChecks.erase(it);
        else
            ++it;
    }
    // A list of its own, because leaveRoom() takes each room out of s.rooms while the loops below
    // walk it.
    const QList<int> rooms = s.rooms.values();
    const int uid = s.uid;
    // A program that signs out leaves its rooms first, as a user who leaves them would; one whose
    // connection just went is gone first, and its rooms lose it after: the others learn that it
    // is gone, not that it left.
    if (!dropped) {
        for (int groupId : rooms)
            leaveRoom(c, s, groupId);
    }
    // Must be cleared before isOnline() is asked below, or this very session would still count and
    // the user would never be announced as gone.
    s.signedIn = false;
    // A change of the two-step settings belongs to the session that asked for it.
    twoStepUpdates.remove(c);
    if (tellClient)
        status(c, ConnectionStatus_Disconnected);
    // Others are told only when the last session of the user has ended. A shutdown request can
    // also come on a connection where nobody signed in; the check on uid keeps that from
    // announcing anyone.
    if (uid > 0 && !isOnline(uid))
        announcePresence(uid, c);
    if (dropped) {
        for (int groupId : rooms)
            leaveRoom(c, s, groupId);
    }
}

void ChatServerPrivate::onShutdown(int c, Session& s)
{
    record(c, Cli_ShutdownSession, QString());
    // The connection and its session stay, so the client may sign in again without sending
    // start-up data a second time.
    signOut(c, s, true);
}

// Gets an answer in any case: table id 0 tells the client that there is no own room, and a session
// that is not signed in hears the same.
void ChatServerPrivate::onMyRoomInfo(int c, const Session& s)
{
    record(c, Cli_GetMyRoomInfo, QString());
    SvrMyRoomInfo info;
    WorldUser user;
    WorldRoom room;
    if (s.signedIn && world.user(s.uid, &user) && user.ownRoomTableId > 0
        && world.roomByTable(user.ownRoomTableId, &room)) {
        info.set_table_id(room.tableId);
        info.set_group_name(room.name.toStdString());
        info.set_rating(room.rating.toStdString());
    } else {
        info.set_table_id(0);
    }
    emitEvent(c, info, Svr_MyRoomInfo);
}

void ChatServerPrivate::onMultiUsers(int c, const CliGetMultiUsersGeneralInfo& r)
{
    record(c, Cli_GetMultiUsersGeneralInfo, QStringLiteral("%1 users").arg(r.uids_size()));
    SvrMultiUsersGeneralInfo out;
    for (int uid : r.uids()) {
        WorldUser u;
        // Unknown uids are left out, so the answer can be shorter than the request and must be
        // matched by uid, not by position.
        if (!world.user(uid, &u))
            continue;
        SvrUserGeneralInfo* info = out.add_users();
        info->set_type(Svr_MultiUsersGeneralInfo);
        info->set_uid(u.uid);
        info->set_nickname(u.nickname.toStdString());
        info->set_achievement_level(u.achievementLevel);
        if (!u.nameColor.isEmpty())
            info->set_name_color(u.nameColor.toStdString());
        // This event carries the number from webStatusCode(), not the state value that the
        // presence events use.
        info->set_status_code(webStatusCode(*stateOf(u)));
        if (!u.pictureName.isEmpty())
            info->set_picture_name(u.pictureName.toStdString());
    }
    emitEvent(c, out, Svr_MultiUsersGeneralInfo);
}

// A failed join is the general failure event with a room part inside. Both ids are filled in, 0
// where one is not known, and code stays absent unless the client has to tell the failure apart,
// as it does for a wrong password.
void ChatServerPrivate::joinFailed(
    int c, int requestType, int groupId, int tableId, const QString& text, const char* code)
{
    SvrEventFailed failed;
    failed.set_request_type(requestType);
    failed.set_text(text.toStdString());
    if (code)
        failed.set_code(code);
    failed.set_show_text(true);
    SvrGroupEventFailed* group = failed.mutable_group_failed();
    group->set_group_id(groupId);
    group->set_table_id(tableId);
    emitEvent(c, failed, Svr_EventFailed);
}

// Where the joins end up, public and private. The refusals come first and change nothing in the
// session. room may hold nothing but defaults until found has been checked, which is why the first
// two refusals echo the ids the client sent.
void ChatServerPrivate::onJoin(int c, Session& s, int type, bool found, const WorldRoom& room, int tableId,
    int groupId, bool hasPassword, const QString& password)
{
    if (!s.signedIn) {
        joinFailed(c, type, groupId, tableId, QStringLiteral("You are not signed in."), nullptr);
        return;
    }
    if (!found) {
        joinFailed(c, type, groupId, tableId, QStringLiteral("This room does not exist."), nullptr);
        return;
    }
    // take() removes the entry, so an ordered failure hits one join and the next attempt succeeds.
    // The entries go by table id, and private rooms are not entered under one.
    if (room.privateId == 0 && failingJoins.contains(room.tableId)) {
        joinFailed(c, type, room.groupId, room.tableId, failingJoins.take(room.tableId), nullptr);
        return;
    }
    // The owner and the admins need no password, and the join event reports the same value as
    // is_admin.
    const bool privileged = room.ownerUid == s.uid || room.admins.contains(s.uid);
    if (room.lockword.isSet() && !privileged) {
        // No password and a wrong one are answered differently: the first gets the locked event,
        // which lets the client ask for one, the second a failure with its own code.
        if (!hasPassword || password.isEmpty()) {
            SvrGroupIsLocked locked;
            locked.set_group_id(room.groupId);
            emitEvent(c, locked, Svr_GroupIsLocked);
            return;
        }
        if (!room.lockword.matches(password)) {
            joinFailed(c, type, room.groupId, room.tableId,
                QStringLiteral("The room password is not correct."), "password_incorrect");
            return;
        }
    }
    // Joining a room the session is already in starts over. Leaving first takes the member out of
    // the others' lists, so the arrival sent further down does not add the user a second time.
    if (s.rooms.contains(room.groupId))
        leaveRoom(c, s, room.groupId);

    SvrGroupVoiceIpPort voice;
    voice.set_group_id(room.groupId);
    voice.set_endpoint_host(kVoiceHost);
    voice.set_endpoint_port(30000 + room.groupId);
    emitEvent(c, voice, Svr_GroupVoiceIpPort);

    WorldUser owner;
    world.user(room.ownerUid, &owner);
    SvrGroupJoin join;
    join.set_group_id(room.groupId);
    // Three forms of one event: a passing private room has kind 3 and no id of its own, a stored
    // private room kind 2 with its private id, a public room class 0 with its table id. The client
    // learns from these which id to use later.
    if (room.transientPrivate) {
        join.set_group_class(1);
        join.set_private_kind(3);
    } else if (room.privateId > 0) {
        join.set_group_class(1);
        join.set_private_kind(2);
        join.set_private_id(room.privateId);
    } else {
        join.set_table_id(room.tableId);
        join.set_group_class(0);
    }
    join.set_category_id(room.category);
    join.set_subcategory_id(room.subcategory);
    join.set_group_name(room.name.toStdString());
    join.set_rating(room.rating.toStdString());
    join.set_is_admin(privileged);
    join.set_owner_nickname(owner.nickname.toStdString());
    join.set_owner_uid(room.ownerUid);
    join.set_audio_channel_count(room.audioChannels);
    if (!room.imageName.isEmpty())
        join.set_image_name(room.imageName.toStdString());
    join.set_int_38(0);
    join.set_role(room.ownerUid == s.uid ? RoleRoomOwner
                                         : (room.admins.contains(s.uid) ? RoleRoomAdmin : RoleRegularUser));
    join.set_mic_timer_seconds(room.micTimerSeconds);
    join.set_is_invisible(s.joinInvisible);
    join.set_reddot_text_mode(room.textRestricted);
    join.set_reddot_video_mode(webcamRestrictedRooms.contains(room.groupId));
    // The token is handed out only where there is history to fetch, so its absence tells the
    // client that the room keeps none.
    if (room.keepsHistory)
        join.set_history_token(world.roomHistoryToken(s.uid, room.groupId).toStdString());
    emitEvent(c, join, Svr_GroupJoin);

    // The session has to be in the room before the counts and the member list are made, as both
    // read it from the sessions; otherwise the newcomer would be missing from the list it is about
    // to get.
    s.rooms.insert(room.groupId);
    s.leftRooms.remove(room.groupId);
    tellDirectoryCounts(room.groupId);
    // Worked out anew at each join, so a right that was withdrawn since the last visit does not
    // linger in the session.
    if (privileged)
        s.adminRooms.insert(room.groupId);
    else
        s.adminRooms.remove(room.groupId);
    if (room.privateId == 0) {
        QVector<QPair<int, qint64>>& mine = visited[s.uid];
        // The list is newest first with each room once: a user who visited 5, 3 and 9 and now
        // joins 3 gets 3, 5, 9. It is kept by uid, so sessions of one user share it and it
        // outlasts them.
        mine.erase(std::remove_if(mine.begin(), mine.end(),
                       [&](const QPair<int, qint64>& v) { return v.first == room.tableId; }),
            mine.end());
        mine.prepend({ room.tableId, serviceMSecsSinceEpoch() });
    }
    // The member list goes out in chunks of 100, as the service sends big rooms; the last chunk
    // (possibly empty) closes the list.
    const QVector<int> everyone = roomMembers(room);
    constexpr int kMemberChunk = 100;
    // The test for 0 makes the first pass run even for an empty list, since the client waits for
    // the closing mark. 250 members go out as 100, 100 and 50; 200 go out as two chunks, the
    // second already marked complete.
    for (int from = 0; from == 0 || from < everyone.size(); from += kMemberChunk) {
        SvrGroupMember members;
        members.set_group_id(room.groupId);
        for (int i = from; i < std::min<int>(from + kMemberChunk, everyone.size()); ++i)
            fillMember(members.add_members(), everyone[i], room);
        members.set_list_complete(from + kMemberChunk >= everyone.size());
        emitEvent(c, members, Svr_GroupMember);
    }

    // Who is talking is the audio engine's news (WorldRoom::talkers), not the chat service's.

    if (!room.topic.isEmpty()) {
        SvrGroupStaticMessage topic;
        topic.set_group_id(room.groupId);
        topic.set_text(room.topic.toStdString());
        emitEvent(c, topic, Svr_GroupStaticMessage);
    }

    // The others see the newcomer once (a second session of the same user adds nobody).
    // Nobody sees an invisible newcomer arrive.
    bool alreadyThere = room.residents.contains(s.uid) || s.joinInvisible;
    for (int other : roomConnections(room.groupId)) {
        // The connection itself is left out of the comparison, as it was added to the room above
        // and would always match.
        if (other != c && sessions.at(other).uid == s.uid)
            alreadyThere = true;
    }
    if (!alreadyThere) {
        for (int other : roomConnections(room.groupId)) {
            if (other == c)
                continue;
            SvrGroupHasNewMember joined;
            joined.set_group_id(room.groupId);
            // The record is the one the member list uses, so a member looks the same whether it
            // was there first or arrived later.
            fillMember(joined.mutable_member(), s.uid, room);
            emitEvent(other, joined, Svr_GroupHasNewMember);
        }
    }
    // The bots of the room greet the newcomer once, to him alone: the room's history keeps none
    // of it, so no later join finds a pile of greetings.
    if (botsTalk && !s.joinInvisible) {
        for (int botUid : room.residents) {
            WorldUser bot;
            if (!world.user(botUid, &bot) || !bot.isBot || bot.bot.greeting.isEmpty())
                continue;
            // The greeting takes a fresh message id although no line is stored under it, and it is
            // sent straight to this connection instead of through broadcastLine().
            SvrGroupMsgJsonOut greeting;
            greeting.set_group_id(room.groupId);
            greeting.set_uid(botUid);
            greeting.set_text(bot.bot.greeting.toStdString());
            greeting.set_message_id(std::to_string(world.nextMessageId()));
            if (!bot.nameColor.isEmpty())
                greeting.set_text_color(bot.nameColor.toStdString());
            emitEvent(c, greeting, Svr_GroupMsgJsonOut);
        }
    }
}

void ChatServerPrivate::onJoinPrivate(int c, Session& s, const CliJoinPrivateGroup& r)
{
    // The token admits to the room: it stays out of the record.
    record(c, Cli_JoinPrivateGroup, r.has_lockword() ? QStringLiteral("with password") : QString());
    PrivateRoom privateRoom;
    const bool found = world.privateRooms().byToken(QString::fromStdString(r.join_token()), &privateRoom);
    // The password is checked here because it lives in the private-room record. The owner is let
    // in without it, and a session that is not signed in skips the check so that onJoin() can give
    // it the proper refusal first.
    if (found && !privateRoom.lockword.isEmpty() && privateRoom.ownerUid != s.uid && s.signedIn) {
        const QString lockword = QString::fromStdString(r.lockword());
        if (lockword.isEmpty()) {
            SvrGroupJoinPrivateRequiresLockword locked;
            locked.set_string_2(std::string());
            locked.set_private_id(privateRoom.privateId);
            emitEvent(c, locked, Svr_GroupJoinPrivateRequiresLockword);
            return;
        }
        if (lockword != privateRoom.lockword) {
            joinFailed(c, Cli_JoinPrivateGroup, privateRoom.groupId, 0,
                QStringLiteral("The room password is not correct."), "password_incorrect");
            return;
        }
    }
    // The private room is dressed as a WorldRoom so that onJoin() can treat both kinds alike. Its
    // lockword is left unset, as that check is already done. With an unknown token the fields stay
    // at their defaults and onJoin() stops on found.
    WorldRoom room;
    room.groupId = privateRoom.groupId;
    room.privateId = privateRoom.privateId;
    room.name = privateRoom.name;
    room.ownerUid = privateRoom.ownerUid;
    // The join answer names the room's picture, as for a public room: without it the room shows none.
    room.imageName = privateRoom.imageName;
    room.audioChannels = 2;
    room.keepsHistory = false;
    room.crowd = privateCrowds.value(privateRoom.groupId);
    onJoin(c, s, Cli_JoinPrivateGroup, found, room, 0, privateRoom.groupId, false, QString());
}

// Takes one session out of a room and tells the others if the person is really gone. No answer
// goes to the leaving client, and a room the session is not in changes nothing in its set.
void ChatServerPrivate::leaveRoom(int c, Session& s, int groupId)
{
    // Comes first: the counts and the searches below work on the sessions, and this one must no
    // longer appear as being in the room.
    s.rooms.remove(groupId);
    tellDirectoryCounts(groupId);
    // Private rooms are not in the world's table: nobody lives in them.
    WorldRoom room;
    // Residents belong to the room without being connected, so their going is no loss to the
    // member list.
    if (world.roomByGroup(groupId, &room) && room.residents.contains(s.uid))
        return;
    for (int other : roomConnections(groupId)) {
        if (sessions.at(other).uid == s.uid)
            return; // still there through another session
    }
    for (int other : roomConnections(groupId)) {
        if (other == c)
            continue;
        SvrGroupLostMember lost;
        lost.set_group_id(groupId);
        lost.set_uid(s.uid);
        emitEvent(other, lost, Svr_GroupLostMember);
    }
}

void ChatServerPrivate::onLeave(int c, Session& s, const CliGroupRemove& r)
{
    record(c, Cli_GroupRemove, QStringLiteral("group %1").arg(r.group_id()));
    // Noted even when the session was not in the room, and taken back by the next join. It records
    // that the client itself asked to leave, which being put out does not.
    s.leftRooms.insert(r.group_id());
    if (s.rooms.contains(r.group_id()))
        leaveRoom(c, s, r.group_id());
}

// A message is confirmed whatever becomes of it, with the client's own id so that the pending line
// can be found. A refused one has success false, a text and the message id "0"; nothing is stored
// or sent on for it.
void ChatServerPrivate::onRoomMessage(int c, Session& s, const CliGroupMessage& r)
{
    record(c, Cli_GroupMessage,
        QStringLiteral("group %1 client id %2")
            .arg(r.group_id())
            .arg(QString::fromStdString(r.client_message_id())));
    SvrGroupMsgConfirm confirm;
    confirm.set_group_id(r.group_id());
    confirm.set_client_message_id(r.client_message_id());
    const QString text = QString::fromStdString(r.text());
    if (!s.signedIn || !s.rooms.contains(r.group_id())) {
        confirm.set_message_id("0");
        confirm.set_success(false);
        confirm.set_error_text("You are not in this room.");
        emitEvent(c, confirm, Svr_GroupMsgConfirm);
        return;
    }
    // Trimming is only for this test; the line is stored and sent on with its blanks as typed.
    if (text.trimmed().isEmpty()) {
        confirm.set_message_id("0");
        confirm.set_success(false);
        confirm.set_error_text("The message is empty.");
        emitEvent(c, confirm, Svr_GroupMsgConfirm);
        return;
    }
    const QString color = QString::fromStdString(r.font_color());
    // Storing the line gives the id, and the confirmation and the others' copies carry that same
    // id. A later revision of the line names it by this id.
    const qint64 id = world.addRoomLine(r.group_id(), s.uid, text, color);
    confirm.set_message_id(std::to_string(id));
    confirm.set_success(true);
    emitEvent(c, confirm, Svr_GroupMsgConfirm);
    // The sender's own line is already in its chat log as pending: no echo to it.
    broadcastLine(r.group_id(), s.uid, text, color, id, c);
}

// Sends a line that is already stored; the id comes from addRoomLine(), and calling this without
// storing would show a line the history does not have. One connection can be passed over, or none
// with -1, as for lines spoken by bots and from outside.
void ChatServerPrivate::broadcastLine(
    int groupId, int uid, const QString& text, const QString& color, qint64 id, int except)
{
    for (int other : roomConnections(groupId)) {
        if (other == except)
            continue;
        SvrGroupMsgJsonOut line;
        line.set_group_id(groupId);
        line.set_uid(uid);
        line.set_text(text.toStdString());
        line.set_message_id(std::to_string(id));
        if (!color.isEmpty())
            line.set_text_color(color.toStdString());
        emitEvent(other, line, Svr_GroupMsgJsonOut);
    }
}

// A quiet check for handlers whose request has no failure answer: they record the request and
// return.
bool ChatServerPrivate::requireRoom(const Session& s, int groupId) const
{
    return s.signedIn && s.rooms.contains(groupId);
}

void ChatServerPrivate::onMikeRequest(int c, Session& s, const CliGroupVoiceMikeRequest& r)
{
    record(c, Cli_GroupVoiceMikeRequest, QStringLiteral("group %1").arg(r.group_id()));
    if (!requireRoom(s, r.group_id()))
        return;
    const qint64 stamp = serviceMSecsSinceEpoch();
    auto& queue = micQueues[r.group_id()];
    // One place in the queue per person. Asking again, from this or another session, does not move
    // the user back or add a second entry.
    if (std::none_of(queue.begin(), queue.end(), [&s](const auto& entry) { return entry.first == s.uid; }))
        queue.append({ s.uid, stamp });
    // Goes to the requester's own connection as well, since it has no other confirmation.
    for (int other : roomConnections(r.group_id())) {
        SvrGroupVoiceMikeRequest e;
        e.set_uid(s.uid);
        e.set_group_id(r.group_id());
        e.set_mike_request_stamp(stamp);
        emitEvent(other, e, Svr_GroupVoiceMikeRequest);
    }
}

void ChatServerPrivate::onMikeCancel(int c, Session& s, const CliGroupVoiceCancelMikeRequest& r)
{
    record(c, Cli_GroupVoiceCancelMikeRequest,
        QStringLiteral("group %1 target %2").arg(r.group_id()).arg(r.target_uid()));
    if (!requireRoom(s, r.group_id()))
        return;
    // Target 0 means the sender's own request; only admins take others out of the queue.
    const int target = r.target_uid() > 0 ? r.target_uid() : s.uid;
    WorldRoom room;
    // The admin check is reached only for somebody else's entry; withdrawing one's own request
    // needs no right beyond being in the room.
    if (target != s.uid && !requireRoomAdmin(c, s, Cli_GroupVoiceCancelMikeRequest, r.group_id(), &room))
        return;
    auto& queue = micQueues[r.group_id()];
    // Taking out a user who is not in the queue changes nothing, and the event below is sent all
    // the same.
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                    [target](const auto& entry) { return entry.first == target; }),
        queue.end());
    for (int other : roomConnections(r.group_id())) {
        SvrGroupVoiceCancelMikeRequest e;
        e.set_uid(target);
        e.set_group_id(r.group_id());
        emitEvent(other, e, Svr_GroupVoiceCancelMikeRequest);
    }
}

void ChatServerPrivate::onMute(int c, Session& s, const CliGroupMuteStateChange& r)
{
    record(c, Cli_GroupMuteStateChange, QStringLiteral("group %1 muted %2").arg(r.group_id()).arg(r.muted()));
    if (!requireRoom(s, r.group_id()))
        return;
    // The sender is among the receivers, so its own state is confirmed by the same event the
    // others get.
    for (int other : roomConnections(r.group_id())) {
        SvrGroupMuteStateChangeOut e;
        e.set_group_id(r.group_id());
        e.set_uid(s.uid);
        e.set_muted(r.muted());
        emitEvent(other, e, Svr_GroupMuteStateChangeOut);
    }
}

void ChatServerPrivate::sendIm(int to, int from, const QString& text, const QString& color, qint64 id)
{
    WorldUser sender;
    world.user(from, &sender);
    // Only delivers; the caller has stored the line. A receiver with no session gets nothing now
    // and finds the conversation in the list sent at the next sign-in.
    for (int target : connectionsOf(to)) {
        SvrInstantMessage im;
        im.set_uid(from);
        im.set_nickname(sender.nickname.toStdString());
        im.set_text(text.toStdString());
        im.set_timestamp(std::to_string(serviceMSecsSinceEpoch()));
        im.set_message_id(std::to_string(id));
        if (!color.isEmpty())
            im.set_text_color(color.toStdString());
        emitEvent(target, im, Svr_InstantMessage);
    }
}

// One conversation record serves both people, with separate counters for the lower and the higher
// uid. For the pair 3 and 8 the entry made for 8 takes unreadHigh and pendingHigh, while the id is
// the same for both.
void ChatServerPrivate::fillConversationEntry(SvrIm* im, const WorldConversation& conv, int uid)
{
    im->set_im_id(std::to_string(World::conversationKey(conv.low, conv.high)));
    if (!conv.messages.isEmpty())
        im->set_timestamp(std::to_string(conv.messages.last().timestampMs));
    im->set_unread_count(static_cast<quint32>(conv.low == uid ? conv.unreadLow : conv.unreadHigh));
    im->set_pending_acceptance(conv.low == uid ? conv.pendingLow : conv.pendingHigh);
}

// Sends the conversation event with just the entry shared with the other user, not the full list
// as at sign-in. It is built after the line was stored, so its unread count includes that line.
void ChatServerPrivate::pushConversationEntry(int uid, int other)
{
    const QVector<int> targets = connectionsOf(uid);
    if (targets.isEmpty())
        return;
    SvrConversations conversations;
    for (const WorldConversation& conv : world.conversationsOf(uid)) {
        if (conv.low == other || conv.high == other)
            fillConversationEntry(conversations.add_conversations(), conv, uid);
    }
    for (int target : targets)
        emitEvent(target, conversations, Svr_Conversations);
}

void ChatServerPrivate::onInstantMessage(int c, Session& s, const CliInstantMessage& r)
{
    record(c, Cli_InstantMessage,
        QStringLiteral("to %1 client id %2")
            .arg(r.target_uid())
            .arg(QString::fromStdString(r.client_message_id())));
    SvrInstantMessageConfirm confirm;
    confirm.set_uid(r.target_uid());
    bool numeric = false;
    // The client's id arrives as text, but the confirmation has a number for it; text that is no
    // number is confirmed as 0.
    const int clientId = QString::fromStdString(r.client_message_id()).toInt(&numeric);
    confirm.set_client_message_id(numeric ? clientId : 0);
    const QString text = QString::fromStdString(r.text());
    WorldUser target;
    QString error;
    // The first reason that applies is the one reported. An ordered refusal stands last and is
    // cleared when used, so it is spent on a message that would otherwise have gone through, not
    // on one that fails anyway.
    if (!s.signedIn)
        error = QStringLiteral("You are not signed in.");
    else if (!world.user(r.target_uid(), &target) || target.uid == s.uid)
        error = QStringLiteral("This user does not exist.");
    else if (target.blocked.contains(s.uid))
        error = QStringLiteral("This user does not accept your messages.");
    else if (text.trimmed().isEmpty())
        error = QStringLiteral("The message is empty.");
    else if (refuseNextIm)
        error = *std::exchange(refuseNextIm, std::nullopt);
    if (!error.isEmpty()) {
        confirm.set_message_id("0");
        confirm.set_success(false);
        confirm.set_error_text(error.toStdString());
        emitEvent(c, confirm, Svr_InstantMessageConfirm);
        return;
    }
    const QString color = QString::fromStdString(r.font_color());
    // The conversation is stored before anything is confirmed, as both the confirmation and the
    // delivered message need the id.
    const qint64 id = world.addImLine(s.uid, target.uid, text, color);
    confirm.set_message_id(std::to_string(id));
    confirm.set_success(true);
    // A console command carries no client id and is answered by the console alone.
    if (!(target.serviceAccount && r.client_message_id().empty()))
        emitEvent(c, confirm, Svr_InstantMessageConfirm);
    sendIm(target.uid, s.uid, text, color, id);
    // The target's list entry follows with the new unread count.
    pushConversationEntry(target.uid, s.uid);
    if (target.isBot && !target.bot.imReply.isEmpty()) {
        // The bot's reply may quote the message: "You said %1" answers "hi" with "You said hi".
        // The test comes first because arg() on a text without a marker only logs a warning.
        const QString reply = target.bot.imReply.contains(QLatin1String("%1")) ? target.bot.imReply.arg(text)
                                                                               : target.bot.imReply;
        // Plain copies for the timer, as the target is a local variable and the session may be
        // gone when it fires. The wait is one millisecond longer than the reply delay: 1 with no
        // delay, 201 with a delay of 200.
        const int from = target.uid;
        const int to = s.uid;
        // A person takes a moment to answer; the reply always follows the confirmation.
        QTimer::singleShot(std::max(delayMs, 0) + 1, &context, [this, from, to, reply] {
            // The reply is stored when the timer fires and not before, so it stands after the
            // user's message in the history even if the user has signed off in the meantime.
            const qint64 replyId = world.addImLine(from, to, reply, QString());
            sendIm(to, from, reply, QString(), replyId);
        });
    }
}

void ChatServerPrivate::onSearch(int c, const CliSearchForUser& r)
{
    const QString text = QString::fromStdString(r.nickname()).trimmed();
    record(c, Cli_SearchForUser, QStringLiteral("\"%1\"").arg(text));
    // Blanks may be sent (they find nobody), the empty text never.
    if (r.nickname().empty())
        violation(
            ViolationKind::BadContactRequest, c, Cli_SearchForUser, QStringLiteral("search for no text"));
    SvrSearchForUID out;
    // An empty text is contained in every nickname, so without this test a search for blanks would
    // list everybody. The empty result is still sent.
    if (!text.isEmpty()) {
        for (const WorldUser& u : world.users()) {
            // Finds the text anywhere in the nickname and in any case: "ann" finds "Joanna".
            // Service accounts stay hidden.
            if (u.serviceAccount || !u.nickname.contains(text, Qt::CaseInsensitive))
                continue;
            SvrSearchForUIDResponse* hit = out.add_results();
            hit->set_nickname(u.nickname.toStdString());
            hit->set_state(isOnline(u.uid) ? SvrBuddyState_Online : SvrBuddyState_Offline);
            hit->set_uid(u.uid);
        }
    }
    if (!holdSearches && searchDelayMs <= 0) {
        emitEvent(c, out, Svr_SearchForUID);
        return;
    }
    // The answer names no request: held and delayed answers keep their order.
    out.set_type(Svr_SearchForUID);
    // Holding has precedence over the delay. The answer is kept in serialized form, so it shows
    // the users and their states at the time of asking.
    if (holdSearches) {
        heldSearches.append({ c, out.SerializeAsString() });
        return;
    }
    QTimer::singleShot(searchDelayMs, &context, [this, c, bytes = out.SerializeAsString()] {
        // The search delay comes on top of the general reply delay that deliver() adds: 300 and 50
        // make 350 milliseconds. The connection is checked after the first wait and again after
        // the second.
        if (sessions.count(c))
            deliver(c, bytes);
    });
}

void ChatServerPrivate::onModeChange(int c, const Session& s, const CliModeChange& r)
{
    const QString message = QString::fromStdString(r.status_message());
    record(c, Cli_ModeChange, QStringLiteral("mode %1 \"%2\"").arg(int(r.mode())).arg(message));
    if (!s.signedIn)
        return;
    // "<<room>>" shows the room the user is in instead of the message, "<<clear>>" ends that; both
    // leave the message itself as it was.
    const bool showRoom = message == QLatin1String("<<room>>");
    if (!showRoom && message != QLatin1String("<<clear>>"))
        statusMessages.insert(s.uid, message);
    // A mode number the enum does not declare is echoed as online.
    SvrModeChange echo;
    echo.set_state(SvrBuddyState_IsValid(int(r.mode())) ? static_cast<SvrBuddyState>(int(r.mode()))
                                                        : SvrBuddyState_Online);
    echo.set_status_message(
        showRoom ? std::string("(show room)") : statusMessages.value(s.uid).toStdString());
    // All sessions of the user get the echo, this one included, so that several clients of one
    // user show the same mode.
    for (int own : connectionsOf(s.uid))
        emitEvent(own, echo, Svr_ModeChange);
    // Contacts and conversation partners see the new message.
    if (!showRoom && message != QLatin1String("<<clear>>"))
        announcePresence(s.uid, -1);
}

void ChatServerPrivate::onShowGroupsImIn(int c, const Session& s, const CliSetShowGroupsImIn& r)
{
    record(c, Cli_SetShowGroupsImIn, QStringLiteral("show %1").arg(r.show()));
    if (!s.signedIn)
        return;
    SvrMyInfoUpdate update;
    // Marked as an update, with one field set: the client is to change that field and keep the
    // rest of its record.
    update.set_is_update(true);
    update.set_show_room_in_status(r.show());
    for (int own : connectionsOf(s.uid))
        emitEvent(own, update, Svr_MyInfoUpdate);
}

void ChatServerPrivate::onWatch(int c, const Session& s, const CliWatchUID& r)
{
    record(c, Cli_WatchUID, QStringLiteral("target %1").arg(r.target_uid()));
    // Nobody adds a user that cannot exist, or themself.
    if (r.target_uid() <= 0 || (s.signedIn && r.target_uid() == s.uid)) {
        violation(ViolationKind::BadContactRequest, c, Cli_WatchUID,
            QStringLiteral("watch of uid %1 by uid %2").arg(r.target_uid()).arg(s.uid));
        return;
    }
    WorldUser buddy;
    // addBuddy() changes the world, so it stands last, behind the checks that the session is
    // signed in and the user exists. Contact events are sent only when it reports success.
    if (!s.signedIn || !world.user(r.target_uid(), &buddy) || !world.addBuddy(s.uid, buddy.uid))
        return;
    tellNewBuddy(s.uid, buddy);
}

// The buddy list event is used here with a single entry to add a contact, and its state follows in
// the order signIn() uses. Each session of the owner gets both, so the lists stay alike.
void ChatServerPrivate::tellNewBuddy(int ownerUid, const WorldUser& buddy)
{
    for (int own : connectionsOf(ownerUid)) {
        SvrBuddyList list;
        SvrBuddy* entry = list.add_buddies();
        entry->set_uid(buddy.uid);
        entry->set_nickname(buddy.nickname.toStdString());
        emitEvent(own, list, Svr_BuddyList);
        emitEvent(own, *stateOf(buddy), Svr_UIDStateChange);
    }
}

// The code is the first 10 hex digits of a SHA-1 over "invite:" and the uid, in capitals. It is
// computed and stored nowhere, so signIn() can hand it out and onAddBuddyByInviteCode() can find
// its owner by computing it again for the users.
QString ChatServerPrivate::inviteCodeOf(int uid)
{
    // The same for the whole run and never a uid as it stands.
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray("invite:") + QByteArray::number(uid), QCryptographicHash::Sha1)
            .toHex()
            .left(10)
            .toUpper());
}

// Someone opened a user's invitation link: the two are each other's contacts from now on.
void ChatServerPrivate::onAddBuddyByInviteCode(int c, const Session& s, const CliAddBuddyByInviteCode& r)
{
    const QString code = QString::fromStdString(r.invite_code()).trimmed();
    record(c, Cli_AddBuddyByInviteCode, QStringLiteral("code \"%1\"").arg(code));
    if (code.isEmpty())
        violation(ViolationKind::BadContactRequest, c, Cli_AddBuddyByInviteCode,
            QStringLiteral("an empty invite code"));
    // The answer is empty and goes out before the code is looked at, so it says only that the
    // request arrived. Whether the code led to anyone shows in the contact events that follow.
    SvrAddBuddyByInviteCodeOut out;
    emitEvent(c, out, Svr_AddBuddyByInviteCodeOut);
    if (!s.signedIn || code.isEmpty())
        return;
    WorldUser inviter;
    for (const WorldUser& u : world.users()) {
        if (!u.serviceAccount && inviteCodeOf(u.uid) == code)
            inviter = u;
    }
    WorldUser invited;
    // A uid of 0 means that the search above found nobody. Using one's own link is passed over
    // without a word.
    if (inviter.uid == 0 || inviter.uid == s.uid || !world.user(s.uid, &invited))
        return;
    // Each direction is added and told by itself: where one user already has the other as a
    // contact, the missing direction can still be added.
    const auto tell = [this](const WorldUser& owner, const WorldUser& buddy) {
        if (world.addBuddy(owner.uid, buddy.uid))
            tellNewBuddy(owner.uid, buddy);
    };
    tell(invited, inviter);
    tell(inviter, invited);
}

void ChatServerPrivate::onForget(int c, const Session& s, const CliForgetUID& r)
{
    record(c, Cli_ForgetUID, QStringLiteral("target %1").arg(r.target_uid()));
    // The contact is removed first, and the sessions are told only if there was something to
    // remove.
    if (!s.signedIn || !world.removeBuddy(s.uid, r.target_uid()))
        return;
    for (int own : connectionsOf(s.uid)) {
        SvrForgetUID forgot;
        forgot.set_uid(r.target_uid());
        emitEvent(own, forgot, Svr_ForgetUID);
    }
}

void ChatServerPrivate::onRecentlyVisited(int c, const Session& s)
{
    record(c, Cli_GetRoomsRecentlyVisited, QString());
    SvrGetGroupRecentlyVisited out;
    // The order is the one onJoin() keeps, latest visit first. A room that no longer exists is
    // skipped in the answer but stays in the stored list.
    for (const auto& [tableId, at] : visited.value(s.uid)) {
        WorldRoom room;
        if (!world.roomByTable(tableId, &room))
            continue;
        SvrGroupRecentlyVisited* entry = out.add_rooms();
        entry->set_table_id(room.tableId);
        entry->set_group_name(room.name.toStdString());
        entry->set_rating(room.rating.toStdString());
        entry->set_visited_at(at);
    }
    emitEvent(c, out, Svr_GetGroupRecentlyVisited);
}

// Plays a short loss of the connection to the client without touching the session: it stays signed
// in and in its rooms. Only the status changes and the two closing markers are sent, not the lists
// of a real sign-in.
void ChatServerPrivate::reconnect(int uid)
{
    for (int c : connectionsOf(uid)) {
        status(c, ConnectionStatus_ReconnectingStarted, Reason_Ok);
        status(c, ConnectionStatus_Succeeded);
        emitBare(c, Svr_LoginSeqComplete);
        emitBare(c, Svr_LoginRelatedStatusChangesCompleted);
    }
}

void ChatServerPrivate::botTick(int botUid)
{
    WorldUser bot;
    // The check for an empty list also guards the division below, where its size is the divisor.
    if (!world.user(botUid, &bot) || bot.bot.roomLines.isEmpty())
        return;
    int& index = botLineIndex[botUid];
    // The bot goes through its lines in turn and begins again at the end: with three lines the
    // fourth tick says the first one. The position is kept per bot, so it says the same line in
    // all its rooms at a tick.
    const QString line = bot.bot.roomLines.at(index % bot.bot.roomLines.size());
    ++index;
    for (const WorldRoom& room : world.rooms()) {
        // Nothing is said in a room without a connected user, so the stored history does not fill
        // up while nobody is there. The position still moves on.
        if (!room.residents.contains(botUid) || roomConnections(room.groupId).isEmpty())
            continue;
        const qint64 id = world.addRoomLine(room.groupId, botUid, line, bot.nameColor);
        broadcastLine(room.groupId, botUid, line, bot.nameColor, id, -1);
    }
}

ChatServer::ChatServer(World& world, Recorder& recorder, SendFn send)
    : d(std::make_unique<ChatServerPrivate>(world, recorder, std::move(send)))
{
}

// Defined here and not in the header, because destroying the unique_ptr needs the complete
// ChatServerPrivate, which only the private header provides.
ChatServer::~ChatServer() = default;

void ChatServer::setBootstrapJson(const QString& json)
{
    d->bootstrapJson = json;
}

void ChatServer::setReplyDelayMs(int ms)
{
    // A negative delay counts as none, which makes deliver() send at once. Answers already waiting
    // keep the delay they were given.
    d->delayMs = std::max(0, ms);
}

// Controls both the timed lines and the greetings at joining, which onJoin() makes depend on
// botsTalk. Positions in the bots' line lists are kept, so chatter switched on again goes on where
// it stopped.
void ChatServer::setBotChatterEnabled(bool enabled)
{
    // The old timers go first, so enabling twice does not leave two timers per bot and each line
    // said twice.
    qDeleteAll(d->botTimers);
    d->botTimers.clear();
    d->botsTalk = enabled;
    if (!enabled)
        return;
    for (const WorldUser& u : d->world.users()) {
        // A bot needs both an interval and lines to get a timer; one without them can still greet
        // and answer messages.
        if (!u.isBot || u.bot.sayEveryMs <= 0 || u.bot.roomLines.isEmpty())
            continue;
        auto* timer = new QTimer(&d->context);
        timer->setInterval(u.bot.sayEveryMs);
        // The timer's lambda outlives the loop variable, so it takes the uid by value and looks
        // the bot up again at each tick.
        const int uid = u.uid;
        QObject::connect(timer, &QTimer::timeout, &d->context, [this, uid] { d->botTick(uid); });
        timer->start();
        d->botTimers.push_back(timer);
    }
}

void ChatServer::connectionOpened(int connection)
{
    // emplace() leaves a session alone that handle() has already made for this connection.
    d->sessions.emplace(connection, ChatServerPrivate::Session {});
}

void ChatServer::connectionClosed(int connection)
{
    auto it = d->sessions.find(connection);
    if (it == d->sessions.end())
        return;
    // The sign-out needs the session still in the table, so erasing comes after it. dropped is
    // true here: the others learn first that the user is offline and then that the rooms lost a
    // member.
    if (it->second.signedIn)
        d->signOut(connection, it->second, false, true);
    d->sessions.erase(connection);
    // A later connection may get the same number: nothing pending carries over to it.
    d->dropPending(connection);
}

// The client's engine says it has finished while the connection may still be open. The user is
// signed out like one who leaves by choice, without a status to the client, and the session stays
// so that handle() can report requests that still come.
void ChatServer::markDone(int connection)
{
    auto it = d->sessions.find(connection);
    if (it == d->sessions.end())
        return;
    if (it->second.signedIn)
        d->signOut(connection, it->second, false);
    it->second.closed = true;
}

void ChatServer::handleRequest(int connection, const std::string& payload)
{
    d->handle(connection, payload);
}

void ChatServer::simulateReconnect(int uid)
{
    d->reconnect(uid);
}

// Lets a user speak from outside, without a session and without being in the room. The room and
// the user must exist and the text must not be empty. Nobody is passed over in the broadcast, so
// the user's own sessions in the room see the line too.
bool ChatServer::say(int groupId, int uid, const QString& text)
{
    WorldRoom room;
    WorldUser user;
    if (!d->world.roomByGroup(groupId, &room) || !d->world.user(uid, &user) || text.isEmpty())
        return false;
    const qint64 id = d->world.addRoomLine(groupId, uid, text, user.nameColor);
    d->broadcastLine(groupId, uid, text, user.nameColor, id, -1);
    return true;
}

QString ChatServer::pushMention(const QString& argument)
{
    // The argument is split by single blanks, and the text is everything after the second one: 5
    // ann hello @bob gives table 5, sender ann and the text "hello @bob". A table that is no
    // number becomes 0.
    const int tableId = argument.section(QLatin1Char(' '), 0, 0).toInt();
    const QString nickname = argument.section(QLatin1Char(' '), 1, 1);
    QString text = argument.section(QLatin1Char(' '), 2).trimmed();
    // A console line may quote the text.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    WorldRoom room;
    WorldUser sender;
    if (!d->world.roomByTable(tableId, &room) || !d->world.userByNickname(nickname, &sender)
        || text.isEmpty())
        return QStringLiteral("error: mention TABLE NICK TEXT (a room's table id and a user's nickname)");
    // The line is said in the room like any other, and the mention events that follow carry its
    // id, so a client can connect the two.
    const qint64 id = d->world.addRoomLine(room.groupId, sender.uid, text, sender.nameColor);
    d->broadcastLine(room.groupId, sender.uid, text, sender.nameColor, id, -1);
    int heard = 0;
    // A name ends at the first character that is no ASCII letter, digit or underscore, so "@bob,"
    // mentions bob. The pattern is static and therefore compiled once.
    static const QRegularExpression named(QStringLiteral("@([A-Za-z0-9_]+)"));
    QSet<int> told;
    for (auto match = named.globalMatch(text); match.hasNext();) {
        WorldUser mentioned;
        // Names that no user has are passed over, a user named twice is told once, and senders are
        // not told of their own mention.
        if (!d->world.userByNickname(match.next().captured(1), &mentioned) || told.contains(mentioned.uid)
            || mentioned.uid == sender.uid)
            continue;
        told.insert(mentioned.uid);
        SvrGroupMention e;
        e.set_table_id(room.tableId);
        e.set_group_id(room.groupId);
        e.set_nickname(sender.nickname.toStdString());
        e.set_uid(sender.uid);
        e.set_text(text.toStdString());
        e.set_message_id(std::to_string(id));
        // The count is of sessions, not of people. The mention is sent by uid, so it also reaches
        // a user who is not in the room.
        heard += d->emitToUser(mentioned.uid, e, Svr_GroupMention);
    }
    return QStringLiteral("mention sent to %1 session(s)").arg(heard);
}

QString ChatServer::pushUnreadCount(const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    WorldUser user;
    WorldRoom room;
    bool numeric[2] = {};
    // value() gives an empty string beyond the end of the list, so missing words need no check of
    // their own here; they fail as numbers or as names in the condition below.
    const int tableId = words.value(1).toInt(&numeric[0]);
    const int count = words.value(2).toInt(&numeric[1]);
    const QString mark = words.value(3);
    if (words.size() < 3 || words.size() > 4 || !numeric[0] || !numeric[1] || count < 0
        || !d->world.userByNickname(words.value(0), &user) || !d->world.roomByTable(tableId, &room)
        || (!mark.isEmpty() && mark != QLatin1String("mention") && mark != QLatin1String("adminmention")))
        return QStringLiteral("error: unread NICK TABLE N [mention|adminmention]");
    SvrRoomUnreadCountChanged e;
    RoomUnreadCount* unread = e.add_unread_counts();
    unread->mutable_room_id()->set_id(room.tableId);
    // The count is only sent, not stored in the world, so it is what the client shows until
    // something else corrects it. "ann 5 12 mention" sends 12 unread lines with a mention for
    // table 5.
    unread->set_unread_count(count);
    if (mark == QLatin1String("mention"))
        unread->set_has_mentions("present");
    if (mark == QLatin1String("adminmention"))
        unread->set_has_admin_mentions("present");
    e.set_change_kind(SvrRoomUnreadCountChanged::Activity);
    const int heard = d->emitToUser(user.uid, e, Svr_RoomUnreadCountChanged);
    return QStringLiteral("unread count sent to %1 session(s)").arg(heard);
}

QString ChatServer::pushFollowedRoomOpened(const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    WorldUser user;
    WorldRoom room;
    bool numeric = false;
    const int tableId = words.value(1).toInt(&numeric);
    if (words.size() != 2 || !numeric || !d->world.userByNickname(words.value(0), &user)
        || !d->world.roomByTable(tableId, &room))
        return QStringLiteral("error: open NICK TABLE");
    SvrGroupOpenedNotifyFollower e;
    e.set_group_id(room.groupId);
    e.set_table_id(room.tableId);
    e.set_group_name(room.name.toStdString());
    // A user who is not signed in is no error: the event reaches nobody and the answer reports 0
    // sessions.
    const int heard = d->emitToUser(user.uid, e, Svr_GroupOpenedNotifyFollower);
    return QStringLiteral("room %1 opened for %2 session(s)").arg(room.tableId).arg(heard);
}

bool ChatServer::reviseLine(int groupId, qint64 messageId, const QString& action, const QString& text)
{
    // The stored line is changed first, and a refusal there means that nobody is told. The room
    // and the history would otherwise show different texts.
    if (!d->world.reviseRoomLine(groupId, messageId, action, text))
        return false;
    for (int other : d->roomConnections(groupId)) {
        SvrGroupRelayUpdatedMsg update;
        update.set_group_id(groupId);
        update.set_message_id(std::to_string(messageId));
        update.set_action(action.toStdString());
        // An empty text is left out of the event, so the client can tell an action without a text
        // from one that carries it.
        if (!text.isEmpty())
            update.set_text(text.toStdString());
        d->emitEvent(other, update, Svr_GroupRelayUpdatedMsg);
    }
    return true;
}

// Reaches only those sessions of the receiver that are in this room, and is stored nowhere, so it
// will not be found in the history. False also means that the receiver was not there to hear it.
bool ChatServer::whisper(int groupId, int fromUid, int toUid, const QString& text)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room) || text.isEmpty())
        return false;
    bool heard = false;
    for (int other : d->roomConnections(groupId)) {
        if (d->sessions.at(other).uid != toUid)
            continue;
        SvrGroupWhisper w;
        w.set_target(SvrGroupWhisper::ToMe);
        w.set_group_id(groupId);
        w.set_uid(fromUid);
        w.set_text(text.toStdString());
        d->emitEvent(other, w, Svr_GroupWhisper);
        heard = true;
    }
    return heard;
}

bool ChatServer::sticker(int groupId, int uid, const QString& stickerName)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room))
        return false;
    // A sticker is an ordinary room line whose text is this element, so it is stored, numbered and
    // sent on like speech.
    const QString markup = QStringLiteral("<pembed id=\"sticker\" name=\"%1\"/>").arg(stickerName);
    const qint64 id = d->world.addRoomLine(groupId, uid, markup, QString());
    d->broadcastLine(groupId, uid, markup, QString(), id, -1);
    return true;
}

bool ChatServer::serverText(int groupId, const QString& text, bool welcome)
{
    // The service's own sender ids: -2 greets, 1 speaks for the service.
    constexpr int kWelcomeSenderUid = -2;
    constexpr int kSystemSenderUid = 1;
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room) || text.isEmpty())
        return false;
    // Neither sender has to be a user of the world, so unlike say() no user is looked up. The
    // sender id is what tells a greeting from a notice.
    const int sender = welcome ? kWelcomeSenderUid : kSystemSenderUid;
    const qint64 id = d->world.addRoomLine(groupId, sender, text, QString());
    d->broadcastLine(groupId, sender, text, QString(), id, -1);
    return true;
}

bool ChatServer::giftToRoom(int groupId, int fromUid, int giftId, const QString& giftName,
    const QString& text, std::optional<int> credits)
{
    WorldRoom room;
    WorldUser giver;
    if (!d->world.roomByGroup(groupId, &room) || !d->world.user(fromUid, &giver))
        return false;
    // The gift is stored as a room line to have an id and a place in the history, but the room
    // hears of it through the gift event alone; broadcasting the line as well would show it twice.
    const qint64 id = d->world.addRoomLine(groupId, fromUid, text, QString());
    for (int other : d->roomConnections(groupId)) {
        SvrSendVgiftToRoom g;
        g.set_group_id(groupId);
        g.set_sender_uid(fromUid);
        g.set_sender_nickname(giver.nickname.toStdString());
        g.set_vgift_id(giftId);
        g.set_vgift_name(giftName.toStdString());
        g.set_message_text(text.toStdString());
        g.set_message_id(std::to_string(id));
        // An absent price leaves the field out, which is not the same as a gift for 0 credits.
        if (credits)
            g.set_vgift_credits(*credits);
        d->emitEvent(other, g, Svr_SendVgiftToRoom);
    }
    return true;
}

// Works like giftToRoom() with a receiver named. The receiver must be a known user but need not be
// in the room, and the line kept in the history is the gift's name.
bool ChatServer::giftToMember(int groupId, int fromUid, int receiverUid, int giftId, const QString& giftName,
    std::optional<int> credits)
{
    WorldRoom room;
    WorldUser giver;
    WorldUser receiver;
    if (!d->world.roomByGroup(groupId, &room) || !d->world.user(fromUid, &giver)
        || !d->world.user(receiverUid, &receiver))
        return false;
    const qint64 id = d->world.addRoomLine(groupId, fromUid, giftName, QString());
    for (int other : d->roomConnections(groupId)) {
        SvrSendVgiftGroupNotify g;
        g.set_group_id(groupId);
        g.set_sender_uid(fromUid);
        g.set_sender_nickname(giver.nickname.toStdString());
        g.set_receiver_uid(receiverUid);
        g.set_receiver_nickname(receiver.nickname.toStdString());
        g.set_vgift_id(giftId);
        g.set_vgift_name(giftName.toStdString());
        g.set_message_id(std::to_string(id));
        if (credits)
            g.set_vgift_credits(*credits);
        d->emitEvent(other, g, Svr_SendVgiftGroupNotify);
    }
    return true;
}

int ChatServer::pushInfoDialog(const QString& text)
{
    SvrInfoDialog notice;
    notice.set_text(text.toStdString());
    return d->emitToSignedIn(notice, Svr_InfoDialog);
}

int ChatServer::pushQosRequestInfo(const QString& requestedItems)
{
    SvrQosRequestInfo request;
    request.set_requested_items(requestedItems.toStdString());
    return d->emitToSignedIn(request, Svr_QosRequestInfo);
}

int ChatServer::pushNegativeBuddy()
{
    SvrBuddyList list;
    SvrBuddy* entry = list.add_buddies();
    // No user of the world has this entry and nothing is stored, so the contact list of the next
    // sign-in does not contain it.
    entry->set_uid(-1);
    entry->set_nickname("nobody");
    return d->emitToSignedIn(list, Svr_BuddyList);
}

int ChatServer::pushNotice(const QString& title, const QString& text)
{
    SvrNotificationGeneric notice;
    notice.set_title(title.toStdString());
    notice.set_text(text.toStdString());
    return d->emitToSignedIn(notice, Svr_NotificationGeneric);
}

int ChatServer::pushRefreshWebPage(const QString& target, const QString& url)
{
    SvrRefreshWebPage refresh;
    refresh.set_target(target.toStdString());
    refresh.set_url(url.toStdString());
    return d->emitToSignedIn(refresh, Svr_RefreshWebPage);
}

int ChatServer::pushButtons(const QString& text, const QVector<QPair<QString, QString>>& buttons)
{
    SvrInfoDialogWUrl notice;
    notice.set_text(text.toStdString());
    for (const auto& [caption, url] : buttons) {
        // The prefix chooses where the link opens and is cut off the label: "embed:Shop" gives the
        // label "Shop" and the target "embed", plain "Shop" the target "browser". mid(6) matches
        // the six characters of the prefix.
        const bool embed = caption.startsWith(QLatin1String("embed:"));
        // Label, address and target are three lists that belong together by position, so each
        // button has to add to all three.
        notice.add_button_labels((embed ? caption.mid(6) : caption).toStdString());
        notice.add_button_urls(url.toStdString());
        notice.add_button_targets(embed ? "embed" : "browser");
    }
    return d->emitToSignedIn(notice, Svr_InfoDialogWUrl);
}

int ChatServer::pushCast(const QString& text, const QVector<QPair<QString, QString>>& buttons, bool banner)
{
    // "rule=R/N TEXT": the cast is under display rule R with the limit N.
    QString body = text;
    std::optional<std::pair<int, int>> rule;
    if (body.startsWith(QLatin1String("rule="))) {
        // Takes the first word without its "rule=": from "rule=3/5 Hello" come rule 3, limit 5 and
        // the text "Hello". A missing or unreadable number counts as 0.
        const QString ruleText = body.section(QLatin1Char(' '), 0, 0).mid(5);
        body = body.section(QLatin1Char(' '), 1);
        rule = std::make_pair(
            ruleText.section(QLatin1Char('/'), 0, 0).toInt(), ruleText.section(QLatin1Char('/'), 1).toInt());
    }
    SvrMsgCast cast;
    cast.set_banner_text(body.toStdString());
    // The banner takes the text as it is, while this field is HTML; escaping keeps angle brackets
    // and ampersands in the text from being read as markup.
    cast.set_message_html(body.toHtmlEscaped().toStdString());
    // Calling mutable_context() creates the part, so a cast without a rule must not touch it; it
    // then goes out with no context at all.
    if (rule) {
        cast.mutable_context()->set_rule_id(rule->first);
        cast.mutable_context()->set_max_displays(rule->second);
    }
    for (const auto& [caption, url] : buttons) {
        SvrMsgCastButton* button = cast.add_buttons();
        const bool embed = caption.startsWith(QLatin1String("embed:"));
        button->set_label((embed ? caption.mid(6) : caption).toStdString());
        button->set_url(url.toStdString());
        button->set_target(embed ? "embed" : "browser");
    }
    cast.set_show_banner(banner);
    return d->emitToSignedIn(cast, Svr_MsgCast);
}

// Reads a line such as "ann credits=50 status=away" and sends just the named fields to the user's
// sessions. An unreadable field ends the call with an error text before anything is sent.
QString ChatServer::pushMyInfo(const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    WorldUser user;
    if (words.isEmpty() || !d->world.userByNickname(words.first(), &user))
        return QStringLiteral("error: myinfo USER credits= tier= bigspender= status= achievement= broadcast= "
                              "blur= stop= autopublish=");
    SvrMyInfoUpdate update;
    update.set_is_update(true);
    // The mode is no field of the own-information record, so it is gathered here and goes out as
    // an event of its own.
    std::optional<SvrBuddyState> mode;
    const QHash<QString, SvrBuddyState> modes = { { QStringLiteral("online"), SvrBuddyState_Online },
        { QStringLiteral("away"), SvrBuddyState_Away }, { QStringLiteral("dnd"), SvrBuddyState_Dnd },
        { QStringLiteral("busy"), SvrBuddyState_Busy },
        { QStringLiteral("invisible"), SvrBuddyState_Invisible } };
    for (int i = 1; i < words.size(); ++i) {
        const QString key = words[i].section(QLatin1Char('='), 0, 0);
        const QString value = words[i].section(QLatin1Char('='), 1);
        bool number = false;
        const int n = value.toInt(&number);
        // The one key whose value is a word. An unknown word is not taken here and ends in the
        // number error below, which lists the words allowed.
        if (key == QLatin1String("status") && modes.contains(value)) {
            mode = modes.value(value);
            continue;
        }
        if (!number)
            return QStringLiteral("error: \"%1\" needs a number (status: online|away|dnd|busy|invisible)")
                .arg(words[i]);
        // A tier the enum does not declare fails its condition, matches no later key and so ends
        // in the error of the last branch. The accepted tier is also kept by uid for the rest of
        // the run.
        if (key == QLatin1String("credits"))
            update.set_credits(n);
        else if (key == QLatin1String("tier") && ServiceTier_IsValid(n)) {
            update.set_service_tier(static_cast<ServiceTier>(n));
            d->serviceTiers.insert(user.uid, n);
        } else if (key == QLatin1String("blur")) // sent as given: the client takes 10 off
            update.set_video_blur_after_seconds(n);
        else if (key == QLatin1String("stop"))
            update.set_video_stop_after_seconds(n);
        else if (key == QLatin1String("bigspender"))
            update.set_big_spender_tier(n);
        else if (key == QLatin1String("achievement"))
            update.set_achievement_level(n);
        else if (key == QLatin1String("broadcast"))
            update.set_show_room_in_status(n != 0);
        else if (key == QLatin1String("autopublish")) // 1: the service's default starts her webcam on joining
            update.set_auto_publish_webcam_default(n != 0);
        else if (key == QLatin1String("videolimit")) // 1: a free user's grid holds single tiles only
            update.mutable_info_flags()->mutable_vdf_restrictions()->set_limits_lifted(n == 0);
        else
            return QStringLiteral("error: unknown or invalid own-information field \"%1\"").arg(words[i]);
    }
    // The store and the buy-credits page sell against this same balance.
    if (update.has_credits())
        d->credits.insert(user.uid, update.credits());
    // What was stored above holds even when the user has no session at the moment; the answer then
    // reports 0.
    const QVector<int> connections = d->connectionsOf(user.uid);
    for (int own : connections) {
        d->emitEvent(own, update, Svr_MyInfoUpdate);
        if (mode) {
            SvrModeChange echo;
            echo.set_state(*mode);
            // The mode event carries state and message together, so the current message is
            // repeated to leave it unchanged.
            echo.set_status_message(d->statusMessages.value(user.uid, user.statusMessage).toStdString());
            d->emitEvent(own, echo, Svr_ModeChange);
        }
    }
    return QStringLiteral("own information sent to %1 session(s)").arg(connections.size());
}

void ChatServer::holdSignIns()
{
    d->holdSignIns = true;
}

// Ends the holding and either lets the kept sign-ins run or fails them as a wrong password would.
// Returns how many were answered.
int ChatServer::releaseSignIns(bool fail)
{
    // The flag is cleared and the list taken away before the replay, because handle() would
    // otherwise hold the same requests again and add them to the list being walked.
    d->holdSignIns = false;
    const QVector<QPair<int, std::string>> held = std::exchange(d->heldSignIns, {});
    int n = 0;
    for (const auto& [connection, payload] : held) {
        const auto it = d->sessions.find(connection);
        // Connections that closed or finished while they were held are passed over and not
        // counted.
        if (it == d->sessions.end() || it->second.closed)
            continue;
        ++n;
        if (!fail) {
            d->handle(connection, payload);
            continue;
        }
        d->status(connection, ConnectionStatus_Started);
        d->status(connection, ConnectionStatus_Failed, Reason_PasswordIncorrect);
    }
    // The engine's repeated sign-in may still be on its way.
    d->failNextSignIn = fail && n == 0;
    return n;
}

int ChatServer::pushMaintenance(const QString& text)
{
    int n = 0;
    for (auto& [connection, s] : d->sessions) {
        if (!s.signedIn)
            continue;
        // The service goes down: the session ends on its side, and the client hears why.
        d->signOut(connection, s, false);
        d->status(connection, ConnectionStatus_ReconnectingStarted, Reason_ServerMaintenance, text);
        ++n;
    }
    return n;
}

void ChatServer::setMaintenance(const std::optional<QString>& text)
{
    // Any text turns maintenance on, an empty one too; only an absent value ends it. This affects
    // new sign-ins, while running sessions are ended by pushMaintenance().
    d->maintenance = text;
}

int ChatServer::signedInSessions() const
{
    // Counts connections: a user signed in twice counts twice, and bots, having no session, do not
    // count.
    int n = 0;
    for (const auto& [id, s] : d->sessions)
        n += s.signedIn ? 1 : 0;
    return n;
}

void ChatServer::setAuthKit(AuthKitService* kit)
{
    // Ownership stays with the caller.
    d->authKit = kit;
}

void ChatServer::refuseNextCodeRequest()
{
    d->refuseNextCode = true;
}

void ChatServer::setCodesExpired(bool expired)
{
    d->expireCodes = expired;
}

// An empty phone switches two-step off. The change counts from the next sign-in; a session that is
// already signed in is not told.
bool ChatServer::requireTwoStep(const QString& nickname, const QString& phone)
{
    WorldUser user;
    if (!d->world.userByNickname(nickname, &user))
        return false;
    if (phone.isEmpty())
        d->twoStepPhones.remove(user.uid);
    else
        d->twoStepPhones.insert(user.uid, phone);
    return true;
}

int ChatServer::timeOutTwoStep(const QString& nickname)
{
    WorldUser user;
    if (!d->world.userByNickname(nickname, &user))
        return 0;
    int count = 0;
    // The iterator is moved by hand because erase() already gives the next entry; moving it once
    // more would skip one.
    for (auto it = d->challenges.begin(); it != d->challenges.end();) {
        if (it->uid != user.uid) {
            ++it;
            continue;
        }
        // Challenges are stored by connection, so the key is where the timeout is sent. It has to
        // be read before the entry is erased. A user waiting on two connections is told on both,
        // and the result is 2.
        d->status(it.key(), ConnectionStatus_Disconnected, Reason_2faValidationTimeout);
        it = d->challenges.erase(it);
        ++count;
    }
    return count;
}

QString ChatServer::pendingTwoStepCode(const QString& nickname) const
{
    WorldUser user;
    if (!d->world.userByNickname(nickname, &user))
        return QString();
    // A challenge at sign-in has precedence over a change of the two-step settings when the user
    // has both open. An empty string means that no code is waiting.
    for (const auto& challenge : d->challenges) {
        if (challenge.uid == user.uid)
            return challenge.code;
    }
    for (const auto& update : d->twoStepUpdates) {
        if (update.uid == user.uid)
            return update.code;
    }
    return QString();
}

QString ChatServer::mintOtlToken(const QString& nickname)
{
    WorldUser user;
    if (!d->world.userByNickname(nickname, &user))
        return QString();
    // A random 64-bit number as 16 hex digits, padded with zeros so that tokens have one length:
    // 255 would give "otl-00000000000000ff". The token maps to the uid, so one user can have
    // several at a time.
    const QString token
        = QStringLiteral("otl-%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    d->otlTokens.insert(token, user.uid);
    return token;
}

QString ChatServer::pendingCode(const QString& address) const
{
    // The first entry with exactly this address decides; an empty string means that no code is
    // waiting for it.
    for (const auto& pending : d->pendingCodes) {
        if (pending.address == address)
            return pending.code;
    }
    return QString();
}

} // namespace sim
