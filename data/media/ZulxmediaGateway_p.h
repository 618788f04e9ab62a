#pragma once

#include "data/media/ZulxmediaGateway.h"

#include "core/utils/DeferredCall.h"
#include "vesk/IMessageListener.h"
#include "vesk/video/IVideoDataListener.h"

#include <QObject>

#include <memory>
#include <unordered_map>
#include <vector>

namespace brevont::data {

class ZulxmediaProtocolAdjuster;

// The audio and video listener interfaces declare the same two functions; these sides give each
// channel its own overriders so that one object can listen on both.
class ZulxmediaAudioListenerSide : public vesk::audio::IMessageListener
{
public:
    std::vector<int> handledTypes() override { return audioHandledTypes(); }
    void onMessage(int type, const unsigned char* data, int size) override { onAudioMessage(type, data, size); }

protected:
    virtual std::vector<int> audioHandledTypes() = 0;
    virtual void onAudioMessage(int type, const unsigned char* data, int size) = 0;
    ~ZulxmediaAudioListenerSide() = default;
};

class ZulxmediaVideoListenerSide : public vesk::video::IMessageListener
{
public:
    std::vector<int> handledTypes() override { return videoHandledTypes(); }
    void onMessage(int type, const unsigned char* data, int size) override { onVideoMessage(type, data, size); }

protected:
    virtual std::vector<int> videoHandledTypes() = 0;
    virtual void onVideoMessage(int type, const unsigned char* data, int size) = 0;
    ~ZulxmediaVideoListenerSide() = default;
};

struct ZulxmediaGateway::Impl : public ZulxmediaAudioListenerSide,
                                public ZulxmediaVideoListenerSide,
                                public vesk::video::IVideoDataListener,
                                public QObject
{
    using Bytes = std::vector<unsigned char>;
    using Handler = void (Impl::*)(const Bytes&);

    Impl(ZulxmediaGateway* gateway, CommandSink sink);

    std::vector<int> audioHandledTypes() override;
    void onAudioMessage(int type, const unsigned char* data, int size) override;
    std::vector<int> videoHandledTypes() override;
    void onVideoMessage(int type, const unsigned char* data, int size) override;
    void onVideoData(const unsigned char* data, int size) override;

    void send(Channel channel, const std::string& bytes) const;

    void onAuthenticated(const Bytes& bytes);
    void onConnected(const Bytes& bytes);
    void onDisconnected(const Bytes& bytes);
    void onSpeakerChange(const Bytes& bytes);
    void onSpeakerVolume(const Bytes& bytes);
    void onMicrophoneVolume(const Bytes& bytes);
    void onMicrophoneBlocked(const Bytes& bytes);
    void onMicrophoneTransmitted(const Bytes& bytes);
    void onInputDevices(const Bytes& bytes);
    void onOutputDevices(const Bytes& bytes);
    void onVoiceActivated(const Bytes& bytes);
    void onVoiceDeactivated(const Bytes& bytes);
    void onAudioDeviceFailure(const Bytes& bytes);
    void onAudioDeviceChange(const Bytes& bytes);
    void onTalkingWhileMuted(const Bytes& bytes);

    void onViewerIntendedSizeChange(const Bytes& bytes);
    void onViewerLost(const Bytes& bytes);
    void onCaptureDeviceList(const Bytes& bytes);
    void onSelectCaptureDeviceReturn(const Bytes& bytes);
    void onViewerConnected(const Bytes& bytes);
    void onCaptureDeviceFailure(const Bytes& bytes);
    void onPublisherConnected(const Bytes& bytes);
    void onPublisherDisconnected(const Bytes& bytes);
    void onVideoDeviceChange(const Bytes& bytes);
    void onViewerHasBlurredLayer(const Bytes& bytes);
    void onViewerBlurredVideoStarted(const Bytes& bytes);

    ZulxmediaGateway* q;
    utils::DeferredCall audioDeviceChangeDebounce { 2000 };
    utils::DeferredCall videoDeviceChangeDebounce { 1000 };
    std::shared_ptr<ZulxmediaProtocolAdjuster> adjuster;
    std::unordered_map<int, Handler> videoHandlers;
    std::unordered_map<int, Handler> audioHandlers;
    // Empty: commands go to the wrappers.
    CommandSink sink;
};

} // namespace brevont::data
