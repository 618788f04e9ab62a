#pragma once

#include "duzi/parser/KeywordAutomaton.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace duzi::parser {

// A value for every UTF-16 code unit, holding only the 256-entry pages where some unit's value differs
// from the fill: keywords start with few characters, and a full table would be 64K entries each.
template <typename T> class PagedTable
{
public:
    void reset(T fill)
    {
        fill_ = fill;
        pageOf_.fill(0);
        entries_.assign(256, fill); // page 0: the fill, shared by every page not held
    }
    T operator[](char16_t c) const { return view()[c]; }
    void set(char16_t c, T value)
    {
        std::uint16_t& page = pageOf_[c >> 8];
        if (page == 0) {
            page = std::uint16_t(entries_.size() >> 8);
            entries_.resize(entries_.size() + 256, fill_);
        }
        entries_[(std::size_t(page) << 8) | (c & 0xFFu)] = value;
    }

    // The table's pointers as values, for the search loop: read through the table itself, they would
    // be loaded again after every store to a hit.
    // Chat text is mostly in the first page, which is read without the page lookup.
    struct View
    {
        const std::uint16_t* pageOf;
        const T* entries;
        const T* firstPage;
        T operator[](char16_t c) const
        {
            return c < 0x100 ? firstPage[c] : entries[(std::size_t(pageOf[c >> 8]) << 8) | (c & 0xFFu)];
        }
    };
    View view() const
    {
        return View { pageOf_.data(), entries_.data(), entries_.data() + (std::size_t(pageOf_[0]) << 8) };
    }

private:
    std::array<std::uint16_t, 256> pageOf_ {};
    std::vector<T> entries_;
    T fill_ {};
};

class KeywordAutomatonPrivate
{
public:
    using Config = KeywordAutomaton::Config;
    using Hit = KeywordAutomaton::Hit;
    using Keyword = KeywordAutomaton::Keyword;

    static constexpr int kRoot = 0;
    static constexpr int kNoChild = -1;

    static constexpr std::size_t kLanes = 4;
    using LaneHits = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

    struct OverlapScratch
    {
        std::vector<std::uint64_t> covered; // all clear between calls
        std::vector<std::uint32_t> bucketStart;
        std::vector<std::uint32_t> order;
        std::vector<char> keep;
        std::vector<unsigned> minStart;
        std::vector<std::uint32_t> cuts;
    };

    struct Node
    {
        int fail = kRoot;
        std::uint32_t edgeBegin = 0;
        std::uint32_t edgeCount = 0;
        std::uint32_t outBegin = 0;
        std::uint32_t outCount = 0;
    };

    Config config;
    std::vector<Keyword> keywords;
    // The keywords' texts, one after another in blocks that never move: hits and keywords view
    // them. Emoji parsers hold a thousand keywords, which as strings of their own were a thousand
    // allocations each, twice over with the lookup set.
    std::vector<std::unique_ptr<char16_t[]>> textBlocks;
    std::size_t textUsed = 0;
    std::size_t textCapacity = 0;
    // Keyword numbers ordered by kind, then text: the lookup of contains().
    std::vector<std::uint32_t> byText;

    std::u16string_view storeText(const std::u16string& text);
    // Where (kind, text) is or would go in byText.
    std::vector<std::uint32_t>::const_iterator textPosition(int kind, std::u16string_view text) const;

    // Compiled form, rebuilt when dirty. The root's transitions are a table over all units, by pages
    // (0 = stay at the root), so the failure walk always ends in one step there; other states keep
    // sorted edge lists.
    bool compiled = false;
    bool compiledFolded = false;
    PagedTable<std::int32_t> rootNext;
    // Dense form when it fits the budget: characters map to classes (the characters of the keywords,
    // folded when folding is on; 0 for every other one) and each state has a full row of successors,
    // failure steps included, so the search makes exactly one table step per character.
    // By pages like the root's: a full table was 128 KiB for each parser.
    PagedTable<std::uint16_t> classOf;
    // Successor entries carry the state number and, in the top bit, whether the state has entries;
    // 16-bit entries while the states fit, so the table stays in cache.
    std::vector<std::uint32_t> delta;
    std::vector<std::uint16_t> delta16;
    std::size_t classCount = 0;
    std::vector<int> denseNode; // dense state number -> state
    std::size_t maxKeyword = 0;
    bool dense = false;
    std::vector<Node> nodes;
    std::vector<char16_t> edgeKeys;
    std::vector<std::int32_t> edgeTargets;
    std::vector<std::uint32_t> outputs;
    OverlapScratch scratch;
    // Kept between searches so that long texts do not fault in fresh memory every time.
    std::vector<Hit> rawHits;
    LaneHits laneHits[kLanes];

    int child(int state, char16_t c) const
    {
        const Node& n = nodes[std::size_t(state)];
        const char16_t* keys = edgeKeys.data() + n.edgeBegin;
        if (n.edgeCount <= 8) {
            for (std::uint32_t i = 0; i < n.edgeCount; ++i) {
                if (keys[i] == c)
                    return edgeTargets[n.edgeBegin + i];
            }
            return kNoChild;
        }
        const char16_t* last = keys + n.edgeCount;
        const char16_t* it = std::lower_bound(keys, last, c);
        if (it == last || *it != c)
            return kNoChild;
        return edgeTargets[n.edgeBegin + std::uint32_t(it - keys)];
    }

    // next(S, c): the child, the root itself for the root, otherwise none.
    int next(int state, char16_t c) const
    {
        if (state == kRoot)
            return rootNext[c];
        return child(state, c);
    }

    bool entryLess(std::uint32_t a, std::uint32_t b) const
    {
        const Keyword& x = keywords[a];
        const Keyword& y = keywords[b];
        if (x.text != y.text)
            return x.text < y.text;
        if (x.number != y.number)
            return x.number < y.number;
        return x.kind < y.kind;
    }

    void build();
    void buildDense(const std::vector<std::vector<std::pair<char16_t, int>>>& edges, bool folded);
    void buildShallowRows(const std::vector<std::vector<std::pair<char16_t, int>>>& edges);

    // Too many states for full rows (the emoji catalogue): the shallow states, breadth first, get
    // full rows within the budget (state numbers as they are), deeper ones keep their edge lists.
    std::vector<std::int32_t> shallowRow; // state -> row, or -1
    std::vector<std::uint8_t> hasOutput; // state -> whether entries end there (small, stays in cache)
    // Successor entries (see buildShallowRows) with, in the top bit, whether the state has entries.
    std::vector<std::uint32_t> shallowDelta;
    std::size_t shallowRows = 0;
    std::vector<int> shallowRowNode; // row -> state

    template <typename Emit> void shallowWalk(const char16_t* text, std::size_t length, Emit&& emitHits);
};

} // namespace duzi::parser
