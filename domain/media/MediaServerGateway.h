#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/media/AudioPlaybackParams.h"
#include "domain/media/MediaTypes.h"

#include <QMutex>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace brevont::domain {

// The one way the core drives the media engine: every operation sends one engine command and
// returns at once; what the engine reports comes back as the signals.
class MediaServerGateway : public QObject
{
    Q_OBJECT

public:
    // Engine thread: the one receiver that keeps each frame's bytes. `deliver` takes the frame by
    // move, without a copy; `recycle` may hand back the buffer of an earlier frame of the user
    // (empty when it has none), so a steady stream needs no new memory.
    struct VideoFrameSink
    {
        std::function<std::vector<unsigned char>(UserId userId)> recycle;
        std::function<void(UserId userId, VideoRawFrame&& frame)> deliver;
    };

    MediaServerGateway();
    ~MediaServerGateway() override = default;

    // Setting or clearing the sink waits out a delivery in progress, so a receiver that clears it
    // before it goes never hears of a frame afterwards.
    void setVideoFrameSink(VideoFrameSink sink);
    // Engine thread: a buffer to fill with the user's next frame; the sink's when it has one.
    std::vector<unsigned char> videoFrameBuffer(UserId userId);
    // Engine thread: the frame goes to videoFrameReceived's receivers (a copy, and only when
    // someone listens), then to the sink.
    void deliverVideoFrame(UserId userId, VideoRawFrame&& frame);

    // The engine answers with audioInputDeviceListReceived / audioOutputDeviceListReceived.
    virtual void audioGetInputDevices() = 0;
    virtual void audioGetOutputDevices() = 0;
    virtual void audioSelectInputDevice(const int& deviceId) = 0;
    virtual void audioSelectOutputDevice(const int& deviceId) = 0;
    virtual void audioCreateLoopback() = 0;
    virtual void audioShutdownLoopback() = 0;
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
    virtual void videoInit(QStringList webcamBlackList) = 0;
    // The engine answers with videoDeviceListReceived.
    virtual void videoPublisherGetCaptureDevices() = 0;
    virtual void videoPublisherSelectCaptureDevice(const int& deviceId) = 0;
    virtual void videoViewerCreate(
        int ownUserId, UserId publisherId, const NetworkEndpoint& endpoint, std::optional<int> connectRetry)
        = 0;
    virtual void videoViewerShutdown(UserId publisherId) = 0;
    virtual void videoViewerListShutdown(const std::vector<UserId>& publisherIds) = 0;
    virtual void videoPublisherCreate(
        RoomId roomId, UserId publisherId, const NetworkEndpoint& endpoint, std::optional<int> connectRetry)
        = 0;
    virtual void videoPublisherShutdown(RoomId roomId) = 0;
    virtual void videoViewerSetDimensions(UserId publisherId, QSize size) = 0;
    virtual void videoExternalData(const std::vector<unsigned char>& data) = 0;
    virtual void videoVirtualBackground(bool enabled) = 0;

signals:
    void audioInputDeviceListReceived(std::vector<brevont::domain::AudioDeviceInfo> devices);
    void audioOutputDeviceListReceived(std::vector<brevont::domain::AudioDeviceInfo> devices);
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
    void videoDeviceListReceived(std::vector<brevont::domain::VideoDeviceInfo> devices);
    void selectVideoDeviceFailed();
    void videoViewerLost(brevont::domain::UserId userId, brevont::domain::VideoLostReason reason);
    void videoViewerDimensionsChanged(brevont::domain::UserId userId, QSize size);
    // Declared for receivers that want it; the engine gateway does not emit it.
    void videoViewerConnected(brevont::domain::UserId userId);
    void videoViewerHasBlurredLayer(brevont::domain::UserId userId);
    void videoViewerBlurredVideoStarted(brevont::domain::UserId userId);
    void videoPublisherConnected(brevont::domain::UserId userId);
    void videoPublisherDisconnected(brevont::domain::UserId userId);
    // Emitted on the engine's thread: direct receivers must return promptly.
    void videoFrameReceived(brevont::domain::UserId userId, brevont::domain::VideoRawFrame frameRaw);

private:
    QMutex frameSinkMutex_;
    VideoFrameSink frameSink_;
};

} // namespace brevont::domain
