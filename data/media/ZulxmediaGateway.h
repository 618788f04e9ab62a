#pragma once

#include "domain/media/MediaServerGateway.h"

#include <functional>
#include <memory>
#include <string>

namespace brevont::data {

class ZulxmediaProtocolAdjuster;

// The media gateway over the audio and video engine wrappers: each operation sends exactly one
// engine command; the engine's events come back as the interface's signals. Registers with both
// wrappers for its whole life (create them first).
class ZulxmediaGateway : public domain::MediaServerGateway
{
    Q_OBJECT

public:
    enum class Channel
    {
        Audio,
        Video,
    };
    // Where serialized commands go; the default hands them to the channel's wrapper.
    using CommandSink = std::function<void(Channel channel, const std::string& bytes)>;

    ZulxmediaGateway();
    explicit ZulxmediaGateway(CommandSink sink);
    ~ZulxmediaGateway() override;

    // Detaches the previous adjuster before attaching the new one.
    void setProtocolAdjuster(std::shared_ptr<ZulxmediaProtocolAdjuster> adjuster);

    void audioGetInputDevices() override;
    void audioGetOutputDevices() override;
    void audioSelectInputDevice(const int& deviceId) override;
    void audioSelectOutputDevice(const int& deviceId) override;
    void audioCreateLoopback() override;
    void audioShutdownLoopback() override;
    void audioToggleMic(bool enabled, std::optional<domain::RoomId> roomId) override;
    void audioToggleSpeaker(bool enabled, domain::RoomId roomId) override;
    void audioCreatePlayback(domain::AudioPlaybackParams params) override;
    void audioShutdownPlayback(domain::RoomId roomId) override;
    void audioReInit(
        domain::RoomId roomId, int roomAudioSettingB, int roomAudioSettingA, int audioChannels) override;
    void audioSetVoiceActivation(domain::RoomId roomId, bool enabled) override;
    void audioIgnoreUser(domain::UserId userId, bool ignore) override;
    void audioSetActiveGroup(domain::RoomId roomId) override;
    void videoInit(QStringList webcamBlackList) override;
    void videoPublisherGetCaptureDevices() override;
    void videoPublisherSelectCaptureDevice(const int& deviceId) override;
    void videoViewerCreate(int ownUserId, domain::UserId publisherId, const domain::NetworkEndpoint& endpoint,
        std::optional<int> connectRetry) override;
    void videoViewerShutdown(domain::UserId publisherId) override;
    void videoViewerListShutdown(const std::vector<domain::UserId>& publisherIds) override;
    void videoPublisherCreate(domain::RoomId roomId, domain::UserId publisherId,
        const domain::NetworkEndpoint& endpoint, std::optional<int> connectRetry) override;
    void videoPublisherShutdown(domain::RoomId roomId) override;
    void videoViewerSetDimensions(domain::UserId publisherId, QSize size) override;
    void videoExternalData(const std::vector<unsigned char>& data) override;
    void videoVirtualBackground(bool enabled) override;

    // The event roads as the wrappers call them (also the way tests feed events in): one queued
    // audio or video event on the GUI thread, and one raw frame on the engine's thread.
    void handleAudioEvent(int type, const unsigned char* data, int size);
    void handleVideoEvent(int type, const unsigned char* data, int size);
    void handleVideoData(const unsigned char* data, int size);

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

// Engine level 0..1000 as 0.0..1.0, divided in single precision; anything outside reads as full.
double scaleAudioLevel(int level);

// The log names of the commands and events ("Unknown message:N" / "Unknown event:N" otherwise).
QString audioCommandLogName(int type);
QString videoCommandLogName(int type);
QString audioEventLogName(int type);
QString videoEventLogName(int type);

} // namespace brevont::data
