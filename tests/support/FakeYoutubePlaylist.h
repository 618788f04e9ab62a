/*
 * Each call becomes one line in a log that the test owns, and nothing is shown or played.
 * Positions are written by the web player fake's helper, so both fakes log them alike. Given the
 * same list, the two leave one sequence in which a test can check their order.
 */
#pragma once

// The admin console's playlist for tests: records every call as a line of text in a shared log
// and keeps the search terms it was last initialized with; tests emit its signals themselves.

#include "core/youtube/IYoutubePlaylistController.h"

#include "support/FakeYoutubePlayer.h"

#include <QStringList>

namespace testsupport {

class FakeYoutubePlaylist : public core::youtube::IYoutubePlaylistController
{
public:
    // Kept as a plain pointer, so the log must outlive the calls made here.
    explicit FakeYoutubePlaylist(QStringList* log)
        : log_(log)
    {
    }

    void showNowPlaying(const core::youtube::PlaybackState& s) override
    {
        *log_ << QStringLiteral("playlist.nowPlaying(%1,%2)").arg(s.videoId).arg(s.state);
    }
    void clearPlayIndicator() override { *log_ << QStringLiteral("playlist.clearPlayIndicator"); }
    void showPlayState(int state) override { *log_ << QStringLiteral("playlist.playState(%1)").arg(state); }
    void showPosition(const QVariant& seconds) override
    {
        *log_ << QStringLiteral("playlist.position(%1)").arg(fakeYoutubePositionText(seconds));
    }
    void showRecentVideos(const QList<core::youtube::PlaybackState>& videos) override
    {
        // Only the ids are logged, in list order: videos a and b give "playlist.recent(a,b)", an
        // empty list "playlist.recent()".
        QStringList ids;
        for (const auto& v : videos)
            ids << v.videoId;
        *log_ << QStringLiteral("playlist.recent(%1)").arg(ids.join(','));
    }
    void showVideoInfo(const core::youtube::PlaybackState& s) override
    {
        *log_ << QStringLiteral("playlist.videoInfo(%1,%2)").arg(s.title).arg(s.duration);
    }
    void setModeEnabled(bool enabled) override
    {
        *log_ << QStringLiteral("playlist.modeEnabled(%1)").arg(enabled);
    }
    // The second list is ignored and leaves no trace in the log.
    void initialize(const core::youtube::PlaybackState& current, const QList<core::youtube::PlaybackState>&,
        const QStringList& terms) override
    {
        // Replaced by each call, not added to.
        searchTerms = terms;
        *log_ << QStringLiteral("playlist.initialize(%1)").arg(current.videoId);
    }
    void show() override { *log_ << QStringLiteral("playlist.show"); }

    QStringList searchTerms;

private:
    QStringList* log_;
};

} // namespace testsupport
