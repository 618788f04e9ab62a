#pragma once

#include "core/youtube/IYoutubePlaylistController.h"

#include <functional>
#include <memory>

class QWidget;

namespace brevont::domain {
class YoutubeGateway;
}

namespace ui::rooms {

namespace ac {
class YoutubeNowPlaying;
class YoutubePlaylistWidget;
class YoutubeSearchBar;
class YoutubeVideoGrid;
}

class YoutubePlaylistWidgetControllerPrivate;

// The admin console's YouTube playlist: builds the view, fills it from the YouTube gateway, shows
// what the room's manager reports and turns the user's clicks into the playlist's signals.
class YoutubePlaylistWidgetController : public core::youtube::IYoutubePlaylistController
{
    Q_OBJECT

public:
    using GatewayGetter = std::function<brevont::domain::YoutubeGateway*()>;

    // Without a getter the program's gateway is asked at each request.
    explicit YoutubePlaylistWidgetController(QObject* parent = nullptr, GatewayGetter gateway = {});
    ~YoutubePlaylistWidgetController() override;

    QWidget* widget();

    void showNowPlaying(const core::youtube::PlaybackState& state) override;
    void clearPlayIndicator() override;
    void showPlayState(int state) override;
    void showPosition(const QVariant& seconds) override;
    void showRecentVideos(const QList<core::youtube::PlaybackState>& videos) override;
    void showVideoInfo(const core::youtube::PlaybackState& state) override;
    void setModeEnabled(bool enabled) override;
    void initialize(const core::youtube::PlaybackState& current,
        const QList<core::youtube::PlaybackState>& recentVideos, const QStringList& searchTerms) override;
    void show() override;

    // The view's parts, null before the view exists.
    ac::YoutubePlaylistWidget* playlistWidget() const;
    ac::YoutubeNowPlaying* nowPlaying() const;
    ac::YoutubeSearchBar* searchBar() const;
    ac::YoutubeVideoGrid* resultsGrid() const;
    ac::YoutubeVideoGrid* recentGrid() const;

private:
    std::unique_ptr<YoutubePlaylistWidgetControllerPrivate> d;
};

} // namespace ui::rooms
