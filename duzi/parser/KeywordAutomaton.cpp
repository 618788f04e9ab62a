#include "duzi/parser/KeywordAutomaton.h"

#include "duzi/parser/KeywordAutomaton_p.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>

namespace duzi::parser {

bool isNotLetter(const char16_t& c)
{
    return !((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'));
}

bool isWordSeparator(const char16_t& c)
{
    if (c > 0x7E || c < 0x20)
        return false;
    switch (c) {
    case u'"':
    case u'\'':
    case u'-':
    case u'_':
        return false;
    default:
        break;
    }
    if (c >= u'0' && c <= u'9')
        return false;
    return isNotLetter(c);
}

namespace {

// The automaton's own constants and scratch types, for the walks outside the class.
constexpr int kRoot = KeywordAutomatonPrivate::kRoot;
constexpr int kNoChild = KeywordAutomatonPrivate::kNoChild;
constexpr std::size_t kLanes = KeywordAutomatonPrivate::kLanes;
using LaneHits = KeywordAutomatonPrivate::LaneHits;
using OverlapScratch = KeywordAutomatonPrivate::OverlapScratch;
using ClassView = PagedTable<std::uint16_t>::View;

void removeOverlapsWith(std::vector<KeywordAutomaton::Hit>& hits, OverlapScratch& scratch);

inline char16_t fold(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

} // namespace

namespace {

// Upper bound of dense table entries (4 bytes each) before the sparse form is kept instead.
constexpr std::size_t kDenseBudget = std::size_t(1) << 20;
constexpr std::uint32_t kHasOutput32 = 0x80000000u;
constexpr std::uint16_t kHasOutput16 = 0x8000u;

template <typename Entry, Entry flag, typename Emit>
void denseWalk(const char16_t* text, std::size_t begin, std::size_t end, ClassView classOf,
    const Entry* delta, std::size_t classCount, Emit&& emitHits)
{
    Entry state = 0;
    for (std::size_t p = begin; p < end; ++p) {
        state = delta[std::size_t(state & Entry(~flag)) * classCount + classOf[text[p]]];
        if (state & flag)
            emitHits(p, int(state & Entry(~flag)));
    }
}

// Long texts are walked in four interleaved lanes: each step depends on the previous one, so a single
// walk waits on every table load while four independent walks overlap them. A lane starts one
// keyword length early without reporting, which puts it in the state a single walk would have.
template <typename Entry, Entry flag, typename Emit>
void denseWalkLanes(const char16_t* text, std::size_t length, std::size_t maxKeyword,
    ClassView classOf, const Entry* delta, std::size_t classCount, LaneHits* found,
    Emit&& emitHits)
{
    constexpr std::size_t lanes = kLanes;
    if (length < 4096 || length < 64 * maxKeyword) {
        denseWalk<Entry, flag>(text, 0, length, classOf, delta, classCount, emitHits);
        return;
    }
    std::size_t from[lanes];
    std::size_t report[lanes];
    std::size_t to[lanes];
    for (std::size_t i = 0; i < lanes; ++i) {
        found[i].clear();
        report[i] = length * i / lanes;
        to[i] = length * (i + 1) / lanes;
        from[i] = report[i] > maxKeyword ? report[i] - maxKeyword : 0;
    }
    std::size_t steps = to[0] - from[0];
    for (std::size_t i = 1; i < lanes; ++i)
        steps = std::min(steps, to[i] - from[i]);

    Entry state[lanes] = {};
    for (std::size_t n = 0; n < steps; ++n) {
#pragma GCC unroll 4
        for (std::size_t i = 0; i < lanes; ++i) {
            const std::size_t p = from[i] + n;
            state[i] = delta[std::size_t(state[i] & Entry(~flag)) * classCount + classOf[text[p]]];
            if ((state[i] & flag) && p >= report[i])
                found[i].emplace_back(std::uint32_t(p), std::uint32_t(state[i] & Entry(~flag)));
        }
    }
    for (std::size_t i = 0; i < lanes; ++i) {
        Entry s = state[i];
        for (std::size_t p = from[i] + steps; p < to[i]; ++p) {
            s = delta[std::size_t(s & Entry(~flag)) * classCount + classOf[text[p]]];
            if ((s & flag) && p >= report[i])
                found[i].emplace_back(std::uint32_t(p), std::uint32_t(s & Entry(~flag)));
        }
        for (const auto& f : found[i])
            emitHits(f.first, int(f.second));
    }
}

} // namespace

void KeywordAutomatonPrivate::buildShallowRows(
    const std::vector<std::vector<std::pair<char16_t, int>>>& edges)
{
    const std::size_t rows = std::max<std::size_t>(1, kDenseBudget / classCount);
    shallowRow.assign(nodes.size(), -1);
    shallowDelta.clear();
    std::vector<int> queue;
    queue.reserve(nodes.size());
    queue.push_back(kRoot);
    for (std::size_t q = 0; q < queue.size() && q < rows; ++q) {
        for (const auto& e : edges[std::size_t(queue[q])])
            queue.push_back(e.second);
    }
    const std::size_t count = std::min(rows, queue.size());
    shallowDelta.assign(count * classCount, std::uint32_t(kRoot));
    // Breadth first, so a failure state (shallower) has its full row before the rows that copy it.
    for (std::size_t r = 0; r < count; ++r) {
        const int n = queue[r];
        shallowRow[std::size_t(n)] = std::int32_t(r);
        std::uint32_t* row = shallowDelta.data() + r * classCount;
        if (n != kRoot) {
            const std::uint32_t* failRow = shallowDelta.data()
                + std::size_t(shallowRow[std::size_t(nodes[std::size_t(n)].fail)]) * classCount;
            std::copy(failRow, failRow + classCount, row);
        }
        for (const auto& e : edges[std::size_t(n)])
            row[classOf[e.first]] = e.second;
    }
    // Entries name positions, not states: a state with a row by where its row starts, any other as the
    // size of the rows plus its number. The walk then needs no lookup of the row between two steps.
    shallowRows = count;
    shallowRowNode.assign(queue.begin(), queue.begin() + std::ptrdiff_t(count));
    for (std::uint32_t& entry : shallowDelta) {
        const std::int32_t target = std::int32_t(entry);
        const std::int32_t row = shallowRow[std::size_t(target)];
        entry = std::uint32_t(
            row >= 0 ? std::size_t(row) * classCount : count * classCount + std::size_t(target));
        if (hasOutput[std::size_t(target)])
            entry |= kHasOutput32;
    }
}

void KeywordAutomatonPrivate::buildDense(
    const std::vector<std::vector<std::pair<char16_t, int>>>& edges, bool folded)
{
    dense = false;
    delta.clear();
    shallowRow.clear();
    shallowDelta.clear();
    classOf.reset(0);
    // Classes in character order: the ASCII characters of chat text then sit at the start of every
    // row, a few cache lines per state, however many emoji units follow.
    std::vector<char> used(0x10000, 0);
    for (const auto& list : edges) {
        for (const auto& e : list)
            used[e.first] = 1;
    }
    std::uint32_t classes = 1;
    for (std::uint32_t c = 0; c < 0x10000; ++c) {
        if (used[c])
            classOf.set(char16_t(c), std::uint16_t(classes++));
    }
    if (classes > 0xFFFF) {
        classOf.reset(0);
        return;
    }
    if (folded) {
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            classOf.set(c, classOf[fold(c)]);
    }
    classCount = classes;
    if (nodes.size() * classCount > kDenseBudget) {
        buildShallowRows(edges);
        return;
    }

    // Dense states are numbered breadth first: a failure state's row is complete before the rows
    // that copy it, and the shallow states, where most characters lead, share a few cache lines.
    denseNode.clear();
    denseNode.reserve(nodes.size());
    denseNode.push_back(kRoot);
    for (std::size_t q = 0; q < denseNode.size(); ++q) {
        for (const auto& e : edges[std::size_t(denseNode[q])])
            denseNode.push_back(e.second);
    }
    std::vector<std::uint32_t> denseId(nodes.size(), 0);
    for (std::size_t i = 0; i < denseNode.size(); ++i)
        denseId[std::size_t(denseNode[i])] = std::uint32_t(i);

    delta.assign(nodes.size() * classCount, std::uint32_t(kRoot));
    for (std::size_t i = 0; i < denseNode.size(); ++i) {
        const int n = denseNode[i];
        std::uint32_t* row = delta.data() + i * classCount;
        if (n != kRoot) {
            const std::uint32_t* failRow
                = delta.data() + std::size_t(denseId[std::size_t(nodes[std::size_t(n)].fail)]) * classCount;
            std::copy(failRow, failRow + classCount, row);
        }
        for (const auto& e : edges[std::size_t(n)])
            row[classOf[e.first]] = denseId[std::size_t(e.second)];
    }
    for (std::uint32_t& entry : delta) {
        if (nodes[std::size_t(denseNode[entry])].outCount != 0)
            entry |= kHasOutput32;
    }
    delta16.clear();
    if (nodes.size() < 0x8000) {
        delta16.reserve(delta.size());
        for (const std::uint32_t entry : delta)
            delta16.push_back(
                std::uint16_t((entry & ~kHasOutput32) | ((entry & kHasOutput32) ? kHasOutput16 : 0)));
        delta.clear();
        delta.shrink_to_fit();
    }
    dense = true;
}

void KeywordAutomatonPrivate::build()
{
    const bool folded = config.caseInsensitive;

    // Trie with unsorted edge lists first; the root uses the dense table from the start.
    std::vector<std::vector<std::pair<char16_t, int>>> edges(1);
    std::vector<std::vector<std::uint32_t>> own(1);
    rootNext.reset(kRoot);
    maxKeyword = 0;
    for (std::uint32_t k = 0; k < keywords.size(); ++k) {
        maxKeyword = std::max(maxKeyword, keywords[k].text.size());
        int state = kRoot;
        for (char16_t c : keywords[k].text) {
            if (folded)
                c = fold(c);
            int target = kNoChild;
            if (state == kRoot) {
                if (rootNext[c] != kRoot)
                    target = rootNext[c];
            } else {
                for (const auto& e : edges[std::size_t(state)]) {
                    if (e.first == c) {
                        target = e.second;
                        break;
                    }
                }
            }
            if (target == kNoChild) {
                target = int(edges.size());
                edges.emplace_back();
                own.emplace_back();
                if (state == kRoot)
                    rootNext.set(c, target);
                edges[std::size_t(state)].emplace_back(c, target);
            }
            state = target;
        }
        own[std::size_t(state)].push_back(k);
    }

    const std::size_t count = edges.size();
    nodes.assign(count, Node());
    edgeKeys.clear();
    edgeTargets.clear();
    for (std::size_t i = 0; i < count; ++i) {
        auto& list = edges[i];
        std::sort(list.begin(), list.end());
        nodes[i].edgeBegin = std::uint32_t(edgeKeys.size());
        nodes[i].edgeCount = std::uint32_t(list.size());
        for (const auto& e : list) {
            edgeKeys.push_back(e.first);
            edgeTargets.push_back(e.second);
        }
    }

    // Failure links breadth first, children in ascending character order; each state's entries are
    // its own plus those of its failure state, kept in entry order.
    std::vector<std::vector<std::uint32_t>> out(count);
    out[kRoot] = own[kRoot];
    std::deque<int> queue;
    for (const auto& e : edges[kRoot]) {
        nodes[std::size_t(e.second)].fail = kRoot;
        out[std::size_t(e.second)] = own[std::size_t(e.second)];
        std::sort(out[std::size_t(e.second)].begin(), out[std::size_t(e.second)].end(),
            [this](std::uint32_t a, std::uint32_t b) { return entryLess(a, b); });
        queue.push_back(e.second);
    }
    while (!queue.empty()) {
        const int n = queue.front();
        queue.pop_front();
        for (const auto& e : edges[std::size_t(n)]) {
            const int t = e.second;
            queue.push_back(t);
            int f = nodes[std::size_t(n)].fail;
            int target = next(f, e.first);
            while (target == kNoChild) {
                f = nodes[std::size_t(f)].fail;
                target = next(f, e.first);
            }
            nodes[std::size_t(t)].fail = target;
            auto& list = out[std::size_t(t)];
            list = own[std::size_t(t)];
            const auto& inherited = out[std::size_t(target)];
            list.insert(list.end(), inherited.begin(), inherited.end());
            std::sort(list.begin(), list.end(),
                [this](std::uint32_t a, std::uint32_t b) { return entryLess(a, b); });
        }
    }

    outputs.clear();
    hasOutput.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        nodes[i].outBegin = std::uint32_t(outputs.size());
        nodes[i].outCount = std::uint32_t(out[i].size());
        hasOutput[i] = out[i].empty() ? 0 : 1;
        outputs.insert(outputs.end(), out[i].begin(), out[i].end());
    }
    buildDense(edges, folded);
    compiled = true;
    compiledFolded = folded;
}

template <typename Emit>
void KeywordAutomatonPrivate::shallowWalk(const char16_t* text, std::size_t length, Emit&& emitHits)
{
    const bool folded = compiledFolded;
    const ClassView classes = classOf.view();
    const std::int32_t* rows = shallowRow.data();
    const int* rowNode = shallowRowNode.data();
    const Node* states = nodes.data();
    const std::uint8_t* outputs = hasOutput.data();
    const std::uint32_t* delta = shallowDelta.data();
    const std::size_t width = classCount;
    const std::size_t base = shallowRows * width;
    auto stateAt = [&](std::size_t position) {
        return position < base ? rowNode[position / width] : int(position - base);
    };
    // A position below base is where the row of the current state starts, any other is base plus the
    // state; each step within the rows is then one table load. Returns the state reached when it has
    // entries, otherwise -1.
    auto step = [&](std::size_t& position, char16_t raw) -> int {
        if (position < base) {
            // The class table folds A-Z itself when folding is on.
            const std::uint32_t entry = delta[position + classes[raw]];
            position = entry & ~kHasOutput32;
            return (entry & kHasOutput32) ? stateAt(position) : -1;
        }
        int state = int(position - base);
        const char16_t c = folded ? fold(raw) : raw;
        for (;;) {
            const int target = child(state, c);
            if (target != kNoChild) {
                state = target;
                break;
            }
            state = states[state].fail;
            const std::int32_t row = rows[state];
            if (row >= 0) {
                state = stateAt(delta[std::size_t(row) * width + classes[c]] & ~kHasOutput32);
                break;
            }
        }
        position = rows[state] >= 0 ? std::size_t(rows[state]) * width : base + std::size_t(state);
        return outputs[state] ? state : -1;
    };

    const std::size_t start = std::size_t(rows[kRoot]) * width;
    if (length < 2 * maxKeyword + 64) {
        std::size_t position = start;
        for (std::size_t p = 0; p < length; ++p) {
            const int state = step(position, text[p]);
            if (state >= 0)
                emitHits(p, state);
        }
        return;
    }
    // Two interleaved walks, as in denseWalkLanes: each step waits on the one before, so two
    // independent walks overlap their loads. The second starts one keyword length before the middle
    // without reporting, which puts it in the state a single walk would have there.
    const std::size_t middle = length / 2;
    const std::size_t secondFrom = middle - maxKeyword;
    LaneHits& later = laneHits[0];
    later.clear();
    std::size_t first = start;
    std::size_t second = start;
    for (std::size_t n = 0; n < middle; ++n) {
        const int a = step(first, text[n]);
        const std::size_t q = secondFrom + n;
        const int b = step(second, text[q]);
        if (a >= 0)
            emitHits(n, a);
        if (b >= 0 && q >= middle)
            later.emplace_back(std::uint32_t(q), std::uint32_t(b));
    }
    for (std::size_t q = secondFrom + middle; q < length; ++q) {
        const int b = step(second, text[q]);
        if (b >= 0)
            later.emplace_back(std::uint32_t(q), std::uint32_t(b));
    }
    for (const auto& hit : later)
        emitHits(hit.first, int(hit.second));
}

KeywordAutomaton::KeywordAutomaton()
    : d(std::make_unique<KeywordAutomatonPrivate>())
{
}

KeywordAutomaton::~KeywordAutomaton() = default;

const KeywordAutomaton::Config& KeywordAutomaton::config() const
{
    return d->config;
}

void KeywordAutomaton::setAllowOverlaps(bool allow)
{
    d->config.allowOverlaps = allow;
}

void KeywordAutomaton::setWholeWordsOnly(bool wholeWords)
{
    d->config.wholeWordsOnly = wholeWords;
}

void KeywordAutomaton::setCaseInsensitive(bool caseInsensitive)
{
    d->config.caseInsensitive = caseInsensitive;
}

void KeywordAutomaton::setBoundaryTest(BoundaryTest isBoundary)
{
    d->config.isBoundary = isBoundary ? std::move(isBoundary) : BoundaryTest(isNotLetter);
}

std::u16string_view KeywordAutomatonPrivate::storeText(const std::u16string& text)
{
    constexpr std::size_t blockUnits = 2048;
    if (textUsed + text.size() > textCapacity) {
        textCapacity = std::max(blockUnits, text.size());
        textBlocks.push_back(std::make_unique<char16_t[]>(textCapacity));
        textUsed = 0;
    }
    char16_t* at = textBlocks.back().get() + textUsed;
    std::copy(text.begin(), text.end(), at);
    textUsed += text.size();
    return std::u16string_view(at, text.size());
}

std::vector<std::uint32_t>::const_iterator KeywordAutomatonPrivate::textPosition(
    int kind, std::u16string_view text) const
{
    return std::lower_bound(byText.begin(), byText.end(), std::make_pair(kind, text),
        [this](std::uint32_t number, const std::pair<int, std::u16string_view>& wanted) {
            const Keyword& k = keywords[number];
            return k.kind != wanted.first ? k.kind < wanted.first : k.text < wanted.second;
        });
}

void KeywordAutomaton::insert(const std::u16string& keyword, int kind)
{
    if (keyword.empty())
        return;
    Keyword entry;
    entry.kind = kind;
    entry.number = unsigned(d->keywords.size());
    entry.text = d->storeText(keyword);
    const auto position = d->textPosition(kind, entry.text);
    d->byText.insert(position, entry.number);
    d->keywords.push_back(entry);
    d->compiled = false;
}

bool KeywordAutomaton::contains(const std::u16string& keyword, int kind) const
{
    const auto it = d->textPosition(kind, keyword);
    return it != d->byText.end() && d->keywords[*it].kind == kind && d->keywords[*it].text == keyword;
}

std::size_t KeywordAutomaton::keywordCount() const
{
    return d->keywords.size();
}

std::size_t KeywordAutomaton::nodeCount() const
{
    return d->compiled ? d->nodes.size() : 0;
}

std::vector<KeywordAutomaton::Hit> KeywordAutomaton::search(const std::u16string& text)
{
    return search(text.data(), text.size());
}

std::vector<KeywordAutomaton::Hit> KeywordAutomaton::search(const char16_t* text, std::size_t length)
{
    std::vector<Hit>& raw = d->rawHits;
    search(text, length, raw);
    std::vector<Hit> hits(raw.begin(), raw.end());
    raw.clear();
    if (raw.capacity() > (std::size_t(1) << 22))
        raw.shrink_to_fit();
    return hits;
}

void KeywordAutomaton::search(const char16_t* text, std::size_t length, std::vector<Hit>& hits)
{
    KeywordAutomatonPrivate& m = *d;
    if (!m.compiled || m.compiledFolded != m.config.caseInsensitive)
        m.build();

    hits.clear();
    if (length == 0 || m.keywords.empty())
        return;

    const KeywordAutomatonPrivate::Node* nodes = m.nodes.data();
    auto emitHits = [&](std::size_t p, const KeywordAutomatonPrivate::Node& node) {
        for (std::uint32_t i = 0; i < node.outCount; ++i) {
            const Keyword& k = m.keywords[m.outputs[node.outBegin + i]];
            hits.push_back(Hit { unsigned(p + 1 - k.text.size()), unsigned(p), k.text, k.number, k.kind });
        }
    };

    const bool folded = m.compiledFolded;
    const PagedTable<std::int32_t>::View rootNext = m.rootNext.view();
    int state = kRoot;
    if (m.dense) {
        auto emitState = [&](std::size_t p, int s) { emitHits(p, nodes[m.denseNode[std::size_t(s)]]); };
        if (!m.delta16.empty()) {
            denseWalkLanes<std::uint16_t, kHasOutput16>(text, length, m.maxKeyword, m.classOf.view(),
                m.delta16.data(), m.classCount, m.laneHits, emitState);
        } else {
            denseWalkLanes<std::uint32_t, kHasOutput32>(text, length, m.maxKeyword, m.classOf.view(),
                m.delta.data(), m.classCount, m.laneHits, emitState);
        }
    }
    if (!m.dense && !m.shallowRow.empty()) {
        auto emitNode = [&](std::size_t p, int s) { emitHits(p, nodes[s]); };
        m.shallowWalk(text, length, emitNode);
    }
    for (std::size_t p = 0; !m.dense && m.shallowRow.empty() && p < length; ++p) {
        char16_t c = text[p];
        if (folded)
            c = fold(c);
        for (;;) {
            if (state == kRoot) {
                state = rootNext[c];
                break;
            }
            const int target = m.child(state, c);
            if (target != kNoChild) {
                state = target;
                break;
            }
            state = nodes[state].fail;
        }
        if (nodes[state].outCount != 0)
            emitHits(p, nodes[state]);
    }

    if (m.config.wholeWordsOnly) {
        const BoundaryTest& isBoundary = m.config.isBoundary;
        hits.erase(std::remove_if(hits.begin(), hits.end(),
                       [&](const Hit& h) {
                           if (h.start > 0 && !isBoundary(text[h.start - 1]))
                               return true;
                           return std::size_t(h.end) + 1 < length && !isBoundary(text[h.end + 1]);
                       }),
            hits.end());
    }

    if (!m.config.allowOverlaps)
        removeOverlapsWith(hits, m.scratch);
}

namespace {

// Priority order: longer first, then later start. Hits arrive ordered by end position, so within one
// length they are ordered by start already and a counting sort by length gives the whole order, with
// hits of one span next to each other. Every winner seen before a hit is at least as long as the hit,
// so a winner that overlaps it covers its first or its last position: two bit tests decide each span.
// Resolves one group of hits [first, last) that no hit outside it overlaps.
void resolveComponent(const std::vector<KeywordAutomaton::Hit>& hits, std::size_t first, std::size_t last,
    OverlapScratch& scratch)
{
    using Hit = KeywordAutomaton::Hit;
    std::vector<char>& keep = scratch.keep;
    const std::size_t n = last - first;
    if (n == 1) {
        keep[first] = 1;
        return;
    }
    unsigned minStart = hits[first].start;
    unsigned maxEnd = 0;
    unsigned maxLength = 0;
    for (std::size_t i = first; i < last; ++i) {
        const Hit& h = hits[i];
        minStart = std::min(minStart, h.start);
        maxEnd = std::max(maxEnd, h.end);
        maxLength = std::max(maxLength, h.end - h.start);
    }

    std::vector<std::uint32_t>& bucketStart = scratch.bucketStart;
    bucketStart.assign(std::size_t(maxLength) + 2, 0);
    for (std::size_t i = first; i < last; ++i)
        ++bucketStart[hits[i].end - hits[i].start + 1];
    for (std::size_t i = 1; i < bucketStart.size(); ++i)
        bucketStart[i] += bucketStart[i - 1];
    std::vector<std::uint32_t>& order = scratch.order;
    order.resize(n);
    for (std::size_t i = first; i < last; ++i)
        order[bucketStart[hits[i].end - hits[i].start]++] = std::uint32_t(i);

    std::vector<std::uint64_t>& covered = scratch.covered;
    const std::size_t words = (std::size_t(maxEnd - minStart) >> 6) + 1;
    if (covered.size() < words)
        covered.resize(words, 0);
    auto isCovered = [&covered](unsigned p) { return (covered[p >> 6] >> (p & 63)) & 1u; };

    std::size_t k = n;
    while (k > 0) {
        // One group: the hits of one span (walking the order backwards).
        const std::uint32_t top = order[k - 1];
        const unsigned s = hits[top].start;
        const unsigned e = hits[top].end;
        std::size_t g = k - 1;
        while (g > 0 && hits[order[g - 1]].start == s && hits[order[g - 1]].end == e)
            --g;
        const unsigned rs = s - minStart;
        const unsigned re = e - minStart;
        if (!isCovered(rs) && !isCovered(re)) {
            for (unsigned p = rs; p <= re; ++p)
                covered[p >> 6] |= std::uint64_t(1) << (p & 63);
            for (std::size_t j = g; j < k; ++j)
                keep[order[j]] = 1;
        }
        k = g;
    }
    std::fill(covered.begin(), covered.begin() + std::ptrdiff_t(words), 0);
}

void removeOverlapsWith(std::vector<KeywordAutomaton::Hit>& hits, OverlapScratch& scratch)
{
    using Hit = KeywordAutomaton::Hit;
    const std::size_t n = hits.size();
    if (n < 2)
        return;
    const auto byEnd = [](const Hit& a, const Hit& b) { return a.end < b.end; };
    if (!std::is_sorted(hits.begin(), hits.end(), byEnd))
        std::stable_sort(hits.begin(), hits.end(), byEnd);

    // Hits that overlap nothing across a cut are decided apart: the groups between cuts are small in
    // chat text and stay in cache. A cut before hit j: every hit from j on starts after hit j - 1 ends.
    std::vector<std::uint32_t>& cuts = scratch.cuts;
    cuts.clear();
    {
        std::vector<unsigned>& minStart = scratch.minStart;
        minStart.resize(n);
        unsigned m = hits[n - 1].start;
        for (std::size_t i = n; i-- > 0;) {
            m = std::min(m, hits[i].start);
            minStart[i] = m;
        }
        for (std::size_t j = 1; j < n; ++j) {
            if (minStart[j] > hits[j - 1].end)
                cuts.push_back(std::uint32_t(j));
        }
    }
    cuts.push_back(std::uint32_t(n));

    scratch.keep.assign(n, 0);
    std::size_t first = 0;
    for (const std::uint32_t cut : cuts) {
        resolveComponent(hits, first, cut, scratch);
        first = cut;
    }

    // Survivors are disjoint (identical spans aside), so end order is start order.
    const std::vector<char>& keep = scratch.keep;
    std::size_t out = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (keep[i])
            hits[out++] = hits[i];
    }
    hits.resize(out);
}

} // namespace

void removeOverlaps(std::vector<KeywordAutomaton::Hit>& hits)
{
    OverlapScratch scratch;
    removeOverlapsWith(hits, scratch);
}

} // namespace duzi::parser
