#pragma once

namespace brevont::vesk::video {

// Receives raw video frames on the engine's thread, while the video wrapper holds its frame
// lock: return promptly, and never add or remove frame listeners from here.
class IVideoDataListener
{
public:
    // One serialized frame event (type 4); the bytes are the engine's, valid only during the call.
    virtual void onVideoData(const unsigned char* data, int size) = 0;

protected:
    ~IVideoDataListener() = default;
};

} // namespace brevont::vesk::video
