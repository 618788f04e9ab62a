#pragma once

#include <vector>

namespace brevont::vesk {

// Receives one engine channel's messages of the types it asks for, on the GUI thread. Every
// channel's listener has this shape; the channel's wrapper class as `Channel` keeps them distinct
// types, so one class may listen on several channels.
template <typename Channel> class MessageListener
{
public:
    // Asked once, when the listener is added.
    virtual std::vector<int> handledTypes() = 0;
    // One whole serialized message (header included); the bytes are valid only during the call.
    virtual void onMessage(int type, const unsigned char* data, int size) = 0;

protected:
    ~MessageListener() = default;
};

} // namespace brevont::vesk

namespace brevont::vesk::bvlib {
class BvlibWrapper;
// Listener of the chat engine's messages.
using IMessageListener = MessageListener<BvlibWrapper>;
} // namespace brevont::vesk::bvlib

namespace brevont::vesk::audio {
class ZulxaudioWrapper;
// Listener of the audio engine's messages.
using IMessageListener = MessageListener<ZulxaudioWrapper>;
} // namespace brevont::vesk::audio

namespace brevont::vesk::video {
class ZulxvideoWrapper;
// Listener of the video engine's messages.
using IMessageListener = MessageListener<ZulxvideoWrapper>;
} // namespace brevont::vesk::video
