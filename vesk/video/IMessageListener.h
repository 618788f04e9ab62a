#pragma once

#include <vector>

namespace brevont::vesk::video {

// Receives the video engine's messages of the types it asks for, on the GUI thread.
class IMessageListener
{
public:
    // Asked once, when the listener is added.
    virtual std::vector<int> handledTypes() = 0;
    // One whole serialized message (header included); the bytes are valid only during the call.
    virtual void onMessage(int type, const unsigned char* data, int size) = 0;

protected:
    ~IMessageListener() = default;
};

} // namespace brevont::vesk::video
