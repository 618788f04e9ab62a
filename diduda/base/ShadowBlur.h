#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>

// The drop shadow's blur: a Gaussian approximated by two box blurs over an 8-bit alpha buffer.
namespace diduda::base {

// Radii of the two box blurs that approximate a Gaussian of size s.
std::array<int, 2> gaussianBoxRadii(int size);
// How much the blur grows an image: the sum of the two box widths (2 for size 0).
int blurExtent(int size);
// One box pass of `radius` over `length` samples spaced `step` apart, in place.
void boxBlurLine(uint8_t* first, int length, int step, int radius);
// Both passes (rows, then columns) for each radius of `size`, over a buffer of `stride`-byte lines.
void blurAlphaBuffer(uint8_t* buffer, int width, int height, int stride, int size);
// The image grown by the blur extent, blurred by `size` and coloured: non-premultiplied ARGB32.
QImage blurredColoredImage(const QImage& image, int size, const QColor& color);

} // namespace diduda::base
