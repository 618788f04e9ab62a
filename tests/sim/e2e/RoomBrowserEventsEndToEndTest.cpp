// The room browser's lists and reports against the simulated service: alice's followed rooms
// arrive at sign-in, and the service's unread counts and "followed room is live" reach the rooms.

#include "EndToEndFixture.h"

#include "data/gateway/BvlibGateway.h"

#include "core/Core.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "tests/support/RecordingMediaGateway.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace {

using brevont::domain::RoomId;

// Signs alice in over a real room manager and room browser, then has the service push unread
// counts and a room opening and watches the room objects change. Each control command is answered
// at once, while its effect arrives later through the gateway, so the test waits on the room's
// state or on the browser's signal before it checks further. The browser points to the room
// manager, user info and router without owning them, and TearDown releases it first.
class RoomBrowserEventsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        router_ = std::shared_ptr<core::Router>(serviceRouter());
        // HasFailure also counts non-fatal failures, so a router that came back with a failed
        // expectation ends the set-up as well.
        ASSERT_FALSE(HasFailure());
        me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        rooms_ = std::make_shared<core::rooms::Manager>(state_.get(), gateway_,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), e2etest::roomManagerServices(media_, me_.get()));
        browser_ = std::make_shared<core::rooms::RoomBrowser>(
            state_.get(), me_.get(), rooms_.get(), router_.get(), nullptr, nullptr, gateway_, nullptr);
    }

    void TearDown() override
    {
        // Comes before any reset, so that the client quits while the browser and the rooms still
        // exist.
        quitAsTheProgramDoes();
        browser_.reset();
        rooms_.reset();
        me_.reset();
        router_.reset();
        EndToEndClient::TearDown();
    }

    // Created with the fixture, so it is ready when SetUp passes it to the room manager's
    // services.
    std::shared_ptr<testsupport::RecordingMediaGateway> media_ = std::make_shared<testsupport::RecordingMediaGateway>();
    std::shared_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> me_;
    std::shared_ptr<core::rooms::Manager> rooms_;
    std::shared_ptr<core::rooms::RoomBrowser> browser_;
};

TEST_F(RoomBrowserEventsEndToEnd, UnreadCountsAndLiveFollowedRoomsReachTheRooms)
{
    QStringList opened;
    // Connected before sign-in, so that no opening signalled during the session is missed.
    QObject::connect(browser_.get(), &core::rooms::RoomBrowser::favoriteRoomOpened,
        [&](const QSharedPointer<core::rooms::IInfo>& info) { opened << info->name(); });
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));

    EXPECT_TRUE(sim().control(QStringLiteral("unread"), QStringLiteral("alice 5002 4 mention")).contains("1 session"));
    // The room object is fetched once and kept. The checks below see new counts through it because
    // it is updated in place.
    const QSharedPointer<core::rooms::IInfo> music = browser_->roomInfo(RoomId::fromTableId(5002));
    ASSERT_TRUE(QTest::qWaitFor([&] { return music->unreadCount() == 4; }, kWaitMs));
    EXPECT_TRUE(music->hasMentions());
    // An admin mention counts only where alice administers the room.
    sim().control(QStringLiteral("unread"), QStringLiteral("alice 5002 5 adminmention"));
    // The count moves from 4 to 5, which shows that the second message has been applied before the
    // mention flag is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return music->unreadCount() == 5; }, kWaitMs));
    EXPECT_EQ(music->hasMentions(), browser_->isAdministered(music->id()));
    // A count that is not a number is refused with an error.
    EXPECT_TRUE(sim().control(QStringLiteral("unread"), QStringLiteral("alice 5002 x")).startsWith("error"));

    EXPECT_TRUE(sim().control(QStringLiteral("open"), QStringLiteral("alice 5001")).contains("1 session"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, kWaitMs));
    // Compares the whole list, so a second signal for the room would fail here.
    EXPECT_EQ(opened, QStringList { "Lounge" });
    EXPECT_TRUE(browser_->roomInfo(RoomId::fromTableId(5001))->isOnline());
}

} // namespace
