#pragma once

#include <QSize>

#include <cstdint>
#include <optional>

namespace core::video {

// Where the planes of an I420 picture lie: Y (width × height), then U and V, each
// (width + 1) / 2 × (height + 1) / 2, without padding. Every reader and writer of frame bytes
// takes its offsets from here, so that an odd size never reads past the end.
struct FrameLayout
{
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    int chromaWidth = 0;
    int chromaHeight = 0;
    std::int64_t lumaBytes = 0;
    std::int64_t chromaBytes = 0;

    std::int64_t totalBytes() const { return lumaBytes + 2 * chromaBytes; }
    std::int64_t planeOffset(int index) const;
    QSize planeSize(int index) const;

    // A layout for 0 < width, height <= kMaxSide; none for any other size. Computed in 64 bits.
    static std::optional<FrameLayout> of(QSize size);
    // Whether exactly byteCount bytes make a whole picture of this size.
    static bool fits(QSize size, std::uint64_t byteCount);
};

} // namespace core::video
