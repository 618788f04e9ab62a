/*
 * Each override formats its arguments into text of the form name(a,b) and returns without doing
 * any media work. Rooms appear by their group id alone, flags as 1 or 0, and a missing optional as
 * a fixed mark, so a test can compare whole lines. One call's arguments are also kept as a value,
 * because its line shows just some of them.
 */
#pragma once

// A media gateway for tests of its callers: every operation appends one line to `log` (shared
// with the test's signal recorders, so calls and signals land in one ordered list); the test emits
// the engine's signals itself.

#include "domain/media/MediaServerGateway.h"

#include <QStringList>

namespace testsupport {

class RecordingMediaGateway : public brevont::domain::MediaServerGateway
{
public:
    // A shared list is held by address and must outlive the gateway; without one the lines go to
    // `ownLog`.
    explicit RecordingMediaGateway(QStringList* sharedLog = nullptr)
        : log(sharedLog ? sharedLog : &ownLog)
    {
    }

    QStringList ownLog;
    QStringList* log;
    // Holds the parameters of the latest audioCreatePlayback() and is default-constructed until
    // the first. An earlier call's values are overwritten, while its line stays in the log.
    brevont::domain::AudioPlaybackParams lastPlayback;

    // A call without a room logs -1 in its place: switching the microphone on for no room gives
    // "audioToggleMic(1,-1)".
    void audioToggleMic(bool enabled, std::optional<brevont::domain::RoomId> roomId) override
    {
        *log << QStringLiteral("audioToggleMic(%1,%2)").arg(enabled).arg(roomId ? roomId->groupId() : -1);
    }
    void audioToggleSpeaker(bool enabled, brevont::domain::RoomId roomId) override
    {
        *log << QStringLiteral("audioToggleSpeaker(%1,%2)").arg(enabled).arg(roomId.groupId());
    }
    void audioCreatePlayback(brevont::domain::AudioPlaybackParams params) override
    {
        // The line shows group, address and port; a test that cares about the other parameters
        // reads them from here.
        lastPlayback = params;
        *log << QStringLiteral("audioCreatePlayback(%1,%2:%3)")
                    .arg(params.roomId.groupId())
                    .arg(params.serverAddress)
                    .arg(params.serverPort);
    }
    void audioShutdownPlayback(brevont::domain::RoomId roomId) override
    {
        *log << QStringLiteral("audioShutdownPlayback(%1)").arg(roomId.groupId());
    }
    // The numbers are logged in parameter order, b before a: group 7 with b 1, a 2 and 2 channels
    // gives "audioReInit(7,1,2,2)".
    void audioReInit(brevont::domain::RoomId roomId, int b, int a, int channels) override
    {
        *log << QStringLiteral("audioReInit(%1,%2,%3,%4)").arg(roomId.groupId()).arg(b).arg(a).arg(channels);
    }
    void audioGetInputDevices() override { *log << QStringLiteral("audioGetInputDevices"); }
    void audioGetOutputDevices() override { *log << QStringLiteral("audioGetOutputDevices"); }
    void audioSelectInputDevice(const int& deviceId) override
    {
        *log << QStringLiteral("audioSelectInputDevice(%1)").arg(deviceId);
    }
    void audioSelectOutputDevice(const int& deviceId) override
    {
        *log << QStringLiteral("audioSelectOutputDevice(%1)").arg(deviceId);
    }
    // Only the request is noted. Callers see a camera list when the test emits
    // videoDeviceListReceived, as PublishingVideo does in its constructor.
    void videoPublisherGetCaptureDevices() override { *log << QStringLiteral("videoPublisherGetCaptureDevices"); }
    void videoPublisherSelectCaptureDevice(const int& deviceId) override
    {
        *log << QStringLiteral("videoPublisherSelectCaptureDevice(%1)").arg(deviceId);
    }
    void audioCreateLoopback() override { *log << QStringLiteral("audioCreateLoopback"); }
    void audioShutdownLoopback() override { *log << QStringLiteral("audioShutdownLoopback"); }
    // The names are joined by commas, so an empty list gives "videoInit()".
    void videoInit(QStringList webcamBlackList) override
    {
        *log << QStringLiteral("videoInit(%1)").arg(webcamBlackList.join(QLatin1Char(',')));
    }
    // A missing retry count is logged as "-", which keeps it apart from a count of 0. Each arg()
    // fills the lowest marker left, so the chain must follow the order of the markers: own user 1,
    // publisher 2, host h, port 90 and no retry give "videoViewerCreate(1,2,h:90,-)".
    void videoViewerCreate(int ownUserId, brevont::domain::UserId publisherId,
        const brevont::domain::NetworkEndpoint& endpoint, std::optional<int> connectRetry) override
    {
        *log << QStringLiteral("videoViewerCreate(%1,%2,%3:%4,%5)")
                    .arg(ownUserId)
                    .arg(publisherId)
                    .arg(endpoint.host)
                    .arg(endpoint.port)
                    .arg(connectRetry ? QString::number(*connectRetry) : QStringLiteral("-"));
    }
    void videoViewerShutdown(brevont::domain::UserId publisherId) override
    {
        *log << QStringLiteral("videoViewerShutdown(%1)").arg(publisherId);
    }
    void videoViewerListShutdown(const std::vector<brevont::domain::UserId>& publisherIds) override
    {
        // Ids keep the order of the vector: 4 and 9 give "videoViewerListShutdown(4,9)". An empty
        // vector still logs a line, with nothing between the parentheses.
        QStringList ids;
        for (brevont::domain::UserId id : publisherIds)
            ids << QString::number(id);
        *log << QStringLiteral("videoViewerListShutdown(%1)").arg(ids.join(QLatin1Char(',')));
    }
    // The first value is the room's group id here, where videoViewerCreate has the own user's id.
    void videoPublisherCreate(brevont::domain::RoomId roomId, brevont::domain::UserId publisherId,
        const brevont::domain::NetworkEndpoint& endpoint, std::optional<int> connectRetry) override
    {
        *log << QStringLiteral("videoPublisherCreate(%1,%2,%3:%4,%5)")
                    .arg(roomId.groupId())
                    .arg(publisherId)
                    .arg(endpoint.host)
                    .arg(endpoint.port)
                    .arg(connectRetry ? QString::number(*connectRetry) : QStringLiteral("-"));
    }
    void videoPublisherShutdown(brevont::domain::RoomId roomId) override
    {
        *log << QStringLiteral("videoPublisherShutdown(%1)").arg(roomId.groupId());
    }
    // A default-constructed QSize is logged as -1x-1, so an unset size differs from an empty one,
    // 0x0.
    void videoViewerSetDimensions(brevont::domain::UserId publisherId, QSize size) override
    {
        *log << QStringLiteral("videoViewerSetDimensions(%1,%2x%3)")
                    .arg(publisherId)
                    .arg(size.width())
                    .arg(size.height());
    }
    // Logs the number of bytes, not the bytes: two blocks of equal length give the same line.
    void videoExternalData(const std::vector<unsigned char>& data) override
    {
        *log << QStringLiteral("videoExternalData(%1)").arg(data.size());
    }
    void videoVirtualBackground(bool enabled) override
    {
        *log << QStringLiteral("videoVirtualBackground(%1)").arg(enabled);
    }
    // The room comes before the flag here, the reverse of audioToggleMic and audioToggleSpeaker;
    // expected lines must follow each method's own order.
    void audioSetVoiceActivation(brevont::domain::RoomId roomId, bool enabled) override
    {
        *log << QStringLiteral("audioSetVoiceActivation(%1,%2)").arg(roomId.groupId()).arg(enabled);
    }
    void audioIgnoreUser(brevont::domain::UserId userId, bool ignore) override
    {
        *log << QStringLiteral("audioIgnoreUser(%1,%2)").arg(userId).arg(ignore);
    }
    void audioSetActiveGroup(brevont::domain::RoomId roomId) override
    {
        *log << QStringLiteral("audioSetActiveGroup(%1)").arg(roomId.groupId());
    }
};

} // namespace testsupport
