// Every message of the engine schemas with a complete instance and the required fields it
// can lose. Written out from the message tables, one entry per message.
#include "tests/proto/MessageCatalog.h"

#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"
#include "ClientRequests.pb.h"
#include "QosLogMessage.pb.h"
#include "QosMessages.pb.h"
#include "ServerEvents.pb.h"
#include "VideoCommands.pb.h"
#include "VideoEvents.pb.h"

using google::protobuf::MessageLite;

namespace {

void fill_AudioMsg(AudioMsg& m);
void fill_AudioRingBufferSettings(AudioRingBufferSettings& m);
void fill_AudioCreatePlayback(AudioCreatePlayback& m);
void fill_AudioShutdownPlayback(AudioShutdownPlayback& m);
void fill_AudioToggleMic(AudioToggleMic& m);
void fill_AudioToggleSpeaker(AudioToggleSpeaker& m);
void fill_AudioSetSpeakerVolume(AudioSetSpeakerVolume& m);
void fill_AudioSetMicrophoneVolume(AudioSetMicrophoneVolume& m);
void fill_AudioGetInputDevices(AudioGetInputDevices& m);
void fill_AudioGetOutputDevices(AudioGetOutputDevices& m);
void fill_AudioSelectInputDevice(AudioSelectInputDevice& m);
void fill_AudioSelectOutputDevice(AudioSelectOutputDevice& m);
void fill_AudioSetVoiceActivation(AudioSetVoiceActivation& m);
void fill_AudioSetActiveGroup(AudioSetActiveGroup& m);
void fill_AudioCreateLoopback(AudioCreateLoopback& m);
void fill_AudioShutdownLoopback(AudioShutdownLoopback& m);
void fill_AudioSetPlaybackMode(AudioSetPlaybackMode& m);
void fill_AudioSetDeviceEnabled(AudioSetDeviceEnabled& m);
void fill_AudioDisconnectGroup(AudioDisconnectGroup& m);
void fill_AudioIgnoreUser(AudioIgnoreUser& m);
void fill_AudioUserSettings(AudioUserSettings& m);
void fill_AudioLocalLogEnable(AudioLocalLogEnable& m);
void fill_AudioCloseAllRooms(AudioCloseAllRooms& m);
void fill_AudioReInit(AudioReInit& m);
void fill_AudioVadLengthMS(AudioVadLengthMS& m);
void fill_SetupWebrtcAudio(SetupWebrtcAudio& m);
void fill_AudioEvt(AudioEvt& m);
void fill_AudioOnAuthenticated(AudioOnAuthenticated& m);
void fill_AudioOnConnected(AudioOnConnected& m);
void fill_AudioOnDisconnected(AudioOnDisconnected& m);
void fill_AudioSpeakerChange(AudioSpeakerChange& m);
void fill_AudioSpeakerVolume(AudioSpeakerVolume& m);
void fill_AudioMicrophoneVolume(AudioMicrophoneVolume& m);
void fill_AudioMicrophoneBlocked(AudioMicrophoneBlocked& m);
void fill_AudioMicrophoneTransmitted(AudioMicrophoneTransmitted& m);
void fill_AudioVoiceActivated(AudioVoiceActivated& m);
void fill_AudioVoiceDeactivated(AudioVoiceDeactivated& m);
void fill_AudioDevice(AudioDevice& m);
void fill_AudioInputDevices(AudioInputDevices& m);
void fill_AudioOutputDevices(AudioOutputDevices& m);
void fill_AudioHardwareSpeakerVolume(AudioHardwareSpeakerVolume& m);
void fill_AudioHardwareMicVolume(AudioHardwareMicVolume& m);
void fill_AudioRingbufferDepletion(AudioRingbufferDepletion& m);
void fill_AudioDeviceFailure(AudioDeviceFailure& m);
void fill_AudioUSBDeviceAdded(AudioUSBDeviceAdded& m);
void fill_AudioUSBDeviceRemoved(AudioUSBDeviceRemoved& m);
void fill_AudioDeviceChanged(AudioDeviceChanged& m);
void fill_AudioTalkingWhileMuted(AudioTalkingWhileMuted& m);
void fill_VideoMsg(VideoMsg& m);
void fill_VideoViewerCreate(VideoViewerCreate& m);
void fill_VideoViewerShutdown(VideoViewerShutdown& m);
void fill_VideoViewerSetDimensions(VideoViewerSetDimensions& m);
void fill_VideoPublisherCreate(VideoPublisherCreate& m);
void fill_VideoPublisherShutdown(VideoPublisherShutdown& m);
void fill_VideoPublisherGetCaptureDevices(VideoPublisherGetCaptureDevices& m);
void fill_VideoPublisherSelectCaptureDevice(VideoPublisherSelectCaptureDevice& m);
void fill_VideoPublisherSetDesiredCaptureSize(VideoPublisherSetDesiredCaptureSize& m);
void fill_VideoPublisherSetDesiredCaptureFps(VideoPublisherSetDesiredCaptureFps& m);
void fill_VideoPublisherDowngradeLayer(VideoPublisherDowngradeLayer& m);
void fill_VideoPublisherUpgradeLayer(VideoPublisherUpgradeLayer& m);
void fill_VideoLocalLogEnable(VideoLocalLogEnable& m);
void fill_VideoPublisherSetPreviewMirror(VideoPublisherSetPreviewMirror& m);
void fill_VideoInit_WebcamBlackList(VideoInit_WebcamBlackList& m);
void fill_VideoInit(VideoInit& m);
void fill_VideoViewerListShutdown(VideoViewerListShutdown& m);
void fill_VideoViewerSetUpscaler(VideoViewerSetUpscaler& m);
void fill_VideoPublisherPause(VideoPublisherPause& m);
void fill_VideoPublisherResume(VideoPublisherResume& m);
void fill_VideoExternalData(VideoExternalData& m);
void fill_VideoVirtualBackground(VideoVirtualBackground& m);
void fill_SetupWebrtcVideo(SetupWebrtcVideo& m);
void fill_VideoEvt(VideoEvt& m);
void fill_VideoViewerIntendedSizeChange(VideoViewerIntendedSizeChange& m);
void fill_VideoViewerBuffering(VideoViewerBuffering& m);
void fill_VideoViewerLost(VideoViewerLost& m);
void fill_VideoViewerNextFrame(VideoViewerNextFrame& m);
void fill_VideoViewerNextFrameMarker(VideoViewerNextFrameMarker& m);
void fill_VideoPublisherCaptureDevice(VideoPublisherCaptureDevice& m);
void fill_VideoPublisherCaptureDeviceList(VideoPublisherCaptureDeviceList& m);
void fill_VideoPublisherCaptureSelectDeviceReturn(VideoPublisherCaptureSelectDeviceReturn& m);
void fill_VideoViewerConnected(VideoViewerConnected& m);
void fill_VideoViewerPlaying(VideoViewerPlaying& m);
void fill_VideoPublisherCaptureDeviceFailure(VideoPublisherCaptureDeviceFailure& m);
void fill_VideoPublisherConnected(VideoPublisherConnected& m);
void fill_VideoPublisherDisconnected(VideoPublisherDisconnected& m);
void fill_VideoUSBDeviceAdded(VideoUSBDeviceAdded& m);
void fill_VideoUSBDeviceRemoved(VideoUSBDeviceRemoved& m);
void fill_VideoPublisherAuthenticated(VideoPublisherAuthenticated& m);
void fill_VideoViewerHasBlurredLayer(VideoViewerHasBlurredLayer& m);
void fill_VideoViewerBlurredVideoStarted(VideoViewerBlurredVideoStarted& m);
void fill_QosMsg(QosMsg& m);
void fill_QosSimpleLogMessage(QosSimpleLogMessage& m);
void fill_QosStartup(QosStartup& m);
void fill_QosFilters(QosFilters& m);
void fill_QosRetry(QosRetry& m);
void fill_QosUpdateInfo(QosUpdateInfo& m);
void fill_QosCrashHandler(QosCrashHandler& m);
void fill_QosDisableRestartAfterCrash(QosDisableRestartAfterCrash& m);
void fill_QosLogMessage(QosLogMessage& m);
void fill_SvrMsg(SvrMsg& m);
void fill_HLConnectionStatus(HLConnectionStatus& m);
void fill_SvrConnStatus(SvrConnStatus& m);
void fill_SvrCurrentServerConnectionInfo(SvrCurrentServerConnectionInfo& m);
void fill_SvrReconnectViaSlkJtwTokenFailed(SvrReconnectViaSlkJtwTokenFailed& m);
void fill_SvrLoginRelatedStatusChangesCompleted(SvrLoginRelatedStatusChangesCompleted& m);
void fill_SvrReturnCode(SvrReturnCode& m);
void fill_SvrUserId(SvrUserId& m);
void fill_SvrSecretQuestion(SvrSecretQuestion& m);
void fill_SvrChallenge2FA(SvrChallenge2FA& m);
void fill_SvrAuth2faPrompt(SvrAuth2faPrompt& m);
void fill_SvrAuth2faLookupStatusOut(SvrAuth2faLookupStatusOut& m);
void fill_SvrAuth2faInitUpdateOut(SvrAuth2faInitUpdateOut& m);
void fill_SvrAuth2faUpdateStatusOut(SvrAuth2faUpdateStatusOut& m);
void fill_SvrAuthFirebaseValidationOut(SvrAuthFirebaseValidationOut& m);
void fill_SvrAuthFirebaseValidationOut_SvrAccounts(SvrAuthFirebaseValidationOut_SvrAccounts& m);
void fill_SvrAuthFirebaseLoginOut(SvrAuthFirebaseLoginOut& m);
void fill_SvrAuthFirebaseRegistrationOut(SvrAuthFirebaseRegistrationOut& m);
void fill_SvrInitiateCustomAuthOut(SvrInitiateCustomAuthOut& m);
void fill_SvrValidateCustomAuthOut(SvrValidateCustomAuthOut& m);
void fill_SvrOnetimeLoginChallenge(SvrOnetimeLoginChallenge& m);
void fill_SvrBootstrapData(SvrBootstrapData& m);
void fill_SvrBootstrapDataFailure(SvrBootstrapDataFailure& m);
void fill_SvrBootstrapValueOverride(SvrBootstrapValueOverride& m);
void fill_SvrStartupData(SvrStartupData& m);
void fill_SvrVersionCheck(SvrVersionCheck& m);
void fill_SvrUpdateNag(SvrUpdateNag& m);
void fill_SvrQosRequestInfo(SvrQosRequestInfo& m);
void fill_SvrDebugEventOut(SvrDebugEventOut& m);
void fill_SvrMyInfoUpdate(SvrMyInfoUpdate& m);
void fill_SvrMyInfoFlags(SvrMyInfoFlags& m);
void fill_SvrMyInfoFlags_SvrVdfRestrictions(SvrMyInfoFlags_SvrVdfRestrictions& m);
void fill_SvrModeChange(SvrModeChange& m);
void fill_SvrPrivacyChange(SvrPrivacyChange& m);
void fill_SvrPrivacyCheckOut(SvrPrivacyCheckOut& m);
void fill_SvrReddotSettingsChange(SvrReddotSettingsChange& m);
void fill_SvrMentionsGlobalNotificationsMute(SvrMentionsGlobalNotificationsMute& m);
void fill_SvrUpdateCacheData(SvrUpdateCacheData& m);
void fill_SvrPayStatusChange(SvrPayStatusChange& m);
void fill_SvrSubscriptionExpiring(SvrSubscriptionExpiring& m);
void fill_SvrCrownLevelChange(SvrCrownLevelChange& m);
void fill_SvrFlairIconUpdate(SvrFlairIconUpdate& m);
void fill_SvrBigSpenderLevelChange(SvrBigSpenderLevelChange& m);
void fill_SvrGroupAchievementLevelChange(SvrGroupAchievementLevelChange& m);
void fill_SvrColorLegend(SvrColorLegend& m);
void fill_SvrColorLegendItem(SvrColorLegendItem& m);
void fill_SvrInAppPurchaseGetProductsV2Out(SvrInAppPurchaseGetProductsV2Out& m);
void fill_InAppPurchaseProduct(InAppPurchaseProduct& m);
void fill_SvrBuddyList(SvrBuddyList& m);
void fill_SvrBuddy(SvrBuddy& m);
void fill_SvrUIDStateChange(SvrUIDStateChange& m);
void fill_SvrForgetUID(SvrForgetUID& m);
void fill_SvrBlockUIDStatus(SvrBlockUIDStatus& m);
void fill_SvrListBlockedUIDs(SvrListBlockedUIDs& m);
void fill_SvrListBlockedUIDsResponse(SvrListBlockedUIDsResponse& m);
void fill_SvrSearchForUID(SvrSearchForUID& m);
void fill_SvrSearchForUIDResponse(SvrSearchForUIDResponse& m);
void fill_SvrMultiUsersGeneralInfo(SvrMultiUsersGeneralInfo& m);
void fill_SvrUserGeneralInfo(SvrUserGeneralInfo& m);
void fill_SvrAddBuddyByInviteCodeOut(SvrAddBuddyByInviteCodeOut& m);
void fill_SvrLiveNotifications(SvrLiveNotifications& m);
void fill_SvrLiveNotifications_UserInfo(SvrLiveNotifications_UserInfo& m);
void fill_SvrUserYouAreFollowingWentLive(SvrUserYouAreFollowingWentLive& m);
void fill_SvrUserStartedViewingYou(SvrUserStartedViewingYou& m);
void fill_SvrUserFollowedRoom(SvrUserFollowedRoom& m);
void fill_SvrOneToOneCallMissed(SvrOneToOneCallMissed& m);
void fill_SvrInfoDialog(SvrInfoDialog& m);
void fill_SvrInfoDialogWUrl(SvrInfoDialogWUrl& m);
void fill_SvrShowUrlInBrowser(SvrShowUrlInBrowser& m);
void fill_SvrNotificationGeneric(SvrNotificationGeneric& m);
void fill_SvrServerPushMessage(SvrServerPushMessage& m);
void fill_SvrRefreshWebPage(SvrRefreshWebPage& m);
void fill_SvrInstantMessage(SvrInstantMessage& m);
void fill_SvrIMWData(SvrIMWData& m);
void fill_SvrMessageJson(SvrMessageJson& m);
void fill_SvrInstantMessageConfirm(SvrInstantMessageConfirm& m);
void fill_SvrMessageConfirmOut(SvrMessageConfirmOut& m);
void fill_SvrWebFileTransferV2Out(SvrWebFileTransferV2Out& m);
void fill_SvrActiveIMSession(SvrActiveIMSession& m);
void fill_SvrConversations(SvrConversations& m);
void fill_SvrIm(SvrIm& m);
void fill_SvrConversationDelete(SvrConversationDelete& m);
void fill_SvrConversationsClear(SvrConversationsClear& m);
void fill_SvrConversationDeleteConfirm(SvrConversationDeleteConfirm& m);
void fill_SvrConversationCleaned(SvrConversationCleaned& m);
void fill_SvrImControlHistoryResult(SvrImControlHistoryResult& m);
void fill_SvrImHistoryAction(SvrImHistoryAction& m);
void fill_SvrImMessageDeleteResult(SvrImMessageDeleteResult& m);
void fill_SvrImMessageEditResult(SvrImMessageEditResult& m);
void fill_SvrImMessageUpdate(SvrImMessageUpdate& m);
void fill_SvrImUrlMetadataUpdated(SvrImUrlMetadataUpdated& m);
void fill_SvrImMessageReported(SvrImMessageReported& m);
void fill_SvrHistoryServiceTokenRequestOut(SvrHistoryServiceTokenRequestOut& m);
void fill_SvrMsgCast(SvrMsgCast& m);
void fill_SvrMsgCastButton(SvrMsgCastButton& m);
void fill_SvrMsgContext(SvrMsgContext& m);
void fill_SvrGroupJoin(SvrGroupJoin& m);
void fill_RoomOptions(RoomOptions& m);
void fill_SvrGroupRecentGifters(SvrGroupRecentGifters& m);
void fill_GroupMember(GroupMember& m);
void fill_SvrGroupMember(SvrGroupMember& m);
void fill_SvrGroupHasNewMember(SvrGroupHasNewMember& m);
void fill_SvrGroupLostMember(SvrGroupLostMember& m);
void fill_SvrGroupBounceUID(SvrGroupBounceUID& m);
void fill_SvrGroupIsLocked(SvrGroupIsLocked& m);
void fill_SvrGroupJoinPrivateRequiresLockword(SvrGroupJoinPrivateRequiresLockword& m);
void fill_SvrGroupReconnectTcp(SvrGroupReconnectTcp& m);
void fill_SvrMoveGroupToNewGvs(SvrMoveGroupToNewGvs& m);
void fill_SvrGroupVoiceIpPort(SvrGroupVoiceIpPort& m);
void fill_SvrGroupVoiceSquelch(SvrGroupVoiceSquelch& m);
void fill_SvrGroupVoiceNewMikeOwner(SvrGroupVoiceNewMikeOwner& m);
void fill_SvrGroupVoiceRemoveMikeOwner(SvrGroupVoiceRemoveMikeOwner& m);
void fill_SvrGroupNewMembersGetsMike(SvrGroupNewMembersGetsMike& m);
void fill_SvrGroupVoiceMikeRequest(SvrGroupVoiceMikeRequest& m);
void fill_SvrGroupVoiceCancelMikeRequest(SvrGroupVoiceCancelMikeRequest& m);
void fill_SvrGroupMuteStateChangeOut(SvrGroupMuteStateChangeOut& m);
void fill_SvrGroupVoiceAdminMuteRequestOut(SvrGroupVoiceAdminMuteRequestOut& m);
void fill_SvrGroupPublisherChanged(SvrGroupPublisherChanged& m);
void fill_SvrGroupIM(SvrGroupIM& m);
void fill_SvrGroupMsgJsonOut(SvrGroupMsgJsonOut& m);
void fill_SvrGroupWhisper(SvrGroupWhisper& m);
void fill_SvrGroupMsgConfirm(SvrGroupMsgConfirm& m);
void fill_SvrGroupUpdateChatHistoryMsgOut(SvrGroupUpdateChatHistoryMsgOut& m);
void fill_SvrGroupRelayUpdatedMsg(SvrGroupRelayUpdatedMsg& m);
void fill_SvrGroupStaticMessage(SvrGroupStaticMessage& m);
void fill_SvrGroupMention(SvrGroupMention& m);
void fill_SvrRoomUrlMetadataUpdated(SvrRoomUrlMetadataUpdated& m);
void fill_SvrRoomMessageReported(SvrRoomMessageReported& m);
void fill_SvrAdminClearHistory(SvrAdminClearHistory& m);
void fill_SvrGroupAdminDeleteAllMessagesFromUserOut(SvrGroupAdminDeleteAllMessagesFromUserOut& m);
void fill_SvrVideoPublishStart(SvrVideoPublishStart& m);
void fill_SvrVideoReceiveStart(SvrVideoReceiveStart& m);
void fill_SvrVideoReceivePublisherMoved(SvrVideoReceivePublisherMoved& m);
void fill_SvrVideoPublishStop(SvrVideoPublishStop& m);
void fill_SvrYouTubeControl(SvrYouTubeControl& m);
void fill_SvrEventFailed(SvrEventFailed& m);
void fill_SvrGroupEventFailed(SvrGroupEventFailed& m);
void fill_SvrSendVGiftEventFailed(SvrSendVGiftEventFailed& m);
void fill_SvrVideoViewingFailed(SvrVideoViewingFailed& m);
void fill_SvrSendVgift(SvrSendVgift& m);
void fill_SvrSendVgiftConfirmation(SvrSendVgiftConfirmation& m);
void fill_SvrSendVgiftGroupNotify(SvrSendVgiftGroupNotify& m);
void fill_SvrSendVgiftToRoom(SvrSendVgiftToRoom& m);
void fill_SvrVGiftStatusChange(SvrVGiftStatusChange& m);
void fill_RoomID(RoomID& m);
void fill_RoomUnreadCount(RoomUnreadCount& m);
void fill_GroupInfo(GroupInfo& m);
void fill_GroupSubcategory(GroupSubcategory& m);
void fill_GroupFavorite(GroupFavorite& m);
void fill_SvrGroupRecentlyVisited(SvrGroupRecentlyVisited& m);
void fill_SvrFlairIcon(SvrFlairIcon& m);
void fill_SvrBroadcastGroupInfo(SvrBroadcastGroupInfo& m);
void fill_SvrGroupListForCategory(SvrGroupListForCategory& m);
void fill_SvrGroupListForSubcategory(SvrGroupListForSubcategory& m);
void fill_SvrGroupMostPopularPublishers(SvrGroupMostPopularPublishers& m);
void fill_SvrGroupFavoritesList(SvrGroupFavoritesList& m);
void fill_SvrGetGroupRecentlyVisited(SvrGetGroupRecentlyVisited& m);
void fill_SvrRoomUnreadCountChanged(SvrRoomUnreadCountChanged& m);
void fill_SvrGroupOpenedNotifyFollower(SvrGroupOpenedNotifyFollower& m);
void fill_SvrGroupUpdateNotificationLevel(SvrGroupUpdateNotificationLevel& m);
void fill_SvrRefreshGroupInfo(SvrRefreshGroupInfo& m);
void fill_SvrGroupFeaturedContent(SvrGroupFeaturedContent& m);
void fill_SvrMyRoomInfo(SvrMyRoomInfo& m);
void fill_SvrAdminGetInfo(SvrAdminGetInfo& m);
void fill_SvrRoomAdminInfo(SvrRoomAdminInfo& m);
void fill_SvrRoomBouncedMemberInfo(SvrRoomBouncedMemberInfo& m);
void fill_SvrRoomBannedMemberInfo(SvrRoomBannedMemberInfo& m);
void fill_SvrGroupsIAdminList(SvrGroupsIAdminList& m);
void fill_SvrGroupIAdmin(SvrGroupIAdmin& m);
void fill_SvrGroupAdminManagementResponse(SvrGroupAdminManagementResponse& m);
void fill_SvrCreatePrivateGroupOut(SvrCreatePrivateGroupOut& m);
void fill_SvrGetPrivateGroupInfoListOut(SvrGetPrivateGroupInfoListOut& m);
void fill_PrivateGroupInfo(PrivateGroupInfo& m);
void fill_SvrGetPrivateGroupInfoOut(SvrGetPrivateGroupInfoOut& m);
void fill_SvrGetPrivateGroupRecentlyVisited(SvrGetPrivateGroupRecentlyVisited& m);
void fill_SvrPrivateGroupRecentlyVisited(SvrPrivateGroupRecentlyVisited& m);
void fill_SvrRemovePrivateGroupFollow(SvrRemovePrivateGroupFollow& m);
void fill_SvrGroupAskToJoin(SvrGroupAskToJoin& m);
void fill_SvrPrivateGroupAskToJoin(SvrPrivateGroupAskToJoin& m);
void fill_SvrPrivateRoomAdmin_DeleteRoom(SvrPrivateRoomAdmin_DeleteRoom& m);
void fill_SvrPrivateRoomAdmin_SetLockword(SvrPrivateRoomAdmin_SetLockword& m);
void fill_SvrPrivateRoomAdmin_ClearLockword(SvrPrivateRoomAdmin_ClearLockword& m);
void fill_SvrPrivateRoomAdmin_SetName(SvrPrivateRoomAdmin_SetName& m);
void fill_SvrPrivateRoomAdmin_Update(SvrPrivateRoomAdmin_Update& m);
void fill_SvrPrivateRoomAdmin_ClearHistory(SvrPrivateRoomAdmin_ClearHistory& m);
void fill_SvrPrivateRoomAdmin_RegenerateToken(SvrPrivateRoomAdmin_RegenerateToken& m);
void fill_SvrPrivateRoomAdmin_GetLockword(SvrPrivateRoomAdmin_GetLockword& m);
void fill_SvrPrivateRoomAdmin_GetInfo(SvrPrivateRoomAdmin_GetInfo& m);
void fill_SvrInviteToPrivateTransientRoomOut(SvrInviteToPrivateTransientRoomOut& m);
void fill_SvrInviteToPrivateTransientRoomReplyOut(SvrInviteToPrivateTransientRoomReplyOut& m);
void fill_SvrInviteToPrivateTransientRoomCancelOut(SvrInviteToPrivateTransientRoomCancelOut& m);
void fill_SvrNotifyGroupSharedActionOut(SvrNotifyGroupSharedActionOut& m);
void fill_CliMsg(CliMsg& m);
void fill_YouTubeVideoDesc(YouTubeVideoDesc& m);
void fill_CliAuthParams(CliAuthParams& m);
void fill_CliInitSession(CliInitSession& m);
void fill_CliInitOTLSession(CliInitOTLSession& m);
void fill_CliSecretAnswer(CliSecretAnswer& m);
void fill_CliChallenge2FA(CliChallenge2FA& m);
void fill_CliAuth2faLookupStatus(CliAuth2faLookupStatus& m);
void fill_CliAuth2faInitUpdate(CliAuth2faInitUpdate& m);
void fill_CliAuth2faUpdateStatus(CliAuth2faUpdateStatus& m);
void fill_CliInitiateCustomAuth(CliInitiateCustomAuth& m);
void fill_CliValidateCustomAuth(CliValidateCustomAuth& m);
void fill_CliAuthFirebaseValidation(CliAuthFirebaseValidation& m);
void fill_CliAuthFirebaseLogin(CliAuthFirebaseLogin& m);
void fill_CliAuthFirebaseRegistration(CliAuthFirebaseRegistration& m);
void fill_CliStartupData(CliStartupData& m);
void fill_CliDeviceInfo(CliDeviceInfo& m);
void fill_CliModeChange(CliModeChange& m);
void fill_CliPrivacyChange(CliPrivacyChange& m);
void fill_CliSetShowGroupsImIn(CliSetShowGroupsImIn& m);
void fill_CliClientCapabilities(CliClientCapabilities& m);
void fill_CliClientControl3(CliClientControl3& m);
void fill_CliClientStatCounter(CliClientStatCounter& m);
void fill_CliUpdateCacheData(CliUpdateCacheData& m);
void fill_CliStartVideoViewing(CliStartVideoViewing& m);
void fill_CliStopVideoViewing(CliStopVideoViewing& m);
void fill_CliStartVideoPublishing(CliStartVideoPublishing& m);
void fill_CliVideoStopPublishToGroup(CliVideoStopPublishToGroup& m);
void fill_CliVideoH264Viewed(CliVideoH264Viewed& m);
void fill_CliGroupJoinByTableID(CliGroupJoinByTableID& m);
void fill_CliJoinGroup(CliJoinGroup& m);
void fill_CliGroupJoinAsAdminByTableID(CliGroupJoinAsAdminByTableID& m);
void fill_CliGroupJoinAsAdminByGroupId(CliGroupJoinAsAdminByGroupId& m);
void fill_CliJoinPrivateGroup(CliJoinPrivateGroup& m);
void fill_CliAskToJoinGroupMulti(CliAskToJoinGroupMulti& m);
void fill_CliGroupRemove(CliGroupRemove& m);
void fill_CliGroupReconnectTcp(CliGroupReconnectTcp& m);
void fill_CliGroupMessage(CliGroupMessage& m);
void fill_CliGroupStaticMessage(CliGroupStaticMessage& m);
void fill_CliGroupUserWhisper(CliGroupUserWhisper& m);
void fill_CliGroupAdminWhisper(CliGroupAdminWhisper& m);
void fill_CliEditRoomMessage(CliEditRoomMessage& m);
void fill_CliDeleteRoomMessage(CliDeleteRoomMessage& m);
void fill_CliReportInappropriate(CliReportInappropriate& m);
void fill_CliGroupMuteStateChange(CliGroupMuteStateChange& m);
void fill_CliGroupVoiceMikeRequest(CliGroupVoiceMikeRequest& m);
void fill_CliGroupVoiceCancelMikeRequest(CliGroupVoiceCancelMikeRequest& m);
void fill_CliYouTubeControl(CliYouTubeControl& m);
void fill_CliAdminGetGroupInfo(CliAdminGetGroupInfo& m);
void fill_CliAdminCloseGroup(CliAdminCloseGroup& m);
void fill_CliAdminClearHistory(CliAdminClearHistory& m);
void fill_CliAdminAdjustGroupControls(CliAdminAdjustGroupControls& m);
void fill_CliAdminAdjustGroupControls_ProtectedModeSettings(
    CliAdminAdjustGroupControls_ProtectedModeSettings& m);
void fill_CliAdminFeaturedContentMode(CliAdminFeaturedContentMode& m);
void fill_CliAdminFeaturedHostUID(CliAdminFeaturedHostUID& m);
void fill_CliAdminRedDotTextMode(CliAdminRedDotTextMode& m);
void fill_CliAdminRedDotVideoMode(CliAdminRedDotVideoMode& m);
void fill_CliAdminNewUserGetsMike(CliAdminNewUserGetsMike& m);
void fill_CliAdminUpdateUseHistory(CliAdminUpdateUseHistory& m);
void fill_CliGroupBounceUID(CliGroupBounceUID& m);
void fill_CliGroupComplain(CliGroupComplain& m);
void fill_CliAdminUnbounceMember(CliAdminUnbounceMember& m);
void fill_CliAdminUnbanMember(CliAdminUnbanMember& m);
void fill_CliGroupAdminDeleteAllMessagesFromUser(CliGroupAdminDeleteAllMessagesFromUser& m);
void fill_CliBanNickname(CliBanNickname& m);
void fill_CliGroupVoiceNewMikeOwner(CliGroupVoiceNewMikeOwner& m);
void fill_CliGroupVoiceRemoveMikeOwner(CliGroupVoiceRemoveMikeOwner& m);
void fill_CliGroupVoiceAdminMuteRequest(CliGroupVoiceAdminMuteRequest& m);
void fill_CliGroupVoiceRemoveHands(CliGroupVoiceRemoveHands& m);
void fill_CliGroupNewMemberGetsMike(CliGroupNewMemberGetsMike& m);
void fill_CliGroupAdminModifyMikeRequest(CliGroupAdminModifyMikeRequest& m);
void fill_CliGroupAdminManagementRequest(CliGroupAdminManagementRequest& m);
void fill_CliSearchForUser(CliSearchForUser& m);
void fill_CliGetMultiUsersGeneralInfo(CliGetMultiUsersGeneralInfo& m);
void fill_CliWatchUID(CliWatchUID& m);
void fill_CliForgetUID(CliForgetUID& m);
void fill_CliAdminBlockUID(CliAdminBlockUID& m);
void fill_CliRemoveBlock(CliRemoveBlock& m);
void fill_CliAddBuddyByInviteCode(CliAddBuddyByInviteCode& m);
void fill_CliPrivacyCheck(CliPrivacyCheck& m);
void fill_CliInstantMessage(CliInstantMessage& m);
void fill_CliEditIm(CliEditIm& m);
void fill_CliDeleteIm(CliDeleteIm& m);
void fill_CliImDeleteConversation(CliImDeleteConversation& m);
void fill_CliImControlHistory(CliImControlHistory& m);
void fill_CliWebFileTransferV2(CliWebFileTransferV2& m);
void fill_CliGroupFavoriteAdd(CliGroupFavoriteAdd& m);
void fill_CliGroupFavoriteRemove(CliGroupFavoriteRemove& m);
void fill_CliGroupUpdateNotificationLevel(CliGroupUpdateNotificationLevel& m);
void fill_CliSetMentionsGlobalNotificationsMute(CliSetMentionsGlobalNotificationsMute& m);
void fill_CliUpdateLiveNotification(CliUpdateLiveNotification& m);
void fill_CliUpdateMasterLiveNotificationsSwitch(CliUpdateMasterLiveNotificationsSwitch& m);
void fill_CliGetGroupsForCategory(CliGetGroupsForCategory& m);
void fill_CliCreatePrivateGroup(CliCreatePrivateGroup& m);
void fill_CliGetPrivateGroupInfoList(CliGetPrivateGroupInfoList& m);
void fill_CliGetPrivateGroupInfo(CliGetPrivateGroupInfo& m);
void fill_CliPrivateRoomAdmin_RegenerateToken(CliPrivateRoomAdmin_RegenerateToken& m);
void fill_CliPrivateRoomAdmin_DeleteRoom(CliPrivateRoomAdmin_DeleteRoom& m);
void fill_CliPrivateRoomAdmin_GetInfo(CliPrivateRoomAdmin_GetInfo& m);
void fill_CliPrivateRoomAdmin_GetLockword(CliPrivateRoomAdmin_GetLockword& m);
void fill_CliPrivateRoomAdmin_ClearLockword(CliPrivateRoomAdmin_ClearLockword& m);
void fill_CliPrivateRoomAdmin_ClearHistory(CliPrivateRoomAdmin_ClearHistory& m);
void fill_CliPrivateRoomAdmin_SetLockword(CliPrivateRoomAdmin_SetLockword& m);
void fill_CliPrivateRoomAdmin_SetName(CliPrivateRoomAdmin_SetName& m);
void fill_CliPrivateRoomAdmin_Update(CliPrivateRoomAdmin_Update& m);
void fill_CliInviteToPrivateTransientRoom(CliInviteToPrivateTransientRoom& m);
void fill_CliInviteToPrivateTransientRoomCancel(CliInviteToPrivateTransientRoomCancel& m);
void fill_CliInviteToPrivateTransientRoomReply(CliInviteToPrivateTransientRoomReply& m);
void fill_CliSendVGift(CliSendVGift& m);
void fill_CliRemoveVgiftIcon(CliRemoveVgiftIcon& m);
void fill_SvrGenericEventFailed(SvrGenericEventFailed& m);
void fill_CliEnableProtoLogging(CliEnableProtoLogging& m);
void fill_CliProtoLog(CliProtoLog& m);
void fill_CliDebugEvent(CliDebugEvent& m);
void fill_CliPassThruRequest(CliPassThruRequest& m);
void fill_CliInAppPurchaseGetProductsV2(CliInAppPurchaseGetProductsV2& m);
void fill_CliCompleteGooglePlayPurchase(CliCompleteGooglePlayPurchase& m);
void fill_CliCompleteAppPurchase(CliCompleteAppPurchase& m);
void fill_CliUpdateUserAdsRewardStatus(CliUpdateUserAdsRewardStatus& m);
void fill_CliShutdownSession(CliShutdownSession& m);
void fill_CliGetRoomsRecentlyVisited(CliGetRoomsRecentlyVisited& m);
void fill_CliVideoH264Published(CliVideoH264Published& m);
void fill_CliGetLiveNotifications(CliGetLiveNotifications& m);
void fill_CliGetPrivateRoomsRecentlyVisited(CliGetPrivateRoomsRecentlyVisited& m);
void fill_CliClearGroupsRecentlyVisited(CliClearGroupsRecentlyVisited& m);
void fill_CliChallenge2FARetry(CliChallenge2FARetry& m);
void fill_CliReInitSession(CliReInitSession& m);
void fill_CliImDeleteAllConversations(CliImDeleteAllConversations& m);
void fill_CliGetMentionsGlobalNotificationsMute(CliGetMentionsGlobalNotificationsMute& m);

void fill_AudioMsg(AudioMsg& m)
{
    m.set_type(static_cast<AudioMsgType>(1));
}
void fill_AudioRingBufferSettings(AudioRingBufferSettings& m)
{
    m.set_type(static_cast<AudioMsgType>(20));
    m.set_buffer_size(74);
    m.set_low_watermark(-111);
    m.set_high_watermark(148);
    m.set_adjust_up_ms(185);
    m.set_gap_max_ms(-222);
    m.set_gap_min_samples(259);
    m.set_gap_min_gpm(296);
}
void fill_AudioCreatePlayback(AudioCreatePlayback& m)
{
    m.set_type(static_cast<AudioMsgType>(1));
    m.set_playback_option(74);
    m.set_audio_channels(-111);
    m.set_room_audio_setting_a(148);
    m.set_room_audio_setting_b(185);
    m.set_room_id(-222);
    m.set_user_id(259);
    m.set_server_address("server0");
    m.set_server_port(-333);
    m.set_connect_retry(370);
    m.set_extra_text("extra_0");
    fill_AudioRingBufferSettings(*m.mutable_ring_buffer_settings());
    m.set_extra_flag(true);
    m.set_extra_value(518);
}
void fill_AudioShutdownPlayback(AudioShutdownPlayback& m)
{
    m.set_type(static_cast<AudioMsgType>(2));
    m.set_room_id(74);
}
void fill_AudioToggleMic(AudioToggleMic& m)
{
    m.set_type(static_cast<AudioMsgType>(3));
    m.set_room_id(74);
    m.set_enabled(true);
}
void fill_AudioToggleSpeaker(AudioToggleSpeaker& m)
{
    m.set_type(static_cast<AudioMsgType>(4));
    m.set_room_id(74);
    m.set_enabled(true);
}
void fill_AudioSetSpeakerVolume(AudioSetSpeakerVolume& m)
{
    m.set_type(static_cast<AudioMsgType>(5));
    m.set_room_id(74);
    m.set_level(-111);
}
void fill_AudioSetMicrophoneVolume(AudioSetMicrophoneVolume& m)
{
    m.set_type(static_cast<AudioMsgType>(6));
    m.set_room_id(74);
    m.set_level(-111);
}
void fill_AudioGetInputDevices(AudioGetInputDevices& m)
{
    m.set_type(static_cast<AudioMsgType>(7));
}
void fill_AudioGetOutputDevices(AudioGetOutputDevices& m)
{
    m.set_type(static_cast<AudioMsgType>(8));
}
void fill_AudioSelectInputDevice(AudioSelectInputDevice& m)
{
    m.set_type(static_cast<AudioMsgType>(9));
    m.set_device_id(74);
}
void fill_AudioSelectOutputDevice(AudioSelectOutputDevice& m)
{
    m.set_type(static_cast<AudioMsgType>(10));
    m.set_device_id(74);
}
void fill_AudioSetVoiceActivation(AudioSetVoiceActivation& m)
{
    m.set_type(static_cast<AudioMsgType>(11));
    m.set_room_id(74);
    m.set_enabled(true);
}
void fill_AudioSetActiveGroup(AudioSetActiveGroup& m)
{
    m.set_type(static_cast<AudioMsgType>(12));
    m.set_room_id(74);
}
void fill_AudioCreateLoopback(AudioCreateLoopback& m)
{
    m.set_type(static_cast<AudioMsgType>(14));
}
void fill_AudioShutdownLoopback(AudioShutdownLoopback& m)
{
    m.set_type(static_cast<AudioMsgType>(15));
}
void fill_AudioSetPlaybackMode(AudioSetPlaybackMode& m)
{
    m.set_type(static_cast<AudioMsgType>(16));
    m.set_mode(static_cast<AudioPlaybackMode>(1));
}
void fill_AudioSetDeviceEnabled(AudioSetDeviceEnabled& m)
{
    m.set_type(static_cast<AudioMsgType>(17));
    m.set_enabled(true);
}
void fill_AudioDisconnectGroup(AudioDisconnectGroup& m)
{
    m.set_type(static_cast<AudioMsgType>(13));
    m.set_room_id(74);
}
void fill_AudioIgnoreUser(AudioIgnoreUser& m)
{
    m.set_type(static_cast<AudioMsgType>(18));
    m.set_user_id(74);
    m.set_ignore(true);
}
void fill_AudioUserSettings(AudioUserSettings& m)
{
    m.set_type(static_cast<AudioMsgType>(19));
    m.set_setting_1(true);
    m.set_setting_2(true);
    m.set_setting_3(true);
}
void fill_AudioLocalLogEnable(AudioLocalLogEnable& m)
{
    m.set_type(static_cast<AudioMsgType>(21));
    m.set_enabled(true);
}
void fill_AudioCloseAllRooms(AudioCloseAllRooms& m)
{
    m.set_type(static_cast<AudioMsgType>(22));
}
void fill_AudioReInit(AudioReInit& m)
{
    m.set_type(static_cast<AudioMsgType>(23));
    m.set_room_id(74);
    m.set_room_audio_setting_a(-111);
    m.set_audio_channels(148);
    m.set_room_audio_setting_b(185);
    m.set_extra_flag(true);
}
void fill_AudioVadLengthMS(AudioVadLengthMS& m)
{
    m.set_type(static_cast<AudioMsgType>(24));
    m.set_length_ms(74);
}
void fill_SetupWebrtcAudio(SetupWebrtcAudio& m)
{
    m.set_type(static_cast<AudioMsgType>(25));
    m.set_enabled(true);
}
void fill_AudioEvt(AudioEvt& m)
{
    m.set_type(static_cast<AudioEvtType>(1));
}
void fill_AudioOnAuthenticated(AudioOnAuthenticated& m)
{
    m.set_type(static_cast<AudioEvtType>(1));
    m.set_room_id(74);
}
void fill_AudioOnConnected(AudioOnConnected& m)
{
    m.set_type(static_cast<AudioEvtType>(2));
    m.set_room_id(74);
}
void fill_AudioOnDisconnected(AudioOnDisconnected& m)
{
    m.set_type(static_cast<AudioEvtType>(3));
    m.set_room_id(74);
}
void fill_AudioSpeakerChange(AudioSpeakerChange& m)
{
    m.set_type(static_cast<AudioEvtType>(4));
    m.set_room_id(74);
    m.set_user_id(-111);
}
void fill_AudioSpeakerVolume(AudioSpeakerVolume& m)
{
    m.set_type(static_cast<AudioEvtType>(5));
    m.set_room_id(74);
    m.set_level(-111);
}
void fill_AudioMicrophoneVolume(AudioMicrophoneVolume& m)
{
    m.set_type(static_cast<AudioEvtType>(6));
    m.set_room_id(74);
    m.set_level(-111);
}
void fill_AudioMicrophoneBlocked(AudioMicrophoneBlocked& m)
{
    m.set_type(static_cast<AudioEvtType>(7));
    m.set_room_id(74);
}
void fill_AudioMicrophoneTransmitted(AudioMicrophoneTransmitted& m)
{
    m.set_type(static_cast<AudioEvtType>(8));
    m.set_room_id(74);
}
void fill_AudioVoiceActivated(AudioVoiceActivated& m)
{
    m.set_type(static_cast<AudioEvtType>(12));
    m.set_room_id(74);
}
void fill_AudioVoiceDeactivated(AudioVoiceDeactivated& m)
{
    m.set_type(static_cast<AudioEvtType>(13));
    m.set_room_id(74);
}
void fill_AudioDevice(AudioDevice& m)
{
    m.set_id(37);
    m.set_friendly_name("friend0");
    m.set_guid("guid0");
}
void fill_AudioInputDevices(AudioInputDevices& m)
{
    m.set_type(static_cast<AudioEvtType>(9));
    fill_AudioDevice(*m.add_devices());
    fill_AudioDevice(*m.add_devices());
}
void fill_AudioOutputDevices(AudioOutputDevices& m)
{
    m.set_type(static_cast<AudioEvtType>(10));
    fill_AudioDevice(*m.add_devices());
    fill_AudioDevice(*m.add_devices());
}
void fill_AudioHardwareSpeakerVolume(AudioHardwareSpeakerVolume& m)
{
    m.set_type(static_cast<AudioEvtType>(11));
    m.set_level(74);
}
void fill_AudioHardwareMicVolume(AudioHardwareMicVolume& m)
{
    m.set_type(static_cast<AudioEvtType>(14));
    m.set_level(74);
}
void fill_AudioRingbufferDepletion(AudioRingbufferDepletion& m)
{
    m.set_type(static_cast<AudioEvtType>(15));
    m.set_room_id(74);
    m.set_detail(-111);
}
void fill_AudioDeviceFailure(AudioDeviceFailure& m)
{
    m.set_type(static_cast<AudioEvtType>(17));
}
void fill_AudioUSBDeviceAdded(AudioUSBDeviceAdded& m)
{
    m.set_type(static_cast<AudioEvtType>(19));
}
void fill_AudioUSBDeviceRemoved(AudioUSBDeviceRemoved& m)
{
    m.set_type(static_cast<AudioEvtType>(20));
}
void fill_AudioDeviceChanged(AudioDeviceChanged& m)
{
    m.set_type(static_cast<AudioEvtType>(22));
}
void fill_AudioTalkingWhileMuted(AudioTalkingWhileMuted& m)
{
    m.set_type(static_cast<AudioEvtType>(21));
    m.set_room_id(74);
}
void fill_VideoMsg(VideoMsg& m)
{
    m.set_type(static_cast<VideoMsgType>(1));
}
void fill_VideoViewerCreate(VideoViewerCreate& m)
{
    m.set_type(static_cast<VideoMsgType>(1));
    m.set_publisher_id(74);
    m.set_server_address("server0");
    m.set_server_port(148);
    m.set_user_id(185);
    m.set_connect_retry(-222);
    m.set_pixel_format(static_cast<VideoPixelFormat>(2));
}
void fill_VideoViewerShutdown(VideoViewerShutdown& m)
{
    m.set_type(static_cast<VideoMsgType>(2));
    m.set_publisher_id(74);
}
void fill_VideoViewerSetDimensions(VideoViewerSetDimensions& m)
{
    m.set_type(static_cast<VideoMsgType>(3));
    m.set_publisher_id(74);
    m.set_width(-111);
    m.set_height(148);
}
void fill_VideoPublisherCreate(VideoPublisherCreate& m)
{
    m.set_type(static_cast<VideoMsgType>(4));
    m.set_room_id(74);
    m.set_publisher_id(-111);
    m.set_server_address("server0");
    m.set_server_port(185);
    m.set_connect_retry(-222);
    m.set_mode(static_cast<VideoMode>(2));
}
void fill_VideoPublisherShutdown(VideoPublisherShutdown& m)
{
    m.set_type(static_cast<VideoMsgType>(5));
    m.set_room_id(74);
}
void fill_VideoPublisherGetCaptureDevices(VideoPublisherGetCaptureDevices& m)
{
    m.set_type(static_cast<VideoMsgType>(6));
}
void fill_VideoPublisherSelectCaptureDevice(VideoPublisherSelectCaptureDevice& m)
{
    m.set_type(static_cast<VideoMsgType>(7));
    m.set_device_id(74);
    m.set_device_guid("device0");
}
void fill_VideoPublisherSetDesiredCaptureSize(VideoPublisherSetDesiredCaptureSize& m)
{
    m.set_type(static_cast<VideoMsgType>(8));
    m.set_width(74);
    m.set_height(-111);
}
void fill_VideoPublisherSetDesiredCaptureFps(VideoPublisherSetDesiredCaptureFps& m)
{
    m.set_type(static_cast<VideoMsgType>(12));
    m.set_fps(74);
}
void fill_VideoPublisherDowngradeLayer(VideoPublisherDowngradeLayer& m)
{
    m.set_type(static_cast<VideoMsgType>(10));
}
void fill_VideoPublisherUpgradeLayer(VideoPublisherUpgradeLayer& m)
{
    m.set_type(static_cast<VideoMsgType>(11));
}
void fill_VideoLocalLogEnable(VideoLocalLogEnable& m)
{
    m.set_type(static_cast<VideoMsgType>(13));
    m.set_enabled(true);
    m.set_publisher_hud(true);
}
void fill_VideoPublisherSetPreviewMirror(VideoPublisherSetPreviewMirror& m)
{
    m.set_type(static_cast<VideoMsgType>(14));
    m.set_mirror(true);
}
void fill_VideoInit_WebcamBlackList(VideoInit_WebcamBlackList& m)
{
    m.add_device_names("device1");
    m.add_device_names("device2");
}
void fill_VideoInit(VideoInit& m)
{
    m.set_type(static_cast<VideoMsgType>(15));
    fill_VideoInit_WebcamBlackList(*m.mutable_webcam_black_list());
}
void fill_VideoViewerListShutdown(VideoViewerListShutdown& m)
{
    m.set_type(static_cast<VideoMsgType>(16));
    m.add_publisher_ids(75);
    m.add_publisher_ids(76);
}
void fill_VideoViewerSetUpscaler(VideoViewerSetUpscaler& m)
{
    m.set_type(static_cast<VideoMsgType>(17));
    m.set_publisher_id(74);
    m.set_setting_1(-111);
    m.set_setting_2(148);
}
void fill_VideoPublisherPause(VideoPublisherPause& m)
{
    m.set_type(static_cast<VideoMsgType>(20));
    m.set_room_id(74);
}
void fill_VideoPublisherResume(VideoPublisherResume& m)
{
    m.set_type(static_cast<VideoMsgType>(21));
    m.set_room_id(74);
}
void fill_VideoExternalData(VideoExternalData& m)
{
    m.set_type(static_cast<VideoMsgType>(22));
    m.set_payload("payloa0");
}
void fill_VideoVirtualBackground(VideoVirtualBackground& m)
{
    m.set_type(static_cast<VideoMsgType>(23));
    m.set_enabled(true);
}
void fill_SetupWebrtcVideo(SetupWebrtcVideo& m)
{
    m.set_type(static_cast<VideoMsgType>(24));
    m.set_enabled(true);
}
void fill_VideoEvt(VideoEvt& m)
{
    m.set_type(static_cast<VideoEvtType>(1));
}
void fill_VideoViewerIntendedSizeChange(VideoViewerIntendedSizeChange& m)
{
    m.set_type(static_cast<VideoEvtType>(1));
    m.set_user_id(74);
    m.set_width(-111);
    m.set_height(148);
}
void fill_VideoViewerBuffering(VideoViewerBuffering& m)
{
    m.set_type(static_cast<VideoEvtType>(2));
    m.set_user_id(74);
    m.set_detail(-111);
}
void fill_VideoViewerLost(VideoViewerLost& m)
{
    m.set_type(static_cast<VideoEvtType>(3));
    m.set_user_id(74);
    m.set_reason(static_cast<VideoViewerLostReason>(1));
}
void fill_VideoViewerNextFrame(VideoViewerNextFrame& m)
{
    m.set_type(static_cast<VideoEvtType>(4));
    m.set_user_id(74);
    m.set_width(-111);
    m.set_height(148);
    m.set_frame_data("frame_0");
}
void fill_VideoViewerNextFrameMarker(VideoViewerNextFrameMarker& m)
{
    m.set_type(static_cast<VideoEvtType>(5));
    m.set_user_id(74);
    m.set_width(-111);
    m.set_height(148);
}
void fill_VideoPublisherCaptureDevice(VideoPublisherCaptureDevice& m)
{
    m.set_id(37);
    m.set_friendly_name("friend0");
    m.set_guid("guid0");
}
void fill_VideoPublisherCaptureDeviceList(VideoPublisherCaptureDeviceList& m)
{
    m.set_type(static_cast<VideoEvtType>(6));
    fill_VideoPublisherCaptureDevice(*m.add_devices());
    fill_VideoPublisherCaptureDevice(*m.add_devices());
}
void fill_VideoPublisherCaptureSelectDeviceReturn(VideoPublisherCaptureSelectDeviceReturn& m)
{
    m.set_type(static_cast<VideoEvtType>(7));
    m.set_code(74);
    m.set_message("messag0");
}
void fill_VideoViewerConnected(VideoViewerConnected& m)
{
    m.set_type(static_cast<VideoEvtType>(9));
    m.set_user_id(74);
}
void fill_VideoViewerPlaying(VideoViewerPlaying& m)
{
    m.set_type(static_cast<VideoEvtType>(10));
    m.set_user_id(74);
}
void fill_VideoPublisherCaptureDeviceFailure(VideoPublisherCaptureDeviceFailure& m)
{
    m.set_type(static_cast<VideoEvtType>(11));
    m.set_error_code(static_cast<VideoPublisherCaptureDeviceFailure_DeviceErrorCode>(9));
    m.set_message("messag0");
}
void fill_VideoPublisherConnected(VideoPublisherConnected& m)
{
    m.set_type(static_cast<VideoEvtType>(12));
    m.set_user_id(74);
}
void fill_VideoPublisherDisconnected(VideoPublisherDisconnected& m)
{
    m.set_type(static_cast<VideoEvtType>(13));
    m.set_user_id(74);
}
void fill_VideoUSBDeviceAdded(VideoUSBDeviceAdded& m)
{
    m.set_type(static_cast<VideoEvtType>(14));
}
void fill_VideoUSBDeviceRemoved(VideoUSBDeviceRemoved& m)
{
    m.set_type(static_cast<VideoEvtType>(15));
}
void fill_VideoPublisherAuthenticated(VideoPublisherAuthenticated& m)
{
    m.set_type(static_cast<VideoEvtType>(16));
    m.set_user_id(74);
}
void fill_VideoViewerHasBlurredLayer(VideoViewerHasBlurredLayer& m)
{
    m.set_type(static_cast<VideoEvtType>(17));
    m.set_user_id(74);
}
void fill_VideoViewerBlurredVideoStarted(VideoViewerBlurredVideoStarted& m)
{
    m.set_type(static_cast<VideoEvtType>(18));
    m.set_user_id(74);
}
void fill_QosMsg(QosMsg& m)
{
    m.set_type(static_cast<QosMsgType>(1));
}
void fill_QosSimpleLogMessage(QosSimpleLogMessage& m)
{
    m.set_type(static_cast<QosMsgType>(14));
    m.set_text("text0");
}
void fill_QosStartup(QosStartup& m)
{
    m.set_type(static_cast<QosMsgType>(2));
    m.set_user_id(74);
    m.set_url("url0");
    m.set_app_version("app_ve0");
    m.set_app_id(-222);
    m.set_os_version("os_ver0");
    m.set_os_name("os_nam0");
    m.set_text_9("text_90");
    m.set_connect_timeout(444u);
    m.set_user_info_text("user_i0");
    m.set_user_info_value(518);
}
void fill_QosFilters(QosFilters& m)
{
    m.set_type(static_cast<QosMsgType>(4));
    m.set_level(74);
    m.set_filter_3(-111);
    m.set_filter_4(148);
}
void fill_QosRetry(QosRetry& m)
{
    m.set_type(static_cast<QosMsgType>(5));
    m.set_max_retries(74);
    m.set_retry_3(-111);
    m.set_retry_4(148);
}
void fill_QosUpdateInfo(QosUpdateInfo& m)
{
    m.set_type(static_cast<QosMsgType>(12));
    m.set_nickname("nickna0");
    m.set_info_3("info_30");
    m.set_info_4(148u);
}
void fill_QosCrashHandler(QosCrashHandler& m)
{
    m.set_type(static_cast<QosMsgType>(6));
    m.set_dump_dir("dump_d0");
    m.set_option_3(true);
    m.set_option_4(true);
    m.set_option_5(true);
    m.set_option_6(true);
    m.set_option_7(true);
    m.set_option_8(296);
}
void fill_QosDisableRestartAfterCrash(QosDisableRestartAfterCrash& m)
{
    m.set_type(static_cast<QosMsgType>(13));
    m.set_disable(true);
}
void fill_QosLogMessage(QosLogMessage& m)
{
    m.set_type(9001u);
    m.set_category(74);
    m.set_event(-111);
    m.set_severity(148);
    m.set_value(185);
    m.set_param(-222);
    m.set_text("text0");
    m.set_room_id(296);
    m.set_server_host("server0");
    m.set_server_port(370);
    m.set_flag(true);
    m.set_extra_text("extra_0");
    m.set_details("detail0");
}
void fill_SvrMsg(SvrMsg& m)
{
    m.set_type(static_cast<SvrMsgType>(1));
}
void fill_HLConnectionStatus(HLConnectionStatus& m)
{
    m.set_type(static_cast<SvrMsgType>(99));
    m.set_status(static_cast<ConnectionStatus>(5));
    m.set_reason(static_cast<Reason>(17));
    m.set_message("messag0");
}
void fill_SvrConnStatus(SvrConnStatus& m)
{
    m.set_type(static_cast<SvrMsgType>(3));
    m.set_status(static_cast<ConnStatus>(40));
}
void fill_SvrCurrentServerConnectionInfo(SvrCurrentServerConnectionInfo& m)
{
    m.set_type(static_cast<SvrMsgType>(173));
    m.set_string_2("string0");
}
void fill_SvrReconnectViaSlkJtwTokenFailed(SvrReconnectViaSlkJtwTokenFailed& m)
{
    m.set_type(static_cast<SvrMsgType>(180));
}
void fill_SvrLoginRelatedStatusChangesCompleted(SvrLoginRelatedStatusChangesCompleted& m)
{
    m.set_type(static_cast<SvrMsgType>(111));
}
void fill_SvrReturnCode(SvrReturnCode& m)
{
    m.set_type(static_cast<SvrMsgType>(13));
    m.set_int_2(74);
    m.set_int_3(-111);
    m.set_string_4("string0");
    m.set_int_5(185);
}
void fill_SvrUserId(SvrUserId& m)
{
    m.set_type(static_cast<SvrMsgType>(1));
    m.set_uid(74);
    m.set_nickname("nickna0");
}
void fill_SvrSecretQuestion(SvrSecretQuestion& m)
{
    m.set_type(static_cast<SvrMsgType>(11));
    m.set_int_2(74);
    m.set_question("questi0");
}
void fill_SvrChallenge2FA(SvrChallenge2FA& m)
{
    m.set_type(static_cast<SvrMsgType>(181));
    m.set_phone("phone0");
    m.set_error_text("error_0");
    m.set_string_4("string0");
}
void fill_SvrAuth2faPrompt(SvrAuth2faPrompt& m)
{
    m.set_type(static_cast<SvrMsgType>(176));
    m.set_string_2("string0");
    m.set_string_3("string0");
    m.set_bool_4(true);
}
void fill_SvrAuth2faLookupStatusOut(SvrAuth2faLookupStatusOut& m)
{
    m.set_type(static_cast<SvrMsgType>(175));
    m.set_string_2("string0");
    m.set_string_3("string0");
    m.set_string_4("string0");
    m.set_string_5("string0");
    m.set_enabled(true);
    m.set_int64_7(259LL);
    m.set_string_8("string0");
    m.set_phone("phone0");
    m.set_int_10(370);
}
void fill_SvrAuth2faInitUpdateOut(SvrAuth2faInitUpdateOut& m)
{
    m.set_type(static_cast<SvrMsgType>(183));
    m.set_status("status0");
    m.set_string_3("string0");
    m.set_error_text("error_0");
}
void fill_SvrAuth2faUpdateStatusOut(SvrAuth2faUpdateStatusOut& m)
{
    m.set_type(static_cast<SvrMsgType>(174));
    m.set_error_text("error_0");
    m.set_string_3("string0");
    m.set_enabled(true);
    m.set_phone("phone0");
}
void fill_SvrAuthFirebaseValidationOut(SvrAuthFirebaseValidationOut& m)
{
    m.set_type(static_cast<SvrMsgType>(170));
    m.set_int_2(74);
    m.set_able_to_register(true);
    m.set_int_4(148);
    m.set_string_5("string0");
    m.set_string_6("string0");
    fill_SvrAuthFirebaseValidationOut_SvrAccounts(*m.add_accounts());
    fill_SvrAuthFirebaseValidationOut_SvrAccounts(*m.add_accounts());
    m.set_string_8("string0");
    m.set_prompt_email(true);
}
void fill_SvrAuthFirebaseValidationOut_SvrAccounts(SvrAuthFirebaseValidationOut_SvrAccounts& m)
{
    m.set_uid(37);
    m.set_nickname("nickna0");
}
void fill_SvrAuthFirebaseLoginOut(SvrAuthFirebaseLoginOut& m)
{
    m.set_type(static_cast<SvrMsgType>(171));
    m.set_error_text("error_0");
    m.set_uid(148);
    m.set_otl_token("otl_to0");
    m.set_string_6("string0");
    m.set_error_code(259);
    m.set_nickname("nickna0");
}
void fill_SvrAuthFirebaseRegistrationOut(SvrAuthFirebaseRegistrationOut& m)
{
    m.set_type(static_cast<SvrMsgType>(172));
    m.set_error_text("error_0");
    m.set_uid(148);
    m.set_otl_token("otl_to0");
    m.set_string_6("string0");
    m.set_error_code(259);
    m.set_nickname("nickna0");
}
void fill_SvrInitiateCustomAuthOut(SvrInitiateCustomAuthOut& m)
{
    m.set_type(static_cast<SvrMsgType>(184));
    m.set_int_2(74);
    m.set_string_3("string0");
}
void fill_SvrValidateCustomAuthOut(SvrValidateCustomAuthOut& m)
{
    m.set_type(static_cast<SvrMsgType>(182));
    m.set_error_text("error_0");
    m.set_custom_token("custom0");
    m.set_string_4("string0");
}
void fill_SvrOnetimeLoginChallenge(SvrOnetimeLoginChallenge& m)
{
    m.set_type(static_cast<SvrMsgType>(127));
    m.set_int_2(74);
    m.set_int_3(-111);
    m.set_int_4(148);
    m.set_int_5(185);
    m.set_int_6(-222);
    m.set_int_7(259);
    m.set_int_8(296);
    m.set_int_9(-333);
}
void fill_SvrBootstrapData(SvrBootstrapData& m)
{
    m.set_type(static_cast<SvrMsgType>(102));
    m.set_json("json0");
    m.set_string_3("string0");
    m.set_from_cache(true);
}
void fill_SvrBootstrapDataFailure(SvrBootstrapDataFailure& m)
{
    m.set_type(static_cast<SvrMsgType>(178));
    m.set_http_code(74);
    m.set_curl_code(-111);
    m.set_curl_message("curl_m0");
    m.set_string_5("string0");
}
void fill_SvrBootstrapValueOverride(SvrBootstrapValueOverride& m)
{
    m.set_type(static_cast<SvrMsgType>(124));
    m.set_string_2("string0");
}
void fill_SvrStartupData(SvrStartupData& m)
{
    m.set_type(static_cast<SvrMsgType>(103));
    m.set_startup_value(74);
}
void fill_SvrVersionCheck(SvrVersionCheck& m)
{
    m.set_type(static_cast<SvrMsgType>(96));
    m.set_strategy(74);
    m.set_message("messag0");
}
void fill_SvrUpdateNag(SvrUpdateNag& m)
{
    m.set_type(static_cast<SvrMsgType>(129));
    m.set_width(74);
    m.set_height(-111);
    m.set_url("url0");
    m.set_browser_type(static_cast<SrvBrowserType>(2));
}
void fill_SvrQosRequestInfo(SvrQosRequestInfo& m)
{
    m.set_type(static_cast<SvrMsgType>(120));
    m.set_requested_items("reques0");
}
void fill_SvrDebugEventOut(SvrDebugEventOut& m)
{
    m.set_type(static_cast<SvrMsgType>(9100));
    m.set_string_2("string0");
    m.set_int_3(-111);
}
void fill_SvrMyInfoUpdate(SvrMyInfoUpdate& m)
{
    m.set_type(static_cast<SvrMsgType>(128));
    m.set_is_update(true);
    m.set_show_room_in_status(true);
    m.set_adult_rooms_allowed(true);
    m.set_bool_5(true);
    m.set_my_group_id(-222);
    m.set_my_room_name("my_roo0");
    m.set_int_8(296);
    m.set_bool_9(true);
    m.set_login_key("login_0");
    m.set_service_tier(static_cast<ServiceTier>(6));
    m.set_nickname("nickna0");
    m.set_uid(518);
    m.set_string_15("string0");
    m.set_service_tier_name("servic0");
    m.set_name_color("name_c0");
    m.set_int_18(-666);
    m.set_int_19(703);
    m.set_sticker_pack_ids("sticke0");
    m.set_int_21(-777);
    m.set_string_22("string0");
    m.set_credits(851);
    m.set_privacy_level("privac0");
    m.set_profile_picture("profil0");
    m.set_string_26("string0");
    m.set_string_27("string0");
    m.set_string_28("string0");
    m.set_invite_batch_limit(-1110);
    m.set_invite_window_seconds(1147);
    m.set_invite_window_limit(1184);
    m.set_int_33(-1221);
    m.set_bool_34(true);
    m.set_string_35("string0");
    m.set_verified(true);
    m.set_auto_publish_webcam_default(true);
    m.set_bool_38(true);
    m.set_achievement_level(-1443);
    fill_SvrFlairIcon(*m.add_flair_icons());
    fill_SvrFlairIcon(*m.add_flair_icons());
    fill_SvrMyInfoFlags(*m.mutable_info_flags());
    m.set_string_42("string0");
    m.set_max_achievement_level(1591);
    m.set_show_ads(true);
    m.set_int_45(-1665);
    m.set_restricted_rooms_allowed(true);
    m.set_string_47("string0");
    m.set_string_48("string0");
    m.set_string_49("string0");
    m.set_string_50("string0");
    m.set_string_51("string0");
    m.set_bool_52(true);
    m.set_bool_53(true);
    m.set_string_54("string0");
    m.set_bool_55(true);
    m.set_int_56(2072);
    m.set_int_58(2146);
    m.set_bool_59(true);
    m.set_bool_60(true);
    m.set_bool_61(true);
    m.set_bool_62(true);
    m.set_profile_picture_hidden(true);
    m.set_web_user_agent("web_us0");
    m.set_web_user_agent_mode(2405);
    m.set_video_blur_after_seconds(-2442);
    m.set_video_stop_after_seconds(2479);
    m.set_string_68("string0");
    m.set_bool_71(true);
    m.set_string_72("string0");
    m.set_int_73(2701);
    m.set_bool_74(true);
    m.set_string_75("string0");
    m.set_bool_76(true);
    m.set_invite_code("invite0");
    m.set_int64_78(-2886LL);
    m.set_registration_date("regist0");
    m.set_int_80(2960);
    m.set_string_81("string0");
    m.set_string_82("string0");
    m.set_int_83(3071);
    m.set_string_84("string0");
    m.set_qos_text("qos_te0");
    m.set_big_spender_tier(3182);
    m.set_bool_87(true);
    m.set_two_step_enabled(true);
    m.set_int_89(3293);
    m.set_int64_91(3367LL);
    m.set_bool_92(true);
    m.set_int64_93(-3441LL);
    m.set_string_94("string0");
    m.set_two_step_phone("two_st0");
    m.set_string_96("string0");
    m.set_string_97("string0");
    m.set_qos_number(-3663);
    m.set_bool_100(true);
    m.add_string_101("string1");
    m.add_string_101("string2");
    m.set_int_102(-3774);
    m.set_role(static_cast<RoomRole>(10));
}
void fill_SvrMyInfoFlags(SvrMyInfoFlags& m)
{
    m.set_bool_1(true);
    m.set_gift_store_embedded(true);
    m.set_activity_window_seconds(-111);
    m.set_compact_mode_default(true);
    m.set_multi_window_mode_default(true);
    fill_SvrMyInfoFlags_SvrVdfRestrictions(*m.mutable_vdf_restrictions());
    m.set_video_bar_state("video_0");
}
void fill_SvrMyInfoFlags_SvrVdfRestrictions(SvrMyInfoFlags_SvrVdfRestrictions& m)
{
    m.set_limits_lifted(true);
}
void fill_SvrModeChange(SvrModeChange& m)
{
    m.set_type(static_cast<SvrMsgType>(44));
    m.set_state(static_cast<SvrBuddyState>(8));
    m.set_status_message("status0");
}
void fill_SvrPrivacyChange(SvrPrivacyChange& m)
{
    m.set_type(static_cast<SvrMsgType>(55));
    m.set_privacy_level("privac0");
    m.set_string_5("string0");
}
void fill_SvrPrivacyCheckOut(SvrPrivacyCheckOut& m)
{
    m.set_type(static_cast<SvrMsgType>(121));
    m.set_uid(74);
    m.set_privacy_enabled(true);
}
void fill_SvrReddotSettingsChange(SvrReddotSettingsChange& m)
{
    m.set_type(static_cast<SvrMsgType>(168));
    m.set_group_id(74);
    m.set_reddot_text_mode(true);
    m.set_reddot_video_mode(true);
}
void fill_SvrMentionsGlobalNotificationsMute(SvrMentionsGlobalNotificationsMute& m)
{
    m.set_type(static_cast<SvrMsgType>(214));
    m.set_mute_setting(74);
}
void fill_SvrUpdateCacheData(SvrUpdateCacheData& m)
{
    m.set_type(static_cast<SvrMsgType>(215));
    m.set_operation(static_cast<SvrUpdateCacheData_CacheOperation>(2));
    m.set_key("key0");
    m.set_data("data0");
}
void fill_SvrPayStatusChange(SvrPayStatusChange& m)
{
    m.set_type(static_cast<SvrMsgType>(27));
    m.set_string_4("string0");
    m.set_string_5("string0");
    m.set_service_tier(static_cast<ServiceTier>(6));
    m.set_int_7(259);
    m.set_bool_8(true);
}
void fill_SvrSubscriptionExpiring(SvrSubscriptionExpiring& m)
{
    m.set_type(static_cast<SvrMsgType>(28));
    m.set_int_2(74);
    m.set_int_3(-111);
}
void fill_SvrCrownLevelChange(SvrCrownLevelChange& m)
{
    m.set_type(static_cast<SvrMsgType>(53));
    m.set_uid(74);
    m.set_bool_3(true);
    m.set_int_4(148);
    m.set_achievement_level(185);
    m.set_gift_id(-222);
}
void fill_SvrFlairIconUpdate(SvrFlairIconUpdate& m)
{
    m.set_type(static_cast<SvrMsgType>(100));
    m.set_uid(74);
    fill_SvrFlairIcon(*m.add_flair_icons());
    fill_SvrFlairIcon(*m.add_flair_icons());
}
void fill_SvrBigSpenderLevelChange(SvrBigSpenderLevelChange& m)
{
    m.set_type(static_cast<SvrMsgType>(166));
    m.set_uid(74);
    m.set_big_spender_tier(-111);
}
void fill_SvrGroupAchievementLevelChange(SvrGroupAchievementLevelChange& m)
{
    m.set_type(static_cast<SvrMsgType>(130));
    m.set_group_id(74);
    m.set_achievement_level(-111);
}
void fill_SvrColorLegend(SvrColorLegend& m)
{
    m.set_type(static_cast<SvrMsgType>(98));
    fill_SvrColorLegendItem(*m.add_items());
    fill_SvrColorLegendItem(*m.add_items());
}
void fill_SvrColorLegendItem(SvrColorLegendItem& m)
{
    m.set_color_code("color_0");
    m.set_alt_color_code("alt_co0");
    m.set_display_color("displa0");
}
void fill_SvrInAppPurchaseGetProductsV2Out(SvrInAppPurchaseGetProductsV2Out& m)
{
    m.set_type(static_cast<SvrMsgType>(155));
    m.set_string_2("string0");
    fill_InAppPurchaseProduct(*m.add_products_3());
    fill_InAppPurchaseProduct(*m.add_products_3());
}
void fill_InAppPurchaseProduct(InAppPurchaseProduct& m)
{
    m.set_int_1(37);
    m.set_string_2("string0");
    m.set_float_3(2.5f);
    m.set_int_4(148);
    m.set_string_5("string0");
    m.set_int_6(-222);
    m.set_int_7(259);
    m.set_string_8("string0");
    m.set_string_9("string0");
    m.set_string_10("string0");
    m.set_string_11("string0");
    m.set_string_12("string0");
    m.set_int_13(481);
    m.set_bool_14(true);
    m.set_bool_15(true);
    m.set_float_16(2.5f);
    m.set_bool_17(true);
    m.set_int_18(-666);
}
void fill_SvrBuddyList(SvrBuddyList& m)
{
    m.set_type(static_cast<SvrMsgType>(2));
    fill_SvrBuddy(*m.add_buddies());
    fill_SvrBuddy(*m.add_buddies());
}
void fill_SvrBuddy(SvrBuddy& m)
{
    m.set_uid(37);
    m.set_nickname("nickna0");
    m.set_string_3("string0");
}
void fill_SvrUIDStateChange(SvrUIDStateChange& m)
{
    m.set_type(static_cast<SvrMsgType>(10));
    m.set_uid(74);
    m.set_group_id(-111);
    m.set_state(static_cast<SvrBuddyState>(8));
    m.set_gift_id(-222);
    m.set_name_color("name_c0");
    m.set_display_name("displa0");
    m.set_date(-333);
    m.set_picture_name("pictur0");
    fill_SvrFlairIcon(*m.add_flair_icons());
    fill_SvrFlairIcon(*m.add_flair_icons());
    m.set_string_12("string0");
    m.set_string_13("string0");
    m.set_string_14("string0");
    fill_SvrBroadcastGroupInfo(*m.add_broadcast_groups());
    fill_SvrBroadcastGroupInfo(*m.add_broadcast_groups());
    m.set_user_kind(592);
    m.set_int_17(629);
    m.set_service_tier_name("servic0");
    m.set_picture_hidden(true);
    m.set_string_21("string0");
    m.set_int_22(814);
    m.set_string_23("string0");
    m.set_int_24(-888);
    m.set_big_spender_tier(962);
    m.set_string_27("string0");
    m.set_achievement_level(1036);
    m.set_service_tier(static_cast<ServiceTier>(6));
}
void fill_SvrForgetUID(SvrForgetUID& m)
{
    m.set_type(static_cast<SvrMsgType>(75));
    m.set_uid(74);
}
void fill_SvrBlockUIDStatus(SvrBlockUIDStatus& m)
{
    m.set_type(static_cast<SvrMsgType>(62));
    m.set_uid(74);
    m.set_status(-111);
    m.set_message("messag0");
}
void fill_SvrListBlockedUIDs(SvrListBlockedUIDs& m)
{
    m.set_type(static_cast<SvrMsgType>(87));
    fill_SvrListBlockedUIDsResponse(*m.add_blocked_users());
    fill_SvrListBlockedUIDsResponse(*m.add_blocked_users());
}
void fill_SvrListBlockedUIDsResponse(SvrListBlockedUIDsResponse& m)
{
    m.set_nickname("nickna0");
    m.set_uid(74);
}
void fill_SvrSearchForUID(SvrSearchForUID& m)
{
    m.set_type(static_cast<SvrMsgType>(7));
    fill_SvrSearchForUIDResponse(*m.add_results());
    fill_SvrSearchForUIDResponse(*m.add_results());
}
void fill_SvrSearchForUIDResponse(SvrSearchForUIDResponse& m)
{
    m.set_string_1("string0");
    m.set_string_2("string0");
    m.set_string_3("string0");
    m.set_string_4("string0");
    m.set_nickname("nickna0");
    m.set_state(static_cast<SvrBuddyState>(8));
    m.set_uid(259);
}
void fill_SvrMultiUsersGeneralInfo(SvrMultiUsersGeneralInfo& m)
{
    m.set_type(static_cast<SvrMsgType>(110));
    fill_SvrUserGeneralInfo(*m.add_users());
    fill_SvrUserGeneralInfo(*m.add_users());
}
void fill_SvrUserGeneralInfo(SvrUserGeneralInfo& m)
{
    m.set_type(static_cast<SvrMsgType>(1));
    m.set_uid(74);
    m.set_achievement_level(-111);
    m.set_nickname("nickna0");
    m.set_string_5("string0");
    m.set_picture_name("pictur0");
    m.set_string_7("string0");
    m.set_name_color("name_c0");
    fill_SvrFlairIcon(*m.add_flair_icons());
    fill_SvrFlairIcon(*m.add_flair_icons());
    m.set_status_code(370);
    m.set_picture_hidden(true);
    m.set_big_spender_tier(-444);
    m.set_int_13(481);
    m.set_string_14("string0");
    m.set_int64_15(-555LL);
    m.set_string_16("string0");
    m.set_string_17("string0");
    m.set_string_18("string0");
}
void fill_SvrAddBuddyByInviteCodeOut(SvrAddBuddyByInviteCodeOut& m)
{
    m.set_type(static_cast<SvrMsgType>(151));
    m.set_int_2(74);
    m.set_string_3("string0");
    m.set_int_4(148);
}
void fill_SvrLiveNotifications(SvrLiveNotifications& m)
{
    m.set_type(static_cast<SvrMsgType>(125));
    m.set_send_enabled(true);
    m.set_receive_enabled(true);
    fill_SvrLiveNotifications_UserInfo(*m.add_users());
    fill_SvrLiveNotifications_UserInfo(*m.add_users());
}
void fill_SvrLiveNotifications_UserInfo(SvrLiveNotifications_UserInfo& m)
{
    m.set_uid(37);
    m.set_enabled(true);
}
void fill_SvrUserYouAreFollowingWentLive(SvrUserYouAreFollowingWentLive& m)
{
    m.set_type(static_cast<SvrMsgType>(126));
    m.set_uid(74);
    m.set_nickname("nickna0");
    m.set_table_id(148);
    m.set_group_name("group_0");
}
void fill_SvrUserStartedViewingYou(SvrUserStartedViewingYou& m)
{
    m.set_type(static_cast<SvrMsgType>(106));
    m.set_uid(74);
    m.set_int_3(-111);
}
void fill_SvrUserFollowedRoom(SvrUserFollowedRoom& m)
{
    m.set_type(static_cast<SvrMsgType>(97));
    m.set_group_id(74);
    m.set_uid(-111);
    m.set_followed(true);
}
void fill_SvrOneToOneCallMissed(SvrOneToOneCallMissed& m)
{
    m.set_type(static_cast<SvrMsgType>(220));
    m.set_sender_uid(74);
    m.set_string_3("string0");
    m.set_receiver_uid(148);
    m.set_message_id("messag0");
    m.set_string_6("string0");
    m.set_string_7("string0");
    m.set_timestamp("timest0");
}
void fill_SvrInfoDialog(SvrInfoDialog& m)
{
    m.set_type(static_cast<SvrMsgType>(4));
    m.set_text("text0");
}
void fill_SvrInfoDialogWUrl(SvrInfoDialogWUrl& m)
{
    m.set_type(static_cast<SvrMsgType>(79));
    m.set_text("text0");
    m.set_int_3(-111);
    m.add_button_labels("button1");
    m.add_button_labels("button2");
    m.add_button_urls("button1");
    m.add_button_urls("button2");
    m.set_action("action0");
    m.add_button_targets("button1");
    m.add_button_targets("button2");
}
void fill_SvrShowUrlInBrowser(SvrShowUrlInBrowser& m)
{
    m.set_type(static_cast<SvrMsgType>(105));
    m.set_url("url0");
    m.set_use_sson(true);
    m.set_use_default_browser(true);
    m.set_width(185);
    m.set_height(-222);
    m.set_mode(static_cast<SvrShowUrlMode>(4));
    m.set_occasion(static_cast<SvrShowUrlOccasion>(5));
    m.set_bool_9(true);
}
void fill_SvrNotificationGeneric(SvrNotificationGeneric& m)
{
    m.set_type(static_cast<SvrMsgType>(104));
    m.set_string_2("string0");
    m.set_title("title0");
    m.set_text("text0");
    fill_SvrMsgContext(*m.mutable_context());
}
void fill_SvrServerPushMessage(SvrServerPushMessage& m)
{
    m.set_type(static_cast<SvrMsgType>(67));
    m.set_int_2(74);
    m.set_int_3(-111);
    m.set_int_4(148);
    m.set_string_5("string0");
    m.set_string_6("string0");
}
void fill_SvrRefreshWebPage(SvrRefreshWebPage& m)
{
    m.set_type(static_cast<SvrMsgType>(113));
    m.set_target("target0");
    m.set_url("url0");
}
void fill_SvrInstantMessage(SvrInstantMessage& m)
{
    m.set_type(static_cast<SvrMsgType>(8));
    m.set_uid(74);
    m.set_nickname("nickna0");
    m.set_text("text0");
    m.set_string_5("string0");
    m.set_timestamp("timest0");
    m.set_int_8(296);
    m.set_message_id("messag0");
    m.set_text_color("text_c0");
}
void fill_SvrIMWData(SvrIMWData& m)
{
    m.set_type(static_cast<SvrMsgType>(76));
    m.set_uid(74);
    m.set_nickname("nickna0");
    m.set_text("text0");
    m.set_string_5("string0");
    m.set_bool_6(true);
}
void fill_SvrMessageJson(SvrMessageJson& m)
{
    m.set_type(static_cast<SvrMsgType>(18));
    m.set_string_2("string0");
}
void fill_SvrInstantMessageConfirm(SvrInstantMessageConfirm& m)
{
    m.set_type(static_cast<SvrMsgType>(203));
    m.set_uid(74);
    m.set_client_message_id(-111);
    m.set_message_id("messag0");
    m.set_success(true);
    m.set_error_text("error_0");
}
void fill_SvrMessageConfirmOut(SvrMessageConfirmOut& m)
{
    m.set_type(static_cast<SvrMsgType>(153));
    m.set_int_2(74);
    m.set_int_3(-111);
    m.set_int_4(148);
    m.set_int64_5(185LL);
    m.set_int64_6(-222LL);
    m.set_string_7("string0");
}
void fill_SvrWebFileTransferV2Out(SvrWebFileTransferV2Out& m)
{
    m.set_type(static_cast<SvrMsgType>(157));
    m.set_int64_2(74LL);
    m.set_int64_3(-111LL);
    m.set_image_url("image_0");
    m.set_string_5("string0");
    m.set_string_6("string0");
    m.set_int_7(259);
    m.set_int_8(296);
    m.set_double_9(1.5);
    m.set_double_10(1.5);
    m.set_bool_11(true);
    m.set_string_12("string0");
    m.set_string_13("string0");
    m.set_string_14("string0");
    m.set_thumbnail_url("thumbn0");
    m.set_int_16(592);
    m.set_string_17("string0");
    m.set_string_18("string0");
    m.set_uuid("uuid0");
    m.set_int_20(740);
    m.set_int_21(-777);
}
void fill_SvrActiveIMSession(SvrActiveIMSession& m)
{
    m.set_string_1("string0");
    m.set_int_2(74);
    m.set_int_3(-111);
    m.set_int_4(148);
    m.set_int64_5(185LL);
    m.set_int_6(-222);
    m.set_bool_7(true);
    m.set_string_8("string0");
}
void fill_SvrConversations(SvrConversations& m)
{
    m.set_type(static_cast<SvrMsgType>(201));
    fill_SvrIm(*m.add_conversations());
    fill_SvrIm(*m.add_conversations());
    m.set_string_3("string0");
}
void fill_SvrIm(SvrIm& m)
{
    m.set_uint_1(37u);
    m.set_uint_2(74u);
    m.set_timestamp("timest0");
    m.set_string_4("string0");
    m.set_im_id("im_id0");
    m.set_string_6("string0");
    m.set_unread_count(259u);
    m.set_pending_acceptance(true);
}
void fill_SvrConversationDelete(SvrConversationDelete& m)
{
    m.set_type(static_cast<SvrMsgType>(207));
    m.set_im_id("im_id0");
}
void fill_SvrConversationsClear(SvrConversationsClear& m)
{
    m.set_type(static_cast<SvrMsgType>(206));
}
void fill_SvrConversationDeleteConfirm(SvrConversationDeleteConfirm& m)
{
    m.set_type(static_cast<SvrMsgType>(202));
    m.set_im_id("im_id0");
    m.set_result("result0");
    m.set_all_conversations(true);
}
void fill_SvrConversationCleaned(SvrConversationCleaned& m)
{
    m.set_type(static_cast<SvrMsgType>(211));
    m.set_im_id("im_id0");
}
void fill_SvrImControlHistoryResult(SvrImControlHistoryResult& m)
{
    m.set_type(static_cast<SvrMsgType>(204));
    m.set_action(static_cast<ActionCleanFor>(1));
    m.set_im_id("im_id0");
    m.set_result("result0");
}
void fill_SvrImHistoryAction(SvrImHistoryAction& m)
{
    m.set_type(static_cast<SvrMsgType>(205));
    m.set_action(static_cast<ActionCleanFor>(1));
    m.set_im_id("im_id0");
    m.set_uid(148);
    m.set_message_id("messag0");
    m.set_timestamp("timest0");
}
void fill_SvrImMessageDeleteResult(SvrImMessageDeleteResult& m)
{
    m.set_type(static_cast<SvrMsgType>(209));
    m.set_result("result0");
    m.set_im_id("im_id0");
    m.set_message_id("messag0");
}
void fill_SvrImMessageEditResult(SvrImMessageEditResult& m)
{
    m.set_type(static_cast<SvrMsgType>(208));
    m.set_result("result0");
    m.set_im_id("im_id0");
    m.set_message_id("messag0");
}
void fill_SvrImMessageUpdate(SvrImMessageUpdate& m)
{
    m.set_type(static_cast<SvrMsgType>(210));
    m.set_im_id("im_id0");
    m.set_message_json("messag0");
}
void fill_SvrImUrlMetadataUpdated(SvrImUrlMetadataUpdated& m)
{
    m.set_type(static_cast<SvrMsgType>(216));
    m.set_im_id("im_id0");
    m.set_message_id("messag0");
    m.set_metadata_json("metada0");
}
void fill_SvrImMessageReported(SvrImMessageReported& m)
{
    m.set_type(static_cast<SvrMsgType>(217));
    m.set_im_id("im_id0");
    m.set_message_id("messag0");
    m.set_string_4("string0");
}
void fill_SvrHistoryServiceTokenRequestOut(SvrHistoryServiceTokenRequestOut& m)
{
    m.set_type(static_cast<SvrMsgType>(200));
    m.set_token("token0");
    m.set_error_text("error_0");
}
void fill_SvrMsgCast(SvrMsgCast& m)
{
    m.set_type(static_cast<SvrMsgType>(122));
    m.set_banner_text("banner0");
    m.set_message_html("messag0");
    fill_SvrMsgCastButton(*m.add_buttons());
    fill_SvrMsgCastButton(*m.add_buttons());
    fill_SvrMsgContext(*m.mutable_context());
    m.set_show_banner(true);
}
void fill_SvrMsgCastButton(SvrMsgCastButton& m)
{
    m.set_label("label0");
    m.set_url("url0");
    m.set_style("style0");
    m.set_target("target0");
    m.set_sson(true);
}
void fill_SvrMsgContext(SvrMsgContext& m)
{
    m.set_rule_id(37);
    m.set_max_displays(74);
}
void fill_SvrGroupJoin(SvrGroupJoin& m)
{
    m.set_type(static_cast<SvrMsgType>(17));
    m.set_group_id(74);
    m.set_table_id(-111);
    m.set_category_id(148);
    m.set_subcategory_id(185);
    m.set_bool_6(true);
    m.set_group_name("group_0");
    m.set_rating("rating0");
    m.set_is_admin(true);
    m.set_is_invisible(true);
    m.set_owner_nickname("owner_0");
    m.set_owner_uid(-444);
    m.set_camera_setting(481);
    m.set_audio_setting_3(518);
    m.set_audio_setting_1(-555);
    m.set_audio_channel_count(592);
    m.set_image_name("image_0");
    m.set_string_18("string0");
    fill_SvrGroupRecentGifters(*m.add_recent_gifters());
    fill_SvrGroupRecentGifters(*m.add_recent_gifters());
    m.set_webcam_required(true);
    m.set_featured_content_mode(static_cast<FeaturedContentMode>(4));
    m.set_featured_host_uid(814);
    m.set_featured_host_name("featur0");
    fill_YouTubeVideoDesc(*m.mutable_video());
    m.set_bool_25(true);
    m.set_group_class(962);
    fill_RoomOptions(*m.mutable_room_options());
    m.set_string_29("string0");
    m.set_bool_31(true);
    m.set_private_id(1184);
    m.set_string_33("string0");
    m.set_private_kind(1258);
    m.set_reddot_text_mode(true);
    m.set_reddot_video_mode(true);
    m.set_history_token("histor0");
    m.set_int_38(1406);
    m.set_role(static_cast<RoomRole>(10));
    m.set_mic_timer_seconds(1480);
}
void fill_RoomOptions(RoomOptions& m)
{
    m.set_int_1(37);
    m.set_bool_2(true);
    m.set_int_3(-111);
}
void fill_SvrGroupRecentGifters(SvrGroupRecentGifters& m)
{
    m.set_int_1(37);
    m.set_string_2("string0");
    m.set_int_3(-111);
}
void fill_GroupMember(GroupMember& m)
{
    m.set_uid(37);
    m.set_nickname("nickna0");
    m.set_display_name("displa0");
    m.set_string_4("string0");
    m.set_string_5("string0");
    m.set_int_6(-222);
    m.set_name_color("name_c0");
    m.set_int_8(296);
    m.set_gift_id(-333);
    m.set_int_13(481);
    m.set_muted(true);
    m.set_mike_owner(-555);
    m.set_int_16(592);
    fill_SvrFlairIcon(*m.add_flair_icons());
    fill_SvrFlairIcon(*m.add_flair_icons());
    m.set_member_text("member0");
    m.set_string_20("string0");
    m.set_int_21(-777);
    m.set_service_tier_name("servic0");
    m.set_member_text_hidden(true);
    m.set_string_24("string0");
    m.set_int_25(925);
    m.set_user_kind(962);
    m.set_big_spender_tier(-999);
    m.set_publishing(true);
    m.set_publishes_h264(true);
    m.set_string_30("string0");
    m.set_string_31("string0");
    m.set_achievement_level(1184);
    m.set_service_tier(static_cast<ServiceTier>(6));
    m.set_role(static_cast<RoomRole>(10));
    m.set_mike_request_stamp(1295LL);
}
void fill_SvrGroupMember(SvrGroupMember& m)
{
    m.set_type(static_cast<SvrMsgType>(19));
    m.set_group_id(74);
    fill_GroupMember(*m.add_members());
    fill_GroupMember(*m.add_members());
    m.set_list_complete(true);
}
void fill_SvrGroupHasNewMember(SvrGroupHasNewMember& m)
{
    m.set_type(static_cast<SvrMsgType>(22));
    m.set_group_id(74);
    fill_GroupMember(*m.mutable_member());
    m.set_bool_4(true);
}
void fill_SvrGroupLostMember(SvrGroupLostMember& m)
{
    m.set_type(static_cast<SvrMsgType>(20));
    m.set_group_id(74);
    m.set_uid(-111);
}
void fill_SvrGroupBounceUID(SvrGroupBounceUID& m)
{
    m.set_type(static_cast<SvrMsgType>(43));
    m.set_uid(74);
    m.set_group_id(-111);
    m.set_message("messag0");
    m.set_admin_nickname("admin_0");
    m.set_string_6("string0");
    m.set_action("action0");
}
void fill_SvrGroupIsLocked(SvrGroupIsLocked& m)
{
    m.set_type(static_cast<SvrMsgType>(59));
    m.set_group_id(74);
}
void fill_SvrGroupJoinPrivateRequiresLockword(SvrGroupJoinPrivateRequiresLockword& m)
{
    m.set_type(static_cast<SvrMsgType>(137));
    m.set_string_2("string0");
    m.set_private_id(-111);
    m.set_int_4(148);
}
void fill_SvrGroupReconnectTcp(SvrGroupReconnectTcp& m)
{
    m.set_type(static_cast<SvrMsgType>(68));
    m.set_int_2(74);
    m.set_int_3(-111);
}
void fill_SvrMoveGroupToNewGvs(SvrMoveGroupToNewGvs& m)
{
    m.set_type(static_cast<SvrMsgType>(40));
    m.set_group_id(74);
    m.set_endpoint_host("endpoi0");
    m.set_endpoint_port(148);
}
void fill_SvrGroupVoiceIpPort(SvrGroupVoiceIpPort& m)
{
    m.set_type(static_cast<SvrMsgType>(26));
    m.set_group_id(74);
    m.set_endpoint_host("endpoi0");
    m.set_endpoint_port(148);
}
void fill_SvrGroupVoiceSquelch(SvrGroupVoiceSquelch& m)
{
    m.set_type(static_cast<SvrMsgType>(36));
    m.set_int_2(74);
    m.set_int_3(-111);
    m.set_bool_4(true);
}
void fill_SvrGroupVoiceNewMikeOwner(SvrGroupVoiceNewMikeOwner& m)
{
    m.set_type(static_cast<SvrMsgType>(37));
    m.set_group_id(74);
    m.set_uid(-111);
}
void fill_SvrGroupVoiceRemoveMikeOwner(SvrGroupVoiceRemoveMikeOwner& m)
{
    m.set_type(static_cast<SvrMsgType>(74));
    m.set_group_id(74);
    m.set_uid(-111);
}
void fill_SvrGroupNewMembersGetsMike(SvrGroupNewMembersGetsMike& m)
{
    m.set_type(static_cast<SvrMsgType>(84));
    m.set_group_id(74);
    m.set_uid(-111);
    m.set_gets_mike(148);
}
void fill_SvrGroupVoiceMikeRequest(SvrGroupVoiceMikeRequest& m)
{
    m.set_type(static_cast<SvrMsgType>(77));
    m.set_uid(74);
    m.set_group_id(-111);
    m.set_mike_request_stamp(148LL);
}
void fill_SvrGroupVoiceCancelMikeRequest(SvrGroupVoiceCancelMikeRequest& m)
{
    m.set_type(static_cast<SvrMsgType>(156));
    m.set_uid(74);
    m.set_group_id(-111);
}
void fill_SvrGroupMuteStateChangeOut(SvrGroupMuteStateChangeOut& m)
{
    m.set_type(static_cast<SvrMsgType>(158));
    m.set_group_id(74);
    m.set_uid(-111);
    m.set_muted(true);
}
void fill_SvrGroupVoiceAdminMuteRequestOut(SvrGroupVoiceAdminMuteRequestOut& m)
{
    m.set_type(static_cast<SvrMsgType>(159));
    m.set_group_id(74);
    m.set_admin_nickname("admin_0");
}
void fill_SvrGroupPublisherChanged(SvrGroupPublisherChanged& m)
{
    m.set_type(static_cast<SvrMsgType>(21));
    m.set_group_id(74);
    m.set_uid(-111);
    m.set_publishing(true);
    m.set_publishes_h264(true);
}
void fill_SvrGroupIM(SvrGroupIM& m)
{
    m.set_type(static_cast<SvrMsgType>(16));
    m.set_group_id(74);
    m.set_uid(-111);
    m.set_text("text0");
    m.set_string_5("string0");
    m.set_string_6("string0");
}
void fill_SvrGroupMsgJsonOut(SvrGroupMsgJsonOut& m)
{
    m.set_type(static_cast<SvrMsgType>(193));
    m.set_group_id(74);
    m.set_uid(-111);
    m.set_text("text0");
    m.set_message_id("messag0");
    m.set_string_6("string0");
    m.set_text_color("text_c0");
}
void fill_SvrGroupWhisper(SvrGroupWhisper& m)
{
    m.set_type(static_cast<SvrMsgType>(199));
    m.set_target(static_cast<SvrGroupWhisper_WhisperTarget>(1));
    m.set_group_id(-111);
    m.set_uid(148);
    m.set_text("text0");
    m.set_string_6("string0");
    m.set_string_7("string0");
    m.set_string_8("string0");
}
void fill_SvrGroupMsgConfirm(SvrGroupMsgConfirm& m)
{
    m.set_type(static_cast<SvrMsgType>(194));
    m.set_group_id(74);
    m.set_client_message_id("client0");
    m.set_message_id("messag0");
    m.set_error_text("error_0");
    m.set_success(true);
}
void fill_SvrGroupUpdateChatHistoryMsgOut(SvrGroupUpdateChatHistoryMsgOut& m)
{
    m.set_type(static_cast<SvrMsgType>(192));
    m.set_group_id(74);
    m.set_message_id("messag0");
    m.set_text("text0");
    m.set_success(true);
    m.set_action("action0");
    m.set_error_text("error_0");
}
void fill_SvrGroupRelayUpdatedMsg(SvrGroupRelayUpdatedMsg& m)
{
    m.set_type(static_cast<SvrMsgType>(191));
    m.set_group_id(74);
    m.set_message_id("messag0");
    m.set_int_4(148);
    m.set_text("text0");
    m.set_action("action0");
}
void fill_SvrGroupStaticMessage(SvrGroupStaticMessage& m)
{
    m.set_type(static_cast<SvrMsgType>(56));
    m.set_group_id(74);
    m.set_int_3(-111);
    m.set_text("text0");
}
void fill_SvrGroupMention(SvrGroupMention& m)
{
    m.set_type(static_cast<SvrMsgType>(213));
    m.set_table_id(74);
    m.set_group_id(-111);
    m.set_string_4("string0");
    m.set_nickname("nickna0");
    m.set_uid(-222);
    m.set_text("text0");
    m.set_message_id("messag0");
    m.set_join_token("join_t0");
}
void fill_SvrRoomUrlMetadataUpdated(SvrRoomUrlMetadataUpdated& m)
{
    m.set_type(static_cast<SvrMsgType>(218));
    fill_RoomID(*m.mutable_room_id());
    m.set_message_id("messag0");
    m.set_metadata_json("metada0");
}
void fill_SvrRoomMessageReported(SvrRoomMessageReported& m)
{
    m.set_type(static_cast<SvrMsgType>(219));
    fill_RoomID(*m.mutable_room_id());
    m.set_message_id("messag0");
    m.set_string_4("string0");
}
void fill_SvrAdminClearHistory(SvrAdminClearHistory& m)
{
    m.set_type(static_cast<SvrMsgType>(195));
    m.set_group_id(74);
    m.set_uid(-111);
    m.set_message_id("messag0");
    m.set_timestamp("timest0");
}
void fill_SvrGroupAdminDeleteAllMessagesFromUserOut(SvrGroupAdminDeleteAllMessagesFromUserOut& m)
{
    m.set_type(static_cast<SvrMsgType>(197));
    m.set_group_id(74);
    m.set_uid(-111);
    m.set_admin_uid(148);
    m.set_admin_nickname("admin_0");
}
void fill_SvrVideoPublishStart(SvrVideoPublishStart& m)
{
    m.set_type(static_cast<SvrMsgType>(24));
    m.set_group_id(74);
    m.set_uid(-111);
    m.set_endpoint_host("endpoi0");
    m.set_endpoint_port(185);
}
void fill_SvrVideoReceiveStart(SvrVideoReceiveStart& m)
{
    m.set_type(static_cast<SvrMsgType>(23));
    m.set_group_id(74);
    m.set_uid(-111);
    m.set_endpoint_host("endpoi0");
    m.set_endpoint_port(185);
    m.set_viewing_mode(-222);
}
void fill_SvrVideoReceivePublisherMoved(SvrVideoReceivePublisherMoved& m)
{
    m.set_type(static_cast<SvrMsgType>(117));
    m.set_uid(74);
    m.set_int_3(-111);
    m.set_endpoint_host("endpoi0");
    m.set_endpoint_port(185);
}
void fill_SvrVideoPublishStop(SvrVideoPublishStop& m)
{
    m.set_type(static_cast<SvrMsgType>(25));
}
void fill_SvrYouTubeControl(SvrYouTubeControl& m)
{
    m.set_type(static_cast<SvrMsgType>(123));
    m.set_group_id(74);
    fill_YouTubeVideoDesc(*m.mutable_video());
}
void fill_SvrEventFailed(SvrEventFailed& m)
{
    m.set_type(static_cast<SvrMsgType>(95));
    m.set_request_type(74);
    m.set_text("text0");
    m.set_string_8("string0");
    m.set_code("code0");
    m.set_show_text(true);
    m.set_url("url0");
    m.set_details_base64("detail0");
    m.set_int_13(481);
    fill_SvrSendVGiftEventFailed(*m.mutable_send_vgift_failed());
}
void fill_SvrGroupEventFailed(SvrGroupEventFailed& m)
{
    m.set_group_id(37);
    m.set_table_id(74);
    m.set_int_3(-111);
}
void fill_SvrSendVGiftEventFailed(SvrSendVGiftEventFailed& m)
{
    m.set_int_1(37);
    m.set_int_2(74);
    m.set_int_3(-111);
}
void fill_SvrVideoViewingFailed(SvrVideoViewingFailed& m)
{
    m.set_int_1(37);
}
void fill_SvrSendVgift(SvrSendVgift& m)
{
    m.set_type(static_cast<SvrMsgType>(49));
    m.set_group_id(74);
    m.set_vgift_id(-111);
    m.set_duration(148);
    m.set_sender_uid(185);
    m.set_int_6(-222);
    m.set_message_text("messag0");
    m.set_sender_nickname("sender0");
    m.set_vgift_name("vgift_0");
    m.set_vgift_credits(370);
    m.set_message_id("messag0");
    m.set_timestamp("timest0");
}
void fill_SvrSendVgiftConfirmation(SvrSendVgiftConfirmation& m)
{
    m.set_type(static_cast<SvrMsgType>(85));
    m.set_receiver_uid(74);
    m.set_group_id(-111);
    m.set_vgift_id(148);
    m.set_int_5(185);
    m.set_vgift_credits(-222);
    m.set_int_7(259);
    m.set_int_8(296);
    m.set_message_id("messag0");
    m.set_timestamp("timest0");
}
void fill_SvrSendVgiftGroupNotify(SvrSendVgiftGroupNotify& m)
{
    m.set_type(static_cast<SvrMsgType>(45));
    m.set_group_id(74);
    m.set_sender_uid(-111);
    m.set_receiver_uid(148);
    m.set_vgift_id(185);
    m.set_vgift_name("vgift_0");
    m.set_sender_nickname("sender0");
    m.set_receiver_nickname("receiv0");
    m.set_vgift_credits(-333);
    m.set_timestamp("timest0");
    m.set_message_id("messag0");
}
void fill_SvrSendVgiftToRoom(SvrSendVgiftToRoom& m)
{
    m.set_type(static_cast<SvrMsgType>(29));
    m.set_string_2("string0");
    m.set_group_id(-111);
    m.set_string_4("string0");
    m.set_message_text("messag0");
    m.set_sender_nickname("sender0");
    m.set_int_7(259);
    m.set_vgift_id(296);
    m.set_sender_uid(-333);
    m.set_vgift_name("vgift_0");
    m.set_timestamp("timest0");
    m.set_vgift_credits(-444);
    m.set_message_id("messag0");
}
void fill_SvrVGiftStatusChange(SvrVGiftStatusChange& m)
{
    m.set_type(static_cast<SvrMsgType>(82));
    m.set_group_id(74);
    m.set_int_3(-111);
    m.set_int_4(148);
    m.set_uid(185);
    m.set_has_vgift(true);
    m.set_vgift_id(259);
}
void fill_RoomID(RoomID& m)
{
    m.set_id(37);
    m.set_int_2(74);
    m.set_visibility(static_cast<RoomID_Visibility>(1));
}
void fill_RoomUnreadCount(RoomUnreadCount& m)
{
    fill_RoomID(*m.mutable_room_id());
    m.set_unread_count(74);
    m.set_has_mentions("has_me0");
    m.set_has_admin_mentions("has_ad0");
    m.set_string_5("string0");
}
void fill_GroupInfo(GroupInfo& m)
{
    m.set_int_1(37);
    m.set_int_2(74);
    m.set_int_3(-111);
    m.set_string_4("string0");
    m.set_group_type(static_cast<GroupType>(3));
    m.set_string_6("string0");
    m.set_bool_7(true);
    m.set_int_8(296);
    m.set_int_9(-333);
    m.set_string_10("string0");
    m.set_string_11("string0");
    m.set_int_12(-444);
    m.set_int_13(481);
    m.set_int_14(518);
    m.set_int_15(-555);
    m.set_string_16("string0");
    m.set_bool_17(true);
    m.set_int_18(-666);
    m.set_string_20("string0");
    m.set_string_21("string0");
    m.set_int_22(814);
}
void fill_GroupSubcategory(GroupSubcategory& m)
{
    m.set_int_1(37);
    m.set_int_2(74);
    m.set_int_3(-111);
}
void fill_GroupFavorite(GroupFavorite& m)
{
    m.set_id(37);
    m.set_group_name("group_0");
    m.set_rating("rating0");
    m.set_group_kind("group_0");
    m.set_join_token("join_t0");
    m.set_owner_nickname("owner_0");
    m.set_locked(true);
    m.set_image_name("image_0");
    m.set_int_9(-333);
    m.set_notification_level(static_cast<GroupNotificationLevel>(20));
}
void fill_SvrGroupRecentlyVisited(SvrGroupRecentlyVisited& m)
{
    m.set_table_id(37);
    m.set_group_name("group_0");
    m.set_rating("rating0");
    m.set_visited_at(148LL);
}
void fill_SvrFlairIcon(SvrFlairIcon& m)
{
    m.set_icon_name("icon_n0");
}
void fill_SvrBroadcastGroupInfo(SvrBroadcastGroupInfo& m)
{
    m.set_table_id(37);
    m.set_group_id(74);
    m.set_string_3("string0");
}
void fill_SvrGroupListForCategory(SvrGroupListForCategory& m)
{
    m.set_type(static_cast<SvrMsgType>(14));
    fill_GroupInfo(*m.add_groups());
    fill_GroupInfo(*m.add_groups());
    fill_GroupSubcategory(*m.add_subcategories());
    fill_GroupSubcategory(*m.add_subcategories());
}
void fill_SvrGroupListForSubcategory(SvrGroupListForSubcategory& m)
{
    m.set_type(static_cast<SvrMsgType>(71));
    fill_GroupInfo(*m.add_groups());
    fill_GroupInfo(*m.add_groups());
}
void fill_SvrGroupMostPopularPublishers(SvrGroupMostPopularPublishers& m)
{
    m.set_type(static_cast<SvrMsgType>(61));
    m.set_int_2(74);
    m.add_int_3(-112);
    m.add_int_3(-113);
}
void fill_SvrGroupFavoritesList(SvrGroupFavoritesList& m)
{
    m.set_type(static_cast<SvrMsgType>(73));
    fill_GroupFavorite(*m.add_favorites());
    fill_GroupFavorite(*m.add_favorites());
}
void fill_SvrGetGroupRecentlyVisited(SvrGetGroupRecentlyVisited& m)
{
    m.set_type(static_cast<SvrMsgType>(91));
    fill_SvrGroupRecentlyVisited(*m.add_rooms());
    fill_SvrGroupRecentlyVisited(*m.add_rooms());
}
void fill_SvrRoomUnreadCountChanged(SvrRoomUnreadCountChanged& m)
{
    m.set_type(static_cast<SvrMsgType>(198));
    fill_RoomUnreadCount(*m.add_unread_counts());
    fill_RoomUnreadCount(*m.add_unread_counts());
    m.set_change_kind(static_cast<SvrRoomUnreadCountChanged_ChangeKind>(2));
}
void fill_SvrGroupOpenedNotifyFollower(SvrGroupOpenedNotifyFollower& m)
{
    m.set_type(static_cast<SvrMsgType>(94));
    m.set_group_id(74);
    m.set_table_id(-111);
    m.set_group_name("group_0");
}
void fill_SvrGroupUpdateNotificationLevel(SvrGroupUpdateNotificationLevel& m)
{
    m.set_type(static_cast<SvrMsgType>(212));
    m.set_table_id(74);
    m.set_join_token("join_t0");
    m.set_notification_level(static_cast<GroupNotificationLevel>(20));
    m.set_error_text("error_0");
}
void fill_SvrRefreshGroupInfo(SvrRefreshGroupInfo& m)
{
    m.set_type(static_cast<SvrMsgType>(135));
    m.set_group_id(74);
    m.set_string_5("string0");
    m.set_int_6(-222);
    m.set_int_7(259);
    m.set_string_8("string0");
    m.set_image_name("image_0");
    m.set_audio_channel_count(370);
    m.set_audio_setting_1(407);
    m.set_audio_setting_3(-444);
    m.set_int_13(481);
    m.set_mic_timer_seconds(518);
}
void fill_SvrGroupFeaturedContent(SvrGroupFeaturedContent& m)
{
    m.set_type(static_cast<SvrMsgType>(54));
    m.set_group_id(74);
    m.set_featured_host_uid(-111);
    m.set_featured_host_name("featur0");
    m.set_featured_content_mode(static_cast<FeaturedContentMode>(4));
}
void fill_SvrMyRoomInfo(SvrMyRoomInfo& m)
{
    m.set_type(static_cast<SvrMsgType>(41));
    m.set_int_2(74);
    m.set_int_3(-111);
    m.set_bool_4(true);
    m.set_string_5("string0");
    m.set_bool_6(true);
    m.set_int_7(259);
    m.set_group_name("group_0");
    m.set_rating("rating0");
    m.set_int_10(370);
    m.set_table_id(407);
}
void fill_SvrAdminGetInfo(SvrAdminGetInfo& m)
{
    m.set_type(static_cast<SvrMsgType>(107));
    m.set_group_id(74);
    m.set_auto_restrict(true);
    m.set_webcam_restrict(true);
    m.set_text_restrict(true);
    m.set_max_ban_count(-222);
    m.set_int_7(259);
    fill_SvrRoomAdminInfo(*m.add_admins());
    fill_SvrRoomAdminInfo(*m.add_admins());
    fill_SvrRoomBouncedMemberInfo(*m.add_bounced_members());
    fill_SvrRoomBouncedMemberInfo(*m.add_bounced_members());
    fill_SvrRoomBannedMemberInfo(*m.add_banned_members());
    fill_SvrRoomBannedMemberInfo(*m.add_banned_members());
    m.set_protected_mode(true);
    m.set_protected_mode_limit_12(-444);
    m.set_protected_mode_limit_13(481);
    m.set_bool_15(true);
    m.set_super_admins_manage_admins(true);
    m.set_presentation_mode_allowed(true);
    m.set_delete_all_messages_allowed(true);
    m.set_clear_history_allowed(true);
    m.set_history_enabled(true);
    m.set_history_mode_change_allowed(true);
    m.set_mic_timer_seconds(814);
}
void fill_SvrRoomAdminInfo(SvrRoomAdminInfo& m)
{
    m.set_uid(37);
    m.set_nickname("nickna0");
    m.set_role(static_cast<RoomRole>(10));
}
void fill_SvrRoomBouncedMemberInfo(SvrRoomBouncedMemberInfo& m)
{
    m.set_uid(37);
    m.set_nickname("nickna0");
}
void fill_SvrRoomBannedMemberInfo(SvrRoomBannedMemberInfo& m)
{
    m.set_uid(37);
    m.set_nickname("nickna0");
}
void fill_SvrGroupsIAdminList(SvrGroupsIAdminList& m)
{
    m.set_type(static_cast<SvrMsgType>(108));
    fill_SvrGroupIAdmin(*m.add_groups());
    fill_SvrGroupIAdmin(*m.add_groups());
}
void fill_SvrGroupIAdmin(SvrGroupIAdmin& m)
{
    m.set_id(37);
    m.set_group_name("group_0");
    m.set_admin_kind("admin_0");
    m.set_join_token("join_t0");
    m.set_image_name("image_0");
    m.set_int_6(-222);
}
void fill_SvrGroupAdminManagementResponse(SvrGroupAdminManagementResponse& m)
{
    m.set_type(static_cast<SvrMsgType>(109));
    m.set_response(static_cast<Response>(8));
    m.set_table_id(-111);
    m.set_uid(148);
    m.set_success(true);
    m.set_error_text("error_0");
}
void fill_SvrCreatePrivateGroupOut(SvrCreatePrivateGroupOut& m)
{
    m.set_type(static_cast<SvrMsgType>(136));
    m.set_join_token("join_t0");
    m.set_error_text("error_0");
    m.set_request_id(148);
    m.set_result_code(185);
    m.set_private_id(-222);
    m.set_int_7(259);
}
void fill_SvrGetPrivateGroupInfoListOut(SvrGetPrivateGroupInfoListOut& m)
{
    m.set_type(static_cast<SvrMsgType>(150));
    fill_PrivateGroupInfo(*m.add_group_infos());
    fill_PrivateGroupInfo(*m.add_group_infos());
}
void fill_PrivateGroupInfo(PrivateGroupInfo& m)
{
    m.set_join_token("join_t0");
    m.set_group_name("group_0");
    m.set_private_id(-111);
    m.set_image_name("image_0");
    m.set_member_count(185);
    m.set_owner_nickname("owner_0");
    m.set_owner_uid(259);
    m.set_string_8("string0");
    m.set_int_9(-333);
    m.set_publisher_count(370);
    m.set_int_11(407);
    m.set_locked(true);
}
void fill_SvrGetPrivateGroupInfoOut(SvrGetPrivateGroupInfoOut& m)
{
    m.set_type(static_cast<SvrMsgType>(139));
    fill_PrivateGroupInfo(*m.mutable_group_info());
}
void fill_SvrGetPrivateGroupRecentlyVisited(SvrGetPrivateGroupRecentlyVisited& m)
{
    m.set_type(static_cast<SvrMsgType>(138));
    fill_SvrPrivateGroupRecentlyVisited(*m.add_rooms());
    fill_SvrPrivateGroupRecentlyVisited(*m.add_rooms());
}
void fill_SvrPrivateGroupRecentlyVisited(SvrPrivateGroupRecentlyVisited& m)
{
    m.set_group_name("group_0");
    m.set_private_id(74);
    m.set_join_token("join_t0");
    m.set_owner_nickname("owner_0");
    m.set_owner_uid(185);
    m.set_visited_at(-222LL);
    m.set_int_7(259);
}
void fill_SvrRemovePrivateGroupFollow(SvrRemovePrivateGroupFollow& m)
{
    m.set_type(static_cast<SvrMsgType>(140));
    m.set_int_2(74);
    m.set_string_3("string0");
    m.set_int_4(148);
}
void fill_SvrGroupAskToJoin(SvrGroupAskToJoin& m)
{
    m.set_type(static_cast<SvrMsgType>(64));
    m.set_group_id(74);
    m.set_group_name("group_0");
    m.set_int_4(148);
    m.set_locked(true);
    m.set_inviter_nickname("invite0");
    m.set_inviter_uid(259);
    m.set_rating("rating0");
    m.set_member_count(-333);
    m.set_publisher_count(370);
    m.set_room_flag(true);
    m.set_table_id(-444);
    m.set_achievement_level(481);
    m.set_string_14("string0");
}
void fill_SvrPrivateGroupAskToJoin(SvrPrivateGroupAskToJoin& m)
{
    m.set_type(static_cast<SvrMsgType>(177));
    m.set_join_token("join_t0");
    m.set_group_name("group_0");
    m.set_owner_nickname("owner_0");
    m.set_inviter_nickname("invite0");
    m.set_member_count(-222);
    m.set_publisher_count(259);
    m.set_locked(true);
    m.set_string_9("string0");
    m.set_inviter_uid(370);
    m.set_int_11(407);
    m.set_group_id(-444);
    m.set_int_13(481);
}
void fill_SvrPrivateRoomAdmin_DeleteRoom(SvrPrivateRoomAdmin_DeleteRoom& m)
{
    m.set_type(static_cast<SvrMsgType>(143));
    m.set_string_2("string0");
    m.set_result(-111);
    m.set_result_code(148);
    m.set_private_id(185);
    m.set_request_id(-222);
    m.set_error_text("error_0");
    m.set_string_8("string0");
    m.set_int_9(-333);
}
void fill_SvrPrivateRoomAdmin_SetLockword(SvrPrivateRoomAdmin_SetLockword& m)
{
    m.set_type(static_cast<SvrMsgType>(146));
    m.set_string_2("string0");
    m.set_result(-111);
    m.set_result_code(148);
    m.set_private_id(185);
    m.set_request_id(-222);
    m.set_error_text("error_0");
    m.set_string_8("string0");
    m.set_int_9(-333);
}
void fill_SvrPrivateRoomAdmin_ClearLockword(SvrPrivateRoomAdmin_ClearLockword& m)
{
    m.set_type(static_cast<SvrMsgType>(147));
    m.set_string_2("string0");
    m.set_result(-111);
    m.set_result_code(148);
    m.set_private_id(185);
    m.set_request_id(-222);
    m.set_error_text("error_0");
    m.set_string_8("string0");
    m.set_int_9(-333);
}
void fill_SvrPrivateRoomAdmin_SetName(SvrPrivateRoomAdmin_SetName& m)
{
    m.set_type(static_cast<SvrMsgType>(148));
    m.set_string_2("string0");
    m.set_result(-111);
    m.set_result_code(148);
    m.set_private_id(185);
    m.set_request_id(-222);
    m.set_error_text("error_0");
    m.set_string_8("string0");
    m.set_int_9(-333);
}
void fill_SvrPrivateRoomAdmin_Update(SvrPrivateRoomAdmin_Update& m)
{
    m.set_type(static_cast<SvrMsgType>(149));
    m.set_string_2("string0");
    m.set_result(-111);
    m.set_result_code(148);
    m.set_private_id(185);
    m.set_request_id(-222);
    m.set_error_text("error_0");
    m.set_string_8("string0");
    m.set_int_9(-333);
}
void fill_SvrPrivateRoomAdmin_ClearHistory(SvrPrivateRoomAdmin_ClearHistory& m)
{
    m.set_type(static_cast<SvrMsgType>(196));
    m.set_string_2("string0");
    m.set_result(-111);
    m.set_result_code(148);
    m.set_private_id(185);
    m.set_request_id(-222);
    m.set_error_text("error_0");
    m.set_string_8("string0");
    m.set_int_9(-333);
}
void fill_SvrPrivateRoomAdmin_RegenerateToken(SvrPrivateRoomAdmin_RegenerateToken& m)
{
    m.set_type(static_cast<SvrMsgType>(142));
    m.set_string_2("string0");
    m.set_result(-111);
    m.set_join_token("join_t0");
    m.set_private_id(185);
    m.set_request_id(-222);
    m.set_error_text("error_0");
    m.set_string_8("string0");
    m.set_int_9(-333);
}
void fill_SvrPrivateRoomAdmin_GetLockword(SvrPrivateRoomAdmin_GetLockword& m)
{
    m.set_type(static_cast<SvrMsgType>(145));
    m.set_string_2("string0");
    m.set_result(-111);
    m.set_lockword("lockwo0");
    m.set_private_id(185);
    m.set_request_id(-222);
    m.set_error_text("error_0");
    m.set_string_8("string0");
    m.set_int_9(-333);
}
void fill_SvrPrivateRoomAdmin_GetInfo(SvrPrivateRoomAdmin_GetInfo& m)
{
    m.set_type(static_cast<SvrMsgType>(144));
    m.set_int_2(74);
    m.set_string_3("string0");
    m.set_int_5(185);
    m.set_string_6("string0");
    m.set_string_7("string0");
    m.set_int_8(296);
    m.set_string_9("string0");
    m.set_string_10("string0");
    m.set_bool_11(true);
    m.set_int_12(-444);
}
void fill_SvrInviteToPrivateTransientRoomOut(SvrInviteToPrivateTransientRoomOut& m)
{
    m.set_type(static_cast<SvrMsgType>(188));
    m.set_uid(74);
    m.set_nickname("nickna0");
}
void fill_SvrInviteToPrivateTransientRoomReplyOut(SvrInviteToPrivateTransientRoomReplyOut& m)
{
    m.set_type(static_cast<SvrMsgType>(189));
    m.set_uid(74);
    m.set_accepted(true);
}
void fill_SvrInviteToPrivateTransientRoomCancelOut(SvrInviteToPrivateTransientRoomCancelOut& m)
{
    m.set_type(static_cast<SvrMsgType>(190));
    m.set_uid(74);
    m.set_string_3("string0");
}
void fill_SvrNotifyGroupSharedActionOut(SvrNotifyGroupSharedActionOut& m)
{
    m.set_type(static_cast<SvrMsgType>(154));
    m.set_string_2("string0");
    m.set_int_3(-111);
    m.set_int_4(148);
    m.set_int_5(185);
}
void fill_CliMsg(CliMsg& m)
{
    m.set_type(static_cast<CliMsgType>(1));
}
void fill_YouTubeVideoDesc(YouTubeVideoDesc& m)
{
    m.set_video_id("video_0");
    m.set_position(1.5);
    m.set_flag(true);
    m.set_value_a(148);
    m.set_value_b(185);
    m.set_title("title0");
}
void fill_CliAuthParams(CliAuthParams& m)
{
    m.set_aux_string_1("aux_st0");
    m.set_aux_string_2("aux_st0");
    m.set_language("langua0");
    m.set_aux_string_4("aux_st0");
    m.set_initial_status(static_cast<CliInitStatus>(4));
    m.set_aux_bool_6(true);
    m.set_aux_int_7(259);
}
void fill_CliInitSession(CliInitSession& m)
{
    m.set_type(static_cast<CliMsgType>(1));
    m.set_nickname("nickna0");
    m.set_password("passwo0");
    m.set_uid(148);
    fill_CliAuthParams(*m.mutable_auth_params());
}
void fill_CliInitOTLSession(CliInitOTLSession& m)
{
    m.set_type(static_cast<CliMsgType>(125));
    m.set_token("token0");
    fill_CliAuthParams(*m.mutable_auth_params());
}
void fill_CliSecretAnswer(CliSecretAnswer& m)
{
    m.set_type(static_cast<CliMsgType>(4));
    m.set_answer_flag(true);
    m.set_answer("answer0");
}
void fill_CliChallenge2FA(CliChallenge2FA& m)
{
    m.set_type(static_cast<CliMsgType>(172));
    m.set_code("code0");
    m.set_remember_device(true);
}
void fill_CliAuth2faLookupStatus(CliAuth2faLookupStatus& m)
{
    m.set_type(static_cast<CliMsgType>(168));
    m.set_filler_text("filler0");
}
void fill_CliAuth2faInitUpdate(CliAuth2faInitUpdate& m)
{
    m.set_type(static_cast<CliMsgType>(175));
    m.set_enable(true);
    m.set_phone("phone0");
}
void fill_CliAuth2faUpdateStatus(CliAuth2faUpdateStatus& m)
{
    m.set_type(static_cast<CliMsgType>(167));
    m.set_code("code0");
}
void fill_CliInitiateCustomAuth(CliInitiateCustomAuth& m)
{
    m.set_type(static_cast<CliMsgType>(173));
    m.set_channel("channe0");
    m.set_address("addres0");
    m.set_purpose("purpos0");
    fill_CliAuthParams(*m.mutable_auth_params());
}
void fill_CliValidateCustomAuth(CliValidateCustomAuth& m)
{
    m.set_type(static_cast<CliMsgType>(174));
    m.set_code("code0");
}
void fill_CliAuthFirebaseValidation(CliAuthFirebaseValidation& m)
{
    m.set_type(static_cast<CliMsgType>(163));
    m.set_firebase_token("fireba0");
}
void fill_CliAuthFirebaseLogin(CliAuthFirebaseLogin& m)
{
    m.set_type(static_cast<CliMsgType>(164));
    m.set_firebase_token("fireba0");
    m.set_uid(-111);
    m.set_aux_string_4("aux_st0");
    fill_CliAuthParams(*m.mutable_auth_params());
}
void fill_CliAuthFirebaseRegistration(CliAuthFirebaseRegistration& m)
{
    m.set_type(static_cast<CliMsgType>(165));
    m.set_firebase_token("fireba0");
    m.set_nickname("nickna0");
    m.set_aux_string_4("aux_st0");
    m.set_email("email0");
    m.set_terms_accepted(true);
    m.set_marketing_opt_in(true);
    m.set_aux_string_8("aux_st0");
    fill_CliAuthParams(*m.mutable_auth_params());
}
void fill_CliStartupData(CliStartupData& m)
{
    m.set_type(static_cast<CliMsgType>(104));
    m.set_aux_string_2("aux_st0");
    m.set_aux_bool_3(true);
    m.set_aux_string_4("aux_st0");
    m.set_flag_6(true);
    fill_CliDeviceInfo(*m.mutable_device_info());
    m.set_enable_server_proto_logging(true);
    m.add_bootstrap_endpoints("bootst1");
    m.add_bootstrap_endpoints("bootst2");
    m.set_aux_bool_11(true);
    m.set_aux_string_12("aux_st0");
    m.add_protos("protos1");
    m.add_protos("protos2");
    m.add_secure_protos("secure1");
    m.add_secure_protos("secure2");
    m.set_server_pinger_interval_ms(-555);
    m.set_flag_16(true);
    m.set_aux_bool_17(true);
    m.set_room_history_ws("room_h0");
    m.set_aux_bool_19(true);
}
void fill_CliDeviceInfo(CliDeviceInfo& m)
{
    m.set_client_version("client0");
    m.set_client_type(74);
    m.set_refc(148);
    m.set_build_number(185);
    m.set_aux_string_6("aux_st0");
    m.set_device_uuid("device0");
    m.set_aux_string_9("aux_st0");
    m.set_aux_string_10("aux_st0");
    m.set_aux_string_11("aux_st0");
    m.set_aux_int_12(-444);
    m.set_advc(481);
    m.set_build_time("build_0");
    m.set_device_uuid_2("device0");
    m.set_cpu_architecture("cpu_ar0");
    m.set_os_version("os_ver0");
}
void fill_CliModeChange(CliModeChange& m)
{
    m.set_type(static_cast<CliMsgType>(94));
    m.set_mode(static_cast<CliBuddyState>(8));
    m.set_status_message("status0");
}
void fill_CliPrivacyChange(CliPrivacyChange& m)
{
    m.set_type(static_cast<CliMsgType>(71));
    m.set_privacy("privac0");
    m.set_aux_string_3("aux_st0");
}
void fill_CliSetShowGroupsImIn(CliSetShowGroupsImIn& m)
{
    m.set_type(static_cast<CliMsgType>(95));
    m.set_show(true);
}
void fill_CliClientCapabilities(CliClientCapabilities& m)
{
    m.set_type(static_cast<CliMsgType>(130));
    m.set_capabilities("capabi0");
}
void fill_CliClientControl3(CliClientControl3& m)
{
    m.set_type(static_cast<CliMsgType>(126));
    m.add_controls(75);
    m.add_controls(76);
}
void fill_CliClientStatCounter(CliClientStatCounter& m)
{
    m.set_type(static_cast<CliMsgType>(21));
    m.set_counter("counte0");
}
void fill_CliUpdateCacheData(CliUpdateCacheData& m)
{
    m.set_type(static_cast<CliMsgType>(204));
    m.set_operation(static_cast<CacheDataOperation>(2));
    m.set_key("key0");
    m.set_data("data0");
}
void fill_CliStartVideoViewing(CliStartVideoViewing& m)
{
    m.set_type(static_cast<CliMsgType>(7));
    m.set_uid(74);
    m.set_group_id(-111);
}
void fill_CliStopVideoViewing(CliStopVideoViewing& m)
{
    m.set_type(static_cast<CliMsgType>(9));
    m.set_uid(74);
    m.set_group_id(-111);
}
void fill_CliStartVideoPublishing(CliStartVideoPublishing& m)
{
    m.set_type(static_cast<CliMsgType>(8));
    m.set_group_id(74);
    m.set_publish_param_3(-111);
    m.set_publish_param_4(148);
}
void fill_CliVideoStopPublishToGroup(CliVideoStopPublishToGroup& m)
{
    m.set_type(static_cast<CliMsgType>(90));
    m.set_group_id(74);
}
void fill_CliVideoH264Viewed(CliVideoH264Viewed& m)
{
    m.set_type(static_cast<CliMsgType>(110));
    m.set_paid_user(true);
}
void fill_CliGroupJoinByTableID(CliGroupJoinByTableID& m)
{
    m.set_type(static_cast<CliMsgType>(48));
    m.set_table_id(74);
    m.set_invisible(true);
    m.set_aux_int_4(148);
    m.set_password("passwo0");
}
void fill_CliJoinGroup(CliJoinGroup& m)
{
    m.set_type(static_cast<CliMsgType>(6));
    m.set_group_id(74);
    m.set_invisible(true);
    m.set_password("passwo0");
}
void fill_CliGroupJoinAsAdminByTableID(CliGroupJoinAsAdminByTableID& m)
{
    m.set_type(static_cast<CliMsgType>(107));
    m.set_table_id(74);
}
void fill_CliGroupJoinAsAdminByGroupId(CliGroupJoinAsAdminByGroupId& m)
{
    m.set_type(static_cast<CliMsgType>(45));
    m.set_group_id(74);
    m.set_aux_int_3(-111);
}
void fill_CliJoinPrivateGroup(CliJoinPrivateGroup& m)
{
    m.set_type(static_cast<CliMsgType>(132));
    m.set_join_token("join_t0");
    m.set_lockword("lockwo0");
}
void fill_CliAskToJoinGroupMulti(CliAskToJoinGroupMulti& m)
{
    m.set_type(static_cast<CliMsgType>(119));
    m.set_group_id(74);
    m.add_target_uids(-112);
    m.add_target_uids(-113);
    m.set_text("text0");
}
void fill_CliGroupRemove(CliGroupRemove& m)
{
    m.set_type(static_cast<CliMsgType>(56));
    m.set_group_id(74);
}
void fill_CliGroupReconnectTcp(CliGroupReconnectTcp& m)
{
    m.set_type(static_cast<CliMsgType>(55));
    m.set_group_id(74);
}
void fill_CliGroupMessage(CliGroupMessage& m)
{
    m.set_type(static_cast<CliMsgType>(53));
    m.set_group_id(74);
    m.set_text("text0");
    m.set_client_message_id("client0");
    m.set_font_color("font_c0");
}
void fill_CliGroupStaticMessage(CliGroupStaticMessage& m)
{
    m.set_type(static_cast<CliMsgType>(58));
    m.set_group_id(74);
    m.set_text("text0");
}
void fill_CliGroupUserWhisper(CliGroupUserWhisper& m)
{
    m.set_type(static_cast<CliMsgType>(193));
    m.set_group_id(74);
    m.set_target_uid(-111);
    m.set_text("text0");
}
void fill_CliGroupAdminWhisper(CliGroupAdminWhisper& m)
{
    m.set_type(static_cast<CliMsgType>(194));
    m.set_group_id(74);
    m.set_text("text0");
}
void fill_CliEditRoomMessage(CliEditRoomMessage& m)
{
    m.set_type(static_cast<CliMsgType>(187));
    m.set_group_id(74);
    m.set_message_id("messag0");
    m.set_text("text0");
}
void fill_CliDeleteRoomMessage(CliDeleteRoomMessage& m)
{
    m.set_type(static_cast<CliMsgType>(186));
    m.set_group_id(74);
    m.set_message_id("messag0");
}
void fill_CliReportInappropriate(CliReportInappropriate& m)
{
    m.set_type(static_cast<CliMsgType>(190));
    m.set_group_id(74);
    m.set_message_id("messag0");
}
void fill_CliGroupMuteStateChange(CliGroupMuteStateChange& m)
{
    m.set_type(static_cast<CliMsgType>(150));
    m.set_group_id(74);
    m.set_muted(true);
}
void fill_CliGroupVoiceMikeRequest(CliGroupVoiceMikeRequest& m)
{
    m.set_type(static_cast<CliMsgType>(100));
    m.set_group_id(74);
}
void fill_CliGroupVoiceCancelMikeRequest(CliGroupVoiceCancelMikeRequest& m)
{
    m.set_type(static_cast<CliMsgType>(101));
    m.set_group_id(74);
    m.set_target_uid(-111);
}
void fill_CliYouTubeControl(CliYouTubeControl& m)
{
    m.set_type(static_cast<CliMsgType>(121));
    m.set_group_id(74);
    fill_YouTubeVideoDesc(*m.mutable_video());
}
void fill_CliAdminGetGroupInfo(CliAdminGetGroupInfo& m)
{
    m.set_type(static_cast<CliMsgType>(14));
    m.set_group_id(74);
}
void fill_CliAdminCloseGroup(CliAdminCloseGroup& m)
{
    m.set_type(static_cast<CliMsgType>(11));
    m.set_group_id(74);
}
void fill_CliAdminClearHistory(CliAdminClearHistory& m)
{
    m.set_type(static_cast<CliMsgType>(188));
    m.set_group_id(74);
}
void fill_CliAdminAdjustGroupControls(CliAdminAdjustGroupControls& m)
{
    m.set_type(static_cast<CliMsgType>(127));
    m.set_group_id(74);
    fill_CliAdminAdjustGroupControls_ProtectedModeSettings(*m.mutable_protected_mode());
    m.set_mic_timer_duration(185);
}
void fill_CliAdminAdjustGroupControls_ProtectedModeSettings(
    CliAdminAdjustGroupControls_ProtectedModeSettings& m)
{
    m.set_enabled(true);
    m.set_account_age_days(74);
    m.set_minutes_in_room(-111);
}
void fill_CliAdminFeaturedContentMode(CliAdminFeaturedContentMode& m)
{
    m.set_type(static_cast<CliMsgType>(12));
    m.set_group_id(74);
    m.set_mode(static_cast<FeaturedContentMode>(4));
}
void fill_CliAdminFeaturedHostUID(CliAdminFeaturedHostUID& m)
{
    m.set_type(static_cast<CliMsgType>(13));
    m.set_group_id(74);
    m.set_target_uid(-111);
}
void fill_CliAdminRedDotTextMode(CliAdminRedDotTextMode& m)
{
    m.set_type(static_cast<CliMsgType>(15));
    m.set_group_id(74);
    m.set_enabled(-111);
}
void fill_CliAdminRedDotVideoMode(CliAdminRedDotVideoMode& m)
{
    m.set_type(static_cast<CliMsgType>(16));
    m.set_group_id(74);
    m.set_enabled(-111);
}
void fill_CliAdminNewUserGetsMike(CliAdminNewUserGetsMike& m)
{
    m.set_type(static_cast<CliMsgType>(108));
    m.set_group_id(74);
    m.set_enabled(-111);
}
void fill_CliAdminUpdateUseHistory(CliAdminUpdateUseHistory& m)
{
    m.set_type(static_cast<CliMsgType>(192));
    m.set_group_id(74);
    m.set_use_history(true);
}
void fill_CliGroupBounceUID(CliGroupBounceUID& m)
{
    m.set_type(static_cast<CliMsgType>(37));
    m.set_target_uid(74);
    m.set_group_id(-111);
}
void fill_CliGroupComplain(CliGroupComplain& m)
{
    m.set_type(static_cast<CliMsgType>(38));
    m.set_target_uid(74);
    m.set_group_id(-111);
    m.set_reason("reason0");
}
void fill_CliAdminUnbounceMember(CliAdminUnbounceMember& m)
{
    m.set_type(static_cast<CliMsgType>(18));
    m.set_group_id(74);
    m.set_target_uid(-111);
}
void fill_CliAdminUnbanMember(CliAdminUnbanMember& m)
{
    m.set_type(static_cast<CliMsgType>(17));
    m.set_group_id(74);
    m.set_target_uid(-111);
}
void fill_CliGroupAdminDeleteAllMessagesFromUser(CliGroupAdminDeleteAllMessagesFromUser& m)
{
    m.set_type(static_cast<CliMsgType>(191));
    m.set_group_id(74);
    m.set_target_uid(-111);
}
void fill_CliBanNickname(CliBanNickname& m)
{
    m.set_type(static_cast<CliMsgType>(10));
    m.set_group_id(74);
    m.set_nickname("nickna0");
}
void fill_CliGroupVoiceNewMikeOwner(CliGroupVoiceNewMikeOwner& m)
{
    m.set_type(static_cast<CliMsgType>(59));
    m.set_group_id(74);
    m.set_target_uid(-111);
}
void fill_CliGroupVoiceRemoveMikeOwner(CliGroupVoiceRemoveMikeOwner& m)
{
    m.set_type(static_cast<CliMsgType>(61));
    m.set_group_id(74);
    m.set_target_uid(-111);
}
void fill_CliGroupVoiceAdminMuteRequest(CliGroupVoiceAdminMuteRequest& m)
{
    m.set_type(static_cast<CliMsgType>(151));
    m.set_group_id(74);
    m.set_target_uid(-111);
}
void fill_CliGroupVoiceRemoveHands(CliGroupVoiceRemoveHands& m)
{
    m.set_type(static_cast<CliMsgType>(60));
    m.set_group_id(74);
}
void fill_CliGroupNewMemberGetsMike(CliGroupNewMemberGetsMike& m)
{
    m.set_type(static_cast<CliMsgType>(54));
    m.set_group_id(74);
    m.set_enabled(true);
}
void fill_CliGroupAdminModifyMikeRequest(CliGroupAdminModifyMikeRequest& m)
{
    m.set_type(static_cast<CliMsgType>(205));
    m.set_group_id(74);
    m.set_target_uid(-111);
    m.set_move(static_cast<MikeQueueMove>(10));
}
void fill_CliGroupAdminManagementRequest(CliGroupAdminManagementRequest& m)
{
    m.set_type(static_cast<CliMsgType>(111));
    m.set_action(static_cast<AdminManagementAction>(7));
    m.set_table_id(-111);
    m.set_target_uid(148);
}
void fill_CliSearchForUser(CliSearchForUser& m)
{
    m.set_type(static_cast<CliMsgType>(73));
    m.set_nickname("nickna0");
}
void fill_CliGetMultiUsersGeneralInfo(CliGetMultiUsersGeneralInfo& m)
{
    m.set_type(static_cast<CliMsgType>(112));
    m.add_uids(75);
    m.add_uids(76);
}
void fill_CliWatchUID(CliWatchUID& m)
{
    m.set_type(static_cast<CliMsgType>(92));
    m.set_target_uid(74);
}
void fill_CliForgetUID(CliForgetUID& m)
{
    m.set_type(static_cast<CliMsgType>(27));
    m.set_target_uid(74);
}
void fill_CliAdminBlockUID(CliAdminBlockUID& m)
{
    m.set_type(static_cast<CliMsgType>(19));
    m.set_target_uid(74);
}
void fill_CliRemoveBlock(CliRemoveBlock& m)
{
    m.set_type(static_cast<CliMsgType>(93));
    m.set_target_uid(74);
}
void fill_CliAddBuddyByInviteCode(CliAddBuddyByInviteCode& m)
{
    m.set_type(static_cast<CliMsgType>(146));
    m.set_invite_code("invite0");
}
void fill_CliPrivacyCheck(CliPrivacyCheck& m)
{
    m.set_type(static_cast<CliMsgType>(118));
    m.set_target_uid(74);
}
void fill_CliInstantMessage(CliInstantMessage& m)
{
    m.set_type(static_cast<CliMsgType>(3));
    m.set_target_uid(74);
    m.set_text("text0");
    m.set_client_message_id("client0");
    m.set_font_color("font_c0");
}
void fill_CliEditIm(CliEditIm& m)
{
    m.set_type(static_cast<CliMsgType>(196));
    m.set_im_id("im_id0");
    m.set_message_id("messag0");
    m.set_text("text0");
}
void fill_CliDeleteIm(CliDeleteIm& m)
{
    m.set_type(static_cast<CliMsgType>(195));
    m.set_im_id("im_id0");
    m.set_message_id("messag0");
}
void fill_CliImDeleteConversation(CliImDeleteConversation& m)
{
    m.set_type(static_cast<CliMsgType>(197));
    m.set_im_id("im_id0");
}
void fill_CliImControlHistory(CliImControlHistory& m)
{
    m.set_type(static_cast<CliMsgType>(198));
    m.set_action(static_cast<ActionCleanFor>(1));
    m.set_im_id("im_id0");
}
void fill_CliWebFileTransferV2(CliWebFileTransferV2& m)
{
    m.set_type(static_cast<CliMsgType>(152));
    m.set_transfer_option(74);
    m.set_destination_kind(static_cast<WebFileTransfer>(2));
    m.set_destination_id(148);
    m.set_upload_signature("upload0");
    m.set_client_message_id("client0");
}
void fill_CliGroupFavoriteAdd(CliGroupFavoriteAdd& m)
{
    m.set_type(static_cast<CliMsgType>(96));
    m.set_table_id(74);
    m.set_join_token("join_t0");
    m.set_notification_level(static_cast<GroupNotificationLevel>(20));
}
void fill_CliGroupFavoriteRemove(CliGroupFavoriteRemove& m)
{
    m.set_type(static_cast<CliMsgType>(97));
    m.set_table_id(74);
    m.set_join_token("join_t0");
}
void fill_CliGroupUpdateNotificationLevel(CliGroupUpdateNotificationLevel& m)
{
    m.set_type(static_cast<CliMsgType>(201));
    m.set_table_id(74);
    m.set_join_token("join_t0");
    m.set_notification_level(static_cast<GroupNotificationLevel>(20));
}
void fill_CliSetMentionsGlobalNotificationsMute(CliSetMentionsGlobalNotificationsMute& m)
{
    m.set_type(static_cast<CliMsgType>(203));
    m.set_level(74);
}
void fill_CliUpdateLiveNotification(CliUpdateLiveNotification& m)
{
    m.set_type(static_cast<CliMsgType>(123));
    m.set_target_uid(74);
    m.set_enabled(true);
}
void fill_CliUpdateMasterLiveNotificationsSwitch(CliUpdateMasterLiveNotificationsSwitch& m)
{
    m.set_type(static_cast<CliMsgType>(124));
    m.set_send_notifications_enabled(true);
    m.set_receive_notifications_enabled(true);
}
void fill_CliGetGroupsForCategory(CliGetGroupsForCategory& m)
{
    m.set_type(static_cast<CliMsgType>(5));
    m.set_category_id(74);
}
void fill_CliCreatePrivateGroup(CliCreatePrivateGroup& m)
{
    m.set_type(static_cast<CliMsgType>(133));
    m.set_name("name0");
    m.set_request_id(-111);
    m.set_lockword("lockwo0");
}
void fill_CliGetPrivateGroupInfoList(CliGetPrivateGroupInfoList& m)
{
    m.set_type(static_cast<CliMsgType>(145));
    m.add_join_tokens("join_t1");
    m.add_join_tokens("join_t2");
}
void fill_CliGetPrivateGroupInfo(CliGetPrivateGroupInfo& m)
{
    m.set_type(static_cast<CliMsgType>(135));
    m.set_join_token("join_t0");
}
void fill_CliPrivateRoomAdmin_RegenerateToken(CliPrivateRoomAdmin_RegenerateToken& m)
{
    m.set_type(static_cast<CliMsgType>(136));
    m.set_join_token("join_t0");
    m.set_request_id(-111);
}
void fill_CliPrivateRoomAdmin_DeleteRoom(CliPrivateRoomAdmin_DeleteRoom& m)
{
    m.set_type(static_cast<CliMsgType>(137));
    m.set_join_token("join_t0");
    m.set_request_id(-111);
}
void fill_CliPrivateRoomAdmin_GetInfo(CliPrivateRoomAdmin_GetInfo& m)
{
    m.set_type(static_cast<CliMsgType>(138));
    m.set_join_token("join_t0");
    m.set_request_id(-111);
}
void fill_CliPrivateRoomAdmin_GetLockword(CliPrivateRoomAdmin_GetLockword& m)
{
    m.set_type(static_cast<CliMsgType>(139));
    m.set_join_token("join_t0");
    m.set_request_id(-111);
}
void fill_CliPrivateRoomAdmin_ClearLockword(CliPrivateRoomAdmin_ClearLockword& m)
{
    m.set_type(static_cast<CliMsgType>(141));
    m.set_join_token("join_t0");
    m.set_request_id(-111);
}
void fill_CliPrivateRoomAdmin_ClearHistory(CliPrivateRoomAdmin_ClearHistory& m)
{
    m.set_type(static_cast<CliMsgType>(189));
    m.set_join_token("join_t0");
    m.set_request_id(-111);
}
void fill_CliPrivateRoomAdmin_SetLockword(CliPrivateRoomAdmin_SetLockword& m)
{
    m.set_type(static_cast<CliMsgType>(140));
    m.set_join_token("join_t0");
    m.set_lockword("lockwo0");
    m.set_request_id(148);
}
void fill_CliPrivateRoomAdmin_SetName(CliPrivateRoomAdmin_SetName& m)
{
    m.set_type(static_cast<CliMsgType>(142));
    m.set_join_token("join_t0");
    m.set_name("name0");
    m.set_request_id(148);
}
void fill_CliPrivateRoomAdmin_Update(CliPrivateRoomAdmin_Update& m)
{
    m.set_type(static_cast<CliMsgType>(143));
    m.set_join_token("join_t0");
    m.set_name("name0");
    m.set_lockword("lockwo0");
    m.set_request_id(185);
}
void fill_CliInviteToPrivateTransientRoom(CliInviteToPrivateTransientRoom& m)
{
    m.set_type(static_cast<CliMsgType>(183));
    m.set_target_uid(74);
}
void fill_CliInviteToPrivateTransientRoomCancel(CliInviteToPrivateTransientRoomCancel& m)
{
    m.set_type(static_cast<CliMsgType>(184));
    m.set_target_uid(74);
}
void fill_CliInviteToPrivateTransientRoomReply(CliInviteToPrivateTransientRoomReply& m)
{
    m.set_type(static_cast<CliMsgType>(185));
    m.set_inviter_uid(74);
    m.set_accept(true);
}
void fill_CliSendVGift(CliSendVGift& m)
{
    m.set_type(static_cast<CliMsgType>(74));
    m.set_group_id(74);
    m.set_target_uid(-111);
    m.set_gift_id(148);
    m.set_text("text0");
}
void fill_CliRemoveVgiftIcon(CliRemoveVgiftIcon& m)
{
    m.set_type(static_cast<CliMsgType>(120));
    m.set_gift_id(74);
    m.set_uid(-111);
    m.set_group_id(148);
}
void fill_SvrGenericEventFailed(SvrGenericEventFailed&) { }
void fill_CliEnableProtoLogging(CliEnableProtoLogging& m)
{
    m.set_type(static_cast<CliMsgType>(170));
}
void fill_CliProtoLog(CliProtoLog& m)
{
    m.set_type(static_cast<CliMsgType>(171));
    m.set_text("text0");
}
void fill_CliDebugEvent(CliDebugEvent& m)
{
    m.set_type(static_cast<CliMsgType>(9101));
    m.set_text("text0");
    m.set_value(-111);
}
void fill_CliPassThruRequest(CliPassThruRequest& m)
{
    m.set_type(static_cast<CliMsgType>(1));
    m.set_aux_int_2(74);
    m.set_aux_int_3(-111);
    m.set_aux_int_4(148);
    m.set_payload("payloa0");
}
void fill_CliInAppPurchaseGetProductsV2(CliInAppPurchaseGetProductsV2& m)
{
    m.set_type(static_cast<CliMsgType>(148));
}
void fill_CliCompleteGooglePlayPurchase(CliCompleteGooglePlayPurchase& m)
{
    m.set_type(static_cast<CliMsgType>(149));
    m.set_aux_string_2("aux_st0");
    m.set_aux_string_3("aux_st0");
    m.set_aux_string_4("aux_st0");
}
void fill_CliCompleteAppPurchase(CliCompleteAppPurchase& m)
{
    m.set_type(static_cast<CliMsgType>(182));
    m.set_aux_string_2("aux_st0");
    m.set_aux_string_3("aux_st0");
    m.set_aux_string_4("aux_st0");
}
void fill_CliUpdateUserAdsRewardStatus(CliUpdateUserAdsRewardStatus& m)
{
    m.set_type(static_cast<CliMsgType>(200));
    m.set_aux_string_2("aux_st0");
}
void fill_CliShutdownSession(CliShutdownSession& m)
{
    m.set_type(static_cast<CliMsgType>(2));
}
void fill_CliGetRoomsRecentlyVisited(CliGetRoomsRecentlyVisited& m)
{
    m.set_type(static_cast<CliMsgType>(102));
}
void fill_CliVideoH264Published(CliVideoH264Published& m)
{
    m.set_type(static_cast<CliMsgType>(109));
}
void fill_CliGetLiveNotifications(CliGetLiveNotifications& m)
{
    m.set_type(static_cast<CliMsgType>(122));
}
void fill_CliGetPrivateRoomsRecentlyVisited(CliGetPrivateRoomsRecentlyVisited& m)
{
    m.set_type(static_cast<CliMsgType>(134));
}
void fill_CliClearGroupsRecentlyVisited(CliClearGroupsRecentlyVisited& m)
{
    m.set_type(static_cast<CliMsgType>(155));
}
void fill_CliChallenge2FARetry(CliChallenge2FARetry& m)
{
    m.set_type(static_cast<CliMsgType>(176));
}
void fill_CliReInitSession(CliReInitSession& m)
{
    m.set_type(static_cast<CliMsgType>(177));
}
void fill_CliImDeleteAllConversations(CliImDeleteAllConversations& m)
{
    m.set_type(static_cast<CliMsgType>(199));
}
void fill_CliGetMentionsGlobalNotificationsMute(CliGetMentionsGlobalNotificationsMute& m)
{
    m.set_type(static_cast<CliMsgType>(202));
}

} // namespace

const std::vector<MessageCase>& messageCatalog()
{
    static const std::vector<MessageCase> cases = {
        { "AudioMsg", "AudioCommands", "AudioMsg", 1,
            [] { return std::unique_ptr<MessageLite>(new AudioMsg); },
            [](MessageLite& b) { fill_AudioMsg(static_cast<AudioMsg&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioMsg&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioMsg&>(b).clear_type(); } } } },
        { "AudioRingBufferSettings", "AudioCommands", "AudioMsg", 20,
            [] { return std::unique_ptr<MessageLite>(new AudioRingBufferSettings); },
            [](MessageLite& b) { fill_AudioRingBufferSettings(static_cast<AudioRingBufferSettings&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioRingBufferSettings&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioRingBufferSettings&>(b).clear_type(); } } } },
        { "AudioCreatePlayback", "AudioCommands", "AudioMsg", 1,
            [] { return std::unique_ptr<MessageLite>(new AudioCreatePlayback); },
            [](MessageLite& b) { fill_AudioCreatePlayback(static_cast<AudioCreatePlayback&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioCreatePlayback&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioCreatePlayback&>(b).clear_type(); } },
                { "ring_buffer_settings.type",
                    [](MessageLite& b) {
                        static_cast<AudioCreatePlayback&>(b).mutable_ring_buffer_settings()->clear_type();
                    } } } },
        { "AudioShutdownPlayback", "AudioCommands", "AudioMsg", 2,
            [] { return std::unique_ptr<MessageLite>(new AudioShutdownPlayback); },
            [](MessageLite& b) { fill_AudioShutdownPlayback(static_cast<AudioShutdownPlayback&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioShutdownPlayback&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioShutdownPlayback&>(b).clear_type(); } } } },
        { "AudioToggleMic", "AudioCommands", "AudioMsg", 3,
            [] { return std::unique_ptr<MessageLite>(new AudioToggleMic); },
            [](MessageLite& b) { fill_AudioToggleMic(static_cast<AudioToggleMic&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioToggleMic&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioToggleMic&>(b).clear_type(); } } } },
        { "AudioToggleSpeaker", "AudioCommands", "AudioMsg", 4,
            [] { return std::unique_ptr<MessageLite>(new AudioToggleSpeaker); },
            [](MessageLite& b) { fill_AudioToggleSpeaker(static_cast<AudioToggleSpeaker&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioToggleSpeaker&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioToggleSpeaker&>(b).clear_type(); } } } },
        { "AudioSetSpeakerVolume", "AudioCommands", "AudioMsg", 5,
            [] { return std::unique_ptr<MessageLite>(new AudioSetSpeakerVolume); },
            [](MessageLite& b) { fill_AudioSetSpeakerVolume(static_cast<AudioSetSpeakerVolume&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioSetSpeakerVolume&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioSetSpeakerVolume&>(b).clear_type(); } } } },
        { "AudioSetMicrophoneVolume", "AudioCommands", "AudioMsg", 6,
            [] { return std::unique_ptr<MessageLite>(new AudioSetMicrophoneVolume); },
            [](MessageLite& b) { fill_AudioSetMicrophoneVolume(static_cast<AudioSetMicrophoneVolume&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioSetMicrophoneVolume&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioSetMicrophoneVolume&>(b).clear_type(); } } } },
        { "AudioGetInputDevices", "AudioCommands", "AudioMsg", 7,
            [] { return std::unique_ptr<MessageLite>(new AudioGetInputDevices); },
            [](MessageLite& b) { fill_AudioGetInputDevices(static_cast<AudioGetInputDevices&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioGetInputDevices&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioGetInputDevices&>(b).clear_type(); } } } },
        { "AudioGetOutputDevices", "AudioCommands", "AudioMsg", 8,
            [] { return std::unique_ptr<MessageLite>(new AudioGetOutputDevices); },
            [](MessageLite& b) { fill_AudioGetOutputDevices(static_cast<AudioGetOutputDevices&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioGetOutputDevices&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioGetOutputDevices&>(b).clear_type(); } } } },
        { "AudioSelectInputDevice", "AudioCommands", "AudioMsg", 9,
            [] { return std::unique_ptr<MessageLite>(new AudioSelectInputDevice); },
            [](MessageLite& b) { fill_AudioSelectInputDevice(static_cast<AudioSelectInputDevice&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioSelectInputDevice&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioSelectInputDevice&>(b).clear_type(); } } } },
        { "AudioSelectOutputDevice", "AudioCommands", "AudioMsg", 10,
            [] { return std::unique_ptr<MessageLite>(new AudioSelectOutputDevice); },
            [](MessageLite& b) { fill_AudioSelectOutputDevice(static_cast<AudioSelectOutputDevice&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioSelectOutputDevice&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioSelectOutputDevice&>(b).clear_type(); } } } },
        { "AudioSetVoiceActivation", "AudioCommands", "AudioMsg", 11,
            [] { return std::unique_ptr<MessageLite>(new AudioSetVoiceActivation); },
            [](MessageLite& b) { fill_AudioSetVoiceActivation(static_cast<AudioSetVoiceActivation&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioSetVoiceActivation&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioSetVoiceActivation&>(b).clear_type(); } } } },
        { "AudioSetActiveGroup", "AudioCommands", "AudioMsg", 12,
            [] { return std::unique_ptr<MessageLite>(new AudioSetActiveGroup); },
            [](MessageLite& b) { fill_AudioSetActiveGroup(static_cast<AudioSetActiveGroup&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioSetActiveGroup&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioSetActiveGroup&>(b).clear_type(); } } } },
        { "AudioCreateLoopback", "AudioCommands", "AudioMsg", 14,
            [] { return std::unique_ptr<MessageLite>(new AudioCreateLoopback); },
            [](MessageLite& b) { fill_AudioCreateLoopback(static_cast<AudioCreateLoopback&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioCreateLoopback&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioCreateLoopback&>(b).clear_type(); } } } },
        { "AudioShutdownLoopback", "AudioCommands", "AudioMsg", 15,
            [] { return std::unique_ptr<MessageLite>(new AudioShutdownLoopback); },
            [](MessageLite& b) { fill_AudioShutdownLoopback(static_cast<AudioShutdownLoopback&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioShutdownLoopback&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioShutdownLoopback&>(b).clear_type(); } } } },
        { "AudioSetPlaybackMode", "AudioCommands", "AudioMsg", 16,
            [] { return std::unique_ptr<MessageLite>(new AudioSetPlaybackMode); },
            [](MessageLite& b) { fill_AudioSetPlaybackMode(static_cast<AudioSetPlaybackMode&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioSetPlaybackMode&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioSetPlaybackMode&>(b).clear_type(); } } } },
        { "AudioSetDeviceEnabled", "AudioCommands", "AudioMsg", 17,
            [] { return std::unique_ptr<MessageLite>(new AudioSetDeviceEnabled); },
            [](MessageLite& b) { fill_AudioSetDeviceEnabled(static_cast<AudioSetDeviceEnabled&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioSetDeviceEnabled&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioSetDeviceEnabled&>(b).clear_type(); } } } },
        { "AudioDisconnectGroup", "AudioCommands", "AudioMsg", 13,
            [] { return std::unique_ptr<MessageLite>(new AudioDisconnectGroup); },
            [](MessageLite& b) { fill_AudioDisconnectGroup(static_cast<AudioDisconnectGroup&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioDisconnectGroup&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioDisconnectGroup&>(b).clear_type(); } } } },
        { "AudioIgnoreUser", "AudioCommands", "AudioMsg", 18,
            [] { return std::unique_ptr<MessageLite>(new AudioIgnoreUser); },
            [](MessageLite& b) { fill_AudioIgnoreUser(static_cast<AudioIgnoreUser&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioIgnoreUser&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioIgnoreUser&>(b).clear_type(); } },
                { "user_id", [](MessageLite& b) { static_cast<AudioIgnoreUser&>(b).clear_user_id(); } } } },
        { "AudioUserSettings", "AudioCommands", "AudioMsg", 19,
            [] { return std::unique_ptr<MessageLite>(new AudioUserSettings); },
            [](MessageLite& b) { fill_AudioUserSettings(static_cast<AudioUserSettings&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioUserSettings&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioUserSettings&>(b).clear_type(); } } } },
        { "AudioLocalLogEnable", "AudioCommands", "AudioMsg", 21,
            [] { return std::unique_ptr<MessageLite>(new AudioLocalLogEnable); },
            [](MessageLite& b) { fill_AudioLocalLogEnable(static_cast<AudioLocalLogEnable&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioLocalLogEnable&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioLocalLogEnable&>(b).clear_type(); } } } },
        { "AudioCloseAllRooms", "AudioCommands", "AudioMsg", 22,
            [] { return std::unique_ptr<MessageLite>(new AudioCloseAllRooms); },
            [](MessageLite& b) { fill_AudioCloseAllRooms(static_cast<AudioCloseAllRooms&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioCloseAllRooms&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioCloseAllRooms&>(b).clear_type(); } } } },
        { "AudioReInit", "AudioCommands", "AudioMsg", 23,
            [] { return std::unique_ptr<MessageLite>(new AudioReInit); },
            [](MessageLite& b) { fill_AudioReInit(static_cast<AudioReInit&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioReInit&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioReInit&>(b).clear_type(); } },
                { "room_id", [](MessageLite& b) { static_cast<AudioReInit&>(b).clear_room_id(); } },
                { "room_audio_setting_a",
                    [](MessageLite& b) { static_cast<AudioReInit&>(b).clear_room_audio_setting_a(); } },
                { "audio_channels",
                    [](MessageLite& b) { static_cast<AudioReInit&>(b).clear_audio_channels(); } },
                { "room_audio_setting_b",
                    [](MessageLite& b) { static_cast<AudioReInit&>(b).clear_room_audio_setting_b(); } } } },
        { "AudioVadLengthMS", "AudioCommands", "AudioMsg", 24,
            [] { return std::unique_ptr<MessageLite>(new AudioVadLengthMS); },
            [](MessageLite& b) { fill_AudioVadLengthMS(static_cast<AudioVadLengthMS&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioVadLengthMS&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioVadLengthMS&>(b).clear_type(); } },
                { "length_ms",
                    [](MessageLite& b) { static_cast<AudioVadLengthMS&>(b).clear_length_ms(); } } } },
        { "SetupWebrtcAudio", "AudioCommands", "AudioMsg", 25,
            [] { return std::unique_ptr<MessageLite>(new SetupWebrtcAudio); },
            [](MessageLite& b) { fill_SetupWebrtcAudio(static_cast<SetupWebrtcAudio&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SetupWebrtcAudio&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SetupWebrtcAudio&>(b).clear_type(); } },
                { "enabled", [](MessageLite& b) { static_cast<SetupWebrtcAudio&>(b).clear_enabled(); } } } },
        { "AudioEvt", "AudioEvents", "AudioEvt", 1, [] { return std::unique_ptr<MessageLite>(new AudioEvt); },
            [](MessageLite& b) { fill_AudioEvt(static_cast<AudioEvt&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioEvt&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioEvt&>(b).clear_type(); } } } },
        { "AudioOnAuthenticated", "AudioEvents", "AudioEvt", 1,
            [] { return std::unique_ptr<MessageLite>(new AudioOnAuthenticated); },
            [](MessageLite& b) { fill_AudioOnAuthenticated(static_cast<AudioOnAuthenticated&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioOnAuthenticated&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioOnAuthenticated&>(b).clear_type(); } } } },
        { "AudioOnConnected", "AudioEvents", "AudioEvt", 2,
            [] { return std::unique_ptr<MessageLite>(new AudioOnConnected); },
            [](MessageLite& b) { fill_AudioOnConnected(static_cast<AudioOnConnected&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioOnConnected&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioOnConnected&>(b).clear_type(); } } } },
        { "AudioOnDisconnected", "AudioEvents", "AudioEvt", 3,
            [] { return std::unique_ptr<MessageLite>(new AudioOnDisconnected); },
            [](MessageLite& b) { fill_AudioOnDisconnected(static_cast<AudioOnDisconnected&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioOnDisconnected&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioOnDisconnected&>(b).clear_type(); } } } },
        { "AudioSpeakerChange", "AudioEvents", "AudioEvt", 4,
            [] { return std::unique_ptr<MessageLite>(new AudioSpeakerChange); },
            [](MessageLite& b) { fill_AudioSpeakerChange(static_cast<AudioSpeakerChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioSpeakerChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioSpeakerChange&>(b).clear_type(); } } } },
        { "AudioSpeakerVolume", "AudioEvents", "AudioEvt", 5,
            [] { return std::unique_ptr<MessageLite>(new AudioSpeakerVolume); },
            [](MessageLite& b) { fill_AudioSpeakerVolume(static_cast<AudioSpeakerVolume&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioSpeakerVolume&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioSpeakerVolume&>(b).clear_type(); } } } },
        { "AudioMicrophoneVolume", "AudioEvents", "AudioEvt", 6,
            [] { return std::unique_ptr<MessageLite>(new AudioMicrophoneVolume); },
            [](MessageLite& b) { fill_AudioMicrophoneVolume(static_cast<AudioMicrophoneVolume&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioMicrophoneVolume&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioMicrophoneVolume&>(b).clear_type(); } } } },
        { "AudioMicrophoneBlocked", "AudioEvents", "AudioEvt", 7,
            [] { return std::unique_ptr<MessageLite>(new AudioMicrophoneBlocked); },
            [](MessageLite& b) { fill_AudioMicrophoneBlocked(static_cast<AudioMicrophoneBlocked&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioMicrophoneBlocked&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioMicrophoneBlocked&>(b).clear_type(); } } } },
        { "AudioMicrophoneTransmitted", "AudioEvents", "AudioEvt", 8,
            [] { return std::unique_ptr<MessageLite>(new AudioMicrophoneTransmitted); },
            [](MessageLite& b) {
                fill_AudioMicrophoneTransmitted(static_cast<AudioMicrophoneTransmitted&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioMicrophoneTransmitted&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<AudioMicrophoneTransmitted&>(b).clear_type(); } } } },
        { "AudioVoiceActivated", "AudioEvents", "AudioEvt", 12,
            [] { return std::unique_ptr<MessageLite>(new AudioVoiceActivated); },
            [](MessageLite& b) { fill_AudioVoiceActivated(static_cast<AudioVoiceActivated&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioVoiceActivated&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioVoiceActivated&>(b).clear_type(); } } } },
        { "AudioVoiceDeactivated", "AudioEvents", "AudioEvt", 13,
            [] { return std::unique_ptr<MessageLite>(new AudioVoiceDeactivated); },
            [](MessageLite& b) { fill_AudioVoiceDeactivated(static_cast<AudioVoiceDeactivated&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioVoiceDeactivated&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioVoiceDeactivated&>(b).clear_type(); } } } },
        { "AudioDevice", "AudioEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new AudioDevice); },
            [](MessageLite& b) { fill_AudioDevice(static_cast<AudioDevice&>(b)); }, nullptr, {} },
        { "AudioInputDevices", "AudioEvents", "AudioEvt", 9,
            [] { return std::unique_ptr<MessageLite>(new AudioInputDevices); },
            [](MessageLite& b) { fill_AudioInputDevices(static_cast<AudioInputDevices&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioInputDevices&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioInputDevices&>(b).clear_type(); } } } },
        { "AudioOutputDevices", "AudioEvents", "AudioEvt", 10,
            [] { return std::unique_ptr<MessageLite>(new AudioOutputDevices); },
            [](MessageLite& b) { fill_AudioOutputDevices(static_cast<AudioOutputDevices&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioOutputDevices&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioOutputDevices&>(b).clear_type(); } } } },
        { "AudioHardwareSpeakerVolume", "AudioEvents", "AudioEvt", 11,
            [] { return std::unique_ptr<MessageLite>(new AudioHardwareSpeakerVolume); },
            [](MessageLite& b) {
                fill_AudioHardwareSpeakerVolume(static_cast<AudioHardwareSpeakerVolume&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioHardwareSpeakerVolume&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<AudioHardwareSpeakerVolume&>(b).clear_type(); } } } },
        { "AudioHardwareMicVolume", "AudioEvents", "AudioEvt", 14,
            [] { return std::unique_ptr<MessageLite>(new AudioHardwareMicVolume); },
            [](MessageLite& b) { fill_AudioHardwareMicVolume(static_cast<AudioHardwareMicVolume&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioHardwareMicVolume&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioHardwareMicVolume&>(b).clear_type(); } } } },
        { "AudioRingbufferDepletion", "AudioEvents", "AudioEvt", 15,
            [] { return std::unique_ptr<MessageLite>(new AudioRingbufferDepletion); },
            [](MessageLite& b) { fill_AudioRingbufferDepletion(static_cast<AudioRingbufferDepletion&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioRingbufferDepletion&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioRingbufferDepletion&>(b).clear_type(); } } } },
        { "AudioDeviceFailure", "AudioEvents", "AudioEvt", 17,
            [] { return std::unique_ptr<MessageLite>(new AudioDeviceFailure); },
            [](MessageLite& b) { fill_AudioDeviceFailure(static_cast<AudioDeviceFailure&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioDeviceFailure&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioDeviceFailure&>(b).clear_type(); } } } },
        { "AudioUSBDeviceAdded", "AudioEvents", "AudioEvt", 19,
            [] { return std::unique_ptr<MessageLite>(new AudioUSBDeviceAdded); },
            [](MessageLite& b) { fill_AudioUSBDeviceAdded(static_cast<AudioUSBDeviceAdded&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioUSBDeviceAdded&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioUSBDeviceAdded&>(b).clear_type(); } } } },
        { "AudioUSBDeviceRemoved", "AudioEvents", "AudioEvt", 20,
            [] { return std::unique_ptr<MessageLite>(new AudioUSBDeviceRemoved); },
            [](MessageLite& b) { fill_AudioUSBDeviceRemoved(static_cast<AudioUSBDeviceRemoved&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioUSBDeviceRemoved&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioUSBDeviceRemoved&>(b).clear_type(); } } } },
        { "AudioDeviceChanged", "AudioEvents", "AudioEvt", 22,
            [] { return std::unique_ptr<MessageLite>(new AudioDeviceChanged); },
            [](MessageLite& b) { fill_AudioDeviceChanged(static_cast<AudioDeviceChanged&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioDeviceChanged&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioDeviceChanged&>(b).clear_type(); } } } },
        { "AudioTalkingWhileMuted", "AudioEvents", "AudioEvt", 21,
            [] { return std::unique_ptr<MessageLite>(new AudioTalkingWhileMuted); },
            [](MessageLite& b) { fill_AudioTalkingWhileMuted(static_cast<AudioTalkingWhileMuted&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const AudioTalkingWhileMuted&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<AudioTalkingWhileMuted&>(b).clear_type(); } } } },
        { "VideoMsg", "VideoCommands", "VideoMsg", 1,
            [] { return std::unique_ptr<MessageLite>(new VideoMsg); },
            [](MessageLite& b) { fill_VideoMsg(static_cast<VideoMsg&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoMsg&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoMsg&>(b).clear_type(); } } } },
        { "VideoViewerCreate", "VideoCommands", "VideoMsg", 1,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerCreate); },
            [](MessageLite& b) { fill_VideoViewerCreate(static_cast<VideoViewerCreate&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerCreate&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoViewerCreate&>(b).clear_type(); } } } },
        { "VideoViewerShutdown", "VideoCommands", "VideoMsg", 2,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerShutdown); },
            [](MessageLite& b) { fill_VideoViewerShutdown(static_cast<VideoViewerShutdown&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerShutdown&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoViewerShutdown&>(b).clear_type(); } } } },
        { "VideoViewerSetDimensions", "VideoCommands", "VideoMsg", 3,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerSetDimensions); },
            [](MessageLite& b) { fill_VideoViewerSetDimensions(static_cast<VideoViewerSetDimensions&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerSetDimensions&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoViewerSetDimensions&>(b).clear_type(); } } } },
        { "VideoPublisherCreate", "VideoCommands", "VideoMsg", 4,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherCreate); },
            [](MessageLite& b) { fill_VideoPublisherCreate(static_cast<VideoPublisherCreate&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherCreate&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoPublisherCreate&>(b).clear_type(); } } } },
        { "VideoPublisherShutdown", "VideoCommands", "VideoMsg", 5,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherShutdown); },
            [](MessageLite& b) { fill_VideoPublisherShutdown(static_cast<VideoPublisherShutdown&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherShutdown&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoPublisherShutdown&>(b).clear_type(); } } } },
        { "VideoPublisherGetCaptureDevices", "VideoCommands", "VideoMsg", 6,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherGetCaptureDevices); },
            [](MessageLite& b) {
                fill_VideoPublisherGetCaptureDevices(static_cast<VideoPublisherGetCaptureDevices&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherGetCaptureDevices&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoPublisherGetCaptureDevices&>(b).clear_type(); } } } },
        { "VideoPublisherSelectCaptureDevice", "VideoCommands", "VideoMsg", 7,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherSelectCaptureDevice); },
            [](MessageLite& b) {
                fill_VideoPublisherSelectCaptureDevice(static_cast<VideoPublisherSelectCaptureDevice&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const VideoPublisherSelectCaptureDevice&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoPublisherSelectCaptureDevice&>(b).clear_type(); } } } },
        { "VideoPublisherSetDesiredCaptureSize", "VideoCommands", "VideoMsg", 8,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherSetDesiredCaptureSize); },
            [](MessageLite& b) {
                fill_VideoPublisherSetDesiredCaptureSize(
                    static_cast<VideoPublisherSetDesiredCaptureSize&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const VideoPublisherSetDesiredCaptureSize&>(b).type());
            },
            { { "type",
                [](MessageLite& b) {
                    static_cast<VideoPublisherSetDesiredCaptureSize&>(b).clear_type();
                } } } },
        { "VideoPublisherSetDesiredCaptureFps", "VideoCommands", "VideoMsg", 12,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherSetDesiredCaptureFps); },
            [](MessageLite& b) {
                fill_VideoPublisherSetDesiredCaptureFps(static_cast<VideoPublisherSetDesiredCaptureFps&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const VideoPublisherSetDesiredCaptureFps&>(b).type());
            },
            { { "type",
                [](MessageLite& b) {
                    static_cast<VideoPublisherSetDesiredCaptureFps&>(b).clear_type();
                } } } },
        { "VideoPublisherDowngradeLayer", "VideoCommands", "VideoMsg", 10,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherDowngradeLayer); },
            [](MessageLite& b) {
                fill_VideoPublisherDowngradeLayer(static_cast<VideoPublisherDowngradeLayer&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherDowngradeLayer&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoPublisherDowngradeLayer&>(b).clear_type(); } } } },
        { "VideoPublisherUpgradeLayer", "VideoCommands", "VideoMsg", 11,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherUpgradeLayer); },
            [](MessageLite& b) {
                fill_VideoPublisherUpgradeLayer(static_cast<VideoPublisherUpgradeLayer&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherUpgradeLayer&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoPublisherUpgradeLayer&>(b).clear_type(); } } } },
        { "VideoLocalLogEnable", "VideoCommands", "VideoMsg", 13,
            [] { return std::unique_ptr<MessageLite>(new VideoLocalLogEnable); },
            [](MessageLite& b) { fill_VideoLocalLogEnable(static_cast<VideoLocalLogEnable&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoLocalLogEnable&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoLocalLogEnable&>(b).clear_type(); } } } },
        { "VideoPublisherSetPreviewMirror", "VideoCommands", "VideoMsg", 14,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherSetPreviewMirror); },
            [](MessageLite& b) {
                fill_VideoPublisherSetPreviewMirror(static_cast<VideoPublisherSetPreviewMirror&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherSetPreviewMirror&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoPublisherSetPreviewMirror&>(b).clear_type(); } } } },
        { "VideoInit.WebcamBlackList", "VideoCommands", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new VideoInit_WebcamBlackList); },
            [](MessageLite& b) {
                fill_VideoInit_WebcamBlackList(static_cast<VideoInit_WebcamBlackList&>(b));
            },
            nullptr, {} },
        { "VideoInit", "VideoCommands", "VideoMsg", 15,
            [] { return std::unique_ptr<MessageLite>(new VideoInit); },
            [](MessageLite& b) { fill_VideoInit(static_cast<VideoInit&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoInit&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoInit&>(b).clear_type(); } } } },
        { "VideoViewerListShutdown", "VideoCommands", "VideoMsg", 16,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerListShutdown); },
            [](MessageLite& b) { fill_VideoViewerListShutdown(static_cast<VideoViewerListShutdown&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerListShutdown&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoViewerListShutdown&>(b).clear_type(); } } } },
        { "VideoViewerSetUpscaler", "VideoCommands", "VideoMsg", 17,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerSetUpscaler); },
            [](MessageLite& b) { fill_VideoViewerSetUpscaler(static_cast<VideoViewerSetUpscaler&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerSetUpscaler&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoViewerSetUpscaler&>(b).clear_type(); } } } },
        { "VideoPublisherPause", "VideoCommands", "VideoMsg", 20,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherPause); },
            [](MessageLite& b) { fill_VideoPublisherPause(static_cast<VideoPublisherPause&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherPause&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoPublisherPause&>(b).clear_type(); } } } },
        { "VideoPublisherResume", "VideoCommands", "VideoMsg", 21,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherResume); },
            [](MessageLite& b) { fill_VideoPublisherResume(static_cast<VideoPublisherResume&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherResume&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoPublisherResume&>(b).clear_type(); } } } },
        { "VideoExternalData", "VideoCommands", "VideoMsg", 22,
            [] { return std::unique_ptr<MessageLite>(new VideoExternalData); },
            [](MessageLite& b) { fill_VideoExternalData(static_cast<VideoExternalData&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoExternalData&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoExternalData&>(b).clear_type(); } },
                { "payload", [](MessageLite& b) { static_cast<VideoExternalData&>(b).clear_payload(); } } } },
        { "VideoVirtualBackground", "VideoCommands", "VideoMsg", 23,
            [] { return std::unique_ptr<MessageLite>(new VideoVirtualBackground); },
            [](MessageLite& b) { fill_VideoVirtualBackground(static_cast<VideoVirtualBackground&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoVirtualBackground&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoVirtualBackground&>(b).clear_type(); } },
                { "enabled",
                    [](MessageLite& b) { static_cast<VideoVirtualBackground&>(b).clear_enabled(); } } } },
        { "SetupWebrtcVideo", "VideoCommands", "VideoMsg", 24,
            [] { return std::unique_ptr<MessageLite>(new SetupWebrtcVideo); },
            [](MessageLite& b) { fill_SetupWebrtcVideo(static_cast<SetupWebrtcVideo&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SetupWebrtcVideo&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SetupWebrtcVideo&>(b).clear_type(); } },
                { "enabled", [](MessageLite& b) { static_cast<SetupWebrtcVideo&>(b).clear_enabled(); } } } },
        { "VideoEvt", "VideoEvents", "VideoEvt", 1, [] { return std::unique_ptr<MessageLite>(new VideoEvt); },
            [](MessageLite& b) { fill_VideoEvt(static_cast<VideoEvt&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoEvt&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoEvt&>(b).clear_type(); } } } },
        { "VideoViewerIntendedSizeChange", "VideoEvents", "VideoEvt", 1,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerIntendedSizeChange); },
            [](MessageLite& b) {
                fill_VideoViewerIntendedSizeChange(static_cast<VideoViewerIntendedSizeChange&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerIntendedSizeChange&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoViewerIntendedSizeChange&>(b).clear_type(); } } } },
        { "VideoViewerBuffering", "VideoEvents", "VideoEvt", 2,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerBuffering); },
            [](MessageLite& b) { fill_VideoViewerBuffering(static_cast<VideoViewerBuffering&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerBuffering&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoViewerBuffering&>(b).clear_type(); } } } },
        { "VideoViewerLost", "VideoEvents", "VideoEvt", 3,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerLost); },
            [](MessageLite& b) { fill_VideoViewerLost(static_cast<VideoViewerLost&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerLost&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoViewerLost&>(b).clear_type(); } } } },
        { "VideoViewerNextFrame", "VideoEvents", "VideoEvt", 4,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerNextFrame); },
            [](MessageLite& b) { fill_VideoViewerNextFrame(static_cast<VideoViewerNextFrame&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerNextFrame&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoViewerNextFrame&>(b).clear_type(); } } } },
        { "VideoViewerNextFrameMarker", "VideoEvents", "VideoEvt", 5,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerNextFrameMarker); },
            [](MessageLite& b) {
                fill_VideoViewerNextFrameMarker(static_cast<VideoViewerNextFrameMarker&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerNextFrameMarker&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoViewerNextFrameMarker&>(b).clear_type(); } } } },
        { "VideoPublisherCaptureDevice", "VideoEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherCaptureDevice); },
            [](MessageLite& b) {
                fill_VideoPublisherCaptureDevice(static_cast<VideoPublisherCaptureDevice&>(b));
            },
            nullptr, {} },
        { "VideoPublisherCaptureDeviceList", "VideoEvents", "VideoEvt", 6,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherCaptureDeviceList); },
            [](MessageLite& b) {
                fill_VideoPublisherCaptureDeviceList(static_cast<VideoPublisherCaptureDeviceList&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherCaptureDeviceList&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoPublisherCaptureDeviceList&>(b).clear_type(); } } } },
        { "VideoPublisherCaptureSelectDeviceReturn", "VideoEvents", "VideoEvt", 7,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherCaptureSelectDeviceReturn); },
            [](MessageLite& b) {
                fill_VideoPublisherCaptureSelectDeviceReturn(
                    static_cast<VideoPublisherCaptureSelectDeviceReturn&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const VideoPublisherCaptureSelectDeviceReturn&>(b).type());
            },
            { { "type",
                [](MessageLite& b) {
                    static_cast<VideoPublisherCaptureSelectDeviceReturn&>(b).clear_type();
                } } } },
        { "VideoViewerConnected", "VideoEvents", "VideoEvt", 9,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerConnected); },
            [](MessageLite& b) { fill_VideoViewerConnected(static_cast<VideoViewerConnected&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerConnected&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoViewerConnected&>(b).clear_type(); } },
                { "user_id",
                    [](MessageLite& b) { static_cast<VideoViewerConnected&>(b).clear_user_id(); } } } },
        { "VideoViewerPlaying", "VideoEvents", "VideoEvt", 10,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerPlaying); },
            [](MessageLite& b) { fill_VideoViewerPlaying(static_cast<VideoViewerPlaying&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerPlaying&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoViewerPlaying&>(b).clear_type(); } } } },
        { "VideoPublisherCaptureDeviceFailure", "VideoEvents", "VideoEvt", 11,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherCaptureDeviceFailure); },
            [](MessageLite& b) {
                fill_VideoPublisherCaptureDeviceFailure(static_cast<VideoPublisherCaptureDeviceFailure&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const VideoPublisherCaptureDeviceFailure&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<VideoPublisherCaptureDeviceFailure&>(b).clear_type(); } },
                { "error_code",
                    [](MessageLite& b) {
                        static_cast<VideoPublisherCaptureDeviceFailure&>(b).clear_error_code();
                    } } } },
        { "VideoPublisherConnected", "VideoEvents", "VideoEvt", 12,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherConnected); },
            [](MessageLite& b) { fill_VideoPublisherConnected(static_cast<VideoPublisherConnected&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherConnected&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoPublisherConnected&>(b).clear_type(); } } } },
        { "VideoPublisherDisconnected", "VideoEvents", "VideoEvt", 13,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherDisconnected); },
            [](MessageLite& b) {
                fill_VideoPublisherDisconnected(static_cast<VideoPublisherDisconnected&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherDisconnected&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoPublisherDisconnected&>(b).clear_type(); } } } },
        { "VideoUSBDeviceAdded", "VideoEvents", "VideoEvt", 14,
            [] { return std::unique_ptr<MessageLite>(new VideoUSBDeviceAdded); },
            [](MessageLite& b) { fill_VideoUSBDeviceAdded(static_cast<VideoUSBDeviceAdded&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoUSBDeviceAdded&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoUSBDeviceAdded&>(b).clear_type(); } } } },
        { "VideoUSBDeviceRemoved", "VideoEvents", "VideoEvt", 15,
            [] { return std::unique_ptr<MessageLite>(new VideoUSBDeviceRemoved); },
            [](MessageLite& b) { fill_VideoUSBDeviceRemoved(static_cast<VideoUSBDeviceRemoved&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoUSBDeviceRemoved&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<VideoUSBDeviceRemoved&>(b).clear_type(); } } } },
        { "VideoPublisherAuthenticated", "VideoEvents", "VideoEvt", 16,
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherAuthenticated); },
            [](MessageLite& b) {
                fill_VideoPublisherAuthenticated(static_cast<VideoPublisherAuthenticated&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoPublisherAuthenticated&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoPublisherAuthenticated&>(b).clear_type(); } } } },
        { "VideoViewerHasBlurredLayer", "VideoEvents", "VideoEvt", 17,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerHasBlurredLayer); },
            [](MessageLite& b) {
                fill_VideoViewerHasBlurredLayer(static_cast<VideoViewerHasBlurredLayer&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerHasBlurredLayer&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoViewerHasBlurredLayer&>(b).clear_type(); } } } },
        { "VideoViewerBlurredVideoStarted", "VideoEvents", "VideoEvt", 18,
            [] { return std::unique_ptr<MessageLite>(new VideoViewerBlurredVideoStarted); },
            [](MessageLite& b) {
                fill_VideoViewerBlurredVideoStarted(static_cast<VideoViewerBlurredVideoStarted&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const VideoViewerBlurredVideoStarted&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<VideoViewerBlurredVideoStarted&>(b).clear_type(); } } } },
        { "QosMsg", "QosMessages", "QosMsg", 1, [] { return std::unique_ptr<MessageLite>(new QosMsg); },
            [](MessageLite& b) { fill_QosMsg(static_cast<QosMsg&>(b)); },
            [](const MessageLite& b) { return static_cast<long long>(static_cast<const QosMsg&>(b).type()); },
            { { "type", [](MessageLite& b) { static_cast<QosMsg&>(b).clear_type(); } } } },
        { "QosSimpleLogMessage", "QosMessages", "QosMsg", 14,
            [] { return std::unique_ptr<MessageLite>(new QosSimpleLogMessage); },
            [](MessageLite& b) { fill_QosSimpleLogMessage(static_cast<QosSimpleLogMessage&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const QosSimpleLogMessage&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<QosSimpleLogMessage&>(b).clear_type(); } },
                { "text", [](MessageLite& b) { static_cast<QosSimpleLogMessage&>(b).clear_text(); } } } },
        { "QosStartup", "QosMessages", "QosMsg", 2,
            [] { return std::unique_ptr<MessageLite>(new QosStartup); },
            [](MessageLite& b) { fill_QosStartup(static_cast<QosStartup&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const QosStartup&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<QosStartup&>(b).clear_type(); } } } },
        { "QosFilters", "QosMessages", "QosMsg", 4,
            [] { return std::unique_ptr<MessageLite>(new QosFilters); },
            [](MessageLite& b) { fill_QosFilters(static_cast<QosFilters&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const QosFilters&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<QosFilters&>(b).clear_type(); } } } },
        { "QosRetry", "QosMessages", "QosMsg", 5, [] { return std::unique_ptr<MessageLite>(new QosRetry); },
            [](MessageLite& b) { fill_QosRetry(static_cast<QosRetry&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const QosRetry&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<QosRetry&>(b).clear_type(); } } } },
        { "QosUpdateInfo", "QosMessages", "QosMsg", 12,
            [] { return std::unique_ptr<MessageLite>(new QosUpdateInfo); },
            [](MessageLite& b) { fill_QosUpdateInfo(static_cast<QosUpdateInfo&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const QosUpdateInfo&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<QosUpdateInfo&>(b).clear_type(); } } } },
        { "QosCrashHandler", "QosMessages", "QosMsg", 6,
            [] { return std::unique_ptr<MessageLite>(new QosCrashHandler); },
            [](MessageLite& b) { fill_QosCrashHandler(static_cast<QosCrashHandler&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const QosCrashHandler&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<QosCrashHandler&>(b).clear_type(); } } } },
        { "QosDisableRestartAfterCrash", "QosMessages", "QosMsg", 13,
            [] { return std::unique_ptr<MessageLite>(new QosDisableRestartAfterCrash); },
            [](MessageLite& b) {
                fill_QosDisableRestartAfterCrash(static_cast<QosDisableRestartAfterCrash&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const QosDisableRestartAfterCrash&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<QosDisableRestartAfterCrash&>(b).clear_type(); } },
                { "disable",
                    [](MessageLite& b) {
                        static_cast<QosDisableRestartAfterCrash&>(b).clear_disable();
                    } } } },
        { "QosLogMessage", "QosLogMessage", "QosMsg", 9001,
            [] { return std::unique_ptr<MessageLite>(new QosLogMessage); },
            [](MessageLite& b) { fill_QosLogMessage(static_cast<QosLogMessage&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const QosLogMessage&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<QosLogMessage&>(b).clear_type(); } },
                { "category", [](MessageLite& b) { static_cast<QosLogMessage&>(b).clear_category(); } },
                { "event", [](MessageLite& b) { static_cast<QosLogMessage&>(b).clear_event(); } },
                { "severity", [](MessageLite& b) { static_cast<QosLogMessage&>(b).clear_severity(); } },
                { "value", [](MessageLite& b) { static_cast<QosLogMessage&>(b).clear_value(); } } } },
        { "SvrMsg", "ServerEvents", "SvrMsg", 1, [] { return std::unique_ptr<MessageLite>(new SvrMsg); },
            [](MessageLite& b) { fill_SvrMsg(static_cast<SvrMsg&>(b)); },
            [](const MessageLite& b) { return static_cast<long long>(static_cast<const SvrMsg&>(b).type()); },
            { { "type", [](MessageLite& b) { static_cast<SvrMsg&>(b).clear_type(); } } } },
        { "HLConnectionStatus", "ServerEvents", "SvrMsg", 99,
            [] { return std::unique_ptr<MessageLite>(new HLConnectionStatus); },
            [](MessageLite& b) { fill_HLConnectionStatus(static_cast<HLConnectionStatus&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const HLConnectionStatus&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<HLConnectionStatus&>(b).clear_type(); } },
                { "status", [](MessageLite& b) { static_cast<HLConnectionStatus&>(b).clear_status(); } } } },
        { "SvrConnStatus", "ServerEvents", "SvrMsg", 3,
            [] { return std::unique_ptr<MessageLite>(new SvrConnStatus); },
            [](MessageLite& b) { fill_SvrConnStatus(static_cast<SvrConnStatus&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrConnStatus&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrConnStatus&>(b).clear_type(); } } } },
        { "SvrCurrentServerConnectionInfo", "ServerEvents", "SvrMsg", 173,
            [] { return std::unique_ptr<MessageLite>(new SvrCurrentServerConnectionInfo); },
            [](MessageLite& b) {
                fill_SvrCurrentServerConnectionInfo(static_cast<SvrCurrentServerConnectionInfo&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrCurrentServerConnectionInfo&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrCurrentServerConnectionInfo&>(b).clear_type(); } } } },
        { "SvrReconnectViaSlkJtwTokenFailed", "ServerEvents", "SvrMsg", 180,
            [] { return std::unique_ptr<MessageLite>(new SvrReconnectViaSlkJtwTokenFailed); },
            [](MessageLite& b) {
                fill_SvrReconnectViaSlkJtwTokenFailed(static_cast<SvrReconnectViaSlkJtwTokenFailed&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrReconnectViaSlkJtwTokenFailed&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrReconnectViaSlkJtwTokenFailed&>(b).clear_type(); } } } },
        { "SvrLoginRelatedStatusChangesCompleted", "ServerEvents", "SvrMsg", 111,
            [] { return std::unique_ptr<MessageLite>(new SvrLoginRelatedStatusChangesCompleted); },
            [](MessageLite& b) {
                fill_SvrLoginRelatedStatusChangesCompleted(
                    static_cast<SvrLoginRelatedStatusChangesCompleted&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const SvrLoginRelatedStatusChangesCompleted&>(b).type());
            },
            { { "type",
                [](MessageLite& b) {
                    static_cast<SvrLoginRelatedStatusChangesCompleted&>(b).clear_type();
                } } } },
        { "SvrReturnCode", "ServerEvents", "SvrMsg", 13,
            [] { return std::unique_ptr<MessageLite>(new SvrReturnCode); },
            [](MessageLite& b) { fill_SvrReturnCode(static_cast<SvrReturnCode&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrReturnCode&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrReturnCode&>(b).clear_type(); } } } },
        { "SvrUserId", "ServerEvents", "SvrMsg", 1,
            [] { return std::unique_ptr<MessageLite>(new SvrUserId); },
            [](MessageLite& b) { fill_SvrUserId(static_cast<SvrUserId&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrUserId&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrUserId&>(b).clear_type(); } } } },
        { "SvrSecretQuestion", "ServerEvents", "SvrMsg", 11,
            [] { return std::unique_ptr<MessageLite>(new SvrSecretQuestion); },
            [](MessageLite& b) { fill_SvrSecretQuestion(static_cast<SvrSecretQuestion&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrSecretQuestion&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrSecretQuestion&>(b).clear_type(); } } } },
        { "SvrChallenge2FA", "ServerEvents", "SvrMsg", 181,
            [] { return std::unique_ptr<MessageLite>(new SvrChallenge2FA); },
            [](MessageLite& b) { fill_SvrChallenge2FA(static_cast<SvrChallenge2FA&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrChallenge2FA&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrChallenge2FA&>(b).clear_type(); } } } },
        { "SvrAuth2faPrompt", "ServerEvents", "SvrMsg", 176,
            [] { return std::unique_ptr<MessageLite>(new SvrAuth2faPrompt); },
            [](MessageLite& b) { fill_SvrAuth2faPrompt(static_cast<SvrAuth2faPrompt&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrAuth2faPrompt&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrAuth2faPrompt&>(b).clear_type(); } } } },
        { "SvrAuth2faLookupStatusOut", "ServerEvents", "SvrMsg", 175,
            [] { return std::unique_ptr<MessageLite>(new SvrAuth2faLookupStatusOut); },
            [](MessageLite& b) {
                fill_SvrAuth2faLookupStatusOut(static_cast<SvrAuth2faLookupStatusOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrAuth2faLookupStatusOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrAuth2faLookupStatusOut&>(b).clear_type(); } } } },
        { "SvrAuth2faInitUpdateOut", "ServerEvents", "SvrMsg", 183,
            [] { return std::unique_ptr<MessageLite>(new SvrAuth2faInitUpdateOut); },
            [](MessageLite& b) { fill_SvrAuth2faInitUpdateOut(static_cast<SvrAuth2faInitUpdateOut&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrAuth2faInitUpdateOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrAuth2faInitUpdateOut&>(b).clear_type(); } } } },
        { "SvrAuth2faUpdateStatusOut", "ServerEvents", "SvrMsg", 174,
            [] { return std::unique_ptr<MessageLite>(new SvrAuth2faUpdateStatusOut); },
            [](MessageLite& b) {
                fill_SvrAuth2faUpdateStatusOut(static_cast<SvrAuth2faUpdateStatusOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrAuth2faUpdateStatusOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrAuth2faUpdateStatusOut&>(b).clear_type(); } } } },
        { "SvrAuthFirebaseValidationOut", "ServerEvents", "SvrMsg", 170,
            [] { return std::unique_ptr<MessageLite>(new SvrAuthFirebaseValidationOut); },
            [](MessageLite& b) {
                fill_SvrAuthFirebaseValidationOut(static_cast<SvrAuthFirebaseValidationOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrAuthFirebaseValidationOut&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrAuthFirebaseValidationOut&>(b).clear_type(); } } } },
        { "SvrAuthFirebaseValidationOut.SvrAccounts", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrAuthFirebaseValidationOut_SvrAccounts); },
            [](MessageLite& b) {
                fill_SvrAuthFirebaseValidationOut_SvrAccounts(
                    static_cast<SvrAuthFirebaseValidationOut_SvrAccounts&>(b));
            },
            nullptr, {} },
        { "SvrAuthFirebaseLoginOut", "ServerEvents", "SvrMsg", 171,
            [] { return std::unique_ptr<MessageLite>(new SvrAuthFirebaseLoginOut); },
            [](MessageLite& b) { fill_SvrAuthFirebaseLoginOut(static_cast<SvrAuthFirebaseLoginOut&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrAuthFirebaseLoginOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrAuthFirebaseLoginOut&>(b).clear_type(); } } } },
        { "SvrAuthFirebaseRegistrationOut", "ServerEvents", "SvrMsg", 172,
            [] { return std::unique_ptr<MessageLite>(new SvrAuthFirebaseRegistrationOut); },
            [](MessageLite& b) {
                fill_SvrAuthFirebaseRegistrationOut(static_cast<SvrAuthFirebaseRegistrationOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrAuthFirebaseRegistrationOut&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrAuthFirebaseRegistrationOut&>(b).clear_type(); } } } },
        { "SvrInitiateCustomAuthOut", "ServerEvents", "SvrMsg", 184,
            [] { return std::unique_ptr<MessageLite>(new SvrInitiateCustomAuthOut); },
            [](MessageLite& b) { fill_SvrInitiateCustomAuthOut(static_cast<SvrInitiateCustomAuthOut&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrInitiateCustomAuthOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrInitiateCustomAuthOut&>(b).clear_type(); } } } },
        { "SvrValidateCustomAuthOut", "ServerEvents", "SvrMsg", 182,
            [] { return std::unique_ptr<MessageLite>(new SvrValidateCustomAuthOut); },
            [](MessageLite& b) { fill_SvrValidateCustomAuthOut(static_cast<SvrValidateCustomAuthOut&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrValidateCustomAuthOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrValidateCustomAuthOut&>(b).clear_type(); } } } },
        { "SvrOnetimeLoginChallenge", "ServerEvents", "SvrMsg", 127,
            [] { return std::unique_ptr<MessageLite>(new SvrOnetimeLoginChallenge); },
            [](MessageLite& b) { fill_SvrOnetimeLoginChallenge(static_cast<SvrOnetimeLoginChallenge&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrOnetimeLoginChallenge&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrOnetimeLoginChallenge&>(b).clear_type(); } } } },
        { "SvrBootstrapData", "ServerEvents", "SvrMsg", 102,
            [] { return std::unique_ptr<MessageLite>(new SvrBootstrapData); },
            [](MessageLite& b) { fill_SvrBootstrapData(static_cast<SvrBootstrapData&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrBootstrapData&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrBootstrapData&>(b).clear_type(); } },
                { "json", [](MessageLite& b) { static_cast<SvrBootstrapData&>(b).clear_json(); } } } },
        { "SvrBootstrapDataFailure", "ServerEvents", "SvrMsg", 178,
            [] { return std::unique_ptr<MessageLite>(new SvrBootstrapDataFailure); },
            [](MessageLite& b) { fill_SvrBootstrapDataFailure(static_cast<SvrBootstrapDataFailure&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrBootstrapDataFailure&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrBootstrapDataFailure&>(b).clear_type(); } },
                { "http_code",
                    [](MessageLite& b) { static_cast<SvrBootstrapDataFailure&>(b).clear_http_code(); } },
                { "curl_code",
                    [](MessageLite& b) { static_cast<SvrBootstrapDataFailure&>(b).clear_curl_code(); } } } },
        { "SvrBootstrapValueOverride", "ServerEvents", "SvrMsg", 124,
            [] { return std::unique_ptr<MessageLite>(new SvrBootstrapValueOverride); },
            [](MessageLite& b) {
                fill_SvrBootstrapValueOverride(static_cast<SvrBootstrapValueOverride&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrBootstrapValueOverride&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrBootstrapValueOverride&>(b).clear_type(); } },
                { "string_2",
                    [](MessageLite& b) { static_cast<SvrBootstrapValueOverride&>(b).clear_string_2(); } } } },
        { "SvrStartupData", "ServerEvents", "SvrMsg", 103,
            [] { return std::unique_ptr<MessageLite>(new SvrStartupData); },
            [](MessageLite& b) { fill_SvrStartupData(static_cast<SvrStartupData&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrStartupData&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrStartupData&>(b).clear_type(); } },
                { "startup_value",
                    [](MessageLite& b) { static_cast<SvrStartupData&>(b).clear_startup_value(); } } } },
        { "SvrVersionCheck", "ServerEvents", "SvrMsg", 96,
            [] { return std::unique_ptr<MessageLite>(new SvrVersionCheck); },
            [](MessageLite& b) { fill_SvrVersionCheck(static_cast<SvrVersionCheck&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrVersionCheck&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrVersionCheck&>(b).clear_type(); } } } },
        { "SvrUpdateNag", "ServerEvents", "SvrMsg", 129,
            [] { return std::unique_ptr<MessageLite>(new SvrUpdateNag); },
            [](MessageLite& b) { fill_SvrUpdateNag(static_cast<SvrUpdateNag&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrUpdateNag&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrUpdateNag&>(b).clear_type(); } },
                { "width", [](MessageLite& b) { static_cast<SvrUpdateNag&>(b).clear_width(); } },
                { "height", [](MessageLite& b) { static_cast<SvrUpdateNag&>(b).clear_height(); } },
                { "url", [](MessageLite& b) { static_cast<SvrUpdateNag&>(b).clear_url(); } } } },
        { "SvrQosRequestInfo", "ServerEvents", "SvrMsg", 120,
            [] { return std::unique_ptr<MessageLite>(new SvrQosRequestInfo); },
            [](MessageLite& b) { fill_SvrQosRequestInfo(static_cast<SvrQosRequestInfo&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrQosRequestInfo&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrQosRequestInfo&>(b).clear_type(); } } } },
        { "SvrDebugEventOut", "ServerEvents", "SvrMsg", 9100,
            [] { return std::unique_ptr<MessageLite>(new SvrDebugEventOut); },
            [](MessageLite& b) { fill_SvrDebugEventOut(static_cast<SvrDebugEventOut&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrDebugEventOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrDebugEventOut&>(b).clear_type(); } },
                { "string_2", [](MessageLite& b) { static_cast<SvrDebugEventOut&>(b).clear_string_2(); } },
                { "int_3", [](MessageLite& b) { static_cast<SvrDebugEventOut&>(b).clear_int_3(); } } } },
        { "SvrMyInfoUpdate", "ServerEvents", "SvrMsg", 128,
            [] { return std::unique_ptr<MessageLite>(new SvrMyInfoUpdate); },
            [](MessageLite& b) { fill_SvrMyInfoUpdate(static_cast<SvrMyInfoUpdate&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrMyInfoUpdate&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrMyInfoUpdate&>(b).clear_type(); } } } },
        { "SvrMyInfoFlags", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrMyInfoFlags); },
            [](MessageLite& b) { fill_SvrMyInfoFlags(static_cast<SvrMyInfoFlags&>(b)); }, nullptr, {} },
        { "SvrMyInfoFlags.SvrVdfRestrictions", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrMyInfoFlags_SvrVdfRestrictions); },
            [](MessageLite& b) {
                fill_SvrMyInfoFlags_SvrVdfRestrictions(static_cast<SvrMyInfoFlags_SvrVdfRestrictions&>(b));
            },
            nullptr, {} },
        { "SvrModeChange", "ServerEvents", "SvrMsg", 44,
            [] { return std::unique_ptr<MessageLite>(new SvrModeChange); },
            [](MessageLite& b) { fill_SvrModeChange(static_cast<SvrModeChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrModeChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrModeChange&>(b).clear_type(); } } } },
        { "SvrPrivacyChange", "ServerEvents", "SvrMsg", 55,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivacyChange); },
            [](MessageLite& b) { fill_SvrPrivacyChange(static_cast<SvrPrivacyChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrPrivacyChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrPrivacyChange&>(b).clear_type(); } } } },
        { "SvrPrivacyCheckOut", "ServerEvents", "SvrMsg", 121,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivacyCheckOut); },
            [](MessageLite& b) { fill_SvrPrivacyCheckOut(static_cast<SvrPrivacyCheckOut&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrPrivacyCheckOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrPrivacyCheckOut&>(b).clear_type(); } },
                { "uid", [](MessageLite& b) { static_cast<SvrPrivacyCheckOut&>(b).clear_uid(); } },
                { "privacy_enabled",
                    [](MessageLite& b) { static_cast<SvrPrivacyCheckOut&>(b).clear_privacy_enabled(); } } } },
        { "SvrReddotSettingsChange", "ServerEvents", "SvrMsg", 168,
            [] { return std::unique_ptr<MessageLite>(new SvrReddotSettingsChange); },
            [](MessageLite& b) { fill_SvrReddotSettingsChange(static_cast<SvrReddotSettingsChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrReddotSettingsChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrReddotSettingsChange&>(b).clear_type(); } } } },
        { "SvrMentionsGlobalNotificationsMute", "ServerEvents", "SvrMsg", 214,
            [] { return std::unique_ptr<MessageLite>(new SvrMentionsGlobalNotificationsMute); },
            [](MessageLite& b) {
                fill_SvrMentionsGlobalNotificationsMute(static_cast<SvrMentionsGlobalNotificationsMute&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const SvrMentionsGlobalNotificationsMute&>(b).type());
            },
            { { "type",
                [](MessageLite& b) {
                    static_cast<SvrMentionsGlobalNotificationsMute&>(b).clear_type();
                } } } },
        { "SvrUpdateCacheData", "ServerEvents", "SvrMsg", 215,
            [] { return std::unique_ptr<MessageLite>(new SvrUpdateCacheData); },
            [](MessageLite& b) { fill_SvrUpdateCacheData(static_cast<SvrUpdateCacheData&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrUpdateCacheData&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrUpdateCacheData&>(b).clear_type(); } },
                { "operation",
                    [](MessageLite& b) { static_cast<SvrUpdateCacheData&>(b).clear_operation(); } },
                { "key", [](MessageLite& b) { static_cast<SvrUpdateCacheData&>(b).clear_key(); } } } },
        { "SvrPayStatusChange", "ServerEvents", "SvrMsg", 27,
            [] { return std::unique_ptr<MessageLite>(new SvrPayStatusChange); },
            [](MessageLite& b) { fill_SvrPayStatusChange(static_cast<SvrPayStatusChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrPayStatusChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrPayStatusChange&>(b).clear_type(); } } } },
        { "SvrSubscriptionExpiring", "ServerEvents", "SvrMsg", 28,
            [] { return std::unique_ptr<MessageLite>(new SvrSubscriptionExpiring); },
            [](MessageLite& b) { fill_SvrSubscriptionExpiring(static_cast<SvrSubscriptionExpiring&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrSubscriptionExpiring&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrSubscriptionExpiring&>(b).clear_type(); } } } },
        { "SvrCrownLevelChange", "ServerEvents", "SvrMsg", 53,
            [] { return std::unique_ptr<MessageLite>(new SvrCrownLevelChange); },
            [](MessageLite& b) { fill_SvrCrownLevelChange(static_cast<SvrCrownLevelChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrCrownLevelChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrCrownLevelChange&>(b).clear_type(); } } } },
        { "SvrFlairIconUpdate", "ServerEvents", "SvrMsg", 100,
            [] { return std::unique_ptr<MessageLite>(new SvrFlairIconUpdate); },
            [](MessageLite& b) { fill_SvrFlairIconUpdate(static_cast<SvrFlairIconUpdate&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrFlairIconUpdate&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrFlairIconUpdate&>(b).clear_type(); } },
                { "uid", [](MessageLite& b) { static_cast<SvrFlairIconUpdate&>(b).clear_uid(); } } } },
        { "SvrBigSpenderLevelChange", "ServerEvents", "SvrMsg", 166,
            [] { return std::unique_ptr<MessageLite>(new SvrBigSpenderLevelChange); },
            [](MessageLite& b) { fill_SvrBigSpenderLevelChange(static_cast<SvrBigSpenderLevelChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrBigSpenderLevelChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrBigSpenderLevelChange&>(b).clear_type(); } } } },
        { "SvrGroupAchievementLevelChange", "ServerEvents", "SvrMsg", 130,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupAchievementLevelChange); },
            [](MessageLite& b) {
                fill_SvrGroupAchievementLevelChange(static_cast<SvrGroupAchievementLevelChange&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupAchievementLevelChange&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<SvrGroupAchievementLevelChange&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) {
                        static_cast<SvrGroupAchievementLevelChange&>(b).clear_group_id();
                    } },
                { "achievement_level",
                    [](MessageLite& b) {
                        static_cast<SvrGroupAchievementLevelChange&>(b).clear_achievement_level();
                    } } } },
        { "SvrColorLegend", "ServerEvents", "SvrMsg", 98,
            [] { return std::unique_ptr<MessageLite>(new SvrColorLegend); },
            [](MessageLite& b) { fill_SvrColorLegend(static_cast<SvrColorLegend&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrColorLegend&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrColorLegend&>(b).clear_type(); } } } },
        { "SvrColorLegendItem", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrColorLegendItem); },
            [](MessageLite& b) { fill_SvrColorLegendItem(static_cast<SvrColorLegendItem&>(b)); }, nullptr,
            {} },
        { "SvrInAppPurchaseGetProductsV2Out", "ServerEvents", "SvrMsg", 155,
            [] { return std::unique_ptr<MessageLite>(new SvrInAppPurchaseGetProductsV2Out); },
            [](MessageLite& b) {
                fill_SvrInAppPurchaseGetProductsV2Out(static_cast<SvrInAppPurchaseGetProductsV2Out&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrInAppPurchaseGetProductsV2Out&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrInAppPurchaseGetProductsV2Out&>(b).clear_type(); } } } },
        { "InAppPurchaseProduct", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new InAppPurchaseProduct); },
            [](MessageLite& b) { fill_InAppPurchaseProduct(static_cast<InAppPurchaseProduct&>(b)); }, nullptr,
            {} },
        { "SvrBuddyList", "ServerEvents", "SvrMsg", 2,
            [] { return std::unique_ptr<MessageLite>(new SvrBuddyList); },
            [](MessageLite& b) { fill_SvrBuddyList(static_cast<SvrBuddyList&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrBuddyList&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrBuddyList&>(b).clear_type(); } } } },
        { "SvrBuddy", "ServerEvents", nullptr, -1, [] { return std::unique_ptr<MessageLite>(new SvrBuddy); },
            [](MessageLite& b) { fill_SvrBuddy(static_cast<SvrBuddy&>(b)); }, nullptr, {} },
        { "SvrUIDStateChange", "ServerEvents", "SvrMsg", 10,
            [] { return std::unique_ptr<MessageLite>(new SvrUIDStateChange); },
            [](MessageLite& b) { fill_SvrUIDStateChange(static_cast<SvrUIDStateChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrUIDStateChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrUIDStateChange&>(b).clear_type(); } },
                { "broadcast_groups.table_id",
                    [](MessageLite& b) {
                        static_cast<SvrUIDStateChange&>(b).mutable_broadcast_groups(0)->clear_table_id();
                    } } } },
        { "SvrForgetUID", "ServerEvents", "SvrMsg", 75,
            [] { return std::unique_ptr<MessageLite>(new SvrForgetUID); },
            [](MessageLite& b) { fill_SvrForgetUID(static_cast<SvrForgetUID&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrForgetUID&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrForgetUID&>(b).clear_type(); } } } },
        { "SvrBlockUIDStatus", "ServerEvents", "SvrMsg", 62,
            [] { return std::unique_ptr<MessageLite>(new SvrBlockUIDStatus); },
            [](MessageLite& b) { fill_SvrBlockUIDStatus(static_cast<SvrBlockUIDStatus&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrBlockUIDStatus&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrBlockUIDStatus&>(b).clear_type(); } } } },
        { "SvrListBlockedUIDs", "ServerEvents", "SvrMsg", 87,
            [] { return std::unique_ptr<MessageLite>(new SvrListBlockedUIDs); },
            [](MessageLite& b) { fill_SvrListBlockedUIDs(static_cast<SvrListBlockedUIDs&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrListBlockedUIDs&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrListBlockedUIDs&>(b).clear_type(); } } } },
        { "SvrListBlockedUIDsResponse", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrListBlockedUIDsResponse); },
            [](MessageLite& b) {
                fill_SvrListBlockedUIDsResponse(static_cast<SvrListBlockedUIDsResponse&>(b));
            },
            nullptr, {} },
        { "SvrSearchForUID", "ServerEvents", "SvrMsg", 7,
            [] { return std::unique_ptr<MessageLite>(new SvrSearchForUID); },
            [](MessageLite& b) { fill_SvrSearchForUID(static_cast<SvrSearchForUID&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrSearchForUID&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrSearchForUID&>(b).clear_type(); } } } },
        { "SvrSearchForUIDResponse", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrSearchForUIDResponse); },
            [](MessageLite& b) { fill_SvrSearchForUIDResponse(static_cast<SvrSearchForUIDResponse&>(b)); },
            nullptr, {} },
        { "SvrMultiUsersGeneralInfo", "ServerEvents", "SvrMsg", 110,
            [] { return std::unique_ptr<MessageLite>(new SvrMultiUsersGeneralInfo); },
            [](MessageLite& b) { fill_SvrMultiUsersGeneralInfo(static_cast<SvrMultiUsersGeneralInfo&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrMultiUsersGeneralInfo&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrMultiUsersGeneralInfo&>(b).clear_type(); } },
                { "users.type",
                    [](MessageLite& b) {
                        static_cast<SvrMultiUsersGeneralInfo&>(b).mutable_users(0)->clear_type();
                    } } } },
        { "SvrUserGeneralInfo", "ServerEvents", "SvrMsg", 1,
            [] { return std::unique_ptr<MessageLite>(new SvrUserGeneralInfo); },
            [](MessageLite& b) { fill_SvrUserGeneralInfo(static_cast<SvrUserGeneralInfo&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrUserGeneralInfo&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrUserGeneralInfo&>(b).clear_type(); } },
                { "uid", [](MessageLite& b) { static_cast<SvrUserGeneralInfo&>(b).clear_uid(); } } } },
        { "SvrAddBuddyByInviteCodeOut", "ServerEvents", "SvrMsg", 151,
            [] { return std::unique_ptr<MessageLite>(new SvrAddBuddyByInviteCodeOut); },
            [](MessageLite& b) {
                fill_SvrAddBuddyByInviteCodeOut(static_cast<SvrAddBuddyByInviteCodeOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrAddBuddyByInviteCodeOut&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrAddBuddyByInviteCodeOut&>(b).clear_type(); } } } },
        { "SvrLiveNotifications", "ServerEvents", "SvrMsg", 125,
            [] { return std::unique_ptr<MessageLite>(new SvrLiveNotifications); },
            [](MessageLite& b) { fill_SvrLiveNotifications(static_cast<SvrLiveNotifications&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrLiveNotifications&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrLiveNotifications&>(b).clear_type(); } },
                { "send_enabled",
                    [](MessageLite& b) { static_cast<SvrLiveNotifications&>(b).clear_send_enabled(); } },
                { "receive_enabled",
                    [](MessageLite& b) { static_cast<SvrLiveNotifications&>(b).clear_receive_enabled(); } },
                { "users.uid",
                    [](MessageLite& b) {
                        static_cast<SvrLiveNotifications&>(b).mutable_users(0)->clear_uid();
                    } } } },
        { "SvrLiveNotifications.UserInfo", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrLiveNotifications_UserInfo); },
            [](MessageLite& b) {
                fill_SvrLiveNotifications_UserInfo(static_cast<SvrLiveNotifications_UserInfo&>(b));
            },
            nullptr,
            { { "uid", [](MessageLite& b) { static_cast<SvrLiveNotifications_UserInfo&>(b).clear_uid(); } },
                { "enabled",
                    [](MessageLite& b) {
                        static_cast<SvrLiveNotifications_UserInfo&>(b).clear_enabled();
                    } } } },
        { "SvrUserYouAreFollowingWentLive", "ServerEvents", "SvrMsg", 126,
            [] { return std::unique_ptr<MessageLite>(new SvrUserYouAreFollowingWentLive); },
            [](MessageLite& b) {
                fill_SvrUserYouAreFollowingWentLive(static_cast<SvrUserYouAreFollowingWentLive&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrUserYouAreFollowingWentLive&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<SvrUserYouAreFollowingWentLive&>(b).clear_type(); } },
                { "uid",
                    [](MessageLite& b) { static_cast<SvrUserYouAreFollowingWentLive&>(b).clear_uid(); } },
                { "nickname",
                    [](MessageLite& b) {
                        static_cast<SvrUserYouAreFollowingWentLive&>(b).clear_nickname();
                    } },
                { "table_id",
                    [](MessageLite& b) {
                        static_cast<SvrUserYouAreFollowingWentLive&>(b).clear_table_id();
                    } } } },
        { "SvrUserStartedViewingYou", "ServerEvents", "SvrMsg", 106,
            [] { return std::unique_ptr<MessageLite>(new SvrUserStartedViewingYou); },
            [](MessageLite& b) { fill_SvrUserStartedViewingYou(static_cast<SvrUserStartedViewingYou&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrUserStartedViewingYou&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrUserStartedViewingYou&>(b).clear_type(); } },
                { "uid", [](MessageLite& b) { static_cast<SvrUserStartedViewingYou&>(b).clear_uid(); } },
                { "int_3",
                    [](MessageLite& b) { static_cast<SvrUserStartedViewingYou&>(b).clear_int_3(); } } } },
        { "SvrUserFollowedRoom", "ServerEvents", "SvrMsg", 97,
            [] { return std::unique_ptr<MessageLite>(new SvrUserFollowedRoom); },
            [](MessageLite& b) { fill_SvrUserFollowedRoom(static_cast<SvrUserFollowedRoom&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrUserFollowedRoom&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrUserFollowedRoom&>(b).clear_type(); } } } },
        { "SvrOneToOneCallMissed", "ServerEvents", "SvrMsg", 220,
            [] { return std::unique_ptr<MessageLite>(new SvrOneToOneCallMissed); },
            [](MessageLite& b) { fill_SvrOneToOneCallMissed(static_cast<SvrOneToOneCallMissed&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrOneToOneCallMissed&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrOneToOneCallMissed&>(b).clear_type(); } } } },
        { "SvrInfoDialog", "ServerEvents", "SvrMsg", 4,
            [] { return std::unique_ptr<MessageLite>(new SvrInfoDialog); },
            [](MessageLite& b) { fill_SvrInfoDialog(static_cast<SvrInfoDialog&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrInfoDialog&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrInfoDialog&>(b).clear_type(); } } } },
        { "SvrInfoDialogWUrl", "ServerEvents", "SvrMsg", 79,
            [] { return std::unique_ptr<MessageLite>(new SvrInfoDialogWUrl); },
            [](MessageLite& b) { fill_SvrInfoDialogWUrl(static_cast<SvrInfoDialogWUrl&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrInfoDialogWUrl&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrInfoDialogWUrl&>(b).clear_type(); } } } },
        { "SvrShowUrlInBrowser", "ServerEvents", "SvrMsg", 105,
            [] { return std::unique_ptr<MessageLite>(new SvrShowUrlInBrowser); },
            [](MessageLite& b) { fill_SvrShowUrlInBrowser(static_cast<SvrShowUrlInBrowser&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrShowUrlInBrowser&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrShowUrlInBrowser&>(b).clear_type(); } },
                { "url", [](MessageLite& b) { static_cast<SvrShowUrlInBrowser&>(b).clear_url(); } },
                { "use_sson", [](MessageLite& b) { static_cast<SvrShowUrlInBrowser&>(b).clear_use_sson(); } },
                { "use_default_browser",
                    [](MessageLite& b) {
                        static_cast<SvrShowUrlInBrowser&>(b).clear_use_default_browser();
                    } } } },
        { "SvrNotificationGeneric", "ServerEvents", "SvrMsg", 104,
            [] { return std::unique_ptr<MessageLite>(new SvrNotificationGeneric); },
            [](MessageLite& b) { fill_SvrNotificationGeneric(static_cast<SvrNotificationGeneric&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrNotificationGeneric&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrNotificationGeneric&>(b).clear_type(); } } } },
        { "SvrServerPushMessage", "ServerEvents", "SvrMsg", 67,
            [] { return std::unique_ptr<MessageLite>(new SvrServerPushMessage); },
            [](MessageLite& b) { fill_SvrServerPushMessage(static_cast<SvrServerPushMessage&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrServerPushMessage&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrServerPushMessage&>(b).clear_type(); } } } },
        { "SvrRefreshWebPage", "ServerEvents", "SvrMsg", 113,
            [] { return std::unique_ptr<MessageLite>(new SvrRefreshWebPage); },
            [](MessageLite& b) { fill_SvrRefreshWebPage(static_cast<SvrRefreshWebPage&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrRefreshWebPage&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrRefreshWebPage&>(b).clear_type(); } },
                { "target", [](MessageLite& b) { static_cast<SvrRefreshWebPage&>(b).clear_target(); } },
                { "url", [](MessageLite& b) { static_cast<SvrRefreshWebPage&>(b).clear_url(); } } } },
        { "SvrInstantMessage", "ServerEvents", "SvrMsg", 8,
            [] { return std::unique_ptr<MessageLite>(new SvrInstantMessage); },
            [](MessageLite& b) { fill_SvrInstantMessage(static_cast<SvrInstantMessage&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrInstantMessage&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrInstantMessage&>(b).clear_type(); } } } },
        { "SvrIMWData", "ServerEvents", "SvrMsg", 76,
            [] { return std::unique_ptr<MessageLite>(new SvrIMWData); },
            [](MessageLite& b) { fill_SvrIMWData(static_cast<SvrIMWData&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrIMWData&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrIMWData&>(b).clear_type(); } } } },
        { "SvrMessageJson", "ServerEvents", "SvrMsg", 18,
            [] { return std::unique_ptr<MessageLite>(new SvrMessageJson); },
            [](MessageLite& b) { fill_SvrMessageJson(static_cast<SvrMessageJson&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrMessageJson&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrMessageJson&>(b).clear_type(); } } } },
        { "SvrInstantMessageConfirm", "ServerEvents", "SvrMsg", 203,
            [] { return std::unique_ptr<MessageLite>(new SvrInstantMessageConfirm); },
            [](MessageLite& b) { fill_SvrInstantMessageConfirm(static_cast<SvrInstantMessageConfirm&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrInstantMessageConfirm&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrInstantMessageConfirm&>(b).clear_type(); } } } },
        { "SvrMessageConfirmOut", "ServerEvents", "SvrMsg", 153,
            [] { return std::unique_ptr<MessageLite>(new SvrMessageConfirmOut); },
            [](MessageLite& b) { fill_SvrMessageConfirmOut(static_cast<SvrMessageConfirmOut&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrMessageConfirmOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrMessageConfirmOut&>(b).clear_type(); } } } },
        { "SvrWebFileTransferV2Out", "ServerEvents", "SvrMsg", 157,
            [] { return std::unique_ptr<MessageLite>(new SvrWebFileTransferV2Out); },
            [](MessageLite& b) { fill_SvrWebFileTransferV2Out(static_cast<SvrWebFileTransferV2Out&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrWebFileTransferV2Out&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrWebFileTransferV2Out&>(b).clear_type(); } } } },
        { "SvrActiveIMSession", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrActiveIMSession); },
            [](MessageLite& b) { fill_SvrActiveIMSession(static_cast<SvrActiveIMSession&>(b)); }, nullptr,
            {} },
        { "SvrConversations", "ServerEvents", "SvrMsg", 201,
            [] { return std::unique_ptr<MessageLite>(new SvrConversations); },
            [](MessageLite& b) { fill_SvrConversations(static_cast<SvrConversations&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrConversations&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrConversations&>(b).clear_type(); } } } },
        { "SvrIm", "ServerEvents", nullptr, -1, [] { return std::unique_ptr<MessageLite>(new SvrIm); },
            [](MessageLite& b) { fill_SvrIm(static_cast<SvrIm&>(b)); }, nullptr, {} },
        { "SvrConversationDelete", "ServerEvents", "SvrMsg", 207,
            [] { return std::unique_ptr<MessageLite>(new SvrConversationDelete); },
            [](MessageLite& b) { fill_SvrConversationDelete(static_cast<SvrConversationDelete&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrConversationDelete&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrConversationDelete&>(b).clear_type(); } } } },
        { "SvrConversationsClear", "ServerEvents", "SvrMsg", 206,
            [] { return std::unique_ptr<MessageLite>(new SvrConversationsClear); },
            [](MessageLite& b) { fill_SvrConversationsClear(static_cast<SvrConversationsClear&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrConversationsClear&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrConversationsClear&>(b).clear_type(); } } } },
        { "SvrConversationDeleteConfirm", "ServerEvents", "SvrMsg", 202,
            [] { return std::unique_ptr<MessageLite>(new SvrConversationDeleteConfirm); },
            [](MessageLite& b) {
                fill_SvrConversationDeleteConfirm(static_cast<SvrConversationDeleteConfirm&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrConversationDeleteConfirm&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrConversationDeleteConfirm&>(b).clear_type(); } } } },
        { "SvrConversationCleaned", "ServerEvents", "SvrMsg", 211,
            [] { return std::unique_ptr<MessageLite>(new SvrConversationCleaned); },
            [](MessageLite& b) { fill_SvrConversationCleaned(static_cast<SvrConversationCleaned&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrConversationCleaned&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrConversationCleaned&>(b).clear_type(); } } } },
        { "SvrImControlHistoryResult", "ServerEvents", "SvrMsg", 204,
            [] { return std::unique_ptr<MessageLite>(new SvrImControlHistoryResult); },
            [](MessageLite& b) {
                fill_SvrImControlHistoryResult(static_cast<SvrImControlHistoryResult&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrImControlHistoryResult&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrImControlHistoryResult&>(b).clear_type(); } },
                { "action",
                    [](MessageLite& b) { static_cast<SvrImControlHistoryResult&>(b).clear_action(); } },
                { "im_id", [](MessageLite& b) { static_cast<SvrImControlHistoryResult&>(b).clear_im_id(); } },
                { "result",
                    [](MessageLite& b) { static_cast<SvrImControlHistoryResult&>(b).clear_result(); } } } },
        { "SvrImHistoryAction", "ServerEvents", "SvrMsg", 205,
            [] { return std::unique_ptr<MessageLite>(new SvrImHistoryAction); },
            [](MessageLite& b) { fill_SvrImHistoryAction(static_cast<SvrImHistoryAction&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrImHistoryAction&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrImHistoryAction&>(b).clear_type(); } },
                { "action", [](MessageLite& b) { static_cast<SvrImHistoryAction&>(b).clear_action(); } },
                { "im_id", [](MessageLite& b) { static_cast<SvrImHistoryAction&>(b).clear_im_id(); } },
                { "uid", [](MessageLite& b) { static_cast<SvrImHistoryAction&>(b).clear_uid(); } },
                { "message_id",
                    [](MessageLite& b) { static_cast<SvrImHistoryAction&>(b).clear_message_id(); } },
                { "timestamp",
                    [](MessageLite& b) { static_cast<SvrImHistoryAction&>(b).clear_timestamp(); } } } },
        { "SvrImMessageDeleteResult", "ServerEvents", "SvrMsg", 209,
            [] { return std::unique_ptr<MessageLite>(new SvrImMessageDeleteResult); },
            [](MessageLite& b) { fill_SvrImMessageDeleteResult(static_cast<SvrImMessageDeleteResult&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrImMessageDeleteResult&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrImMessageDeleteResult&>(b).clear_type(); } },
                { "result",
                    [](MessageLite& b) { static_cast<SvrImMessageDeleteResult&>(b).clear_result(); } },
                { "im_id", [](MessageLite& b) { static_cast<SvrImMessageDeleteResult&>(b).clear_im_id(); } },
                { "message_id",
                    [](MessageLite& b) {
                        static_cast<SvrImMessageDeleteResult&>(b).clear_message_id();
                    } } } },
        { "SvrImMessageEditResult", "ServerEvents", "SvrMsg", 208,
            [] { return std::unique_ptr<MessageLite>(new SvrImMessageEditResult); },
            [](MessageLite& b) { fill_SvrImMessageEditResult(static_cast<SvrImMessageEditResult&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrImMessageEditResult&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrImMessageEditResult&>(b).clear_type(); } },
                { "result", [](MessageLite& b) { static_cast<SvrImMessageEditResult&>(b).clear_result(); } },
                { "im_id", [](MessageLite& b) { static_cast<SvrImMessageEditResult&>(b).clear_im_id(); } },
                { "message_id",
                    [](MessageLite& b) { static_cast<SvrImMessageEditResult&>(b).clear_message_id(); } } } },
        { "SvrImMessageUpdate", "ServerEvents", "SvrMsg", 210,
            [] { return std::unique_ptr<MessageLite>(new SvrImMessageUpdate); },
            [](MessageLite& b) { fill_SvrImMessageUpdate(static_cast<SvrImMessageUpdate&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrImMessageUpdate&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrImMessageUpdate&>(b).clear_type(); } },
                { "im_id", [](MessageLite& b) { static_cast<SvrImMessageUpdate&>(b).clear_im_id(); } },
                { "message_json",
                    [](MessageLite& b) { static_cast<SvrImMessageUpdate&>(b).clear_message_json(); } } } },
        { "SvrImUrlMetadataUpdated", "ServerEvents", "SvrMsg", 216,
            [] { return std::unique_ptr<MessageLite>(new SvrImUrlMetadataUpdated); },
            [](MessageLite& b) { fill_SvrImUrlMetadataUpdated(static_cast<SvrImUrlMetadataUpdated&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrImUrlMetadataUpdated&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrImUrlMetadataUpdated&>(b).clear_type(); } } } },
        { "SvrImMessageReported", "ServerEvents", "SvrMsg", 217,
            [] { return std::unique_ptr<MessageLite>(new SvrImMessageReported); },
            [](MessageLite& b) { fill_SvrImMessageReported(static_cast<SvrImMessageReported&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrImMessageReported&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrImMessageReported&>(b).clear_type(); } } } },
        { "SvrHistoryServiceTokenRequestOut", "ServerEvents", "SvrMsg", 200,
            [] { return std::unique_ptr<MessageLite>(new SvrHistoryServiceTokenRequestOut); },
            [](MessageLite& b) {
                fill_SvrHistoryServiceTokenRequestOut(static_cast<SvrHistoryServiceTokenRequestOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrHistoryServiceTokenRequestOut&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrHistoryServiceTokenRequestOut&>(b).clear_type(); } } } },
        { "SvrMsgCast", "ServerEvents", "SvrMsg", 122,
            [] { return std::unique_ptr<MessageLite>(new SvrMsgCast); },
            [](MessageLite& b) { fill_SvrMsgCast(static_cast<SvrMsgCast&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrMsgCast&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrMsgCast&>(b).clear_type(); } },
                { "banner_text", [](MessageLite& b) { static_cast<SvrMsgCast&>(b).clear_banner_text(); } },
                { "message_html", [](MessageLite& b) { static_cast<SvrMsgCast&>(b).clear_message_html(); } },
                { "buttons.label",
                    [](MessageLite& b) {
                        static_cast<SvrMsgCast&>(b).mutable_buttons(0)->clear_label();
                    } } } },
        { "SvrMsgCastButton", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrMsgCastButton); },
            [](MessageLite& b) { fill_SvrMsgCastButton(static_cast<SvrMsgCastButton&>(b)); }, nullptr,
            { { "label", [](MessageLite& b) { static_cast<SvrMsgCastButton&>(b).clear_label(); } },
                { "url", [](MessageLite& b) { static_cast<SvrMsgCastButton&>(b).clear_url(); } } } },
        { "SvrMsgContext", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrMsgContext); },
            [](MessageLite& b) { fill_SvrMsgContext(static_cast<SvrMsgContext&>(b)); }, nullptr, {} },
        { "SvrGroupJoin", "ServerEvents", "SvrMsg", 17,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupJoin); },
            [](MessageLite& b) { fill_SvrGroupJoin(static_cast<SvrGroupJoin&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupJoin&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupJoin&>(b).clear_type(); } },
                { "recent_gifters.int_1",
                    [](MessageLite& b) {
                        static_cast<SvrGroupJoin&>(b).mutable_recent_gifters(0)->clear_int_1();
                    } },
                { "video.video_id",
                    [](MessageLite& b) { static_cast<SvrGroupJoin&>(b).mutable_video()->clear_video_id(); } },
                { "room_options.int_1",
                    [](MessageLite& b) {
                        static_cast<SvrGroupJoin&>(b).mutable_room_options()->clear_int_1();
                    } } } },
        { "RoomOptions", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new RoomOptions); },
            [](MessageLite& b) { fill_RoomOptions(static_cast<RoomOptions&>(b)); }, nullptr,
            { { "int_1", [](MessageLite& b) { static_cast<RoomOptions&>(b).clear_int_1(); } },
                { "bool_2", [](MessageLite& b) { static_cast<RoomOptions&>(b).clear_bool_2(); } },
                { "int_3", [](MessageLite& b) { static_cast<RoomOptions&>(b).clear_int_3(); } } } },
        { "SvrGroupRecentGifters", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupRecentGifters); },
            [](MessageLite& b) { fill_SvrGroupRecentGifters(static_cast<SvrGroupRecentGifters&>(b)); },
            nullptr,
            { { "int_1", [](MessageLite& b) { static_cast<SvrGroupRecentGifters&>(b).clear_int_1(); } },
                { "string_2",
                    [](MessageLite& b) { static_cast<SvrGroupRecentGifters&>(b).clear_string_2(); } },
                { "int_3", [](MessageLite& b) { static_cast<SvrGroupRecentGifters&>(b).clear_int_3(); } } } },
        { "GroupMember", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new GroupMember); },
            [](MessageLite& b) { fill_GroupMember(static_cast<GroupMember&>(b)); }, nullptr, {} },
        { "SvrGroupMember", "ServerEvents", "SvrMsg", 19,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupMember); },
            [](MessageLite& b) { fill_SvrGroupMember(static_cast<SvrGroupMember&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupMember&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupMember&>(b).clear_type(); } } } },
        { "SvrGroupHasNewMember", "ServerEvents", "SvrMsg", 22,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupHasNewMember); },
            [](MessageLite& b) { fill_SvrGroupHasNewMember(static_cast<SvrGroupHasNewMember&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupHasNewMember&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupHasNewMember&>(b).clear_type(); } },
                { "member",
                    [](MessageLite& b) { static_cast<SvrGroupHasNewMember&>(b).clear_member(); } } } },
        { "SvrGroupLostMember", "ServerEvents", "SvrMsg", 20,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupLostMember); },
            [](MessageLite& b) { fill_SvrGroupLostMember(static_cast<SvrGroupLostMember&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupLostMember&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupLostMember&>(b).clear_type(); } } } },
        { "SvrGroupBounceUID", "ServerEvents", "SvrMsg", 43,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupBounceUID); },
            [](MessageLite& b) { fill_SvrGroupBounceUID(static_cast<SvrGroupBounceUID&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupBounceUID&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupBounceUID&>(b).clear_type(); } } } },
        { "SvrGroupIsLocked", "ServerEvents", "SvrMsg", 59,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupIsLocked); },
            [](MessageLite& b) { fill_SvrGroupIsLocked(static_cast<SvrGroupIsLocked&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupIsLocked&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupIsLocked&>(b).clear_type(); } } } },
        { "SvrGroupJoinPrivateRequiresLockword", "ServerEvents", "SvrMsg", 137,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupJoinPrivateRequiresLockword); },
            [](MessageLite& b) {
                fill_SvrGroupJoinPrivateRequiresLockword(
                    static_cast<SvrGroupJoinPrivateRequiresLockword&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const SvrGroupJoinPrivateRequiresLockword&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<SvrGroupJoinPrivateRequiresLockword&>(b).clear_type(); } },
                { "string_2",
                    [](MessageLite& b) {
                        static_cast<SvrGroupJoinPrivateRequiresLockword&>(b).clear_string_2();
                    } } } },
        { "SvrGroupReconnectTcp", "ServerEvents", "SvrMsg", 68,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupReconnectTcp); },
            [](MessageLite& b) { fill_SvrGroupReconnectTcp(static_cast<SvrGroupReconnectTcp&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupReconnectTcp&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupReconnectTcp&>(b).clear_type(); } } } },
        { "SvrMoveGroupToNewGvs", "ServerEvents", "SvrMsg", 40,
            [] { return std::unique_ptr<MessageLite>(new SvrMoveGroupToNewGvs); },
            [](MessageLite& b) { fill_SvrMoveGroupToNewGvs(static_cast<SvrMoveGroupToNewGvs&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrMoveGroupToNewGvs&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrMoveGroupToNewGvs&>(b).clear_type(); } } } },
        { "SvrGroupVoiceIpPort", "ServerEvents", "SvrMsg", 26,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupVoiceIpPort); },
            [](MessageLite& b) { fill_SvrGroupVoiceIpPort(static_cast<SvrGroupVoiceIpPort&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupVoiceIpPort&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupVoiceIpPort&>(b).clear_type(); } } } },
        { "SvrGroupVoiceSquelch", "ServerEvents", "SvrMsg", 36,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupVoiceSquelch); },
            [](MessageLite& b) { fill_SvrGroupVoiceSquelch(static_cast<SvrGroupVoiceSquelch&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupVoiceSquelch&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupVoiceSquelch&>(b).clear_type(); } } } },
        { "SvrGroupVoiceNewMikeOwner", "ServerEvents", "SvrMsg", 37,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupVoiceNewMikeOwner); },
            [](MessageLite& b) {
                fill_SvrGroupVoiceNewMikeOwner(static_cast<SvrGroupVoiceNewMikeOwner&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupVoiceNewMikeOwner&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupVoiceNewMikeOwner&>(b).clear_type(); } } } },
        { "SvrGroupVoiceRemoveMikeOwner", "ServerEvents", "SvrMsg", 74,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupVoiceRemoveMikeOwner); },
            [](MessageLite& b) {
                fill_SvrGroupVoiceRemoveMikeOwner(static_cast<SvrGroupVoiceRemoveMikeOwner&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupVoiceRemoveMikeOwner&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrGroupVoiceRemoveMikeOwner&>(b).clear_type(); } } } },
        { "SvrGroupNewMembersGetsMike", "ServerEvents", "SvrMsg", 84,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupNewMembersGetsMike); },
            [](MessageLite& b) {
                fill_SvrGroupNewMembersGetsMike(static_cast<SvrGroupNewMembersGetsMike&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupNewMembersGetsMike&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrGroupNewMembersGetsMike&>(b).clear_type(); } } } },
        { "SvrGroupVoiceMikeRequest", "ServerEvents", "SvrMsg", 77,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupVoiceMikeRequest); },
            [](MessageLite& b) { fill_SvrGroupVoiceMikeRequest(static_cast<SvrGroupVoiceMikeRequest&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupVoiceMikeRequest&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupVoiceMikeRequest&>(b).clear_type(); } } } },
        { "SvrGroupVoiceCancelMikeRequest", "ServerEvents", "SvrMsg", 156,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupVoiceCancelMikeRequest); },
            [](MessageLite& b) {
                fill_SvrGroupVoiceCancelMikeRequest(static_cast<SvrGroupVoiceCancelMikeRequest&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupVoiceCancelMikeRequest&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrGroupVoiceCancelMikeRequest&>(b).clear_type(); } } } },
        { "SvrGroupMuteStateChangeOut", "ServerEvents", "SvrMsg", 158,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupMuteStateChangeOut); },
            [](MessageLite& b) {
                fill_SvrGroupMuteStateChangeOut(static_cast<SvrGroupMuteStateChangeOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupMuteStateChangeOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupMuteStateChangeOut&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<SvrGroupMuteStateChangeOut&>(b).clear_group_id(); } },
                { "uid", [](MessageLite& b) { static_cast<SvrGroupMuteStateChangeOut&>(b).clear_uid(); } },
                { "muted",
                    [](MessageLite& b) { static_cast<SvrGroupMuteStateChangeOut&>(b).clear_muted(); } } } },
        { "SvrGroupVoiceAdminMuteRequestOut", "ServerEvents", "SvrMsg", 159,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupVoiceAdminMuteRequestOut); },
            [](MessageLite& b) {
                fill_SvrGroupVoiceAdminMuteRequestOut(static_cast<SvrGroupVoiceAdminMuteRequestOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupVoiceAdminMuteRequestOut&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrGroupVoiceAdminMuteRequestOut&>(b).clear_type(); } } } },
        { "SvrGroupPublisherChanged", "ServerEvents", "SvrMsg", 21,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupPublisherChanged); },
            [](MessageLite& b) { fill_SvrGroupPublisherChanged(static_cast<SvrGroupPublisherChanged&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupPublisherChanged&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupPublisherChanged&>(b).clear_type(); } } } },
        { "SvrGroupIM", "ServerEvents", "SvrMsg", 16,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupIM); },
            [](MessageLite& b) { fill_SvrGroupIM(static_cast<SvrGroupIM&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupIM&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupIM&>(b).clear_type(); } } } },
        { "SvrGroupMsgJsonOut", "ServerEvents", "SvrMsg", 193,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupMsgJsonOut); },
            [](MessageLite& b) { fill_SvrGroupMsgJsonOut(static_cast<SvrGroupMsgJsonOut&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupMsgJsonOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupMsgJsonOut&>(b).clear_type(); } } } },
        { "SvrGroupWhisper", "ServerEvents", "SvrMsg", 199,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupWhisper); },
            [](MessageLite& b) { fill_SvrGroupWhisper(static_cast<SvrGroupWhisper&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupWhisper&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupWhisper&>(b).clear_type(); } },
                { "target", [](MessageLite& b) { static_cast<SvrGroupWhisper&>(b).clear_target(); } } } },
        { "SvrGroupMsgConfirm", "ServerEvents", "SvrMsg", 194,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupMsgConfirm); },
            [](MessageLite& b) { fill_SvrGroupMsgConfirm(static_cast<SvrGroupMsgConfirm&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupMsgConfirm&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupMsgConfirm&>(b).clear_type(); } } } },
        { "SvrGroupUpdateChatHistoryMsgOut", "ServerEvents", "SvrMsg", 192,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupUpdateChatHistoryMsgOut); },
            [](MessageLite& b) {
                fill_SvrGroupUpdateChatHistoryMsgOut(static_cast<SvrGroupUpdateChatHistoryMsgOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupUpdateChatHistoryMsgOut&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrGroupUpdateChatHistoryMsgOut&>(b).clear_type(); } } } },
        { "SvrGroupRelayUpdatedMsg", "ServerEvents", "SvrMsg", 191,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupRelayUpdatedMsg); },
            [](MessageLite& b) { fill_SvrGroupRelayUpdatedMsg(static_cast<SvrGroupRelayUpdatedMsg&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupRelayUpdatedMsg&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupRelayUpdatedMsg&>(b).clear_type(); } } } },
        { "SvrGroupStaticMessage", "ServerEvents", "SvrMsg", 56,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupStaticMessage); },
            [](MessageLite& b) { fill_SvrGroupStaticMessage(static_cast<SvrGroupStaticMessage&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupStaticMessage&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupStaticMessage&>(b).clear_type(); } } } },
        { "SvrGroupMention", "ServerEvents", "SvrMsg", 213,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupMention); },
            [](MessageLite& b) { fill_SvrGroupMention(static_cast<SvrGroupMention&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupMention&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupMention&>(b).clear_type(); } } } },
        { "SvrRoomUrlMetadataUpdated", "ServerEvents", "SvrMsg", 218,
            [] { return std::unique_ptr<MessageLite>(new SvrRoomUrlMetadataUpdated); },
            [](MessageLite& b) {
                fill_SvrRoomUrlMetadataUpdated(static_cast<SvrRoomUrlMetadataUpdated&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrRoomUrlMetadataUpdated&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrRoomUrlMetadataUpdated&>(b).clear_type(); } } } },
        { "SvrRoomMessageReported", "ServerEvents", "SvrMsg", 219,
            [] { return std::unique_ptr<MessageLite>(new SvrRoomMessageReported); },
            [](MessageLite& b) { fill_SvrRoomMessageReported(static_cast<SvrRoomMessageReported&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrRoomMessageReported&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrRoomMessageReported&>(b).clear_type(); } } } },
        { "SvrAdminClearHistory", "ServerEvents", "SvrMsg", 195,
            [] { return std::unique_ptr<MessageLite>(new SvrAdminClearHistory); },
            [](MessageLite& b) { fill_SvrAdminClearHistory(static_cast<SvrAdminClearHistory&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrAdminClearHistory&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrAdminClearHistory&>(b).clear_type(); } } } },
        { "SvrGroupAdminDeleteAllMessagesFromUserOut", "ServerEvents", "SvrMsg", 197,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupAdminDeleteAllMessagesFromUserOut); },
            [](MessageLite& b) {
                fill_SvrGroupAdminDeleteAllMessagesFromUserOut(
                    static_cast<SvrGroupAdminDeleteAllMessagesFromUserOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const SvrGroupAdminDeleteAllMessagesFromUserOut&>(b).type());
            },
            { { "type",
                [](MessageLite& b) {
                    static_cast<SvrGroupAdminDeleteAllMessagesFromUserOut&>(b).clear_type();
                } } } },
        { "SvrVideoPublishStart", "ServerEvents", "SvrMsg", 24,
            [] { return std::unique_ptr<MessageLite>(new SvrVideoPublishStart); },
            [](MessageLite& b) { fill_SvrVideoPublishStart(static_cast<SvrVideoPublishStart&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrVideoPublishStart&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrVideoPublishStart&>(b).clear_type(); } } } },
        { "SvrVideoReceiveStart", "ServerEvents", "SvrMsg", 23,
            [] { return std::unique_ptr<MessageLite>(new SvrVideoReceiveStart); },
            [](MessageLite& b) { fill_SvrVideoReceiveStart(static_cast<SvrVideoReceiveStart&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrVideoReceiveStart&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrVideoReceiveStart&>(b).clear_type(); } } } },
        { "SvrVideoReceivePublisherMoved", "ServerEvents", "SvrMsg", 117,
            [] { return std::unique_ptr<MessageLite>(new SvrVideoReceivePublisherMoved); },
            [](MessageLite& b) {
                fill_SvrVideoReceivePublisherMoved(static_cast<SvrVideoReceivePublisherMoved&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrVideoReceivePublisherMoved&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrVideoReceivePublisherMoved&>(b).clear_type(); } } } },
        { "SvrVideoPublishStop", "ServerEvents", "SvrMsg", 25,
            [] { return std::unique_ptr<MessageLite>(new SvrVideoPublishStop); },
            [](MessageLite& b) { fill_SvrVideoPublishStop(static_cast<SvrVideoPublishStop&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrVideoPublishStop&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrVideoPublishStop&>(b).clear_type(); } } } },
        { "SvrYouTubeControl", "ServerEvents", "SvrMsg", 123,
            [] { return std::unique_ptr<MessageLite>(new SvrYouTubeControl); },
            [](MessageLite& b) { fill_SvrYouTubeControl(static_cast<SvrYouTubeControl&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrYouTubeControl&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrYouTubeControl&>(b).clear_type(); } },
                { "group_id", [](MessageLite& b) { static_cast<SvrYouTubeControl&>(b).clear_group_id(); } },
                { "video", [](MessageLite& b) { static_cast<SvrYouTubeControl&>(b).clear_video(); } },
                { "video.video_id",
                    [](MessageLite& b) {
                        static_cast<SvrYouTubeControl&>(b).mutable_video()->clear_video_id();
                    } } } },
        { "SvrEventFailed", "ServerEvents", "SvrMsg", 95,
            [] { return std::unique_ptr<MessageLite>(new SvrEventFailed); },
            [](MessageLite& b) { fill_SvrEventFailed(static_cast<SvrEventFailed&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrEventFailed&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrEventFailed&>(b).clear_type(); } } } },
        { "SvrGroupEventFailed", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupEventFailed); },
            [](MessageLite& b) { fill_SvrGroupEventFailed(static_cast<SvrGroupEventFailed&>(b)); }, nullptr,
            {} },
        { "SvrSendVGiftEventFailed", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrSendVGiftEventFailed); },
            [](MessageLite& b) { fill_SvrSendVGiftEventFailed(static_cast<SvrSendVGiftEventFailed&>(b)); },
            nullptr, {} },
        { "SvrVideoViewingFailed", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrVideoViewingFailed); },
            [](MessageLite& b) { fill_SvrVideoViewingFailed(static_cast<SvrVideoViewingFailed&>(b)); },
            nullptr, {} },
        { "SvrSendVgift", "ServerEvents", "SvrMsg", 49,
            [] { return std::unique_ptr<MessageLite>(new SvrSendVgift); },
            [](MessageLite& b) { fill_SvrSendVgift(static_cast<SvrSendVgift&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrSendVgift&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrSendVgift&>(b).clear_type(); } } } },
        { "SvrSendVgiftConfirmation", "ServerEvents", "SvrMsg", 85,
            [] { return std::unique_ptr<MessageLite>(new SvrSendVgiftConfirmation); },
            [](MessageLite& b) { fill_SvrSendVgiftConfirmation(static_cast<SvrSendVgiftConfirmation&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrSendVgiftConfirmation&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrSendVgiftConfirmation&>(b).clear_type(); } } } },
        { "SvrSendVgiftGroupNotify", "ServerEvents", "SvrMsg", 45,
            [] { return std::unique_ptr<MessageLite>(new SvrSendVgiftGroupNotify); },
            [](MessageLite& b) { fill_SvrSendVgiftGroupNotify(static_cast<SvrSendVgiftGroupNotify&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrSendVgiftGroupNotify&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrSendVgiftGroupNotify&>(b).clear_type(); } } } },
        { "SvrSendVgiftToRoom", "ServerEvents", "SvrMsg", 29,
            [] { return std::unique_ptr<MessageLite>(new SvrSendVgiftToRoom); },
            [](MessageLite& b) { fill_SvrSendVgiftToRoom(static_cast<SvrSendVgiftToRoom&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrSendVgiftToRoom&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrSendVgiftToRoom&>(b).clear_type(); } } } },
        { "SvrVGiftStatusChange", "ServerEvents", "SvrMsg", 82,
            [] { return std::unique_ptr<MessageLite>(new SvrVGiftStatusChange); },
            [](MessageLite& b) { fill_SvrVGiftStatusChange(static_cast<SvrVGiftStatusChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrVGiftStatusChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrVGiftStatusChange&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<SvrVGiftStatusChange&>(b).clear_group_id(); } },
                { "int_3", [](MessageLite& b) { static_cast<SvrVGiftStatusChange&>(b).clear_int_3(); } },
                { "int_4", [](MessageLite& b) { static_cast<SvrVGiftStatusChange&>(b).clear_int_4(); } },
                { "uid", [](MessageLite& b) { static_cast<SvrVGiftStatusChange&>(b).clear_uid(); } },
                { "has_vgift",
                    [](MessageLite& b) { static_cast<SvrVGiftStatusChange&>(b).clear_has_vgift(); } },
                { "vgift_id",
                    [](MessageLite& b) { static_cast<SvrVGiftStatusChange&>(b).clear_vgift_id(); } } } },
        { "RoomID", "ServerEvents", nullptr, -1, [] { return std::unique_ptr<MessageLite>(new RoomID); },
            [](MessageLite& b) { fill_RoomID(static_cast<RoomID&>(b)); }, nullptr, {} },
        { "RoomUnreadCount", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new RoomUnreadCount); },
            [](MessageLite& b) { fill_RoomUnreadCount(static_cast<RoomUnreadCount&>(b)); }, nullptr, {} },
        { "GroupInfo", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new GroupInfo); },
            [](MessageLite& b) { fill_GroupInfo(static_cast<GroupInfo&>(b)); }, nullptr, {} },
        { "GroupSubcategory", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new GroupSubcategory); },
            [](MessageLite& b) { fill_GroupSubcategory(static_cast<GroupSubcategory&>(b)); }, nullptr, {} },
        { "GroupFavorite", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new GroupFavorite); },
            [](MessageLite& b) { fill_GroupFavorite(static_cast<GroupFavorite&>(b)); }, nullptr, {} },
        { "SvrGroupRecentlyVisited", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupRecentlyVisited); },
            [](MessageLite& b) { fill_SvrGroupRecentlyVisited(static_cast<SvrGroupRecentlyVisited&>(b)); },
            nullptr,
            { { "table_id",
                  [](MessageLite& b) { static_cast<SvrGroupRecentlyVisited&>(b).clear_table_id(); } },
                { "group_name",
                    [](MessageLite& b) { static_cast<SvrGroupRecentlyVisited&>(b).clear_group_name(); } },
                { "rating",
                    [](MessageLite& b) { static_cast<SvrGroupRecentlyVisited&>(b).clear_rating(); } } } },
        { "SvrFlairIcon", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrFlairIcon); },
            [](MessageLite& b) { fill_SvrFlairIcon(static_cast<SvrFlairIcon&>(b)); }, nullptr, {} },
        { "SvrBroadcastGroupInfo", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrBroadcastGroupInfo); },
            [](MessageLite& b) { fill_SvrBroadcastGroupInfo(static_cast<SvrBroadcastGroupInfo&>(b)); },
            nullptr,
            { { "table_id", [](MessageLite& b) { static_cast<SvrBroadcastGroupInfo&>(b).clear_table_id(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<SvrBroadcastGroupInfo&>(b).clear_group_id(); } },
                { "string_3",
                    [](MessageLite& b) { static_cast<SvrBroadcastGroupInfo&>(b).clear_string_3(); } } } },
        { "SvrGroupListForCategory", "ServerEvents", "SvrMsg", 14,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupListForCategory); },
            [](MessageLite& b) { fill_SvrGroupListForCategory(static_cast<SvrGroupListForCategory&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupListForCategory&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupListForCategory&>(b).clear_type(); } } } },
        { "SvrGroupListForSubcategory", "ServerEvents", "SvrMsg", 71,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupListForSubcategory); },
            [](MessageLite& b) {
                fill_SvrGroupListForSubcategory(static_cast<SvrGroupListForSubcategory&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupListForSubcategory&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrGroupListForSubcategory&>(b).clear_type(); } } } },
        { "SvrGroupMostPopularPublishers", "ServerEvents", "SvrMsg", 61,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupMostPopularPublishers); },
            [](MessageLite& b) {
                fill_SvrGroupMostPopularPublishers(static_cast<SvrGroupMostPopularPublishers&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupMostPopularPublishers&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrGroupMostPopularPublishers&>(b).clear_type(); } } } },
        { "SvrGroupFavoritesList", "ServerEvents", "SvrMsg", 73,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupFavoritesList); },
            [](MessageLite& b) { fill_SvrGroupFavoritesList(static_cast<SvrGroupFavoritesList&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupFavoritesList&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupFavoritesList&>(b).clear_type(); } } } },
        { "SvrGetGroupRecentlyVisited", "ServerEvents", "SvrMsg", 91,
            [] { return std::unique_ptr<MessageLite>(new SvrGetGroupRecentlyVisited); },
            [](MessageLite& b) {
                fill_SvrGetGroupRecentlyVisited(static_cast<SvrGetGroupRecentlyVisited&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGetGroupRecentlyVisited&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGetGroupRecentlyVisited&>(b).clear_type(); } },
                { "rooms.table_id",
                    [](MessageLite& b) {
                        static_cast<SvrGetGroupRecentlyVisited&>(b).mutable_rooms(0)->clear_table_id();
                    } } } },
        { "SvrRoomUnreadCountChanged", "ServerEvents", "SvrMsg", 198,
            [] { return std::unique_ptr<MessageLite>(new SvrRoomUnreadCountChanged); },
            [](MessageLite& b) {
                fill_SvrRoomUnreadCountChanged(static_cast<SvrRoomUnreadCountChanged&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrRoomUnreadCountChanged&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrRoomUnreadCountChanged&>(b).clear_type(); } } } },
        { "SvrGroupOpenedNotifyFollower", "ServerEvents", "SvrMsg", 94,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupOpenedNotifyFollower); },
            [](MessageLite& b) {
                fill_SvrGroupOpenedNotifyFollower(static_cast<SvrGroupOpenedNotifyFollower&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupOpenedNotifyFollower&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrGroupOpenedNotifyFollower&>(b).clear_type(); } } } },
        { "SvrGroupUpdateNotificationLevel", "ServerEvents", "SvrMsg", 212,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupUpdateNotificationLevel); },
            [](MessageLite& b) {
                fill_SvrGroupUpdateNotificationLevel(static_cast<SvrGroupUpdateNotificationLevel&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupUpdateNotificationLevel&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrGroupUpdateNotificationLevel&>(b).clear_type(); } } } },
        { "SvrRefreshGroupInfo", "ServerEvents", "SvrMsg", 135,
            [] { return std::unique_ptr<MessageLite>(new SvrRefreshGroupInfo); },
            [](MessageLite& b) { fill_SvrRefreshGroupInfo(static_cast<SvrRefreshGroupInfo&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrRefreshGroupInfo&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrRefreshGroupInfo&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<SvrRefreshGroupInfo&>(b).clear_group_id(); } } } },
        { "SvrGroupFeaturedContent", "ServerEvents", "SvrMsg", 54,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupFeaturedContent); },
            [](MessageLite& b) { fill_SvrGroupFeaturedContent(static_cast<SvrGroupFeaturedContent&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupFeaturedContent&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupFeaturedContent&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<SvrGroupFeaturedContent&>(b).clear_group_id(); } } } },
        { "SvrMyRoomInfo", "ServerEvents", "SvrMsg", 41,
            [] { return std::unique_ptr<MessageLite>(new SvrMyRoomInfo); },
            [](MessageLite& b) { fill_SvrMyRoomInfo(static_cast<SvrMyRoomInfo&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrMyRoomInfo&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrMyRoomInfo&>(b).clear_type(); } } } },
        { "SvrAdminGetInfo", "ServerEvents", "SvrMsg", 107,
            [] { return std::unique_ptr<MessageLite>(new SvrAdminGetInfo); },
            [](MessageLite& b) { fill_SvrAdminGetInfo(static_cast<SvrAdminGetInfo&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrAdminGetInfo&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrAdminGetInfo&>(b).clear_type(); } },
                { "group_id", [](MessageLite& b) { static_cast<SvrAdminGetInfo&>(b).clear_group_id(); } },
                { "auto_restrict",
                    [](MessageLite& b) { static_cast<SvrAdminGetInfo&>(b).clear_auto_restrict(); } },
                { "webcam_restrict",
                    [](MessageLite& b) { static_cast<SvrAdminGetInfo&>(b).clear_webcam_restrict(); } },
                { "text_restrict",
                    [](MessageLite& b) { static_cast<SvrAdminGetInfo&>(b).clear_text_restrict(); } },
                { "max_ban_count",
                    [](MessageLite& b) { static_cast<SvrAdminGetInfo&>(b).clear_max_ban_count(); } },
                { "int_7", [](MessageLite& b) { static_cast<SvrAdminGetInfo&>(b).clear_int_7(); } },
                { "admins.uid",
                    [](MessageLite& b) { static_cast<SvrAdminGetInfo&>(b).mutable_admins(0)->clear_uid(); } },
                { "bounced_members.uid",
                    [](MessageLite& b) {
                        static_cast<SvrAdminGetInfo&>(b).mutable_bounced_members(0)->clear_uid();
                    } },
                { "banned_members.uid",
                    [](MessageLite& b) {
                        static_cast<SvrAdminGetInfo&>(b).mutable_banned_members(0)->clear_uid();
                    } } } },
        { "SvrRoomAdminInfo", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrRoomAdminInfo); },
            [](MessageLite& b) { fill_SvrRoomAdminInfo(static_cast<SvrRoomAdminInfo&>(b)); }, nullptr,
            { { "uid", [](MessageLite& b) { static_cast<SvrRoomAdminInfo&>(b).clear_uid(); } },
                { "nickname",
                    [](MessageLite& b) { static_cast<SvrRoomAdminInfo&>(b).clear_nickname(); } } } },
        { "SvrRoomBouncedMemberInfo", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrRoomBouncedMemberInfo); },
            [](MessageLite& b) { fill_SvrRoomBouncedMemberInfo(static_cast<SvrRoomBouncedMemberInfo&>(b)); },
            nullptr,
            { { "uid", [](MessageLite& b) { static_cast<SvrRoomBouncedMemberInfo&>(b).clear_uid(); } },
                { "nickname",
                    [](MessageLite& b) { static_cast<SvrRoomBouncedMemberInfo&>(b).clear_nickname(); } } } },
        { "SvrRoomBannedMemberInfo", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrRoomBannedMemberInfo); },
            [](MessageLite& b) { fill_SvrRoomBannedMemberInfo(static_cast<SvrRoomBannedMemberInfo&>(b)); },
            nullptr,
            { { "uid", [](MessageLite& b) { static_cast<SvrRoomBannedMemberInfo&>(b).clear_uid(); } },
                { "nickname",
                    [](MessageLite& b) { static_cast<SvrRoomBannedMemberInfo&>(b).clear_nickname(); } } } },
        { "SvrGroupsIAdminList", "ServerEvents", "SvrMsg", 108,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupsIAdminList); },
            [](MessageLite& b) { fill_SvrGroupsIAdminList(static_cast<SvrGroupsIAdminList&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupsIAdminList&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupsIAdminList&>(b).clear_type(); } },
                { "groups.id",
                    [](MessageLite& b) {
                        static_cast<SvrGroupsIAdminList&>(b).mutable_groups(0)->clear_id();
                    } } } },
        { "SvrGroupIAdmin", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupIAdmin); },
            [](MessageLite& b) { fill_SvrGroupIAdmin(static_cast<SvrGroupIAdmin&>(b)); }, nullptr,
            { { "id", [](MessageLite& b) { static_cast<SvrGroupIAdmin&>(b).clear_id(); } },
                { "group_name",
                    [](MessageLite& b) { static_cast<SvrGroupIAdmin&>(b).clear_group_name(); } } } },
        { "SvrGroupAdminManagementResponse", "ServerEvents", "SvrMsg", 109,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupAdminManagementResponse); },
            [](MessageLite& b) {
                fill_SvrGroupAdminManagementResponse(static_cast<SvrGroupAdminManagementResponse&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupAdminManagementResponse&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<SvrGroupAdminManagementResponse&>(b).clear_type(); } },
                { "response",
                    [](MessageLite& b) {
                        static_cast<SvrGroupAdminManagementResponse&>(b).clear_response();
                    } },
                { "table_id",
                    [](MessageLite& b) {
                        static_cast<SvrGroupAdminManagementResponse&>(b).clear_table_id();
                    } },
                { "uid",
                    [](MessageLite& b) { static_cast<SvrGroupAdminManagementResponse&>(b).clear_uid(); } },
                { "success",
                    [](MessageLite& b) {
                        static_cast<SvrGroupAdminManagementResponse&>(b).clear_success();
                    } },
                { "error_text",
                    [](MessageLite& b) {
                        static_cast<SvrGroupAdminManagementResponse&>(b).clear_error_text();
                    } } } },
        { "SvrCreatePrivateGroupOut", "ServerEvents", "SvrMsg", 136,
            [] { return std::unique_ptr<MessageLite>(new SvrCreatePrivateGroupOut); },
            [](MessageLite& b) { fill_SvrCreatePrivateGroupOut(static_cast<SvrCreatePrivateGroupOut&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrCreatePrivateGroupOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrCreatePrivateGroupOut&>(b).clear_type(); } } } },
        { "SvrGetPrivateGroupInfoListOut", "ServerEvents", "SvrMsg", 150,
            [] { return std::unique_ptr<MessageLite>(new SvrGetPrivateGroupInfoListOut); },
            [](MessageLite& b) {
                fill_SvrGetPrivateGroupInfoListOut(static_cast<SvrGetPrivateGroupInfoListOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGetPrivateGroupInfoListOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGetPrivateGroupInfoListOut&>(b).clear_type(); } },
                { "group_infos.join_token",
                    [](MessageLite& b) {
                        static_cast<SvrGetPrivateGroupInfoListOut&>(b)
                            .mutable_group_infos(0)
                            ->clear_join_token();
                    } } } },
        { "PrivateGroupInfo", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new PrivateGroupInfo); },
            [](MessageLite& b) { fill_PrivateGroupInfo(static_cast<PrivateGroupInfo&>(b)); }, nullptr,
            { { "join_token",
                [](MessageLite& b) { static_cast<PrivateGroupInfo&>(b).clear_join_token(); } } } },
        { "SvrGetPrivateGroupInfoOut", "ServerEvents", "SvrMsg", 139,
            [] { return std::unique_ptr<MessageLite>(new SvrGetPrivateGroupInfoOut); },
            [](MessageLite& b) {
                fill_SvrGetPrivateGroupInfoOut(static_cast<SvrGetPrivateGroupInfoOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGetPrivateGroupInfoOut&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGetPrivateGroupInfoOut&>(b).clear_type(); } },
                { "group_info",
                    [](MessageLite& b) { static_cast<SvrGetPrivateGroupInfoOut&>(b).clear_group_info(); } },
                { "group_info.join_token",
                    [](MessageLite& b) {
                        static_cast<SvrGetPrivateGroupInfoOut&>(b).mutable_group_info()->clear_join_token();
                    } } } },
        { "SvrGetPrivateGroupRecentlyVisited", "ServerEvents", "SvrMsg", 138,
            [] { return std::unique_ptr<MessageLite>(new SvrGetPrivateGroupRecentlyVisited); },
            [](MessageLite& b) {
                fill_SvrGetPrivateGroupRecentlyVisited(static_cast<SvrGetPrivateGroupRecentlyVisited&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const SvrGetPrivateGroupRecentlyVisited&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<SvrGetPrivateGroupRecentlyVisited&>(b).clear_type(); } },
                { "rooms.group_name",
                    [](MessageLite& b) {
                        static_cast<SvrGetPrivateGroupRecentlyVisited&>(b)
                            .mutable_rooms(0)
                            ->clear_group_name();
                    } } } },
        { "SvrPrivateGroupRecentlyVisited", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivateGroupRecentlyVisited); },
            [](MessageLite& b) {
                fill_SvrPrivateGroupRecentlyVisited(static_cast<SvrPrivateGroupRecentlyVisited&>(b));
            },
            nullptr,
            { { "group_name",
                  [](MessageLite& b) {
                      static_cast<SvrPrivateGroupRecentlyVisited&>(b).clear_group_name();
                  } },
                { "private_id",
                    [](MessageLite& b) {
                        static_cast<SvrPrivateGroupRecentlyVisited&>(b).clear_private_id();
                    } },
                { "join_token",
                    [](MessageLite& b) {
                        static_cast<SvrPrivateGroupRecentlyVisited&>(b).clear_join_token();
                    } } } },
        { "SvrRemovePrivateGroupFollow", "ServerEvents", "SvrMsg", 140,
            [] { return std::unique_ptr<MessageLite>(new SvrRemovePrivateGroupFollow); },
            [](MessageLite& b) {
                fill_SvrRemovePrivateGroupFollow(static_cast<SvrRemovePrivateGroupFollow&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrRemovePrivateGroupFollow&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrRemovePrivateGroupFollow&>(b).clear_type(); } } } },
        { "SvrGroupAskToJoin", "ServerEvents", "SvrMsg", 64,
            [] { return std::unique_ptr<MessageLite>(new SvrGroupAskToJoin); },
            [](MessageLite& b) { fill_SvrGroupAskToJoin(static_cast<SvrGroupAskToJoin&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrGroupAskToJoin&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrGroupAskToJoin&>(b).clear_type(); } } } },
        { "SvrPrivateGroupAskToJoin", "ServerEvents", "SvrMsg", 177,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivateGroupAskToJoin); },
            [](MessageLite& b) { fill_SvrPrivateGroupAskToJoin(static_cast<SvrPrivateGroupAskToJoin&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrPrivateGroupAskToJoin&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<SvrPrivateGroupAskToJoin&>(b).clear_type(); } } } },
        { "SvrPrivateRoomAdmin_DeleteRoom", "ServerEvents", "SvrMsg", 143,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivateRoomAdmin_DeleteRoom); },
            [](MessageLite& b) {
                fill_SvrPrivateRoomAdmin_DeleteRoom(static_cast<SvrPrivateRoomAdmin_DeleteRoom&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrPrivateRoomAdmin_DeleteRoom&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrPrivateRoomAdmin_DeleteRoom&>(b).clear_type(); } } } },
        { "SvrPrivateRoomAdmin_SetLockword", "ServerEvents", "SvrMsg", 146,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivateRoomAdmin_SetLockword); },
            [](MessageLite& b) {
                fill_SvrPrivateRoomAdmin_SetLockword(static_cast<SvrPrivateRoomAdmin_SetLockword&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrPrivateRoomAdmin_SetLockword&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrPrivateRoomAdmin_SetLockword&>(b).clear_type(); } } } },
        { "SvrPrivateRoomAdmin_ClearLockword", "ServerEvents", "SvrMsg", 147,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivateRoomAdmin_ClearLockword); },
            [](MessageLite& b) {
                fill_SvrPrivateRoomAdmin_ClearLockword(static_cast<SvrPrivateRoomAdmin_ClearLockword&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const SvrPrivateRoomAdmin_ClearLockword&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrPrivateRoomAdmin_ClearLockword&>(b).clear_type(); } } } },
        { "SvrPrivateRoomAdmin_SetName", "ServerEvents", "SvrMsg", 148,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivateRoomAdmin_SetName); },
            [](MessageLite& b) {
                fill_SvrPrivateRoomAdmin_SetName(static_cast<SvrPrivateRoomAdmin_SetName&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrPrivateRoomAdmin_SetName&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrPrivateRoomAdmin_SetName&>(b).clear_type(); } } } },
        { "SvrPrivateRoomAdmin_Update", "ServerEvents", "SvrMsg", 149,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivateRoomAdmin_Update); },
            [](MessageLite& b) {
                fill_SvrPrivateRoomAdmin_Update(static_cast<SvrPrivateRoomAdmin_Update&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrPrivateRoomAdmin_Update&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrPrivateRoomAdmin_Update&>(b).clear_type(); } } } },
        { "SvrPrivateRoomAdmin_ClearHistory", "ServerEvents", "SvrMsg", 196,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivateRoomAdmin_ClearHistory); },
            [](MessageLite& b) {
                fill_SvrPrivateRoomAdmin_ClearHistory(static_cast<SvrPrivateRoomAdmin_ClearHistory&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrPrivateRoomAdmin_ClearHistory&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrPrivateRoomAdmin_ClearHistory&>(b).clear_type(); } } } },
        { "SvrPrivateRoomAdmin_RegenerateToken", "ServerEvents", "SvrMsg", 142,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivateRoomAdmin_RegenerateToken); },
            [](MessageLite& b) {
                fill_SvrPrivateRoomAdmin_RegenerateToken(
                    static_cast<SvrPrivateRoomAdmin_RegenerateToken&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const SvrPrivateRoomAdmin_RegenerateToken&>(b).type());
            },
            { { "type",
                [](MessageLite& b) {
                    static_cast<SvrPrivateRoomAdmin_RegenerateToken&>(b).clear_type();
                } } } },
        { "SvrPrivateRoomAdmin_GetLockword", "ServerEvents", "SvrMsg", 145,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivateRoomAdmin_GetLockword); },
            [](MessageLite& b) {
                fill_SvrPrivateRoomAdmin_GetLockword(static_cast<SvrPrivateRoomAdmin_GetLockword&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrPrivateRoomAdmin_GetLockword&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrPrivateRoomAdmin_GetLockword&>(b).clear_type(); } } } },
        { "SvrPrivateRoomAdmin_GetInfo", "ServerEvents", "SvrMsg", 144,
            [] { return std::unique_ptr<MessageLite>(new SvrPrivateRoomAdmin_GetInfo); },
            [](MessageLite& b) {
                fill_SvrPrivateRoomAdmin_GetInfo(static_cast<SvrPrivateRoomAdmin_GetInfo&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrPrivateRoomAdmin_GetInfo&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrPrivateRoomAdmin_GetInfo&>(b).clear_type(); } } } },
        { "SvrInviteToPrivateTransientRoomOut", "ServerEvents", "SvrMsg", 188,
            [] { return std::unique_ptr<MessageLite>(new SvrInviteToPrivateTransientRoomOut); },
            [](MessageLite& b) {
                fill_SvrInviteToPrivateTransientRoomOut(static_cast<SvrInviteToPrivateTransientRoomOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const SvrInviteToPrivateTransientRoomOut&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<SvrInviteToPrivateTransientRoomOut&>(b).clear_type(); } },
                { "uid",
                    [](MessageLite& b) { static_cast<SvrInviteToPrivateTransientRoomOut&>(b).clear_uid(); } },
                { "nickname",
                    [](MessageLite& b) {
                        static_cast<SvrInviteToPrivateTransientRoomOut&>(b).clear_nickname();
                    } } } },
        { "SvrInviteToPrivateTransientRoomReplyOut", "ServerEvents", "SvrMsg", 189,
            [] { return std::unique_ptr<MessageLite>(new SvrInviteToPrivateTransientRoomReplyOut); },
            [](MessageLite& b) {
                fill_SvrInviteToPrivateTransientRoomReplyOut(
                    static_cast<SvrInviteToPrivateTransientRoomReplyOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const SvrInviteToPrivateTransientRoomReplyOut&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) {
                      static_cast<SvrInviteToPrivateTransientRoomReplyOut&>(b).clear_type();
                  } },
                { "uid",
                    [](MessageLite& b) {
                        static_cast<SvrInviteToPrivateTransientRoomReplyOut&>(b).clear_uid();
                    } },
                { "accepted",
                    [](MessageLite& b) {
                        static_cast<SvrInviteToPrivateTransientRoomReplyOut&>(b).clear_accepted();
                    } } } },
        { "SvrInviteToPrivateTransientRoomCancelOut", "ServerEvents", "SvrMsg", 190,
            [] { return std::unique_ptr<MessageLite>(new SvrInviteToPrivateTransientRoomCancelOut); },
            [](MessageLite& b) {
                fill_SvrInviteToPrivateTransientRoomCancelOut(
                    static_cast<SvrInviteToPrivateTransientRoomCancelOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const SvrInviteToPrivateTransientRoomCancelOut&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) {
                      static_cast<SvrInviteToPrivateTransientRoomCancelOut&>(b).clear_type();
                  } },
                { "uid",
                    [](MessageLite& b) {
                        static_cast<SvrInviteToPrivateTransientRoomCancelOut&>(b).clear_uid();
                    } },
                { "string_3",
                    [](MessageLite& b) {
                        static_cast<SvrInviteToPrivateTransientRoomCancelOut&>(b).clear_string_3();
                    } } } },
        { "SvrNotifyGroupSharedActionOut", "ServerEvents", "SvrMsg", 154,
            [] { return std::unique_ptr<MessageLite>(new SvrNotifyGroupSharedActionOut); },
            [](MessageLite& b) {
                fill_SvrNotifyGroupSharedActionOut(static_cast<SvrNotifyGroupSharedActionOut&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const SvrNotifyGroupSharedActionOut&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<SvrNotifyGroupSharedActionOut&>(b).clear_type(); } } } },
        { "CliMsg", "ClientRequests", "CliMsg", 1, [] { return std::unique_ptr<MessageLite>(new CliMsg); },
            [](MessageLite& b) { fill_CliMsg(static_cast<CliMsg&>(b)); },
            [](const MessageLite& b) { return static_cast<long long>(static_cast<const CliMsg&>(b).type()); },
            { { "type", [](MessageLite& b) { static_cast<CliMsg&>(b).clear_type(); } } } },
        { "YouTubeVideoDesc", "ChatShared", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new YouTubeVideoDesc); },
            [](MessageLite& b) { fill_YouTubeVideoDesc(static_cast<YouTubeVideoDesc&>(b)); }, nullptr,
            { { "video_id", [](MessageLite& b) { static_cast<YouTubeVideoDesc&>(b).clear_video_id(); } } } },
        { "CliAuthParams", "ClientRequests", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new CliAuthParams); },
            [](MessageLite& b) { fill_CliAuthParams(static_cast<CliAuthParams&>(b)); }, nullptr, {} },
        { "CliInitSession", "ClientRequests", "CliMsg", 1,
            [] { return std::unique_ptr<MessageLite>(new CliInitSession); },
            [](MessageLite& b) { fill_CliInitSession(static_cast<CliInitSession&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliInitSession&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliInitSession&>(b).clear_type(); } },
                { "auth_params",
                    [](MessageLite& b) { static_cast<CliInitSession&>(b).clear_auth_params(); } } } },
        { "CliInitOTLSession", "ClientRequests", "CliMsg", 125,
            [] { return std::unique_ptr<MessageLite>(new CliInitOTLSession); },
            [](MessageLite& b) { fill_CliInitOTLSession(static_cast<CliInitOTLSession&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliInitOTLSession&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliInitOTLSession&>(b).clear_type(); } },
                { "auth_params",
                    [](MessageLite& b) { static_cast<CliInitOTLSession&>(b).clear_auth_params(); } } } },
        { "CliSecretAnswer", "ClientRequests", "CliMsg", 4,
            [] { return std::unique_ptr<MessageLite>(new CliSecretAnswer); },
            [](MessageLite& b) { fill_CliSecretAnswer(static_cast<CliSecretAnswer&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliSecretAnswer&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliSecretAnswer&>(b).clear_type(); } } } },
        { "CliChallenge2FA", "ClientRequests", "CliMsg", 172,
            [] { return std::unique_ptr<MessageLite>(new CliChallenge2FA); },
            [](MessageLite& b) { fill_CliChallenge2FA(static_cast<CliChallenge2FA&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliChallenge2FA&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliChallenge2FA&>(b).clear_type(); } },
                { "code", [](MessageLite& b) { static_cast<CliChallenge2FA&>(b).clear_code(); } },
                { "remember_device",
                    [](MessageLite& b) { static_cast<CliChallenge2FA&>(b).clear_remember_device(); } } } },
        { "CliAuth2faLookupStatus", "ClientRequests", "CliMsg", 168,
            [] { return std::unique_ptr<MessageLite>(new CliAuth2faLookupStatus); },
            [](MessageLite& b) { fill_CliAuth2faLookupStatus(static_cast<CliAuth2faLookupStatus&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAuth2faLookupStatus&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAuth2faLookupStatus&>(b).clear_type(); } },
                { "filler_text",
                    [](MessageLite& b) { static_cast<CliAuth2faLookupStatus&>(b).clear_filler_text(); } } } },
        { "CliAuth2faInitUpdate", "ClientRequests", "CliMsg", 175,
            [] { return std::unique_ptr<MessageLite>(new CliAuth2faInitUpdate); },
            [](MessageLite& b) { fill_CliAuth2faInitUpdate(static_cast<CliAuth2faInitUpdate&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAuth2faInitUpdate&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAuth2faInitUpdate&>(b).clear_type(); } },
                { "enable", [](MessageLite& b) { static_cast<CliAuth2faInitUpdate&>(b).clear_enable(); } },
                { "phone", [](MessageLite& b) { static_cast<CliAuth2faInitUpdate&>(b).clear_phone(); } } } },
        { "CliAuth2faUpdateStatus", "ClientRequests", "CliMsg", 167,
            [] { return std::unique_ptr<MessageLite>(new CliAuth2faUpdateStatus); },
            [](MessageLite& b) { fill_CliAuth2faUpdateStatus(static_cast<CliAuth2faUpdateStatus&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAuth2faUpdateStatus&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAuth2faUpdateStatus&>(b).clear_type(); } },
                { "code", [](MessageLite& b) { static_cast<CliAuth2faUpdateStatus&>(b).clear_code(); } } } },
        { "CliInitiateCustomAuth", "ClientRequests", "CliMsg", 173,
            [] { return std::unique_ptr<MessageLite>(new CliInitiateCustomAuth); },
            [](MessageLite& b) { fill_CliInitiateCustomAuth(static_cast<CliInitiateCustomAuth&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliInitiateCustomAuth&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliInitiateCustomAuth&>(b).clear_type(); } },
                { "channel", [](MessageLite& b) { static_cast<CliInitiateCustomAuth&>(b).clear_channel(); } },
                { "address", [](MessageLite& b) { static_cast<CliInitiateCustomAuth&>(b).clear_address(); } },
                { "purpose", [](MessageLite& b) { static_cast<CliInitiateCustomAuth&>(b).clear_purpose(); } },
                { "auth_params",
                    [](MessageLite& b) { static_cast<CliInitiateCustomAuth&>(b).clear_auth_params(); } } } },
        { "CliValidateCustomAuth", "ClientRequests", "CliMsg", 174,
            [] { return std::unique_ptr<MessageLite>(new CliValidateCustomAuth); },
            [](MessageLite& b) { fill_CliValidateCustomAuth(static_cast<CliValidateCustomAuth&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliValidateCustomAuth&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliValidateCustomAuth&>(b).clear_type(); } },
                { "code", [](MessageLite& b) { static_cast<CliValidateCustomAuth&>(b).clear_code(); } } } },
        { "CliAuthFirebaseValidation", "ClientRequests", "CliMsg", 163,
            [] { return std::unique_ptr<MessageLite>(new CliAuthFirebaseValidation); },
            [](MessageLite& b) {
                fill_CliAuthFirebaseValidation(static_cast<CliAuthFirebaseValidation&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAuthFirebaseValidation&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAuthFirebaseValidation&>(b).clear_type(); } },
                { "firebase_token",
                    [](MessageLite& b) {
                        static_cast<CliAuthFirebaseValidation&>(b).clear_firebase_token();
                    } } } },
        { "CliAuthFirebaseLogin", "ClientRequests", "CliMsg", 164,
            [] { return std::unique_ptr<MessageLite>(new CliAuthFirebaseLogin); },
            [](MessageLite& b) { fill_CliAuthFirebaseLogin(static_cast<CliAuthFirebaseLogin&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAuthFirebaseLogin&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAuthFirebaseLogin&>(b).clear_type(); } },
                { "firebase_token",
                    [](MessageLite& b) { static_cast<CliAuthFirebaseLogin&>(b).clear_firebase_token(); } },
                { "uid", [](MessageLite& b) { static_cast<CliAuthFirebaseLogin&>(b).clear_uid(); } },
                { "auth_params",
                    [](MessageLite& b) { static_cast<CliAuthFirebaseLogin&>(b).clear_auth_params(); } } } },
        { "CliAuthFirebaseRegistration", "ClientRequests", "CliMsg", 165,
            [] { return std::unique_ptr<MessageLite>(new CliAuthFirebaseRegistration); },
            [](MessageLite& b) {
                fill_CliAuthFirebaseRegistration(static_cast<CliAuthFirebaseRegistration&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAuthFirebaseRegistration&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAuthFirebaseRegistration&>(b).clear_type(); } },
                { "firebase_token",
                    [](MessageLite& b) {
                        static_cast<CliAuthFirebaseRegistration&>(b).clear_firebase_token();
                    } },
                { "nickname",
                    [](MessageLite& b) { static_cast<CliAuthFirebaseRegistration&>(b).clear_nickname(); } },
                { "aux_string_4",
                    [](MessageLite& b) {
                        static_cast<CliAuthFirebaseRegistration&>(b).clear_aux_string_4();
                    } },
                { "email",
                    [](MessageLite& b) { static_cast<CliAuthFirebaseRegistration&>(b).clear_email(); } },
                { "terms_accepted",
                    [](MessageLite& b) {
                        static_cast<CliAuthFirebaseRegistration&>(b).clear_terms_accepted();
                    } },
                { "marketing_opt_in",
                    [](MessageLite& b) {
                        static_cast<CliAuthFirebaseRegistration&>(b).clear_marketing_opt_in();
                    } },
                { "auth_params",
                    [](MessageLite& b) {
                        static_cast<CliAuthFirebaseRegistration&>(b).clear_auth_params();
                    } } } },
        { "CliStartupData", "ClientRequests", "CliMsg", 104,
            [] { return std::unique_ptr<MessageLite>(new CliStartupData); },
            [](MessageLite& b) { fill_CliStartupData(static_cast<CliStartupData&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliStartupData&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliStartupData&>(b).clear_type(); } },
                { "device_info",
                    [](MessageLite& b) { static_cast<CliStartupData&>(b).clear_device_info(); } } } },
        { "CliDeviceInfo", "ClientRequests", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new CliDeviceInfo); },
            [](MessageLite& b) { fill_CliDeviceInfo(static_cast<CliDeviceInfo&>(b)); }, nullptr, {} },
        { "CliModeChange", "ClientRequests", "CliMsg", 94,
            [] { return std::unique_ptr<MessageLite>(new CliModeChange); },
            [](MessageLite& b) { fill_CliModeChange(static_cast<CliModeChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliModeChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliModeChange&>(b).clear_type(); } } } },
        { "CliPrivacyChange", "ClientRequests", "CliMsg", 71,
            [] { return std::unique_ptr<MessageLite>(new CliPrivacyChange); },
            [](MessageLite& b) { fill_CliPrivacyChange(static_cast<CliPrivacyChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliPrivacyChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliPrivacyChange&>(b).clear_type(); } } } },
        { "CliSetShowGroupsImIn", "ClientRequests", "CliMsg", 95,
            [] { return std::unique_ptr<MessageLite>(new CliSetShowGroupsImIn); },
            [](MessageLite& b) { fill_CliSetShowGroupsImIn(static_cast<CliSetShowGroupsImIn&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliSetShowGroupsImIn&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliSetShowGroupsImIn&>(b).clear_type(); } } } },
        { "CliClientCapabilities", "ClientRequests", "CliMsg", 130,
            [] { return std::unique_ptr<MessageLite>(new CliClientCapabilities); },
            [](MessageLite& b) { fill_CliClientCapabilities(static_cast<CliClientCapabilities&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliClientCapabilities&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliClientCapabilities&>(b).clear_type(); } },
                { "capabilities",
                    [](MessageLite& b) { static_cast<CliClientCapabilities&>(b).clear_capabilities(); } } } },
        { "CliClientControl3", "ClientRequests", "CliMsg", 126,
            [] { return std::unique_ptr<MessageLite>(new CliClientControl3); },
            [](MessageLite& b) { fill_CliClientControl3(static_cast<CliClientControl3&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliClientControl3&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliClientControl3&>(b).clear_type(); } } } },
        { "CliClientStatCounter", "ClientRequests", "CliMsg", 21,
            [] { return std::unique_ptr<MessageLite>(new CliClientStatCounter); },
            [](MessageLite& b) { fill_CliClientStatCounter(static_cast<CliClientStatCounter&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliClientStatCounter&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliClientStatCounter&>(b).clear_type(); } } } },
        { "CliUpdateCacheData", "ClientRequests", "CliMsg", 204,
            [] { return std::unique_ptr<MessageLite>(new CliUpdateCacheData); },
            [](MessageLite& b) { fill_CliUpdateCacheData(static_cast<CliUpdateCacheData&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliUpdateCacheData&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliUpdateCacheData&>(b).clear_type(); } },
                { "operation",
                    [](MessageLite& b) { static_cast<CliUpdateCacheData&>(b).clear_operation(); } },
                { "key", [](MessageLite& b) { static_cast<CliUpdateCacheData&>(b).clear_key(); } } } },
        { "CliStartVideoViewing", "ClientRequests", "CliMsg", 7,
            [] { return std::unique_ptr<MessageLite>(new CliStartVideoViewing); },
            [](MessageLite& b) { fill_CliStartVideoViewing(static_cast<CliStartVideoViewing&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliStartVideoViewing&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliStartVideoViewing&>(b).clear_type(); } } } },
        { "CliStopVideoViewing", "ClientRequests", "CliMsg", 9,
            [] { return std::unique_ptr<MessageLite>(new CliStopVideoViewing); },
            [](MessageLite& b) { fill_CliStopVideoViewing(static_cast<CliStopVideoViewing&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliStopVideoViewing&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliStopVideoViewing&>(b).clear_type(); } } } },
        { "CliStartVideoPublishing", "ClientRequests", "CliMsg", 8,
            [] { return std::unique_ptr<MessageLite>(new CliStartVideoPublishing); },
            [](MessageLite& b) { fill_CliStartVideoPublishing(static_cast<CliStartVideoPublishing&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliStartVideoPublishing&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliStartVideoPublishing&>(b).clear_type(); } } } },
        { "CliVideoStopPublishToGroup", "ClientRequests", "CliMsg", 90,
            [] { return std::unique_ptr<MessageLite>(new CliVideoStopPublishToGroup); },
            [](MessageLite& b) {
                fill_CliVideoStopPublishToGroup(static_cast<CliVideoStopPublishToGroup&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliVideoStopPublishToGroup&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliVideoStopPublishToGroup&>(b).clear_type(); } } } },
        { "CliVideoH264Viewed", "ClientRequests", "CliMsg", 110,
            [] { return std::unique_ptr<MessageLite>(new CliVideoH264Viewed); },
            [](MessageLite& b) { fill_CliVideoH264Viewed(static_cast<CliVideoH264Viewed&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliVideoH264Viewed&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliVideoH264Viewed&>(b).clear_type(); } },
                { "paid_user",
                    [](MessageLite& b) { static_cast<CliVideoH264Viewed&>(b).clear_paid_user(); } } } },
        { "CliGroupJoinByTableID", "ClientRequests", "CliMsg", 48,
            [] { return std::unique_ptr<MessageLite>(new CliGroupJoinByTableID); },
            [](MessageLite& b) { fill_CliGroupJoinByTableID(static_cast<CliGroupJoinByTableID&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupJoinByTableID&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupJoinByTableID&>(b).clear_type(); } } } },
        { "CliJoinGroup", "ClientRequests", "CliMsg", 6,
            [] { return std::unique_ptr<MessageLite>(new CliJoinGroup); },
            [](MessageLite& b) { fill_CliJoinGroup(static_cast<CliJoinGroup&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliJoinGroup&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliJoinGroup&>(b).clear_type(); } } } },
        { "CliGroupJoinAsAdminByTableID", "ClientRequests", "CliMsg", 107,
            [] { return std::unique_ptr<MessageLite>(new CliGroupJoinAsAdminByTableID); },
            [](MessageLite& b) {
                fill_CliGroupJoinAsAdminByTableID(static_cast<CliGroupJoinAsAdminByTableID&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupJoinAsAdminByTableID&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupJoinAsAdminByTableID&>(b).clear_type(); } },
                { "table_id",
                    [](MessageLite& b) {
                        static_cast<CliGroupJoinAsAdminByTableID&>(b).clear_table_id();
                    } } } },
        { "CliGroupJoinAsAdminByGroupId", "ClientRequests", "CliMsg", 45,
            [] { return std::unique_ptr<MessageLite>(new CliGroupJoinAsAdminByGroupId); },
            [](MessageLite& b) {
                fill_CliGroupJoinAsAdminByGroupId(static_cast<CliGroupJoinAsAdminByGroupId&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupJoinAsAdminByGroupId&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliGroupJoinAsAdminByGroupId&>(b).clear_type(); } } } },
        { "CliJoinPrivateGroup", "ClientRequests", "CliMsg", 132,
            [] { return std::unique_ptr<MessageLite>(new CliJoinPrivateGroup); },
            [](MessageLite& b) { fill_CliJoinPrivateGroup(static_cast<CliJoinPrivateGroup&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliJoinPrivateGroup&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliJoinPrivateGroup&>(b).clear_type(); } },
                { "join_token",
                    [](MessageLite& b) { static_cast<CliJoinPrivateGroup&>(b).clear_join_token(); } } } },
        { "CliAskToJoinGroupMulti", "ClientRequests", "CliMsg", 119,
            [] { return std::unique_ptr<MessageLite>(new CliAskToJoinGroupMulti); },
            [](MessageLite& b) { fill_CliAskToJoinGroupMulti(static_cast<CliAskToJoinGroupMulti&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAskToJoinGroupMulti&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAskToJoinGroupMulti&>(b).clear_type(); } } } },
        { "CliGroupRemove", "ClientRequests", "CliMsg", 56,
            [] { return std::unique_ptr<MessageLite>(new CliGroupRemove); },
            [](MessageLite& b) { fill_CliGroupRemove(static_cast<CliGroupRemove&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupRemove&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupRemove&>(b).clear_type(); } } } },
        { "CliGroupReconnectTcp", "ClientRequests", "CliMsg", 55,
            [] { return std::unique_ptr<MessageLite>(new CliGroupReconnectTcp); },
            [](MessageLite& b) { fill_CliGroupReconnectTcp(static_cast<CliGroupReconnectTcp&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupReconnectTcp&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupReconnectTcp&>(b).clear_type(); } } } },
        { "CliGroupMessage", "ClientRequests", "CliMsg", 53,
            [] { return std::unique_ptr<MessageLite>(new CliGroupMessage); },
            [](MessageLite& b) { fill_CliGroupMessage(static_cast<CliGroupMessage&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupMessage&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupMessage&>(b).clear_type(); } } } },
        { "CliGroupStaticMessage", "ClientRequests", "CliMsg", 58,
            [] { return std::unique_ptr<MessageLite>(new CliGroupStaticMessage); },
            [](MessageLite& b) { fill_CliGroupStaticMessage(static_cast<CliGroupStaticMessage&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupStaticMessage&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupStaticMessage&>(b).clear_type(); } } } },
        { "CliGroupUserWhisper", "ClientRequests", "CliMsg", 193,
            [] { return std::unique_ptr<MessageLite>(new CliGroupUserWhisper); },
            [](MessageLite& b) { fill_CliGroupUserWhisper(static_cast<CliGroupUserWhisper&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupUserWhisper&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupUserWhisper&>(b).clear_type(); } } } },
        { "CliGroupAdminWhisper", "ClientRequests", "CliMsg", 194,
            [] { return std::unique_ptr<MessageLite>(new CliGroupAdminWhisper); },
            [](MessageLite& b) { fill_CliGroupAdminWhisper(static_cast<CliGroupAdminWhisper&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupAdminWhisper&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupAdminWhisper&>(b).clear_type(); } } } },
        { "CliEditRoomMessage", "ClientRequests", "CliMsg", 187,
            [] { return std::unique_ptr<MessageLite>(new CliEditRoomMessage); },
            [](MessageLite& b) { fill_CliEditRoomMessage(static_cast<CliEditRoomMessage&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliEditRoomMessage&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliEditRoomMessage&>(b).clear_type(); } },
                { "group_id", [](MessageLite& b) { static_cast<CliEditRoomMessage&>(b).clear_group_id(); } },
                { "message_id",
                    [](MessageLite& b) { static_cast<CliEditRoomMessage&>(b).clear_message_id(); } },
                { "text", [](MessageLite& b) { static_cast<CliEditRoomMessage&>(b).clear_text(); } } } },
        { "CliDeleteRoomMessage", "ClientRequests", "CliMsg", 186,
            [] { return std::unique_ptr<MessageLite>(new CliDeleteRoomMessage); },
            [](MessageLite& b) { fill_CliDeleteRoomMessage(static_cast<CliDeleteRoomMessage&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliDeleteRoomMessage&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliDeleteRoomMessage&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<CliDeleteRoomMessage&>(b).clear_group_id(); } },
                { "message_id",
                    [](MessageLite& b) { static_cast<CliDeleteRoomMessage&>(b).clear_message_id(); } } } },
        { "CliReportInappropriate", "ClientRequests", "CliMsg", 190,
            [] { return std::unique_ptr<MessageLite>(new CliReportInappropriate); },
            [](MessageLite& b) { fill_CliReportInappropriate(static_cast<CliReportInappropriate&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliReportInappropriate&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliReportInappropriate&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<CliReportInappropriate&>(b).clear_group_id(); } },
                { "message_id",
                    [](MessageLite& b) { static_cast<CliReportInappropriate&>(b).clear_message_id(); } } } },
        { "CliGroupMuteStateChange", "ClientRequests", "CliMsg", 150,
            [] { return std::unique_ptr<MessageLite>(new CliGroupMuteStateChange); },
            [](MessageLite& b) { fill_CliGroupMuteStateChange(static_cast<CliGroupMuteStateChange&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupMuteStateChange&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupMuteStateChange&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<CliGroupMuteStateChange&>(b).clear_group_id(); } },
                { "muted",
                    [](MessageLite& b) { static_cast<CliGroupMuteStateChange&>(b).clear_muted(); } } } },
        { "CliGroupVoiceMikeRequest", "ClientRequests", "CliMsg", 100,
            [] { return std::unique_ptr<MessageLite>(new CliGroupVoiceMikeRequest); },
            [](MessageLite& b) { fill_CliGroupVoiceMikeRequest(static_cast<CliGroupVoiceMikeRequest&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupVoiceMikeRequest&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupVoiceMikeRequest&>(b).clear_type(); } } } },
        { "CliGroupVoiceCancelMikeRequest", "ClientRequests", "CliMsg", 101,
            [] { return std::unique_ptr<MessageLite>(new CliGroupVoiceCancelMikeRequest); },
            [](MessageLite& b) {
                fill_CliGroupVoiceCancelMikeRequest(static_cast<CliGroupVoiceCancelMikeRequest&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupVoiceCancelMikeRequest&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliGroupVoiceCancelMikeRequest&>(b).clear_type(); } } } },
        { "CliYouTubeControl", "ClientRequests", "CliMsg", 121,
            [] { return std::unique_ptr<MessageLite>(new CliYouTubeControl); },
            [](MessageLite& b) { fill_CliYouTubeControl(static_cast<CliYouTubeControl&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliYouTubeControl&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliYouTubeControl&>(b).clear_type(); } },
                { "group_id", [](MessageLite& b) { static_cast<CliYouTubeControl&>(b).clear_group_id(); } },
                { "video", [](MessageLite& b) { static_cast<CliYouTubeControl&>(b).clear_video(); } },
                { "video.video_id",
                    [](MessageLite& b) {
                        static_cast<CliYouTubeControl&>(b).mutable_video()->clear_video_id();
                    } } } },
        { "CliAdminGetGroupInfo", "ClientRequests", "CliMsg", 14,
            [] { return std::unique_ptr<MessageLite>(new CliAdminGetGroupInfo); },
            [](MessageLite& b) { fill_CliAdminGetGroupInfo(static_cast<CliAdminGetGroupInfo&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminGetGroupInfo&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminGetGroupInfo&>(b).clear_type(); } } } },
        { "CliAdminCloseGroup", "ClientRequests", "CliMsg", 11,
            [] { return std::unique_ptr<MessageLite>(new CliAdminCloseGroup); },
            [](MessageLite& b) { fill_CliAdminCloseGroup(static_cast<CliAdminCloseGroup&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminCloseGroup&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminCloseGroup&>(b).clear_type(); } } } },
        { "CliAdminClearHistory", "ClientRequests", "CliMsg", 188,
            [] { return std::unique_ptr<MessageLite>(new CliAdminClearHistory); },
            [](MessageLite& b) { fill_CliAdminClearHistory(static_cast<CliAdminClearHistory&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminClearHistory&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminClearHistory&>(b).clear_type(); } } } },
        { "CliAdminAdjustGroupControls", "ClientRequests", "CliMsg", 127,
            [] { return std::unique_ptr<MessageLite>(new CliAdminAdjustGroupControls); },
            [](MessageLite& b) {
                fill_CliAdminAdjustGroupControls(static_cast<CliAdminAdjustGroupControls&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminAdjustGroupControls&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminAdjustGroupControls&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<CliAdminAdjustGroupControls&>(b).clear_group_id(); } },
                { "protected_mode.enabled",
                    [](MessageLite& b) {
                        static_cast<CliAdminAdjustGroupControls&>(b)
                            .mutable_protected_mode()
                            ->clear_enabled();
                    } } } },
        { "CliAdminAdjustGroupControls.ProtectedModeSettings", "ClientRequests", nullptr, -1,
            [] {
                return std::unique_ptr<MessageLite>(new CliAdminAdjustGroupControls_ProtectedModeSettings);
            },
            [](MessageLite& b) {
                fill_CliAdminAdjustGroupControls_ProtectedModeSettings(
                    static_cast<CliAdminAdjustGroupControls_ProtectedModeSettings&>(b));
            },
            nullptr,
            { { "enabled",
                  [](MessageLite& b) {
                      static_cast<CliAdminAdjustGroupControls_ProtectedModeSettings&>(b).clear_enabled();
                  } },
                { "account_age_days",
                    [](MessageLite& b) {
                        static_cast<CliAdminAdjustGroupControls_ProtectedModeSettings&>(b)
                            .clear_account_age_days();
                    } },
                { "minutes_in_room",
                    [](MessageLite& b) {
                        static_cast<CliAdminAdjustGroupControls_ProtectedModeSettings&>(b)
                            .clear_minutes_in_room();
                    } } } },
        { "CliAdminFeaturedContentMode", "ClientRequests", "CliMsg", 12,
            [] { return std::unique_ptr<MessageLite>(new CliAdminFeaturedContentMode); },
            [](MessageLite& b) {
                fill_CliAdminFeaturedContentMode(static_cast<CliAdminFeaturedContentMode&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminFeaturedContentMode&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminFeaturedContentMode&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<CliAdminFeaturedContentMode&>(b).clear_group_id(); } },
                { "mode",
                    [](MessageLite& b) { static_cast<CliAdminFeaturedContentMode&>(b).clear_mode(); } } } },
        { "CliAdminFeaturedHostUID", "ClientRequests", "CliMsg", 13,
            [] { return std::unique_ptr<MessageLite>(new CliAdminFeaturedHostUID); },
            [](MessageLite& b) { fill_CliAdminFeaturedHostUID(static_cast<CliAdminFeaturedHostUID&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminFeaturedHostUID&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminFeaturedHostUID&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<CliAdminFeaturedHostUID&>(b).clear_group_id(); } },
                { "target_uid",
                    [](MessageLite& b) { static_cast<CliAdminFeaturedHostUID&>(b).clear_target_uid(); } } } },
        { "CliAdminRedDotTextMode", "ClientRequests", "CliMsg", 15,
            [] { return std::unique_ptr<MessageLite>(new CliAdminRedDotTextMode); },
            [](MessageLite& b) { fill_CliAdminRedDotTextMode(static_cast<CliAdminRedDotTextMode&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminRedDotTextMode&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminRedDotTextMode&>(b).clear_type(); } } } },
        { "CliAdminRedDotVideoMode", "ClientRequests", "CliMsg", 16,
            [] { return std::unique_ptr<MessageLite>(new CliAdminRedDotVideoMode); },
            [](MessageLite& b) { fill_CliAdminRedDotVideoMode(static_cast<CliAdminRedDotVideoMode&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminRedDotVideoMode&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminRedDotVideoMode&>(b).clear_type(); } } } },
        { "CliAdminNewUserGetsMike", "ClientRequests", "CliMsg", 108,
            [] { return std::unique_ptr<MessageLite>(new CliAdminNewUserGetsMike); },
            [](MessageLite& b) { fill_CliAdminNewUserGetsMike(static_cast<CliAdminNewUserGetsMike&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminNewUserGetsMike&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminNewUserGetsMike&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<CliAdminNewUserGetsMike&>(b).clear_group_id(); } },
                { "enabled",
                    [](MessageLite& b) { static_cast<CliAdminNewUserGetsMike&>(b).clear_enabled(); } } } },
        { "CliAdminUpdateUseHistory", "ClientRequests", "CliMsg", 192,
            [] { return std::unique_ptr<MessageLite>(new CliAdminUpdateUseHistory); },
            [](MessageLite& b) { fill_CliAdminUpdateUseHistory(static_cast<CliAdminUpdateUseHistory&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminUpdateUseHistory&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminUpdateUseHistory&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<CliAdminUpdateUseHistory&>(b).clear_group_id(); } },
                { "use_history",
                    [](MessageLite& b) {
                        static_cast<CliAdminUpdateUseHistory&>(b).clear_use_history();
                    } } } },
        { "CliGroupBounceUID", "ClientRequests", "CliMsg", 37,
            [] { return std::unique_ptr<MessageLite>(new CliGroupBounceUID); },
            [](MessageLite& b) { fill_CliGroupBounceUID(static_cast<CliGroupBounceUID&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupBounceUID&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupBounceUID&>(b).clear_type(); } } } },
        { "CliGroupComplain", "ClientRequests", "CliMsg", 38,
            [] { return std::unique_ptr<MessageLite>(new CliGroupComplain); },
            [](MessageLite& b) { fill_CliGroupComplain(static_cast<CliGroupComplain&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupComplain&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupComplain&>(b).clear_type(); } } } },
        { "CliAdminUnbounceMember", "ClientRequests", "CliMsg", 18,
            [] { return std::unique_ptr<MessageLite>(new CliAdminUnbounceMember); },
            [](MessageLite& b) { fill_CliAdminUnbounceMember(static_cast<CliAdminUnbounceMember&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminUnbounceMember&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminUnbounceMember&>(b).clear_type(); } } } },
        { "CliAdminUnbanMember", "ClientRequests", "CliMsg", 17,
            [] { return std::unique_ptr<MessageLite>(new CliAdminUnbanMember); },
            [](MessageLite& b) { fill_CliAdminUnbanMember(static_cast<CliAdminUnbanMember&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminUnbanMember&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminUnbanMember&>(b).clear_type(); } } } },
        { "CliGroupAdminDeleteAllMessagesFromUser", "ClientRequests", "CliMsg", 191,
            [] { return std::unique_ptr<MessageLite>(new CliGroupAdminDeleteAllMessagesFromUser); },
            [](MessageLite& b) {
                fill_CliGroupAdminDeleteAllMessagesFromUser(
                    static_cast<CliGroupAdminDeleteAllMessagesFromUser&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const CliGroupAdminDeleteAllMessagesFromUser&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) {
                      static_cast<CliGroupAdminDeleteAllMessagesFromUser&>(b).clear_type();
                  } },
                { "group_id",
                    [](MessageLite& b) {
                        static_cast<CliGroupAdminDeleteAllMessagesFromUser&>(b).clear_group_id();
                    } },
                { "target_uid",
                    [](MessageLite& b) {
                        static_cast<CliGroupAdminDeleteAllMessagesFromUser&>(b).clear_target_uid();
                    } } } },
        { "CliBanNickname", "ClientRequests", "CliMsg", 10,
            [] { return std::unique_ptr<MessageLite>(new CliBanNickname); },
            [](MessageLite& b) { fill_CliBanNickname(static_cast<CliBanNickname&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliBanNickname&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliBanNickname&>(b).clear_type(); } } } },
        { "CliGroupVoiceNewMikeOwner", "ClientRequests", "CliMsg", 59,
            [] { return std::unique_ptr<MessageLite>(new CliGroupVoiceNewMikeOwner); },
            [](MessageLite& b) {
                fill_CliGroupVoiceNewMikeOwner(static_cast<CliGroupVoiceNewMikeOwner&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupVoiceNewMikeOwner&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupVoiceNewMikeOwner&>(b).clear_type(); } } } },
        { "CliGroupVoiceRemoveMikeOwner", "ClientRequests", "CliMsg", 61,
            [] { return std::unique_ptr<MessageLite>(new CliGroupVoiceRemoveMikeOwner); },
            [](MessageLite& b) {
                fill_CliGroupVoiceRemoveMikeOwner(static_cast<CliGroupVoiceRemoveMikeOwner&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupVoiceRemoveMikeOwner&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliGroupVoiceRemoveMikeOwner&>(b).clear_type(); } } } },
        { "CliGroupVoiceAdminMuteRequest", "ClientRequests", "CliMsg", 151,
            [] { return std::unique_ptr<MessageLite>(new CliGroupVoiceAdminMuteRequest); },
            [](MessageLite& b) {
                fill_CliGroupVoiceAdminMuteRequest(static_cast<CliGroupVoiceAdminMuteRequest&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupVoiceAdminMuteRequest&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupVoiceAdminMuteRequest&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<CliGroupVoiceAdminMuteRequest&>(b).clear_group_id(); } },
                { "target_uid",
                    [](MessageLite& b) {
                        static_cast<CliGroupVoiceAdminMuteRequest&>(b).clear_target_uid();
                    } } } },
        { "CliGroupVoiceRemoveHands", "ClientRequests", "CliMsg", 60,
            [] { return std::unique_ptr<MessageLite>(new CliGroupVoiceRemoveHands); },
            [](MessageLite& b) { fill_CliGroupVoiceRemoveHands(static_cast<CliGroupVoiceRemoveHands&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupVoiceRemoveHands&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupVoiceRemoveHands&>(b).clear_type(); } } } },
        { "CliGroupNewMemberGetsMike", "ClientRequests", "CliMsg", 54,
            [] { return std::unique_ptr<MessageLite>(new CliGroupNewMemberGetsMike); },
            [](MessageLite& b) {
                fill_CliGroupNewMemberGetsMike(static_cast<CliGroupNewMemberGetsMike&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupNewMemberGetsMike&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupNewMemberGetsMike&>(b).clear_type(); } } } },
        { "CliGroupAdminModifyMikeRequest", "ClientRequests", "CliMsg", 205,
            [] { return std::unique_ptr<MessageLite>(new CliGroupAdminModifyMikeRequest); },
            [](MessageLite& b) {
                fill_CliGroupAdminModifyMikeRequest(static_cast<CliGroupAdminModifyMikeRequest&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupAdminModifyMikeRequest&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<CliGroupAdminModifyMikeRequest&>(b).clear_type(); } },
                { "group_id",
                    [](MessageLite& b) {
                        static_cast<CliGroupAdminModifyMikeRequest&>(b).clear_group_id();
                    } },
                { "target_uid",
                    [](MessageLite& b) {
                        static_cast<CliGroupAdminModifyMikeRequest&>(b).clear_target_uid();
                    } },
                { "move",
                    [](MessageLite& b) {
                        static_cast<CliGroupAdminModifyMikeRequest&>(b).clear_move();
                    } } } },
        { "CliGroupAdminManagementRequest", "ClientRequests", "CliMsg", 111,
            [] { return std::unique_ptr<MessageLite>(new CliGroupAdminManagementRequest); },
            [](MessageLite& b) {
                fill_CliGroupAdminManagementRequest(static_cast<CliGroupAdminManagementRequest&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupAdminManagementRequest&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<CliGroupAdminManagementRequest&>(b).clear_type(); } },
                { "action",
                    [](MessageLite& b) { static_cast<CliGroupAdminManagementRequest&>(b).clear_action(); } },
                { "table_id",
                    [](MessageLite& b) {
                        static_cast<CliGroupAdminManagementRequest&>(b).clear_table_id();
                    } } } },
        { "CliSearchForUser", "ClientRequests", "CliMsg", 73,
            [] { return std::unique_ptr<MessageLite>(new CliSearchForUser); },
            [](MessageLite& b) { fill_CliSearchForUser(static_cast<CliSearchForUser&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliSearchForUser&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliSearchForUser&>(b).clear_type(); } } } },
        { "CliGetMultiUsersGeneralInfo", "ClientRequests", "CliMsg", 112,
            [] { return std::unique_ptr<MessageLite>(new CliGetMultiUsersGeneralInfo); },
            [](MessageLite& b) {
                fill_CliGetMultiUsersGeneralInfo(static_cast<CliGetMultiUsersGeneralInfo&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGetMultiUsersGeneralInfo&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliGetMultiUsersGeneralInfo&>(b).clear_type(); } } } },
        { "CliWatchUID", "ClientRequests", "CliMsg", 92,
            [] { return std::unique_ptr<MessageLite>(new CliWatchUID); },
            [](MessageLite& b) { fill_CliWatchUID(static_cast<CliWatchUID&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliWatchUID&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliWatchUID&>(b).clear_type(); } } } },
        { "CliForgetUID", "ClientRequests", "CliMsg", 27,
            [] { return std::unique_ptr<MessageLite>(new CliForgetUID); },
            [](MessageLite& b) { fill_CliForgetUID(static_cast<CliForgetUID&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliForgetUID&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliForgetUID&>(b).clear_type(); } } } },
        { "CliAdminBlockUID", "ClientRequests", "CliMsg", 19,
            [] { return std::unique_ptr<MessageLite>(new CliAdminBlockUID); },
            [](MessageLite& b) { fill_CliAdminBlockUID(static_cast<CliAdminBlockUID&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAdminBlockUID&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAdminBlockUID&>(b).clear_type(); } } } },
        { "CliRemoveBlock", "ClientRequests", "CliMsg", 93,
            [] { return std::unique_ptr<MessageLite>(new CliRemoveBlock); },
            [](MessageLite& b) { fill_CliRemoveBlock(static_cast<CliRemoveBlock&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliRemoveBlock&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliRemoveBlock&>(b).clear_type(); } } } },
        { "CliAddBuddyByInviteCode", "ClientRequests", "CliMsg", 146,
            [] { return std::unique_ptr<MessageLite>(new CliAddBuddyByInviteCode); },
            [](MessageLite& b) { fill_CliAddBuddyByInviteCode(static_cast<CliAddBuddyByInviteCode&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliAddBuddyByInviteCode&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliAddBuddyByInviteCode&>(b).clear_type(); } },
                { "invite_code",
                    [](MessageLite& b) {
                        static_cast<CliAddBuddyByInviteCode&>(b).clear_invite_code();
                    } } } },
        { "CliPrivacyCheck", "ClientRequests", "CliMsg", 118,
            [] { return std::unique_ptr<MessageLite>(new CliPrivacyCheck); },
            [](MessageLite& b) { fill_CliPrivacyCheck(static_cast<CliPrivacyCheck&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliPrivacyCheck&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliPrivacyCheck&>(b).clear_type(); } },
                { "target_uid",
                    [](MessageLite& b) { static_cast<CliPrivacyCheck&>(b).clear_target_uid(); } } } },
        { "CliInstantMessage", "ClientRequests", "CliMsg", 3,
            [] { return std::unique_ptr<MessageLite>(new CliInstantMessage); },
            [](MessageLite& b) { fill_CliInstantMessage(static_cast<CliInstantMessage&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliInstantMessage&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliInstantMessage&>(b).clear_type(); } } } },
        { "CliEditIm", "ClientRequests", "CliMsg", 196,
            [] { return std::unique_ptr<MessageLite>(new CliEditIm); },
            [](MessageLite& b) { fill_CliEditIm(static_cast<CliEditIm&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliEditIm&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliEditIm&>(b).clear_type(); } },
                { "im_id", [](MessageLite& b) { static_cast<CliEditIm&>(b).clear_im_id(); } },
                { "message_id", [](MessageLite& b) { static_cast<CliEditIm&>(b).clear_message_id(); } },
                { "text", [](MessageLite& b) { static_cast<CliEditIm&>(b).clear_text(); } } } },
        { "CliDeleteIm", "ClientRequests", "CliMsg", 195,
            [] { return std::unique_ptr<MessageLite>(new CliDeleteIm); },
            [](MessageLite& b) { fill_CliDeleteIm(static_cast<CliDeleteIm&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliDeleteIm&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliDeleteIm&>(b).clear_type(); } },
                { "im_id", [](MessageLite& b) { static_cast<CliDeleteIm&>(b).clear_im_id(); } },
                { "message_id", [](MessageLite& b) { static_cast<CliDeleteIm&>(b).clear_message_id(); } } } },
        { "CliImDeleteConversation", "ClientRequests", "CliMsg", 197,
            [] { return std::unique_ptr<MessageLite>(new CliImDeleteConversation); },
            [](MessageLite& b) { fill_CliImDeleteConversation(static_cast<CliImDeleteConversation&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliImDeleteConversation&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliImDeleteConversation&>(b).clear_type(); } },
                { "im_id",
                    [](MessageLite& b) { static_cast<CliImDeleteConversation&>(b).clear_im_id(); } } } },
        { "CliImControlHistory", "ClientRequests", "CliMsg", 198,
            [] { return std::unique_ptr<MessageLite>(new CliImControlHistory); },
            [](MessageLite& b) { fill_CliImControlHistory(static_cast<CliImControlHistory&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliImControlHistory&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliImControlHistory&>(b).clear_type(); } },
                { "action", [](MessageLite& b) { static_cast<CliImControlHistory&>(b).clear_action(); } },
                { "im_id", [](MessageLite& b) { static_cast<CliImControlHistory&>(b).clear_im_id(); } } } },
        { "CliWebFileTransferV2", "ClientRequests", "CliMsg", 152,
            [] { return std::unique_ptr<MessageLite>(new CliWebFileTransferV2); },
            [](MessageLite& b) { fill_CliWebFileTransferV2(static_cast<CliWebFileTransferV2&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliWebFileTransferV2&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliWebFileTransferV2&>(b).clear_type(); } },
                { "transfer_option",
                    [](MessageLite& b) { static_cast<CliWebFileTransferV2&>(b).clear_transfer_option(); } },
                { "destination_kind",
                    [](MessageLite& b) { static_cast<CliWebFileTransferV2&>(b).clear_destination_kind(); } },
                { "destination_id",
                    [](MessageLite& b) { static_cast<CliWebFileTransferV2&>(b).clear_destination_id(); } },
                { "upload_signature",
                    [](MessageLite& b) { static_cast<CliWebFileTransferV2&>(b).clear_upload_signature(); } },
                { "client_message_id",
                    [](MessageLite& b) {
                        static_cast<CliWebFileTransferV2&>(b).clear_client_message_id();
                    } } } },
        { "CliGroupFavoriteAdd", "ClientRequests", "CliMsg", 96,
            [] { return std::unique_ptr<MessageLite>(new CliGroupFavoriteAdd); },
            [](MessageLite& b) { fill_CliGroupFavoriteAdd(static_cast<CliGroupFavoriteAdd&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupFavoriteAdd&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupFavoriteAdd&>(b).clear_type(); } } } },
        { "CliGroupFavoriteRemove", "ClientRequests", "CliMsg", 97,
            [] { return std::unique_ptr<MessageLite>(new CliGroupFavoriteRemove); },
            [](MessageLite& b) { fill_CliGroupFavoriteRemove(static_cast<CliGroupFavoriteRemove&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupFavoriteRemove&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGroupFavoriteRemove&>(b).clear_type(); } } } },
        { "CliGroupUpdateNotificationLevel", "ClientRequests", "CliMsg", 201,
            [] { return std::unique_ptr<MessageLite>(new CliGroupUpdateNotificationLevel); },
            [](MessageLite& b) {
                fill_CliGroupUpdateNotificationLevel(static_cast<CliGroupUpdateNotificationLevel&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGroupUpdateNotificationLevel&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliGroupUpdateNotificationLevel&>(b).clear_type(); } } } },
        { "CliSetMentionsGlobalNotificationsMute", "ClientRequests", "CliMsg", 203,
            [] { return std::unique_ptr<MessageLite>(new CliSetMentionsGlobalNotificationsMute); },
            [](MessageLite& b) {
                fill_CliSetMentionsGlobalNotificationsMute(
                    static_cast<CliSetMentionsGlobalNotificationsMute&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const CliSetMentionsGlobalNotificationsMute&>(b).type());
            },
            { { "type",
                [](MessageLite& b) {
                    static_cast<CliSetMentionsGlobalNotificationsMute&>(b).clear_type();
                } } } },
        { "CliUpdateLiveNotification", "ClientRequests", "CliMsg", 123,
            [] { return std::unique_ptr<MessageLite>(new CliUpdateLiveNotification); },
            [](MessageLite& b) {
                fill_CliUpdateLiveNotification(static_cast<CliUpdateLiveNotification&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliUpdateLiveNotification&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliUpdateLiveNotification&>(b).clear_type(); } },
                { "target_uid",
                    [](MessageLite& b) { static_cast<CliUpdateLiveNotification&>(b).clear_target_uid(); } },
                { "enabled",
                    [](MessageLite& b) { static_cast<CliUpdateLiveNotification&>(b).clear_enabled(); } } } },
        { "CliUpdateMasterLiveNotificationsSwitch", "ClientRequests", "CliMsg", 124,
            [] { return std::unique_ptr<MessageLite>(new CliUpdateMasterLiveNotificationsSwitch); },
            [](MessageLite& b) {
                fill_CliUpdateMasterLiveNotificationsSwitch(
                    static_cast<CliUpdateMasterLiveNotificationsSwitch&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const CliUpdateMasterLiveNotificationsSwitch&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) {
                      static_cast<CliUpdateMasterLiveNotificationsSwitch&>(b).clear_type();
                  } },
                { "send_notifications_enabled",
                    [](MessageLite& b) {
                        static_cast<CliUpdateMasterLiveNotificationsSwitch&>(b)
                            .clear_send_notifications_enabled();
                    } },
                { "receive_notifications_enabled",
                    [](MessageLite& b) {
                        static_cast<CliUpdateMasterLiveNotificationsSwitch&>(b)
                            .clear_receive_notifications_enabled();
                    } } } },
        { "CliGetGroupsForCategory", "ClientRequests", "CliMsg", 5,
            [] { return std::unique_ptr<MessageLite>(new CliGetGroupsForCategory); },
            [](MessageLite& b) { fill_CliGetGroupsForCategory(static_cast<CliGetGroupsForCategory&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGetGroupsForCategory&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGetGroupsForCategory&>(b).clear_type(); } } } },
        { "CliCreatePrivateGroup", "ClientRequests", "CliMsg", 133,
            [] { return std::unique_ptr<MessageLite>(new CliCreatePrivateGroup); },
            [](MessageLite& b) { fill_CliCreatePrivateGroup(static_cast<CliCreatePrivateGroup&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliCreatePrivateGroup&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliCreatePrivateGroup&>(b).clear_type(); } },
                { "name", [](MessageLite& b) { static_cast<CliCreatePrivateGroup&>(b).clear_name(); } } } },
        { "CliGetPrivateGroupInfoList", "ClientRequests", "CliMsg", 145,
            [] { return std::unique_ptr<MessageLite>(new CliGetPrivateGroupInfoList); },
            [](MessageLite& b) {
                fill_CliGetPrivateGroupInfoList(static_cast<CliGetPrivateGroupInfoList&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGetPrivateGroupInfoList&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliGetPrivateGroupInfoList&>(b).clear_type(); } } } },
        { "CliGetPrivateGroupInfo", "ClientRequests", "CliMsg", 135,
            [] { return std::unique_ptr<MessageLite>(new CliGetPrivateGroupInfo); },
            [](MessageLite& b) { fill_CliGetPrivateGroupInfo(static_cast<CliGetPrivateGroupInfo&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGetPrivateGroupInfo&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGetPrivateGroupInfo&>(b).clear_type(); } },
                { "join_token",
                    [](MessageLite& b) { static_cast<CliGetPrivateGroupInfo&>(b).clear_join_token(); } } } },
        { "CliPrivateRoomAdmin_RegenerateToken", "ClientRequests", "CliMsg", 136,
            [] { return std::unique_ptr<MessageLite>(new CliPrivateRoomAdmin_RegenerateToken); },
            [](MessageLite& b) {
                fill_CliPrivateRoomAdmin_RegenerateToken(
                    static_cast<CliPrivateRoomAdmin_RegenerateToken&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const CliPrivateRoomAdmin_RegenerateToken&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_RegenerateToken&>(b).clear_type(); } },
                { "join_token",
                    [](MessageLite& b) {
                        static_cast<CliPrivateRoomAdmin_RegenerateToken&>(b).clear_join_token();
                    } } } },
        { "CliPrivateRoomAdmin_DeleteRoom", "ClientRequests", "CliMsg", 137,
            [] { return std::unique_ptr<MessageLite>(new CliPrivateRoomAdmin_DeleteRoom); },
            [](MessageLite& b) {
                fill_CliPrivateRoomAdmin_DeleteRoom(static_cast<CliPrivateRoomAdmin_DeleteRoom&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliPrivateRoomAdmin_DeleteRoom&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_DeleteRoom&>(b).clear_type(); } },
                { "join_token",
                    [](MessageLite& b) {
                        static_cast<CliPrivateRoomAdmin_DeleteRoom&>(b).clear_join_token();
                    } } } },
        { "CliPrivateRoomAdmin_GetInfo", "ClientRequests", "CliMsg", 138,
            [] { return std::unique_ptr<MessageLite>(new CliPrivateRoomAdmin_GetInfo); },
            [](MessageLite& b) {
                fill_CliPrivateRoomAdmin_GetInfo(static_cast<CliPrivateRoomAdmin_GetInfo&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliPrivateRoomAdmin_GetInfo&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_GetInfo&>(b).clear_type(); } },
                { "join_token",
                    [](MessageLite& b) {
                        static_cast<CliPrivateRoomAdmin_GetInfo&>(b).clear_join_token();
                    } } } },
        { "CliPrivateRoomAdmin_GetLockword", "ClientRequests", "CliMsg", 139,
            [] { return std::unique_ptr<MessageLite>(new CliPrivateRoomAdmin_GetLockword); },
            [](MessageLite& b) {
                fill_CliPrivateRoomAdmin_GetLockword(static_cast<CliPrivateRoomAdmin_GetLockword&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliPrivateRoomAdmin_GetLockword&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_GetLockword&>(b).clear_type(); } },
                { "join_token",
                    [](MessageLite& b) {
                        static_cast<CliPrivateRoomAdmin_GetLockword&>(b).clear_join_token();
                    } } } },
        { "CliPrivateRoomAdmin_ClearLockword", "ClientRequests", "CliMsg", 141,
            [] { return std::unique_ptr<MessageLite>(new CliPrivateRoomAdmin_ClearLockword); },
            [](MessageLite& b) {
                fill_CliPrivateRoomAdmin_ClearLockword(static_cast<CliPrivateRoomAdmin_ClearLockword&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const CliPrivateRoomAdmin_ClearLockword&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_ClearLockword&>(b).clear_type(); } },
                { "join_token",
                    [](MessageLite& b) {
                        static_cast<CliPrivateRoomAdmin_ClearLockword&>(b).clear_join_token();
                    } } } },
        { "CliPrivateRoomAdmin_ClearHistory", "ClientRequests", "CliMsg", 189,
            [] { return std::unique_ptr<MessageLite>(new CliPrivateRoomAdmin_ClearHistory); },
            [](MessageLite& b) {
                fill_CliPrivateRoomAdmin_ClearHistory(static_cast<CliPrivateRoomAdmin_ClearHistory&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliPrivateRoomAdmin_ClearHistory&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_ClearHistory&>(b).clear_type(); } },
                { "join_token",
                    [](MessageLite& b) {
                        static_cast<CliPrivateRoomAdmin_ClearHistory&>(b).clear_join_token();
                    } } } },
        { "CliPrivateRoomAdmin_SetLockword", "ClientRequests", "CliMsg", 140,
            [] { return std::unique_ptr<MessageLite>(new CliPrivateRoomAdmin_SetLockword); },
            [](MessageLite& b) {
                fill_CliPrivateRoomAdmin_SetLockword(static_cast<CliPrivateRoomAdmin_SetLockword&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliPrivateRoomAdmin_SetLockword&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_SetLockword&>(b).clear_type(); } },
                { "join_token",
                    [](MessageLite& b) {
                        static_cast<CliPrivateRoomAdmin_SetLockword&>(b).clear_join_token();
                    } },
                { "lockword",
                    [](MessageLite& b) {
                        static_cast<CliPrivateRoomAdmin_SetLockword&>(b).clear_lockword();
                    } } } },
        { "CliPrivateRoomAdmin_SetName", "ClientRequests", "CliMsg", 142,
            [] { return std::unique_ptr<MessageLite>(new CliPrivateRoomAdmin_SetName); },
            [](MessageLite& b) {
                fill_CliPrivateRoomAdmin_SetName(static_cast<CliPrivateRoomAdmin_SetName&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliPrivateRoomAdmin_SetName&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_SetName&>(b).clear_type(); } },
                { "join_token",
                    [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_SetName&>(b).clear_join_token(); } },
                { "name",
                    [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_SetName&>(b).clear_name(); } } } },
        { "CliPrivateRoomAdmin_Update", "ClientRequests", "CliMsg", 143,
            [] { return std::unique_ptr<MessageLite>(new CliPrivateRoomAdmin_Update); },
            [](MessageLite& b) {
                fill_CliPrivateRoomAdmin_Update(static_cast<CliPrivateRoomAdmin_Update&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliPrivateRoomAdmin_Update&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_Update&>(b).clear_type(); } },
                { "join_token",
                    [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_Update&>(b).clear_join_token(); } },
                { "name",
                    [](MessageLite& b) { static_cast<CliPrivateRoomAdmin_Update&>(b).clear_name(); } } } },
        { "CliInviteToPrivateTransientRoom", "ClientRequests", "CliMsg", 183,
            [] { return std::unique_ptr<MessageLite>(new CliInviteToPrivateTransientRoom); },
            [](MessageLite& b) {
                fill_CliInviteToPrivateTransientRoom(static_cast<CliInviteToPrivateTransientRoom&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliInviteToPrivateTransientRoom&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) { static_cast<CliInviteToPrivateTransientRoom&>(b).clear_type(); } },
                { "target_uid",
                    [](MessageLite& b) {
                        static_cast<CliInviteToPrivateTransientRoom&>(b).clear_target_uid();
                    } } } },
        { "CliInviteToPrivateTransientRoomCancel", "ClientRequests", "CliMsg", 184,
            [] { return std::unique_ptr<MessageLite>(new CliInviteToPrivateTransientRoomCancel); },
            [](MessageLite& b) {
                fill_CliInviteToPrivateTransientRoomCancel(
                    static_cast<CliInviteToPrivateTransientRoomCancel&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const CliInviteToPrivateTransientRoomCancel&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) {
                      static_cast<CliInviteToPrivateTransientRoomCancel&>(b).clear_type();
                  } },
                { "target_uid",
                    [](MessageLite& b) {
                        static_cast<CliInviteToPrivateTransientRoomCancel&>(b).clear_target_uid();
                    } } } },
        { "CliInviteToPrivateTransientRoomReply", "ClientRequests", "CliMsg", 185,
            [] { return std::unique_ptr<MessageLite>(new CliInviteToPrivateTransientRoomReply); },
            [](MessageLite& b) {
                fill_CliInviteToPrivateTransientRoomReply(
                    static_cast<CliInviteToPrivateTransientRoomReply&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const CliInviteToPrivateTransientRoomReply&>(b).type());
            },
            { { "type",
                  [](MessageLite& b) {
                      static_cast<CliInviteToPrivateTransientRoomReply&>(b).clear_type();
                  } },
                { "inviter_uid",
                    [](MessageLite& b) {
                        static_cast<CliInviteToPrivateTransientRoomReply&>(b).clear_inviter_uid();
                    } },
                { "accept",
                    [](MessageLite& b) {
                        static_cast<CliInviteToPrivateTransientRoomReply&>(b).clear_accept();
                    } } } },
        { "CliSendVGift", "ClientRequests", "CliMsg", 74,
            [] { return std::unique_ptr<MessageLite>(new CliSendVGift); },
            [](MessageLite& b) { fill_CliSendVGift(static_cast<CliSendVGift&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliSendVGift&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliSendVGift&>(b).clear_type(); } } } },
        { "CliRemoveVgiftIcon", "ClientRequests", "CliMsg", 120,
            [] { return std::unique_ptr<MessageLite>(new CliRemoveVgiftIcon); },
            [](MessageLite& b) { fill_CliRemoveVgiftIcon(static_cast<CliRemoveVgiftIcon&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliRemoveVgiftIcon&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliRemoveVgiftIcon&>(b).clear_type(); } },
                { "gift_id", [](MessageLite& b) { static_cast<CliRemoveVgiftIcon&>(b).clear_gift_id(); } },
                { "uid", [](MessageLite& b) { static_cast<CliRemoveVgiftIcon&>(b).clear_uid(); } },
                { "group_id",
                    [](MessageLite& b) { static_cast<CliRemoveVgiftIcon&>(b).clear_group_id(); } } } },
        { "SvrGenericEventFailed", "ServerEvents", nullptr, -1,
            [] { return std::unique_ptr<MessageLite>(new SvrGenericEventFailed); },
            [](MessageLite& b) { fill_SvrGenericEventFailed(static_cast<SvrGenericEventFailed&>(b)); },
            nullptr, {} },
        { "CliEnableProtoLogging", "ClientRequests", "CliMsg", 170,
            [] { return std::unique_ptr<MessageLite>(new CliEnableProtoLogging); },
            [](MessageLite& b) { fill_CliEnableProtoLogging(static_cast<CliEnableProtoLogging&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliEnableProtoLogging&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliEnableProtoLogging&>(b).clear_type(); } } } },
        { "CliProtoLog", "ClientRequests", "CliMsg", 171,
            [] { return std::unique_ptr<MessageLite>(new CliProtoLog); },
            [](MessageLite& b) { fill_CliProtoLog(static_cast<CliProtoLog&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliProtoLog&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliProtoLog&>(b).clear_type(); } },
                { "text", [](MessageLite& b) { static_cast<CliProtoLog&>(b).clear_text(); } } } },
        { "CliDebugEvent", "ClientRequests", "CliMsg", 9101,
            [] { return std::unique_ptr<MessageLite>(new CliDebugEvent); },
            [](MessageLite& b) { fill_CliDebugEvent(static_cast<CliDebugEvent&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliDebugEvent&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliDebugEvent&>(b).clear_type(); } },
                { "text", [](MessageLite& b) { static_cast<CliDebugEvent&>(b).clear_text(); } },
                { "value", [](MessageLite& b) { static_cast<CliDebugEvent&>(b).clear_value(); } } } },
        { "CliPassThruRequest", "ClientRequests", "CliMsg", 1,
            [] { return std::unique_ptr<MessageLite>(new CliPassThruRequest); },
            [](MessageLite& b) { fill_CliPassThruRequest(static_cast<CliPassThruRequest&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliPassThruRequest&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliPassThruRequest&>(b).clear_type(); } } } },
        { "CliInAppPurchaseGetProductsV2", "ClientRequests", "CliMsg", 148,
            [] { return std::unique_ptr<MessageLite>(new CliInAppPurchaseGetProductsV2); },
            [](MessageLite& b) {
                fill_CliInAppPurchaseGetProductsV2(static_cast<CliInAppPurchaseGetProductsV2&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliInAppPurchaseGetProductsV2&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliInAppPurchaseGetProductsV2&>(b).clear_type(); } } } },
        { "CliCompleteGooglePlayPurchase", "ClientRequests", "CliMsg", 149,
            [] { return std::unique_ptr<MessageLite>(new CliCompleteGooglePlayPurchase); },
            [](MessageLite& b) {
                fill_CliCompleteGooglePlayPurchase(static_cast<CliCompleteGooglePlayPurchase&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliCompleteGooglePlayPurchase&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliCompleteGooglePlayPurchase&>(b).clear_type(); } } } },
        { "CliCompleteAppPurchase", "ClientRequests", "CliMsg", 182,
            [] { return std::unique_ptr<MessageLite>(new CliCompleteAppPurchase); },
            [](MessageLite& b) { fill_CliCompleteAppPurchase(static_cast<CliCompleteAppPurchase&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliCompleteAppPurchase&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliCompleteAppPurchase&>(b).clear_type(); } } } },
        { "CliUpdateUserAdsRewardStatus", "ClientRequests", "CliMsg", 200,
            [] { return std::unique_ptr<MessageLite>(new CliUpdateUserAdsRewardStatus); },
            [](MessageLite& b) {
                fill_CliUpdateUserAdsRewardStatus(static_cast<CliUpdateUserAdsRewardStatus&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliUpdateUserAdsRewardStatus&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliUpdateUserAdsRewardStatus&>(b).clear_type(); } } } },
        { "CliShutdownSession", "ClientRequests", "CliMsg", 2,
            [] { return std::unique_ptr<MessageLite>(new CliShutdownSession); },
            [](MessageLite& b) { fill_CliShutdownSession(static_cast<CliShutdownSession&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliShutdownSession&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliShutdownSession&>(b).clear_type(); } } } },
        { "CliGetRoomsRecentlyVisited", "ClientRequests", "CliMsg", 102,
            [] { return std::unique_ptr<MessageLite>(new CliGetRoomsRecentlyVisited); },
            [](MessageLite& b) {
                fill_CliGetRoomsRecentlyVisited(static_cast<CliGetRoomsRecentlyVisited&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGetRoomsRecentlyVisited&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliGetRoomsRecentlyVisited&>(b).clear_type(); } } } },
        { "CliVideoH264Published", "ClientRequests", "CliMsg", 109,
            [] { return std::unique_ptr<MessageLite>(new CliVideoH264Published); },
            [](MessageLite& b) { fill_CliVideoH264Published(static_cast<CliVideoH264Published&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliVideoH264Published&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliVideoH264Published&>(b).clear_type(); } } } },
        { "CliGetLiveNotifications", "ClientRequests", "CliMsg", 122,
            [] { return std::unique_ptr<MessageLite>(new CliGetLiveNotifications); },
            [](MessageLite& b) { fill_CliGetLiveNotifications(static_cast<CliGetLiveNotifications&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliGetLiveNotifications&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliGetLiveNotifications&>(b).clear_type(); } } } },
        { "CliGetPrivateRoomsRecentlyVisited", "ClientRequests", "CliMsg", 134,
            [] { return std::unique_ptr<MessageLite>(new CliGetPrivateRoomsRecentlyVisited); },
            [](MessageLite& b) {
                fill_CliGetPrivateRoomsRecentlyVisited(static_cast<CliGetPrivateRoomsRecentlyVisited&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const CliGetPrivateRoomsRecentlyVisited&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliGetPrivateRoomsRecentlyVisited&>(b).clear_type(); } } } },
        { "CliClearGroupsRecentlyVisited", "ClientRequests", "CliMsg", 155,
            [] { return std::unique_ptr<MessageLite>(new CliClearGroupsRecentlyVisited); },
            [](MessageLite& b) {
                fill_CliClearGroupsRecentlyVisited(static_cast<CliClearGroupsRecentlyVisited&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliClearGroupsRecentlyVisited&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliClearGroupsRecentlyVisited&>(b).clear_type(); } } } },
        { "CliChallenge2FARetry", "ClientRequests", "CliMsg", 176,
            [] { return std::unique_ptr<MessageLite>(new CliChallenge2FARetry); },
            [](MessageLite& b) { fill_CliChallenge2FARetry(static_cast<CliChallenge2FARetry&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliChallenge2FARetry&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliChallenge2FARetry&>(b).clear_type(); } } } },
        { "CliReInitSession", "ClientRequests", "CliMsg", 177,
            [] { return std::unique_ptr<MessageLite>(new CliReInitSession); },
            [](MessageLite& b) { fill_CliReInitSession(static_cast<CliReInitSession&>(b)); },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliReInitSession&>(b).type());
            },
            { { "type", [](MessageLite& b) { static_cast<CliReInitSession&>(b).clear_type(); } } } },
        { "CliImDeleteAllConversations", "ClientRequests", "CliMsg", 199,
            [] { return std::unique_ptr<MessageLite>(new CliImDeleteAllConversations); },
            [](MessageLite& b) {
                fill_CliImDeleteAllConversations(static_cast<CliImDeleteAllConversations&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(static_cast<const CliImDeleteAllConversations&>(b).type());
            },
            { { "type",
                [](MessageLite& b) { static_cast<CliImDeleteAllConversations&>(b).clear_type(); } } } },
        { "CliGetMentionsGlobalNotificationsMute", "ClientRequests", "CliMsg", 202,
            [] { return std::unique_ptr<MessageLite>(new CliGetMentionsGlobalNotificationsMute); },
            [](MessageLite& b) {
                fill_CliGetMentionsGlobalNotificationsMute(
                    static_cast<CliGetMentionsGlobalNotificationsMute&>(b));
            },
            [](const MessageLite& b) {
                return static_cast<long long>(
                    static_cast<const CliGetMentionsGlobalNotificationsMute&>(b).type());
            },
            { { "type",
                [](MessageLite& b) {
                    static_cast<CliGetMentionsGlobalNotificationsMute&>(b).clear_type();
                } } } }
    };
    return cases;
}
