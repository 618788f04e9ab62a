/*
 * Keeps track of who has a camera on in each room and answers requests to publish or watch one.
 * The `publishers` map, from group id to user and h264 flag, is the shared state: client requests
 * and the control calls both change it, and viewing requests are checked against it. After a
 * change, tellPublisherChanged passes the news to the room and the directory. No pictures pass
 * through here; clients are only given a host and a port derived from the group id. Who is
 * watching is not stored.
 */
#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "sim/core/VideoEndpoints.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <algorithm>

namespace sim {

namespace {

// What a client sends for its camera: mode 5 at 640 pixels.
const int kPublishParam3 = 5;
const int kPublishParam4 = 640;

} // namespace

// Callers change `publishers` first and call this afterwards, so that the room and the directory
// hear of a state already in place.
void ChatServerPrivate::tellPublisherChanged(int groupId, int uid, bool publishing, bool h264)
{
    SvrGroupPublisherChanged changed;
    changed.set_group_id(groupId);
    changed.set_uid(uid);
    changed.set_publishing(publishing);
    changed.set_publishes_h264(h264);
    for (int c : roomConnections(groupId))
        emitEvent(c, changed, Svr_GroupPublisherChanged);
    tellDirectoryCounts(groupId);
}

void ChatServerPrivate::onStartVideoPublishing(int c, Session& s, const CliStartVideoPublishing& r)
{
    const int groupId = r.group_id();
    if (!requireRoom(s, groupId)) {
        record(c, Cli_StartVideoPublishing, QStringLiteral("group %1: not in the room").arg(groupId));
        return;
    }
    record(c, Cli_StartVideoPublishing, QStringLiteral("group %1").arg(groupId));
    // Wrong parameters are recorded as a violation, but the request is still carried out.
    if (r.publish_param_3() != kPublishParam3 || r.publish_param_4() != kPublishParam4)
        violation(ViolationKind::BadVideoRequest, c, Cli_StartVideoPublishing,
            QStringLiteral("publishing parameters %1/%2, not %3/%4")
                .arg(r.publish_param_3())
                .arg(r.publish_param_4())
                .arg(kPublishParam3)
                .arg(kPublishParam4));
    // Both conditions are needed: the room's cameras are closed to restricted members and this
    // user is one. The refusal comes before any change, so a camera the user has on in another
    // room stays on.
    if (webcamRestrictedRooms.contains(groupId) && restrictedMembers.value(groupId).contains(s.uid)) {
        SvrEventFailed failed;
        failed.set_request_type(Cli_StartVideoPublishing);
        failed.set_text("Restricted members cannot share their camera in this room.");
        failed.set_show_text(true);
        emitEvent(c, failed, Svr_EventFailed);
        return;
    }
    SvrVideoPublishStart start;
    start.set_group_id(groupId);
    start.set_uid(s.uid);
    start.set_endpoint_host(kSimVideoHost);
    // Each room has its own port: group 12 gets the base plus 12. onStartVideoViewing must use the
    // same sum to name the same endpoint.
    start.set_endpoint_port(kSimVideoPortBase + groupId);
    emitEvent(c, start, Svr_VideoPublishStart);
    // One camera per user: a start elsewhere ends the earlier one.
    for (auto it = publishers.begin(); it != publishers.end(); ++it) {
        // The requested room is skipped, so a repeated start there is not announced as a stop.
        // Removing from the inner hash leaves the outer iterator valid, but no room may be added
        // to or dropped from `publishers` during this loop.
        if (it.key() != groupId && it.value().remove(s.uid) > 0)
            tellPublisherChanged(it.key(), s.uid, false, false);
    }
    // Done after the loop because operator[] may add the room, which could invalidate the
    // iterator. Cameras started by a client are entered without h264.
    publishers[groupId].insert(s.uid, false);
    tellPublisherChanged(groupId, s.uid, true, false);
}

// The client gets its stop confirmation even if its camera was not on; the room is told only if
// there was one to remove. A request from outside the room is recorded and left unanswered.
void ChatServerPrivate::onStopVideoPublishing(int c, Session& s, const CliVideoStopPublishToGroup& r)
{
    const int groupId = r.group_id();
    record(c, Cli_VideoStopPublishToGroup, QStringLiteral("group %1").arg(groupId));
    if (!requireRoom(s, groupId))
        return;
    emitBare(c, Svr_VideoPublishStop);
    if (publishers[groupId].remove(s.uid) > 0)
        tellPublisherChanged(groupId, s.uid, false, false);
}

// A request ends in silence, in a "camera is off" failure or in an endpoint to receive from. The
// order of the checks decides which.
void ChatServerPrivate::onStartVideoViewing(int c, Session& s, const CliStartVideoViewing& r)
{
    const int groupId = r.group_id();
    if (!requireRoom(s, groupId)) {
        record(c, Cli_StartVideoViewing, QStringLiteral("group %1 uid %2: not in the room").arg(groupId).arg(r.uid()));
        return;
    }
    record(c, Cli_StartVideoViewing, QStringLiteral("group %1 uid %2").arg(groupId).arg(r.uid()));
    // The own camera's local view is asked for by design and needs no answer.
    if (r.uid() == -1)
        return;
    // Checked before the publisher lookup, so a held stream stays silent even when the camera is
    // off.
    if (heldStreams.contains(r.uid()))
        return;
    // value() works on a copy and, unlike operator[], adds no empty entry for a room without
    // cameras.
    if (!publishers.value(groupId).contains(r.uid())) {
        SvrEventFailed failed;
        failed.set_request_type(Cli_StartVideoViewing);
        failed.set_text("This camera is off.");
        emitEvent(c, failed, Svr_EventFailed);
        return;
    }
    // The stand-in engine draws every viewer's pictures itself; the endpoint only has to be named.
    SvrVideoReceiveStart start;
    start.set_group_id(groupId);
    start.set_uid(r.uid());
    start.set_endpoint_host(kSimVideoHost);
    start.set_endpoint_port(kSimVideoPortBase + groupId);
    // Paid users watch without a limit (mode 1); free users' views are restricted (mode 0).
    WorldUser viewer;
    // A tier set during this run wins over the world's; a user the world does not know counts as
    // tier 0.
    const int tier = serviceTiers.value(s.uid, world.user(s.uid, &viewer) ? viewer.serviceTier : 0);
    start.set_viewing_mode(tier == ServiceTier_Free ? 0 : 1);
    emitEvent(c, start, Svr_VideoReceiveStart);
    // The publisher hears of the view when he is signed in here too.
    for (int other : roomConnections(groupId)) {
        // Every session of the publisher in this room is told, so two clients mean two events.
        const auto publisher = sessions.find(other);
        if (publisher == sessions.end() || publisher->second.uid != r.uid())
            continue;
        SvrUserStartedViewingYou viewed;
        viewed.set_uid(s.uid);
        viewed.set_int_3(0);
        emitEvent(other, viewed, Svr_UserStartedViewingYou);
    }
}

// Only recorded: starting a view stores nothing, so there is nothing to undo.
void ChatServerPrivate::onStopVideoViewing(int c, const CliStopVideoViewing& r)
{
    record(c, Cli_StopVideoViewing, QStringLiteral("group %1 uid %2").arg(r.group_id()).arg(r.uid()));
}

// Switches a camera on or off for any uid; only the room has to exist. Unlike a client's own
// start, it leaves the user's cameras in other rooms on. Switching off a camera that is already
// off succeeds without telling anyone.
bool ChatServer::setPublishing(int groupId, int uid, bool publishing, bool h264)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room))
        return false;
    if (publishing) {
        d->publishers[groupId].insert(uid, h264);
        // Publishing again ends a hold set by holdStreamViewing.
        d->heldStreams.remove(uid);
    }
    else if (d->publishers[groupId].remove(uid) == 0)
        return true;
    // The h264 flag is passed on only with a start; a stop always reports false.
    d->tellPublisherChanged(groupId, uid, publishing, publishing && h264);
    return true;
}

// Guest 1 has markup in the name, guest 2 a crown level of 5 and guest 3 a gold flair; later
// guests have only a numbered name. Fields not set here keep what the caller put in them.
void ChatServerPrivate::webcamGuestTraits(int index, WorldUser* user)
{
    user->nickname = index == 1 ? QStringLiteral("<b>cam1</b>") : QStringLiteral("cam%1").arg(index);
    if (index == 2)
        user->achievementLevel = 5;
    if (index == 3)
        user->flair = QStringLiteral("gold");
}

// Brings the number of made-up guests on camera to `count`, adding or removing crowd members as
// needed. Guest i has uid kCrowdUidBase + i, counted from 1. Example: 2 on camera in a crowd of 3,
// raised to 5. Guests 3 to 5 become publishers, 4 and 5 join, and guest 3, already present, is
// announced as switching on.
bool ChatServer::setWebcamGuests(int groupId, int count)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room) || count < 0)
        return false;
    const int before = d->webcamGuests.value(groupId);
    // Kept from before the change; it separates guests who must join from those already in the
    // room.
    const int crowdBefore = room.crowd;
    // On camera before they join, so their member records say so.
    d->webcamGuests.insert(groupId, std::max(before, count));
    for (int i = before + 1; i <= count; ++i)
        d->publishers[groupId].insert(kCrowdUidBase + i, true);
    if (count > crowdBefore) {
        d->world.setRoomCrowd(groupId, count);
        for (int i = crowdBefore + 1; i <= count; ++i)
            pushRoomFeed(groupId, QStringLiteral("join"), kCrowdUidBase + i);
    }
    // Covers only guests who were in the room before. Those who just joined were entered as
    // publishers ahead of their join and are not announced a second time.
    for (int i = before + 1; i <= std::min(count, crowdBefore); ++i)
        d->tellPublisherChanged(groupId, kCrowdUidBase + i, true, true);
    // The last ones leave first.
    for (int i = before; i > count; --i) {
        d->publishers[groupId].remove(kCrowdUidBase + i);
        d->tellPublisherChanged(groupId, kCrowdUidBase + i, false, false);
    }
    // Going from 5 to 2 in a crowd of 8, cameras 5 to 3 go off above, then guests 8 to 3 leave,
    // including those without a camera. `room` is a copy, so room.crowd still holds the old size.
    // The webcamGuests entry is lowered last, after the leaves are announced.
    if (count < before) {
        for (int i = room.crowd; i > count; --i)
            pushRoomFeed(groupId, QStringLiteral("leave"), kCrowdUidBase + i);
        d->world.setRoomCrowd(groupId, count);
        d->webcamGuests.insert(groupId, count);
    }
    // Guests who joined with their camera on did not go through tellPublisherChanged, so the
    // directory is brought up to date here.
    d->tellDirectoryCounts(groupId);
    return true;
}

// Affects only the answers to viewing requests; the user stays listed as a publisher and the room
// is not told.
void ChatServer::holdStreamViewing(int uid, bool held)
{
    if (held)
        d->heldStreams.insert(uid);
    else
        d->heldStreams.remove(uid);
}

// Cameras already on are left alone: the setting is checked only when a client starts publishing.
bool ChatServer::setWebcamRestricted(int groupId, bool restricted)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room))
        return false;
    if (restricted)
        d->webcamRestrictedRooms.insert(groupId);
    else
        d->webcamRestrictedRooms.remove(groupId);
    SvrReddotSettingsChange change;
    change.set_group_id(groupId);
    // The event carries both modes, so the current text mode goes along unchanged.
    change.set_reddot_text_mode(room.textRestricted);
    change.set_reddot_video_mode(restricted);
    for (int c : d->roomConnections(groupId))
        d->emitEvent(c, change, Svr_ReddotSettingsChange);
    return true;
}

// Sends the new endpoint, the room's usual port plus a fixed offset, to every room where the user
// has a camera on. Returns the number of connections addressed, 0 if the user publishes nowhere.
// The move is not stored.
int ChatServer::movePublisher(int uid)
{
    int told = 0;
    for (auto it = d->publishers.constBegin(); it != d->publishers.constEnd(); ++it) {
        if (!it.value().contains(uid))
            continue;
        SvrVideoReceivePublisherMoved moved;
        moved.set_uid(uid);
        moved.set_endpoint_host(kSimVideoHost);
        moved.set_endpoint_port(kSimVideoPortBase + it.key() + kSimMovedVideoPortOffset);
        for (int c : d->roomConnections(it.key())) {
            const auto viewer = d->sessions.find(c);
            // The publisher's own connections are skipped. Everyone else in the room is told,
            // watching or not, since no list of viewers is kept.
            if (viewer != d->sessions.end() && viewer->second.uid == uid)
                continue;
            d->emitEvent(c, moved, Svr_VideoReceivePublisherMoved);
            ++told;
        }
    }
    return told;
}

} // namespace sim
