#pragma once

// Hand-made I420 frames for the video viewer's tests, and a provider that hands one out.

#include "core/video/FrameLayout.h"
#include "core/video/IFrameProvider.h"
#include "core/video/YuvFrame.h"

#include <QSize>

#include <cstdint>
#include <vector>

namespace testsupport {

struct PlaneColour
{
    int y;
    int u;
    int v;
};

// Left half one colour, right half another, split at an even column so the chroma planes split
// with it; an invalid frame for a size the layout refuses.
inline core::video::YuvFrame splitYuvFrame(QSize size, PlaneColour left, PlaneColour right)
{
    const auto layout = core::video::FrameLayout::of(size);
    if (!layout)
        return {};
    std::vector<uint8_t> bytes(size_t(layout->totalBytes()));
    const int split = (size.width() / 4) * 2;
    for (int plane = 0; plane < 3; ++plane) {
        const QSize planeSize = layout->planeSize(plane);
        const int planeSplit = plane == 0 ? split : split / 2;
        uint8_t* base = bytes.data() + layout->planeOffset(plane);
        for (int row = 0; row < planeSize.height(); ++row) {
            for (int column = 0; column < planeSize.width(); ++column) {
                const PlaneColour& c = column < planeSplit ? left : right;
                base[row * planeSize.width() + column] = uint8_t(plane == 0 ? c.y : plane == 1 ? c.u : c.v);
            }
        }
    }
    return core::video::YuvFrame(std::move(bytes), size);
}

// Columns of `width` luma samples alternating between two lumas, one grey chroma: a picture
// that averaging or smoothing turns into a middle grey.
inline core::video::YuvFrame stripedYuvFrame(QSize size, int width, int firstLuma, int secondLuma)
{
    const auto layout = core::video::FrameLayout::of(size);
    if (!layout || width < 1)
        return {};
    std::vector<uint8_t> bytes(size_t(layout->totalBytes()), 128);
    uint8_t* luma = bytes.data() + layout->planeOffset(0);
    for (int row = 0; row < size.height(); ++row) {
        for (int column = 0; column < size.width(); ++column)
            luma[row * size.width() + column] = uint8_t((column / width) % 2 == 0 ? firstLuma : secondLuma);
    }
    return core::video::YuvFrame(std::move(bytes), size);
}

// Hands out one frame and counts the locks, which must come in pairs.
class HeldFrameProvider : public core::video::IFrameProvider
{
public:
    const core::video::YuvFrame* lockFrame() override
    {
        ++locks;
        return &frame;
    }
    void unlockFrame() override { ++unlocks; }

    core::video::YuvFrame frame;
    int locks = 0;
    int unlocks = 0;
};

} // namespace testsupport
