#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace duzi::parser {

// A stretch of text that no span covers.
struct Segment
{
    int start = 0;
    QString text;
};

// The stretches of text outside ascending (start, end) spans, end inclusive. A span that starts
// inside an earlier one is skipped, so repeated spans never duplicate text.
std::vector<Segment> uncoveredSegments(const QString& text, const std::vector<std::pair<int, int>>& spans);

} // namespace duzi::parser
