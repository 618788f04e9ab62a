/*
 * Translates between the numeric player states and the page's texts with exact, case-sensitive
 * matches; unknown input gives an empty text or PlayerNone instead of an error. Two states share
 * one text, so PlayerStopRequested does not survive a round trip: it comes back as PlayerStopped.
 */
#include "core/youtube/PlaybackState.h"

namespace core::youtube {

QString playerStateName(int state)
{
    switch (state) {
    case PlayerUnstarted:
        return QStringLiteral("unstarted");
    case PlayerPlay:
        return QStringLiteral("play");
    case PlayerPause:
        return QStringLiteral("pause");
    case PlayerStopRequested:
    case PlayerStopped:
        return QStringLiteral("stop");
    case PlayerEnded:
        return QStringLiteral("ended");
    default:
        return QString();
    }
}

int playerStateFromName(const QString& text)
{
    if (text == QLatin1String("play"))
        return PlayerPlay;
    if (text == QLatin1String("pause"))
        return PlayerPause;
    if (text == QLatin1String("stop"))
        return PlayerStopped;
    if (text == QLatin1String("ended"))
        return PlayerEnded;
    if (text == QLatin1String("unstarted"))
        return PlayerUnstarted;
    return PlayerNone;
}

} // namespace core::youtube
