// Live notifications against the simulated service: alice's contacts become followees with the
// flags the service keeps, her changes reach it, and a followee going live is passed on.

#include "EndToEndFixture.h"

#include "core/live/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "data/gateway/BvlibGateway.h"
#include "tests/core/session/FakeSessionSettings.h"

#include "ClientRequests.pb.h"
#include "tests/support/WorldIds.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Runs a real live manager over the gateway against the simulated service and checks both ends:
// what the manager reports, and what the service's recorder received. The fixture builds user
// info, contacts and the live manager before sign-in, so the test signs in only once its signal
// spies are in place. State then goes from the service to the manager, from the manager's setters
// back to the service, and out again as a went-live signal.
class LiveFolloweesEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it has to be checked
        // for here.
        if (HasFatalFailure())
            return;
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        zuls_ = std::make_unique<core::managers::ZulManager>(gateway_, nullptr);
        live_ = std::make_unique<core::live::Manager>(myInfo_.get(), state_.get(), zuls_.get(), gateway_);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // The live manager was given raw pointers to the other two, so it goes first.
        live_.reset();
        zuls_.reset();
        myInfo_.reset();
        EndToEndClient::TearDown();
    }

    // Joins the summaries of all recorded requests of one type with '|', so comparing with a
    // single summary also proves that exactly one was sent.
    QString liveSummaries(int type)
    {
        QStringList out;
        for (const auto& r : sim().recorder().requests()) {
            if (r.type == type)
                out << r.summary;
        }
        return out.join(QLatin1Char('|'));
    }

    std::unique_ptr<core::MyUserInfo> myInfo_;
    std::unique_ptr<core::managers::ZulManager> zuls_;
    std::unique_ptr<core::live::Manager> live_;
};

TEST_F(LiveFolloweesEndToEnd, FolloweesFlagsSwitchesAndWentLive)
{
    QSignalSpy switches(live_.get(), &core::live::Manager::receiveNotificationsSwitchChanged);
    signInAsAlice();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return live_->followees().size() == 3 && switches.count() > 0; }, kWaitMs));
    EXPECT_TRUE(live_->isFolloweeNotificationEnabled(world::bob));
    EXPECT_FALSE(live_->receiveNotificationsSwitch());

    live_->setFolloweeNotification(world::bob, false);
    live_->setReceiveNotificationsSwitch(true);
    // The repeated value must not produce a second request; the single summary expected further
    // down checks that.
    live_->setReceiveNotificationsSwitch(true);
    // This request was made after bob's flag change, so once it is recorded the flag's request is
    // looked up without a wait of its own.
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_UpdateMasterLiveNotificationsSwitch, kWaitMs));
    EXPECT_EQ(liveSummaries(Cli_UpdateLiveNotification), QStringLiteral("target 1002 enabled 0"));

    // The service keeps what it was told: asking again gives the same state back.
    QSignalSpy state(gateway_.get(), &brevont::domain::ServerGateway::liveNotificationsUpdated);
    gateway_->getLiveNotifications();
    ASSERT_TRUE(state.wait(kWaitMs));
    EXPECT_TRUE(state.at(0).at(1).toBool());
    EXPECT_FALSE(live_->isFolloweeNotificationEnabled(world::bob));
    EXPECT_TRUE(live_->receiveNotificationsSwitch());
    EXPECT_EQ(liveSummaries(Cli_UpdateMasterLiveNotificationsSwitch), QStringLiteral("send 0 receive 1"));

    QSignalSpy wentLive(live_.get(), &core::live::Manager::followingUserWentLive);
    EXPECT_FALSE(sim().control(QStringLiteral("live"), QStringLiteral("bob 5002")).startsWith("error:"));
    ASSERT_TRUE(wentLive.wait(kWaitMs));
    EXPECT_EQ(wentLive.at(0).at(0).toInt(), world::bob);
    EXPECT_EQ(wentLive.at(0).at(1).toString(), QStringLiteral("bob"));
    EXPECT_EQ(wentLive.at(0).at(2).value<core::rooms::Id>().tableId(), 5002);
    EXPECT_EQ(wentLive.at(0).at(3).toString(), QStringLiteral("Music Corner"));
    EXPECT_TRUE(sim().control(QStringLiteral("live"), QStringLiteral("nobody 5002")).startsWith("error:"));
}

} // namespace
