// Every request the gateway can send, sent to the simulated service after a sign-in: the
// service parses each one with the schema and records a violation for anything it cannot
// accept (missing required field, undeclared type, malformed bytes).

#include "EndToEndFixture.h"

#include "data/gateway/BvlibGateway.h"
#include "sim/core/AuthKitService.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>

using namespace brevont::domain;

namespace {

// Fills in the name, the lockword and the request id, and leaves the other fields at their
// defaults.
rooms::CreateRequest createRequest()
{
    rooms::CreateRequest r;
    r.name = QStringLiteral("Quiet corner");
    r.lockword = QStringLiteral("door");
    r.requestId = 5;
    return r;
}

// Signs in before the test body, because the requests are sent as a signed-in user. The base's
// TearDown makes the final check, once the service has seen the traffic.
class GatewayRequestsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        signInAsAlice();
    }
};

// Covering a new gateway operation takes two edits: a call in the list and its request type in the
// expected counts. With the call alone, a request that never arrives would go unnoticed, since
// only the types in the map are waited for.
TEST_F(GatewayRequestsEndToEnd, EveryOperationSendsARequestTheServiceAccepts)
{
    brevont::data::BvlibGateway& g = *gateway_;
    // The service hands over the record whose read is confirmed below, as a read needs.
    const QString handedOver = sim().control(QStringLiteral("cache"), QStringLiteral("write text text"));
    // The reply's ending shows that the record went to the one session signed in. With no session
    // told, the wait below would only run out.
    ASSERT_TRUE(handedOver.endsWith(QLatin1String("sent to 1 session(s)"))) << handedOver.toStdString();
    // The client answers the handed-over record with a type 204 request of its own. Waiting for it
    // here puts it among the counts taken next. If it came later, it would pass for one of the
    // three that the calls below must send, and could hide a missing one.
    ASSERT_TRUE(QTest::qWaitFor([this] { return sim().recorder().requestCount(204) >= 1; }, kWaitMs));
    // Sign-in sends some of these types itself: count only what the calls below add.
    std::map<int, int> before;
    // Taken after the sign-in and the cache write and just before the first call, so it is the
    // baseline for the whole list. A type not sent so far has no entry yet.
    for (const auto& r : sim().recorder().requests())
        ++before[r.type];
    // One room id serves all the room calls, and the test never joins that room. What is checked
    // is that each request arrives and can be parsed, not that it has any effect.
    const RoomId room = RoomId::fromTableId(4242);
    const int mode = 1;
    // From here on each statement is one gateway operation, mostly with filler values. No answer
    // is waited for between calls, so nothing below may depend on the result of an earlier one.
    g.modeChange(UserOnlineStatus::Away, QStringLiteral("text"));
    g.setShowGroupsImIn(true);
    g.privacyChange(PrivacyLevel::Low);
    g.getMyRoomInfo();
    g.searchForUser(QStringLiteral("text"));
    // Two ids, so that the repeated field carries more than one element.
    g.getMultiUsersGeneralInfo(std::vector<UserId> { 2, 3 });
    g.askToJoinGroupMulti(room, std::vector<UserId> { 1002, 1003 }, QStringLiteral("text"));
    g.secretAnswer(QStringLiteral("text"));
    g.clientControl3(QVector<int> { 1 });
    g.challenge2FA(QStringLiteral("text"), true);
    g.challenge2FARetry();
    g.auth2faLookupStatus();
    g.clientCapabilities(QStringLiteral("text"));
    g.clientStatCounter(QStringLiteral("text"));
    g.getLiveNotifications();
    g.updateMasterLiveNotificationsSwitch(true, true);
    g.updateLiveNotification(1002, true); // a contact of alice: others are refused
    g.updateAllLiveNotifications(true);
    g.startVideoViewing(room, 2);
    g.stopVideoViewing(room, 2);
    g.startVideoPublishing(room);
    g.videoStopPublishToGroup(room);
    g.videoH264Published();
    g.videoH264Viewed(true);
    g.adminGetGroupInfo(room);
    g.adminCloseGroup(room);
    g.youTubeControl(room, 1, QStringLiteral("text"), QStringLiteral("text"), true, 1.5);
    g.groupStaticMessage(room, QStringLiteral("text"));
    // Default parameters are enough here, as they still have to produce every field the schema
    // requires.
    g.adminProtectedMode(room, RoomProtectedModeParams());
    g.adminFeaturedContentMode(room, mode);
    g.adminFeaturedHostUID(room, 2);
    g.adminMicTimerDuration(room, 1);
    g.adminNewUserGetsMike(room, true);
    g.adminRedDotVideoMode(room, true);
    g.adminRedDotTextMode(room, true);
    g.groupVoiceRemoveMikeOwner(room, 2);
    g.groupVoiceNewMikeOwner(room, 2);
    g.disableNewMemberGetsMike(room);
    g.enableNewMemberGetsMike(room);
    g.groupBounceUID(room, 2);
    g.adminUnbounceMember(room, 2);
    g.groupComplain(room, 2, QStringLiteral("text"));
    g.banNickname(room, QStringLiteral("text"));
    g.adminUnbanMember(room, 2);
    g.groupVoiceAdminMuteRequest(room, 2);
    g.updateWaitingListPosition(room, 2, 1);
    g.groupVoiceAdminCancelMikeRequest(room, 2);
    g.groupVoiceRemoveHands(room);
    g.addAdmin(room, 2);
    g.addSuperadmin(room, 2);
    g.removeAdmin(room, 2);
    g.promoteSuperadmin(room, 2);
    g.demoteSuperadmin(room, 2);
    g.setSuperAdminsCanManageAdmins(room, true);
    // The message ids are fixed numbers, and 11 comes back in several calls below. The test never
    // matches a delivery to its message, so they need not be unique.
    g.groupMessage(room, QStringLiteral("text"), QColor(Qt::red), ClientMessageId(11));
    g.sendInstantTextMessage(2, QStringLiteral("text"), QColor(Qt::red), ClientMessageId(12));
    g.groupStickerMessage(room, QStringLiteral("text"), QStringLiteral("text"), ClientMessageId(11));
    g.sendInstantStickerMessage(2, QStringLiteral("text"), QStringLiteral("text"), ClientMessageId(11));
    g.webFileTransferV2(2, QStringLiteral("text"), ClientMessageId(11));
    g.editIm(QStringLiteral("text"), ServerMessageId(13), QStringLiteral("text"));
    g.deleteIm(QStringLiteral("text"), ServerMessageId(13));
    g.imDeleteConversation(QStringLiteral("text"));
    g.imDeleteAllConversations();
    g.imClearHistoryForMe(QStringLiteral("text"));
    g.imClearHistoryForBoth(QStringLiteral("text"));
    g.privacyCheck(2);
    g.addBuddyByInviteCode(QStringLiteral("text"));
    g.watchUID(2);
    g.forgetUID(2);
    g.adminBlockUID(2);
    g.removeBlock(2);
    g.initiateCustomAuthByEmail(QStringLiteral("text"), 1);
    g.initiateCustomAuthByPhone(QStringLiteral("text"), 1);
    g.validateCustomAuth(QStringLiteral("text"));
    // Unlike the filler around it, this token is minted by the simulated sign-in service for an
    // address of its own, so the service is given a token it issued itself.
    g.authFirebaseValidation(sim().authKit().mintIdToken(
        QStringLiteral("email"), QStringLiteral("alice@example.test"), QStringLiteral("alice@example.test")));
    g.auth2faInitUpdate(QStringLiteral("text"), true);
    g.auth2faUpdateStatus(QStringLiteral("text"));
    g.groupJoinByTableID(room, QStringLiteral("text"), true);
    g.groupJoinAsAdminByTableID(room);
    g.joinPrivateGroup(QStringLiteral("text"), QStringLiteral("text"));
    g.groupRemove(room);
    g.groupReconnectTcp(room);
    g.groupUserWhisper(room, 2, QStringLiteral("text"));
    g.groupAdminWhisper(room, QStringLiteral("text"));
    g.editRoomMessage(room, ServerMessageId(13), QStringLiteral("text"));
    g.deleteRoomMessage(room, ServerMessageId(13));
    g.groupAdminDeleteAllMessagesFromUser(room, 2);
    g.reportInappropriate(room, ServerMessageId(13));
    g.adminClearHistory(room);
    g.adminUpdateUseHistory(room, true);
    g.groupMuteStateChange(room, true);
    g.groupVoiceMikeRequest(room);
    g.groupVoiceCancelMikeRequest(room);
    g.inviteToPrivateTransientRoom(2);
    g.inviteToPrivateTransientRoomCancel(2);
    g.acceptPrivateTransientRoomInvite(2);
    g.declinePrivateTransientRoomInvite(2);
    g.groupFavoriteAddByJoinToken(QStringLiteral("text"));
    // Following and unfollowing each come in two forms, by join token and by room id, and all four
    // are sent.
    g.groupFavoriteAdd(room);
    g.groupFavoriteRemoveByJoinToken(QStringLiteral("text"));
    g.groupFavoriteRemove(room);
    g.groupUpdateNotificationLevelByJoinToken(QStringLiteral("text"), RoomNotificationLevel::All);
    g.groupUpdateNotificationLevel(room, RoomNotificationLevel::All);
    g.getRoomsRecentlyVisited();
    g.clearGroupsRecentlyVisited();
    // The one call that takes a whole record, so it is filled in by the helper above.
    g.createPrivateGroup(createRequest());
    g.getPrivateGroupInfoList(QStringList { QStringLiteral("token") });
    g.privateRoomAdminRegenerateToken(QStringLiteral("text"), 7u);
    g.privateRoomAdminDeleteRoom(QStringLiteral("text"), 7u);
    g.privateRoomAdminGetLockword(QStringLiteral("text"), 7u);
    g.privateRoomAdminClearLockword(QStringLiteral("text"), 7u);
    g.privateRoomAdminUpdate(QStringLiteral("text"), QStringLiteral("text"), QStringLiteral("text"), 7u);
    g.privateRoomAdminClearHistory(QStringLiteral("text"), 7u);
    g.getMentionsGlobalNotificationsMute();
    g.setMentionsGlobalNotificationsMute(7u);
    g.sendVgift(2, 1, QStringLiteral("text"));
    g.sendVgiftToRoom(room, 1, QStringLiteral("text"));
    g.sendVgiftToUserInRoom(room, 2, 1, QStringLiteral("text"));
    g.removeVgiftIcon(1, 1, 1);
    // Write, erase and read each have a confirmation of their own. The read is the one that relies
    // on the record handed over at the start.
    g.confirmWriteCacheData(QStringLiteral("text"));
    g.confirmEraseCacheData(QStringLiteral("text"));
    g.confirmReadCacheData(QStringLiteral("text"), QStringLiteral("text"));

    // Request type -> how many of the calls above send it.
    const std::map<int, int> expected { { 3, 2 }, { 4, 1 }, { 7, 1 }, { 8, 1 }, { 9, 1 }, { 10, 1 },
        { 11, 1 }, { 12, 1 }, { 13, 1 }, { 14, 1 }, { 15, 1 }, { 16, 1 }, { 17, 1 }, { 18, 1 }, { 19, 1 },
        { 21, 1 }, { 27, 1 }, { 32, 1 }, { 37, 1 }, { 38, 1 }, { 48, 1 }, { 53, 2 }, { 54, 2 }, { 55, 1 },
        { 56, 1 }, { 58, 1 }, { 59, 1 }, { 60, 1 }, { 61, 1 }, { 71, 1 }, { 73, 1 }, { 74, 3 }, { 90, 1 },
        { 92, 1 }, { 93, 1 }, { 94, 1 }, { 95, 1 }, { 96, 2 }, { 97, 2 }, { 100, 1 }, { 101, 2 }, { 102, 1 },
        { 107, 1 }, { 108, 1 }, { 109, 1 }, { 110, 1 }, { 111, 6 }, { 112, 1 }, { 118, 1 }, { 119, 1 },
        { 120, 1 }, { 121, 1 }, { 122, 1 }, { 123, 2 }, { 124, 1 }, { 126, 1 }, { 127, 2 }, { 130, 1 },
        { 132, 1 }, { 133, 1 }, { 136, 1 }, { 137, 1 }, { 139, 1 }, { 141, 1 }, { 143, 1 }, { 145, 1 },
        { 146, 1 }, { 150, 1 }, { 151, 1 }, { 152, 1 }, { 155, 1 }, { 163, 1 }, { 167, 1 }, { 168, 1 },
        { 172, 1 }, { 173, 2 }, { 174, 1 }, { 175, 1 }, { 176, 1 }, { 183, 1 }, { 184, 1 }, { 185, 2 },
        { 186, 1 }, { 187, 1 }, { 188, 1 }, { 189, 1 }, { 190, 1 }, { 191, 1 }, { 192, 1 }, { 193, 1 },
        { 194, 1 }, { 195, 1 }, { 196, 1 }, { 197, 1 }, { 198, 2 }, { 199, 1 }, { 201, 2 }, { 202, 1 },
        { 203, 1 }, { 204, 3 }, { 205, 1 } };
    // The counts add up to 122, one for each gateway call above, which is a quick check after
    // editing either list. EXPECT lets the loop carry on, so one run names every type that is
    // missing.
    for (const auto& [type, count] : expected) {
        // The baseline is added to the count. If sign-in had already sent one request of type 3,
        // for example, the two expected here would mean waiting for three. For a type absent from
        // the baseline, before[type] creates an entry of 0, which is why that map is not const.
        // The waits also give the service time to receive the requests before TearDown looks at
        // the violations.
        EXPECT_TRUE(sim().recorder().waitForRequest(type, kWaitMs, count + before[type]))
            << "request type " << type << ": " << sim().recorder().requestCount(type) << " of " << count;
    }
    // TearDown fails the test on any violation the service recorded.
}

} // namespace
