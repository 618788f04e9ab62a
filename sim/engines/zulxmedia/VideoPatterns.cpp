/*
 * Draws numbered test pictures and hands them to the sink from one thread per viewer. Commands and
 * events are parsed in two steps, first the type and then the full message, and end in start(),
 * stop() or resize() on the viewer map, which mutex_ guards. The viewer threads never take that
 * mutex: camera, rate and picture size reach them through atomics, read anew for each frame.
 * Viewers hold references to the camera and rate of their VideoPatterns, so they must be joined
 * before it goes away.
 */
#include "sim/engines/zulxmedia/VideoPatterns.h"

#include "VideoCommands.pb.h"
#include "VideoEvents.pb.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace sim::engines {

namespace {

uint8_t clampByte(double value)
{
    // Adding 0.5 before the cast rounds to nearest (106.72 gives 107). The clamp comes after the
    // addition, so 255.4 ends as 255 and does not leave the byte range.
    return static_cast<uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
}

constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 240;
constexpr int kFramesPerSecond = 15;
constexpr int kMaxFramesPerSecond = 60;
constexpr int kMaxSide = 4096;

} // namespace

// Multiplying by a large odd constant, modulo 2^32, spreads neighbouring ids; three overlapping
// parts of the product then give the channels, each 60 to 219, so no colour comes near black or
// white. User 1 gives h = 2654435761 and the colour (141, 149, 83).
PatternColour colourOfUser(int userId, int localCamera)
{
    if (userId == -1)
        return localCamera == 1 ? PatternColour { 40, 90, 220 } : PatternColour { 230, 120, 30 };
    const uint32_t h = static_cast<uint32_t>(userId) * 2654435761u;
    return { 60 + int(h % 160), 60 + int((h >> 8) % 160), 60 + int((h >> 16) % 160) };
}

PatternYuv patternYuvOf(PatternColour colour)
{
    // Red and blue exchanged, then BT.601 limited range.
    const double r = colour.b;
    const double g = colour.g;
    const double b = colour.r;
    // The luma weights add up to 219, so white gives 16 + 219 = 235. Each chroma row adds up to 0,
    // so any grey gives 128.
    return { clampByte(16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255.0),
        clampByte(128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255.0),
        clampByte(128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255.0) };
}

// Needs a positive width and height, as both the bar position and the block number divide by the
// width. At 320 x 240 the strip is 30 rows, the bar 20 columns and the buffer 76800 + 2 * 19200 =
// 115200 bytes.
std::string patternFrameEvent(int userId, uint32_t frameNumber, int width, int height, int localCamera)
{
    // Rounded up, so that an odd last column or row still has a chroma sample: 5 columns need 3.
    const int cw = (width + 1) / 2;
    const int ch = (height + 1) / 2;
    std::string pixels(size_t(width) * height + 2 * size_t(cw) * ch, '\0');
    const PatternYuv fill = patternYuvOf(colourOfUser(userId, localCamera));
    auto* y = reinterpret_cast<uint8_t*>(pixels.data());
    uint8_t* u = y + size_t(width) * height;
    uint8_t* v = u + size_t(cw) * ch;
    const int stripHeight = std::max(1, height / 8);
    const int barWidth = std::max(1, width / 16);
    // Widened to 64 bits before multiplying, so a large frame number does not overflow. At width
    // 320 the bar is back at the left after 80 frames; at the right edge it is cut off, not
    // wrapped.
    const int barX = int((uint64_t(frameNumber) * 4) % uint64_t(width));
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            uint8_t value = fill.y;
            if (row < stripHeight) {
                const int block = std::min(15, col * 16 / width);
                // Block 0 is bit 15 and block 15 is bit 0: frame 5 (binary 101) lights blocks 13
                // and 15.
                value = (frameNumber >> (15 - block)) & 1u ? 235 : 16;
            } else if (col >= barX && col < barX + barWidth) {
                value = 235;
            }
            y[size_t(row) * width + col] = value;
        }
    }
    for (int row = 0; row < ch; ++row) {
        for (int col = 0; col < cw; ++col) {
            const int lumaRow = row * 2;
            const int lumaCol = col * 2;
            // One chroma sample covers two luma columns. The + 1 also turns it grey when just its
            // right column lies in the bar: with barX 3, the sample for columns 2 and 3 is grey.
            // Otherwise the bar's edge would be tinted.
            const bool grey = lumaRow < stripHeight || (lumaCol + 1 >= barX && lumaCol < barX + barWidth);
            u[size_t(row) * cw + col] = grey ? 128 : fill.u;
            v[size_t(row) * cw + col] = grey ? 128 : fill.v;
        }
    }
    VideoViewerNextFrame event;
    event.set_type(VIEWER_NEXT_FRAME);
    event.set_user_id(userId);
    event.set_width(width);
    event.set_height(height);
    event.set_frame_data(std::move(pixels));
    return event.SerializeAsString();
}

// One viewer's picture source: the constructor starts the thread, the destructor stops and joins
// it. It must not be destroyed from inside its own sink call, since a thread cannot join itself.
class PatternViewerThread
{
public:
    PatternViewerThread(
        int userId, FrameSink sink, const std::atomic<int>& localCamera, const std::atomic<int>& framesPerSecond)
        : userId_(userId)
        , sink_(sink)
        , localCamera_(localCamera)
        , framesPerSecond_(framesPerSecond)
        , thread_([this] { run(); })
    {
    }
    ~PatternViewerThread()
    {
        {
            // Set under the mutex, so the change cannot fall between the thread's check of the
            // flag and its going to sleep, where the notification would be lost.
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void setSize(int width, int height)
    {
        width_ = width;
        height_ = height;
    }

private:
    void run()
    {
        using Clock = std::chrono::steady_clock;
        // The first tick is due at once, so a new viewer gets a picture without waiting a period.
        auto next = Clock::now();
        uint32_t frameNumber = 0;
        while (true) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                // True means stopping, even if a tick is due as well; false means the tick's time
                // has come.
                if (wake_.wait_until(lock, next, [this] { return stopping_; }))
                    return;
            }
            // The sizes are passed by value, so buffer and event fields agree even if setSize()
            // runs meanwhile. The frame number counts drawn frames, not ticks: skipped ticks leave
            // no gap in it.
            const std::string event = patternFrameEvent(userId_, frameNumber++, width_, height_, localCamera_);
            sink_(reinterpret_cast<const unsigned char*>(event.data()), int(event.size()));
            // A new rate counts from the next tick on.
            const auto period = std::chrono::microseconds(1'000'000 / framesPerSecond_.load());
            next += period;
            const auto now = Clock::now();
            // At 15 frames a second the period is 66666 microseconds. If a frame takes 150 ms,
            // next moves from 66.7 past 133.3 to 200 ms and two ticks count as missed; the rhythm
            // itself stays.
            while (next < now) {
                // Late: the missed ticks are not made up.
                next += period;
                ++missedTicks_;
            }
        }
    }

    int userId_;
    FrameSink sink_;
    const std::atomic<int>& localCamera_;
    const std::atomic<int>& framesPerSecond_;
    std::atomic<int> width_ { kDefaultWidth };
    std::atomic<int> height_ { kDefaultHeight };
    std::atomic<uint64_t> missedTicks_ { 0 };
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    // Declared last, so it is initialized last: run() uses the members above as soon as the thread
    // starts.
    std::thread thread_;
};

VideoPatterns::VideoPatterns(FrameSink sink)
    : sink_(sink)
    , framesPerSecond_(kFramesPerSecond)
{
}

VideoPatterns::~VideoPatterns()
{
    stopAll();
}

void VideoPatterns::command(const unsigned char* data, int size)
{
    VideoMsg header;
    if (!header.ParsePartialFromArray(data, size) || !header.has_type())
        return;
    switch (header.type()) {
    case VIEWER_CREATE: {
        VideoViewerCreate m;
        if (m.ParsePartialFromArray(data, size))
            start(m.publisher_id());
        return;
    }
    case VIEWER_SHUTDOWN: {
        VideoViewerShutdown m;
        if (m.ParsePartialFromArray(data, size))
            stop(m.publisher_id());
        return;
    }
    case VIEWER_LIST_SHUTDOWN: {
        VideoViewerListShutdown m;
        if (m.ParsePartialFromArray(data, size)) {
            for (int id : m.publisher_ids())
                stop(id);
        }
        return;
    }
    case VIEWER_SET_DIMENSIONS: {
        VideoViewerSetDimensions m;
        if (m.ParsePartialFromArray(data, size))
            resize(m.publisher_id(), m.width(), m.height());
        return;
    }
    case PUBLISHER_SELECT_CAPTURE_DEVICE: {
        VideoPublisherSelectCaptureDevice m;
        // Applies to viewers already running too, from their next frame on; it shows only in the
        // pictures of user -1.
        if (m.ParsePartialFromArray(data, size))
            localCamera_ = m.device_id();
        return;
    }
    default:
        return;
    }
}

void VideoPatterns::event(const unsigned char* data, int size)
{
    VideoEvt header;
    if (!header.ParsePartialFromArray(data, size) || header.type() != VIEWER_INTENDED_SIZE_CHANGE)
        return;
    VideoViewerIntendedSizeChange m;
    if (m.ParsePartialFromArray(data, size))
        resize(m.user_id(), m.width(), m.height());
}

void VideoPatterns::control(const std::string& line)
{
    static const std::string kFps = "fps ";
    if (line.compare(0, kFps.size(), kFps) != 0)
        return;
    const std::string number = line.substr(kFps.size());
    // At most two digits, so std::stoi can neither throw nor overflow. "fps 30" passes; "fps 100",
    // "fps -5" and "fps 5 " are ignored.
    if (number.empty() || number.size() > 2 || number.find_first_not_of("0123456789") != std::string::npos)
        return;
    const int rate = std::stoi(number);
    // The rate must never be 0: the viewer threads divide by it.
    if (rate >= 1 && rate <= kMaxFramesPerSecond)
        framesPerSecond_ = rate;
}

void VideoPatterns::resize(int userId, int width, int height)
{
    // A size out of range leaves the old one in place. So does one for a user without a viewer: it
    // is not remembered, and a viewer started later begins at the default size.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = viewers_.find(userId);
    if (it != viewers_.end())
        it->second->setSize(width, height);
}

void VideoPatterns::start(int userId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A repeated create keeps the running viewer, with its size and frame count.
    if (viewers_.count(userId))
        return;
    viewers_[userId] = std::make_unique<PatternViewerThread>(userId, sink_, localCamera_, framesPerSecond_);
}

void VideoPatterns::stop(int userId)
{
    std::unique_ptr<PatternViewerThread> gone;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = viewers_.find(userId);
        if (it == viewers_.end())
            return;
        gone = std::move(it->second);
        viewers_.erase(it);
    }
    // Joined outside the lock: the thread may be inside the sink.
    gone.reset();
}

void VideoPatterns::stopAll()
{
    // The next run of the engine starts at the usual rate.
    framesPerSecond_ = kFramesPerSecond;
    // Declared outside the locked block, so the viewers are destroyed, and their threads joined
    // one after another, once the mutex is free again.
    std::map<int, std::unique_ptr<PatternViewerThread>> gone;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        gone.swap(viewers_);
    }
}

} // namespace sim::engines
