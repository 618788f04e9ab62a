#pragma once

// The gateway's private part, shared by the files that implement its operations and handlers.

#include "data/gateway/BvlibGateway.h"
#include "data/gateway/BvlibProtocolAdjuster.h"
#include "data/gateway/ColorLegend.h"
#include "data/gateway/RequestSerializer.h"
#include "data/gateway/CacheDataStore.h"
#include "data/gateway/converters/ProtocolCodes.h"
#include "data/gateway/converters/WireText.h"

#include "vesk/IMessageListener.h"

#include <QDateTime>
#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CliAuthParams;

Q_DECLARE_LOGGING_CATEGORY(lcGateway)

namespace brevont::data {

class BvlibGateway::Impl : public vesk::bvlib::IMessageListener, public QObject
{
public:
    using Payload = std::vector<char>;
    using EventHandler = void (Impl::*)(const Payload&);

    Impl(BvlibGateway* gateway, RequestSink requestSink);
    ~Impl() override;

    std::vector<int> handledTypes() override;
    void onMessage(int type, const unsigned char* data, int size) override;

    // When an event of the type last arrived; null when none has.
    QDateTime lastArrivalOf(int type) const;

    // Serializes and sends one request, also one with a required field unset.
    template <typename M> void send(const M& request) { sendBytes(serializeRequest(request)); }
    void sendBytes(const std::string& bytes);

    // The whole-message parse: false on malformed bytes or a missing required field.
    template <typename M> static bool parse(M& message, const Payload& payload)
    {
        return message.ParseFromArray(payload.data(), static_cast<int>(payload.size()));
    }

    // The auth-parameter block of the sign-in requests, from the login preferences.
    void fillAuthParams(CliAuthParams* params) const;

    // True when the adjuster asks room-message sends, edits and deletes to fail.
    bool simulateMessageFailures() const;

    // Another user's online status from the server's buddy state: only the own user may be seen
    // as invisible; anyone else reads as offline then.
    domain::UserOnlineStatus otherUsersStatus(domain::UserId userId, int serverBuddyState) const;

    // ---- handlers, one per server event (the instant-message one serves three types)
    // Session
    void onUserID(const Payload& payload);
    void onSecretQuestion(const Payload& payload);
    void onLoginSeqComplete(const Payload& payload);
    void onHLConnectionStatus(const Payload& payload);
    void onLoginRelatedStatusChangesCompleted(const Payload& payload);
    void onAuthFirebaseValidationOut(const Payload& payload);
    void onAuthFirebaseLoginOut(const Payload& payload);
    void onAuthFirebaseRegistrationOut(const Payload& payload);
    void onAuth2faUpdateStatusOut(const Payload& payload);
    void onAuth2faLookupStatusOut(const Payload& payload);
    void onChallenge2FA(const Payload& payload);
    void onValidateCustomAuthOut(const Payload& payload);
    void onAuth2faInitUpdateOut(const Payload& payload);
    // Failures
    void onEventFailed(const Payload& payload);
    // Account
    void onMyRoomInfo(const Payload& payload);
    void onModeChange(const Payload& payload);
    void onPrivacyChange(const Payload& payload);
    void onVersionCheck(const Payload& payload);
    void onColorLegend(const Payload& payload);
    void onBootstrapData(const Payload& payload);
    void onStartupData(const Payload& payload);
    void onMyInfoUpdate(const Payload& payload);
    void onUpdateNag(const Payload& payload);
    void onBootstrapDataFailure(const Payload& payload);
    void onUpdateCacheData(const Payload& payload);
    // Contacts
    void onBuddyList(const Payload& payload);
    void onSearchForUID(const Payload& payload);
    void onUIDStateChange(const Payload& payload);
    void onCrownLevelChange(const Payload& payload);
    void onBlockUIDStatus(const Payload& payload);
    void onForgetUID(const Payload& payload);
    void onListBlockedUIDs(const Payload& payload);
    void onFlairIconUpdate(const Payload& payload);
    void onMultiUsersGeneralInfo(const Payload& payload);
    void onPrivacyCheckOut(const Payload& payload);
    void onAddBuddyByInviteCodeOut(const Payload& payload);
    void onBigSpenderLevelChange(const Payload& payload);
    // Notices
    void onInfoDialog(const Payload& payload);
    void onInfoDialogWUrl(const Payload& payload);
    void onNotificationGeneric(const Payload& payload);
    void onShowUrlInBrowser(const Payload& payload);
    void onRefreshWebPage(const Payload& payload);
    void onMsgCast(const Payload& payload);
    void onLiveNotifications(const Payload& payload);
    void onUserYouAreFollowingWentLive(const Payload& payload);
    void onMentionsGlobalNotificationsMute(const Payload& payload);
    // InstantMessages
    void onInstantMessage(const Payload& payload);
    void onHistoryServiceTokenRequestOut(const Payload& payload);
    void onConversations(const Payload& payload);
    void onConversationDeleteConfirm(const Payload& payload);
    void onInstantMessageConfirm(const Payload& payload);
    void onImControlHistoryResult(const Payload& payload);
    void onImHistoryAction(const Payload& payload);
    void onConversationsClear(const Payload& payload);
    void onConversationDelete(const Payload& payload);
    void onImMessageEditResult(const Payload& payload);
    void onImMessageDeleteResult(const Payload& payload);
    void onImMessageUpdate(const Payload& payload);
    void onConversationCleaned(const Payload& payload);
    void onImUrlMetadataUpdated(const Payload& payload);
    void onImMessageReported(const Payload& payload);
    void onOneToOneCallMissed(const Payload& payload);
    // RoomJoin
    void onGroupJoin(const Payload& payload);
    void onGroupMember(const Payload& payload);
    void onGroupLostMember(const Payload& payload);
    void onGroupHasNewMember(const Payload& payload);
    void onGroupIsLocked(const Payload& payload);
    void onGroupAskToJoin(const Payload& payload);
    void onRefreshGroupInfo(const Payload& payload);
    void onGroupJoinPrivateRequiresLockword(const Payload& payload);
    void onPrivateGroupAskToJoin(const Payload& payload);
    // RoomMessages
    void onGroupIM(const Payload& payload);
    void onGroupStaticMessage(const Payload& payload);
    void onGroupRelayUpdatedMsg(const Payload& payload);
    void onGroupUpdateChatHistoryMsgOut(const Payload& payload);
    void onGroupMsgJsonOut(const Payload& payload);
    void onGroupMsgConfirm(const Payload& payload);
    void onGroupWhisper(const Payload& payload);
    void onGroupMention(const Payload& payload);
    void onRoomUrlMetadataUpdated(const Payload& payload);
    void onRoomMessageReported(const Payload& payload);
    // RoomVoice
    void onGroupPublisherChanged(const Payload& payload);
    void onGroupVoiceIpPort(const Payload& payload);
    void onGroupVoiceNewMikeOwner(const Payload& payload);
    void onMoveGroupToNewGvs(const Payload& payload);
    void onGroupVoiceRemoveMikeOwner(const Payload& payload);
    void onGroupVoiceMikeRequest(const Payload& payload);
    void onGroupNewMembersGetsMike(const Payload& payload);
    void onGroupVoiceCancelMikeRequest(const Payload& payload);
    void onGroupMuteStateChangeOut(const Payload& payload);
    void onGroupVoiceAdminMuteRequestOut(const Payload& payload);
    // RoomVideo
    void onVideoReceiveStart(const Payload& payload);
    void onVideoPublishStart(const Payload& payload);
    void onVideoPublishStop(const Payload& payload);
    void onUserStartedViewingYou(const Payload& payload);
    void onVideoReceivePublisherMoved(const Payload& payload);
    void onYouTubeControl(const Payload& payload);
    // Gifts
    void onSendVgiftToRoom(const Payload& payload);
    void onSendVgiftGroupNotify(const Payload& payload);
    void onSendVgift(const Payload& payload);
    void onGroupFeaturedContent(const Payload& payload);
    void onVgiftStatusChange(const Payload& payload);
    void onSendVgiftConfirmation(const Payload& payload);
    void onGroupAchievementLevelChange(const Payload& payload);
    void onWebFileTransferV2Out(const Payload& payload);
    void onReddotSettingsChange(const Payload& payload);
    // RoomAdmin
    void onGroupBounceUid(const Payload& payload);
    void onAdminGetInfo(const Payload& payload);
    void onGroupAdminManagementResponse(const Payload& payload);
    void onAdminClearHistory(const Payload& payload);
    void onGroupAdminDeleteAllMessagesFromUserOut(const Payload& payload);
    // RoomLists
    void onGroupFavoritesList(const Payload& payload);
    void onGetGroupRecentlyVisited(const Payload& payload);
    void onGroupOpenedNotifyFollower(const Payload& payload);
    void onUserFollowedRoom(const Payload& payload);
    void onGroupsIAdminList(const Payload& payload);
    void onGetPrivateGroupRecentlyVisited(const Payload& payload);
    void onRoomUnreadCountChanged(const Payload& payload);
    void onGroupUpdateNotificationLevel(const Payload& payload);
    // PrivateRooms
    void onCreatePrivateGroupOut(const Payload& payload);
    void onPrivateRoomAdminRegenerateToken(const Payload& payload);
    void onPrivateRoomAdminDeleteRoom(const Payload& payload);
    void onPrivateRoomAdminGetLockword(const Payload& payload);
    void onPrivateRoomAdminClearLockword(const Payload& payload);
    void onPrivateRoomAdminUpdate(const Payload& payload);
    void onGetPrivateGroupInfoListOut(const Payload& payload);
    void onPrivateRoomAdminClearHistory(const Payload& payload);
    // Calls
    void onInviteToPrivateTransientRoomOut(const Payload& payload);
    void onInviteToPrivateTransientRoomReplyOut(const Payload& payload);
    void onInviteToPrivateTransientRoomCancelOut(const Payload& payload);

    // ---- state
    BvlibGateway* owner;
    RequestSink sink;
    int startupValue = 130;
    domain::LoginPreferences loginPreferences;
    std::shared_ptr<BvlibProtocolAdjuster> adjuster;
    std::unique_ptr<CacheDataStore> cacheStore;
    QHash<int, qint64> lastArrival;
    ColorLegend colorLegend;
    std::optional<domain::MyUserInfoData> myInfo;
    int memberValueThreshold = 150;
    std::optional<QString> pendingImageUploadId;
    QVector<domain::RoomInfoModel> recentlyVisitedRooms;
    QHash<int, EventHandler> handlers;
};

} // namespace brevont::data
