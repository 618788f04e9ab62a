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

class InviteRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    void askToJoinGroupMulti(const RoomId& roomId, const std::vector<brevont::domain::UserId>& userIds,
        const QString& text) override
    {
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
    EXPECT_EQ(invites.remainingInvites(), 5) << "batch 5 of a window of 50";

    invites.inviteUsers(inviteRepoRoom(), { 1, 2, 3, 4, 5, 6, 7 }, QStringLiteral("https://x/j?c=1"));
    ASSERT_EQ(gateway->sentInvites.size(), 1u);
    EXPECT_EQ(gateway->sentInvites[0].groupId, 2001);
    EXPECT_EQ(gateway->sentInvites[0].userIds, (std::vector<int> { 1, 2, 3, 4, 5 })) << "the rest dropped";
    EXPECT_EQ(gateway->sentInvites[0].text, QStringLiteral("https://x/j?c=1"));

    // The service's limits: two per request, three per window.
    brevont::domain::MyUserInfoData limits;
    limits.roomInvitesPerRequestLimit = 2;
    limits.roomInvitesPerPeriodLimit = 3;
    emit gateway->myInfoChanged(limits);
    EXPECT_EQ(invites.remainingInvites(), -2) << "five already sent within the window";
    invites.inviteUsers(inviteRepoRoom(), { 8 }, QString());
    EXPECT_EQ(gateway->sentInvites.size(), 1u) << "nothing sent while the window is used up";

    limits = {};
    limits.roomInvitesPeriodMs = 50;
    limits.roomInvitesPerPeriodLimit = 3;
    emit gateway->myInfoChanged(limits);
    EXPECT_TRUE(QTest::qWaitFor([&] { return invites.remainingInvites() == 2; }, 10000))
        << "older stamps leave the window";
    // A long window again, so the new stamps stay in it however slowly the test runs.
    limits.roomInvitesPeriodMs = 3600 * 1000;
    emit gateway->myInfoChanged(limits);
    EXPECT_EQ(invites.remainingInvites(), 2);
    invites.inviteUsers(inviteRepoRoom(), { 9, 10, 11 }, QString());
    ASSERT_EQ(gateway->sentInvites.size(), 2u);
    EXPECT_EQ(gateway->sentInvites[1].userIds, (std::vector<int> { 9, 10 }));
    EXPECT_EQ(invites.remainingInvites(), 1);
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

    invites.setRoomBrowser(std::make_shared<core::rooms::RoomBrowser>(gateway));
    emit gateway->roomInvitationReceived(invitation);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).value<brevont::domain::RoomInvitation>().inviterId, 1003);
}

} // namespace
