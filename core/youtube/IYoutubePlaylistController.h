/*
 * The manager fills the playlist through the virtual methods, and the admin's commands come back
 * as signals. When a playlist is attached, initialize() comes first, then setModeEnabled(), and
 * the manager connects to the signals after both.
 */
#pragma once

#include "core/youtube/PlaybackState.h"

#include <QObject>
#include <QStringList>

namespace core::youtube {

// The admin console's playlist of the room's shared video.
class IYoutubePlaylistController : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IYoutubePlaylistController() override;

    virtual void showNowPlaying(const PlaybackState& state) = 0;
    virtual void clearPlayIndicator() = 0;
    // 2 playing, 3 paused, anything else not playing.
    virtual void showPlayState(int state) = 0;
    virtual void showPosition(const QVariant& seconds) = 0;
    virtual void showRecentVideos(const QList<PlaybackState>& videos) = 0;
    virtual void showVideoInfo(const PlaybackState& state) = 0;
    virtual void setModeEnabled(bool enabled) = 0;
    virtual void initialize(const PlaybackState& current, const QList<PlaybackState>& recentVideos,
        const QStringList& searchTerms)
        = 0;
    virtual void show() = 0;

signals:
    // The manager ignores a value equal to the mode it already has, so emitting this in answer to
    // setModeEnabled() starts nothing.
    void modeEnabled(bool enabled);
    void play(const QString& videoId, const QString& title, int duration);
    void pause(const QString& videoId);
    void stop(const QString& videoId);
    void seek(const QString& videoId, double position);
    void searchRequested(const QString& searchTerm);
    void clearSearchRequested();
};

} // namespace core::youtube
