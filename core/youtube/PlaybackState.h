#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace core::youtube {

// The player's state as the page reports it and as the manager tracks it.
enum PlayerState : int {
    PlayerNone = 0,
    PlayerUnstarted = 1,
    PlayerPlay = 2,
    PlayerPause = 3,
    PlayerStopRequested = 4,
    PlayerStopped = 5,
    PlayerEnded = 6,
};

// "unstarted", "play", "pause", "stop" (4 and 5), "ended"; the empty text for any other value.
QString playerStateName(int state);
// The inverse for the page's texts; 0 for anything else ("stop" reads as 5).
int playerStateFromName(const QString& text);

// One video as the manager and the playlist see it.
struct PlaybackState
{
    QString videoId;
    QString title;
    bool paused = false;
    int state = PlayerNone;
    int previousState = PlayerNone;
    // Seconds as a double, or null when unknown.
    QVariant position;
    // Seconds.
    int duration = 0;
    int startedBy = 0;
    // videoStarted was emitted for this video.
    bool announced = false;
};

// A control request this client sent, kept until the server relays it back.
struct PendingEcho
{
    enum Kind { OwnPlayerChange = 1, PlaylistCommand = 2 };

    QString videoId;
    QVariant position;
    int kind = 0;
    int userId = 0;

    bool isValid() const { return !videoId.isEmpty(); }
    // The kind does not take part: the server's relay does not carry it.
    bool operator==(const PendingEcho& other) const
    {
        return videoId == other.videoId && position == other.position && userId == other.userId;
    }
};

} // namespace core::youtube

Q_DECLARE_METATYPE(core::youtube::PlaybackState)
