// The main window's web pages against the simulated service, on a display (this program run
// again under Xvfb): the home page with the login key the service issued joins a room from its
// bridge, the server's page refresh loads the address it names, the leaderboard's page opens
// a conversation, and a room's shared video plays in the service's player page placed in the
// room window.

#include "EndToEndFixture.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebEventsListener.h"
#include "core/web/WebServices.h"
#include "core/youtube/YouTubeManager.h"
#include "data/config/UrlProcessorImpl.h"
#include "data/deeplinks/WebUrls.h"
#include "data/gateway/BvlibGateway.h"
#include "data/media/ZulxmediaGateway.h"
#include "data/youtube/YoutubeGatewayImpl.h"
#include "diduda/PlainText.h"
#include "platform/url/SimulatedBrowser.h"
#include "sim/core/Recorder.h"
#include "sim/core/World.h"
#include "sim/core/YoutubeSearchService.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/NullSettingsRepository.h"
#include "tests/support/Shots.h"
#include "tests/support/WorldIds.h"
#include "tests/support/XvfbRerun.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/gifts/GiftStorePages.h"
#include "ui/leftpanel/CreditsWidget.h"
#include "ui/main/DailyCheckinStreakController.h"
#include "ui/pages/web/PageWebViewController.h"
#include "ui/pages/web/RewardsWebViewWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/rooms/admin/YoutubePlaylistWidgetController.h"
#include "ui/rooms/admin/YoutubeWidgets.h"
#include "ui/web/BrowserPageWindow.h"
#include "ui/web/WebView.h"
#include "ui/web/WebViewPages.h"
#include "ui/widgets/DailyCheckinStreakWidget.h"
#include "ui/widgets/web/PageView.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QStackedWidget>
#include <QTest>
#include <QUrlQuery>
#include <QWidget>

namespace {

// Drives the client's page controllers and web views as signed-in alice and checks the outcome on
// two sides: in the client's widgets and own information, and in the requests the simulated
// service recorded. Without a display the fixture's tests skip themselves, and the launcher at the
// end runs them again under Xvfb, taking the two constants here. SetUp builds the router, the room
// manager and Core around one login key; a test then adds its own controllers, and TearDown takes
// everything apart so that users go before what they use. Pages and service answer asynchronously,
// so results are awaited with bounded waits and not read at once.
constexpr int kWebViewsOnDisplaySeconds = 180;
// The on-display tests below.
constexpr int kWebViewsOnDisplayTests = 13;

// SetUp asks this before anything is built, so a run without an X display costs nothing but the
// skip.
bool webViewsOnDisplay()
{
    return testsupport::onXDisplay();
}

// The shown web view whose page is at the path, if any.
ui::widgets::web::WebView* shownViewAt(const QString& path)
{
    // The path is compared without the query, so the login key and other parameters in the address
    // do not matter. A hidden view at the same path is passed over, which lets callers also wait
    // for a page to go away by waiting for null.
    for (auto* view : ui::widgets::web::WebViewStaticObject::instance()->webViews()) {
        if (view->url().path() == path && view->isVisible())
            return view;
    }
    return nullptr;
}

// The page's answer to a script, once it has one (null when it gave none in time).
QVariant pageAnswer(ui::widgets::web::WebView* view, const QString& script)
{
    // Both variables are written by the script's callback, which runs while the waits below
    // process events.
    QVariant answer;
    bool answered = false;
    const bool done = QTest::qWaitFor(
        [&] {
            if (!answered) {
                // The script is sent again on later polls until it gives a value. Null means "not
                // yet": a script returns null while its element is missing, whereas false is
                // already an answer and ends the wait.
                view->runJavaScript(script, [&](const QVariant& result) {
                    answer = result;
                    answered = !result.isNull();
                });
            }
            // Processes events for 50 ms so the callback can arrive before the result is tested.
            QTest::qWait(50);
            return answered;
        },
        20000);
    // On a timeout the caller gets an invalid value, which reads as false or as an empty string,
    // so its comparison fails instead of the wait hanging.
    return done ? answer : QVariant();
}

// Stands in for the part of the client that would open a conversation: subscribed to the bus, it
// only notes which user each OpenIm event asks for.
class WebViewsOpenImCatcher : public QObject
{
public:
    // In order of arrival, repeats included, so comparing with a one-element list also rejects a
    // second event that has come by then.
    QVector<int> uids;

protected:
    void customEvent(QEvent* event) override
    {
        // The type is checked first because the cast is unchecked; other custom events from the
        // bus are ignored.
        if (event->type() == core::events::OpenIm::kType)
            uids << static_cast<core::events::OpenIm*>(event)->uid();
    }
};

// The client the tests share. Core and the room windows receive plain pointers to objects held
// here, so the fixture has to keep those alive until both are gone; TearDown's order depends on
// it.
class WebViewsEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        // The skip returns before the base class is set up. TearDown still runs after a skip,
        // which is why it asks IsSkipped() before calling the base.
        if (!webViewsOnDisplay())
            GTEST_SKIP() << "needs a display";
        EndToEndRoomClient::SetUp();
        // A failed ASSERT in the base's SetUp returns from that function only, so the failure has
        // to be looked for here before going on.
        if (HasFatalFailure())
            return;
        signInAsAlice();
        // The tests on credits read and compare the own information from their first lines, so it
        // has to be loaded before any of them starts.
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
        // The key is read from the service's own world, so the tests can compare what a page
        // request carries with what the service holds for alice.
        for (const sim::WorldUser& user : sim().world().users()) {
            if (user.nickname == QLatin1String("alice"))
                aliceKey_ = user.loginKey;
        }
        // An address without an lk parameter yields an empty value, so an empty key here would
        // make the later comparisons pass for requests that carry no key at all.
        ASSERT_FALSE(aliceKey_.isEmpty());
        // Kept as a member besides being given to the router, because the own-streak test changes
        // the key on this same object to act as another account.
        processor_ = std::make_shared<brevont::data::UrlProcessorImpl>();
        processor_->setLk(aliceKey_);
        router_ = serviceRouter(processor_);
        // HasFailure() also counts non-fatal failures, so an EXPECT that failed while the router
        // was made stops the setup too.
        ASSERT_FALSE(HasFailure());
        rooms_ = std::make_shared<core::rooms::Manager>(state_.get(), gateway_,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr),
            e2etest::roomManagerServices(media_, myInfo_.get()));
        events_ = std::make_shared<core::web::WebEventsListener>(gateway_);
        // Core is started with plain pointers to the router and the own information. The room
        // manager and the web events listener are then added to the returned services, and
        // publish() hands over the completed set.
        core::Core::Services services = startCore(router_.get(), myInfo_.get());
        services.roomManager = rooms_;
        services.webEventsListener = events_;
        core::Core::instance()->publish(services);
        ui::widgets::web::installWebViewPages();
        // At 800x500 from the top left corner the window fits the 1280x800 screen the launcher
        // asks for.
        window_.resize(800, 500);
        window_.move(0, 0);
        // The window becomes the layout's parent and owner. Tests reach it through
        // window_.layout(), which would be null without this line.
        new QHBoxLayout(&window_);
    }

    void TearDown() override
    {
        // Runs first, while the windows, Core and the router all still exist.
        quitAsTheProgramDoes();
        // The room windows were given plain pointers to the room browser, the room manager and the
        // settings, so they go before any of these.
        roomWindows_.reset();
        browser_.reset();
        // The store's pages and the page view factory are set for the whole process, not per
        // fixture; clearing them keeps one test's setup out of the next.
        ui::gifts::setGiftStorePages({});
        ui::widgets::web::setPageViewFactory(nullptr);
        // Widgets closed with deleteLater() would otherwise wait for an event loop that no longer
        // runs. Flushing them here destroys them while Core and the router are still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // There may be no Core: a skipped or failed SetUp returns before startCore().
        if (core::Core::instance())
            core::Core::destroy();
        // Released only after Core is destroyed, since Core was working with these objects until
        // then.
        rooms_.reset();
        events_.reset();
        router_.reset();
        // After a skip the base class was never set up, so there is nothing for it to take down.
        if (!IsSkipped())
            EndToEndRoomClient::TearDown();
    }

    // Sets one page address in the router's "bootstrap" configuration. The tests call it before
    // they make the page's controller, so that the first load already uses the new address.
    void overrideBootstrap(const char* key, const QString& address)
    {
        router_->setRuntimeOverride(
            QJsonObject { { "bootstrap", QJsonObject { { QLatin1String(key), address } } } });
    }

    // The targets of the service's answers to GET `path`, in order.
    QStringList pageTargets(const QString& path)
    {
        // A request's name holds the method and the path without the query, while its target keeps
        // the query: "GET /pages/discover_url" matches a target such as
        // "/pages/discover_url?m=refreshed". The list is empty until the page has been asked for,
        // so callers wait for that before taking first().
        QStringList targets;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.name == QStringLiteral("GET ") + path)
                targets << r.target;
        }
        return targets;
    }

    // Looks for the join in what the service received, not in the client's state. The summary must
    // match whole, so "table 12" is not taken for table 1.
    bool joinedTable(int table)
    {
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.name == QLatin1String("CliGroupJoinByTableID")
                && r.summary == QStringLiteral("table %1").arg(table))
                return true;
        }
        return false;
    }

    // Shared with the router; the login key set here is the one the page addresses carry.
    std::shared_ptr<brevont::data::UrlProcessorImpl> processor_;
    QString aliceKey_;
    // Lent as a plain pointer to Core and to the web services the tests make, so it is reset after
    // Core is destroyed.
    std::unique_ptr<core::Router> router_;
    // Made only by the tests that show room windows; null in the others, where resetting it does
    // nothing.
    std::unique_ptr<core::rooms::RoomBrowser> browser_;
    // Lent by address to the room windows.
    testsupport::NullSettingsRepository roomSettings_;
    // Made with two null arguments, as the room windows need a hotkey object but no test presses
    // it.
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey_
        = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    std::unique_ptr<ui::rooms::RoomWidgetManager> roomWindows_;
    std::shared_ptr<core::rooms::Manager> rooms_;
    std::shared_ptr<core::web::WebEventsListener> events_;
    // Sized in SetUp but not shown; a test that needs it on the display calls show() itself.
    QWidget window_;
};

TEST_F(WebViewsEndToEnd, OnDisplayTheHomePageJoinsARoomWithTheIssuedKey)
{
    // The address tells the page what to do: [LK] is where the login key goes, and calls=joinRoom
    // with the lounge's table number makes the page call the client's bridge once it runs.
    overrideBootstrap("home_dashboard_url",
        sim().baseUrl()
            + QStringLiteral("/pages/home_dashboard_url?lk=[LK]&calls=joinRoom:%1").arg(world::loungeTable));
    ui::widgets::web::HomeWebViewWidgetController home(nullptr);
    // The container becomes part of the window, which is then shown, so the page is loaded in a
    // visible view.
    window_.layout()->addWidget(home.container(&window_));
    window_.show();
    home.load();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !pageTargets("/pages/home_dashboard_url").isEmpty(); }, 20000))
        << "the home page was not asked for";
    // The recorded target is a path with a query and no host, which QUrl parses well enough to
    // read the parameters.
    const QUrlQuery query(QUrl(pageTargets("/pages/home_dashboard_url").first()).query());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lk")), aliceKey_) << "the key the service issued";
    // The join is looked for at the service, so this covers the way from the page's script through
    // the bridge and the room manager to the sent request.
    EXPECT_TRUE(QTest::qWaitFor([this] { return joinedTable(world::loungeTable); }, 20000))
        << "the page's joinRoom sent no join";
    // The controller is a local, so its widget is closed before it goes out of scope.
    home.closeWidget();
}

TEST_F(WebViewsEndToEnd, OnDisplayTheServersRefreshLoadsTheNamedPage)
{
    // No address is overridden here: the first page comes from the service's own configuration,
    // and only the refresh names another.
    ui::widgets::web::HomeWebViewWidgetController home(nullptr);
    window_.layout()->addWidget(home.container(&window_));
    window_.show();
    home.load();
    // The refresh is sent only after the first page has been requested, so it meets a controller
    // that is already loading pages.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !pageTargets("/pages/home_dashboard_url").isEmpty(); }, 20000));
    // The service reports how many sessions it reached; alice is the one client signed in, so the
    // count has to be 1.
    EXPECT_EQ(sim().control(QStringLiteral("page"),
                  QStringLiteral("home %1/pages/discover_url?m=refreshed").arg(sim().baseUrl())),
        QStringLiteral("page refresh sent to 1 session(s)"));
    // The whole target is compared, query included, so a load of the plain discover page would not
    // count as the refresh.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return pageTargets("/pages/discover_url")
                .contains(QStringLiteral("/pages/discover_url?m=refreshed"));
        },
        20000))
        << "the refreshed page was not loaded";
    home.closeWidget();
}

TEST_F(WebViewsEndToEnd, OnDisplayTheLeaderboardOpensAConversation)
{
    // The page calls showIMChatLog with 1002, and the same number has to come back as the uid of
    // the OpenIm event.
    overrideBootstrap("leaderboard_url",
        sim().baseUrl() + QStringLiteral("/pages/leaderboard_url?calls=showIMChatLog:1002"));
    WebViewsOpenImCatcher conversations;
    // Subscribed before the page loads, so an early call from the page is not missed.
    core::events::Bus::subscribe(&conversations);
    ui::widgets::web::LeaderboardWebViewWidgetController leaderboard(nullptr);
    window_.layout()->addWidget(leaderboard.container(&window_));
    window_.show();
    leaderboard.load();
    // From the subscription on, failures are EXPECTs and not ASSERTs, so the test always reaches
    // the unsubscribe at its end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !conversations.uids.isEmpty(); }, 20000))
        << "no conversation asked for";
    EXPECT_EQ(conversations.uids, QVector<int>({ 1002 }));
    leaderboard.closeWidget();
    // The catcher is a local and has to leave the bus before it is destroyed.
    core::events::Bus::unsubscribe(&conversations);
}

TEST_F(WebViewsEndToEnd, OnDisplayTheRoomsVideoPlaysInThePlayerPage)
{
    // The browser is kept in the fixture, not in the test, so that TearDown can destroy the room
    // windows that point to it first.
    browser_ = std::make_unique<core::rooms::RoomBrowser>(gateway_);
    ui::rooms::RoomWidgetManagerServices windows;
    windows.rooms = rooms_.get();
    windows.roomBrowser = browser_.get();
    windows.settings = &roomSettings_;
    roomWindows_ = e2etest::shownRoomWindows(windows, hotkey_);
    const auto lounge = core::rooms::Id::fromTableId(world::loungeTable);
    rooms_->joinRoom(lounge, 1);
    // A session can be found before its join is complete, so both conditions are awaited before a
    // video is pushed into the room.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto session = rooms_->findSession(lounge);
            return session && session->isFullyJoined();
        },
        kWaitMs));
    // The last two arguments are the position in seconds and whether the video is stopped, so this
    // starts a video from its beginning.
    ASSERT_TRUE(sim().pushYouTubeControl(world::loungeGroup, world::carol, QStringLiteral("shortclip7"),
        QStringLiteral("A clip"), 0.0, false));
    ui::widgets::web::WebView* player = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The room window is a top-level window of its own, not a child of window_, so all
            // top-level widgets are searched for the view by its object name.
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* view = top->findChild<ui::widgets::web::WebView*>(QStringLiteral("Youtube player")))
                    player = view;
            }
            return player && player->isVisible();
        },
        30000))
        << "no player view was placed in the room window";
    // A visible view alone could be showing anything; the recorded request proves that the
    // service's player page was asked for.
    EXPECT_TRUE(pageTargets("/yt/player.html").size() >= 1) << "the service's player page";
    // The page paints its first frames before the shot.
    QTest::qWait(800);
    // An empty answer means that no picture was saved.
    EXPECT_FALSE(testsupport::saveShot(player->window(), QStringLiteral("room_youtube_player")).isEmpty());
}

// The room's shared video follows the room's state: a stop takes the player out of the room window
// (no paused picture left behind), the next video brings it back, and the console's now-playing
// panel names the video the service started, never the one before.
TEST_F(WebViewsEndToEnd, OnDisplayTheRoomsPlayerAndNowPlayingFollowTheServicesVideo)
{
    browser_ = std::make_unique<core::rooms::RoomBrowser>(gateway_);
    ui::rooms::RoomWidgetManagerServices windows;
    windows.rooms = rooms_.get();
    windows.roomBrowser = browser_.get();
    windows.settings = &roomSettings_;
    roomWindows_ = e2etest::shownRoomWindows(windows, hotkey_);
    const auto lounge = core::rooms::Id::fromTableId(world::loungeTable);
    rooms_->joinRoom(lounge, 1);
    QSharedPointer<core::rooms::Session> session;
    // The assignment inside the condition keeps the session for the rest of the test, which needs
    // its YouTube manager.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (session = rooms_->findSession(lounge)) && session->isFullyJoined(); }, kWaitMs));
    // The provider returns null, so this playlist has no YouTube gateway to ask; the title checked
    // first is the one sent with the video.
    ui::rooms::YoutubePlaylistWidgetController playlist(nullptr, [] { return nullptr; });
    // The manager now points to a local, which is why the test sets it back to null at its end.
    session->youTubeManager()->setPlaylistController(&playlist);
    // The view is looked up anew on each call, as a pointer from before the stop may no longer be
    // the view in the window.
    const auto player = [] {
        ui::widgets::web::WebView* found = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* view = top->findChild<ui::widgets::web::WebView*>(QStringLiteral("Youtube player")))
                found = view;
        }
        return found;
    };
    // False both when there is no view and when it is hidden, so the check after the stop accepts
    // either way of taking the player out.
    const auto shown = [&] { return player() && player()->isVisible(); };

    ASSERT_TRUE(sim().pushYouTubeControl(
        world::loungeGroup, world::carol, QStringLiteral("clip7"), QStringLiteral("A clip"), 0.0, false));
    ASSERT_TRUE(QTest::qWaitFor(shown, 30000)) << "the player is placed in the room window";
    // The same panel is read through the whole test, so a title left over from the first video
    // would show up in it.
    ui::rooms::ac::YoutubeNowPlaying* panel = playlist.nowPlaying();
    ASSERT_TRUE(panel);
    // The panel is updated separately from the player, so its video id is awaited before the title
    // is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->videoId() == QLatin1String("clip7"); }, kWaitMs));
    EXPECT_EQ(panel->title(), QStringLiteral("A clip"));

    // carol stops it: the player leaves the room window.
    ASSERT_TRUE(sim().pushYouTubeControl(world::loungeGroup, world::carol, QString(), QString(), 0.0, true));
    // The stop was sent with an empty video id and title and the stopped flag set; nothing else
    // tells the client to drop the player.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(); }, kWaitMs)) << "a stopped video is not shown";
    testsupport::saveShot(roomWindows_->stackedWidget(), QStringLiteral("room_youtube_stopped"));

    // The service starts another video, without its title.
    ASSERT_TRUE(sim().pushYouTubeControl(
        world::loungeGroup, world::carol, QStringLiteral("abc1"), QString(), 0.0, false));
    ASSERT_TRUE(QTest::qWaitFor(shown, kWaitMs)) << "the next video brings the player back";
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->videoId() == QLatin1String("abc1"); }, kWaitMs));
    // Only the old title is ruled out: the service sent none for abc1, so no particular text is
    // expected.
    EXPECT_NE(panel->title(), QStringLiteral("A clip")) << "the old video's title stays off the new one";
    session->youTubeManager()->setPlaylistController(nullptr);
}

// The service starts a video by its control word, at 30 s and without a title, while another plays:
// the player goes on from 30 s, the admin's now-playing panel names it with the service's name and
// shows its picture, and every recently played tile shows its video's picture.
TEST_F(WebViewsEndToEnd, OnDisplayAVideoTheServiceStartsComesWithItsPositionNameAndPictures)
{
    browser_ = std::make_unique<core::rooms::RoomBrowser>(gateway_);
    ui::rooms::RoomWidgetManagerServices windows;
    windows.rooms = rooms_.get();
    windows.roomBrowser = browser_.get();
    windows.settings = &roomSettings_;
    roomWindows_ = e2etest::shownRoomWindows(windows, hotkey_);
    const auto lounge = core::rooms::Id::fromTableId(world::loungeTable);
    rooms_->joinRoom(lounge, 1);
    QSharedPointer<core::rooms::Session> session;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (session = rooms_->findSession(lounge)) && session->isFullyJoined(); }, kWaitMs));
    // The gateway wants a shared pointer but the fixture owns the router through a unique one. The
    // empty deleter keeps the router from being deleted twice, and the gateway, a local, is gone
    // before TearDown resets the router.
    brevont::data::YoutubeGatewayImpl youtube(
        std::shared_ptr<core::Router>(router_.get(), [](core::Router*) {}));
    youtube.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    // Unlike the test before, this playlist is given a gateway it can ask for names and pictures.
    // The gateway is declared first and so outlives the playlist that uses it.
    ui::rooms::YoutubePlaylistWidgetController playlist(nullptr, [&youtube] { return &youtube; });
    session->youTubeManager()->setPlaylistController(&playlist);
    playlist.widget()->show();
    ui::widgets::web::WebView* player = nullptr;
    // Besides answering, it stores the view it found in player, which the position check below
    // runs its script in.
    const auto shown = [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* view = top->findChild<ui::widgets::web::WebView*>(QStringLiteral("Youtube player")))
                player = view;
        }
        return player && player->isVisible();
    };
    // Talks to the service's HTTP port directly, past the client, so the video reaches the client
    // only through what the service sends it.
    httplib::Client service("127.0.0.1", sim().httpPort());
    // Adds the query to a fixed room and user: start("video=abc1&position=30") posts
    // /sim/control/youtube?group=2001&uid=1003&video=abc1&position=30. A missing answer is tested
    // before its status is read.
    const auto start = [&](const char* query) {
        const auto answer
            = service.Post((std::string("/sim/control/youtube?group=2001&uid=1003&") + query).c_str());
        return answer && answer->status == 200;
    };
    ui::rooms::ac::YoutubeNowPlaying* panel = playlist.nowPlaying();
    ASSERT_TRUE(panel);

    ASSERT_TRUE(start("video=clip7&title=A%20clip&position=0"));
    ASSERT_TRUE(QTest::qWaitFor(shown, 30000)) << "the player is placed in the room window";
    // isHidden() asks whether the panel itself was hidden, regardless of whether the windows
    // around it are on the display.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return panel->videoId() == QLatin1String("clip7") && !panel->isHidden(); }, kWaitMs));

    // Started before the request, so the elapsed time is never less than the time the video has
    // played. The starting point worked out from it can come out somewhat early but not late.
    QElapsedTimer sincePush;
    sincePush.start();
    ASSERT_TRUE(start("video=abc1&position=30"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return panel->videoId() == QLatin1String("abc1") && !panel->isHidden(); }, kWaitMs));
    // The request carried no title, so this name has to have been fetched; it arrives after the
    // video id and is awaited on its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->title() == QLatin1String("Video abc1"); }, kWaitMs))
        << "the panel reads \"" << panel->title().toStdString() << "\"";
    // Where the video started: its position less the time since the service started it. Answers
    // may come after the test is over.
    const auto startedAt = std::make_shared<double>(-1);
    // A reading of 33 s taken 4 s after the push gives a start at 29 s and passes. A video begun
    // from 0 stays near or below 0 however long the wait goes on, so the limit of 28 tells the two
    // apart with 2 s to spare for loading.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The answer arrives later, so each poll asks again and judges the latest answer so
            // far; the initial -1 fails until the first one is in.
            player->runJavaScript(
                QStringLiteral("Player.getPosition();"), [startedAt, &sincePush](const QVariant& v) {
                    *startedAt = v.toDouble() - sincePush.elapsed() / 1000.0;
                });
            return *startedAt >= 28;
        },
        kWaitMs))
        << "the video started at " << *startedAt << " s";
    // The same calculation for the panel, in whole seconds: elapsed() / 1000 is an integer
    // division, so 3900 ms counts as 3.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return panel->position() - sincePush.elapsed() / 1000 >= 28; }, kWaitMs))
        << "the panel is at " << panel->position() << " s";

    // The pictures are the service's pictures of these videos, not an empty black square.
    const auto colourOf = [](const QString& id) {
        // The expected colour comes from the service's own picture for the id, so the test holds
        // no colour values of its own.
        const QImage picture = QImage::fromData(sim::YoutubeSearchService::thumbnail(id.toLatin1()));
        return picture.pixelColor(picture.rect().center());
    };
    // Adds up the differences of the three channels, so small shifts from scaling or encoding
    // pass: 200,10,10 against 210,20,5 differ by 25 and count as the same, while a difference of
    // 40 does not.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
            < 40;
    };
    // A null pixmap has no pixel to read. The invalid colour returned for it has all channels at
    // 0, so near() treats it as black.
    const auto centre = [](const QPixmap& pixmap) {
        const QImage image = pixmap.toImage();
        return image.isNull() ? QColor() : image.pixelColor(image.rect().center());
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(centre(panel->thumbnail()), colourOf("abc1")); }, kWaitMs))
        << "now playing shows " << centre(panel->thumbnail()).name().toStdString();
    ui::rooms::ac::YoutubeVideoGrid* recent = playlist.recentGrid();
    // The newest video comes first. This is an ASSERT because the picture check below relies on
    // the same two videos in the same order.
    ASSERT_EQ(recent->ids(), (QStringList { QStringLiteral("abc1"), QStringLiteral("clip7") }));
    EXPECT_EQ(recent->titles(), (QStringList { QStringLiteral("Video abc1"), QStringLiteral("A clip") }));
    const auto tilePictures = [&] {
        QStringList colours;
        // Labels without a pixmap are left out, so the list reaches two entries only when both
        // tiles have a picture.
        for (QLabel* label : recent->findChildren<QLabel*>()) {
            const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
            if (!pixmap.isNull())
                colours << centre(pixmap).name();
        }
        return colours;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The size is tested before the entries are read, since the list is shorter while
            // pictures are still loading.
            const QStringList colours = tilePictures();
            return colours.size() == 2 && near(QColor(colours[0]), colourOf("abc1"))
                && near(QColor(colours[1]), colourOf("clip7"));
        },
        kWaitMs))
        << "recently played tiles: " << tilePictures().join(' ').toStdString();
    testsupport::saveShot(playlist.widget(), QStringLiteral("youtube_service_video"));
    session->youTubeManager()->setPlaylistController(nullptr);
}

TEST_F(WebViewsEndToEnd, OnDisplayTheRewardsPageLoadsWithTheIssuedKey)
{
    // The button's state comes from the configuration the router fetched, not from an override
    // made by the test.
    EXPECT_TRUE(router_->mainPropsBtnEnabled()) << "the service's configuration shows the rewards button";
    ui::widgets::web::RewardsWebViewWidgetController rewards(nullptr);
    window_.layout()->addWidget(rewards.container(&window_));
    window_.show();
    rewards.load();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !pageTargets("/pages/props_rewards_url").isEmpty(); }, 20000))
        << "the rewards page was not asked for";
    const QUrlQuery query(QUrl(pageTargets("/pages/props_rewards_url").first()).query());
    // No address is overridden in this test, so the key has to be placed in the address the
    // service's configuration gives.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lk")), aliceKey_) << "the key the service issued";
    rewards.closeWidgets();
}

// The check-in card over the main window, for each of the service's answers: only a day still
// locked shows it, once its page has loaded; every question carries the login key.
TEST_F(WebViewsEndToEnd, OnDisplayTheDailyCheckInCardShowsForALockedDayOnly)
{
    // Made from the fixture's router, so its questions carry the key set on the shared processor.
    const std::unique_ptr<core::web::WebServices> web = serviceWebServices(router_.get());
    window_.show();
    // The card is placed over this window, so the window has to be on the display first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    // Made, shown or not.
    auto card = [](bool shownOnly) {
        // The card may be a top-level widget itself or a child of one, so both are looked for.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* found = qobject_cast<ui::widgets::DailyCheckinStreakWidget*>(top);
            if (!found)
                found = top->findChild<ui::widgets::DailyCheckinStreakWidget*>();
            if (found && (!shownOnly || found->isVisible()))
                return found;
        }
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<ui::widgets::DailyCheckinStreakWidget*>(nullptr);
    };
    // One case: the answer the service is told to give, and whether the card should come up for
    // it.
    struct Answer
    {
        const char* mode;
        bool shown;
    };
    // The locked case comes last. The recorder is not cleared between cases and this card is not
    // closed, so an earlier locked case would spoil the "no card made" checks and the search for
    // the first page request.
    for (const Answer& a : { Answer { "unlocked", false }, Answer { "absent", false },
             Answer { "500", false }, Answer { "locked", true } }) {
        SCOPED_TRACE(a.mode);
        ASSERT_FALSE(sim()
                         .control(QStringLiteral("checkin"), QLatin1String(a.mode))
                         .startsWith(QLatin1String("error")));
        // Counted before the controller exists, because the recorder still holds the questions of
        // the earlier cases; only a higher count means that this controller asked.
        const int asked = pageTargets("/rewards/api/wallet/streak/dailyCheckIn").size();
        // The web services' own question, watched for its answer.
        QObject context;
        // Declared before the controller, as is the context object, so both outlive the function
        // that captures them.
        bool answered = false;
        // The controller gets the very reply that is watched here. The test thus learns when the
        // answer is in without asking a second question, which would disturb the count of
        // requests.
        ui::DailyCheckinStreakController controller(&window_, [&] {
            duzi::base::Reply<bool>* reply = web->dailyCheckIn();
            reply->subscribe(&context, [&](duzi::base::Reply<bool>*) { answered = true; });
            return reply;
        });
        // The configuration arrives after the sign-in, as at every start.
        router_->setRuntimeOverride(
            QJsonObject { { "bootstrap", QJsonObject { { "daily_check_in_enabled", true } } } });
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return pageTargets("/rewards/api/wallet/streak/dailyCheckIn").size() > asked; }, 20000))
            << "the service was not asked";
        const QUrlQuery question(QUrl(pageTargets("/rewards/api/wallet/streak/dailyCheckIn").last()).query());
        EXPECT_EQ(question.queryItemValue(QStringLiteral("lk")), aliceKey_) << "asked with the key";
        // Without this wait the "no card" check could pass simply because the service had not
        // answered yet.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 20000)) << "no answer";
        // Gives the controller's own handling of the answer, and anything it queued, a chance to
        // run before the card is looked for.
        QCoreApplication::processEvents();
        if (!a.shown) {
            // Checks for any card, not just a visible one: a hidden card made for an unlocked day
            // is a failure as well.
            EXPECT_EQ(card(false), nullptr) << "no card made";
            continue;
        }
        // No earlier case may have loaded this page, so the first recorded request belongs to this
        // card.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !pageTargets("/pages/daily_check_in_page_url").isEmpty(); }, 20000))
            << "the card's page was never asked for";
        const QUrlQuery page(QUrl(pageTargets("/pages/daily_check_in_page_url").first()).query());
        EXPECT_EQ(page.queryItemValue(QStringLiteral("lk")), aliceKey_);
        EXPECT_TRUE(QTest::qWaitFor([&] { return card(true) != nullptr; }, 20000)) << "the card did not show";
        // The page paints its first frames before the shot.
        QTest::qWait(500);
        EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("daily_check_in_card")).isEmpty());
    }
}

// The check-in card shows whose streak it is: alice's three days, none for an account made a
// moment ago; that account checks its first day in with the card's button, and alice's day stays
// locked.
TEST_F(WebViewsEndToEnd, OnDisplayTheCheckInCardShowsTheUsersOwnStreak)
{
    // Filled in by addUser(), login key included, so the test can act as this account without a
    // second client.
    sim::WorldUser nora;
    ASSERT_TRUE(
        sim().world().addUser(QStringLiteral("nora_new"), QStringLiteral("nora@example.test"), &nora));
    const std::unique_ptr<core::web::WebServices> web = serviceWebServices(router_.get());
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    // The card's page, once it has drawn its days.
    auto cardPage = [] {
        for (auto* view : ui::widgets::web::WebViewStaticObject::instance()->webViews()) {
            if (view->url().path() == QLatin1String("/pages/daily_check_in_page_url") && view->isVisible())
                return view;
        }
        return static_cast<ui::widgets::web::WebView*>(nullptr);
    };
    // Runs the code once and takes whatever comes back, null included, where pageAnswer() would
    // run it again until it has a value.
    auto script = [](ui::widgets::web::WebView* page, const QString& code) {
        QVariant result;
        bool done = false;
        page->runJavaScript(code, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        (void)QTest::qWaitFor([&] { return done; }, 20000);
        return result;
    };
    // Gives -1 until the page has drawn its seven days, so a caller can tell "not drawn yet" from
    // "no day done" (0). With seven days drawn and three marked done it gives 3.
    auto doneDays = [&](ui::widgets::web::WebView* page) {
        return script(page,
            QStringLiteral("document.querySelectorAll('.day').length === 7"
                           " ? document.querySelectorAll('.day.done').length : -1"))
            .toInt();
    };
    // Whether the service still asks the key's user to check in today.
    auto dayLocked = [&](const QString& key) {
        // Switches the shared processor to this user's key, and leaves it there, so the question
        // that follows is asked for that account.
        processor_->setLk(key);
        std::optional<bool> locked;
        QObject context;
        bool answered = false;
        web->dailyCheckIn()->subscribe(&context, [&](duzi::base::Reply<bool>* reply) {
            // Without a value the result stays empty, which equals neither true nor false, so a
            // failed question cannot pass for an unlocked day.
            if (reply->hasValue())
                locked = reply->value();
            answered = true;
        });
        (void)QTest::qWaitFor([&] { return answered; }, 20000);
        return locked;
    };

    // One account: the key to act with and the number of days its card should show as done.
    struct Row
    {
        const char* name;
        QString key;
        int days;
    };
    for (const Row& row :
        { Row { "alice", aliceKey_, 3 }, Row { "an account made a moment ago", nora.loginKey, 0 } }) {
        SCOPED_TRACE(row.name);
        // Set before the controller is made, as both its question and the card's page use the key
        // that is current at that time.
        processor_->setLk(row.key);
        ui::DailyCheckinStreakController controller(&window_, [&] { return web->dailyCheckIn(); });
        router_->setRuntimeOverride(
            QJsonObject { { "bootstrap", QJsonObject { { "daily_check_in_enabled", true } } } });
        ui::widgets::web::WebView* page = nullptr;
        // The page pointer is assigned inside the condition and used for the rest of the round.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (page = cardPage()) != nullptr; }, 20000)) << "no card";
        ASSERT_TRUE(QTest::qWaitFor([&] { return doneDays(page) >= 0; }, 20000)) << "the page drew no days";
        EXPECT_EQ(doneDays(page), row.days);
        // Only the new account checks in. Alice's card is just read, so her day has to be still
        // locked in the last check of the test.
        if (row.days == 0) {
            // The account's first day, checked in on the card.
            EXPECT_TRUE(script(page,
                QStringLiteral("(function () { var b = document.getElementById('go');"
                               " if (!b || b.disabled) return false; b.click(); return true; })()"))
                            .toBool());
            // The page draws itself again after the service's answer, so the count is awaited: it
            // goes from 0 to 1.
            EXPECT_TRUE(QTest::qWaitFor([&] { return doneDays(page) == 1; }, 20000)) << doneDays(page);
            EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("daily_check_in_first_day")).isEmpty());
        }
        // Closing the card is left to the test, as it would otherwise stay over the window into
        // the next round.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* card = qobject_cast<ui::widgets::DailyCheckinStreakWidget*>(top);
            if (!card)
                card = top->findChild<ui::widgets::DailyCheckinStreakWidget*>();
            if (card)
                card->close();
        }
        // The next round looks for a visible page at the same path and would take this one for its
        // own if it were still there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cardPage() == nullptr; }, 20000));
    }
    // Asked of the service and not of the page, so this shows that the click was really stored for
    // the right account.
    EXPECT_EQ(dayLocked(nora.loginKey), std::optional<bool>(false)) << "checked in today";
    EXPECT_EQ(dayLocked(aliceKey_), std::optional<bool>(true)) << "alice has not checked in yet";
}

// The card's Check In pays the day's reward, and the credits strip shows the new balance as the
// own information reports it: alice's fourth day in a row brings her 1250 to 1270.
TEST_F(WebViewsEndToEnd, OnDisplayACheckInPaysItsCreditsIntoTheStrip)
{
    const std::unique_ptr<core::web::WebServices> web = serviceWebServices(router_.get());
    auto store = std::make_shared<ui::gifts::GiftStoreController>();
    // The strip reads the balance from the same own information the test checks; the window owns
    // it through its parent.
    auto* strip = new ui::widgets::CreditsWidget(store, 23, &window_, myInfo_.get());
    window_.layout()->addWidget(strip);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    auto* balance = strip->findChild<diduda::PlainText*>(QStringLiteral("CreditsWidget_Balance"));
    ASSERT_NE(balance, nullptr);
    // The starting balance is checked first, so that the later 1270 can only come from the 20
    // credits added to 1250.
    ASSERT_TRUE(QTest::qWaitFor([&] { return balance->text() == QStringLiteral("1250 Credit(s)"); }, kWaitMs))
        << balance->text().toStdString();

    processor_->setLk(aliceKey_);
    ui::DailyCheckinStreakController controller(&window_, [&] { return web->dailyCheckIn(); });
    router_->setRuntimeOverride(
        QJsonObject { { "bootstrap", QJsonObject { { "daily_check_in_enabled", true } } } });
    ui::widgets::web::WebView* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (page = shownViewAt(QStringLiteral("/pages/daily_check_in_page_url"))) != nullptr; },
        20000))
        << "no card";
    // The script gives null while the button is missing or disabled, so pageAnswer() keeps trying
    // until there is something to click.
    EXPECT_EQ(pageAnswer(page,
                  QStringLiteral("(function () { var b = document.getElementById('go');"
                                 " if (!b || b.disabled) return null; b.click(); return true; })()"))
                  .toBool(),
        true);
    // Nothing in the test touches the strip: the service has to report the new balance to the
    // client, which updates the label.
    EXPECT_TRUE(QTest::qWaitFor([&] { return balance->text() == QStringLiteral("1270 Credit(s)"); }, 20000))
        << balance->text().toStdString();
    EXPECT_EQ(myInfo_->credits(), 1270);
    // The page shows other text before the answer is in; the script gives null until the text
    // begins with "Checked in!", and the whole sentence is then compared.
    EXPECT_EQ(pageAnswer(page,
                  QStringLiteral("(function () { var t = document.getElementById('text').textContent;"
                                 " return t.indexOf('Checked in!') === 0 ? t : null; })()"))
                  .toString(),
        QStringLiteral("Checked in! +20 credits: your balance is 1270 credits."));
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* card = qobject_cast<ui::widgets::DailyCheckinStreakWidget*>(top);
        if (!card)
            card = top->findChild<ui::widgets::DailyCheckinStreakWidget*>();
        if (card)
            card->close();
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shownViewAt(QStringLiteral("/pages/daily_check_in_page_url")) == nullptr; }, 20000));
}

// The gift store a conversation opens for bob sells him a Rose: the page's Send reaches the
// service, alice's credits drop by its price and bob's client gets the gift.
TEST_F(WebViewsEndToEnd, OnDisplayTheGiftStoreSellsAGiftToItsRecipient)
{
    // A second client, connected straight to the relay, so the gift can be checked as its
    // recipient gets it and not as the sender's client reports it.
    sim::testing::RelayTestClient bob;
    ASSERT_TRUE(bob.connectTo(sim().relayPort()));
    ASSERT_TRUE(bob.startUp());
    ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
    const int credits = myInfo_->credits();
    // The Rose costs 100, so alice has to own at least that much for the sale to go through; her
    // balance is kept to compare the drop with.
    ASSERT_GE(credits, 100);
    window_.show();
    // The store's address as start-up composes it, from the configuration.
    ui::gifts::GiftStorePages pages;
    // The function itself is handed over, not an address, so the store calls it with its recipient
    // when it opens.
    pages.usersGiftStoreUrl = brevont::data::usersGiftStoreUrl;
    ui::gifts::setGiftStorePages(pages);
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ world::bob }, -1, &window_, 0);
    ui::widgets::web::WebView* page = nullptr;
    // Only the path is compared here and not whether the view is visible; the click below goes
    // through the page's script and needs no mouse.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto* view : ui::widgets::web::WebViewStaticObject::instance()->webViews()) {
                if (view->url().path() == QLatin1String("/pages/vgifts"))
                    page = view;
            }
            return page != nullptr;
        },
        20000))
        << "the store page was not opened";
    // The page's own button, once the page has drawn it.
    bool clicked = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The script gives false until the button is drawn, and is sent again until a click is
            // reported.
            if (!clicked)
                page->runJavaScript(
                    QStringLiteral("(function () { var b = document.getElementById('send-12');"
                                   " if (!b) return false; b.click(); return true; })()"),
                    [&](const QVariant& result) { clicked = result.toBool(); });
            return clicked;
        },
        20000));
    // Compared with the balance read at the start, so the price is checked without a fixed total.
    EXPECT_TRUE(QTest::qWaitFor([&] { return myInfo_->credits() == credits - 100; }, 20000))
        << myInfo_->credits();
    // Waits for a message of this type at bob's client and gives the messages received; the last
    // one is then decoded.
    const auto gifts = bob.until(Svr_SendVgift);
    ASSERT_FALSE(gifts.empty());
    SvrSendVgift gift;
    ASSERT_TRUE(gift.ParseFromString(gifts.back().payload));
    // The id matches the clicked button, send-12, and the sender has to be alice, whose credits
    // paid for it.
    EXPECT_EQ(gift.vgift_id(), 12);
    EXPECT_EQ(gift.sender_uid(), world::alice);
    EXPECT_EQ(gift.vgift_name(), "Rose");
    store.closeAll(true);
}

// A user without credits: the store tells him beside each gift before any Send; BUY NOW shows the
// service's buy-credits page, whose Buy adds to the one balance the strip and the store show, and
// the store then sells the Cake.
TEST_F(WebViewsEndToEnd, OnDisplayBuyNowSellsCreditsTheStoreThenTakes)
{
    sim::testing::RelayTestClient bob;
    ASSERT_TRUE(bob.connectTo(sim().relayPort()));
    ASSERT_TRUE(bob.startUp());
    ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
    // The service answers an unknown or refused command with a text that begins with "error", so
    // its absence means the balance was set.
    ASSERT_FALSE(
        sim().control(QStringLiteral("myinfo"), QStringLiteral("alice credits=0")).startsWith("error"));
    // The change has to reach the client before the strip and the store are made, or they would
    // start from the old balance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return myInfo_->credits() == 0; }, kWaitMs));
    // "BUY NOW" goes to the service's browser, as under ./dev run.
    brevont::platform::SimulatedBrowser browser(router_->serviceBaseUrl(), nullptr,
        [](const QUrl& page) { ui::widgets::web::showBrowserPage(page); });
    auto store = std::make_shared<ui::gifts::GiftStoreController>();
    auto* strip = new ui::widgets::CreditsWidget(store, 23, &window_, myInfo_.get());
    window_.layout()->addWidget(strip);
    window_.show();
    auto* balance = strip->findChild<diduda::PlainText*>(QStringLiteral("CreditsWidget_Balance"));
    ASSERT_NE(balance, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return balance->text() == QStringLiteral("0 Credit(s)"); }, kWaitMs))
        << balance->text().toStdString();

    ui::gifts::GiftStorePages pages;
    pages.usersGiftStoreUrl = brevont::data::usersGiftStoreUrl;
    // Set for the whole process, so both openings of the store below use it until TearDown clears
    // it.
    ui::gifts::setGiftStorePages(pages);
    // Tells the Cake's state from the page: the text beside it when credits are short, "sendable"
    // when only the Send button is there, and null while neither is drawn, so that pageAnswer()
    // asks again.
    const QString shortOf
        = QStringLiteral("(function () { var s = document.getElementById('short-13');"
                         " var b = document.getElementById('send-13');"
                         " if (!s && !b) return null; return s ? s.textContent : 'sendable'; })()");

    store->openGiftStoreForUsers({ world::bob }, -1, &window_, 0);
    ui::widgets::web::WebView* storePage = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (storePage = shownViewAt(QStringLiteral("/pages/vgifts"))) != nullptr; }, 20000));
    // The Cake costs 500 and the balance is 0, so all 500 are missing.
    EXPECT_EQ(
        pageAnswer(storePage, shortOf).toString(), QStringLiteral("Not enough credits: you need 500 more."));
    // The store is closed before the purchase, so the opening that follows has to load its page
    // anew with the new balance.
    store->closeAll(true);

    auto* buy = strip->findChild<QWidget*>(QStringLiteral("CreditsWidget_BuyNowButton"));
    ASSERT_NE(buy, nullptr);
    // A real mouse click on the button, so the strip's own handling is what leads to the browser
    // page.
    QTest::mouseClick(buy, Qt::LeftButton, Qt::NoModifier, buy->rect().center());
    ui::widgets::web::WebView* buyPage = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (buyPage = shownViewAt(QStringLiteral("/pages/buy_credits_url"))) != nullptr; }, 20000))
        << "the buy-credits page did not show";
    // The page has to be in the browser's window and not in the gift store or the main window.
    EXPECT_EQ(buyPage->window()->objectName(), QStringLiteral("BrowserPageWindow"));
    EXPECT_EQ(QUrlQuery(buyPage->url()).queryItemValue(QStringLiteral("lk")), aliceKey_);
    EXPECT_EQ(pageAnswer(buyPage,
                  QStringLiteral("(function () { var b = document.getElementById('buy-1000');"
                                 " if (!b) return null; b.click(); return true; })()"))
                  .toBool(),
        true);
    // The strip hears of the purchase through the client's own information; the test does not
    // refresh it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return balance->text() == QStringLiteral("1000 Credit(s)"); }, 20000))
        << balance->text().toStdString();
    // The outcome element may hold another text first, and pageAnswer() returns the first text it
    // gets, so the outer wait asks again until the sentence about the added credits is there.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return pageAnswer(buyPage,
                QStringLiteral("(function () { var o = document.getElementById('outcome');"
                               " return o ? o.textContent : null; })()"))
                .toString()
                .startsWith(QStringLiteral("1000 credits were added"));
        },
        20000));
    // Leaves the page time to paint its new text before the shot.
    QTest::qWait(300);
    testsupport::saveShot(buyPage->window(), QStringLiteral("buy_credits_done"));
    buyPage->window()->close();

    store->openGiftStoreForUsers({ world::bob }, -1, &window_, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (storePage = shownViewAt(QStringLiteral("/pages/vgifts"))) != nullptr; }, 20000));
    // An ASSERT, since the next script clicks the Send button without checking that it exists.
    ASSERT_EQ(pageAnswer(storePage, shortOf).toString(), QStringLiteral("sendable"));
    // The answer is not used: whether the click worked shows in the balance, which falls from 1000
    // to 500, and in bob's message.
    pageAnswer(storePage,
        QStringLiteral("(function () { document.getElementById('send-13').click(); return true; })()"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return myInfo_->credits() == 500; }, 20000)) << myInfo_->credits();
    // This is the first gift sent in the test, so the message bob receives belongs to the Cake.
    const auto gifts = bob.until(Svr_SendVgift);
    ASSERT_FALSE(gifts.empty());
    SvrSendVgift gift;
    ASSERT_TRUE(gift.ParseFromString(gifts.back().payload));
    EXPECT_EQ(gift.vgift_id(), 13);
    EXPECT_EQ(gift.vgift_name(), "Cake");
    store->closeAll(true);
}

// Too few credits in the gift store over a window: its "Buy credits" shows the buy-credits page in
// the store itself, and after the purchase "Back to gifts" brings the store back for the same
// recipient, the Cake now sendable.
TEST_F(WebViewsEndToEnd, OnDisplayCreditsBoughtInTheStoreLeadBackToItsGifts)
{
    ASSERT_FALSE(
        sim().control(QStringLiteral("myinfo"), QStringLiteral("alice credits=0")).startsWith("error"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return myInfo_->credits() == 0; }, kWaitMs));
    window_.show();
    ui::gifts::GiftStorePages pages;
    pages.usersGiftStoreUrl = brevont::data::usersGiftStoreUrl;
    ui::gifts::setGiftStorePages(pages);
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ world::bob }, -1, &window_, 0);
    ui::widgets::web::WebView* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (page = shownViewAt(QStringLiteral("/pages/vgifts"))) != nullptr; }, 20000));
    // Having an ancestor in the store's own window shows that this is the store's page and not one
    // in a browser window.
    ASSERT_TRUE(store.pageWindow() && store.pageWindow()->isAncestorOf(page)) << "the store over the window";
    // Waits for the element and then clicks it. As the script gives null while the id is missing,
    // a click can be asked for before the page that has the element is loaded; %1 is replaced by
    // the id.
    const auto click = [&](const char* id) {
        return pageAnswer(page,
            QStringLiteral("(function () { var e = document.getElementById('%1');"
                           " if (!e) return null; e.click(); return true; })()")
                .arg(QLatin1String(id)))
            .toBool();
    };
    // Waits the same way, so the text is read only once the element exists. An element whose text
    // is never found reads as empty after the timeout.
    const auto textOf = [&](const char* id) {
        return pageAnswer(page,
            QStringLiteral("(function () { var e = document.getElementById('%1');"
                           " return e ? e.textContent : null; })()")
                .arg(QLatin1String(id)))
            .toString();
    };
    // The same view goes from the store to the buy-credits page; buy-1000 exists only there, so
    // the second click also waits for the change of page.
    ASSERT_TRUE(click("buy-credits"));
    ASSERT_TRUE(click("buy-1000"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return myInfo_->credits() == 1000; }, 20000)) << myInfo_->credits();
    // The Cake costs 500, so the 1000 credits bought are enough, and the page now offers the way
    // back beside another purchase.
    EXPECT_EQ(textOf("back-to-gifts"), QStringLiteral("Back to gifts"));
    EXPECT_EQ(textOf("back"), QStringLiteral("Buy more credits"));
    QTest::qWait(300);
    testsupport::saveShot(page->window(), QStringLiteral("store_buy_credits_done"));

    ASSERT_TRUE(click("back-to-gifts"));
    // The Cake's button is on the store page, so reading its text also waits for the way back to
    // finish.
    EXPECT_EQ(textOf("send-13"), QStringLiteral("Send")) << "the store again, the Cake sendable";
    // The recipient's uid stands in the store's address as guid, so this shows that the way back
    // kept bob and did not open a store for nobody.
    EXPECT_EQ(QUrlQuery(page->url()).queryItemValue(QStringLiteral("guid")), QString::number(world::bob));
    store.closeAll(true);
}

// Uses no fixture and so runs without a display. The filter it passes, "WebViewsEndToEnd.*", does
// not match its own suite's name, so the program started under Xvfb runs the fixture's tests and
// not this launcher again.
TEST(WebViewsEndToEndLauncher, UnderXvfb)
{
    // The screen is larger than the 800x500 main window, so the cards, stores and browser pages
    // opened over or beside it have room. A test added to the fixture is covered by the filter,
    // but the expected count has to be raised with it.
    testsupport::expectPassesUnderXvfb({ QStringLiteral("1280x800x24"), QStringLiteral("WebViewsEndToEnd.*"),
        kWebViewsOnDisplayTests, kWebViewsOnDisplaySeconds, QStringLiteral("the web engine") });
}

} // namespace
