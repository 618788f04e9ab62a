#pragma once

#include "domain/ServerGateway.h"

#include <functional>
#include <memory>
#include <string>

namespace brevont::data {

class BvlibProtocolAdjuster;

// The chat-protocol gateway over the chat engine: every operation sends one client request
// through the engine wrapper; every server event the wrapper delivers becomes signals.
// Registers with the process-wide wrapper for its whole life (create the wrapper first).
class BvlibGateway : public domain::ServerGateway
{
    Q_OBJECT

public:
    // Where serialized requests go; the default hands them to the engine wrapper.
    using RequestSink = std::function<void(const std::string& bytes)>;

    BvlibGateway();
    explicit BvlibGateway(RequestSink sink);
    ~BvlibGateway() override;

    // Lets the adjuster rewrite inbound payloads; empty switches rewriting off.
    void setProtocolAdjuster(std::shared_ptr<BvlibProtocolAdjuster> adjuster);

    int startupDataValue() const override;
    void startupData(const domain::StartupDataRequest& request) override;
    void setLoginPreferences(const domain::LoginPreferences& preferences) override;
    void modeChange(domain::UserOnlineStatus status, const QString& statusMessage) override;
    void setShowGroupsImIn(bool show) override;
    void privacyChange(domain::PrivacyLevel level) override;
    void getMyRoomInfo() override;
    QColor colorLegendColor(const QString& colorName) const override;
    void searchForUser(const QString& searchText) override;
    void getMultiUsersGeneralInfo(const std::vector<domain::UserId>& userIds) override;
    void askToJoinGroupMulti(const domain::RoomId& roomId, const std::vector<domain::UserId>& userIds,
        const QString& text) override;
    void secretAnswer(const QString& answer) override;
    void clientControl3(const QVector<int>& controls) override;
    void initOTLSession(const QString& token) override;
    void initSession(int userId, const QString& nickname, const QString& credential) override;
    void reInitSession() override;
    void shutdownSession() override;
    void challenge2FA(const QString& code, bool rememberDevice) override;
    void challenge2FARetry() override;
    void auth2faLookupStatus() override;
    void clientCapabilities(const QString& capabilities) override;
    void clientStatCounter(const QString& counter) override;
    void getLiveNotifications() override;
    void updateMasterLiveNotificationsSwitch(
        bool sendNotificationsEnabled, bool receiveNotificationsEnabled) override;
    void updateLiveNotification(domain::UserId userId, bool enabled) override;
    void updateAllLiveNotifications(bool enabled) override;
    void startVideoViewing(const domain::RoomId& roomId, domain::UserId userId) override;
    void stopVideoViewing(const domain::RoomId& roomId, domain::UserId userId) override;
    void startVideoPublishing(const domain::RoomId& roomId) override;
    void videoStopPublishToGroup(const domain::RoomId& roomId) override;
    void videoH264Published() override;
    void videoH264Viewed(bool isFreeUser) override;
    void adminGetGroupInfo(const domain::RoomId& roomId) override;
    void adminCloseGroup(const domain::RoomId& roomId) override;
    void youTubeControl(const domain::RoomId& roomId, int valueB, const QString& videoId,
        const QString& title, bool flag, std::optional<double> position) override;
    void groupStaticMessage(const domain::RoomId& roomId, const QString& text) override;
    void adminProtectedMode(
        const domain::RoomId& roomId, const domain::RoomProtectedModeParams& params) override;
    void adminFeaturedContentMode(const domain::RoomId& roomId, const int& mode) override;
    void adminFeaturedHostUID(const domain::RoomId& roomId, domain::UserId userId) override;
    void adminMicTimerDuration(const domain::RoomId& roomId, int seconds) override;
    void adminNewUserGetsMike(const domain::RoomId& roomId, bool flag) override;
    void adminRedDotVideoMode(const domain::RoomId& roomId, bool flag) override;
    void adminRedDotTextMode(const domain::RoomId& roomId, bool flag) override;
    void groupVoiceRemoveMikeOwner(const domain::RoomId& roomId, domain::UserId userId) override;
    void groupVoiceNewMikeOwner(const domain::RoomId& roomId, domain::UserId userId) override;
    void disableNewMemberGetsMike(const domain::RoomId& roomId) override;
    void enableNewMemberGetsMike(const domain::RoomId& roomId) override;
    void groupBounceUID(const domain::RoomId& roomId, domain::UserId userId) override;
    void adminUnbounceMember(const domain::RoomId& roomId, domain::UserId userId) override;
    void groupComplain(const domain::RoomId& roomId, domain::UserId userId, const QString& reason) override;
    void banNickname(const domain::RoomId& roomId, const QString& nickname) override;
    void adminUnbanMember(const domain::RoomId& roomId, domain::UserId userId) override;
    void groupVoiceAdminMuteRequest(const domain::RoomId& roomId, domain::UserId userId) override;
    void updateWaitingListPosition(const domain::RoomId& roomId, domain::UserId userId, int action) override;
    void groupVoiceAdminCancelMikeRequest(const domain::RoomId& roomId, domain::UserId userId) override;
    void groupVoiceRemoveHands(const domain::RoomId& roomId) override;
    void addAdmin(const domain::RoomId& roomId, domain::UserId userId) override;
    void addSuperadmin(const domain::RoomId& roomId, domain::UserId userId) override;
    void removeAdmin(const domain::RoomId& roomId, domain::UserId userId) override;
    void promoteSuperadmin(const domain::RoomId& roomId, domain::UserId userId) override;
    void demoteSuperadmin(const domain::RoomId& roomId, domain::UserId userId) override;
    void setSuperAdminsCanManageAdmins(const domain::RoomId& roomId, bool allow) override;
    void groupMessage(const domain::RoomId& roomId, const QString& text, const std::optional<QColor>& color,
        domain::ClientMessageId clientMessageId) override;
    void sendInstantTextMessage(domain::UserId userId, const QString& text,
        const std::optional<QColor>& color, std::optional<domain::ClientMessageId> clientMessageId) override;
    void groupStickerMessage(const domain::RoomId& roomId, const QString& stickerId,
        const QString& stickerName, domain::ClientMessageId clientMessageId) override;
    void sendInstantStickerMessage(domain::UserId userId, const QString& stickerId,
        const QString& stickerName, domain::ClientMessageId clientMessageId) override;
    void webFileTransferV2(domain::UserId recipient, const QString& uploadSignature,
        domain::ClientMessageId clientMessageId) override;
    void editIm(const QString& imId, domain::ServerMessageId messageId, const QString& newText) override;
    void deleteIm(const QString& imId, domain::ServerMessageId messageId) override;
    void imDeleteConversation(const QString& imId) override;
    void imDeleteAllConversations() override;
    void imClearHistoryForMe(const QString& imId) override;
    void imClearHistoryForBoth(const QString& imId) override;
    void privacyCheck(domain::UserId userId) override;
    void addBuddyByInviteCode(const QString& inviteCode) override;
    void watchUID(domain::UserId userId) override;
    void forgetUID(domain::UserId userId) override;
    void adminBlockUID(domain::UserId userId) override;
    void removeBlock(domain::UserId userId) override;
    void initiateCustomAuthByEmail(const QString& email, int purpose) override;
    void initiateCustomAuthByPhone(const QString& phone, int purpose) override;
    void validateCustomAuth(const QString& code) override;
    void authFirebaseValidation(const QString& identityToken) override;
    void authFirebaseLogin(const QString& identityToken, int userId) override;
    void authFirebaseRegistration(const QString& identityToken, const QString& nickname, const QString& email,
        bool termsAccepted, bool marketingOptIn) override;
    void auth2faInitUpdate(const QString& phone, bool enable) override;
    void auth2faUpdateStatus(const QString& code) override;
    void groupJoinByTableID(const domain::RoomId& roomId, const QString& password, bool invisible) override;
    void groupJoinAsAdminByTableID(const domain::RoomId& roomId) override;
    void joinPrivateGroup(const QString& joinToken, const QString& password) override;
    void groupRemove(const domain::RoomId& roomId) override;
    void groupReconnectTcp(const domain::RoomId& roomId) override;
    void groupUserWhisper(
        const domain::RoomId& roomId, domain::UserId targetUserId, const QString& text) override;
    void groupAdminWhisper(const domain::RoomId& roomId, const QString& text) override;
    void editRoomMessage(
        const domain::RoomId& roomId, domain::ServerMessageId messageId, const QString& newText) override;
    void deleteRoomMessage(const domain::RoomId& roomId, domain::ServerMessageId messageId) override;
    void groupAdminDeleteAllMessagesFromUser(const domain::RoomId& roomId, domain::UserId userId) override;
    void reportInappropriate(const domain::RoomId& roomId, domain::ServerMessageId messageId) override;
    void adminClearHistory(const domain::RoomId& roomId) override;
    void adminUpdateUseHistory(const domain::RoomId& roomId, bool flag) override;
    void groupMuteStateChange(const domain::RoomId& roomId, bool muted) override;
    void groupVoiceMikeRequest(const domain::RoomId& roomId) override;
    void groupVoiceCancelMikeRequest(const domain::RoomId& roomId) override;
    void inviteToPrivateTransientRoom(domain::UserId userId) override;
    void inviteToPrivateTransientRoomCancel(domain::UserId userId) override;
    void acceptPrivateTransientRoomInvite(domain::UserId userId) override;
    void declinePrivateTransientRoomInvite(domain::UserId userId) override;
    void groupFavoriteAddByJoinToken(const QString& joinToken) override;
    void groupFavoriteAdd(const domain::RoomId& roomId) override;
    void groupFavoriteRemoveByJoinToken(const QString& joinToken) override;
    void groupFavoriteRemove(const domain::RoomId& roomId) override;
    void groupUpdateNotificationLevelByJoinToken(
        const QString& joinToken, domain::RoomNotificationLevel level) override;
    void groupUpdateNotificationLevel(
        const domain::RoomId& roomId, domain::RoomNotificationLevel level) override;
    void getRoomsRecentlyVisited() override;
    void clearGroupsRecentlyVisited() override;
    void createPrivateGroup(domain::rooms::CreateRequest request) override;
    void getPrivateGroupInfoList(const QStringList& joinTokens) override;
    void privateRoomAdminRegenerateToken(const QString& joinToken, uint requestId) override;
    void privateRoomAdminDeleteRoom(const QString& joinToken, uint requestId) override;
    void privateRoomAdminGetLockword(const QString& joinToken, uint requestId) override;
    void privateRoomAdminClearLockword(const QString& joinToken, uint requestId) override;
    void privateRoomAdminUpdate(
        const QString& joinToken, const QString& name, const QString& lockword, uint requestId) override;
    void privateRoomAdminClearHistory(const QString& joinToken, uint requestId) override;
    void getMentionsGlobalNotificationsMute() override;
    void setMentionsGlobalNotificationsMute(uint level) override;
    void sendVgift(domain::UserId receiverUserId, int giftId, const QString& text) override;
    void sendVgiftToRoom(const domain::RoomId& roomId, int giftId, const QString& text) override;
    void sendVgiftToUserInRoom(const domain::RoomId& roomId, domain::UserId receiverUserId, int giftId,
        const QString& text) override;
    void removeVgiftIcon(int groupId, int userId, int giftId) override;
    void confirmWriteCacheData(const QString& key) override;
    void confirmEraseCacheData(const QString& key) override;
    void confirmReadCacheData(const QString& key, const QString& data) override;

    // The private part; public so that the files implementing it can share helpers.
    class Impl;

private:
    void sendRoomLine(const domain::RoomId& roomId, const QString& text, const std::optional<QColor>& color,
        domain::ClientMessageId clientMessageId);

    std::unique_ptr<Impl> d;
};

} // namespace brevont::data
