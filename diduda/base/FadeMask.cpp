/*
 * Computes gradient stops for a mask that fades a line at one or both ends, with a lower peak
 * opacity when the line is too short.
 */
#include "diduda/base/FadeMask.h"

#include "duzi/display/DisplayScale.h"

#include <QColor>

namespace diduda::base {

int fadeMaskLength()
{
    static const int length = dpiScaledX(20);
    return length;
}

QGradientStops fadeMaskStops(int length, bool fadeStart, bool fadeEnd)
{
    if (length <= 0 || (!fadeStart && !fadeEnd))
        return {};
    const int fade = fadeMaskLength();
    double t = static_cast<double>(fade) / length;
    int alpha = 255;
    const auto black = [](int a) { return QColor(0, 0, 0, a); };
    if (fadeStart && fadeEnd) {
        if (2 * t > 1) {
            // With a fade of 20 and a length of 30, both ramps meet in the middle at alpha (30 *
            // 255 / 20) / 2 = 191.
            t = 0.5;
            alpha = (length * 255 / fade) / 2;
        }
        return { { 0, black(0) }, { t, black(alpha) }, { 1 - t, black(alpha) }, { 1, black(0) } };
    }
    if (t > 1) {
        t = 1;
        alpha = length * 255 / fade;
    }
    if (fadeStart)
        return { { 0, black(0) }, { t, black(alpha) } };
    return { { 1 - t, black(alpha) }, { 1, black(0) } };
}

} // namespace diduda::base
