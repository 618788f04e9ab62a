// The admin console against the simulated service: the console asks for the room's admin
// information when alice joins as an admin, promotes bob by nickname and clears the history; and the
// YouTube gateway searching through the service's proxy.

#include "EndToEndFixture.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "data/media/ZulxmediaGateway.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "data/youtube/YoutubeGatewayImpl.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "support/NullSettingsRepository.h"
#include "tests/support/WorldIds.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/rooms/admin/YoutubePlaylistWidgetController.h"
#include "ui/rooms/admin/YoutubeWidgets.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::RoomId;
using core::rooms::Session;

namespace {

// Upper bound in milliseconds for one wait, shared by the console and YouTube tests. The waits
// return as soon as their condition holds, so a larger value slows down failing runs, not passing
// ones.
constexpr int kAdminConsoleWaitMs = 20000;

// Adds a room manager with an admin console factory, a room browser and the room windows to the
// signed-in client. The objects refer to one another by raw pointer, so SetUp builds them from the
// bottom up and TearDown releases them in the opposite direction.
class AdminConsoleEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        // A failed ASSERT inside the base SetUp returns from that function alone, so it has to be
        // checked here before its members are used. TearDown still runs in that case; resetting
        // pointers that are still null does no harm.
        if (HasFatalFailure())
            return;
        // The gateway exists once the client is set up.
        query_ = std::make_shared<core::helpers::UserInfoQuery>(nullptr, gateway_);
        core::rooms::ManagerServices services = e2etest::roomManagerServices(media_, myInfo_.get());
        // The factory goes into the services before the manager is built from them. The console
        // test waits for a session whose adminConsole() is not null.
        services.session.adminConsoleFactory
            = std::make_shared<brevont::data::RoomAdminConsoleFactoryImpl>(gateway_, query_);
        rooms_ = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        browser_ = std::make_unique<core::rooms::RoomBrowser>(gateway_);
        // The windows receive raw pointers to the manager, the browser and the settings, so all
        // three have to outlive windows_.
        ui::rooms::RoomWidgetManagerServices windows;
        windows.rooms = rooms_.get();
        windows.roomBrowser = browser_.get();
        windows.settings = &roomSettings_;
        windows_ = e2etest::shownRoomWindows(windows, hotkey_);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // Windows go first because they were given pointers to the browser and the manager, and
        // the manager goes before the base class takes down the state it was given.
        windows_.reset();
        browser_.reset();
        rooms_.reset();
        query_.reset();
        // No event loop is running here, so objects handed to deleteLater would linger. This
        // deletes them while the base client is still up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EndToEndRoomClient::TearDown();
    }

    std::shared_ptr<core::helpers::UserInfoQuery> query_;
    std::unique_ptr<core::rooms::Manager> rooms_;
    std::unique_ptr<core::rooms::RoomBrowser> browser_;
    testsupport::NullSettingsRepository roomSettings_;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey_
        = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    std::unique_ptr<ui::rooms::RoomWidgetManager> windows_;
};

TEST_F(AdminConsoleEndToEnd, JoinFillsTheConsoleThenPromotionAndHistoryClearing)
{
    signInAsAlice();
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    QSharedPointer<Session> lounge;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The session is stored in the outer variable, so the last successful poll leaves it
            // ready for use. Until the room is known the pointer is null and the checks after it
            // are skipped.
            lounge = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
            return lounge && lounge->isFullyJoined() && lounge->adminConsole();
        },
        kAdminConsoleWaitMs));
    const std::shared_ptr<brevont::domain::RoomAdminConsole> console = lounge->adminConsole();
    // Reads the list afresh on each call, so the same lambda can be polled while the service's
    // answer is still on its way.
    const auto hasAdmin = [&console](int uid) {
        for (const auto& a : console->admins()) {
            if (a.userId == uid)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return hasAdmin(world::alice) && hasAdmin(world::carol); }, kAdminConsoleWaitMs))
        << "the admin information answered the console's request";
    // Bob must start as an ordinary user, otherwise the promotion below would prove nothing.
    EXPECT_FALSE(hasAdmin(world::bob));

    // Both spies are attached before the request, so an answer emitted during the call itself
    // would be counted too.
    QSignalSpy succeeded(console.get(), &brevont::domain::RoomAdminConsole::makeAdminSucceeded);
    QSignalSpy failed(console.get(), &brevont::domain::RoomAdminConsole::makeAdminFailed);
    console->makeAdmin(QStringLiteral("Bob"));
    // wait() sees just the signals that arrive while it runs. If the signal came earlier, it times
    // out and returns false, and the count check then accepts the signal already recorded.
    ASSERT_TRUE(succeeded.wait(kAdminConsoleWaitMs) || succeeded.count() == 1)
        << "failures: " << failed.count() << " "
        << (failed.isEmpty() ? QString() : failed.front().front().toString()).toStdString();
    EXPECT_TRUE(failed.isEmpty());
    bool bobIsAdmin = false;
    // One entry has to match in id, nickname and level together; three partial matches in
    // different entries would not do.
    for (const auto& a : console->admins())
        bobIsAdmin = bobIsAdmin || (a.userId == world::bob && a.nickname == "Bob" && a.level == 1);
    EXPECT_TRUE(bobIsAdmin);

    // The lower-case spelling has to lead to the same user as "Bob", so this second request is
    // refused. The failure spy was empty until now, so its first entry belongs to this call.
    console->makeAdmin(QStringLiteral("bob"));
    ASSERT_TRUE(failed.wait(kAdminConsoleWaitMs) || failed.count() == 1);
    EXPECT_EQ(failed.front().front().toString(), "This user is already an admin.");

    QSignalSpy cleared(console.get(), &brevont::domain::RoomAdminConsole::roomChatHistoryCleared);
    console->clearRoomChatHistory();
    // Checked before the event loop runs again: the flag has to be set by the call itself and
    // dropped by the time the signal has been seen.
    EXPECT_TRUE(console->isClearingRoomChatHistory());
    ASSERT_TRUE(cleared.wait(kAdminConsoleWaitMs) || cleared.count() == 1);
    EXPECT_FALSE(console->isClearingRoomChatHistory());
}

class YoutubeSearchEndToEnd : public e2etest::EndToEndClient
{
};

TEST_F(YoutubeSearchEndToEnd, SearchAndChartThroughTheServiceProxy)
{
    auto router = std::make_shared<core::Router>(nullptr, nullptr, nullptr, nullptr);
    const QString base = sim().baseUrl();
    // Search, chart and thumbnails all point at the simulated service, so the gateway's requests
    // stay local.
    router->setRuntimeOverride(QJsonObject {
        { "bootstrap",
            QJsonObject { { "youtube_search_videos_api_url", base + "/client/youtube/v3/search?lang=en" },
                { "youtube_most_popular_api_url", base + "/client/youtube/v3/videos?lang=en" } } },
        { "client", QJsonObject { { "youtube_thumbnail_host", base } } } });
    brevont::data::YoutubeGatewayImpl youtube(router);
    youtube.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());

    // Turns a reply into one comparable string of sorted "id:pic" or "id:null" parts. Videos vid2
    // and vid1 with pictures plus an entry with neither id nor picture give ":null vid1:pic
    // vid2:pic", because a colon sorts before letters.
    const auto run = [](brevont::domain::YoutubeGateway::VideosReply* reply) {
        QString result = QStringLiteral("pending");
        QObject context;
        reply->subscribe(&context, [&](brevont::domain::YoutubeGateway::VideosReply* r) {
            QStringList out;
            for (const auto& v : r->value())
                out << QStringLiteral("%1:%2").arg(v.videoId, v.thumbnail.isNull() ? "null" : "pic");
            out.sort();
            result = r->hasValue() ? out.join(' ') : QStringLiteral("no value");
        });
        // EXPECT is used because ASSERT cannot return from a lambda that yields a value. After a
        // timeout the text stays "pending" and the caller's comparison fails as well.
        EXPECT_TRUE(QTest::qWaitFor([&] { return result != QLatin1String("pending"); }, kAdminConsoleWaitMs));
        return result;
    };
    EXPECT_EQ(run(youtube.searchVideos("cat videos")), ":null vid1:pic vid2:pic");
    EXPECT_EQ(run(youtube.mostPopularVideos()), ":null top1:pic top2:pic");
    // An empty list would come out as an empty string, so "no value" shows that the reply carried
    // no list at all.
    EXPECT_EQ(run(youtube.searchVideos("empty")), "no value");

    // A term the service fails gives no value; a slow term answers after a later quick one.
    EXPECT_TRUE(sim().control(QStringLiteral("youtube-search"), QStringLiteral("dogs")).startsWith("error"));
    // The last word of the command is the setting and the words before it are the search term.
    // "dogs" alone was refused above for want of one, while "dogs fail" is accepted.
    ASSERT_FALSE(sim().control(QStringLiteral("youtube-search"), QStringLiteral("dogs fail")).startsWith("error"));
    EXPECT_EQ(run(youtube.searchVideos("dogs")), "no value");
    ASSERT_FALSE(sim().control(QStringLiteral("youtube-search"), QStringLiteral("dogs normal")).startsWith("error"));
    // The same term works again once it is back to normal, so the earlier failure does not stick
    // to it.
    EXPECT_EQ(run(youtube.searchVideos("dogs")), ":null vid1:pic vid2:pic");
    ASSERT_FALSE(sim().control(QStringLiteral("youtube-search"), QStringLiteral("slow cats 1500")).startsWith("error"));
    QStringList order;
    QObject context;
    // Both searches are started before the event loop runs again, so they are pending together.
    // The slow one is held back 1500 ms, which is why the later one is expected first.
    youtube.searchVideos("slow cats")->subscribe(&context, [&](auto*) { order << QStringLiteral("slow"); });
    youtube.searchVideos("quick")->subscribe(&context, [&](auto*) { order << QStringLiteral("quick"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 2; }, kAdminConsoleWaitMs));
    EXPECT_EQ(order, (QStringList { "quick", "slow" }));
}

// The YouTube tab over the service's search: a slow older search never overwrites the newer
// one's results, also after a failed search.
TEST_F(YoutubeSearchEndToEnd, TheTabShowsOnlyTheNewestSearchOfTheService)
{
    auto router = std::make_shared<core::Router>(nullptr, nullptr, nullptr, nullptr);
    const QString base = sim().baseUrl();
    router->setRuntimeOverride(QJsonObject {
        { "bootstrap",
            QJsonObject { { "youtube_search_videos_api_url", base + "/client/youtube/v3/search?lang=en" },
                { "youtube_most_popular_api_url", base + "/client/youtube/v3/videos?lang=en" } } },
        { "client", QJsonObject { { "youtube_thumbnail_host", base } } } });
    brevont::data::YoutubeGatewayImpl youtube(router);
    youtube.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    // The tab asks for its gateway through this callback. The gateway is declared earlier and so
    // outlives the tab.
    ui::rooms::YoutubePlaylistWidgetController tab(nullptr, [&youtube] { return &youtube; });
    tab.show();
    // Waiting for the chart keeps its late arrival from being mistaken for an effect of the
    // searches that follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab.resultsGrid()->ids().contains(QStringLiteral("top1")); }, kAdminConsoleWaitMs))
        << "the chart first";
    // Titles begin with the search term, as in "dogs vid1", which shows which search filled the
    // grid. The filter drops entries without " vid", and sorting makes the comparison independent
    // of grid order.
    const auto videoTitles = [&tab] {
        QStringList titles = tab.resultsGrid()->titles().filter(QStringLiteral(" vid"));
        titles.sort();
        return titles;
    };

    ASSERT_FALSE(sim().control(QStringLiteral("youtube-search"), QStringLiteral("cats 1500")).startsWith("error"));
    // The search bar's signal is emitted directly, twice in a row, so "cats" is still unanswered
    // when "dogs" is asked.
    emit tab.searchBar()->searchRequested(QStringLiteral("cats"));
    emit tab.searchBar()->searchRequested(QStringLiteral("dogs"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return videoTitles() == QStringList({ "dogs vid1", "dogs vid2" }); },
        kAdminConsoleWaitMs)) << tab.resultsGrid()->titles().join(QLatin1Char('|')).toStdString();
    // The slow answer for cats comes 1.5 s after it was asked.
    QTest::qWait(2000);
    // The 2000 ms pause outlasts the 1500 ms delay by half a second, so the late answer has had
    // time to arrive and be ignored.
    EXPECT_EQ(videoTitles(), (QStringList { "dogs vid1", "dogs vid2" }));

    // A slow search, then one the service fails: the failed one is the newest, so the slow
    // answer still stays out.
    ASSERT_FALSE(sim().control(QStringLiteral("youtube-search"), QStringLiteral("birds fail")).startsWith("error"));
    // The delay set for "cats" earlier still applies. No new control command is needed to make
    // this search the slow one.
    emit tab.searchBar()->searchRequested(QStringLiteral("cats"));
    emit tab.searchBar()->searchRequested(QStringLiteral("birds"));
    QTest::qWait(2000);
    EXPECT_TRUE(videoTitles().filter(QStringLiteral("cats")).isEmpty()) << "never the slow older search";
}

} // namespace
