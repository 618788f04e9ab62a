// The playlist controller over a gateway whose answers the test completes in any order: searches,
// the chart, clicks, the manager's pushes and thumbnails of videos no longer shown.

#include "ui/rooms/admin/YoutubePlaylistWidgetController.h"
#include "ui/rooms/admin/YoutubeWidgets.h"

#include "domain/YoutubeGateway.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::YoutubeVideoData;

// Each request is noted in order and handed a reply that stays pending, filed under its query or
// video id, until the test answers that key. Asking for the same key again replaces the filed
// reply, and the earlier one can then no longer be answered.
class HeldYoutubeGateway : public brevont::domain::YoutubeGateway
{
public:
    QStringList asked;
    // The chart shares this map with the searches under the key "*popular", where the star keeps
    // it apart from an ordinary search for "popular".
    QMap<QString, VideosReply*> searches;
    QMap<QString, duzi::base::Reply<QPixmap>*> thumbnails;
    // Every reply made, so that those never answered (or asked again) go with the gateway.
    QVector<QPointer<QObject>> made;

    ~HeldYoutubeGateway() override
    {
        // A reply may already have been deleted elsewhere. Its QPointer is then null and the
        // delete does nothing, so no reply is freed twice.
        for (const QPointer<QObject>& reply : made)
            delete reply.data();
    }

    VideosReply* searchVideos(const QString& query) override
    {
        asked << QStringLiteral("search(%1)").arg(query);
        return remember(searches[query] = new VideosReply);
    }
    VideosReply* mostPopularVideos() override
    {
        asked << QStringLiteral("popular");
        return remember(searches[QStringLiteral("*popular")] = new VideosReply);
    }
    duzi::base::Reply<QPixmap>* thumbnail(const QString& videoId) override
    {
        asked << QStringLiteral("thumbnail(%1)").arg(videoId);
        return remember(thumbnails[videoId] = new duzi::base::Reply<QPixmap>);
    }

    // A template, so that each caller gets its own reply type back while the list holds them all
    // as plain QObjects.
    template <typename R> R* remember(R* reply)
    {
        made.append(reply);
        return reply;
    }

    // The key must have been asked for and not answered yet, because take() removes the entry and
    // gives null for a missing one. The title is the id in capitals, so "d1" is listed as "D1".
    // The value is set before the reply is told to finish.
    void answer(const QString& key, const QStringList& ids)
    {
        QVector<YoutubeVideoData> videos;
        for (const QString& id : ids)
            videos.append({ id, id.toUpper(), QPixmap() });
        VideosReply* reply = searches.take(key);
        reply->setValue(videos);
        reply->finishLater();
    }
    void answerThumbnail(const QString& id, const QColor& color)
    {
        // One solid colour, so that a single pixel tells which answer ended up on the panel.
        QPixmap picture(32, 18);
        picture.fill(color);
        auto* reply = thumbnails.take(id);
        reply->setValue(picture);
        reply->finishLater();
    }
};

core::youtube::PlaybackState playing(const QString& id, int state = core::youtube::PlayerPlay)
{
    core::youtube::PlaybackState s;
    s.videoId = id;
    s.title = QStringLiteral("Title of ") + id;
    s.state = state;
    s.duration = 200;
    // A fractional position, to show how the panel turns it into whole seconds.
    s.position = 12.7;
    return s;
}

class YoutubePlaylistControllerTest : public ::testing::Test
{
protected:
    // The gateway is declared before the controller, so it is destroyed after it. The controller
    // therefore goes first, while the gateway and the replies it owns still exist.
    HeldYoutubeGateway gateway;
    ui::rooms::YoutubePlaylistWidgetController controller { nullptr, [this] { return &gateway; } };
};

TEST_F(YoutubePlaylistControllerTest, OnlyTheNewestSearchFillsTheGrid)
{
    QSignalSpy searched(&controller, &core::youtube::IYoutubePlaylistController::searchRequested);
    controller.show();
    auto* bar = controller.searchBar();
    emit bar->searchRequested(QStringLiteral("cats"));
    emit bar->searchRequested(QStringLiteral("dogs"));
    EXPECT_EQ(gateway.asked, (QStringList { "popular", "search(cats)", "search(dogs)" }));
    EXPECT_EQ(controller.playlistWidget()->resultsTitle(), QStringLiteral("Search Result"));
    // The newest search is answered first and the two outdated requests after it, the order in
    // which a late answer could overwrite the right results.
    gateway.answer(QStringLiteral("dogs"), { "d1", "d2" });
    gateway.answer(QStringLiteral("cats"), { "c1" });
    gateway.answer(QStringLiteral("*popular"), { "p1" });
    QTRY_COMPARE(controller.resultsGrid()->ids(), (QStringList { "d1", "d2" }));
    // The comparison above passes as soon as the "dogs" results appear. The wait gives the two
    // late answers time to arrive before the grid is checked again.
    QTest::qWait(20);
    EXPECT_EQ(controller.resultsGrid()->ids(), (QStringList { "d1", "d2" }));
    EXPECT_EQ(controller.resultsGrid()->titles(), (QStringList { "D1", "D2" }));

    // An empty term is the chart, and still reaches the manager.
    emit bar->searchRequested(QString());
    EXPECT_EQ(controller.playlistWidget()->resultsTitle(), QStringLiteral("Most Popular Today"));
    EXPECT_EQ(gateway.asked.last(), QStringLiteral("popular"));
    // Two typed terms and the empty one make three. The chart loaded by show() is not announced as
    // a search.
    ASSERT_EQ(searched.size(), 3);
    EXPECT_EQ(searched.last().at(0).toString(), QString());
}

TEST_F(YoutubePlaylistControllerTest, ClickPlaysAndThePanelWaitsForTheManager)
{
    QSignalSpy played(&controller, &core::youtube::IYoutubePlaylistController::play);
    controller.show();
    gateway.answer(QStringLiteral("*popular"), { "v1" });
    QTRY_COMPARE(controller.resultsGrid()->count(), 1);
    controller.resultsGrid()->clickItem(0);
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(played.at(0).at(0).toString(), QStringLiteral("v1"));
    EXPECT_EQ(played.at(0).at(2).toInt(), 0);
    auto* panel = controller.nowPlaying();
    // The click only asks for playback. The panel stays hidden until a play state is pushed, and a
    // pause pushed while it is hidden does not open it.
    EXPECT_TRUE(panel->isHidden());
    controller.showPlayState(core::youtube::PlayerPause);
    EXPECT_TRUE(panel->isHidden());
    controller.showPlayState(core::youtube::PlayerPlay);
    EXPECT_FALSE(panel->isHidden());
    // The button variant is 0 while playing and 1 while paused. Once open, the panel stays through
    // a pause and closes on stop.
    EXPECT_EQ(panel->playButtonVariant(), 0);
    controller.showPlayState(core::youtube::PlayerPause);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->playButtonVariant(), 1);
    controller.showPlayState(core::youtube::PlayerStopped);
    EXPECT_TRUE(panel->isHidden());
}

// A result the gateway could not name a video for (a channel, say) would play nothing to the room.
TEST_F(YoutubePlaylistControllerTest, ResultsWithoutAVideoIdAreNotListed)
{
    QSignalSpy played(&controller, &core::youtube::IYoutubePlaylistController::play);
    controller.show();
    gateway.answer(QStringLiteral("*popular"), { "p1", "", "p2" });
    QTRY_COMPARE(controller.resultsGrid()->ids(), (QStringList { "p1", "p2" }));
    EXPECT_EQ(controller.resultsGrid()->titles(), (QStringList { "P1", "P2" }));
    // Index 1 is "p2" although it came third in the answer, so clicks count the listed items and
    // not the raw results.
    controller.resultsGrid()->clickItem(1);
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(played.at(0).at(0).toString(), QStringLiteral("p2"));

    emit controller.searchBar()->searchRequested(QStringLiteral("cats"));
    // With its only result dropped, the answer still replaces the two videos listed before and
    // leaves the grid empty.
    gateway.answer(QStringLiteral("cats"), { "" });
    QTRY_COMPARE(controller.resultsGrid()->count(), 0);
}

TEST_F(YoutubePlaylistControllerTest, ALateThumbnailStaysOffTheCurrentVideo)
{
    // The view has to exist before the pushes: as the last test shows, a video pushed without one
    // requests no thumbnail, and there would be nothing to answer below.
    controller.widget();
    controller.showNowPlaying(playing(QStringLiteral("a")));
    controller.showNowPlaying(playing(QStringLiteral("b")));
    auto* panel = controller.nowPlaying();
    EXPECT_EQ(panel->title(), QStringLiteral("Title of b"));
    // 12.7 is cut down to 12, not rounded to 13.
    EXPECT_EQ(panel->position(), 12);
    EXPECT_EQ(panel->duration(), 200);
    gateway.answerThumbnail(QStringLiteral("a"), Qt::red);
    // That nothing happens cannot be polled for, so a fixed wait lets the red picture arrive
    // before the panel is checked for having none.
    QTest::qWait(20);
    EXPECT_TRUE(panel->thumbnail().isNull());
    gateway.answerThumbnail(QStringLiteral("b"), Qt::green);
    QTRY_VERIFY(!panel->thumbnail().isNull());
    EXPECT_EQ(panel->thumbnail().toImage().pixelColor(5, 5), QColor(Qt::green));
}

TEST_F(YoutubePlaylistControllerTest, PushesBeforeTheViewAndRecentLists)
{
    controller.showNowPlaying(playing(QStringLiteral("a")));
    controller.showPlayState(2);
    controller.showRecentVideos({ playing(QStringLiteral("r1")) });
    controller.setModeEnabled(true);
    // Pushes alone neither create the view nor ask the gateway for anything.
    EXPECT_EQ(controller.playlistWidget(), nullptr);
    EXPECT_TRUE(gateway.asked.isEmpty());

    controller.initialize(playing(QStringLiteral("cur"), core::youtube::PlayerPause),
        { playing(QStringLiteral("r1")), playing(QStringLiteral("r2")) }, { QStringLiteral("cats") });
    EXPECT_EQ(controller.recentGrid()->ids(), (QStringList { "r1", "r2" }));
    EXPECT_EQ(controller.searchBar()->searchHistory(), QStringList { "cats" });
    // The panel shows the video given to initialize(), not "a" from the earlier push.
    EXPECT_EQ(controller.nowPlaying()->videoId(), QStringLiteral("cur"));
    // An empty list leaves the recent grid as it was instead of clearing it.
    controller.showRecentVideos({});
    EXPECT_EQ(controller.recentGrid()->count(), 2);
    // "cats" is already in the history and is not repeated, while "dogs" is added after it.
    controller.searchBar()->addSearchHistory({ QStringLiteral("cats"), QStringLiteral("dogs") });
    EXPECT_EQ(controller.searchBar()->searchHistory(), (QStringList { "cats", "dogs" }));
    controller.setModeEnabled(true);
    EXPECT_TRUE(controller.playlistWidget()->isModeEnabled());
}

} // namespace
