/*
 * Passes control of a room's shared video on to everyone in the room. A control comes either from
 * a client, which must be in the room and be its owner or an admin, or from pushYouTubeControl,
 * which checks only that the room exists. Both paths build a YouTubeVideoDesc and end in
 * relayYouTubeControl. Nothing about the video is stored.
 */
#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "ChatShared.pb.h"
#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace sim {

void ChatServerPrivate::onYouTubeControl(int c, Session& s, const CliYouTubeControl& r)
{
    const int groupId = r.group_id();
    const QString videoId = QString::fromStdString(r.video().video_id());
    WorldRoom room;
    if (!requireRoom(s, groupId) || !world.roomByGroup(groupId, &room)) {
        record(c, Cli_YouTubeControl, QStringLiteral("group %1: not in the room").arg(groupId));
        return;
    }
    // Only the room's owner and admins steer the shared video; the service ignores anyone else.
    if (room.ownerUid != s.uid && !room.admins.contains(s.uid)) {
        record(c, Cli_YouTubeControl,
            QStringLiteral("group %1 video \"%2\": refused, not an admin").arg(groupId).arg(videoId));
        return;
    }
    record(c, Cli_YouTubeControl, QStringLiteral("group %1 video \"%2\"").arg(groupId).arg(videoId));
    // A copy, because the request is read-only; apart from the two fields changed below, it goes
    // out as the client sent it.
    YouTubeVideoDesc video = r.video();
    // The relay names the sender, whatever the request claimed.
    video.set_value_b(s.uid);
    video.clear_value_a();
    relayYouTubeControl(groupId, video);
}

// The sender's connection is included, so the admin's client receives its own control back.
void ChatServerPrivate::relayYouTubeControl(int groupId, const YouTubeVideoDesc& video)
{
    for (int other : roomConnections(groupId)) {
        SvrYouTubeControl e;
        e.set_group_id(groupId);
        *e.mutable_video() = video;
        emitEvent(other, e, Svr_YouTubeControl);
    }
}

// `uid` is sent as the one in control without checking that the user exists, is present or is an
// admin.
bool ChatServer::pushYouTubeControl(int groupId, int uid, const QString& videoId, const QString& title,
    std::optional<double> position, bool paused)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room))
        return false;
    YouTubeVideoDesc video;
    video.set_video_id(videoId.toStdString());
    // Tests whether a position was given, not its value: 0.0 is sent as a real position, while no
    // value leaves the field unset.
    if (position)
        video.set_position(*position);
    video.set_flag(paused);
    video.set_value_b(uid);
    if (!title.isEmpty())
        video.set_title(title.toStdString());
    d->relayYouTubeControl(groupId, video);
    return true;
}

} // namespace sim
