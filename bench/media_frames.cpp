// Engine-thread cost of one video frame: from the media gateway's frame callback (the bytes the
// video engine hands over) to the return of the viewer's setFrame, at 320x240, 640x480 and
// 1280x720, 1,000 frames per iteration. Baseline in the same run: parsing the same bytes plus one
// memcpy of the picture into a reused buffer. Counters per frame: allocations of at least a
// picture's size (each one is a copy of the picture) and minor page faults.

#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"
#include "core/video/YuvFrame.h"
#include "data/media/ZulxmediaGateway.h"

#include "VideoEvents.pb.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<size_t> bigAllocationThreshold { SIZE_MAX };
std::atomic<long> bigAllocations { 0 };

} // namespace

// Counts the allocations as large as a picture: every copy of the frame bytes makes one.
void* operator new(size_t size)
{
    if (size >= bigAllocationThreshold.load(std::memory_order_relaxed))
        bigAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, size_t) noexcept
{
    std::free(p);
}

namespace {

const int kFramesPerIteration = 1000;
const int kFramedUser = 42;

struct FrameSize
{
    int width;
    int height;
};

const FrameSize kFrameSizes[] = { { 320, 240 }, { 640, 480 }, { 1280, 720 } };

size_t pictureBytes(const FrameSize& s)
{
    return size_t(s.width) * size_t(s.height) + 2 * size_t((s.width + 1) / 2) * size_t((s.height + 1) / 2);
}

std::string frameEvent(const FrameSize& s)
{
    VideoViewerNextFrame e;
    e.set_type(VIEWER_NEXT_FRAME);
    e.set_user_id(kFramedUser);
    e.set_width(s.width);
    e.set_height(s.height);
    std::string pixels(pictureBytes(s), '\0');
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = char(i * 31);
    e.set_frame_data(pixels);
    return e.SerializeAsString();
}

long minorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Measures around the loop: allocations of a picture's size and minor faults, per frame.
class FrameCounters
{
public:
    explicit FrameCounters(size_t threshold)
    {
        bigAllocations = 0;
        bigAllocationThreshold = threshold;
        faults_ = minorFaults();
    }

    void report(benchmark::State& state, const FrameSize& s)
    {
        const long faults = minorFaults() - faults_;
        bigAllocationThreshold = SIZE_MAX;
        const double frames = double(state.iterations()) * kFramesPerIteration;
        state.counters["copies/frame"] = double(bigAllocations.load()) / frames;
        state.counters["faults/frame"] = double(faults) / frames;
        state.SetItemsProcessed(int64_t(frames));
        state.SetLabel(std::to_string(s.width) + "x" + std::to_string(s.height));
    }

private:
    long faults_ = 0;
};

void BM_FrameRoad(benchmark::State& state)
{
    const FrameSize s = kFrameSizes[state.range(0)];
    const std::string bytes = frameEvent(s);
    auto gateway = std::make_shared<brevont::data::ZulxmediaGateway>(
        [](brevont::data::ZulxmediaGateway::Channel, const std::string&) {});
    core::video::VideoViewerManager::Services services;
    services.media = gateway;
    services.ownUserId = [] { return 1; };
    core::video::VideoViewerManager viewers(std::move(services));
    viewers.startViewer(kFramedUser, core::rooms::Id::fromGroupId(7));
    const std::shared_ptr<core::video::Viewer> viewer = viewers.viewer(kFramedUser);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int size = int(bytes.size());
    gateway->handleVideoData(data, size); // the viewer's first frame is not the steady state
    FrameCounters counters(pictureBytes(s));
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerIteration; ++i)
            gateway->handleVideoData(data, size);
    }
    counters.report(state, s);
    const core::video::YuvFrame* shown = viewer ? viewer->lockFrame() : nullptr;
    const bool whole = shown && shown->isValid() && shown->size() == QSize(s.width, s.height);
    if (viewer)
        viewer->unlockFrame();
    if (!whole)
        state.SkipWithError("no whole frame reached the viewer");
}
BENCHMARK(BM_FrameRoad)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same road with the allocator told to keep freed picture-sized blocks instead of returning
// them to the system after each frame (what the faults above come from). Runs after the others:
// the setting holds for the rest of the process.
void BM_FrameRoadHeapKept(benchmark::State& state)
{
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        return true;
    }();
    benchmark::DoNotOptimize(kept);
    BM_FrameRoad(state);
}

void BM_ParseAndCopyBaseline(benchmark::State& state)
{
    const FrameSize s = kFrameSizes[state.range(0)];
    const std::string bytes = frameEvent(s);
    std::vector<unsigned char> reused(pictureBytes(s));
    FrameCounters counters(pictureBytes(s));
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerIteration; ++i) {
            VideoViewerNextFrame e;
            if (!e.ParseFromArray(bytes.data(), int(bytes.size())))
                state.SkipWithError("parse failed");
            const std::string& pixels = e.frame_data();
            std::memcpy(reused.data(), pixels.data(), std::min(pixels.size(), reused.size()));
            benchmark::DoNotOptimize(reused.data());
        }
    }
    counters.report(state, s);
}
BENCHMARK(BM_ParseAndCopyBaseline)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRoadHeapKept)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
