// Answers to what a member does to room messages and, as an admin, to other members: whispers,
// edits and deletes of own lines, reports, bounces, taking the microphone, the room's static
// message.

#include "sim/core/ChatServer_p.h"

#include "sim/core/PrivateRooms.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <charconv>

namespace sim {

namespace {

// The owner counts as an admin without being listed: with owner 7 and admins {9}, users 7 and 9
// pass and 8 does not.
bool isRoomAdminIn(const WorldRoom& room, int uid)
{
    return room.ownerUid == uid || room.admins.contains(uid);
}

// Reads the id only if the whole string is a decimal number that fits: "42" gives 42, while "",
// "42x", " 42" and an overflowing number give 0. The callers look the result up without a separate
// error check, so 0 has to stay an id that no line carries.
qint64 roomMessageIdOf(const std::string& digits)
{
    qint64 value = 0;
    const char* const end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, 10);
    return result.ec == std::errc() && result.ptr == end ? value : 0;
}

// The result points into `room.history`, so it is valid only while the caller's room lives and its
// history is left alone. An id that is not found gives nullptr.
const WorldLine* roomLineIn(const WorldRoom& room, qint64 id)
{
    for (const WorldLine& line : room.history) {
        if (line.id == id)
            return &line;
    }
    return nullptr;
}

} // namespace

// Tells only the requesting connection that its action was refused. The request type says which
// action failed, and the room is named by both its group id and its table id.
void ChatServerPrivate::refuseRoomAction(int c, int requestType, const WorldRoom& room, const QString& text)
{
    SvrEventFailed failed;
    failed.set_request_type(requestType);
    failed.set_text(text.toStdString());
    failed.set_show_text(true);
    SvrGroupEventFailed* group = failed.mutable_group_failed();
    group->set_group_id(room.groupId);
    group->set_table_id(room.tableId);
    emitEvent(c, failed, Svr_EventFailed);
}

// Returns true once a handler has taken the request, even if that handler refused or ignored it;
// false can only come from onRoomModerationRequest(), which gets the types not listed here. The
// casts are unchecked, so `m` must be of the class that belongs to `type`, as newRequestMessage()
// creates it.
bool ChatServerPrivate::onRoomActionRequest(
    int c, Session& s, int type, const google::protobuf::MessageLite& m)
{
    switch (type) {
    case Cli_GroupUserWhisper:
        onUserWhisper(c, s, static_cast<const CliGroupUserWhisper&>(m));
        return true;
    case Cli_GroupAdminWhisper:
        onAdminWhisper(c, s, static_cast<const CliGroupAdminWhisper&>(m));
        return true;
    case Cli_EditRoomMessage:
        onEditRoomLine(c, s, static_cast<const CliEditRoomMessage&>(m));
        return true;
    case Cli_DeleteRoomMessage:
        onDeleteRoomLine(c, s, static_cast<const CliDeleteRoomMessage&>(m));
        return true;
    case Cli_ReportInappropriate:
        onReportLine(c, s, static_cast<const CliReportInappropriate&>(m));
        return true;
    // Recording is the whole effect: the room is not changed and no event goes back to the sender.
    case Cli_GroupComplain: {
        const auto& r = static_cast<const CliGroupComplain&>(m);
        // The admin's reason is kept with the request: it is what the complaint says.
        record(c, type,
            QStringLiteral("group %1 target %2 reason \"%3\"")
                .arg(r.group_id())
                .arg(r.target_uid())
                .arg(QString::fromStdString(r.reason())));
        return true;
    }
    case Cli_GroupBounceUID:
        onBounce(c, s, static_cast<const CliGroupBounceUID&>(m));
        return true;
    case Cli_GroupVoiceRemoveMikeOwner:
        onTakeMic(c, s, static_cast<const CliGroupVoiceRemoveMikeOwner&>(m));
        return true;
    case Cli_GroupStaticMessage:
        onStaticMessage(c, s, static_cast<const CliGroupStaticMessage&>(m));
        return true;
    case Cli_AdminFeaturedContentMode:
        onFeaturedModeRequest(c, s, static_cast<const CliAdminFeaturedContentMode&>(m));
        return true;
    case Cli_GroupFavoriteAdd: {
        const auto& r = static_cast<const CliGroupFavoriteAdd&>(m);
        // Adding and removing share one handler, which can tell them apart only by the `type`
        // passed along.
        onFavouriteChange(c, s, type, r.table_id(), r.join_token());
        return true;
    }
    case Cli_GroupFavoriteRemove: {
        const auto& r = static_cast<const CliGroupFavoriteRemove&>(m);
        onFavouriteChange(c, s, type, r.table_id(), r.join_token());
        return true;
    }
    case Cli_AskToJoinGroupMulti:
        onAskToJoinMulti(c, s, static_cast<const CliAskToJoinGroupMulti&>(m));
        return true;
    case Cli_GroupUpdateNotificationLevel:
        onNotificationLevelRequest(c, s, static_cast<const CliGroupUpdateNotificationLevel&>(m));
        return true;
    default:
        return onRoomModerationRequest(c, s, type, m);
    }
}

// Delivers a private line to every connection the target has in the room. The record names group
// and target but leaves out the text. The sender gets no copy or confirmation from here.
void ChatServerPrivate::onUserWhisper(int c, Session& s, const CliGroupUserWhisper& r)
{
    record(
        c, Cli_GroupUserWhisper, QStringLiteral("group %1 target %2").arg(r.group_id()).arg(r.target_uid()));
    if (!requireRoom(s, r.group_id()) || r.text().empty())
        return;
    WorldRoom room;
    // Membership can only be checked when the world knows the group. A target outside the room is
    // noted as a violation, and the sender gets no error event.
    if (world.roomByGroup(r.group_id(), &room) && !roomMembers(room).contains(r.target_uid())) {
        violation(ViolationKind::BadRoomRequest, c, Cli_GroupUserWhisper,
            QStringLiteral("whisper to %1, who is not in group %2").arg(r.target_uid()).arg(r.group_id()));
        return;
    }
    // A user may be connected more than once: if target 7 is in the room on connections 3 and 5,
    // both get the whisper. A member without a connection passes the check above but nothing is
    // sent.
    for (int other : roomConnections(r.group_id())) {
        if (sessions.at(other).uid != r.target_uid())
            continue;
        SvrGroupWhisper whisper;
        whisper.set_target(SvrGroupWhisper::ToMe);
        whisper.set_group_id(r.group_id());
        whisper.set_uid(s.uid);
        whisper.set_text(r.text());
        emitEvent(other, whisper, Svr_GroupWhisper);
    }
}

// Sends a line to the room's admins. The admin test is applied to the recipients; the sender only
// has to pass requireRoom(), so ordinary members can use it too.
void ChatServerPrivate::onAdminWhisper(int c, Session& s, const CliGroupAdminWhisper& r)
{
    record(c, Cli_GroupAdminWhisper, QStringLiteral("group %1").arg(r.group_id()));
    WorldRoom room;
    if (!requireRoom(s, r.group_id()) || r.text().empty() || !world.roomByGroup(r.group_id(), &room))
        return;
    for (int other : roomConnections(r.group_id())) {
        const int uid = sessions.at(other).uid;
        // Compares users, not connections, so the sender's other sessions are skipped as well.
        if (uid == s.uid || !isRoomAdminIn(room, uid))
            continue;
        SvrGroupWhisper whisper;
        whisper.set_target(SvrGroupWhisper::ToAllAdmins);
        whisper.set_group_id(r.group_id());
        whisper.set_uid(s.uid);
        whisper.set_text(r.text());
        emitEvent(other, whisper, Svr_GroupWhisper);
    }
}

// Answers the connection that asked for an edit or delete. An empty `error` means success, and
// text is sent only then: ("edit", "hi", "") gives success with the text "hi", while a successful
// delete carries neither text nor error.
void ChatServerPrivate::answerLineRevision(int c, int groupId, const std::string& messageId,
    const char* action, const QString& text, const QString& error)
{
    SvrGroupUpdateChatHistoryMsgOut answer;
    answer.set_group_id(groupId);
    answer.set_message_id(messageId);
    answer.set_action(action);
    answer.set_success(error.isEmpty());
    if (error.isEmpty() && !text.isEmpty())
        answer.set_text(text.toStdString());
    if (!error.isEmpty())
        answer.set_error_text(error.toStdString());
    emitEvent(c, answer, Svr_GroupUpdateChatHistoryMsgOut);
}

// Passes a finished edit or delete on to the rest of the room. `except` is a connection, not a
// user, so the author's other sessions get the update while the one already answered does not. An
// empty text, as for deletes, leaves the field unset.
void ChatServerPrivate::relayLineRevision(
    int groupId, const std::string& messageId, const char* action, const QString& text, int except)
{
    for (int other : roomConnections(groupId)) {
        if (other == except)
            continue;
        SvrGroupRelayUpdatedMsg update;
        update.set_group_id(groupId);
        update.set_message_id(messageId);
        update.set_action(action);
        if (!text.isEmpty())
            update.set_text(text.toStdString());
        emitEvent(other, update, Svr_GroupRelayUpdatedMsg);
    }
}

// Changes the text of a line the sender wrote. The checks run in a fixed order (line exists, own
// line, text not empty, planned failure), and the first that fails gives the only answer; nothing
// is stored or relayed then.
void ChatServerPrivate::onEditRoomLine(int c, Session& s, const CliEditRoomMessage& r)
{
    record(c, Cli_EditRoomMessage,
        QStringLiteral("group %1 message %2").arg(r.group_id()).arg(QString::fromStdString(r.message_id())));
    WorldRoom room;
    const qint64 id = roomMessageIdOf(r.message_id());
    const QString text = QString::fromStdString(r.text()).trimmed();
    const WorldLine* line = nullptr;
    // `line` points into the local `room`, so `room` must stay alive and unchanged for as long as
    // `line` is used.
    if (requireRoom(s, r.group_id()) && world.roomByGroup(r.group_id(), &room))
        line = roomLineIn(room, id);
    // One answer covers several cases: the sender fails requireRoom(), the group is unknown, the
    // id is unreadable or not in the history, or the line was already deleted.
    if (!line || line->revision == QLatin1String("delete")
        || line->revision == QLatin1String("adminDelete")) {
        answerLineRevision(c, r.group_id(), r.message_id(), "edit", QString(),
            QStringLiteral("This message does not exist."));
        return;
    }
    // Being an admin does not help here, unlike in onDeleteRoomLine(): only the author may edit.
    if (line->uid != s.uid) {
        answerLineRevision(c, r.group_id(), r.message_id(), "edit", QString(),
            QStringLiteral("You can only edit your own messages."));
        return;
    }
    if (text.isEmpty()) {
        answerLineRevision(
            c, r.group_id(), r.message_id(), "edit", QString(), QStringLiteral("The message is empty."));
        return;
    }
    // remove() tests and clears in one step, so a planned failure hits one edit and the next one
    // goes through. As the last check, it is not used up by an edit that would have been refused
    // anyway.
    if (failingEdits.remove(r.group_id())) {
        answerLineRevision(
            c, r.group_id(), r.message_id(), "edit", QString(), QStringLiteral("Something went wrong."));
        return;
    }
    // The trimmed text is what gets stored, answered and relayed, so "  hi " becomes "hi" for
    // everyone. The world is changed before anyone is told.
    world.reviseRoomLine(r.group_id(), id, QStringLiteral("edit"), text);
    answerLineRevision(c, r.group_id(), r.message_id(), "edit", text, QString());
    relayLineRevision(r.group_id(), r.message_id(), "edit", text, c);
}

// Deletes a line for its author or for a room admin. It follows the same path as onEditRoomLine(),
// with a wider permission and no text.
void ChatServerPrivate::onDeleteRoomLine(int c, Session& s, const CliDeleteRoomMessage& r)
{
    record(c, Cli_DeleteRoomMessage,
        QStringLiteral("group %1 message %2").arg(r.group_id()).arg(QString::fromStdString(r.message_id())));
    WorldRoom room;
    const qint64 id = roomMessageIdOf(r.message_id());
    const WorldLine* line = nullptr;
    if (requireRoom(s, r.group_id()) && world.roomByGroup(r.group_id(), &room))
        line = roomLineIn(room, id);
    if (!line || line->revision == QLatin1String("delete")
        || line->revision == QLatin1String("adminDelete")) {
        answerLineRevision(c, r.group_id(), r.message_id(), "delete", QString(),
            QStringLiteral("This message does not exist."));
        return;
    }
    // Ownership also picks the action: an admin who removes their own line sends "delete", and
    // only someone else's line gives "adminDelete". The refusals before that point say "delete",
    // since the action is not settled yet.
    const bool own = line->uid == s.uid;
    if (!own && !isRoomAdminIn(room, s.uid)) {
        answerLineRevision(c, r.group_id(), r.message_id(), "delete", QString(),
            QStringLiteral("You can only delete your own messages."));
        return;
    }
    const char* action = own ? "delete" : "adminDelete";
    // Works like the planned edit failure but has its own set, so failing an edit does not fail a
    // delete. It applies to admin deletes too.
    if (failingDeletes.remove(r.group_id())) {
        answerLineRevision(
            c, r.group_id(), r.message_id(), action, QString(), QStringLiteral("Something went wrong."));
        return;
    }
    world.reviseRoomLine(r.group_id(), id, QString::fromLatin1(action), QString());
    answerLineRevision(c, r.group_id(), r.message_id(), action, QString(), QString());
    relayLineRevision(r.group_id(), r.message_id(), action, QString(), c);
}

void ChatServerPrivate::onReportLine(int c, Session& s, const CliReportInappropriate& r)
{
    record(c, Cli_ReportInappropriate,
        QStringLiteral("group %1 message %2").arg(r.group_id()).arg(QString::fromStdString(r.message_id())));
    WorldRoom room;
    // A report from someone who fails requireRoom(), or about a line that is not in the history,
    // is dropped without an answer; only the record shows it.
    if (!requireRoom(s, r.group_id()) || !world.roomByGroup(r.group_id(), &room)
        || !roomLineIn(room, roomMessageIdOf(r.message_id())))
        return;
    // The reporter learns the report was taken; the others see nothing.
    SvrRoomMessageReported reported;
    // The request names the room by group id, but the answer identifies it by table id, so the
    // looked-up room is needed here.
    reported.mutable_room_id()->set_id(room.tableId);
    reported.mutable_room_id()->set_visibility(RoomID::Public);
    reported.set_message_id(r.message_id());
    emitEvent(c, reported, Svr_RoomMessageReported);
}

// Common gate for the admin actions. On true, `*room` is filled for the caller. On false the
// caller simply returns: a member who is not an admin has already been sent the refusal, while
// failing requireRoom() or naming an unknown group sends nothing from here.
bool ChatServerPrivate::requireRoomAdmin(
    int c, const Session& s, int requestType, int groupId, WorldRoom* room)
{
    if (!requireRoom(s, groupId) || !world.roomByGroup(groupId, room))
        return false;
    if (!isRoomAdminIn(*room, s.uid)) {
        refuseRoomAction(c, requestType, *room, QStringLiteral("You are not an admin of this room."));
        return false;
    }
    return true;
}

void ChatServerPrivate::onBounce(int c, Session& s, const CliGroupBounceUID& r)
{
    record(c, Cli_GroupBounceUID, QStringLiteral("group %1 target %2").arg(r.group_id()).arg(r.target_uid()));
    WorldRoom room;
    if (!requireRoomAdmin(c, s, Cli_GroupBounceUID, r.group_id(), &room))
        return;
    // The target's connections are collected before any of them leaves, so leaveRoom() below does
    // not change the group while it is being searched.
    QVector<int> targets;
    for (int other : roomConnections(r.group_id())) {
        if (sessions.at(other).uid == r.target_uid())
            targets.append(other);
    }
    // Refuses a target with no connection in the room, one of the room's residents, or the owner
    // or an admin. The last case also means admins cannot bounce themselves.
    if (targets.isEmpty() || room.residents.contains(r.target_uid()) || isRoomAdminIn(room, r.target_uid())) {
        refuseRoomAction(c, Cli_GroupBounceUID, room, QStringLiteral("This member cannot be bounced."));
        return;
    }
    WorldUser bouncedUser;
    // Added once per bounce, not per connection, and only if the world knows the user, since the
    // entry needs a nickname.
    if (world.user(r.target_uid(), &bouncedUser))
        consoleBounced[r.group_id()].append({ r.target_uid(), bouncedUser.nickname });
    for (int target : targets) {
        SvrGroupBounceUID bounced;
        bounced.set_uid(r.target_uid());
        bounced.set_group_id(r.group_id());
        bounced.set_action("bounce");
        bounced.set_admin_nickname(s.nickname.toStdString());
        // Sent before leaveRoom(), so the connection hears of the bounce while it is still in the
        // room.
        emitEvent(target, bounced, Svr_GroupBounceUid);
        Session& targetSession = sessions.at(target);
        // Every session of the bounced user leaves; the others hear it once, from the last one.
        leaveRoom(target, targetSession, r.group_id());
    }
}

// Marks the target as restricted in this group and tells every connection there, including the
// admin's and the target's own. Whether the target is in the room, or holds the microphone, is not
// checked here.
void ChatServerPrivate::onTakeMic(int c, Session& s, const CliGroupVoiceRemoveMikeOwner& r)
{
    record(c, Cli_GroupVoiceRemoveMikeOwner,
        QStringLiteral("group %1 target %2").arg(r.group_id()).arg(r.target_uid()));
    WorldRoom room;
    if (!requireRoomAdmin(c, s, Cli_GroupVoiceRemoveMikeOwner, r.group_id(), &room))
        return;
    restrictedMembers[r.group_id()].insert(r.target_uid());
    for (int other : roomConnections(r.group_id())) {
        SvrGroupVoiceRemoveMikeOwner taken;
        taken.set_group_id(r.group_id());
        taken.set_uid(r.target_uid());
        emitEvent(other, taken, Svr_GroupVoiceRemoveMikeOwner);
    }
}

void ChatServerPrivate::onStaticMessage(int c, Session& s, const CliGroupStaticMessage& r)
{
    record(c, Cli_GroupStaticMessage, QStringLiteral("group %1").arg(r.group_id()));
    WorldRoom room;
    if (!requireRoomAdmin(c, s, Cli_GroupStaticMessage, r.group_id(), &room))
        return;
    // The text is stored and sent out as it came, without trimming or an empty check, so an empty
    // message replaces the old one with nothing.
    world.setRoomTopic(r.group_id(), QString::fromStdString(r.text()));
    for (int other : roomConnections(r.group_id())) {
        SvrGroupStaticMessage topic;
        topic.set_group_id(r.group_id());
        topic.set_text(r.text());
        emitEvent(other, topic, Svr_GroupStaticMessage);
    }
}

// Announces a new mode to the room. The value is passed on unchecked and is not stored here, so
// only those connected at that moment hear of it from this handler.
void ChatServerPrivate::onFeaturedModeRequest(int c, Session& s, const CliAdminFeaturedContentMode& r)
{
    record(
        c, Cli_AdminFeaturedContentMode, QStringLiteral("group %1 mode %2").arg(r.group_id()).arg(r.mode()));
    WorldRoom room;
    if (!requireRoom(s, r.group_id()) || !world.roomByGroup(r.group_id(), &room))
        return;
    // The same order as requireRoomAdmin(), with a different refusal text; without access to the
    // room there is no answer.
    if (!isRoomAdminIn(room, s.uid)) {
        refuseRoomAction(
            c, Cli_AdminFeaturedContentMode, room, QStringLiteral("Only room admins may do this."));
        return;
    }
    // Everyone in the room, the admin included, hears of the new mode.
    for (int other : roomConnections(r.group_id())) {
        SvrGroupFeaturedContent e;
        e.set_group_id(r.group_id());
        e.set_featured_content_mode(r.mode());
        emitEvent(other, e, Svr_GroupFeaturedContent);
    }
}

// Answers a change of notification level for a room named either by join token or by table id. The
// token wins when present, and the answer repeats the same key so that it can be matched to the
// request.
void ChatServerPrivate::onNotificationLevelRequest(
    int c, Session& s, const CliGroupUpdateNotificationLevel& r)
{
    // A private room goes by its token, which stays out of the record.
    record(c, Cli_GroupUpdateNotificationLevel,
        r.has_join_token()
            ? QStringLiteral("private room level %1").arg(r.notification_level())
            : QStringLiteral("table %1 level %2").arg(r.table_id()).arg(r.notification_level()));
    // Signing in is enough; requireRoom() is not asked, so the level can be set from outside the
    // room.
    if (!s.signedIn)
        return;
    SvrGroupUpdateNotificationLevel answer;
    bool known = false;
    if (r.has_join_token()) {
        answer.set_join_token(r.join_token());
        PrivateRoom room;
        known = world.privateRooms().byToken(QString::fromStdString(r.join_token()), &room);
    } else {
        answer.set_table_id(r.table_id());
        WorldRoom room;
        known = world.roomByTable(r.table_id(), &room);
    }
    // The answer holds either the level or an error text, not both. The level is only echoed; this
    // handler does not store it.
    if (known)
        answer.set_notification_level(r.notification_level());
    else
        answer.set_error_text("This room does not exist.");
    emitEvent(c, answer, Svr_GroupUpdateNotificationLevel);
}

} // namespace sim
