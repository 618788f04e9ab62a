// Audio/video engine stand-in: two independent channels in one library, each relaying its
// commands to the simulated service and its events back on its own thread.

#include "sim/engines/relay/EngineChannel.h"
#include "sim/engines/relay/EngineExport.h"
#include "sim/engines/zulxmedia/AudioTones.h"
#include "sim/engines/zulxmedia/MediaOfflineResponders.h"
#include "sim/engines/zulxmedia/VideoPatterns.h"

#include <atomic>
#include <memory>
#include <string>

using sim::engines::EngineChannel;
using sim::engines::MessageCallback;

namespace {

EngineChannel& audioChannel()
{
    static EngineChannel channel(
        sim::RelayChannel::Audio, [] { return std::make_unique<sim::engines::AudioOfflineResponder>(); });
    return channel;
}

// The client's audio callback: levels leave on the tone thread, beside the relay.
std::atomic<MessageCallback> audioCallback { nullptr };

void deliverAudioLevel(const unsigned char* data, int size)
{
    if (MessageCallback callback = audioCallback.load())
        callback(data, size);
}

sim::engines::AudioTones& audioTones()
{
    static sim::engines::AudioTones tones(&deliverAudioLevel);
    return tones;
}

// The service's audio events (and the engine's own while it is away) pass the tones first.
void relayAudioEvent(const unsigned char* data, int size)
{
    audioTones().event(data, size);
    if (MessageCallback callback = audioCallback.load())
        callback(data, size);
}

// The client's frame callback: frames leave on the pattern threads, beside the relay.
std::atomic<MessageCallback> videoFrameCallback { nullptr };

void deliverPatternFrame(const unsigned char* data, int size)
{
    if (MessageCallback callback = videoFrameCallback.load())
        callback(data, size);
}

sim::engines::VideoPatterns& videoPatterns()
{
    static sim::engines::VideoPatterns patterns(&deliverPatternFrame);
    return patterns;
}

void hearVideoControlLine(const std::string& line)
{
    videoPatterns().control(line);
}

EngineChannel& videoChannel()
{
    static EngineChannel channel(
        sim::RelayChannel::Video, [] { return std::make_unique<sim::engines::VideoOfflineResponder>(); },
        &hearVideoControlLine);
    return channel;
}

// The service's video events pass the pattern generators on their way to the client.
void relayVideoEvent(const unsigned char* data, int size)
{
    videoPatterns().event(data, size);
    if (MessageCallback callback = videoFrameCallback.load())
        callback(data, size);
}

} // namespace

SIM_ENGINE_EXPORT bool audio_pb_init(MessageCallback callback)
{
    if (callback == nullptr)
        return false;
    // Set before the relay can deliver; a refused second init leaves the running one's in place.
    const MessageCallback previous = audioCallback.exchange(callback);
    if (!audioChannel().init(&relayAudioEvent)) {
        audioCallback = previous;
        return false;
    }
    audioTones().start();
    return true;
}

SIM_ENGINE_EXPORT bool audio_pb_message(const unsigned char* data, int size)
{
    // Before the relay: the playback a create names exists when its connection comes back.
    audioTones().command(data, size);
    return audioChannel().message(data, size);
}

SIM_ENGINE_EXPORT void audio_pb_done()
{
    // No level after done returns.
    audioTones().stop();
    audioCallback = nullptr;
    audioChannel().done();
}

SIM_ENGINE_EXPORT bool video_pb_init(MessageCallback callback)
{
    if (callback == nullptr)
        return false;
    // Set before the relay can deliver; a refused second init leaves the running one's in place.
    const MessageCallback previous = videoFrameCallback.exchange(callback);
    if (!videoChannel().init(&relayVideoEvent)) {
        videoFrameCallback = previous;
        return false;
    }
    return true;
}

SIM_ENGINE_EXPORT bool video_pb_message(const unsigned char* data, int size)
{
    const bool sent = videoChannel().message(data, size);
    if (sent)
        videoPatterns().command(data, size);
    return sent;
}

SIM_ENGINE_EXPORT void video_pb_done()
{
    // No frame after done returns.
    videoPatterns().stopAll();
    videoFrameCallback = nullptr;
    videoChannel().done();
}
