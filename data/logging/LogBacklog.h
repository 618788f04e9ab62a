#pragma once

#include <QString>

#include <cstddef>
#include <deque>
#include <vector>

namespace brevont::data {

// The last `limit` log lines, packed one after another into blocks of a few pages. The lines
// logged while a room is open would otherwise be an allocation each among the room's, and each
// one kept would hold a page of the room's freed memory from going back to the system.
class LogBacklog
{
public:
    static constexpr int blockChars = 16384;

    explicit LogBacklog(std::size_t limit);

    void append(const QString& line);
    std::size_t size() const { return count_; }
    std::size_t blockCount() const { return blocks_.size(); }
    // Oldest first.
    template <typename F> void forEach(F&& f) const
    {
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            const Block& block = blocks_[b];
            for (std::size_t i = b == 0 ? dropped_ : 0; i < block.ends.size(); ++i) {
                const int start = i == 0 ? 0 : block.ends[i - 1];
                f(block.text.mid(start, block.ends[i] - start));
            }
        }
    }

private:
    struct Block
    {
        QString text;
        std::vector<int> ends;
    };

    std::deque<Block> blocks_;
    // Lines of the first block that fell out already.
    std::size_t dropped_ = 0;
    std::size_t count_ = 0;
    std::size_t limit_;
};

} // namespace brevont::data
