/*
 * Connects a YouTube playlist view with a room's playback reports and a video gateway. The view is
 * built on demand and owned through its parent, so it can vanish before the controller; reports
 * check for it first and are dropped without it. Clicks and panel buttons leave as signals of the
 * controller, while searches are answered here from the gateway and then announced. Replies arrive
 * later, so the results grid is guarded by a generation counter and the playing panel by the video
 * id.
 */
#include "ui/rooms/admin/YoutubePlaylistWidgetController.h"

#include "core/Core.h"
#include "domain/YoutubeGateway.h"
#include "ui/rooms/admin/YoutubeWidgets.h"

#include <QLoggingCategory>
#include <QPointer>

namespace ui::rooms {

namespace {

Q_LOGGING_CATEGORY(youtubePlaylistLog, "brevont.rooms.youtube.playlist")

brevont::domain::YoutubeGateway* programYoutubeGateway()
{
    core::Core* services = core::Core::instance();
    // Null until the core exists, so callers test the gateway before each use.
    return services ? services->youtubeGateway() : nullptr;
}

} // namespace

class YoutubePlaylistWidgetControllerPrivate : public QObject
{
public:
    // The guard for the raw pointers below: these parts are built as children of the view and are
    // valid only while this is not null.
    QPointer<ac::YoutubePlaylistWidget> playlistWidget;
    ac::YoutubeNowPlaying* nowPlaying = nullptr;
    ac::YoutubeSearchBar* searchBar = nullptr;
    ac::YoutubeVideoGrid* resultsGrid = nullptr;
    ac::YoutubeVideoGrid* recentGrid = nullptr;
    YoutubePlaylistWidgetController* q = nullptr;
    YoutubePlaylistWidgetController::GatewayGetter gateway;
    // Only the newest search or chart request may fill the results grid.
    int resultsGeneration = 0;

    bool hasView() const { return !playlistWidget.isNull(); }

    // Does nothing while a view exists. If the view was destroyed along with its window, the next
    // call builds a new one and replaces every part pointer.
    void createView()
    {
        if (playlistWidget)
            return;
        playlistWidget = new ac::YoutubePlaylistWidget;
        searchBar = new ac::YoutubeSearchBar(playlistWidget);
        resultsGrid = new ac::YoutubeVideoGrid(playlistWidget);
        resultsGrid->setObjectName(QStringLiteral("YoutubeResultsGrid"));
        recentGrid = new ac::YoutubeVideoGrid(playlistWidget);
        recentGrid->setObjectName(QStringLiteral("YoutubeRecentGrid"));
        nowPlaying = new ac::YoutubeNowPlaying(playlistWidget);
        playlistWidget->insertNowPlaying(nowPlaying);
        playlistWidget->setSearchBar(searchBar);
        playlistWidget->addResultsPage(resultsGrid);
        playlistWidget->addRecentPage(recentGrid);
        nowPlaying->hide();

        connect(playlistWidget, &ac::YoutubePlaylistWidget::youtubeModeToggled, q,
            &core::youtube::IYoutubePlaylistController::modeEnabled);
        connect(nowPlaying, &ac::YoutubeNowPlaying::playRequested, q, &core::youtube::IYoutubePlaylistController::play);
        connect(nowPlaying, &ac::YoutubeNowPlaying::pauseRequested, q, &core::youtube::IYoutubePlaylistController::pause);
        connect(nowPlaying, &ac::YoutubeNowPlaying::stopRequested, q, &core::youtube::IYoutubePlaylistController::stop);
        connect(nowPlaying, &ac::YoutubeNowPlaying::seekRequested, q,
            [this](const QString& id, int pos) { emit q->seek(id, double(pos)); });
        connect(searchBar, &ac::YoutubeSearchBar::clearRequested, q,
            &core::youtube::IYoutubePlaylistController::clearSearchRequested);
        connect(searchBar, &ac::YoutubeSearchBar::searchRequested, this, [this](const QString& term) { search(term); });
        // Both grids share one handler. The panel gets the id, title and picture before play is
        // emitted, so when the room reports this id back, takeVideoId sees no change and does not
        // blank them.
        for (ac::YoutubeVideoGrid* grid : { resultsGrid, recentGrid })
            connect(grid, &ac::YoutubeVideoGrid::itemClicked, this,
                [this](const QString& id, const QString& title, const QPixmap& thumbnail) {
                    // The title and picture are this video's: its start keeps them.
                    nowPlaying->setVideoId(id);
                    nowPlaying->setTitle(title);
                    nowPlaying->setThumbnail(thumbnail);
                    emit q->play(id, title, 0);
                });
    }

    brevont::domain::YoutubeGateway* currentGateway() const
    {
        // A getter that was supplied has the last word: if it returns null, there is no fallback
        // to the program's gateway.
        return gateway ? gateway() : programYoutubeGateway();
    }

    void fillResults(brevont::domain::YoutubeGateway::VideosReply* reply)
    {
        // Raised before subscribing, so a reply delivered at once still matches. If a search holds
        // 3 and the user then empties the term, the popular chart takes 4 and the search's late
        // reply is ignored.
        const int generation = ++resultsGeneration;
        reply->subscribe(this, [this, generation](brevont::domain::YoutubeGateway::VideosReply* r) {
            if (generation != resultsGeneration || !hasView())
                return;
            resultsGrid->clear();
            // A failed reply counts as an empty list, so the grid is emptied and does not keep
            // videos of the previous request.
            const auto videos = r->hasValue() ? r->value() : QVector<brevont::domain::YoutubeVideoData>();
            for (const auto& video : videos) {
                qCDebug(youtubePlaylistLog) << "video data" << video.videoId << video.title << video.thumbnail.size();
                // An item of another kind (a channel) has no video to play to the room.
                if (video.videoId.isEmpty())
                    continue;
                resultsGrid->addItem(video.videoId, video.title, video.thumbnail);
            }
        });
    }


    void loadMostPopular()
    {
        if (!playlistWidget)
            return;
        playlistWidget->showMostPopularHeader();
        if (auto* g = currentGateway())
            fillResults(g->mostPopularVideos());
    }

    // An empty term brings back the popular chart. The signal goes out in both cases, so listeners
    // must expect an empty term.
    void search(const QString& term)
    {
        if (!term.isEmpty()) {
            playlistWidget->showSearchResultsHeader();
            if (auto* g = currentGateway())
                fillResults(g->searchVideos(term));
        } else {
            loadMostPopular();
        }
        emit q->searchRequested(term);
    }

    // Another video's title never stays on the panel: a new video shows its own title, or none
    // until its title is known.
    void takeVideoId(const core::youtube::PlaybackState& state)
    {
        if (state.videoId.isEmpty())
            return;
        // The comparison has to come before setVideoId, or the ids would always match and the old
        // title and picture would stay. With "a" on the panel and "b" reported without a title,
        // the title and picture are emptied and then the id becomes "b".
        if (nowPlaying->videoId() != state.videoId) {
            nowPlaying->setTitle(state.title);
            nowPlaying->setThumbnail(QPixmap());
        }
        nowPlaying->setVideoId(state.videoId);
    }

    // Applies a full playback state to the panel: play fills and shows it, pause only changes its
    // mark, and any other state stops and hides it.
    void videoRule(const core::youtube::PlaybackState& state)
    {
        takeVideoId(state);
        if (state.state == core::youtube::PlayerPlay) {
            if (!state.title.isEmpty())
                nowPlaying->setTitle(state.title);
            // Zero leaves the duration already shown, just as an empty title or an invalid
            // position changes nothing.
            if (state.duration != 0)
                nowPlaying->setDuration(state.duration);
            // The fraction is cut off, not rounded: 12.9 becomes 12.
            if (state.position.isValid())
                nowPlaying->setPosition(int(state.position.toDouble()));
            if (auto* g = currentGateway(); g && !state.videoId.isEmpty()) {
                // The answer may come after the caller's state is gone, so the id is copied for
                // the later comparison.
                const QString askedFor = state.videoId;
                g->thumbnail(askedFor)->subscribe(this, [this, askedFor](duzi::base::Reply<QPixmap>* r) {
                    // A late thumbnail of an earlier video must not land on the current one.
                    if (hasView() && nowPlaying->videoId() == askedFor)
                        nowPlaying->setThumbnail(r->hasValue() ? r->value() : QPixmap());
                });
            }
            // Does not wait for the thumbnail; the panel appears at once and the picture follows.
            nowPlaying->setPlaying();
            nowPlaying->show();
        } else if (state.state == core::youtube::PlayerPause) {
            nowPlaying->setPaused();
        } else {
            nowPlaying->setStopped();
            nowPlaying->hide();
        }
    }
};

YoutubePlaylistWidgetController::YoutubePlaylistWidgetController(QObject* parent, GatewayGetter gateway)
    : core::youtube::IYoutubePlaylistController(parent)
    , d(std::make_unique<YoutubePlaylistWidgetControllerPrivate>())
{
    d->q = this;
    d->gateway = std::move(gateway);
}

// A view that still has a parent is left to that parent. Its connections end here, because their
// receivers are this object and the private one.
YoutubePlaylistWidgetController::~YoutubePlaylistWidgetController()
{
    // The view may be between two console windows without a parent; it goes with its controller.
    if (d->playlistWidget && !d->playlistWidget->parent())
        delete d->playlistWidget.data();
}

// Builds the view if needed, so it never returns null, unlike playlistWidget(), which only reports
// what exists.
QWidget* YoutubePlaylistWidgetController::widget()
{
    d->createView();
    return d->playlistWidget;
}

void YoutubePlaylistWidgetController::showNowPlaying(const core::youtube::PlaybackState& state)
{
    if (d->hasView())
        d->videoRule(state);
}

// Hides the panel but keeps its video, so a later play state can show the same one again.
void YoutubePlaylistWidgetController::clearPlayIndicator()
{
    if (d->hasView())
        d->nowPlaying->hide();
}

// Carries no video data: it changes only the mark and visibility, and the id, title and times stay
// as they were.
void YoutubePlaylistWidgetController::showPlayState(int state)
{
    if (!d->hasView())
        return;
    if (state == core::youtube::PlayerPlay) {
        d->nowPlaying->setPlaying();
        d->nowPlaying->show();
    } else if (state == core::youtube::PlayerPause) {
        d->nowPlaying->setPaused();
    } else {
        d->nowPlaying->setStopped();
        d->nowPlaying->hide();
    }
}

void YoutubePlaylistWidgetController::showPosition(const QVariant& seconds)
{
    if (d->hasView() && seconds.isValid())
        d->nowPlaying->setPosition(int(seconds.toDouble()));
}

void YoutubePlaylistWidgetController::showRecentVideos(const QList<core::youtube::PlaybackState>& videos)
{
    // An empty list leaves the earlier tiles in place.
    if (!d->hasView() || videos.isEmpty())
        return;
    d->recentGrid->clear();
    // All tiles are added first without pictures, which fixes their order; the pictures then
    // follow in whatever order the replies arrive.
    for (const auto& video : videos)
        d->recentGrid->addItem(video.videoId, video.title, QPixmap());
    // A played video's picture is in the gateway's cache; an empty tile would read as a black video.
    auto* g = d->currentGateway();
    if (!g)
        return;
    for (const auto& video : videos) {
        if (video.videoId.isEmpty())
            continue;
        const QString id = video.videoId;
        // The id finds the tile again, since the reply says nothing about its place in the grid. A
        // failed reply leaves the tile without a picture.
        g->thumbnail(id)->subscribe(d.get(), [this, id](duzi::base::Reply<QPixmap>* r) {
            if (d->hasView() && r->hasValue())
                d->recentGrid->setThumbnail(id, r->value());
        });
    }
}

void YoutubePlaylistWidgetController::showVideoInfo(const core::youtube::PlaybackState& state)
{
    if (!d->hasView())
        return;
    // Runs first, so a newly reported id is already on the panel when the title check below
    // compares them. A state without an id leaves the video alone, and its title is taken only if
    // the panel has no id either.
    d->takeVideoId(state);
    // The title the player learnt for the video now playing.
    if (!state.title.isEmpty() && state.videoId == d->nowPlaying->videoId())
        d->nowPlaying->setTitle(state.title);
    if (state.duration != 0)
        d->nowPlaying->setDuration(state.duration);
}

void YoutubePlaylistWidgetController::setModeEnabled(bool enabled)
{
    if (d->hasView())
        d->playlistWidget->setModeEnabled(enabled);
}

void YoutubePlaylistWidgetController::initialize(const core::youtube::PlaybackState& current,
    const QList<core::youtube::PlaybackState>& recentVideos, const QStringList& searchTerms)
{
    // Must come first, because showRecentVideos returns early without a view and the search bar
    // pointer would still be null.
    d->createView();
    showRecentVideos(recentVideos);
    if (!searchTerms.isEmpty())
        d->searchBar->addSearchHistory(searchTerms);
    // Without an id, or with state 0, the panel stays as it is, which on a new view means hidden.
    if (!current.videoId.isEmpty() && current.state != 0)
        d->videoRule(current);
}

void YoutubePlaylistWidgetController::show()
{
    d->createView();
    d->playlistWidget->show();
    // Each show asks for the popular chart again, so it takes the place of earlier search results.
    d->loadMostPopular();
}

ac::YoutubePlaylistWidget* YoutubePlaylistWidgetController::playlistWidget() const
{
    return d->playlistWidget;
}

ac::YoutubeNowPlaying* YoutubePlaylistWidgetController::nowPlaying() const
{
    // The raw part pointer is not cleared when the view is destroyed, so the view is tested first;
    // playlistWidget() needs no test, as its QPointer turns null by itself.
    return d->hasView() ? d->nowPlaying : nullptr;
}

ac::YoutubeSearchBar* YoutubePlaylistWidgetController::searchBar() const
{
    return d->hasView() ? d->searchBar : nullptr;
}

ac::YoutubeVideoGrid* YoutubePlaylistWidgetController::resultsGrid() const
{
    return d->hasView() ? d->resultsGrid : nullptr;
}

ac::YoutubeVideoGrid* YoutubePlaylistWidgetController::recentGrid() const
{
    return d->hasView() ? d->recentGrid : nullptr;
}

} // namespace ui::rooms
