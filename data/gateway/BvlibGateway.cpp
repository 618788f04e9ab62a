#include "data/gateway/BvlibGateway_p.h"

#include "vesk/bvlib/BvlibWrapper.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

Q_LOGGING_CATEGORY(lcGateway, "data.gateway")

namespace brevont::data {

BvlibGateway::Impl::Impl(BvlibGateway* gateway, RequestSink requestSink)
    : QObject(gateway)
    , owner(gateway)
    , sink(std::move(requestSink))
    , cacheStore(std::make_unique<CacheDataStore>())
{
    // A child so that tools can find the listener; the gateway still deletes it first.
    setObjectName(QStringLiteral("BvlibGatewayImpl"));
    handlers = {
        { Svr_UserID, &Impl::onUserID },
        { Svr_BuddyList, &Impl::onBuddyList },
        { Svr_InfoDialog, &Impl::onInfoDialog },
        { Svr_SearchForUID, &Impl::onSearchForUID },
        { Svr_InstantMessage, &Impl::onInstantMessage },
        { Svr_UIDStateChange, &Impl::onUIDStateChange },
        { Svr_SecretQuestion, &Impl::onSecretQuestion },
        { Svr_LoginSeqComplete, &Impl::onLoginSeqComplete },
        { Svr_GroupIM, &Impl::onGroupIM },
        { Svr_GroupJoin, &Impl::onGroupJoin },
        { Svr_MessageJson, &Impl::onInstantMessage },
        { Svr_GroupMember, &Impl::onGroupMember },
        { Svr_GroupLostMember, &Impl::onGroupLostMember },
        { Svr_GroupPublisherChanged, &Impl::onGroupPublisherChanged },
        { Svr_GroupHasNewMember, &Impl::onGroupHasNewMember },
        { Svr_VideoReceiveStart, &Impl::onVideoReceiveStart },
        { Svr_VideoPublishStart, &Impl::onVideoPublishStart },
        { Svr_VideoPublishStop, &Impl::onVideoPublishStop },
        { Svr_GroupVoiceIpPort, &Impl::onGroupVoiceIpPort },
        { Svr_SendVgiftToRoom, &Impl::onSendVgiftToRoom },
        { Svr_GroupVoiceNewMikeOwner, &Impl::onGroupVoiceNewMikeOwner },
        { Svr_MoveGroupToNewGvs, &Impl::onMoveGroupToNewGvs },
        { Svr_MyRoomInfo, &Impl::onMyRoomInfo },
        { Svr_GroupBounceUid, &Impl::onGroupBounceUid },
        { Svr_ModeChange, &Impl::onModeChange },
        { Svr_SendVgiftGroupNotify, &Impl::onSendVgiftGroupNotify },
        { Svr_SendVgift, &Impl::onSendVgift },
        { Svr_CrownLevelChange, &Impl::onCrownLevelChange },
        { Svr_GroupFeaturedContent, &Impl::onGroupFeaturedContent },
        { Svr_PrivacyChange, &Impl::onPrivacyChange },
        { Svr_GroupStaticMessage, &Impl::onGroupStaticMessage },
        { Svr_GroupIsLocked, &Impl::onGroupIsLocked },
        { Svr_BlockUIDStatus, &Impl::onBlockUIDStatus },
        { Svr_GroupAskToJoin, &Impl::onGroupAskToJoin },
        { Svr_GroupFavoritesList, &Impl::onGroupFavoritesList },
        { Svr_GroupVoiceRemoveMikeOwner, &Impl::onGroupVoiceRemoveMikeOwner },
        { Svr_ForgetUID, &Impl::onForgetUID },
        { Svr_InstantMessageWData, &Impl::onInstantMessage },
        { Svr_GroupVoiceMikeRequest, &Impl::onGroupVoiceMikeRequest },
        { Svr_InfoDialogWUrl, &Impl::onInfoDialogWUrl },
        { Svr_VgiftStatusChange, &Impl::onVgiftStatusChange },
        { Svr_GroupNewMembersGetsMike, &Impl::onGroupNewMembersGetsMike },
        { Svr_SendVgiftConfirmation, &Impl::onSendVgiftConfirmation },
        { Svr_ListBlockedUIDs, &Impl::onListBlockedUIDs },
        { Svr_GetGroupRecentlyVisited, &Impl::onGetGroupRecentlyVisited },
        { Svr_GroupOpenedNotifyFollower, &Impl::onGroupOpenedNotifyFollower },
        { Svr_EventFailed, &Impl::onEventFailed },
        { Svr_VersionCheck, &Impl::onVersionCheck },
        { Svr_UserFollowedRoom, &Impl::onUserFollowedRoom },
        { Svr_ColorLegend, &Impl::onColorLegend },
        { Svr_HLConnectionStatus, &Impl::onHLConnectionStatus },
        { Svr_FlairIconUpdate, &Impl::onFlairIconUpdate },
        { Svr_BootstrapData, &Impl::onBootstrapData },
        { Svr_StartupData, &Impl::onStartupData },
        { Svr_NotificationGeneric, &Impl::onNotificationGeneric },
        { Svr_ShowUrlInBrowser, &Impl::onShowUrlInBrowser },
        { Svr_UserStartedViewingYou, &Impl::onUserStartedViewingYou },
        { Svr_AdminGetInfo, &Impl::onAdminGetInfo },
        { Svr_GroupsIAdminList, &Impl::onGroupsIAdminList },
        { Svr_GroupAdminManagementResponse, &Impl::onGroupAdminManagementResponse },
        { Svr_MultiUsersGeneralInfo, &Impl::onMultiUsersGeneralInfo },
        { Svr_LoginRelatedStatusChangesCompleted, &Impl::onLoginRelatedStatusChangesCompleted },
        { Svr_RefreshWebPage, &Impl::onRefreshWebPage },
        { Svr_VideoReceivePublisherMoved, &Impl::onVideoReceivePublisherMoved },
        { Svr_PrivacyCheckOut, &Impl::onPrivacyCheckOut },
        { Svr_MsgCast, &Impl::onMsgCast },
        { Svr_YouTubeControl, &Impl::onYouTubeControl },
        { Svr_LiveNotifications, &Impl::onLiveNotifications },
        { Svr_UserYouAreFollowingWentLive, &Impl::onUserYouAreFollowingWentLive },
        { Svr_MyInfoUpdate, &Impl::onMyInfoUpdate },
        { Svr_UpdateNag, &Impl::onUpdateNag },
        { Svr_GroupAchievementLevelChange, &Impl::onGroupAchievementLevelChange },
        { Svr_RefreshGroupInfo, &Impl::onRefreshGroupInfo },
        { Svr_CreatePrivateGroupOut, &Impl::onCreatePrivateGroupOut },
        { Svr_GroupJoinPrivateRequiresLockword, &Impl::onGroupJoinPrivateRequiresLockword },
        { Svr_GetPrivateGroupRecentlyVisited, &Impl::onGetPrivateGroupRecentlyVisited },
        { Svr_PrivateRoomAdmin_RegenerateToken, &Impl::onPrivateRoomAdminRegenerateToken },
        { Svr_PrivateRoomAdmin_DeleteRoom, &Impl::onPrivateRoomAdminDeleteRoom },
        { Svr_PrivateRoomAdmin_GetLockword, &Impl::onPrivateRoomAdminGetLockword },
        { Svr_PrivateRoomAdmin_ClearLockword, &Impl::onPrivateRoomAdminClearLockword },
        { Svr_PrivateRoomAdmin_Update, &Impl::onPrivateRoomAdminUpdate },
        { Svr_GetPrivateGroupInfoListOut, &Impl::onGetPrivateGroupInfoListOut },
        { Svr_AddBuddyByInviteCodeOut, &Impl::onAddBuddyByInviteCodeOut },
        { Svr_GroupVoiceCancelMikeRequest, &Impl::onGroupVoiceCancelMikeRequest },
        { Svr_WebFileTransferV2Out, &Impl::onWebFileTransferV2Out },
        { Svr_GroupMuteStateChangeOut, &Impl::onGroupMuteStateChangeOut },
        { Svr_GroupVoiceAdminMuteRequestOut, &Impl::onGroupVoiceAdminMuteRequestOut },
        { Svr_BigSpenderLevelChange, &Impl::onBigSpenderLevelChange },
        { Svr_ReddotSettingsChange, &Impl::onReddotSettingsChange },
        { Svr_AuthFirebaseValidationOut, &Impl::onAuthFirebaseValidationOut },
        { Svr_AuthFirebaseLoginOut, &Impl::onAuthFirebaseLoginOut },
        { Svr_AuthFirebaseRegistrationOut, &Impl::onAuthFirebaseRegistrationOut },
        { Svr_Auth2faUpdateStatusOut, &Impl::onAuth2faUpdateStatusOut },
        { Svr_Auth2faLookupStatusOut, &Impl::onAuth2faLookupStatusOut },
        { Svr_PrivateGroupAskToJoin, &Impl::onPrivateGroupAskToJoin },
        { Svr_BootstrapDataFailure, &Impl::onBootstrapDataFailure },
        { Svr_Challenge2FA, &Impl::onChallenge2FA },
        { Svr_ValidateCustomAuthOut, &Impl::onValidateCustomAuthOut },
        { Svr_Auth2faInitUpdateOut, &Impl::onAuth2faInitUpdateOut },
        { Svr_InviteToPrivateTransientRoomOut, &Impl::onInviteToPrivateTransientRoomOut },
        { Svr_InviteToPrivateTransientRoomReplyOut, &Impl::onInviteToPrivateTransientRoomReplyOut },
        { Svr_InviteToPrivateTransientRoomCancelOut, &Impl::onInviteToPrivateTransientRoomCancelOut },
        { Svr_GroupRelayUpdatedMsg, &Impl::onGroupRelayUpdatedMsg },
        { Svr_GroupUpdateChatHistoryMsgOut, &Impl::onGroupUpdateChatHistoryMsgOut },
        { Svr_GroupMsgJsonOut, &Impl::onGroupMsgJsonOut },
        { Svr_GroupMsgConfirm, &Impl::onGroupMsgConfirm },
        { Svr_AdminClearHistory, &Impl::onAdminClearHistory },
        { Svr_PrivateRoomAdmin_ClearHistory, &Impl::onPrivateRoomAdminClearHistory },
        { Svr_GroupAdminDeleteAllMessagesFromUserOut, &Impl::onGroupAdminDeleteAllMessagesFromUserOut },
        { Svr_RoomUnreadCountChanged, &Impl::onRoomUnreadCountChanged },
        { Svr_GroupWhisper, &Impl::onGroupWhisper },
        { Svr_HistoryServiceTokenRequestOut, &Impl::onHistoryServiceTokenRequestOut },
        { Svr_Conversations, &Impl::onConversations },
        { Svr_ConversationDeleteConfirm, &Impl::onConversationDeleteConfirm },
        { Svr_InstantMessageConfirm, &Impl::onInstantMessageConfirm },
        { Svr_ImControlHistoryResult, &Impl::onImControlHistoryResult },
        { Svr_ImHistoryAction, &Impl::onImHistoryAction },
        { Svr_ConversationsClear, &Impl::onConversationsClear },
        { Svr_ConversationDelete, &Impl::onConversationDelete },
        { Svr_ImMessageEditResult, &Impl::onImMessageEditResult },
        { Svr_ImMessageDeleteResult, &Impl::onImMessageDeleteResult },
        { Svr_ImMessageUpdate, &Impl::onImMessageUpdate },
        { Svr_ConversationCleaned, &Impl::onConversationCleaned },
        { Svr_GroupUpdateNotificationLevel, &Impl::onGroupUpdateNotificationLevel },
        { Svr_GroupMention, &Impl::onGroupMention },
        { Svr_MentionsGlobalNotificationsMute, &Impl::onMentionsGlobalNotificationsMute },
        { Svr_UpdateCacheData, &Impl::onUpdateCacheData },
        { Svr_ImUrlMetadataUpdated, &Impl::onImUrlMetadataUpdated },
        { Svr_ImMessageReported, &Impl::onImMessageReported },
        { Svr_RoomUrlMetadataUpdated, &Impl::onRoomUrlMetadataUpdated },
        { Svr_RoomMessageReported, &Impl::onRoomMessageReported },
        { Svr_OneToOneCallMissed, &Impl::onOneToOneCallMissed },
    };
}

BvlibGateway::Impl::~Impl() = default;

std::vector<int> BvlibGateway::Impl::handledTypes()
{
    std::vector<int> types;
    types.reserve(static_cast<size_t>(handlers.size()));
    for (auto it = handlers.cbegin(); it != handlers.cend(); ++it)
        types.push_back(it.key());
    return types;
}

void BvlibGateway::Impl::onMessage(int type, const unsigned char* data, int size)
{
    // Milliseconds since the epoch: a QDateTime is made only when a failure rule asks.
    lastArrival.insert(type, QDateTime::currentMSecsSinceEpoch());
    Payload payload;
    if (size > 0)
        payload.assign(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size);
    if (adjuster)
        adjuster->adjust(type, payload);
    const auto it = handlers.constFind(type);
    if (it == handlers.cend()) {
        qCWarning(lcGateway).noquote() << "Unhandled message:" << type;
        return;
    }
    (this->*(it.value()))(payload);
}

QDateTime BvlibGateway::Impl::lastArrivalOf(int type) const
{
    const auto it = lastArrival.constFind(type);
    return it == lastArrival.cend() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(it.value());
}

void BvlibGateway::Impl::sendBytes(const std::string& bytes)
{
    if (sink) {
        sink(bytes);
        return;
    }
    if (auto* wrapper = vesk::bvlib::BvlibWrapper::instance())
        wrapper->sendMessage(bytes);
}

void BvlibGateway::Impl::fillAuthParams(CliAuthParams* params) const
{
    params->set_language(utf8(loginPreferences.language));
    params->set_initial_status(static_cast<CliInitStatus>(toServerInitStatus(loginPreferences.onlineStatus)));
}

bool BvlibGateway::Impl::simulateMessageFailures() const
{
    return adjuster && adjuster->simulateMessageFailures();
}

domain::UserOnlineStatus BvlibGateway::Impl::otherUsersStatus(
    domain::UserId userId, int serverBuddyState) const
{
    const domain::UserOnlineStatus status = toUserOnlineStatus(serverBuddyState);
    const bool isOwnUser = myInfo && myInfo->uid && *myInfo->uid == userId;
    if (status == domain::UserOnlineStatus::Invisible && !isOwnUser)
        return domain::UserOnlineStatus::Offline;
    return status;
}

BvlibGateway::BvlibGateway()
    : BvlibGateway(RequestSink())
{
}

BvlibGateway::BvlibGateway(RequestSink sink)
    : d(std::make_unique<Impl>(this, std::move(sink)))
{
    if (auto* wrapper = vesk::bvlib::BvlibWrapper::instance())
        wrapper->addListener(d.get());
    else
        qCWarning(lcGateway) << "No engine wrapper: server events will not arrive";
}

BvlibGateway::~BvlibGateway()
{
    if (auto* wrapper = vesk::bvlib::BvlibWrapper::instance())
        wrapper->removeListener(d.get());
}

void BvlibGateway::setProtocolAdjuster(std::shared_ptr<BvlibProtocolAdjuster> adjuster)
{
    std::shared_ptr<BvlibProtocolAdjuster> previous = std::move(d->adjuster);
    d->adjuster = std::move(adjuster);
}

} // namespace brevont::data
