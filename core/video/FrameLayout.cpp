/*
 * Works out the plane sizes and offsets of a picture in one place: of checks the size and fills
 * the fields, fits compares their total with a byte count, and the plane functions only read them.
 */
#include "core/video/FrameLayout.h"

namespace core::video {

std::optional<FrameLayout> FrameLayout::of(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return std::nullopt;
    FrameLayout layout;
    layout.width = w;
    layout.height = h;
    // Rounding up keeps the last odd column and row: 5 × 3 gives 3 × 2 chroma, so 15 luma and 6 +
    // 6 chroma bytes, 27 in all, with V at offset 21.
    layout.chromaWidth = (w + 1) / 2;
    layout.chromaHeight = (h + 1) / 2;
    layout.lumaBytes = std::int64_t(w) * h;
    layout.chromaBytes = std::int64_t(layout.chromaWidth) * layout.chromaHeight;
    return layout;
}

bool FrameLayout::fits(QSize size, std::uint64_t byteCount)
{
    const std::optional<FrameLayout> layout = of(size);
    return layout && std::uint64_t(layout->totalBytes()) == byteCount;
}

std::int64_t FrameLayout::planeOffset(int index) const
{
    switch (index) {
    case 0:
        return 0;
    case 1:
        return lumaBytes;
    case 2:
        return lumaBytes + chromaBytes;
    default:
        return -1;
    }
}

QSize FrameLayout::planeSize(int index) const
{
    switch (index) {
    case 0:
        return QSize(width, height);
    case 1:
    case 2:
        return QSize(chromaWidth, chromaHeight);
    default:
        return QSize();
    }
}

} // namespace core::video
