#pragma once

// The client's picture arithmetic, written out for tests: BT.601 limited-range Y, U, V back to
// 8-bit colour, with red and blue exchanged as the renderer's (b, g, r) shader reads the planes.

#include <QColor>

#include <algorithm>

namespace testsupport {

inline QColor colourOfYuv(int y, int u, int v)
{
    const double c = 1.164 * (y - 16);
    const double d = u - 128;
    const double e = v - 128;
    const auto channel = [](double value) { return std::clamp(static_cast<int>(value + 0.5), 0, 255); };
    const int r = channel(c + 1.596 * e);
    const int g = channel(c - 0.392 * d - 0.813 * e);
    const int b = channel(c + 2.017 * d);
    return QColor(b, g, r);
}

// Whether two colours are the same within the rounding of two conversions.
inline bool nearColour(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace testsupport
