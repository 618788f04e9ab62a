// Following and unfollowing rooms against the simulated service: each change is answered with the
// whole list of followed rooms, and a new sign-in gets the same list.

#include "EndToEndFixture.h"
#include "data/gateway/BvlibGateway.h"
#include "domain/gateway/GatewayMetaTypes.h"
#include "domain/gateway/RoomListRecords.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using brevont::domain::RoomId;
using brevont::domain::RoomInfoModel;

// Shorter than the fixture's kWaitMs of 15000, so a request left unanswered is reported after five
// seconds.
constexpr int kFollowWaitMs = 5000;

class FollowedRoomsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        // The sign-in's own list comes first; the requests below are answered after it.
        QSignalSpy firstList(gateway_.get(), &brevont::domain::ServerGateway::followedRoomsReceived);
        signInAsAlice();
        // The list may already have arrived while signInAsAlice was running the event loop. wait()
        // sees only signals still to come, so the count is checked first.
        ASSERT_TRUE(firstList.count() > 0 || firstList.wait(kFollowWaitMs));
        // Alice starts out following nothing, so the lists expected in the test hold only what the
        // test itself adds.
        EXPECT_TRUE(firstList.first().at(0).value<QVector<RoomInfoModel>>().isEmpty());
    }

    // Runs one request and gives the room names from the latest list that answers it. The spy is
    // new on each call, so earlier lists do not count. With no answer it gives "(no answer)",
    // which shows up in the failed comparison.
    QStringList followedAfter(const std::function<void()>& request)
    {
        QSignalSpy lists(gateway_.get(), &brevont::domain::ServerGateway::followedRoomsReceived);
        request();
        if (!lists.wait(kFollowWaitMs))
            return { QStringLiteral("(no answer)") };
        QStringList names;
        for (const RoomInfoModel& room : lists.last().at(0).value<QVector<RoomInfoModel>>())
            names << room.name;
        return names;
    }
};

TEST_F(FollowedRoomsEndToEnd, FollowAndUnfollowAnswerWithTheWholeList)
{
    EXPECT_EQ(followedAfter([this] { gateway_->groupFavoriteAdd(RoomId::fromTableId(5001)); }),
        QStringList { "Lounge" });
    // Room 5004 was followed second yet is expected first, so the order of names is not the order
    // of following.
    EXPECT_EQ(followedAfter([this] { gateway_->groupFavoriteAdd(RoomId::fromTableId(5004)); }),
        (QStringList { "History Hall", "Lounge" }));
    EXPECT_EQ(followedAfter([this] { gateway_->groupFavoriteAdd(RoomId::fromTableId(5001)); }),
        (QStringList { "History Hall", "Lounge" }))
        << "following twice lists the room once";
    EXPECT_EQ(followedAfter([this] { gateway_->groupFavoriteRemove(RoomId::fromTableId(5001)); }),
        QStringList { "History Hall" });
    // The service still answers with the list here. Silence would come back as "(no answer)" and
    // fail.
    EXPECT_EQ(followedAfter([this] { gateway_->groupFavoriteRemove(RoomId::fromTableId(4242)); }),
        QStringList { "History Hall" })
        << "an unknown room changes nothing";
}

} // namespace
