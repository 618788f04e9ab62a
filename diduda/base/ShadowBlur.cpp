/*
 * Makes a coloured, blurred silhouette of an image from its alpha channel. blurredColoredImage
 * draws the image into a larger canvas, copies the alpha out to a byte buffer, lets
 * blurAlphaBuffer smooth it with boxBlurLine, and writes it back over a plain fill of the colour.
 * The canvas growth and the box passes both come from gaussianBoxRadii, so they stay in step.
 */
#include "diduda/base/ShadowBlur.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace diduda::base {

// Finds two odd widths whose combined variance comes near size squared. For size 5, the square
// root of 151 floors to 12 and drops to 11; m rounds 0.75 to 1, so the widths are 11 and 13, the
// radii 5 and 6, and blurExtent gives 24.
std::array<int, 2> gaussianBoxRadii(int size)
{
    constexpr int n = 2;
    const double s2 = static_cast<double>(size) * size;
    int wl = static_cast<int>(std::floor(std::sqrt(12.0 * s2 / n + 1.0)));
    if (wl % 2 == 0)
        --wl;
    const double m = std::round((12.0 * s2 - n * wl * wl - 4.0 * n * wl - 3.0 * n) / (-4.0 * wl - 4.0));
    std::array<int, 2> radii {};
    for (int i = 0; i < n; ++i) {
        const int width = i < m ? wl : wl + 2;
        radii[static_cast<size_t>(i)] = (width - 1) / 2;
    }
    return radii;
}

int blurExtent(int size)
{
    int extent = 0;
    for (const int r : gaussianBoxRadii(size))
        extent += 2 * r + 1;
    return extent;
}

void boxBlurLine(uint8_t* first, int length, int step, int radius)
{
    // The window must fit the line: 5 samples with radius 6 use radius 2. This also keeps the
    // first sum within the copy.
    if (length < 2 * radius + 1)
        radius = (length - 1) / 2;
    if (radius < 1)
        return;
    // The sum still needs original values after their places in the line have been overwritten.
    std::vector<int> copy(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        copy[static_cast<size_t>(i)] = first[static_cast<ptrdiff_t>(i) * step];

    // Window [i - radius, i + radius] clipped to the line; the sum follows it one sample at a time.
    int sum = 0;
    for (int j = 0; j <= radius; ++j)
        sum += copy[static_cast<size_t>(j)];
    for (int i = 0; i < length; ++i) {
        const int low = qMax(0, i - radius);
        const int high = qMin(length - 1, i + radius);
        // Dividing by the clipped count keeps the ends from fading: a line of equal samples stays
        // unchanged.
        first[static_cast<ptrdiff_t>(i) * step] = static_cast<uint8_t>(sum / (high - low + 1));
        const int entering = i + radius + 1;
        const int leaving = i - radius;
        if (entering < length)
            sum += copy[static_cast<size_t>(entering)];
        if (leaving >= 0)
            sum -= copy[static_cast<size_t>(leaving)];
    }
}

void blurAlphaBuffer(uint8_t* buffer, int width, int height, int stride, int size)
{
    for (const int radius : gaussianBoxRadii(size)) {
        for (int y = 0; y < height; ++y)
            boxBlurLine(buffer + static_cast<ptrdiff_t>(y) * stride, width, 1, radius);
        for (int x = 0; x < width; ++x)
            boxBlurLine(buffer + x, height, stride, radius);
    }
}

QImage blurredColoredImage(const QImage& image, int size, const QColor& color)
{
    const int extent = blurExtent(size);
    QImage out(image.width() + extent, image.height() + extent, QImage::Format_ARGB32);
    out.fill(QColor(0, 0, 0, 1));
    {
        QPainter painter(&out);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The colour's alpha has to act here, because the last loop replaces the alpha of the
        // final fill and keeps just its red, green and blue.
        if (color.alpha() < 255)
            painter.setOpacity(color.alpha() / 255.0);
        // Both box widths are odd, so the extent is even and the margins are equal: 12 on each
        // side for 24.
        painter.drawImage(QPoint(extent / 2, extent / 2), image);
    }

    const int width = out.width();
    const int height = out.height();
    const int stride = (width + 3) / 4 * 4;
    std::vector<uint8_t> alpha(static_cast<size_t>(stride) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(out.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[static_cast<size_t>(y) * stride + x] = static_cast<uint8_t>(qAlpha(line[x]));
    }
    if (size > 0)
        blurAlphaBuffer(alpha.data(), width, height, stride, size);

    out.fill(color);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(
                qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha[static_cast<size_t>(y) * stride + x]);
    }
    return out;
}

} // namespace diduda::base
