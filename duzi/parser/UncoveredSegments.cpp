/*
 * Walks the spans once with p at the first position not yet covered, copying the gap before each
 * accepted span and then the tail.
 */
#include "duzi/parser/UncoveredSegments.h"

#include <algorithm>

namespace duzi::parser {

std::vector<Segment> uncoveredSegments(const QString& text, const std::vector<std::pair<int, int>>& spans)
{
    std::vector<Segment> segments;
    const int length = text.size();
    int p = 0;
    for (const auto& span : spans) {
        const int s = span.first;
        const int e = std::min(span.second, length - 1);
        // For "abcdef" with spans (1, 2) and (4, 9), the second end becomes 5 and the segments are
        // "a" at 0 and "d" at 3.
        if (s < p || e < s)
            continue;
        if (s != p)
            segments.push_back({ p, text.mid(p, s - p) });
        p = e + 1;
    }
    if (p < length)
        segments.push_back({ p, text.mid(p) });
    return segments;
}

} // namespace duzi::parser
