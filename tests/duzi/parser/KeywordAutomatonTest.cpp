/*
 * Checks a search for many keywords at once, both against hand-written tables and against
 * referenceSearch(), a slow and literal version of the same rules. Hits carry inclusive start and
 * end positions in UTF-16 units; spans() reduces them to plain tuples so that whole result lists,
 * order included, can be compared. Automatons are never shared between tests, but several tests
 * insert keywords or switch options after a search, and the next search has to reflect that. The
 * random tests use fixed seeds, so a failing input comes back on the next run.
 */
#include "duzi/parser/KeywordAutomaton.h"
#include "tests/support/TestNames.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using duzi::parser::isNotLetter;
using duzi::parser::isWordSeparator;
using duzi::parser::KeywordAutomaton;

namespace {

// A UTF-16 text as part of a test name.
std::string utf16Name(const std::u16string& text)
{
    return testsupport::verbatimName(QString::fromStdU16String(text).toStdString());
}

using Span = std::tuple<std::u16string, unsigned, unsigned>;

// Copies each keyword out of the hit, which only views the automaton's text, so the result may
// outlive the automaton. This matters where the automaton is a local of the test. Number and kind
// are dropped; tests that need them read the hits directly.
std::vector<Span> spans(const std::vector<KeywordAutomaton::Hit>& hits)
{
    std::vector<Span> out;
    for (const auto& h : hits)
        out.emplace_back(std::u16string(h.keyword), h.start, h.end);
    return out;
}

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
struct SearchCase
{
    const char* name;
    std::vector<std::u16string> keywords;
    std::u16string text;
    bool allowOverlaps;
    std::vector<Span> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SearchCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeywordAutomatonSearch : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(KeywordAutomatonSearch, FindsExpectedHits)
{
    const SearchCase& c = GetParam();
    KeywordAutomaton automaton;
    // The kind is arbitrary here, since spans() leaves it out.
    for (const auto& k : c.keywords)
        automaton.insert(k, 7);
    automaton.setAllowOverlaps(c.allowOverlaps);
    EXPECT_EQ(spans(automaton.search(c.text)), c.expected);
}

// Without overlaps the longest hit wins and, at equal length, the later start. In "ushers" the hit
// "hers" at 2 to 5 drives out "he" and "she". In "aaaa" the hit 2 to 3 is taken first and removes
// 1 to 2; a removed hit removes nothing itself, so 0 to 1 stays. In "xabcex" the walk has read
// "abc" when "e" rules out "abcd"; it must fall back to "bc" to complete "bce" at 2 to 4.
INSTANTIATE_TEST_SUITE_P(Table, KeywordAutomatonSearch,
    ::testing::Values(
        // At one end position the entries come in text order.
        SearchCase { "UshersOverlapping", { u"he", u"she", u"hers" }, u"ushers", true,
            { { u"he", 2, 3 }, { u"she", 1, 3 }, { u"hers", 2, 5 } } },
        SearchCase { "UshersResolved", { u"he", u"she", u"hers" }, u"ushers", false, { { u"hers", 2, 5 } } },
        SearchCase { "EqualLengthLaterStartWins", { u"aa" }, u"aaa", false, { { u"aa", 1, 2 } } },
        SearchCase { "FourAs", { u"aa" }, u"aaaa", false, { { u"aa", 0, 1 }, { u"aa", 2, 3 } } },
        SearchCase {
            "LineBreakPairWins", { u"\r", u"\n", u"\r\n" }, u"x\r\ny", false, { { u"\r\n", 1, 2 } } },
        SearchCase { "LineBreaksOverlapping", { u"\r", u"\n", u"\r\n" }, u"\r\n", true,
            { { u"\r", 0, 0 }, { u"\n", 1, 1 }, { u"\r\n", 0, 1 } } },
        SearchCase { "ThreeHyphens", { u"--" }, u"---", false, { { u"--", 1, 2 } } },
        SearchCase {
            "FailureLinkAcrossKeywords", { u"abcd", u"bce" }, u"xabcex", true, { { u"bce", 2, 4 } } },
        SearchCase { "EmptyText", { u"a" }, u"", true, {} },
        SearchCase { "NoKeywords", {}, u"abc", false, {} },
        // Positions count UTF-16 units: the emoji before the keyword takes two.
        SearchCase {
            "SurrogatePairBeforeKeyword", { u"cat" }, u"\U0001F600 cat", false, { { u"cat", 3, 5 } } },
        SearchCase {
            "SurrogatePairKeyword", { u"\U0001F600" }, u"a\U0001F600", false, { { u"\U0001F600", 1, 2 } } }),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// Removal goes by span: both "ab" hits cover 1 to 2 and do not count as overlapping each other,
// while the shorter "b" at 2 goes. The number is the order of insertion, counted from 0, and tells
// the twins apart along with the kind.
TEST(KeywordAutomaton, SameKeywordTwiceGivesTwoHitsThatSurviveOverlapRemoval)
{
    KeywordAutomaton automaton;
    automaton.insert(u"ab", 1);
    automaton.insert(u"ab", 2);
    automaton.insert(u"b", 3);
    automaton.setAllowOverlaps(false);
    const auto hits = automaton.search(u"xab");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].start, 1u);
    EXPECT_EQ(hits[1].start, 1u);
    EXPECT_EQ(hits[0].number, 0u);
    EXPECT_EQ(hits[1].number, 1u);
    EXPECT_EQ(hits[0].kind, 1);
    EXPECT_EQ(hits[1].kind, 2);
}

TEST(KeywordAutomaton, EmptyKeywordIsIgnoredAndTakesNoNumber)
{
    KeywordAutomaton automaton;
    automaton.insert(u"", 1);
    automaton.insert(u"x", 4);
    EXPECT_EQ(automaton.keywordCount(), 1u);
    const auto hits = automaton.search(u"x");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].number, 0u);
    EXPECT_EQ(hits[0].kind, 4);
    EXPECT_TRUE(automaton.contains(u"x", 4));
    // The kind passed with the ignored empty keyword must not stick to the keyword inserted next.
    EXPECT_FALSE(automaton.contains(u"x", 1));
}

// contains() answers per kind, for prefixes and extensions of held keywords, in any insert order.
TEST(KeywordAutomaton, ContainsAnswersByKindAndWholeText)
{
    KeywordAutomaton automaton;
    // The order is mixed on purpose: "ab" arrives after the longer "abc" that it begins, "b" lies
    // inside both, and "abc" comes a second time with another kind.
    for (const auto& [text, kind] : std::vector<std::pair<std::u16string, int>> {
             { u"abc", 2 }, { u"ab", 1 }, { u"b", 2 }, { u"abc", 1 }, { u"\U0001F600", 3 }, { u"a", 2 } })
        automaton.insert(text, kind);
    // A kind counts only for the exact text: "ab" with kind 2 is not held although "abc" has that
    // kind, and "abcd" is not held although it extends a keyword. The empty text is never held.
    const struct
    {
        std::u16string text;
        int kind;
        bool held;
    } cases[] = {
        { u"abc", 1, true }, { u"abc", 2, true }, { u"ab", 1, true }, { u"ab", 2, false },
        { u"a", 2, true }, { u"a", 1, false }, { u"abcd", 1, false }, { u"b", 2, true },
        { u"b", 3, false }, { u"\U0001F600", 3, true }, { u"\U0001F600", 2, false }, { u"", 1, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(automaton.contains(c.text, c.kind), c.held)
            << std::string(c.text.begin(), c.text.end()) << " kind " << c.kind;
}

// Hits view the automaton's copy of the keyword: it stays put however many keywords follow.
TEST(KeywordAutomaton, HitTextsStayValidAsManyMoreKeywordsArrive)
{
    KeywordAutomaton automaton;
    automaton.insert(u"first", 0);
    const auto hits = automaton.search(u"the first one");
    ASSERT_EQ(hits.size(), 1u);
    // The address itself is kept, not just the text, because a copy moved elsewhere would still
    // compare equal.
    const char16_t* where = hits[0].keyword.data();
    // Far more text than one block of the store holds, and a keyword longer than a block.
    for (int i = 0; i < 3000; ++i)
        automaton.insert(u"keyword" + std::u16string(1, char16_t(u'a' + i % 26)) + std::u16string(i % 7, u'x'), 1);
    automaton.insert(std::u16string(5000, u'y'), 2);
    EXPECT_EQ(hits[0].keyword, u"first");
    EXPECT_EQ(hits[0].keyword.data(), where);
    // A search after the inserts must report the same address too, so rebuilding the tables may
    // not move the stored keywords.
    const auto later = automaton.search(u"first " + std::u16string(5000, u'y'));
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].keyword.data(), where);
    EXPECT_EQ(later[1].keyword, std::u16string(5000, u'y'));
    EXPECT_TRUE(automaton.contains(u"keywordbx", 1));
    EXPECT_FALSE(automaton.contains(u"keywordbx", 2));
}

// Folding applies to the text and, by our choice, to the keywords too, so a keyword with capitals
// ("AB", ":D") is still found; the hit reports the keyword as inserted.
struct CaseFoldingCase
{
    std::u16string keyword;
    std::u16string text;
    bool found;
};

class KeywordCaseFolding : public ::testing::TestWithParam<CaseFoldingCase>
{
};

std::vector<CaseFoldingCase> caseFoldingCases()
{
    // U+00C4 and U+00E4 differ by 0x20, just as "A" and "a" do, so a fold that only sets that bit
    // without checking the range would wrongly match them.
    return {
        { u"ab", u"AB", true },
        { u"ab", u"Ab", true },
        { u"AB", u"ab", true },
        { u"AB", u"aB", true },
        { u"\u00C4b", u"\u00E4b", false }, // only A-Z fold
        { u"ab", u"ac", false },
    };
}

TEST_P(KeywordCaseFolding, AppliesToTextAndKeywords)
{
    const CaseFoldingCase& c = GetParam();
    KeywordAutomaton automaton;
    automaton.insert(c.keyword, 0);
    // Set after the insert on purpose: folding has to reach keywords that are already held.
    automaton.setCaseInsensitive(true);
    const auto hits = automaton.search(c.text);
    EXPECT_EQ(hits.size(), c.found ? 1u : 0u) << std::string(c.keyword.begin(), c.keyword.end());
    if (!hits.empty()) {
        EXPECT_EQ(hits[0].keyword, c.keyword);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, KeywordCaseFolding, ::testing::ValuesIn(caseFoldingCases()),
    [](const ::testing::TestParamInfo<CaseFoldingCase>& info) {
        // Test names must be unique within a suite, and the keyword alone would repeat: "ab" is
        // used three times.
        return utf16Name(info.param.keyword) + "_In_" + utf16Name(info.param.text);
    });

TEST(KeywordAutomaton, SwitchingCaseFoldingAfterASearchRecompiles)
{

    KeywordAutomaton exact;
    exact.insert(u"ab", 0);
    EXPECT_TRUE(exact.search(u"AB").empty());
    exact.setCaseInsensitive(true); // switching after a search recompiles
    EXPECT_EQ(exact.search(u"AB").size(), 1u);
}

struct WholeWordCase
{
    std::u16string text;
    std::vector<unsigned> starts;
};

class KeywordWholeWords : public ::testing::TestWithParam<WholeWordCase>
{
};

std::vector<WholeWordCase> wholeWordCases()
{
    // The start and end of the text count as boundaries. Apostrophe, hyphen and line break are not
    // separators, so "cat's", "cat-like" and "cat\n" give nothing. In "concat cats" one occurrence
    // fails on the letter before it, the other on the letter after it.
    return {
        { u"a cat, a dog", { 2 } },
        { u"cat", { 0 } },
        { u"cat at start", { 0 } },
        { u"at the end cat", { 11 } },
        { u"cat's", {} },
        { u"cat-like", {} },
        { u"cat\n", {} },
        { u"(cat)", { 1 } },
        { u"concat cats", {} },
    };
}

TEST_P(KeywordWholeWords, AreSeparatedByWordSeparators)
{
    const WholeWordCase& c = GetParam();
    KeywordAutomaton automaton;
    automaton.insert(u"cat", 2);
    // The default test accepts anything but an ASCII letter as a boundary, and with it "cat's" and
    // "cat-like" would be hits.
    automaton.setBoundaryTest(isWordSeparator);
    automaton.setWholeWordsOnly(true);
    std::vector<unsigned> starts;
    for (const auto& h : automaton.search(c.text))
        starts.push_back(h.start);
    EXPECT_EQ(starts, c.starts) << std::string(c.text.begin(), c.text.end());
}

INSTANTIATE_TEST_SUITE_P(Texts, KeywordWholeWords, ::testing::ValuesIn(wholeWordCases()),
    [](const ::testing::TestParamInfo<WholeWordCase>& info) { return utf16Name(info.param.text); });

TEST(KeywordAutomaton, WithoutWholeWordsEveryOccurrenceCounts)
{
    KeywordAutomaton automaton;
    automaton.insert(u"cat", 2);
    automaton.setBoundaryTest(isWordSeparator);
    automaton.setWholeWordsOnly(true);
    // Switching the option off must be enough, even though the boundary test stays installed:
    // "cat" is then found at 3 and at 7.
    automaton.setWholeWordsOnly(false);
    EXPECT_EQ(automaton.search(u"concat cats").size(), 2u);
}

TEST(KeywordAutomaton, WholeWordFilterTestsUnfoldedTextCharacters)
{
    // Default boundary test: anything but an ASCII letter.
    KeywordAutomaton automaton;
    automaton.insert(u"ab", 0);
    automaton.setCaseInsensitive(true);
    automaton.setWholeWordsOnly(true);
    // The digits on both sides are not letters and so are boundaries; in the next text the X
    // before "AB" is a letter and blocks the hit.
    EXPECT_EQ(automaton.search(u"1AB2").size(), 1u);
    EXPECT_TRUE(automaton.search(u"XAB").empty());
}

TEST(KeywordAutomaton, BoundaryTests)
{
    // Double quote, apostrophe, hyphen and underscore are left out, so none of them ends a word.
    const std::u16string separators = u" !#$%&()*+,./:;<=>?@[\\]^`{|}~";
    // The range runs well past ASCII, where no unit is a separator and none is a letter: an
    // accented letter such as U+00C4 counts as a boundary for isNotLetter but not for
    // isWordSeparator.
    for (char16_t c = 0; c < 0x300; ++c) {
        const bool expected = separators.find(c) != std::u16string::npos;
        EXPECT_EQ(isWordSeparator(c), expected) << int(c);
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        EXPECT_EQ(isNotLetter(c), !letter) << int(c);
    }
}

TEST(KeywordAutomaton, KeywordInsertedAfterSearchIsFound)
{
    KeywordAutomaton automaton;
    automaton.insert(u"abc", 0);
    // This search has the automaton compiled, so the insert that follows must make it compile
    // again.
    EXPECT_TRUE(automaton.search(u"xbc").empty());
    // "bc" is made only of existing states; it must still be found through the failure links.
    automaton.insert(u"bc", 1);
    const auto hits = automaton.search(u"abc xbc");
    ASSERT_EQ(hits.size(), 3u);
    // Both first hits end at 2, where "abc" sorts before "bc"; the last one stands without its
    // "a".
    EXPECT_EQ(spans(hits), (std::vector<Span> { { u"abc", 0, 2 }, { u"bc", 1, 2 }, { u"bc", 5, 6 } }));
}

TEST(KeywordAutomaton, OverlapRemovalStaysFastOnManyOverlappingHits)
{
    KeywordAutomaton automaton;
    automaton.insert(u"--", 1);
    automaton.setAllowOverlaps(false);
    // The odd length leaves one hyphen over. There are 200000 overlapping hits; of equal lengths
    // the latest start wins, so 199999 is kept, then 199997, and so on down to 1. That makes
    // 100000 hits, with position 0 uncovered.
    const std::u16string text(200001, u'-');
    const auto begin = std::chrono::steady_clock::now();
    const auto hits = automaton.search(text);
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    ASSERT_EQ(hits.size(), 100000u);
    EXPECT_EQ(hits.front().start, 1u);
    EXPECT_EQ(hits.back().end, 200000u);
    // The kept hits must follow each other without a gap, which also shows that they are in text
    // order.
    for (std::size_t i = 1; i < hits.size(); ++i)
        ASSERT_EQ(hits[i].start, hits[i - 1].end + 1);
    // A quadratic removal would take minutes here.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count(), 5);
}

TEST(KeywordAutomaton, NestedKeywordsKeepLongestAndReportAllWhenOverlapping)
{
    KeywordAutomaton automaton;
    for (const auto* k : { u"a", u"ab", u"abc", u"bc", u"c" })
        automaton.insert(k, 0);
    // Every keyword occurs once in "abc", including "bc" and "c", which are found only as suffixes
    // of a longer match.
    EXPECT_EQ(automaton.search(u"abc").size(), 5u);
    automaton.setAllowOverlaps(false);
    // "abx" breaks off before "abc" is complete, so there the longest hit is "ab" at 4 to 5, and
    // it drives out the "a" inside it.
    EXPECT_EQ(spans(automaton.search(u"abc abx")), (std::vector<Span> { { u"abc", 0, 2 }, { u"ab", 4, 5 } }));
}

// The literal procedure: every occurrence in text order, then removal with a list of removed spans.
std::vector<Span> referenceSearch(
    const std::vector<std::u16string>& keywords, const std::u16string& text, bool allowOverlaps)
{
    struct H
    {
        unsigned start, end;
        std::u16string keyword;
        unsigned number;
    };
    std::vector<H> hits;
    // Here p is the end position of a hit, so the list grows in end order, the order the automaton
    // reports when overlaps are allowed.
    for (std::size_t p = 0; p < text.size(); ++p) {
        std::vector<H> here;
        for (unsigned k = 0; k < keywords.size(); ++k) {
            const auto& w = keywords[k];
            // The length is checked first because the subtraction is unsigned: a keyword of 3
            // units at p = 1 would wrap round. Keywords must not be empty, as an empty one would
            // match everywhere with its end before its start.
            if (w.size() <= p + 1 && text.compare(p + 1 - w.size(), w.size(), w) == 0)
                here.push_back({ unsigned(p + 1 - w.size()), unsigned(p), w, k });
        }
        // Hits that share an end are put in text order, and equal keywords in order of insertion,
        // as the automaton reports them.
        std::sort(here.begin(), here.end(), [](const H& a, const H& b) {
            return a.keyword != b.keyword ? a.keyword < b.keyword : a.number < b.number;
        });
        hits.insert(hits.end(), here.begin(), here.end());
    }
    if (!allowOverlaps) {
        // Only the indices are sorted, longest first and then later start. The hits themselves
        // have to stay in end order, because the binary search below depends on it.
        std::vector<std::size_t> order(hits.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const unsigned la = hits[a].end - hits[a].start, lb = hits[b].end - hits[b].start;
            return la != lb ? la > lb : hits[a].start > hits[b].start;
        });
        // Holds spans, not indices, so equal keywords at one place are kept or dropped together.
        std::set<std::pair<unsigned, unsigned>> removed;
        for (std::size_t i : order) {
            // A hit that has lost must not remove others; this is what lets 0 to 1 survive in
            // "aaaa".
            if (removed.count({ hits[i].start, hits[i].end }))
                continue;
            // Hits are in end order and no keyword is longer than 8, so overlapping ones are near.
            const auto first = std::partition_point(
                hits.begin(), hits.end(), [&](const H& o) { return o.end < hits[i].start; });
            for (auto o = first; o != hits.end() && o->end <= hits[i].end + 8; ++o) {
                // The search above has already passed over hits that end too early, so starting no
                // later than this hit's end is enough to overlap. Hits with the very same span,
                // this one among them, are spared.
                if (o->start <= hits[i].end && (o->start != hits[i].start || o->end != hits[i].end))
                    removed.insert({ o->start, o->end });
            }
        }
        std::vector<H> kept;
        for (const H& h : hits) {
            if (!removed.count({ h.start, h.end }))
                kept.push_back(h);
        }
        std::stable_sort(kept.begin(), kept.end(), [](const H& a, const H& b) { return a.start < b.start; });
        hits = kept;
    }
    std::vector<Span> out;
    for (const H& h : hits)
        out.emplace_back(h.keyword, h.start, h.end);
    return out;
}

// Random keywords over a small alphabet (dense tables, interleaved walk for the long text) and over
// large ones (partial tables, sparse transitions), checked against the literal procedure.
TEST(KeywordAutomaton, MatchesTheLiteralProcedureOnRandomText)
{
    struct Alphabet
    {
        const char* name;
        char16_t first;
        unsigned size;
        unsigned keywordCount;
        unsigned maxLength;
        // A lower bound on the automaton's size, checked after the search, so that the case is
        // sure to build as many states as it is meant to test; 0 asks for nothing.
        std::size_t minStates;
    };
    // The last has tens of thousands of states: partial tables with many states left out.
    const Alphabet alphabets[] = { { "small", u'a', 5, 60, 6, 0 }, { "large", 0x4E00, 3000, 1500, 6, 0 },
        { "many states", 0x4E00, 3000, 9000, 8, 0x8000 } };
    // The sequence of this generator is fixed by the C++ standard, and plain remainders are used
    // rather than a distribution, whose results differ between libraries. The same seed thus gives
    // the same test everywhere.
    std::mt19937 rng(7);
    for (const Alphabet& alphabet : alphabets) {
        auto randomText = [&](std::size_t length) {
            std::u16string s;
            for (std::size_t i = 0; i < length; ++i)
                s.push_back(char16_t(alphabet.first + rng() % alphabet.size));
            return s;
        };
        std::vector<std::u16string> keywords;
        // Lengths run from 1 to maxLength, never 0, and stay within the 8 units that
        // referenceSearch() relies on.
        for (unsigned i = 0; i < alphabet.keywordCount; ++i)
            keywords.push_back(randomText(1 + rng() % alphabet.maxLength));
        std::u16string text = randomText(9000);
        // Plant keywords so that the large alphabet has hits at all, some across lane boundaries.
        for (unsigned i = 0; i < 300; ++i) {
            const auto& k = keywords[rng() % keywords.size()];
            // As many units are overwritten as are put in, so the text keeps its length and the
            // position always leaves room for the whole keyword. A later keyword may overwrite
            // part of an earlier one.
            text.replace(rng() % (text.size() - k.size()), k.size(), k);
        }
        for (const bool overlaps : { true, false }) {
            KeywordAutomaton automaton;
            for (const auto& k : keywords)
                automaton.insert(k, 0);
            automaton.setAllowOverlaps(overlaps);
            EXPECT_EQ(spans(automaton.search(text)), referenceSearch(keywords, text, overlaps))
                << alphabet.name << (overlaps ? " overlapping" : " resolved");
            // Checked after the search, on the automaton that produced the compared hits.
            EXPECT_GE(automaton.nodeCount(), alphabet.minStates) << alphabet.name;
        }
    }
}

// Texts long enough to be walked in two halves, with keywords across the middle and at both ends:
// the hits equal those of the literal procedure whatever the length.
TEST(KeywordAutomaton, TwoHalfWalkMatchesTheLiteralProcedureAroundTheMiddle)
{
    std::mt19937 rng(11);
    auto randomText = [&](std::size_t length) {
        std::u16string s;
        for (std::size_t i = 0; i < length; ++i)
            s.push_back(char16_t(0x4E00 + rng() % 3000));
        return s;
    };
    std::vector<std::u16string> keywords;
    for (unsigned i = 0; i < 1500; ++i)
        keywords.push_back(randomText(1 + rng() % 8));
    for (const bool overlaps : { true, false }) {
        // One automaton serves all 71 lengths, so nothing of an earlier text may linger in a later
        // search.
        KeywordAutomaton automaton;
        for (const auto& k : keywords)
            automaton.insert(k, 0);
        automaton.setAllowOverlaps(overlaps);
        // The range takes in odd and even lengths, so the middle falls both evenly and unevenly.
        for (std::size_t length = 60; length <= 130; ++length) {
            std::u16string text = randomText(length);
            const auto& across = keywords[rng() % keywords.size()];
            const std::size_t middle = length / 2;
            // Puts the keyword's last unit exactly on the middle: with length 60 and 8 units it
            // covers 23 to 30. The min keeps the unsigned subtraction from wrapping. Even at the
            // shortest length the three planted keywords do not touch, as the head ends by 7 and
            // the tail starts no earlier than 52.
            text.replace(middle - std::min(across.size() - 1, middle), across.size(), across);
            const auto& head = keywords[rng() % keywords.size()];
            text.replace(0, head.size(), head);
            const auto& tail = keywords[rng() % keywords.size()];
            text.replace(length - tail.size(), tail.size(), tail);
            ASSERT_EQ(spans(automaton.search(text)), referenceSearch(keywords, text, overlaps))
                << "length " << length << (overlaps ? " overlapping" : " resolved");
        }
    }
}

// The root's table holds only the pages of 256 units that keywords start in: keywords starting at
// both sides of a page edge, at the last unit and in pages apart, in texts whose other characters
// come from held pages and from pages that hold nothing, folded and not.
struct PageCase
{
    const char* name;
    std::vector<std::u16string> keywords;
    std::u16string text;
};

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeywordAutomatonPages : public ::testing::TestWithParam<PageCase>
{
};

TEST_P(KeywordAutomatonPages, MatchTheLiteralProcedure)
{
    const PageCase& c = GetParam();
    // No case has A-Z, so folding changes no hit.
    for (const bool folded : { false, true }) {
        for (const bool overlaps : { true, false }) {
            KeywordAutomaton automaton;
            for (const auto& k : c.keywords)
                automaton.insert(k, 0);
            automaton.setAllowOverlaps(overlaps);
            automaton.setCaseInsensitive(folded);
            const auto found = spans(automaton.search(c.text));
            EXPECT_EQ(found, referenceSearch(c.keywords, c.text, overlaps))
                << (overlaps ? "overlapping" : "resolved") << (folded ? ", folded" : "");
            // Two empty lists would also be equal, so each case has to produce at least one hit.
            EXPECT_FALSE(found.empty());
        }
    }
}

TEST(KeywordAutomaton, FoldingWorksWhenNoKeywordUsesTheFirstPage)
{
    KeywordAutomaton automaton;
    // No keyword starts in units 0 to 255, so the root holds no page for them, yet folding is
    // about A to Z, which lie there. "A" and "Z" in the text must simply lead nowhere.
    automaton.insert(u"\u4E00\u4E01", 0);
    automaton.setCaseInsensitive(true);
    EXPECT_EQ(
        spans(automaton.search(u"A\u4E00\u4E01Z\u4E01")), (std::vector<Span> { { u"\u4E00\u4E01", 1, 2 } }));
}

INSTANTIATE_TEST_SUITE_P(Table, KeywordAutomatonPages,
    ::testing::Values(PageCase { "PageEdge", { u"\u00FFa", u"\u0100b", u"\u01FF" },
                          u"\u00FF\u0100b\u00FEa\u00FFa\u0101\u01FF\u0200\u00FF" },
        PageCase { "LastUnit", { u"\uFFFF", u"x\uFFFF" }, u"\uFFFEx\uFFFF\uFFFF\uFF00" },
        PageCase { "PagesApart", { u"\u0416\u0436", u"\u4E00", u"\U0001F600", u"cat" },
            u"\u0417\u0416\u0436 \u4E01\u4E00 \U0001F601\U0001F600 ca\u0441at cat" },
        PageCase { "OnlyOutsideAscii", { u"\u3042\u3044", u"\u3044" }, u"abc \u3042\u3044\u3046 \u3044" }),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

} // namespace
