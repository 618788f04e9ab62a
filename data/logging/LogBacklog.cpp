/*
 * Packs lines into text blocks and drops the oldest by counting, freeing a block once its last
 * line falls out.
 */
#include "data/logging/LogBacklog.h"

#include <algorithm>

namespace brevont::data {

LogBacklog::LogBacklog(std::size_t limit)
    : limit_(limit)
{
}

void LogBacklog::append(const QString& line)
{
    if (limit_ == 0)
        return;
    if (blocks_.empty()
        || (!blocks_.back().ends.empty() && blocks_.back().text.size() + line.size() > blockChars)) {
        blocks_.emplace_back();
        blocks_.back().text.reserve(std::max(blockChars, line.size()));
    }
    Block& block = blocks_.back();
    block.text.append(line);
    // End offsets mark the lines: "ab" and "cde" give 2 and 5.
    block.ends.push_back(block.text.size());
    ++count_;
    while (count_ > limit_) {
        --count_;
        if (++dropped_ == blocks_.front().ends.size()) {
            blocks_.pop_front();
            dropped_ = 0;
        }
    }
}

} // namespace brevont::data
