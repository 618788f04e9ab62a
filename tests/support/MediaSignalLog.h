/*
 * Turns the signals of one gateway into text lines, appended in the order they are emitted. The
 * constructor makes the connections: small factories build the handlers for signals that share an
 * argument shape, and the rest get a lambda of their own. A line is the signal's name followed by
 * its arguments, separated by blanks.
 */
#pragma once

// Every signal of a media gateway as one line in an ordered list, so that a test compares what
// the gateway reported, with its arguments, against the lines it expects.

#include "domain/media/MediaServerGateway.h"

#include <QStringList>

namespace testsupport {

class MediaSignalLog
{
public:
    // The handlers hold a pointer to this log and are connected without a context object, so
    // destroying the log does not disconnect them: it has to live for as long as the gateway may
    // emit. They also run directly in the emitting thread, and lines has no lock.
    explicit MediaSignalLog(brevont::domain::MediaServerGateway& g);

    QStringList lines;
};

// A level as its full double digits, so that a float-rounded value differs from the exact one.
inline QString mediaLevelText(double level)
{
    // For example, 0.1 gives "0.10000000000000001" while 0.1f widened to double gives
    // "0.10000000149011612"; 0.5 is exact and stays "0.5".
    return QString::number(level, 'g', 17);
}

inline MediaSignalLog::MediaSignalLog(brevont::domain::MediaServerGateway& g)
{
    using brevont::domain::AudioDeviceInfo;
    using brevont::domain::MediaServerGateway;
    using brevont::domain::RoomId;
    using brevont::domain::UserId;
    using brevont::domain::VideoDeviceInfo;
    using G = MediaServerGateway;
    // The returned lambda copies only the name's pointer, so callers must pass text that outlives
    // the connection, as string literals do. Group 42 with "audioConnected" gives "audioConnected
    // 42".
    const auto room = [this](const char* name) {
        return [this, name](const RoomId& r) { lines << QStringLiteral("%1 %2").arg(name).arg(r.groupId()); };
    };
    const auto user = [this](const char* name) {
        return [this, name](UserId u) { lines << QStringLiteral("%1 %2").arg(name).arg(u); };
    };
    const auto audioList = [this](const char* name) {
        return [this, name](const std::vector<AudioDeviceInfo>& devices) {
            // One device becomes "id/name/guid", such as "1/Mic/abc", and several are joined by
            // commas. An empty list still logs a line, which ends in the blank after the signal's
            // name.
            QStringList items;
            for (const AudioDeviceInfo& d : devices)
                items << QStringLiteral("%1/%2/%3").arg(d.id).arg(d.friendlyName, d.guid);
            lines << QStringLiteral("%1 %2").arg(name, items.join(QLatin1Char(',')));
        };
    };
    QObject::connect(&g, &G::audioInputDeviceListReceived, audioList("audioInputDeviceListReceived"));
    QObject::connect(&g, &G::audioOutputDeviceListReceived, audioList("audioOutputDeviceListReceived"));
    // The room is optional here: a change without one is logged as "microphoneVolumeChanged 0.5
    // none", which keeps it apart from a room whose id is 0.
    QObject::connect(&g, &G::microphoneVolumeChanged, [this](double v, const std::optional<RoomId>& r) {
        lines << QStringLiteral("microphoneVolumeChanged %1 %2")
                     .arg(mediaLevelText(v), r ? QString::number(r->groupId()) : QStringLiteral("none"));
    });
    QObject::connect(&g, &G::audioConnected, room("audioConnected"));
    QObject::connect(&g, &G::audioDisconnected, room("audioDisconnected"));
    // The flag prints as 1 or 0, so user 7 starting to talk in group 42 reads
    // "currentTalkerChanged 42 7 1".
    QObject::connect(&g, &G::currentTalkerChanged, [this](const RoomId& r, UserId u, bool on) {
        lines << QStringLiteral("currentTalkerChanged %1 %2 %3").arg(r.groupId()).arg(u).arg(on);
    });
    QObject::connect(&g, &G::speakerVolumeChanged, [this](double v, const RoomId& r) {
        lines << QStringLiteral("speakerVolumeChanged %1 %2").arg(mediaLevelText(v)).arg(r.groupId());
    });
    QObject::connect(&g, &G::myMicrophoneWasBlocked, room("myMicrophoneWasBlocked"));
    QObject::connect(&g, &G::myMicrophoneWasUnblocked, room("myMicrophoneWasUnblocked"));
    QObject::connect(&g, &G::iStartedTalking, room("iStartedTalking"));
    QObject::connect(&g, &G::iStoppedTalking, room("iStoppedTalking"));
    QObject::connect(&g, &G::voiceDetectedWhileBeingMuted, room("voiceDetectedWhileBeingMuted"));
    QObject::connect(&g, &G::videoDeviceListReceived, [this](const std::vector<VideoDeviceInfo>& devices) {
        QStringList items;
        for (const VideoDeviceInfo& d : devices)
            items << QStringLiteral("%1/%2").arg(d.id).arg(d.friendlyName);
        lines << QStringLiteral("videoDeviceListReceived %1").arg(items.join(QLatin1Char(',')));
    });
    QObject::connect(&g, &G::selectVideoDeviceFailed, [this] { lines << QStringLiteral("selectVideoDeviceFailed"); });
    // The reason is written as its enumerator's number, so reordering that enum changes the
    // expected lines.
    QObject::connect(&g, &G::videoViewerLost, [this](UserId u, brevont::domain::VideoLostReason reason) {
        lines << QStringLiteral("videoViewerLost %1 %2").arg(u).arg(static_cast<int>(reason));
    });
    QObject::connect(&g, &G::videoViewerDimensionsChanged, [this](UserId u, QSize s) {
        lines << QStringLiteral("videoViewerDimensionsChanged %1 %2x%3").arg(u).arg(s.width()).arg(s.height());
    });
    QObject::connect(&g, &G::videoViewerConnected, user("videoViewerConnected"));
    QObject::connect(&g, &G::videoViewerHasBlurredLayer, user("videoViewerHasBlurredLayer"));
    QObject::connect(&g, &G::videoViewerBlurredVideoStarted, user("videoViewerBlurredVideoStarted"));
    QObject::connect(&g, &G::videoPublisherConnected, user("videoPublisherConnected"));
    QObject::connect(&g, &G::videoPublisherDisconnected, user("videoPublisherDisconnected"));
    // Logs the size of the frame's data and not its content: two frames with equal dimensions and
    // data size give the same line.
    QObject::connect(&g, &G::videoFrameReceived, [this](UserId u, const brevont::domain::VideoRawFrame& f) {
        lines << QStringLiteral("videoFrameReceived %1 %2x%3 %4")
                     .arg(u)
                     .arg(f.size.width())
                     .arg(f.size.height())
                     .arg(f.data.size());
    });
}


} // namespace testsupport
