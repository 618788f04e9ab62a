// Room invitations over the gateway: the batch and window limits, the service's limits taking over,
// and invitations of others handed on.

#include "data/rooms/RoomInvitesRepositoryImpl.h"

#include "core/rooms/RoomBrowser.h"
#include "domain/session/MyUserInfoData.h"

#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::data::RoomInvitesRepositoryImpl;
using brevont::domain::RoomId;

// Takes the place of the server connection. It keeps each invitation request instead of sending
// it, and the tests emit the signals it inherits, myInfoChanged and roomInvitationReceived, to
// play the service's side.
class InviteRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    void askToJoinGroupMulti(const RoomId& roomId, const std::vector<brevont::domain::UserId>& userIds,
        const QString& text) override
    {
        // Keeps the group id, the one of the room's two ids that the tests compare.
        sentInvites.push_back({ roomId.groupId(), userIds, text });
    }
    struct Sent
    {
        int groupId;
        std::vector<brevont::domain::UserId> userIds;
        QString text;
    };
    std::vector<Sent> sentInvites;
};

// The table id and the group id differ on purpose, so that 2001 in a recorded request shows which
// of them was used.
RoomId inviteRepoRoom()
{
    RoomId id = RoomId::fromTableId(5001);
    id.setGroupId(2001);
    return id;
}

TEST(RoomInvitesRepositoryImpl, SendsNoMoreThanTheBatchAndTheWindowAllow)
{
    auto gateway = std::make_shared<InviteRecordingGateway>();
    RoomInvitesRepositoryImpl invites(gateway);
    // The result is the smaller of the batch limit and what is left of the window: min(5, 50 - 0)
    // = 5.
    EXPECT_EQ(invites.remainingInvites(), 5) << "batch 5 of a window of 50";

    invites.inviteUsers(inviteRepoRoom(), { 1, 2, 3, 4, 5, 6, 7 }, QStringLiteral("https://x/j?c=1"));
    ASSERT_EQ(gateway->sentInvites.size(), 1u);
    EXPECT_EQ(gateway->sentInvites[0].groupId, 2001);
    EXPECT_EQ(gateway->sentInvites[0].userIds, (std::vector<int> { 1, 2, 3, 4, 5 })) << "the rest dropped";
    EXPECT_EQ(gateway->sentInvites[0].text, QStringLiteral("https://x/j?c=1"));

    // The service's limits: two per request, three per window.
    brevont::domain::MyUserInfoData limits;
    // With five sent, the window has 3 - 5 = -2 left. That is below the batch limit of two, and it
    // is reported as it is, not raised to 0.
    limits.roomInvitesPerRequestLimit = 2;
    limits.roomInvitesPerPeriodLimit = 3;
    emit gateway->myInfoChanged(limits);
    EXPECT_EQ(invites.remainingInvites(), -2) << "five already sent within the window";
    invites.inviteUsers(inviteRepoRoom(), { 8 }, QString());
    EXPECT_EQ(gateway->sentInvites.size(), 1u) << "nothing sent while the window is used up";

    // A fresh record carries no limit per request, and the earlier two stays in force: once the
    // window is empty, min(2, 3) gives the 2 awaited below.
    limits = {};
    // A window of 50 ms lets the stamps expire on the real clock without a long wait.
    limits.roomInvitesPeriodMs = 50;
    limits.roomInvitesPerPeriodLimit = 3;
    emit gateway->myInfoChanged(limits);
    EXPECT_TRUE(QTest::qWaitFor([&] { return invites.remainingInvites() == 2; }, 10000))
        << "older stamps leave the window";
    // A long window again, so the new stamps stay in it however slowly the test runs.
    limits.roomInvitesPeriodMs = 3600 * 1000;
    emit gateway->myInfoChanged(limits);
    // The five old stamps would lie within the hour again and give 3 - 5 = -2. The 2 shows that
    // stamps which left the short window were dropped for good.
    EXPECT_EQ(invites.remainingInvites(), 2);
    // Three are asked for and the batch limit lets two go, which leaves min(2, 3 - 2) = 1.
    invites.inviteUsers(inviteRepoRoom(), { 9, 10, 11 }, QString());
    ASSERT_EQ(gateway->sentInvites.size(), 2u);
    EXPECT_EQ(gateway->sentInvites[1].userIds, (std::vector<int> { 9, 10 }));
    EXPECT_EQ(invites.remainingInvites(), 1);
}

// The sliding window on a clock the test moves: (ms from the first stamps, ids asked, ids sent,
// remaining afterwards). Ten batches fill the five-minute window of 50.
TEST(RoomInvitesRepositoryImpl, TheWindowSlidesOnTheMonotonicClock)
{
    auto gateway = std::make_shared<InviteRecordingGateway>();
    RoomInvitesRepositoryImpl invites(gateway);
    // The clock reads this variable by reference, so a plain assignment moves the time for the
    // repository.
    qint64 now = 1000;
    invites.setClock([&now] { return now; });
    // All fifty invitations get the same stamp, 1000, and so leave the window together.
    for (int batch = 0; batch < 10; ++batch)
        invites.inviteUsers(inviteRepoRoom(), { 1, 2, 3, 4, 5 }, QString());
    ASSERT_EQ(gateway->sentInvites.size(), 10u);
    // The rows run in order on one repository, and each builds on what the earlier ones sent. In
    // the last row seven are asked for, five go, and min(5, 50 - 5) leaves 5. An empty list sends
    // nothing but still shows what remains at that time.
    const struct
    {
        qint64 at;
        std::vector<int> asked;
        size_t sent;
        int remaining;
    } rows[] = {
        { 1000, { 1, 2 }, 0, 0 },
        { 1000, {}, 0, 0 },
        // Exactly a window old: still counted.
        { 1000 + 300000, { 1 }, 0, 0 },
        // One millisecond older: all fifty go.
        { 1000 + 300001, {}, 0, 5 },
        { 1000 + 300001, { 7, 8, 9, 10, 11, 12, 13 }, 5, 5 },
    };
    for (const auto& row : rows) {
        now = row.at;
        const size_t before = gateway->sentInvites.size();
        invites.inviteUsers(inviteRepoRoom(), std::vector<brevont::domain::UserId>(row.asked.begin(), row.asked.end()),
            QString());
        // Without a new record the last one belongs to an earlier row, so the size is taken only
        // when the list has grown.
        const size_t sent = gateway->sentInvites.size() > before ? gateway->sentInvites.back().userIds.size() : 0;
        EXPECT_EQ(sent, row.sent) << row.at;
        EXPECT_EQ(invites.remainingInvites(), row.remaining) << row.at;
    }

    // A window limit lowered below what was sent: negative, and nothing goes.
    brevont::domain::MyUserInfoData limits;
    limits.roomInvitesPerPeriodLimit = 10;
    emit gateway->myInfoChanged(limits);
    // Five were sent in the last row, so this batch fills the window of ten. The next batch finds
    // 10 - 10 = 0 left and is not sent.
    invites.inviteUsers(inviteRepoRoom(), { 14, 15, 16, 17, 18 }, QString());
    invites.inviteUsers(inviteRepoRoom(), { 19, 20, 21, 22, 23 }, QString());
    EXPECT_EQ(invites.remainingInvites(), 0);
    limits.roomInvitesPerPeriodLimit = 5;
    emit gateway->myInfoChanged(limits);
    // Ten stamps against a limit of five give 5 - 10 = -5.
    EXPECT_EQ(invites.remainingInvites(), -5);
    const size_t before = gateway->sentInvites.size();
    invites.inviteUsers(inviteRepoRoom(), { 24 }, QString());
    EXPECT_EQ(gateway->sentInvites.size(), before);
}

TEST(RoomInvitesRepositoryImpl, HandsOnPublicInvitationsOnlyWithARoomBrowser)
{
    auto gateway = std::make_shared<InviteRecordingGateway>();
    RoomInvitesRepositoryImpl invites(gateway);
    QSignalSpy received(&invites, &RoomInvitesRepositoryImpl::roomInvitationReceived);
    brevont::domain::RoomInvitation invitation;
    invitation.inviterId = 1003;
    invitation.room.id = inviteRepoRoom();
    emit gateway->roomInvitationReceived(invitation);
    EXPECT_EQ(received.count(), 0) << "dropped without a room directory";

    // The same invitation is emitted once more. A count of 1 afterwards, not 2, shows that the
    // first was dropped and not kept for later delivery.
    invites.setRoomBrowser(std::make_shared<core::rooms::RoomBrowser>(gateway));
    emit gateway->roomInvitationReceived(invitation);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).value<brevont::domain::RoomInvitation>().inviterId, 1003);
}

} // namespace
