/*
 * Declares an abstract QObject whose pure virtual operations a concrete gateway implements and
 * whose signals it emits. An operation's void return says nothing about the outcome, so a caller
 * connects to the answering signals before it sends the request. What ties an answer to its
 * request travels in the arguments: a client message id, a request id, or the room and user ids.
 * The base class declares no data members; its constructor registers the argument types.
 */
#pragma once

#include "domain/RoomId.h"
#include "domain/UserGeneralInfo.h"
#include "domain/UserId.h"
#include "domain/gateway/AccountRecords.h"
#include "domain/gateway/GatewayMetaTypes.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/InstantMessageRecords.h"
#include "domain/gateway/MessageIds.h"
#include "domain/gateway/NoticeRecords.h"
#include "domain/gateway/PrivateRoomRecords.h"
#include "domain/gateway/RoomAdminRecords.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "domain/gateway/RoomListRecords.h"
#include "domain/gateway/RoomMessageRecords.h"
#include "domain/gateway/RoomVideoRecords.h"
#include "domain/gateway/RoomVoiceRecords.h"
#include "domain/gateway/StartupDataRequest.h"
#include "domain/session/FirebaseCustomToken.h"
#include "domain/session/LoginPreferences.h"
#include "domain/session/MyRoomInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "domain/session/OptionalText.h"
#include "domain/session/Phone.h"
#include "domain/session/SessionEnums.h"

#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace brevont::domain {

// The only view the client has of the chat protocol: every request to the chat server is one
// of these operations, every server event arrives as one of these signals, carrying domain
// values. Operations report nothing to the caller; answers and refusals come back as signals.
// Signals are emitted on the GUI thread.
class ServerGateway : public QObject
{
    Q_OBJECT

public:
    // Runs before the derived constructor, so the types are registered by the time an
    // implementation can emit its first signal. It takes no parent, which leaves the lifetime of
    // the gateway to whoever creates it.
    ServerGateway();
    ~ServerGateway() override = default;

    // The client version number the gateway announces to the service (130 as constructed).
    virtual int clientVersion() const { return 130; }
    // The chat-protocol version the gateway speaks: the start-up value the server reported.
    virtual int protocolVersion() const { return startupDataValue(); }

    // protocolVersion() forwards to this unless it is overridden too, so a value of 7 here makes
    // both return 7. It is pure, so calling either of them while the base is still being
    // constructed must be avoided.
    virtual int startupDataValue() const = 0;
    virtual void startupData(const brevont::domain::StartupDataRequest& request) = 0;
    virtual void setLoginPreferences(const brevont::domain::LoginPreferences& preferences) = 0;
    // Status and text travel together, so a caller that changes only the text has to pass the
    // current status again. The signals report them apart, as onlineStatusChanged and
    // myStatusMessageChanged.
    virtual void modeChange(brevont::domain::UserOnlineStatus status, const QString& statusMessage) = 0;
    virtual void setShowGroupsImIn(bool show) = 0;
    virtual void privacyChange(brevont::domain::PrivacyLevel level) = 0;
    virtual void getMyRoomInfo() = 0;
    // A direct lookup that returns its result, unlike the void operations around it. A QColor can
    // be invalid, so isValid() tells whether the result can be painted with.
    virtual QColor colorLegendColor(const QString& colorName) const = 0;
    // searchForUsersResultReceived carries the hits but not the text searched for. A caller that
    // starts a second search before the first is answered has to keep track of which one it is
    // waiting for.
    virtual void searchForUser(const QString& searchText) = 0;
    // Takes a batch, so several users can be asked for in one call. Nothing in the signatures ties
    // the order or length of the answering vector to this one, so entries should not be matched by
    // position.
    virtual void getMultiUsersGeneralInfo(const std::vector<brevont::domain::UserId>& userIds) = 0;
    virtual void askToJoinGroupMulti(const brevont::domain::RoomId& roomId,
        const std::vector<brevont::domain::UserId>& userIds, const QString& text)
        = 0;
    // Answers secretQuestionReceived. Only the answer is passed, not the question, so it applies
    // to the question last asked; secretAnswerDeclined reports a refusal.
    virtual void secretAnswer(const QString& answer) = 0;
    virtual void clientControl3(const QVector<int>& controls) = 0;
    // Opens a session from a token alone, where initSession needs a user id, a nickname and a
    // credential.
    virtual void initOTLSession(const QString& token) = 0;
    // The user id is a plain int here, so a caller holding a UserId has to unwrap it. Nickname and
    // credential are neighbouring QStrings; the compiler accepts them swapped.
    virtual void initSession(int userId, const QString& nickname, const QString& credential) = 0;
    // Takes no arguments, so whatever the new session needs has to be held by the implementation
    // from an earlier call.
    virtual void reInitSession() = 0;
    virtual void shutdownSession() = 0;
    virtual void challenge2FA(const QString& code, bool rememberDevice) = 0;
    virtual void challenge2FARetry() = 0;
    virtual void auth2faLookupStatus() = 0;
    virtual void clientCapabilities(const QString& capabilities) = 0;
    virtual void clientStatCounter(const QString& counter) = 0;
    virtual void getLiveNotifications() = 0;
    // Sets both directions at once: to change one, pass the current value of the other. The order,
    // sending before receiving, is the same as in liveNotificationsUpdated, and two bools in the
    // wrong order still compile.
    virtual void updateMasterLiveNotificationsSwitch(
        bool sendNotificationsEnabled, bool receiveNotificationsEnabled)
        = 0;
    virtual void updateLiveNotification(brevont::domain::UserId userId, bool enabled) = 0;
    virtual void updateAllLiveNotifications(bool enabled) = 0;
    // A viewing is named by room and user together, so stopVideoViewing needs the same pair. The
    // address to fetch the video from is not returned here but comes with videoViewingStarted.
    virtual void startVideoViewing(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId) = 0;
    virtual void stopVideoViewing(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId) = 0;
    // The room is named only on the way in and in videoPublishingStarted. Later stop and failure
    // signals carry no room, so the caller has to remember which one it asked for.
    virtual void startVideoPublishing(const brevont::domain::RoomId& roomId) = 0;
    virtual void videoStopPublishToGroup(const brevont::domain::RoomId& roomId) = 0;
    virtual void videoH264Published() = 0;
    virtual void videoH264Viewed(bool isFreeUser) = 0;
    virtual void adminGetGroupInfo(const brevont::domain::RoomId& roomId) = 0;
    virtual void adminCloseGroup(const brevont::domain::RoomId& roomId) = 0;
    // An absent position differs from 0.0: std::nullopt says that no position is given, while 0.0
    // is a position. Testing the optional itself checks for presence, not for a value above zero.
    virtual void youTubeControl(const brevont::domain::RoomId& roomId, int valueB, const QString& videoId,
        const QString& title, bool flag, std::optional<double> position)
        = 0;
    virtual void groupStaticMessage(const brevont::domain::RoomId& roomId, const QString& text) = 0;
    // Takes the whole parameter struct, the same type that protectedModeDataReceived delivers. To
    // change one setting, start from the last received struct; a freshly built one would send its
    // defaults for the rest.
    virtual void adminProtectedMode(
        const brevont::domain::RoomId& roomId, const brevont::domain::RoomProtectedModeParams& params)
        = 0;
    // An override has to repeat const int& exactly. With a plain int the signature would differ,
    // and the class would stay abstract.
    virtual void adminFeaturedContentMode(const brevont::domain::RoomId& roomId, const int& mode) = 0;
    virtual void adminFeaturedHostUID(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId)
        = 0;
    // The duration is in seconds, as in micTimerDurationReceived, so a choice of two minutes in a
    // dialog has to be passed as 120.
    virtual void adminMicTimerDuration(const brevont::domain::RoomId& roomId, int seconds) = 0;
    virtual void adminNewUserGetsMike(const brevont::domain::RoomId& roomId, bool flag) = 0;
    virtual void adminRedDotVideoMode(const brevont::domain::RoomId& roomId, bool flag) = 0;
    virtual void adminRedDotTextMode(const brevont::domain::RoomId& roomId, bool flag) = 0;
    virtual void groupVoiceRemoveMikeOwner(
        const brevont::domain::RoomId& roomId, brevont::domain::UserId userId)
        = 0;
    virtual void groupVoiceNewMikeOwner(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId)
        = 0;
    // This and the next operation take no flag, while adminNewUserGetsMike takes one. They are
    // separate pure virtuals, so an implementation has to define all three.
    virtual void disableNewMemberGetsMike(const brevont::domain::RoomId& roomId) = 0;
    virtual void enableNewMemberGetsMike(const brevont::domain::RoomId& roomId) = 0;
    virtual void groupBounceUID(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId) = 0;
    virtual void adminUnbounceMember(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId)
        = 0;
    virtual void groupComplain(
        const brevont::domain::RoomId& roomId, brevont::domain::UserId userId, const QString& reason)
        = 0;
    // Bans by nickname, whereas adminUnbanMember takes a user id. The nickname used here is
    // therefore not enough to lift the ban again.
    virtual void banNickname(const brevont::domain::RoomId& roomId, const QString& nickname) = 0;
    virtual void adminUnbanMember(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId) = 0;
    virtual void groupVoiceAdminMuteRequest(
        const brevont::domain::RoomId& roomId, brevont::domain::UserId userId)
        = 0;
    virtual void updateWaitingListPosition(
        const brevont::domain::RoomId& roomId, brevont::domain::UserId userId, int action)
        = 0;
    virtual void groupVoiceAdminCancelMikeRequest(
        const brevont::domain::RoomId& roomId, brevont::domain::UserId userId)
        = 0;
    virtual void groupVoiceRemoveHands(const brevont::domain::RoomId& roomId) = 0;
    // Adding, removing, promoting and demoting each have a success signal of their own with room
    // and user. Refusals share adminManagementRequestFailed, which names only the room and an
    // error text, so a caller with several requests open cannot tell from it which one was
    // refused.
    virtual void addAdmin(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId) = 0;
    virtual void addSuperadmin(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId) = 0;
    virtual void removeAdmin(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId) = 0;
    virtual void promoteSuperadmin(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId) = 0;
    virtual void demoteSuperadmin(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId) = 0;
    // One flag goes in, but the confirmation is split over two signals:
    // allowSuperAdminsToManageAdminsSucceeded for true and
    // disallowSuperAdminsToManageAdminsSucceeded for false. Connect to both.
    virtual void setSuperAdminsCanManageAdmins(const brevont::domain::RoomId& roomId, bool allow) = 0;
    // The sender picks clientMessageId; messageConfirmed returns it together with the server's id,
    // and messageUnconfirmed returns it with an error text. Editing and deleting take the server's
    // id, so they have to wait for the confirmation: a message sent as 12 and confirmed as 9000 is
    // edited as 9000. It should be unique among unconfirmed messages of the room. An absent colour
    // means none was chosen.
    virtual void groupMessage(const brevont::domain::RoomId& roomId, const QString& text,
        const std::optional<QColor>& color, brevont::domain::ClientMessageId clientMessageId)
        = 0;
    // Here the client id may be left out, unlike in the room and sticker sends. A caller that
    // wants to recognise its own message in instantMessageConfirmed or instantMessageUnconfirmed
    // has to pass one.
    virtual void sendInstantTextMessage(brevont::domain::UserId userId, const QString& text,
        const std::optional<QColor>& color, std::optional<brevont::domain::ClientMessageId> clientMessageId)
        = 0;
    // The sticker id comes before its name. Both are QStrings, so a swapped pair compiles and
    // would send the name as the id.
    virtual void groupStickerMessage(const brevont::domain::RoomId& roomId, const QString& stickerId,
        const QString& stickerName, brevont::domain::ClientMessageId clientMessageId)
        = 0;
    virtual void sendInstantStickerMessage(brevont::domain::UserId userId, const QString& stickerId,
        const QString& stickerName, brevont::domain::ClientMessageId clientMessageId)
        = 0;
    // The file itself is not an argument; only an upload signature is passed. imageSent and
    // imageSendError identify an image by a uuid text instead of this client id, so the two kinds
    // of answer need separate bookkeeping.
    virtual void webFileTransferV2(brevont::domain::UserId recipient, const QString& uploadSignature,
        brevont::domain::ClientMessageId clientMessageId)
        = 0;
    // Conversation and server message id together name the message, and both come back in the
    // success and failure signals. The new text does not, so the caller has to keep it until the
    // edit is confirmed; for room messages editRoomMessageSucceeded does return it.
    virtual void editIm(
        const QString& imId, brevont::domain::ServerMessageId messageId, const QString& newText)
        = 0;
    virtual void deleteIm(const QString& imId, brevont::domain::ServerMessageId messageId) = 0;
    // The outcome is reported by conversation id, through recentConversationDeleteConfirmed or
    // recentConversationDeleteUnconfirmed, so several deletions can be open at once.
    virtual void imDeleteConversation(const QString& imId) = 0;
    virtual void imDeleteAllConversations() = 0;
    // Clearing for oneself and clearing for both sides are separate operations with separate
    // signals. Of the two, only the variant for both has confirmed and unconfirmed answers
    // declared.
    virtual void imClearHistoryForMe(const QString& imId) = 0;
    virtual void imClearHistoryForBoth(const QString& imId) = 0;
    // privacyCheckResultReceived repeats the user id, so checks for several users can overlap and
    // still be matched.
    virtual void privacyCheck(brevont::domain::UserId userId) = 0;
    virtual void addBuddyByInviteCode(const QString& inviteCode) = 0;
    virtual void watchUID(brevont::domain::UserId userId) = 0;
    virtual void forgetUID(brevont::domain::UserId userId) = 0;
    // Takes no room, so unlike the bounce and ban operations the block is not tied to one.
    // userBlocked and userUnblocked report changes, and blockedUsersListReceived delivers a list
    // of pairs.
    virtual void adminBlockUID(brevont::domain::UserId userId) = 0;
    virtual void removeBlock(brevont::domain::UserId userId) = 0;
    // Starts a validation by email; the next operation does the same by phone. validateCustomAuth
    // later receives only the code, so one of these has to come first and the code belongs to that
    // request.
    virtual void initiateCustomAuthByEmail(const QString& email, int purpose) = 0;
    virtual void initiateCustomAuthByPhone(const QString& phone, int purpose) = 0;
    virtual void validateCustomAuth(const QString& code) = 0;
    // The identity token is passed again to authFirebaseLogin and authFirebaseRegistration, so the
    // caller has to keep it between the steps. firebaseUsersReceived supplies accounts as pairs of
    // user id and text, from which the id for the login can be taken.
    virtual void authFirebaseValidation(const QString& identityToken) = 0;
    virtual void authFirebaseLogin(const QString& identityToken, int userId) = 0;
    // Nickname and email are neighbouring QStrings, and the two consents are neighbouring bools
    // with the terms first. The compiler accepts either pair swapped, so check the order at each
    // call.
    virtual void authFirebaseRegistration(const QString& identityToken, const QString& nickname,
        const QString& email, bool termsAccepted, bool marketingOptIn)
        = 0;
    // First step of changing the two-factor setting: it holds the phone and the wanted state.
    // auth2faUpdateStatus then takes just the code, so the calls have to be made in this order.
    // The success signal repeats the new state and the phone.
    virtual void auth2faInitUpdate(const QString& phone, bool enable) = 0;
    virtual void auth2faUpdateStatus(const QString& code) = 0;
    // Takes a whole RoomId, which may lack a table id. RoomId::tableId() returns 0 in that case,
    // so hasTableId() is the check to make before relying on the number.
    virtual void groupJoinByTableID(
        const brevont::domain::RoomId& roomId, const QString& password, bool invisible)
        = 0;
    virtual void groupJoinAsAdminByTableID(const brevont::domain::RoomId& roomId) = 0;
    // Private rooms are joined by token, not by RoomId. After privateRoomPasswordRequired the join
    // can be repeated with the password filled in, as groupJoinByTableID can after
    // publicRoomPasswordRequired.
    virtual void joinPrivateGroup(const QString& joinToken, const QString& password) = 0;
    virtual void groupRemove(const brevont::domain::RoomId& roomId) = 0;
    virtual void groupReconnectTcp(const brevont::domain::RoomId& roomId) = 0;
    virtual void groupUserWhisper(
        const brevont::domain::RoomId& roomId, brevont::domain::UserId targetUserId, const QString& text)
        = 0;
    virtual void groupAdminWhisper(const brevont::domain::RoomId& roomId, const QString& text) = 0;
    // Success and failure signals both return room and message id followed by a QString, which is
    // the new text in one and the error text in the other. A slot connected to both could not tell
    // them apart.
    virtual void editRoomMessage(const brevont::domain::RoomId& roomId,
        brevont::domain::ServerMessageId messageId, const QString& newText)
        = 0;
    // deleteRoomMessageSucceeded adds a byAdmin flag that is not given here, so the caller learns
    // from the answer in which role the message was deleted.
    virtual void deleteRoomMessage(
        const brevont::domain::RoomId& roomId, brevont::domain::ServerMessageId messageId)
        = 0;
    virtual void groupAdminDeleteAllMessagesFromUser(
        const brevont::domain::RoomId& roomId, brevont::domain::UserId userId)
        = 0;
    virtual void reportInappropriate(
        const brevont::domain::RoomId& roomId, brevont::domain::ServerMessageId messageId)
        = 0;
    virtual void adminClearHistory(const brevont::domain::RoomId& roomId) = 0;
    virtual void adminUpdateUseHistory(const brevont::domain::RoomId& roomId, bool flag) = 0;
    virtual void groupMuteStateChange(const brevont::domain::RoomId& roomId, bool muted) = 0;
    virtual void groupVoiceMikeRequest(const brevont::domain::RoomId& roomId) = 0;
    virtual void groupVoiceCancelMikeRequest(const brevont::domain::RoomId& roomId) = 0;
    // Invitations are keyed by the other user alone, with no room: a transient private room may
    // have no number to name it by. Inviting and cancelling belong to the calling side, accepting
    // and declining to the called side.
    virtual void inviteToPrivateTransientRoom(brevont::domain::UserId userId) = 0;
    virtual void inviteToPrivateTransientRoomCancel(brevont::domain::UserId userId) = 0;
    virtual void acceptPrivateTransientRoomInvite(brevont::domain::UserId userId) = 0;
    virtual void declinePrivateTransientRoomInvite(brevont::domain::UserId userId) = 0;
    // Favourites and notification levels can be set by join token or by RoomId. The forms are
    // separate operations, so a caller picks the one whose key it holds, and an implementation has
    // to keep both in step.
    virtual void groupFavoriteAddByJoinToken(const QString& joinToken) = 0;
    virtual void groupFavoriteAdd(const brevont::domain::RoomId& roomId) = 0;
    virtual void groupFavoriteRemoveByJoinToken(const QString& joinToken) = 0;
    virtual void groupFavoriteRemove(const brevont::domain::RoomId& roomId) = 0;
    virtual void groupUpdateNotificationLevelByJoinToken(
        const QString& joinToken, brevont::domain::RoomNotificationLevel level)
        = 0;
    virtual void groupUpdateNotificationLevel(
        const brevont::domain::RoomId& roomId, brevont::domain::RoomNotificationLevel level)
        = 0;
    virtual void getRoomsRecentlyVisited() = 0;
    virtual void clearGroupsRecentlyVisited() = 0;
    // The request is passed by value, so the implementation owns its copy and may move from it.
    // The answer, privateRoomCreationResult, carries a request id.
    virtual void createPrivateGroup(brevont::domain::rooms::CreateRequest request) = 0;
    // No request id is passed, and privateRoomInfoListResult has none either. Overlapping queries
    // can be matched only by what the returned entries contain.
    virtual void getPrivateGroupInfoList(const QStringList& joinTokens) = 0;
    // In this and the following private-room operations the caller picks requestId, and the
    // matching result signal returns it. Ids have to differ among open requests: if two deletions
    // both used 5, their results could not be told apart.
    virtual void privateRoomAdminRegenerateToken(const QString& joinToken, uint requestId) = 0;
    virtual void privateRoomAdminDeleteRoom(const QString& joinToken, uint requestId) = 0;
    // Requests say lockword where the signals say password: the answer to this one is
    // privateRoomGetPasswordResult, and clearing is answered by privateRoomClearPasswordResult.
    virtual void privateRoomAdminGetLockword(const QString& joinToken, uint requestId) = 0;
    virtual void privateRoomAdminClearLockword(const QString& joinToken, uint requestId) = 0;
    // Name and lockword are sent in one call, so a change of just the name has to supply a
    // lockword argument as well. Token, name and lockword are all QStrings, and a wrong order
    // compiles.
    virtual void privateRoomAdminUpdate(
        const QString& joinToken, const QString& name, const QString& lockword, uint requestId)
        = 0;
    virtual void privateRoomAdminClearHistory(const QString& joinToken, uint requestId) = 0;
    virtual void getMentionsGlobalNotificationsMute() = 0;
    // The level is a bare uint, as in mentionsGlobalNotificationsSettingsReceived, so the compiler
    // does not restrict it to known values.
    virtual void setMentionsGlobalNotificationsMute(uint level) = 0;
    // A gift goes to a user, to a room, or to a user within a room, each by its own operation. The
    // receiving side mirrors this with giftReceived, giftToRoomReceived and
    // giftToUserInRoomReceived.
    virtual void sendVgift(brevont::domain::UserId receiverUserId, int giftId, const QString& text) = 0;
    virtual void sendVgiftToRoom(const brevont::domain::RoomId& roomId, int giftId, const QString& text) = 0;
    virtual void sendVgiftToUserInRoom(const brevont::domain::RoomId& roomId,
        brevont::domain::UserId receiverUserId, int giftId, const QString& text)
        = 0;
    // Takes three plain ints in the order group, user, gift, so the compiler catches no mix-up.
    // When the group number comes from a RoomId, check hasGroupId() first, since groupId() returns
    // 0 for an absent one.
    virtual void removeVgiftIcon(int groupId, int userId, int giftId) = 0;
    virtual void confirmWriteCacheData(const QString& key) = 0;
    virtual void confirmEraseCacheData(const QString& key) = 0;
    // Hands over the data along with its key; the write and erase confirmations need the key
    // alone.
    virtual void confirmReadCacheData(const QString& key, const QString& data) = 0;

signals:
    // moc records parameter types as the text written here. String-based connects compare that
    // text, so keep the full namespace in each signature; a shortened name would no longer match.
    void userFlairIconChanged(brevont::domain::UserId userId, const QString& iconName);
    void myInfoChanged(const brevont::domain::MyUserInfoData& data);
    void onlineStatusChanged(brevont::domain::UserOnlineStatus status);
    void myPrivacyLevelChanged(brevont::domain::PrivacyLevel level);
    void myStatusMessageChanged(const QString& statusMessage);
    // An absent value means there is no room information, which differs from an info with default
    // contents. Slots have to test the optional before reading it.
    void myRoomInfoChanged(const std::optional<brevont::domain::MyRoomInfo>& info);
    void achievementLevelChanged(brevont::domain::UserId userId,
        const brevont::domain::Achievement& achievement, const brevont::domain::Gift& gift);
    void multiUsersGeneralInfoReceived(const std::vector<brevont::domain::UserGeneralInfo>& infos);
    // The tuple has no field names: std::get<0> is the text, std::get<1> the user id and
    // std::get<2> the online status. Reordering it would break every reader that uses positions.
    void searchForUsersResultReceived(
        const std::vector<std::tuple<QString, brevont::domain::UserId, brevont::domain::UserOnlineStatus>>&
            result);
    void roomInvitationReceived(const brevont::domain::RoomInvitation& invitation);
    void bootstrapLoadStarted();
    // fromCache marks a document that was stored earlier instead of freshly loaded, so a listener
    // can treat its contents as possibly outdated.
    void bootstrapReceived(const QJsonObject& document, bool fromCache);
    void loginStarted();
    void userIdForMyNicknameReceived(brevont::domain::UserId userId, const QString& nickname);
    void loginSucceeded();
    // The server's reason is optional: std::nullopt says that it gave none, which is not the same
    // as an empty text.
    void logoutStarted(brevont::domain::LogoutReason reason, const std::optional<QString>& reasonFromServer);
    void reconnectStarted();
    void secretQuestionReceived(const QString& question);
    void secretAnswerDeclined();
    void nicknameNotAllowedToLogin(const QString& message);
    void passwordWrong();
    void serverMaintenance(const QString& message);
    void bootstrapFail();
    void invalidToken();
    void loginRelatedStatusChangesCompleted();
    void clientControl3Requested();
    void phoneValidationRequestReceived(const brevont::domain::Phone& phone);
    void twoFactorAuthenticationStatusReceived(bool enabled, const brevont::domain::Phone& phone);
    // The two codes describe different layers. libcurl uses 0 for a completed transfer, so an HTTP
    // 503 can arrive with curlCode 0, and neither number alone tells the whole result.
    void bootstrapLoadFailureDetails(int httpCode, int curlCode, const QString& curlMessage);
    void videoViewingStarted(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId,
        const brevont::domain::NetworkEndpoint& endpoint, bool isUnlimited);
    // Names the user but no room, unlike videoViewingStarted. A listener that keeps viewings by
    // room and user has to find the entry by user id and then replace its endpoint.
    void videoMovedToAnotherEndpoint(
        brevont::domain::UserId userId, const brevont::domain::NetworkEndpoint& endpoint);
    void videoPublishingStarted(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId,
        const brevont::domain::NetworkEndpoint& endpoint);
    void videoPublishingStopped();
    void videoPublishingFailed();
    // Each restriction has three states: absent, off and on. Testing the optional directly asks
    // only whether a value is present, so an optional holding false still counts as true; read the
    // value after that test.
    void restrictionsDataReceived(const brevont::domain::RoomId& roomId,
        const std::optional<bool>& isAutoRestrictEnabled, const std::optional<bool>& isWebcamRestrictEnabled,
        const std::optional<bool>& isTextRestrictEnabled);
    void protectedModeDataReceived(const brevont::domain::RoomId& roomId,
        const brevont::domain::RoomProtectedModeParams& protectedModeParams);
    void adminsListReceived(const brevont::domain::RoomId& roomId,
        const std::vector<brevont::domain::admin::AdminUserInfo>& users);
    // Bounced and banned users arrive in the same vector type, so only the signal tells the lists
    // apart. The admins' list uses a type of its own.
    void bouncedUsersListReceived(
        const brevont::domain::RoomId& roomId, const std::vector<brevont::domain::admin::UserInfo>& users);
    void bannedUsersListReceived(
        const brevont::domain::RoomId& roomId, const std::vector<brevont::domain::admin::UserInfo>& users);
    void maxBanCountReceived(const brevont::domain::RoomId& roomId, int count);
    void isAllowedSuperAdminsToManageAdminsReceived(const brevont::domain::RoomId& roomId, bool value);
    void isPresentationModeAllowedReceived(const brevont::domain::RoomId& roomId, bool value);
    void isClearRoomHistoryAllowedReceived(const brevont::domain::RoomId& roomId, bool value);
    void isHistoryModeChangeAllowedReceived(const brevont::domain::RoomId& roomId, bool value);
    void isDeleteAllMessagesFromUserAllowedReceived(const brevont::domain::RoomId& roomId, bool value);
    void isRoomHistoryEnabledReceived(const brevont::domain::RoomId& roomId, bool value);
    void micTimerDurationReceived(const brevont::domain::RoomId& roomId, int micTimerDurationInSeconds);
    // Carries no room, so the caller has to know which clearing it was waiting for;
    // roomChatHistoryCleared does name the room.
    void clearChatHistoryFailed();
    void addAdminSucceeded(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId);
    void addSuperAdminSucceeded(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId);
    void removeAdminSucceeded(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId);
    void promoteToSuperAdminSucceeded(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId);
    void demoteSuperAdminSucceeded(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId);
    void allowSuperAdminsToManageAdminsSucceeded(const brevont::domain::RoomId& roomId);
    void disallowSuperAdminsToManageAdminsSucceeded(const brevont::domain::RoomId& roomId);
    void adminManagementRequestFailed(const brevont::domain::RoomId& roomId, const QString& errorMessage);
    // The three overloads are independent signals: emitting one does not emit the others, so a
    // listener has to connect to each form it wants. With pointer-to-member connects, the overload
    // has to be chosen explicitly, for example with qOverload.
    void zezMessageReceived(const QString& message, const QString& header,
        const std::optional<brevont::domain::ZezMessageContext>&);
    void zezMessageReceived(const QString& message, const QString& header);
    void zezMessageReceived(const QString& message);
    void zezMessageWithButtonsReceived(const QString& message,
        const std::vector<brevont::domain::ZezButton>& buttons, bool isLogoutRequested);
    // Two neighbouring bools, single sign-on flag first and browser choice second. The slider
    // variant has the first flag too, but takes a preferred size in place of the second.
    void zezOpenUrlRequested(const QUrl& url, bool useSson, bool useDefaultBrowser);
    void zezOpenUrlInSliderRequested(const QUrl& url, bool useSson, const QSize& preferredSize);
    void zezEmailVerificationRequired(const QUrl& urlToOpen);
    void zezUpgradeSubscriptionNag(
        const QUrl& urlToOpen, const QSize& preferredSize, brevont::domain::ZezBrowserType browserType);
    void zezVersionCheck(const QString& message, brevont::domain::UpgradeStrategy strategy);
    void zezOpenUrlInHiddenBrowser(const QUrl& url);
    void failedToJoinRoom(const brevont::domain::RoomJoinFailure& failure);
    void failedToInitiateOutgoingCall(brevont::domain::UserId userId, const QString& message);
    void imChatHistoryTokenReceived(const QString& token);
    void imChatHistoryTokenRequestFailed(const QString& errorText);
    void recentConversationsReceived(
        const QVector<brevont::domain::im::RecentConversation>& recentConversations);
    void recentConversationDeleted(const QString& imId);
    void recentConversationDeleteConfirmed(const QString& imId);
    void recentConversationDeleteUnconfirmed(const QString& imId);
    void recentConversationsCleared();
    void recentConversationsClearConfirmed(const QString& imId);
    void recentConversationsClearUnconfirmed(const QString& imId);
    // The im namespace matters: brevont::domain has an IncomingTextMessageData and an
    // IncomingStickerMessageData of its own for room messages, so leaving it out would name a
    // different type.
    void instantTextMessageReceived(const brevont::domain::im::IncomingTextMessageData& textMessageData);
    void instantStickerMessageReceived(
        const brevont::domain::im::IncomingStickerMessageData& stickerMessageData);
    void instantImageMessageReceived(const brevont::domain::im::IncomingImageMessageData& imageMessageData);
    void instantMessageConfirmed(brevont::domain::UserId userId,
        brevont::domain::ClientMessageId clientMessageId, brevont::domain::ServerMessageId serverMessageId);
    void instantMessageUnconfirmed(brevont::domain::UserId userId,
        brevont::domain::ClientMessageId clientMessageId, const QString& errorText);
    // The changed message comes as JSON text, not as a domain type, so the listener has to parse
    // it and cope with a parse failure.
    void instantMessageUpdated(const QString& imId, const QString& jsonMessage);
    void instantMessageUrlMetadataUpdated(
        const QString& imId, brevont::domain::ServerMessageId messageId, const QString& jsonData);
    void imMessageReported(const QString& imId, brevont::domain::ServerMessageId messageId);
    void editInstantMessageSucceeded(const QString& imId, brevont::domain::ServerMessageId messageId);
    void editInstantMessageFailed(const QString& imId, brevont::domain::ServerMessageId messageId);
    void deleteInstantMessageSucceeded(const QString& imId, brevont::domain::ServerMessageId messageId);
    void deleteInstantMessageFailed(const QString& imId, brevont::domain::ServerMessageId messageId);
    void privacyCheckResultReceived(brevont::domain::UserId userId, bool isPrivacyEnabled);
    void messageCastReceived(const brevont::domain::MessageCastData& messageCastData);
    void imChatHistoryClearedForMe(const QString& imId);
    void imChatHistoryClearedForBoth(const QString& imId, brevont::domain::UserId userId,
        brevont::domain::ServerMessageId messageId, const QDateTime& timestamp);
    void imChatHistoryClearForBothConfirmed(const QString& imId);
    void imChatHistoryClearForBothUnconfirmed(const QString& imId, const QString& errorText);
    // The uuid is the key that this signal shares with imageSendError; a listener uses it to find
    // the image that was waiting for its result.
    void imageSent(const QString& uuid, const QString& imageUrl, const QString& thumbnailUrl);
    void imageSendError(const QString& uuid, const QString& errorMessage);
    // Additions come as a batch of id and text pairs, removals one id at a time through
    // zulRemoved.
    void zulsAdded(const std::vector<std::pair<brevont::domain::UserId, QString>>& zuls);
    void zulRemoved(brevont::domain::UserId userId);
    void zulOnlineStateChanged(const brevont::domain::ZulOnlineState& state);
    void blockedUsersListReceived(const std::vector<std::pair<brevont::domain::UserId, QString>>& users);
    void userBlocked(brevont::domain::UserId userId);
    void userUnblocked(brevont::domain::UserId userId);
    void otpRequestFailed(const QString& errorMessage);
    void otpValidationSucceeded(const brevont::domain::FirebaseCustomToken& token);
    void otpValidationFailed(const QString& reason);
    void otpValidationFailedDueToMaxAttemptsReached(const QString& errorMessage);
    // Built from Qt containers, while the lists of zuls and blocked users use the standard ones.
    // Slots and type registration have to use the type of the signal in question. An empty list is
    // possible, and ableToReg is passed separately from it.
    void firebaseUsersReceived(
        const QVector<QPair<brevont::domain::UserId, QString>>& accounts, bool ableToReg, bool promptEmail);
    void otlTokenForFirebaseTokenFailure(
        const QString& message, brevont::domain::OtlTokenForFirebaseTokenError error);
    void registrationFailed(const QString& error);
    void registrationSucceeded(brevont::domain::UserId userId, const QString& nickname);
    void twoFactorAuthenticationStatusUpdateSucceeded(bool enabled, const brevont::domain::Phone& phone);
    void twoFactorAuthenticationStatusUpdateFailed(const QString& error);
    void liveNotificationsUpdated(bool sendNotificationsEnabled, bool receiveNotificationsEnabled,
        const std::vector<std::pair<brevont::domain::UserId, bool>>& users);
    void followingUserWentLive(brevont::domain::UserId userId, const QString& username,
        const brevont::domain::RoomId& roomId, const QString& roomName);
    void refreshWebPageRequested(const QString& target, const QString& url);
    // Absent credits and 0 credits differ: std::nullopt gives no balance, so a listener should
    // leave a displayed amount alone, while 0 is a balance to show.
    void giftConfirmationReceived(brevont::domain::UserId receiverUserId, int giftId,
        const std::optional<qint32>& vgiftCredits, brevont::domain::ServerMessageId messageId);
    // The three gift signals have different argument lists: only this one has a duration, and
    // giftToUserInRoomReceived has a receiver but no message text. A slot written for one does not
    // fit the others.
    void giftReceived(const brevont::domain::RoomId& roomId, int giftId, const QString& giftName,
        brevont::domain::UserId senderUserId, const QString& senderUsername, const QString& messageText,
        int giftDuration, const std::optional<qint32>& vgiftCredits,
        brevont::domain::ServerMessageId messageId);
    void giftToRoomReceived(const brevont::domain::RoomId& roomId, int giftId, const QString& giftName,
        brevont::domain::UserId senderUserId, const QString& senderUsername, const QString& messageText,
        const std::optional<qint32>& vgiftCredits, brevont::domain::ServerMessageId messageId);
    void giftToUserInRoomReceived(const brevont::domain::RoomId& roomId,
        brevont::domain::UserId receiverUserId, const QString& receiverUsername, int giftId,
        const QString& giftName, brevont::domain::UserId senderUserId, const QString& senderUsername,
        const std::optional<qint32>& vgiftCredits, brevont::domain::ServerMessageId messageId);
    void joined(const brevont::domain::RoomJoinData& data);
    void publicRoomPasswordRequired(
        const brevont::domain::PublicRoomPasswordRequiredData& passwordRequiredData);
    void privateRoomPasswordRequired(
        const brevont::domain::PrivateRoomPasswordRequiredData& passwordRequiredData);
    void audioConnectIpAndPortReceived(const brevont::domain::AudioConnectIpAndPortData& audioConnectData);
    void audioReconnectIpAndPortReceived(
        const brevont::domain::AudioReconnectIpAndPortData& audioReconnectData);
    void textMessageReceived(const brevont::domain::IncomingTextMessageData& messageData);
    void stickerMessageReceived(const brevont::domain::IncomingStickerMessageData& messageData);
    void whisperMessageReceived(const brevont::domain::IncomingWhisperMessageData& messageData);
    void systemMessageReceived(const brevont::domain::IncomingSystemMessageData& messageData);
    void welcomeMessageReceived(const brevont::domain::IncomingWelcomeMessageData& messageData);
    void messageConfirmed(const brevont::domain::RoomId& roomId,
        brevont::domain::ClientMessageId clientMessageId, brevont::domain::ServerMessageId serverMessageId);
    void messageUnconfirmed(const brevont::domain::RoomId& roomId,
        brevont::domain::ClientMessageId clientMessageId, const QString& errorText);
    void editRoomMessageSucceeded(const brevont::domain::RoomId& roomId,
        brevont::domain::ServerMessageId messageId, const QString& newText);
    void editRoomMessageFailed(const brevont::domain::RoomId& roomId,
        brevont::domain::ServerMessageId messageId, const QString& errorText);
    void deleteRoomMessageSucceeded(
        const brevont::domain::RoomId& roomId, brevont::domain::ServerMessageId messageId, bool byAdmin);
    void deleteRoomMessageFailed(const brevont::domain::RoomId& roomId,
        brevont::domain::ServerMessageId messageId, const QString& errorText);
    // Carries the same values as editRoomMessageSucceeded but is a separate signal. A view that
    // shows message texts has to handle both to follow every reported change.
    void messageUpdated(const brevont::domain::RoomId& roomId, brevont::domain::ServerMessageId messageId,
        const QString& newText);
    void messageDeleted(
        const brevont::domain::RoomId& roomId, brevont::domain::ServerMessageId messageId, bool byAdmin);
    void roomMessageUrlMetadataUpdated(const brevont::domain::RoomId& roomId,
        brevont::domain::ServerMessageId messageId, const QString& jsonData);
    void roomMessageReported(
        const brevont::domain::RoomId& roomId, brevont::domain::ServerMessageId messageId);
    void messageFlaggedAsInappropriate(
        const brevont::domain::RoomId& roomId, brevont::domain::ServerMessageId messageId);
    // The first user id is the author of the messages, the second the admin who deleted them. Both
    // have the same type, so a swap in a slot compiles.
    void allMessagesFromUserDeleted(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId,
        brevont::domain::UserId adminUserId, const QString& adminUsername);
    void roomChatHistoryCleared(const brevont::domain::RoomId& roomId, brevont::domain::UserId userId,
        const QDateTime& timestamp, brevont::domain::ServerMessageId messageId);
    // Delivers a member list, while the two signals after it report single arrivals and
    // departures. A listener that keeps its own list needs all three.
    void memberListReceived(const brevont::domain::MemberListData& memberListData);
    void memberJoinedReceived(const brevont::domain::MemberJoinedData& memberData);
    void memberLeftReceived(const brevont::domain::MemberLeftData& memberData);
    void statusMessageReceived(const brevont::domain::RoomStatusMessageData& messageData);
    void massRestrictReceived(const brevont::domain::RoomMassRestrictData& restrictData);
    void memberRestrictReceived(const brevont::domain::RoomMemberRestrictData& restrictData);
    void memberUnrestrictReceived(const brevont::domain::RoomMemberUnrestrictData& unrestrictData);
    void youWereBannedReceived(const brevont::domain::YouWereBannedData& data);
    void youWereBouncedReceived(const brevont::domain::YouWereBouncedData& data);
    void youWereKickedWithMessageReceived(const brevont::domain::YouWereKickedWithMessageData& data);
    void memberMicRequestReceived(const brevont::domain::MemberMicRequestData& micRequestData);
    void memberMicRequestCancelReceived(
        const brevont::domain::MemberMicRequestCancelData& micRequestCancelData);
    void publisherChangedReceived(const brevont::domain::RoomPublisherChangedData& publisherChangedData);
    void memberStartedViewingYouReceived(
        const brevont::domain::MemberStartedViewingYouData& memberViewingYouData);
    void followerChangedReceived(const brevont::domain::RoomFollowerChangedData& followerChangedData);
    void memberVgiftStatusChangedReceived(
        const brevont::domain::MemberVgiftStatusChangedData& vgiftStatusData);
    void featuredModeChangedReceived(const brevont::domain::FeaturedModeChangedData& featuredModeData);
    // A room-related counterpart of achievementLevelChanged, which passes user, achievement and
    // gift as separate arguments and names no room.
    void achievementLevelChangedReceived(
        const brevont::domain::RoomAchievementLevelChangedData& achievementData);
    void youTubeControlDataReceived(const brevont::domain::YouTubeControlData& youTubeControlData);
    void refreshRoomInfoDataReceived(const brevont::domain::RefreshRoomInfoData& refreshRoomInfoData);
    void memberMuteStateChangedReceived(const brevont::domain::MemberMuteStateChangedData& memberMuteData);
    void adminMuteMicRequestReceived(const brevont::domain::AdminMuteMicRequestData& muteRequestData);
    void memberBigSpenderTierChangedReceived(
        const brevont::domain::MemberBigSpenderTierChangedData& bigSpenderData);
    void restrictionTypeChangeDataReceived(
        const brevont::domain::RestrictionTypeChangeData& restrictionTypeChangeData);
    // These call signals identify the call by the other user alone, matching the invitation
    // operations, which take just a user id as well.
    void incomingCallReceived(brevont::domain::UserId userId, const QString& nickname);
    void incomingCallCanceled(brevont::domain::UserId userId);
    void outgoingCallAccepted(brevont::domain::UserId userId);
    void outgoingCallRejected(brevont::domain::UserId userId);
    // The sender's id comes before the receiver's. Comparing them with one's own id shows whether
    // the missed call was incoming or outgoing.
    void oneToOneCallMissed(brevont::domain::UserId senderUserId, brevont::domain::UserId reciverUserId,
        brevont::domain::ServerMessageId messageId, const QDateTime& timestamp);
    // Room id and join token are both optional, so a listener has to handle either being absent. A
    // present RoomId may still hold no number, which isEmpty() tells.
    void roomMentionRecieved(const std::optional<brevont::domain::RoomId>& roomId,
        const std::optional<QString>& joinToken, brevont::domain::UserId senderId,
        const QString& senderNickName, const QString& text, brevont::domain::ServerMessageId messageId);
    void followedRoomGoesOnline(const brevont::domain::RoomId& roomId, const QString& roomName);
    void followedRoomsReceived(const QVector<brevont::domain::RoomInfoModel>& result);
    void administeredRoomsReceived(const QVector<brevont::domain::RoomInfoModel>& result);
    void recentlyVisitedRoomsReceived(const QVector<brevont::domain::RoomInfoModel>& result);
    void roomUnreadCountChanged(const QVector<brevont::domain::RoomUnreadInfo>& roomUnreadCount);
    void roomLastActiveChanged(const brevont::domain::RoomId& roomId, const QDateTime& timestamp);
    void roomUpdateNotificationLevelDataRecieved(
        const brevont::domain::RoomUpdateNotificationLevelData& data);
    // In this and the following results, compare requestId with the one that was sent before using
    // the response, since listeners to the signal also see answers to other callers' requests.
    void privateRoomCreationResult(const brevont::domain::rooms::CreateResponse& result, uint requestId);
    void privateRoomInfoListResult(const QVector<brevont::domain::rooms::RoomInfo>& result);
    void privateRoomRegenerateTokenResult(
        const brevont::domain::rooms::RegenerateJoinTokenResponse& result, uint requestId);
    void privateRoomDeleteResult(const brevont::domain::rooms::DeleteRoomResponse& result, uint requestId);
    void privateRoomGetPasswordResult(
        const brevont::domain::rooms::GetPasswordResponse& result, uint requestId);
    void privateRoomClearPasswordResult(
        const brevont::domain::rooms::ClearPasswordResponse& result, uint requestId);
    void privateRoomAdminUpdateResult(
        const brevont::domain::rooms::AdminUpdateResponse& result, uint requestId);
    void clearPrivateRoomRoomHistoryResult(
        const brevont::domain::rooms::ClearRoomHistoryResponse& result, uint requestId);
    void mentionsGlobalNotificationsSettingsReceived(uint level);
    // Three QStrings in the order status, error, message; a slot that names them in another order
    // still compiles.
    void analyticsConnectionStateChanged(const QString& status, const QString& error, const QString& message);
};

} // namespace brevont::domain
