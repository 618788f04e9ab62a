#pragma once

// Stand-in camera pictures for the video engine's viewers. Each viewer gets a thread that
// delivers one VIEWER_NEXT_FRAME (4) event per tick, 320 x 240 at 15 frames a second unless the
// client asks for another size or the service's "fps N" line for another rate. A frame shows, from top to bottom:
//   - a strip of 16 blocks, one eighth of the height: the frame number's 16 low bits, most
//     significant first, white (Y 235) for 1 and black (Y 16) for 0;
//   - a white bar, one sixteenth of the width, moving 4 pixels right per frame;
//   - everywhere else the user's colour (colourOfUser).
// Bytes: I420 with BT.601 limited-range Y, U, V, and red and blue exchanged before the
// conversion (the client's shader reads the planes as (b, g, r)); planes Y (w x h), U, V, each
// (w + 1) / 2 x (h + 1) / 2, without padding.
// No relay lock is held while a frame is handed over; a tick that comes too late is skipped
// and counted.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sim::engines {

using FrameSink = void (*)(const unsigned char* data, int size);

struct PatternColour
{
    int r = 0;
    int g = 0;
    int b = 0;
};

// The colour a user's camera shows: fixed per user id; the local camera (-1) by the chosen
// device ("Sim Camera A" 0, "Sim Camera B" 1).
PatternColour colourOfUser(int userId, int localCamera);

struct PatternYuv
{
    uint8_t y = 16;
    uint8_t u = 128;
    uint8_t v = 128;
};
PatternYuv patternYuvOf(PatternColour colour);

// One whole frame event for the given user, number and size.
std::string patternFrameEvent(int userId, uint32_t frameNumber, int width, int height, int localCamera);

class PatternViewerThread;

class VideoPatterns
{
public:
    explicit VideoPatterns(FrameSink sink);
    ~VideoPatterns();

    // One engine command as the client sent it; starts, resizes or stops viewers.
    void command(const unsigned char* data, int size);
    // One event of the service on its way to the client: an intended size change resizes that
    // viewer's pictures from the next frame on.
    void event(const unsigned char* data, int size);
    // One control line of the service to the engine; "fps N" (1 to 60) sets every viewer's rate.
    void control(const std::string& line);
    void stopAll();

private:
    void start(int userId);
    void stop(int userId);
    void resize(int userId, int width, int height);

    FrameSink sink_;
    std::mutex mutex_;
    std::map<int, std::unique_ptr<PatternViewerThread>> viewers_;
    std::atomic<int> localCamera_ { 0 };
    std::atomic<int> framesPerSecond_;
};

} // namespace sim::engines
