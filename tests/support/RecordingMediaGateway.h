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
    explicit RecordingMediaGateway(QStringList* sharedLog = nullptr)
        : log(sharedLog ? sharedLog : &ownLog)
    {
    }

    QStringList ownLog;
    QStringList* log;
    brevont::domain::AudioPlaybackParams lastPlayback;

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
    void audioReInit(brevont::domain::RoomId roomId, int b, int a, int channels) override
    {
        *log << QStringLiteral("audioReInit(%1,%2,%3,%4)").arg(roomId.groupId()).arg(b).arg(a).arg(channels);
    }
    void audioGetInputDevices() override { *log << QStringLiteral("audioGetInputDevices"); }
    void audioGetOutputDevices() override { *log << QStringLiteral("audioGetOutputDevices"); }
    void audioSelectInputDevice(int deviceId) override
    {
        *log << QStringLiteral("audioSelectInputDevice(%1)").arg(deviceId);
    }
    void audioSelectOutputDevice(int deviceId) override
    {
        *log << QStringLiteral("audioSelectOutputDevice(%1)").arg(deviceId);
    }
    void videoGetCaptureDevices() override { *log << QStringLiteral("videoGetCaptureDevices"); }
    void videoPublisherSelectCaptureDevice(int deviceIndex) override
    {
        *log << QStringLiteral("videoPublisherSelectCaptureDevice(%1)").arg(deviceIndex);
    }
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
