// A room admin's actions on the simulated chat service: removal, microphone rights, admin mute,
// featured mode and the microphone time limit.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include "ServerEvents.pb.h"

#include <QDateTime>

#include <algorithm>
#include <functional>

namespace sim {

namespace {

// Numbers other than 1 and 2, including 0 and negatives, fall back to Standard, so a bad mode is
// never refused here.
FeaturedContentMode featuredContentModeFor(int mode)
{
    switch (mode) {
    case 1:
        return WebCam;
    case 2:
        return YouTube;
    default:
        return Standard;
    }
}

} // namespace

// Acts on every connection the user has in the room and returns false when there is none. Only
// signed-in users have connections, so a fixture resident without a client cannot be removed this
// way.
bool ChatServer::removeFromRoom(
    int groupId, int uid, const QString& action, const QString& adminName, const QString& message)
{
    QVector<int> present;
    for (int c : d->roomConnections(groupId)) {
        if (d->sessions.at(c).uid == uid)
            present.append(c);
    }
    // Gathering the connections first lets the absent case return before anything is sent or
    // changed.
    if (present.isEmpty())
        return false;
    for (int c : present) {
        SvrGroupBounceUID removed;
        removed.set_uid(uid);
        removed.set_group_id(groupId);
        removed.set_action(action.toStdString());
        removed.set_admin_nickname(adminName.toStdString());
        // The message is left unset when empty, so the client sees a removal without a message
        // rather than one with a blank text.
        if (!message.isEmpty())
            removed.set_message(message.toStdString());
        // The bounce event is handed over before leaveRoom runs, so the client is told why before
        // anything that leaving itself sets off.
        d->emitEvent(c, removed, Svr_GroupBounceUid);
        d->leaveRoom(c, d->sessions.at(c), groupId);
    }
    return true;
}

// Keeps the room's set of restricted members and tells everyone present. Membership comes from
// roomMembers, so a fixture resident can be restricted too. The set is also what
// onStartVideoPublishing consults when the room's cameras are closed to restricted members.
bool ChatServer::restrictMember(int groupId, int uid, bool restricted)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room) || !d->roomMembers(room).contains(uid))
        return false;
    if (restricted)
        d->restrictedMembers[groupId].insert(uid);
    else
        d->restrictedMembers[groupId].remove(uid);
    // The events go out even when the set did not change, so repeating a call repeats the
    // announcement. The affected user's own connections get it as well.
    for (int c : d->roomConnections(groupId)) {
        if (restricted) {
            SvrGroupVoiceRemoveMikeOwner e;
            e.set_group_id(groupId);
            e.set_uid(uid);
            d->emitEvent(c, e, Svr_GroupVoiceRemoveMikeOwner);
        } else {
            SvrGroupVoiceNewMikeOwner e;
            e.set_group_id(groupId);
            e.set_uid(uid);
            d->emitEvent(c, e, Svr_GroupVoiceNewMikeOwner);
        }
    }
    return true;
}

// Puts a member into the room's microphone queue or takes them out, then tells the room. Returns
// false without touching the queue when the room is unknown or the user is not in it.
bool ChatServer::pushMicRequest(int groupId, int uid, bool asking)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room) || !d->roomMembers(room).contains(uid))
        return false;
    // Taken once, so the queue entry and the event on every connection carry the same stamp.
    const qint64 stamp = serviceMSecsSinceEpoch();
    // The room's queue as admins reorder and clear it.
    auto& queue = d->micQueues[groupId];
    // Any earlier entry goes first, which keeps a user in the queue at most once. With 5, 7, 9
    // waiting, a new request from 5 gives 7, 9, 5: asking again costs the place in line. For a
    // cancellation this erase is the whole change.
    queue.erase(
        std::remove_if(queue.begin(), queue.end(), [uid](const auto& entry) { return entry.first == uid; }),
        queue.end());
    if (asking)
        queue.append({ uid, stamp });
    for (int c : d->roomConnections(groupId)) {
        if (asking) {
            SvrGroupVoiceMikeRequest e;
            e.set_uid(uid);
            e.set_group_id(groupId);
            e.set_mike_request_stamp(stamp);
            d->emitEvent(c, e, Svr_GroupVoiceMikeRequest);
        } else {
            SvrGroupVoiceCancelMikeRequest e;
            e.set_uid(uid);
            e.set_group_id(groupId);
            d->emitEvent(c, e, Svr_GroupVoiceCancelMikeRequest);
        }
    }
    return true;
}

// Each branch stores the new value and prepares the matching event in `tell`; the loop at the end
// sends it to the room. An unknown badge returns false with nothing stored or sent.
bool ChatServer::pushMemberBadge(int groupId, int uid, const QString& badge, int number, const QString& icon)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room) || !d->roomMembers(room).contains(uid))
        return false;
    // Flair, crown and tier are the user's, the recent gift the room's; each is told to the room.
    std::function<void(int)> tell;
    // A flair without an icon matches no later branch either and ends in the final refusal. The
    // lambdas capture by reference, which holds only because `tell` is run before this method
    // returns.
    if (badge == QLatin1String("flair") && !icon.isEmpty()) {
        d->flairs.insert(uid, icon);
        tell = [&](int c) {
            SvrFlairIconUpdate e;
            e.set_uid(uid);
            e.add_flair_icons()->set_icon_name(icon.toStdString());
            d->emitEvent(c, e, Svr_FlairIconUpdate);
        };
    } else if (badge == QLatin1String("crown")) {
        // The second half of the stored pair is 0, the same gift id the event below carries.
        d->crowns.insert(uid, { number, 0 });
        tell = [&](int c) {
            SvrCrownLevelChange e;
            e.set_uid(uid);
            e.set_achievement_level(number);
            e.set_gift_id(0);
            d->emitEvent(c, e, Svr_CrownLevelChange);
        };
    } else if (badge == QLatin1String("vgift")) {
        // Zero or a negative number takes the gift away: -3 removes the entry and is announced as
        // has_vgift false with id 0, while 7 is stored and announced as 7.
        if (number > 0)
            d->memberVgifts[groupId].insert(uid, number);
        else
            d->memberVgifts[groupId].remove(uid);
        tell = [&](int c) {
            SvrVGiftStatusChange e;
            e.set_group_id(groupId);
            e.set_int_3(0);
            e.set_int_4(0);
            e.set_uid(uid);
            e.set_has_vgift(number > 0);
            e.set_vgift_id(number > 0 ? number : 0);
            d->emitEvent(c, e, Svr_VgiftStatusChange);
        };
    } else if (badge == QLatin1String("bigspender")) {
        // The tier is stored and sent as given, with no range check.
        d->bigSpenderTiers.insert(uid, number);
        tell = [&](int c) {
            SvrBigSpenderLevelChange e;
            e.set_uid(uid);
            e.set_big_spender_tier(number);
            d->emitEvent(c, e, Svr_BigSpenderLevelChange);
        };
    } else {
        return false;
    }
    for (int c : d->roomConnections(groupId))
        tell(c);
    return true;
}

// Sends the mute request to the target's own connections only; the rest of the room hears nothing
// and no state is kept. False means the user has no connection in the room, which is also the
// result for an unknown room.
bool ChatServer::adminMute(int groupId, int uid, const QString& adminName)
{
    bool sent = false;
    for (int c : d->roomConnections(groupId)) {
        if (d->sessions.at(c).uid != uid)
            continue;
        SvrGroupVoiceAdminMuteRequestOut e;
        e.set_group_id(groupId);
        e.set_admin_nickname(adminName.toStdString());
        d->emitEvent(c, e, Svr_GroupVoiceAdminMuteRequestOut);
        sent = true;
    }
    return sent;
}

// Announces the mode without storing it here. The presenter is optional: an unknown uid does not
// fail the call, it only leaves the host fields unset.
bool ChatServer::setFeaturedMode(int groupId, int mode, int presenterUid)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room))
        return false;
    WorldUser presenter;
    // `presenter` is filled only if the lookup ran and succeeded, so its nickname may be read only
    // under this flag.
    const bool hasPresenter = presenterUid > 0 && d->world.user(presenterUid, &presenter);
    for (int c : d->roomConnections(groupId)) {
        SvrGroupFeaturedContent e;
        e.set_group_id(groupId);
        e.set_featured_content_mode(featuredContentModeFor(mode));
        if (hasPresenter) {
            e.set_featured_host_uid(presenterUid);
            e.set_featured_host_name(presenter.nickname.toStdString());
        }
        d->emitEvent(c, e, Svr_GroupFeaturedContent);
    }
    return true;
}

// Keyed by table id, unlike the group ids used by the other methods here. A second call before the
// join replaces the text.
bool ChatServer::failNextJoin(int tableId, const QString& text)
{
    WorldRoom room;
    if (!d->world.roomByTable(tableId, &room))
        return false;
    d->failingJoins.insert(tableId, text);
    return true;
}

// Zero seconds is accepted and sent as such; only negative values are refused. The event carries
// just the group id and the limit, and the value is not stored here.
bool ChatServer::setMicTimer(int groupId, int seconds)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room) || seconds < 0)
        return false;
    for (int c : d->roomConnections(groupId)) {
        SvrRefreshGroupInfo e;
        e.set_group_id(groupId);
        e.set_mic_timer_seconds(seconds);
        d->emitEvent(c, e, Svr_RefreshGroupInfo);
    }
    return true;
}

} // namespace sim
