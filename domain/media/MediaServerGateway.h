#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/media/AudioDevice.h"
#include "domain/media/AudioPlaybackParams.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace brevont::domain {

// The one way the core drives the media engine. Only the room audio operations and signals exist
// so far; devices, loopback and video join them with the media gateway's own work.
class MediaServerGateway : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~MediaServerGateway() override = default;

    // An empty room means no room (the engine's -1).
    virtual void audioToggleMic(bool enabled, std::optional<RoomId> roomId) = 0;
    virtual void audioToggleSpeaker(bool enabled, RoomId roomId) = 0;
    virtual void audioCreatePlayback(AudioPlaybackParams params) = 0;
    virtual void audioShutdownPlayback(RoomId roomId) = 0;
    virtual void audioReInit(RoomId roomId, int roomAudioSettingB, int roomAudioSettingA, int audioChannels)
        = 0;
    virtual void audioSetVoiceActivation(RoomId roomId, bool enabled) = 0;
    virtual void audioIgnoreUser(UserId userId, bool ignore) = 0;
    virtual void audioSetActiveGroup(RoomId roomId) = 0;
    // The engine answers with audioInputDevicesReceived / audioOutputDevicesReceived.
    virtual void audioGetInputDevices() = 0;
    virtual void audioGetOutputDevices() = 0;
    virtual void audioSelectInputDevice(int deviceId) = 0;
    virtual void audioSelectOutputDevice(int deviceId) = 0;
    // The video engine answers with captureDevicesReceived.
    virtual void videoGetCaptureDevices() = 0;
    // The camera's number in the engine's list.
    virtual void videoPublisherSelectCaptureDevice(int deviceIndex) = 0;

signals:
    void microphoneVolumeChanged(double level, std::optional<brevont::domain::RoomId> roomId);
    void audioConnected(brevont::domain::RoomId roomId);
    void audioDisconnected(brevont::domain::RoomId roomId);
    void currentTalkerChanged(brevont::domain::RoomId roomId, brevont::domain::UserId userId, bool isTalking);
    void speakerVolumeChanged(double level, brevont::domain::RoomId roomId);
    void myMicrophoneWasBlocked(brevont::domain::RoomId roomId);
    void myMicrophoneWasUnblocked(brevont::domain::RoomId roomId);
    void iStartedTalking(brevont::domain::RoomId roomId);
    void iStoppedTalking(brevont::domain::RoomId roomId);
    void voiceDetectedWhileBeingMuted(brevont::domain::RoomId roomId);
    void audioInputDevicesReceived(QVector<brevont::domain::AudioDevice> devices);
    void audioOutputDevicesReceived(QVector<brevont::domain::AudioDevice> devices);
    // A device was plugged in or out: the lists are to be asked for again.
    void audioDevicesChanged();
    // Camera names in the engine's order (its numbers are the positions).
    void captureDevicesReceived(QStringList names);
    // A camera was plugged in or out.
    void captureDevicesChanged();
};

} // namespace brevont::domain
