/*
 * Stands in for the server connection by turning each command into one entry, its own method name,
 * in `calls`. Arguments are dropped, with one exception that also stores its ids, and two const
 * getters answer directly without leaving an entry. No command emits a signal or changes what a
 * getter returns, so the code under test moves on only when the test plays the server's part.
 * Because the entries are bare names, a test checks which operations ran, how often and in what
 * order; to check their arguments it overrides the operation in a subclass.
 */
#pragma once

// A gateway for tests of its callers: every operation only records its name, in call order;
// a test overrides the operations it wants to answer and emits signals itself.

#include "domain/ServerGateway.h"

#include <QStringList>

namespace testsupport {

// A subclass override replaces the recording too: to keep the entry it must call this class's
// version or append the name itself. The `override` on each method makes the compiler reject one
// whose signature no longer matches the interface.
class RecordingServerGateway : public brevont::domain::ServerGateway
{
public:
    // Nothing here clears the list or merges repeats: watchUID twice and then forgetUID leaves
    // three entries. A test that checks one phase clears the list before it, or compares from a
    // remembered size.
    QStringList calls;
    // Group, user and gift id of every removeVgiftIcon, in order.
    QVector<QVector<int>> removedVgiftIcons;
    // Read afresh by each startupDataValue() call, so a test can change it midway and later
    // readers see the new number.
    int startupValue = 130;

    // Leaves no entry, so a test cannot tell from `calls` whether the value was read.
    int startupDataValue() const override { return startupValue; }
    void startupData(const brevont::domain::StartupDataRequest&) override
    {
        // The request is dropped and `startupValue` stays as it was; a test that wants the startup
        // to have an effect sets that field itself.
        calls << QStringLiteral("startupData");
    }
    void setLoginPreferences(const brevont::domain::LoginPreferences&) override
    {
        calls << QStringLiteral("setLoginPreferences");
    }
    // Status and text are both lost, so a change to one status and a change back look alike: two
    // equal entries.
    void modeChange(brevont::domain::UserOnlineStatus, const QString&) override
    {
        calls << QStringLiteral("modeChange");
    }
    // On and off leave the same entry. This holds for the other operations with a bool as well; a
    // test that cares about the flag must override them.
    void setShowGroupsImIn(bool) override { calls << QStringLiteral("setShowGroupsImIn"); }
    void privacyChange(brevont::domain::PrivacyLevel) override { calls << QStringLiteral("privacyChange"); }
    void getMyRoomInfo() override { calls << QStringLiteral("getMyRoomInfo"); }
    // Returns an invalid QColor for every name, so isValid() is false for the caller and any
    // fallback colour it has comes into play. Like the other const getter it leaves no entry.
    QColor colorLegendColor(const QString&) const override { return QColor(); }
    void searchForUser(const QString&) override { calls << QStringLiteral("searchForUser"); }
    // One entry per call, however many ids it carries: an empty vector and one of fifty users look
    // the same.
    void getMultiUsersGeneralInfo(const std::vector<brevont::domain::UserId>&) override
    {
        calls << QStringLiteral("getMultiUsersGeneralInfo");
    }
    // Inviting several users in one call adds one entry, so counting entries counts calls, not
    // people.
    void askToJoinGroupMulti(
        const brevont::domain::RoomId&, const std::vector<brevont::domain::UserId>&, const QString&) override
    {
        calls << QStringLiteral("askToJoinGroupMulti");
    }
    void secretAnswer(const QString&) override { calls << QStringLiteral("secretAnswer"); }
    void clientControl3(const QVector<int>&) override { calls << QStringLiteral("clientControl3"); }
    void initOTLSession(const QString&) override { calls << QStringLiteral("initOTLSession"); }
    // No session state is kept. A shutdown without an init, or two inits in a row, is recorded
    // like any other call, so a test that wants the right order has to assert it on `calls`.
    void initSession(int, const QString&, const QString&) override { calls << QStringLiteral("initSession"); }
    void reInitSession() override { calls << QStringLiteral("reInitSession"); }
    void shutdownSession() override { calls << QStringLiteral("shutdownSession"); }
    void challenge2FA(const QString&, bool) override { calls << QStringLiteral("challenge2FA"); }
    // The retry has a name of its own, so it can be told from a repeated challenge2FA, which would
    // show as a second equal entry.
    void challenge2FARetry() override { calls << QStringLiteral("challenge2FARetry"); }
    void auth2faLookupStatus() override { calls << QStringLiteral("auth2faLookupStatus"); }
    void clientCapabilities(const QString&) override { calls << QStringLiteral("clientCapabilities"); }
    void clientStatCounter(const QString&) override { calls << QStringLiteral("clientStatCounter"); }
    void getLiveNotifications() override { calls << QStringLiteral("getLiveNotifications"); }
    void updateMasterLiveNotificationsSwitch(bool, bool) override
    {
        calls << QStringLiteral("updateMasterLiveNotificationsSwitch");
    }
    // A change for one user and a change for all have separate names, so `calls` shows which of
    // the two the caller chose, though not for whom or to what.
    void updateLiveNotification(brevont::domain::UserId, bool) override
    {
        calls << QStringLiteral("updateLiveNotification");
    }
    void updateAllLiveNotifications(bool) override { calls << QStringLiteral("updateAllLiveNotifications"); }
    // Neither room nor publisher is kept. Starts and stops can be counted against each other, but
    // pairing a stop with its own start takes an override that stores the ids.
    void startVideoViewing(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("startVideoViewing");
    }
    void stopVideoViewing(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("stopVideoViewing");
    }
    void startVideoPublishing(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("startVideoPublishing");
    }
    // The name is not the mirror image of startVideoPublishing: a test that looks for the end of
    // publishing must expect "videoStopPublishToGroup".
    void videoStopPublishToGroup(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("videoStopPublishToGroup");
    }
    void videoH264Published() override { calls << QStringLiteral("videoH264Published"); }
    void videoH264Viewed(bool) override { calls << QStringLiteral("videoH264Viewed"); }
    void adminGetGroupInfo(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("adminGetGroupInfo");
    }
    void adminCloseGroup(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("adminCloseGroup");
    }
    // All six arguments fall away, so calls that ask the player for different things leave equal
    // entries; tests of the playback logic need an override.
    void youTubeControl(const brevont::domain::RoomId&, int, const QString&, const QString&, bool,
        std::optional<double>) override
    {
        calls << QStringLiteral("youTubeControl");
    }
    void groupStaticMessage(const brevont::domain::RoomId&, const QString&) override
    {
        calls << QStringLiteral("groupStaticMessage");
    }
    void adminProtectedMode(
        const brevont::domain::RoomId&, const brevont::domain::RoomProtectedModeParams&) override
    {
        // The parameters are not stored, so this shows that the mode was sent, not whether it was
        // switched on or off.
        calls << QStringLiteral("adminProtectedMode");
    }
    void adminFeaturedContentMode(const brevont::domain::RoomId&, const int&) override
    {
        calls << QStringLiteral("adminFeaturedContentMode");
    }
    void adminFeaturedHostUID(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("adminFeaturedHostUID");
    }
    void adminMicTimerDuration(const brevont::domain::RoomId&, int) override
    {
        calls << QStringLiteral("adminMicTimerDuration");
    }
    // The flag is lost here, while disableNewMemberGetsMike and enableNewMemberGetsMike below
    // record the direction in their names. They are separate operations: an expectation for one is
    // not met by the other.
    void adminNewUserGetsMike(const brevont::domain::RoomId&, bool) override
    {
        calls << QStringLiteral("adminNewUserGetsMike");
    }
    void adminRedDotVideoMode(const brevont::domain::RoomId&, bool) override
    {
        calls << QStringLiteral("adminRedDotVideoMode");
    }
    void adminRedDotTextMode(const brevont::domain::RoomId&, bool) override
    {
        calls << QStringLiteral("adminRedDotTextMode");
    }
    void groupVoiceRemoveMikeOwner(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("groupVoiceRemoveMikeOwner");
    }
    // Handing the microphone over through a removal and a new owner shows as two entries, and
    // their order in `calls` is the order in which the caller sent them.
    void groupVoiceNewMikeOwner(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("groupVoiceNewMikeOwner");
    }
    void disableNewMemberGetsMike(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("disableNewMemberGetsMike");
    }
    void enableNewMemberGetsMike(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("enableNewMemberGetsMike");
    }
    void groupBounceUID(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("groupBounceUID");
    }
    // Takes the same parameters as groupBounceUID, so only the name tells the two directions
    // apart.
    void adminUnbounceMember(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("adminUnbounceMember");
    }
    void groupComplain(const brevont::domain::RoomId&, brevont::domain::UserId, const QString&) override
    {
        calls << QStringLiteral("groupComplain");
    }
    void banNickname(const brevont::domain::RoomId&, const QString&) override
    {
        calls << QStringLiteral("banNickname");
    }
    // Takes a user id where banNickname takes a text, so an override that pairs a ban with its
    // lifting has to map one to the other.
    void adminUnbanMember(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("adminUnbanMember");
    }
    void groupVoiceAdminMuteRequest(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("groupVoiceAdminMuteRequest");
    }
    // The new position is dropped with the ids; moving a user up and moving the same user down
    // give equal entries.
    void updateWaitingListPosition(const brevont::domain::RoomId&, brevont::domain::UserId, int) override
    {
        calls << QStringLiteral("updateWaitingListPosition");
    }
    // Differs from groupVoiceCancelMikeRequest further down by the "Admin" in its name and by
    // naming a user. Comparing whole strings keeps them apart; a search for a part such as
    // "MikeRequest" would match both.
    void groupVoiceAdminCancelMikeRequest(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("groupVoiceAdminCancelMikeRequest");
    }
    void groupVoiceRemoveHands(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("groupVoiceRemoveHands");
    }
    // This and the next four methods have identical parameters, so a call to the wrong one
    // compiles; the recorded name is what lets a test notice it.
    void addAdmin(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("addAdmin");
    }
    void addSuperadmin(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("addSuperadmin");
    }
    void removeAdmin(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("removeAdmin");
    }
    void promoteSuperadmin(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("promoteSuperadmin");
    }
    void demoteSuperadmin(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("demoteSuperadmin");
    }
    void setSuperAdminsCanManageAdmins(const brevont::domain::RoomId&, bool) override
    {
        calls << QStringLiteral("setSuperAdminsCanManageAdmins");
    }
    // The client message id is dropped. A test that plays the server's answer to a particular
    // message must override this and keep the id.
    void groupMessage(const brevont::domain::RoomId&, const QString&, const std::optional<QColor>&,
        brevont::domain::ClientMessageId) override
    {
        calls << QStringLiteral("groupMessage");
    }
    // The message id is optional here, unlike in groupMessage, and a call without one leaves the
    // same entry as a call with one.
    void sendInstantTextMessage(brevont::domain::UserId, const QString&, const std::optional<QColor>&,
        std::optional<brevont::domain::ClientMessageId>) override
    {
        calls << QStringLiteral("sendInstantTextMessage");
    }
    void groupStickerMessage(const brevont::domain::RoomId&, const QString&, const QString&,
        brevont::domain::ClientMessageId) override
    {
        calls << QStringLiteral("groupStickerMessage");
    }
    void sendInstantStickerMessage(
        brevont::domain::UserId, const QString&, const QString&, brevont::domain::ClientMessageId) override
    {
        calls << QStringLiteral("sendInstantStickerMessage");
    }
    void webFileTransferV2(brevont::domain::UserId, const QString&, brevont::domain::ClientMessageId) override
    {
        calls << QStringLiteral("webFileTransferV2");
    }
    // Edits and deletions in a conversation have other names than editRoomMessage and
    // deleteRoomMessage, so `calls` also shows which kind of chat the caller took the message for.
    void editIm(const QString&, brevont::domain::ServerMessageId, const QString&) override
    {
        calls << QStringLiteral("editIm");
    }
    void deleteIm(const QString&, brevont::domain::ServerMessageId) override
    {
        calls << QStringLiteral("deleteIm");
    }
    void imDeleteConversation(const QString&) override { calls << QStringLiteral("imDeleteConversation"); }
    void imDeleteAllConversations() override { calls << QStringLiteral("imDeleteAllConversations"); }
    // Takes the same single text as imClearHistoryForBoth; the entry's name is the only trace of
    // whose history was to be cleared.
    void imClearHistoryForMe(const QString&) override { calls << QStringLiteral("imClearHistoryForMe"); }
    void imClearHistoryForBoth(const QString&) override { calls << QStringLiteral("imClearHistoryForBoth"); }
    void privacyCheck(brevont::domain::UserId) override { calls << QStringLiteral("privacyCheck"); }
    void addBuddyByInviteCode(const QString&) override { calls << QStringLiteral("addBuddyByInviteCode"); }
    void watchUID(brevont::domain::UserId) override { calls << QStringLiteral("watchUID"); }
    void forgetUID(brevont::domain::UserId) override { calls << QStringLiteral("forgetUID"); }
    void adminBlockUID(brevont::domain::UserId) override { calls << QStringLiteral("adminBlockUID"); }
    void removeBlock(brevont::domain::UserId) override { calls << QStringLiteral("removeBlock"); }
    void initiateCustomAuthByEmail(const QString&, int) override
    {
        calls << QStringLiteral("initiateCustomAuthByEmail");
    }
    void initiateCustomAuthByPhone(const QString&, int) override
    {
        calls << QStringLiteral("initiateCustomAuthByPhone");
    }
    void validateCustomAuth(const QString&) override { calls << QStringLiteral("validateCustomAuth"); }
    void authFirebaseValidation(const QString&) override
    {
        calls << QStringLiteral("authFirebaseValidation");
    }
    void authFirebaseLogin(const QString&, int) override { calls << QStringLiteral("authFirebaseLogin"); }
    // None of the texts passed to the sign-in operations reaches `calls`, so a failed comparison
    // prints method names and no credentials.
    void authFirebaseRegistration(const QString&, const QString&, const QString&, bool, bool) override
    {
        calls << QStringLiteral("authFirebaseRegistration");
    }
    void auth2faInitUpdate(const QString&, bool) override { calls << QStringLiteral("auth2faInitUpdate"); }
    void auth2faUpdateStatus(const QString&) override { calls << QStringLiteral("auth2faUpdateStatus"); }
    // No room is joined and no error is raised: the caller stays in its waiting state until the
    // test emits a signal. Joining as admin is recorded under its own name.
    void groupJoinByTableID(const brevont::domain::RoomId&, const QString&, bool) override
    {
        calls << QStringLiteral("groupJoinByTableID");
    }
    void groupJoinAsAdminByTableID(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("groupJoinAsAdminByTableID");
    }
    // Identifies the room by texts instead of a RoomId, so an override shared with
    // groupJoinByTableID cannot compare the two by id.
    void joinPrivateGroup(const QString&, const QString&) override
    {
        calls << QStringLiteral("joinPrivateGroup");
    }
    void groupRemove(const brevont::domain::RoomId&) override { calls << QStringLiteral("groupRemove"); }
    void groupReconnectTcp(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("groupReconnectTcp");
    }
    void groupUserWhisper(const brevont::domain::RoomId&, brevont::domain::UserId, const QString&) override
    {
        calls << QStringLiteral("groupUserWhisper");
    }
    void groupAdminWhisper(const brevont::domain::RoomId&, const QString&) override
    {
        calls << QStringLiteral("groupAdminWhisper");
    }
    void editRoomMessage(
        const brevont::domain::RoomId&, brevont::domain::ServerMessageId, const QString&) override
    {
        calls << QStringLiteral("editRoomMessage");
    }
    void deleteRoomMessage(const brevont::domain::RoomId&, brevont::domain::ServerMessageId) override
    {
        calls << QStringLiteral("deleteRoomMessage");
    }
    // One entry stands for the whole request, whatever number of messages the user had;
    // deleteRoomMessage is not recorded along with it.
    void groupAdminDeleteAllMessagesFromUser(const brevont::domain::RoomId&, brevont::domain::UserId) override
    {
        calls << QStringLiteral("groupAdminDeleteAllMessagesFromUser");
    }
    void reportInappropriate(const brevont::domain::RoomId&, brevont::domain::ServerMessageId) override
    {
        calls << QStringLiteral("reportInappropriate");
    }
    void adminClearHistory(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("adminClearHistory");
    }
    void adminUpdateUseHistory(const brevont::domain::RoomId&, bool) override
    {
        calls << QStringLiteral("adminUpdateUseHistory");
    }
    void groupMuteStateChange(const brevont::domain::RoomId&, bool) override
    {
        calls << QStringLiteral("groupMuteStateChange");
    }
    void groupVoiceMikeRequest(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("groupVoiceMikeRequest");
    }
    void groupVoiceCancelMikeRequest(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("groupVoiceCancelMikeRequest");
    }
    // The invitation's four operations keep no record of each other: accepting or declining one
    // that was never made is logged like any other call, and so is cancelling twice.
    void inviteToPrivateTransientRoom(brevont::domain::UserId) override
    {
        calls << QStringLiteral("inviteToPrivateTransientRoom");
    }
    void inviteToPrivateTransientRoomCancel(brevont::domain::UserId) override
    {
        calls << QStringLiteral("inviteToPrivateTransientRoomCancel");
    }
    void acceptPrivateTransientRoomInvite(brevont::domain::UserId) override
    {
        calls << QStringLiteral("acceptPrivateTransientRoomInvite");
    }
    void declinePrivateTransientRoomInvite(brevont::domain::UserId) override
    {
        calls << QStringLiteral("declinePrivateTransientRoomInvite");
    }
    // Favourites can be changed by join token or by room id, each with its own add and remove. The
    // four names let a test check which road the caller took.
    void groupFavoriteAddByJoinToken(const QString&) override
    {
        calls << QStringLiteral("groupFavoriteAddByJoinToken");
    }
    void groupFavoriteAdd(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("groupFavoriteAdd");
    }
    void groupFavoriteRemoveByJoinToken(const QString&) override
    {
        calls << QStringLiteral("groupFavoriteRemoveByJoinToken");
    }
    void groupFavoriteRemove(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("groupFavoriteRemove");
    }
    // The same split as for favourites: the token form and the room form leave different entries,
    // and neither keeps the level.
    void groupUpdateNotificationLevelByJoinToken(
        const QString&, brevont::domain::RoomNotificationLevel) override
    {
        calls << QStringLiteral("groupUpdateNotificationLevelByJoinToken");
    }
    void groupUpdateNotificationLevel(
        const brevont::domain::RoomId&, brevont::domain::RoomNotificationLevel) override
    {
        calls << QStringLiteral("groupUpdateNotificationLevel");
    }
    void getRoomsRecentlyVisited() override { calls << QStringLiteral("getRoomsRecentlyVisited"); }
    void clearGroupsRecentlyVisited() override { calls << QStringLiteral("clearGroupsRecentlyVisited"); }
    // The request comes by value and ends with the call; an override that wants to look at it
    // later can move it into a field.
    void createPrivateGroup(brevont::domain::rooms::CreateRequest) override
    {
        calls << QStringLiteral("createPrivateGroup");
    }
    void getPrivateGroupInfoList(const QStringList&) override
    {
        calls << QStringLiteral("getPrivateGroupInfoList");
    }
    // The text and number that begin or make up the arguments of the privateRoomAdmin operations
    // are dropped, so entries for two different rooms are equal.
    void privateRoomAdminRegenerateToken(const QString&, uint) override
    {
        calls << QStringLiteral("privateRoomAdminRegenerateToken");
    }
    void privateRoomAdminDeleteRoom(const QString&, uint) override
    {
        calls << QStringLiteral("privateRoomAdminDeleteRoom");
    }
    void privateRoomAdminGetLockword(const QString&, uint) override
    {
        calls << QStringLiteral("privateRoomAdminGetLockword");
    }
    void privateRoomAdminClearLockword(const QString&, uint) override
    {
        calls << QStringLiteral("privateRoomAdminClearLockword");
    }
    void privateRoomAdminUpdate(const QString&, const QString&, const QString&, uint) override
    {
        calls << QStringLiteral("privateRoomAdminUpdate");
    }
    void privateRoomAdminClearHistory(const QString&, uint) override
    {
        calls << QStringLiteral("privateRoomAdminClearHistory");
    }
    // Returns nothing although its name begins with get: the caller has no value to use until the
    // test supplies one by signal.
    void getMentionsGlobalNotificationsMute() override
    {
        calls << QStringLiteral("getMentionsGlobalNotificationsMute");
    }
    void setMentionsGlobalNotificationsMute(uint) override
    {
        calls << QStringLiteral("setMentionsGlobalNotificationsMute");
    }
    // The three ways to send a gift differ in their target, a user, a room, or a user within a
    // room, and each has its own name. Gift and text are lost in all three.
    void sendVgift(brevont::domain::UserId, int, const QString&) override
    {
        calls << QStringLiteral("sendVgift");
    }
    void sendVgiftToRoom(const brevont::domain::RoomId&, int, const QString&) override
    {
        calls << QStringLiteral("sendVgiftToRoom");
    }
    void sendVgiftToUserInRoom(
        const brevont::domain::RoomId&, brevont::domain::UserId, int, const QString&) override
    {
        calls << QStringLiteral("sendVgiftToUserInRoom");
    }
    void removeVgiftIcon(int groupId, int userId, int giftId) override
    {
        calls << QStringLiteral("removeVgiftIcon");
        // The plain ints could be swapped without a compile error, so their values are kept:
        // removeVgiftIcon(5, 7, 2) appends {5, 7, 2}. Both lists grow together here, so the nth
        // triple belongs to the nth "removeVgiftIcon" in `calls` as long as a test clears neither
        // alone.
        removedVgiftIcons << QVector<int> { groupId, userId, giftId };
    }
    void confirmWriteCacheData(const QString&) override { calls << QStringLiteral("confirmWriteCacheData"); }
    void confirmEraseCacheData(const QString&) override { calls << QStringLiteral("confirmEraseCacheData"); }
    // Takes two texts where the write and erase confirmations take one; all are dropped, so a test
    // of the cached contents must override this.
    void confirmReadCacheData(const QString&, const QString&) override
    {
        calls << QStringLiteral("confirmReadCacheData");
    }
};

} // namespace testsupport
