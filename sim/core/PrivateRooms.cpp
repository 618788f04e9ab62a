/*
 * Keeps private rooms in memory and answers the chat requests that create, list and administer
 * them. answerPrivateRoomRequest first takes a failure queued by failNext; an admin request then
 * works on a copy of the room found by its join token, checks the owner, and stores changes
 * through replace. Each method that touches the shared lists takes the one mutex for its own
 * duration, so callers hold copies and no lock spans two calls. Rooms made for calls share the
 * list and the id counter.
 */
#include "sim/core/PrivateRooms.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

namespace sim {

namespace {

// Group ids of private rooms stay clear of the fixture's rooms.
constexpr int kPrivateGroupIdBase = 600000;
const char* const kNotOwnerText = "Only the owner of the room can do that.";
const char* const kUnknownRoomText = "There is no room with this join token.";

// An event that lacks a required field gives an empty string, which answerPrivateRoomRequest drops
// from its answers. The type is set first, so that it is present when the check runs.
template <typename M> std::string serializedPrivateRoomEvent(M& event, SvrMsgType type)
{
    event.set_type(type);
    if (!event.IsInitialized())
        return std::string();
    return event.SerializeAsString();
}

// The shared layout of the admin answers: result 1 on success, else an error text.
template <typename M> void fillAdminOutcome(M& event, int requestId, int privateId, const char* error)
{
    event.set_request_id(requestId);
    // This is 0 when the join token matched no room, and the room's real id when the user is
    // merely not its owner.
    event.set_private_id(privateId);
    event.set_result(error ? 0 : 1);
    if (error)
        event.set_error_text(error);
}

// Looks the room up and checks the owner; the error text for the answer, or null.
const char* ownedRoom(const PrivateRooms& rooms, const std::string& token, int uid, PrivateRoom* room)
{
    // On the not-owner path *room is already filled, so callers must test the returned error
    // before they act on the room.
    if (!rooms.byToken(QString::fromStdString(token), room))
        return kUnknownRoomText;
    return room->ownerUid == uid ? nullptr : kNotOwnerText;
}

// The admin requests a failure can be set for, by the control word's name.
const struct
{
    // failNext matches the name, takeFailure the type. Creating and listing rooms are not in the
    // table, so no failure can be queued for them.
    const char* kind;
    int type;
} kPrivateAdminKinds[] = { { "update", Cli_PrivateRoomAdmin_Update }, { "lockword", Cli_PrivateRoomAdmin_GetLockword },
    { "clear-lockword", Cli_PrivateRoomAdmin_ClearLockword }, { "regenerate", Cli_PrivateRoomAdmin_RegenerateToken },
    { "delete", Cli_PrivateRoomAdmin_DeleteRoom }, { "clear-history", Cli_PrivateRoomAdmin_ClearHistory } };

} // namespace

// Queues one failure for one later request: two calls with "delete" make the next two delete
// requests fail.
bool PrivateRooms::failNext(const QString& kind, const QString& text)
{
    for (const auto& k : kPrivateAdminKinds) {
        if (kind == QLatin1String(k.kind)) {
            std::lock_guard<std::mutex> lock(mutex_);
            failures_.append({ k.type, text });
            return true;
        }
    }
    return false;
}

// Takes the oldest entry of this type and leaves the others. With update, delete, update queued, a
// delete request takes the second entry and the two updates keep their order.
std::optional<QString> PrivateRooms::takeFailure(int requestType)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (int i = 0; i < failures_.size(); ++i) {
        if (failures_.at(i).first == requestType)
            return failures_.takeAt(i).second;
    }
    return std::nullopt;
}

PrivateRoom PrivateRooms::create(int ownerUid, const QString& name, const QString& lockword)
{
    std::lock_guard<std::mutex> lock(mutex_);
    PrivateRoom room;
    // The first room gets private id 4001 and group id 604001. Ids of removed rooms are not given
    // out again until clear resets the counter.
    room.privateId = ++lastPrivateId_;
    room.groupId = kPrivateGroupIdBase + room.privateId;
    room.joinToken = newJoinToken();
    room.name = name;
    room.ownerUid = ownerUid;
    room.lockword = lockword;
    rooms_.append(room);
    return room;
}

// The join token stays empty, which byToken never matches, and the flag hides the room from
// byPrivateId and ownedBy; byGroupId still finds it.
PrivateRoom PrivateRooms::createTransient(int ownerUid, const QString& name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    PrivateRoom room;
    room.privateId = ++lastPrivateId_;
    room.groupId = kPrivateGroupIdBase + room.privateId;
    room.name = name;
    room.ownerUid = ownerUid;
    room.transient = true;
    rooms_.append(room);
    return room;
}

// Copies the room out under the lock; out must not be null, and keeps its old value when the
// result is false.
bool PrivateRooms::byToken(const QString& joinToken, PrivateRoom* out) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const PrivateRoom& room : rooms_) {
        // Without the emptiness check, an empty token would match the first transient room, whose
        // token is empty as well.
        if (!joinToken.isEmpty() && room.joinToken == joinToken) {
            *out = room;
            return true;
        }
    }
    return false;
}

bool PrivateRooms::byPrivateId(int privateId, PrivateRoom* out) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const PrivateRoom& room : rooms_) {
        if (room.privateId == privateId && !room.transient) {
            *out = room;
            return true;
        }
    }
    return false;
}

bool PrivateRooms::byGroupId(int groupId, PrivateRoom* out) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const PrivateRoom& room : rooms_) {
        if (room.groupId == groupId) {
            *out = room;
            return true;
        }
    }
    return false;
}

QVector<PrivateRoom> PrivateRooms::ownedBy(int ownerUid) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    QVector<PrivateRoom> owned;
    for (const PrivateRoom& room : rooms_) {
        if (room.ownerUid == ownerUid && !room.transient)
            owned.append(room);
    }
    return owned;
}

// Matches by private id, not by token, so a room can be stored with a new join token. The whole
// room is overwritten in place: start from a copy of the stored one, or the fields left unset are
// lost. The position in the list, and so the order of ownedBy, stays.
bool PrivateRooms::replace(const PrivateRoom& room)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (PrivateRoom& stored : rooms_) {
        if (stored.privateId == room.privateId) {
            stored = room;
            return true;
        }
    }
    return false;
}

bool PrivateRooms::remove(int privateId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (int i = 0; i < rooms_.size(); ++i) {
        if (rooms_[i].privateId == privateId) {
            rooms_.remove(i);
            return true;
        }
    }
    return false;
}

// Numbering starts over, so the next room is 4001 again, and an id kept from before may then name
// another room.
void PrivateRooms::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    rooms_.clear();
    lastPrivateId_ = 4000;
}

// Id128 writes the UUID as 32 hex digits without braces or dashes.
QString PrivateRooms::newJoinToken()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

bool privateRoomNameHasBadWord(const QString& name)
{
    // Substrings count, so "Prudence" is refused because of "rude".
    return name.contains(QLatin1String("badword"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("rude"), Qt::CaseInsensitive);
}

// Lists the same types as the cases of answerPrivateRoomRequest, which returns no events for other
// types; a new request needs an entry in both.
bool isPrivateRoomRequest(int type)
{
    switch (type) {
    case Cli_CreatePrivateGroup:
    case Cli_GetPrivateGroupInfoList:
    case Cli_PrivateRoomAdmin_RegenerateToken:
    case Cli_PrivateRoomAdmin_DeleteRoom:
    case Cli_PrivateRoomAdmin_GetLockword:
    case Cli_PrivateRoomAdmin_ClearLockword:
    case Cli_PrivateRoomAdmin_Update:
    case Cli_PrivateRoomAdmin_ClearHistory:
        return true;
    default:
        return false;
    }
}

// The type alone picks the cast, so request must be the message class that belongs to it; nothing
// checks this at run time. Creating and listing fall to the default and give false.
bool privateRoomAdminRequestLacksToken(int type, const google::protobuf::MessageLite& request)
{
    switch (type) {
    case Cli_PrivateRoomAdmin_RegenerateToken:
        return static_cast<const CliPrivateRoomAdmin_RegenerateToken&>(request).join_token().empty();
    case Cli_PrivateRoomAdmin_DeleteRoom:
        return static_cast<const CliPrivateRoomAdmin_DeleteRoom&>(request).join_token().empty();
    case Cli_PrivateRoomAdmin_GetLockword:
        return static_cast<const CliPrivateRoomAdmin_GetLockword&>(request).join_token().empty();
    case Cli_PrivateRoomAdmin_ClearLockword:
        return static_cast<const CliPrivateRoomAdmin_ClearLockword&>(request).join_token().empty();
    case Cli_PrivateRoomAdmin_Update:
        return static_cast<const CliPrivateRoomAdmin_Update&>(request).join_token().empty();
    case Cli_PrivateRoomAdmin_ClearHistory:
        return static_cast<const CliPrivateRoomAdmin_ClearHistory&>(request).join_token().empty();
    default:
        return false;
    }
}

// As above, type must fit the class of request, and summary must not be null. A refused request is
// answered with an event too, not with an empty list.
std::vector<std::string> answerPrivateRoomRequest(PrivateRooms& rooms, int uid, const QString& nickname,
    int type, const google::protobuf::MessageLite& request, QString* summary)
{
    std::vector<std::string> out;
    PrivateRoom room;
    // A failure the control word set: the request is answered as refused with its text.
    const std::optional<QString> forced = rooms.takeFailure(type);
    // Kept in a local for the whole call, because failedOr hands out a pointer into it.
    const std::string forcedText = forced ? forced->toStdString() : std::string();
    // A queued failure wins over success and over a real error alike, and even an empty text
    // refuses, since the pointer is not null. ownedRoom has already run as the argument, so the
    // answer still carries the id of a room that was found.
    const auto failedOr = [&](const char* error) { return forced ? forcedText.c_str() : error; };
    switch (type) {
    case Cli_CreatePrivateGroup: {
        const auto& r = static_cast<const CliCreatePrivateGroup&>(request);
        *summary = QStringLiteral("create, request %1").arg(r.request_id());
        SvrCreatePrivateGroupOut e;
        e.set_request_id(r.request_id());
        const QString name = QString::fromStdString(r.name()).trimmed();
        const QString lockword = QString::fromStdString(r.lockword());
        // Compared without case and after trimming, so " My Room " clashes with "my room"; rooms
        // of other users do not count.
        bool owned = false;
        for (const PrivateRoom& mine : rooms.ownedBy(uid))
            owned = owned || mine.name.compare(name, Qt::CaseInsensitive) == 0;
        // The order decides which error is reported: with a short lockword and a taken name the
        // answer is 5010, not 2100.
        if (name.isEmpty()) {
            e.set_result_code(2100);
            e.set_error_text("The room needs a name.");
        } else if (r.has_lockword() && lockword.size() < 4) {
            // A lockword sent as empty text is refused here, while a request without the field
            // makes an open room. Three characters fail, four pass.
            e.set_result_code(5010);
            e.set_error_text("The password must have at least 4 characters.");
        } else if (owned || privateRoomNameHasBadWord(name)) {
            e.set_result_code(2100);
            e.set_error_text(owned ? "You already have a room with this name." : "This room name is not allowed.");
        } else {
            room = rooms.create(uid, name, QString::fromStdString(r.lockword()));
            e.set_result_code(0);
            e.set_join_token(room.joinToken.toStdString());
            e.set_private_id(room.privateId);
        }
        out.push_back(serializedPrivateRoomEvent(e, Svr_CreatePrivateGroupOut));
        break;
    }
    case Cli_GetPrivateGroupInfoList: {
        const auto& r = static_cast<const CliGetPrivateGroupInfoList&>(request);
        *summary = QStringLiteral("%1 join tokens").arg(r.join_tokens_size());
        // Tokens the service does not know are left out of the answer.
        SvrGetPrivateGroupInfoListOut e;
        // Infos follow the order of the tokens asked, and a token asked twice is listed twice.
        // Rooms of other owners are listed as well.
        for (const std::string& token : r.join_tokens()) {
            if (!rooms.byToken(QString::fromStdString(token), &room))
                continue;
            PrivateGroupInfo* info = e.add_group_infos();
            info->set_join_token(token);
            info->set_group_name(room.name.toStdString());
            info->set_private_id(room.privateId);
            info->set_member_count(0);
            info->set_publisher_count(0);
            info->set_owner_uid(room.ownerUid);
            // The nickname passed in belongs to the requesting user, so rooms of other owners go
            // out without one.
            if (room.ownerUid == uid)
                info->set_owner_nickname(nickname.toStdString());
            info->set_locked(!room.lockword.isEmpty());
            if (!room.imageName.isEmpty())
                info->set_image_name(room.imageName.toStdString());
        }
        out.push_back(serializedPrivateRoomEvent(e, Svr_GetPrivateGroupInfoListOut));
        break;
    }
    case Cli_PrivateRoomAdmin_RegenerateToken: {
        const auto& r = static_cast<const CliPrivateRoomAdmin_RegenerateToken&>(request);
        *summary = QStringLiteral("regenerate, request %1").arg(r.request_id());
        const char* error = failedOr(ownedRoom(rooms, r.join_token(), uid, &room));
        SvrPrivateRoomAdmin_RegenerateToken e;
        if (!error) {
            // Once replace has stored it, byToken no longer finds the room under the old token.
            room.joinToken = PrivateRooms::newJoinToken();
            rooms.replace(room);
            e.set_join_token(room.joinToken.toStdString());
        }
        fillAdminOutcome(e, r.request_id(), room.privateId, error);
        out.push_back(serializedPrivateRoomEvent(e, Svr_PrivateRoomAdmin_RegenerateToken));
        break;
    }
    case Cli_PrivateRoomAdmin_DeleteRoom: {
        const auto& r = static_cast<const CliPrivateRoomAdmin_DeleteRoom&>(request);
        *summary = QStringLiteral("delete, request %1").arg(r.request_id());
        const char* error = failedOr(ownedRoom(rooms, r.join_token(), uid, &room));
        if (!error)
            rooms.remove(room.privateId);
        SvrPrivateRoomAdmin_DeleteRoom e;
        fillAdminOutcome(e, r.request_id(), room.privateId, error);
        out.push_back(serializedPrivateRoomEvent(e, Svr_PrivateRoomAdmin_DeleteRoom));
        break;
    }
    case Cli_PrivateRoomAdmin_GetLockword: {
        const auto& r = static_cast<const CliPrivateRoomAdmin_GetLockword&>(request);
        *summary = QStringLiteral("get lockword, request %1").arg(r.request_id());
        const char* error = failedOr(ownedRoom(rooms, r.join_token(), uid, &room));
        SvrPrivateRoomAdmin_GetLockword e;
        if (!error)
            e.set_lockword(room.lockword.toStdString());
        fillAdminOutcome(e, r.request_id(), room.privateId, error);
        out.push_back(serializedPrivateRoomEvent(e, Svr_PrivateRoomAdmin_GetLockword));
        break;
    }
    case Cli_PrivateRoomAdmin_ClearLockword: {
        const auto& r = static_cast<const CliPrivateRoomAdmin_ClearLockword&>(request);
        *summary = QStringLiteral("clear lockword, request %1").arg(r.request_id());
        const char* error = failedOr(ownedRoom(rooms, r.join_token(), uid, &room));
        // An empty lockword marks an open room, so clearing one that is already open succeeds and
        // changes nothing.
        if (!error) {
            room.lockword.clear();
            rooms.replace(room);
        }
        SvrPrivateRoomAdmin_ClearLockword e;
        fillAdminOutcome(e, r.request_id(), room.privateId, error);
        out.push_back(serializedPrivateRoomEvent(e, Svr_PrivateRoomAdmin_ClearLockword));
        break;
    }
    case Cli_PrivateRoomAdmin_Update: {
        const auto& r = static_cast<const CliPrivateRoomAdmin_Update&>(request);
        *summary = QStringLiteral("update, request %1").arg(r.request_id());
        const char* error = failedOr(ownedRoom(rooms, r.join_token(), uid, &room));
        const QString name = QString::fromStdString(r.name()).trimmed();
        const QString lockword = QString::fromStdString(r.lockword());
        // Tested only when nothing failed before, so a queued failure or an owner error keeps its
        // own text.
        if (!error && name.isEmpty())
            error = "The room needs a name.";
        // A password, when given, is 5 to 12 letters and digits.
        static const QRegularExpression acceptedLockword(QStringLiteral("^[A-Za-z0-9]{5,12}$"));
        // An empty lockword skips the pattern; otherwise "abc12" passes, "abc1" is too short and
        // "abc-12" has a character outside the set.
        const bool lockwordRefused = !error && !lockword.isEmpty() && !acceptedLockword.match(lockword).hasMatch();
        if (lockwordRefused) {
            SvrPrivateRoomAdmin_Update refused;
            fillAdminOutcome(refused, r.request_id(), room.privateId, "The password is not accepted.");
            // This refusal has a result code of its own, so it leaves before the common answer
            // below, which would send 0. Nothing has been stored yet.
            refused.set_result_code(-5010);
            out.push_back(serializedPrivateRoomEvent(refused, Svr_PrivateRoomAdmin_Update));
            break;
        }
        if (!error) {
            room.name = name;
            // An update without a lockword removes the one the room had.
            room.lockword = QString::fromStdString(r.lockword());
            rooms.replace(room);
        }
        SvrPrivateRoomAdmin_Update e;
        fillAdminOutcome(e, r.request_id(), room.privateId, error);
        // The client reads the outcome from the result code: 1 updated.
        e.set_result_code(error ? 0 : 1);
        out.push_back(serializedPrivateRoomEvent(e, Svr_PrivateRoomAdmin_Update));
        break;
    }
    case Cli_PrivateRoomAdmin_ClearHistory: {
        const auto& r = static_cast<const CliPrivateRoomAdmin_ClearHistory&>(request);
        *summary = QStringLiteral("clear history, request %1").arg(r.request_id());
        const char* error = failedOr(ownedRoom(rooms, r.join_token(), uid, &room));
        SvrPrivateRoomAdmin_ClearHistory e;
        fillAdminOutcome(e, r.request_id(), room.privateId, error);
        out.push_back(serializedPrivateRoomEvent(e, Svr_PrivateRoomAdmin_ClearHistory));
        break;
    }
    default:
        break;
    }
    // An incomplete event would be our bug; it is never sent.
    out.erase(std::remove(out.begin(), out.end(), std::string()), out.end());
    return out;
}

} // namespace sim
