// The order rules of room requests the service holds clients to: admin requests only from a
// session the room took in as an admin, a bounce reason only for someone just bounced, a named
// presenter given the microphone about a second later, and nothing about a room once left.
// Breaking one is recorded as a violation; the request is still answered as it would be.

#include "sim/core/ChatServer_p.h"
#include "sim/core/RequestTypes.h"
#include "sim/core/ServiceClock.h"

#include "ClientRequests.pb.h"

#include <QDateTime>
#include <QTimer>

namespace sim {

namespace {

// The client names the presenter, then gives the microphone half a second later; the rest is
// slack for a loaded machine.
constexpr qint64 kPresenterMicWindowMs = 1500;

template <typename T> int groupOfRequest(const google::protobuf::MessageLite& m)
{
    return static_cast<const T&>(m).group_id();
}

template <typename T> int targetOfRequest(const google::protobuf::MessageLite& m)
{
    return static_cast<const T&>(m).target_uid();
}

// The room a request is about (0: none), for the requests that carry a group id.
int roomOfRequest(int type, const google::protobuf::MessageLite& m)
{
    switch (type) {
    case Cli_StartVideoViewing:
        return groupOfRequest<CliStartVideoViewing>(m);
    case Cli_StopVideoViewing:
        return groupOfRequest<CliStopVideoViewing>(m);
    case Cli_StartVideoPublishing:
        return groupOfRequest<CliStartVideoPublishing>(m);
    case Cli_VideoStopPublishToGroup:
        return groupOfRequest<CliVideoStopPublishToGroup>(m);
    case Cli_AskToJoinGroupMulti:
        return groupOfRequest<CliAskToJoinGroupMulti>(m);
    case Cli_GroupRemove:
        return groupOfRequest<CliGroupRemove>(m);
    case Cli_GroupReconnectTcp:
        return groupOfRequest<CliGroupReconnectTcp>(m);
    case Cli_GroupMessage:
        return groupOfRequest<CliGroupMessage>(m);
    case Cli_GroupStaticMessage:
        return groupOfRequest<CliGroupStaticMessage>(m);
    case Cli_GroupUserWhisper:
        return groupOfRequest<CliGroupUserWhisper>(m);
    case Cli_GroupAdminWhisper:
        return groupOfRequest<CliGroupAdminWhisper>(m);
    case Cli_EditRoomMessage:
        return groupOfRequest<CliEditRoomMessage>(m);
    case Cli_DeleteRoomMessage:
        return groupOfRequest<CliDeleteRoomMessage>(m);
    case Cli_ReportInappropriate:
        return groupOfRequest<CliReportInappropriate>(m);
    case Cli_GroupMuteStateChange:
        return groupOfRequest<CliGroupMuteStateChange>(m);
    case Cli_GroupVoiceMikeRequest:
        return groupOfRequest<CliGroupVoiceMikeRequest>(m);
    case Cli_GroupVoiceCancelMikeRequest:
        return groupOfRequest<CliGroupVoiceCancelMikeRequest>(m);
    case Cli_YouTubeControl:
        return groupOfRequest<CliYouTubeControl>(m);
    case Cli_AdminGetGroupInfo:
        return groupOfRequest<CliAdminGetGroupInfo>(m);
    case Cli_AdminCloseGroup:
        return groupOfRequest<CliAdminCloseGroup>(m);
    case Cli_AdminClearHistory:
        return groupOfRequest<CliAdminClearHistory>(m);
    case Cli_AdminAdjustGroupControls:
        return groupOfRequest<CliAdminAdjustGroupControls>(m);
    case Cli_AdminFeaturedContentMode:
        return groupOfRequest<CliAdminFeaturedContentMode>(m);
    case Cli_AdminFeaturedHostUID:
        return groupOfRequest<CliAdminFeaturedHostUID>(m);
    case Cli_AdminRedDotTextMode:
        return groupOfRequest<CliAdminRedDotTextMode>(m);
    case Cli_AdminRedDotVideoMode:
        return groupOfRequest<CliAdminRedDotVideoMode>(m);
    case Cli_AdminNewUserGetsMike:
        return groupOfRequest<CliAdminNewUserGetsMike>(m);
    case Cli_AdminUpdateUseHistory:
        return groupOfRequest<CliAdminUpdateUseHistory>(m);
    case Cli_GroupBounceUID:
        return groupOfRequest<CliGroupBounceUID>(m);
    case Cli_GroupComplain:
        return groupOfRequest<CliGroupComplain>(m);
    case Cli_AdminUnbounceMember:
        return groupOfRequest<CliAdminUnbounceMember>(m);
    case Cli_AdminUnbanMember:
        return groupOfRequest<CliAdminUnbanMember>(m);
    case Cli_GroupAdminDeleteAllMessagesFromUser:
        return groupOfRequest<CliGroupAdminDeleteAllMessagesFromUser>(m);
    case Cli_BanNickname:
        return groupOfRequest<CliBanNickname>(m);
    case Cli_GroupVoiceNewMikeOwner:
        return groupOfRequest<CliGroupVoiceNewMikeOwner>(m);
    case Cli_GroupVoiceRemoveMikeOwner:
        return groupOfRequest<CliGroupVoiceRemoveMikeOwner>(m);
    case Cli_GroupVoiceAdminMuteRequest:
        return groupOfRequest<CliGroupVoiceAdminMuteRequest>(m);
    case Cli_GroupVoiceRemoveHands:
        return groupOfRequest<CliGroupVoiceRemoveHands>(m);
    case Cli_GroupNewMemberGetsMike:
        return groupOfRequest<CliGroupNewMemberGetsMike>(m);
    case Cli_GroupAdminModifyMikeRequest:
        return groupOfRequest<CliGroupAdminModifyMikeRequest>(m);
    case Cli_SendVGift:
        return groupOfRequest<CliSendVGift>(m);
    case Cli_RemoveVgiftIcon:
        return groupOfRequest<CliRemoveVgiftIcon>(m);
    default:
        // Joins (a left room may be joined again) and requests without a room.
        return 0;
    }
}

// What only a room's admins may ask for.
bool isAdminRequest(int type)
{
    switch (type) {
    case Cli_AdminFeaturedHostUID:
    case Cli_GroupBounceUID:
    case Cli_GroupComplain:
    case Cli_GroupNewMemberGetsMike:
    case Cli_GroupVoiceNewMikeOwner:
    case Cli_GroupVoiceRemoveHands:
    case Cli_GroupVoiceRemoveMikeOwner:
    case Cli_GroupVoiceAdminMuteRequest:
    case Cli_GroupAdminDeleteAllMessagesFromUser:
    case Cli_GroupAdminModifyMikeRequest:
        return true;
    default:
        return false;
    }
}

} // namespace

void ChatServerPrivate::checkRoomRequestOrder(
    int c, Session& s, int type, const google::protobuf::MessageLite& m)
{
    if (!s.signedIn)
        return;
    const int groupId = roomOfRequest(type, m);
    if (groupId == 0)
        return;
    const QString name = QString::fromLatin1(requestTypeName(type));
    if (s.leftRooms.contains(groupId)) {
        violation(ViolationKind::AfterRoomLeft, c, type,
            QStringLiteral("%1 for group %2 after CliGroupRemove").arg(name).arg(groupId));
        return;
    }
    // Taking someone else out of the microphone queue is an admin's "Remove from Mic Queue".
    const bool cancelsOthersRequest = type == Cli_GroupVoiceCancelMikeRequest
        && targetOfRequest<CliGroupVoiceCancelMikeRequest>(m) > 0
        && targetOfRequest<CliGroupVoiceCancelMikeRequest>(m) != s.uid;
    if (!isAdminRequest(type) && !cancelsOthersRequest)
        return;
    if (!s.adminRooms.contains(groupId)) {
        violation(ViolationKind::NotRoomAdmin, c, type,
            QStringLiteral("%1 for group %2, which the session did not join as an admin")
                .arg(name)
                .arg(groupId));
        return;
    }
    const qint64 now = serviceMSecsSinceEpoch();
    switch (type) {
    case Cli_GroupBounceUID:
        s.bouncedAwaitingReason[groupId].insert(targetOfRequest<CliGroupBounceUID>(m));
        return;
    case Cli_GroupComplain: {
        const int target = targetOfRequest<CliGroupComplain>(m);
        if (!s.bouncedAwaitingReason[groupId].remove(target))
            violation(ViolationKind::ComplaintWithoutBounce, c, type,
                QStringLiteral("complaint about %1 in group %2 without CliGroupBounceUID before it")
                    .arg(target)
                    .arg(groupId));
        return;
    }
    case Cli_AdminFeaturedHostUID: {
        const QPair<int, int> key { groupId, targetOfRequest<CliAdminFeaturedHostUID>(m) };
        // Clearing the presenter gives nobody the microphone.
        if (key.second == 0)
            return;
        const qint64 given = s.micGivenAt.take(key);
        if (given > 0 && now - given <= kPresenterMicWindowMs)
            violation(ViolationKind::PresenterMicOutOfStep, c, type,
                QStringLiteral("presenter %1 in group %2 given the microphone before being named")
                    .arg(key.second)
                    .arg(groupId));
        s.presenterNamedAt.insert(key, now);
        // The grant must follow; a session that went or left the room meanwhile owes nothing.
        QTimer::singleShot(kPresenterMicWindowMs, &context, [this, c, key, now] {
            const auto it = sessions.find(c);
            if (it == sessions.end() || it->second.closed || !it->second.rooms.contains(key.first)
                || it->second.presenterNamedAt.value(key) != now)
                return;
            it->second.presenterNamedAt.remove(key);
            violation(ViolationKind::PresenterMicOutOfStep, c, Cli_AdminFeaturedHostUID,
                QStringLiteral("presenter %1 in group %2 never given the microphone")
                    .arg(key.second)
                    .arg(key.first));
        });
        return;
    }
    case Cli_GroupVoiceNewMikeOwner: {
        const QPair<int, int> key { groupId, targetOfRequest<CliGroupVoiceNewMikeOwner>(m) };
        const qint64 named = s.presenterNamedAt.take(key);
        if (named == 0) {
            // Giving back the microphone, or a presenter about to be named: the next naming tells.
            s.micGivenAt.insert(key, now);
        } else if (now - named > kPresenterMicWindowMs) {
            violation(ViolationKind::PresenterMicOutOfStep, c, type,
                QStringLiteral("presenter %1 in group %2 given the microphone %3 ms after being named")
                    .arg(key.second)
                    .arg(groupId)
                    .arg(now - named));
        }
        return;
    }
    default:
        return;
    }
}

} // namespace sim
