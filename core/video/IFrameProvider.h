#pragma once

namespace core::video {

class YuvFrame;

// Hands the current picture to a reader under the provider's frame lock.
class IFrameProvider
{
public:
    virtual ~IFrameProvider() = default;
    // Blocks until the frame is free; never null. Pair every call with unlockFrame on the same
    // thread.
    virtual const YuvFrame* lockFrame() = 0;
    virtual void unlockFrame() = 0;
};

} // namespace core::video
