#pragma once

#include "domain/media/MediaServerGateway.h"

#include <memory>

namespace brevont::data {

class ZulxmediaGatewayPrivate;
class ZulxmediaGatewayVideoListener;

// Media gateway over the audio engine wrapper: each operation sends one engine command, and the
// engine's room audio events come back as the interface's signals. Needs the audio wrapper to
// exist for its whole life.
class ZulxmediaGateway : public domain::MediaServerGateway
{
    Q_OBJECT

public:
    ZulxmediaGateway();
    ~ZulxmediaGateway() override;

    void audioToggleMic(bool enabled, std::optional<domain::RoomId> roomId) override;
    void audioToggleSpeaker(bool enabled, domain::RoomId roomId) override;
    void audioCreatePlayback(domain::AudioPlaybackParams params) override;
    void audioShutdownPlayback(domain::RoomId roomId) override;
    void audioReInit(
        domain::RoomId roomId, int roomAudioSettingB, int roomAudioSettingA, int audioChannels) override;
    void audioSetVoiceActivation(domain::RoomId roomId, bool enabled) override;
    void audioIgnoreUser(domain::UserId userId, bool ignore) override;
    void audioSetActiveGroup(domain::RoomId roomId) override;
    void audioGetInputDevices() override;
    void audioGetOutputDevices() override;
    void audioSelectInputDevice(int deviceId) override;
    void audioSelectOutputDevice(int deviceId) override;
    void videoGetCaptureDevices() override;
    void videoPublisherSelectCaptureDevice(int deviceIndex) override;

    // One audio event as the wrapper delivers it (also the way tests feed events in).
    void handleAudioEvent(int type, const unsigned char* data, int size);
    // One video engine event (only the capture-device ones are read here).
    void handleVideoEvent(int type, const unsigned char* data, int size);

private:
    std::unique_ptr<ZulxmediaGatewayPrivate> d;
    std::unique_ptr<ZulxmediaGatewayVideoListener> video_;
};

// Engine level 0..1000 as 0.0..1.0; anything outside reads as full.
double scaleAudioLevel(int level);

} // namespace brevont::data
