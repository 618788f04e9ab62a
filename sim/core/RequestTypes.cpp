// Request type -> its concrete message, for the required-field check (kept in step with
// ClientRequests.proto). Types without a message of their own are checked as the bare header.
#include "sim/core/RequestTypes.h"

#include "ClientRequests.pb.h"

#include <memory>

namespace sim {

namespace {

// Builds one message class behind a common signature. The return type is the base pointer rather
// than a pointer to T, so that each instantiation has the same function type and fits
// Entry::factory. T must derive from MessageLite and be constructible without arguments; a class
// that does not qualify, or a misspelled one, fails to compile in the table.
template <typename T> std::unique_ptr<google::protobuf::MessageLite> make()
{
    // The message starts with no field set, so a class with required fields reports itself
    // uninitialized until a payload has been parsed into it. Deleting it through the base pointer
    // is fine, as MessageLite has a virtual destructor.
    return std::make_unique<T>();
}

// One row of the table: the number looked up, the name to report and the way to create the
// message. The rows fill it by position, so changing the order of these members means changing the
// rows as well.
struct Entry
{
    // The key for both lookups. It has to be unique: with two rows of the same number the first
    // one would win and the second would never be reached.
    int type;
    // A string literal, so the pointer stays valid for the whole run. It must not be null, because
    // requestTypeName() uses null to say that there is no such row.
    const char* name;
    // A plain function pointer and not a ready message: nothing is built until a type is looked
    // up, and each lookup gives a new object, so two callers never share one.
    std::unique_ptr<google::protobuf::MessageLite> (*factory)();
};

// Number, name and class of a row must agree, but the compiler checks only that the class exists;
// a wrong number or name shows up only at run time. The order carries no meaning, since both
// lookups scan from the top, and gaps such as 20 or 103 are simply types without a row. The rows
// at the end that use CliMsg keep their own name: type 144 is reported as CliPrivateRoomAdmin but
// built as a CliMsg, so required fields beyond those of CliMsg are not checked for it.
const Entry kEntries[] = {
    { 1, "CliInitSession", &make<CliInitSession> },
    { 2, "CliShutdownSession", &make<CliShutdownSession> },
    { 3, "CliInstantMessage", &make<CliInstantMessage> },
    { 4, "CliSecretAnswer", &make<CliSecretAnswer> },
    { 5, "CliGetGroupsForCategory", &make<CliGetGroupsForCategory> },
    { 6, "CliJoinGroup", &make<CliJoinGroup> },
    { 7, "CliStartVideoViewing", &make<CliStartVideoViewing> },
    { 8, "CliStartVideoPublishing", &make<CliStartVideoPublishing> },
    { 9, "CliStopVideoViewing", &make<CliStopVideoViewing> },
    { 10, "CliBanNickname", &make<CliBanNickname> },
    { 11, "CliAdminCloseGroup", &make<CliAdminCloseGroup> },
    { 12, "CliAdminFeaturedContentMode", &make<CliAdminFeaturedContentMode> },
    { 13, "CliAdminFeaturedHostUID", &make<CliAdminFeaturedHostUID> },
    { 14, "CliAdminGetGroupInfo", &make<CliAdminGetGroupInfo> },
    { 15, "CliAdminRedDotTextMode", &make<CliAdminRedDotTextMode> },
    { 16, "CliAdminRedDotVideoMode", &make<CliAdminRedDotVideoMode> },
    { 17, "CliAdminUnbanMember", &make<CliAdminUnbanMember> },
    { 18, "CliAdminUnbounceMember", &make<CliAdminUnbounceMember> },
    { 19, "CliAdminBlockUID", &make<CliAdminBlockUID> },
    { 21, "CliClientStatCounter", &make<CliClientStatCounter> },
    { 27, "CliForgetUID", &make<CliForgetUID> },
    { 37, "CliGroupBounceUID", &make<CliGroupBounceUID> },
    { 38, "CliGroupComplain", &make<CliGroupComplain> },
    { 45, "CliGroupJoinAsAdminByGroupId", &make<CliGroupJoinAsAdminByGroupId> },
    { 48, "CliGroupJoinByTableID", &make<CliGroupJoinByTableID> },
    { 53, "CliGroupMessage", &make<CliGroupMessage> },
    { 54, "CliGroupNewMemberGetsMike", &make<CliGroupNewMemberGetsMike> },
    { 55, "CliGroupReconnectTcp", &make<CliGroupReconnectTcp> },
    { 56, "CliGroupRemove", &make<CliGroupRemove> },
    { 58, "CliGroupStaticMessage", &make<CliGroupStaticMessage> },
    { 59, "CliGroupVoiceNewMikeOwner", &make<CliGroupVoiceNewMikeOwner> },
    { 60, "CliGroupVoiceRemoveHands", &make<CliGroupVoiceRemoveHands> },
    { 61, "CliGroupVoiceRemoveMikeOwner", &make<CliGroupVoiceRemoveMikeOwner> },
    { 71, "CliPrivacyChange", &make<CliPrivacyChange> },
    { 73, "CliSearchForUser", &make<CliSearchForUser> },
    { 74, "CliSendVGift", &make<CliSendVGift> },
    { 90, "CliVideoStopPublishToGroup", &make<CliVideoStopPublishToGroup> },
    { 92, "CliWatchUID", &make<CliWatchUID> },
    { 93, "CliRemoveBlock", &make<CliRemoveBlock> },
    { 94, "CliModeChange", &make<CliModeChange> },
    { 95, "CliSetShowGroupsImIn", &make<CliSetShowGroupsImIn> },
    { 96, "CliGroupFavoriteAdd", &make<CliGroupFavoriteAdd> },
    { 97, "CliGroupFavoriteRemove", &make<CliGroupFavoriteRemove> },
    { 100, "CliGroupVoiceMikeRequest", &make<CliGroupVoiceMikeRequest> },
    { 101, "CliGroupVoiceCancelMikeRequest", &make<CliGroupVoiceCancelMikeRequest> },
    { 102, "CliGetRoomsRecentlyVisited", &make<CliGetRoomsRecentlyVisited> },
    { 104, "CliStartupData", &make<CliStartupData> },
    { 107, "CliGroupJoinAsAdminByTableID", &make<CliGroupJoinAsAdminByTableID> },
    { 108, "CliAdminNewUserGetsMike", &make<CliAdminNewUserGetsMike> },
    { 109, "CliVideoH264Published", &make<CliVideoH264Published> },
    { 110, "CliVideoH264Viewed", &make<CliVideoH264Viewed> },
    { 111, "CliGroupAdminManagementRequest", &make<CliGroupAdminManagementRequest> },
    { 112, "CliGetMultiUsersGeneralInfo", &make<CliGetMultiUsersGeneralInfo> },
    { 118, "CliPrivacyCheck", &make<CliPrivacyCheck> },
    { 119, "CliAskToJoinGroupMulti", &make<CliAskToJoinGroupMulti> },
    { 120, "CliRemoveVgiftIcon", &make<CliRemoveVgiftIcon> },
    { 121, "CliYouTubeControl", &make<CliYouTubeControl> },
    { 122, "CliGetLiveNotifications", &make<CliGetLiveNotifications> },
    { 123, "CliUpdateLiveNotification", &make<CliUpdateLiveNotification> },
    { 124, "CliUpdateMasterLiveNotificationsSwitch", &make<CliUpdateMasterLiveNotificationsSwitch> },
    { 125, "CliInitOTLSession", &make<CliInitOTLSession> },
    { 126, "CliClientControl3", &make<CliClientControl3> },
    { 127, "CliAdminAdjustGroupControls", &make<CliAdminAdjustGroupControls> },
    { 130, "CliClientCapabilities", &make<CliClientCapabilities> },
    { 132, "CliJoinPrivateGroup", &make<CliJoinPrivateGroup> },
    { 133, "CliCreatePrivateGroup", &make<CliCreatePrivateGroup> },
    { 134, "CliGetPrivateRoomsRecentlyVisited", &make<CliGetPrivateRoomsRecentlyVisited> },
    { 135, "CliGetPrivateGroupInfo", &make<CliGetPrivateGroupInfo> },
    { 136, "CliPrivateRoomAdmin_RegenerateToken", &make<CliPrivateRoomAdmin_RegenerateToken> },
    { 137, "CliPrivateRoomAdmin_DeleteRoom", &make<CliPrivateRoomAdmin_DeleteRoom> },
    { 138, "CliPrivateRoomAdmin_GetInfo", &make<CliPrivateRoomAdmin_GetInfo> },
    { 139, "CliPrivateRoomAdmin_GetLockword", &make<CliPrivateRoomAdmin_GetLockword> },
    { 140, "CliPrivateRoomAdmin_SetLockword", &make<CliPrivateRoomAdmin_SetLockword> },
    { 141, "CliPrivateRoomAdmin_ClearLockword", &make<CliPrivateRoomAdmin_ClearLockword> },
    { 142, "CliPrivateRoomAdmin_SetName", &make<CliPrivateRoomAdmin_SetName> },
    { 143, "CliPrivateRoomAdmin_Update", &make<CliPrivateRoomAdmin_Update> },
    { 145, "CliGetPrivateGroupInfoList", &make<CliGetPrivateGroupInfoList> },
    { 146, "CliAddBuddyByInviteCode", &make<CliAddBuddyByInviteCode> },
    { 148, "CliInAppPurchaseGetProductsV2", &make<CliInAppPurchaseGetProductsV2> },
    { 149, "CliCompleteGooglePlayPurchase", &make<CliCompleteGooglePlayPurchase> },
    { 150, "CliGroupMuteStateChange", &make<CliGroupMuteStateChange> },
    { 151, "CliGroupVoiceAdminMuteRequest", &make<CliGroupVoiceAdminMuteRequest> },
    { 152, "CliWebFileTransferV2", &make<CliWebFileTransferV2> },
    { 155, "CliClearGroupsRecentlyVisited", &make<CliClearGroupsRecentlyVisited> },
    { 163, "CliAuthFirebaseValidation", &make<CliAuthFirebaseValidation> },
    { 164, "CliAuthFirebaseLogin", &make<CliAuthFirebaseLogin> },
    { 165, "CliAuthFirebaseRegistration", &make<CliAuthFirebaseRegistration> },
    { 167, "CliAuth2faUpdateStatus", &make<CliAuth2faUpdateStatus> },
    { 168, "CliAuth2faLookupStatus", &make<CliAuth2faLookupStatus> },
    { 170, "CliEnableProtoLogging", &make<CliEnableProtoLogging> },
    { 171, "CliProtoLog", &make<CliProtoLog> },
    { 172, "CliChallenge2FA", &make<CliChallenge2FA> },
    { 173, "CliInitiateCustomAuth", &make<CliInitiateCustomAuth> },
    { 174, "CliValidateCustomAuth", &make<CliValidateCustomAuth> },
    { 175, "CliAuth2faInitUpdate", &make<CliAuth2faInitUpdate> },
    { 176, "CliChallenge2FARetry", &make<CliChallenge2FARetry> },
    { 177, "CliReInitSession", &make<CliReInitSession> },
    { 182, "CliCompleteAppPurchase", &make<CliCompleteAppPurchase> },
    { 183, "CliInviteToPrivateTransientRoom", &make<CliInviteToPrivateTransientRoom> },
    { 184, "CliInviteToPrivateTransientRoomCancel", &make<CliInviteToPrivateTransientRoomCancel> },
    { 185, "CliInviteToPrivateTransientRoomReply", &make<CliInviteToPrivateTransientRoomReply> },
    { 186, "CliDeleteRoomMessage", &make<CliDeleteRoomMessage> },
    { 187, "CliEditRoomMessage", &make<CliEditRoomMessage> },
    { 188, "CliAdminClearHistory", &make<CliAdminClearHistory> },
    { 189, "CliPrivateRoomAdmin_ClearHistory", &make<CliPrivateRoomAdmin_ClearHistory> },
    { 190, "CliReportInappropriate", &make<CliReportInappropriate> },
    { 191, "CliGroupAdminDeleteAllMessagesFromUser", &make<CliGroupAdminDeleteAllMessagesFromUser> },
    { 192, "CliAdminUpdateUseHistory", &make<CliAdminUpdateUseHistory> },
    { 193, "CliGroupUserWhisper", &make<CliGroupUserWhisper> },
    { 194, "CliGroupAdminWhisper", &make<CliGroupAdminWhisper> },
    { 195, "CliDeleteIm", &make<CliDeleteIm> },
    { 196, "CliEditIm", &make<CliEditIm> },
    { 197, "CliImDeleteConversation", &make<CliImDeleteConversation> },
    { 198, "CliImControlHistory", &make<CliImControlHistory> },
    { 199, "CliImDeleteAllConversations", &make<CliImDeleteAllConversations> },
    { 200, "CliUpdateUserAdsRewardStatus", &make<CliUpdateUserAdsRewardStatus> },
    { 201, "CliGroupUpdateNotificationLevel", &make<CliGroupUpdateNotificationLevel> },
    { 202, "CliGetMentionsGlobalNotificationsMute", &make<CliGetMentionsGlobalNotificationsMute> },
    { 203, "CliSetMentionsGlobalNotificationsMute", &make<CliSetMentionsGlobalNotificationsMute> },
    { 204, "CliUpdateCacheData", &make<CliUpdateCacheData> },
    { 205, "CliGroupAdminModifyMikeRequest", &make<CliGroupAdminModifyMikeRequest> },
    { 9101, "CliDebugEvent", &make<CliDebugEvent> },
    { 32, "CliGetMyRoomInfo", &make<CliMsg> },
    { 46, "CliGroupJoinAsAdminByUID", &make<CliMsg> },
    { 64, "CliGroupWhisper", &make<CliMsg> },
    { 144, "CliPrivateRoomAdmin", &make<CliMsg> },
    { 166, "CliDeviceInfo", &make<CliMsg> },
    { 9999, "CliUnknownMesssage", &make<CliMsg> },
};

} // namespace

// Returns a new, empty message that the caller owns, or null when the table has no row for the
// type. Type 104 gives a CliStartupData, 144 a CliMsg, and 20 null. Type 0, which stands for a
// type that could not be read, has no row either. 9999 does have one, so it counts as a known type
// here. The caller gets only the base class, which is enough to parse a payload and ask whether
// all required fields are set.
std::unique_ptr<google::protobuf::MessageLite> newRequestMessage(int type)
{
    // A linear scan is enough for a table this small, and as the table is constant, several
    // threads may look things up at once without a lock.
    for (const Entry& e : kEntries) {
        if (e.type == type)
            return e.factory();
    }
    return nullptr;
}

// Gives the name for records and messages without building anything. It scans the same table in
// the same order as newRequestMessage(), so both accept the same types: a null here means a null
// there. The name comes from the row and not from the message object, which makes a difference for
// the CliMsg rows: type 46 gives CliGroupJoinAsAdminByUID, although its message is a CliMsg.
const char* requestTypeName(int type)
{
    for (const Entry& e : kEntries) {
        if (e.type == type)
            return e.name;
    }
    // Null and not a placeholder text, so a caller can tell an undeclared type from a declared
    // one; it has to be tested before the result is used as a string.
    return nullptr;
}

} // namespace sim
