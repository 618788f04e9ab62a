/*
 * Checks the parser from text to rendered output: a factory hands out parsers for sets of kinds, a
 * parser turns text into a result that lists its matches, and the result renders them through
 * replacers. The tests fix which kind wins where matches meet, what a parser keeps between calls,
 * and how rendering changes the order of the matches. The factory is global, so the fixtures
 * create it before each test and destroy it afterwards. Escaped output through renderHtml and the
 * cutting of text around covered spans are tested at the end.
 */
#include "duzi/parser/Parser.h"
#include "duzi/parser/EntryPart.h"
#include "duzi/parser/KindReplacers.h"
#include "duzi/parser/NothingReplacer.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/ParserFactory.h"
#include "duzi/parser/RenderHtml.h"
#include "duzi/parser/UncoveredSegments.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace duzi::parser;

namespace {

const QString emDash = QString(QChar(0x2014));

// A comparable copy of the parts of a match that the tests look at. Both positions are inclusive
// and count UTF-16 units: "--" at the start of a text is 0 to 1.
struct Match
{
    int kind;
    QString text;
    int start;
    int end;
    bool operator==(const Match& o) const
    {
        return kind == o.kind && text == o.text && start == o.start && end == o.end;
    }
};

void PrintTo(const Match& m, std::ostream* os)
{
    *os << "{" << m.kind << ", \"" << m.text.toStdString() << "\", " << m.start << ", " << m.end << "}";
}

// Copies the matches in the order the result holds them at that moment. Rendering can change this
// order, so it matters whether the call comes before or after render().
std::vector<Match> matchesOf(const ParseResult& result)
{
    std::vector<Match> out;
    for (const auto& part : result.matches())
        out.push_back({ part.kind, part.text, part.start, part.end });
    return out;
}

class ParserTest : public ::testing::Test
{
protected:
    void SetUp() override { createParserFactory(nullptr, EmojiRenderer()); }
    void TearDown() override { destroyParserFactory(); }

    // Uses the factory's shared parser for these kinds. Words to highlight stay with a parser
    // after the call, so the tests that give words make their own with createParser.
    QString render(
        const std::set<int>& kinds, const QString& text, const ParseOptions& options = ParseOptions())
    {
        return parserFactory()->parser(kinds)->parse(text, options)->render();
    }
};

TEST_F(ParserTest, EmptyTextAndEmptyKindSet)
{
    auto all = parserFactory()->parser({ Link, Typography, Highlight, LinkIcon, HtmlEntity });
    auto empty = all->parse(QString());
    EXPECT_TRUE(empty->matches().empty());
    EXPECT_EQ(empty->render(), QString());

    // Holds something for several kinds, a link, "--", an entity and a line break, so an unchanged
    // result shows that an empty set looks for none of them.
    const QString text = QStringLiteral("see http://example.com -- <b>&amp;\r\n");
    auto none = parserFactory()->parser({})->parse(text);
    EXPECT_TRUE(none->matches().empty());
    EXPECT_EQ(none->render(), text);
}

TEST_F(ParserTest, TextWithoutMatchesRendersUnchanged)
{
    // Near misses: single angle brackets, a bare "&" and a lone hyphen. render() does not escape
    // them either; that is left to renderHtml.
    const QString text = QStringLiteral("a < b & c > d \"q\" - one");
    EXPECT_EQ(render({ Link, Typography, Highlight, LinkIcon }, text), text);
}

TEST_F(ParserTest, LinkAndTypographyEachCoverTheirCharacters)
{
    // The address has 23 characters and fills 5 to 27; the second "--" follows the space at 28.
    const QString text = QStringLiteral("word http://example.com/a--b -- end");
    auto result = parserFactory()->parser({ Link, Typography })->parse(text);
    // "--" inside the link is not looked at.
    EXPECT_EQ(matchesOf(*result),
        (std::vector<Match> { { Link, "http://example.com/a--b", 5, 27 }, { Typography, "--", 29, 30 } }));
    EXPECT_EQ(result->render(),
        "word <a href=\"http://example.com/a--b\">http://example.com/a--b</a> " + emDash + " end");
}

// What link detection finds reaches the anchor replacer: e-mail opens the mail program, and deep
// links that sign in or quit stay plain text.
struct LinkRangeCase
{
    const char* label;
    QString text;
    QString expected;
};

void PrintTo(const LinkRangeCase& c, std::ostream* os)
{
    *os << c.label;
}

// ParserTest brings the factory and render(). WithParamInterface adds only GetParam, whereas
// TestWithParam would bring in a second ::testing::Test base.
class ParserLinkRanges : public ParserTest, public ::testing::WithParamInterface<LinkRangeCase>
{
};

std::vector<LinkRangeCase> linkRangeCases()
{
    return {
        { "e-mail opens the mail program", "mail name@example.com now",
            "mail <a href=\"mailto:name@example.com\">name@example.com</a> now" },
        { "deep link", "see brevont://openroom",
            "see <a href=\"brevont://openroom\">brevont://openroom</a>" },
        { "sign-in link stays plain", "see brevont://login/T0KEN", "see brevont://login/T0KEN" },
        { "web address without scheme", "see www.example.com",
            "see <a href=\"http://www.example.com\">www.example.com</a>" },
    };
}

TEST_P(ParserLinkRanges, ReachTheAnchorReplacer)
{
    const LinkRangeCase& c = GetParam();
    EXPECT_EQ(render({ Link }, c.text), c.expected) << c.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, ParserLinkRanges, ::testing::ValuesIn(linkRangeCases()),
    testsupport::rowNamedBy(&LinkRangeCase::label));

TEST_F(ParserTest, NothingReplacerKeepsLinksAndShieldsThem)
{
    ParseOptions options;
    // The link is still matched and holds its text against the other kinds, but is written out as
    // it stands. So "--" and "&lt;&lt;" inside it survive, while the "--" outside becomes a dash.
    options.replacers[Link] = NothingReplacer();
    const QString text = QStringLiteral("x http://a.com/--/&lt;&lt; y -- z");
    EXPECT_EQ(render({ Link, Typography }, text, options), "x http://a.com/--/&lt;&lt; y " + emDash + " z");
}

TEST_F(ParserTest, MatchesListLinksFirstUntilRendered)
{
    auto result
        = parserFactory()->parser({ Link, Typography })->parse(QStringLiteral("a -- b http://x.com c"));
    // Parse order goes by kind: the link at 7 comes before the hyphens at 2.
    const std::vector<Match> parseOrder { { Link, "http://x.com", 7, 18 }, { Typography, "--", 2, 3 } };
    EXPECT_EQ(matchesOf(*result), parseOrder);
    // Called for its side effect: rendering puts the matches in order of position. Code that
    // relies on the order by kind has to read them first.
    result->render();
    EXPECT_EQ(matchesOf(*result), (std::vector<Match> { parseOrder[1], parseOrder[0] }));
}

TEST_F(ParserTest, PositionsCountUtf16UnitsAfterAnEmojiOutsideTheBmp)
{
    const QString text = QString::fromUtf8("\xF0\x9F\x98\x80 -- x");
    auto result = parserFactory()->parser({ Typography })->parse(text);
    // The emoji counts as two units and the space is at 2, so the hyphens start at 3.
    EXPECT_EQ(matchesOf(*result), (std::vector<Match> { { Typography, "--", 3, 4 } }));
    EXPECT_EQ(result->render(), QString::fromUtf8("\xF0\x9F\x98\x80 ") + emDash + " x");
}

TEST_F(ParserTest, SharedParserPerKindSetAndOwnParsersAreNew)
{
    ParserFactory* factory = parserFactory();
    const auto a = factory->parser({ Link, Typography });
    const auto b = factory->parser({ Typography, Link });
    // The kinds form a std::set, so the order in which they are written makes no difference to the
    // parser found.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), factory->parser({ Link }).get());
    auto own1 = factory->createParser({ Link, Typography });
    auto own2 = factory->createParser({ Link, Typography });
    // Both parsers are held at the same time, so different addresses do mean different objects.
    EXPECT_NE(own1.get(), own2.get());
    EXPECT_NE(own1.get(), a.get());
    EXPECT_EQ(own1->kinds(), (std::set<int> { Link, Typography }));
    // Unknown kinds have no sequence.
    EXPECT_EQ(factory->createParser({ 9, -1 })->kinds(), std::set<int>());
}

TEST_F(ParserTest, HighlightWholeWordsLastsOneCall)
{
    auto parser = parserFactory()->createParser({ Link, Highlight });
    ParseOptions options;
    options.words[Highlight] = QStringList { QStringLiteral("cat") };
    options.replacers[Highlight] = NothingReplacer();
    // Applies to the calls given these options and is not kept by the parser, unlike the words.
    // The full stop after "cat" counts as a word end.
    options.wholeWords = true;
    struct Case
    {
        QString text;
        int count;
    };
    for (const Case& c : { Case { "a cat.", 1 }, Case { "cats", 0 }, Case { "concat", 0 } })
        EXPECT_EQ(parser->parse(c.text, options)->matches().size(), std::size_t(c.count))
            << c.text.toStdString();
    // Words stay with the parser: found again without being given.
    const auto later = parser->parse(QStringLiteral("cats"));
    // Parsed without options, "cats" now matches in its first three letters, which whole-word
    // search refused above.
    EXPECT_EQ(matchesOf(*later), (std::vector<Match> { { Highlight, "cat", 0, 2 } }));
}

TEST_F(ParserTest, HighlightWordsAreFoundInAnyLetterCase)
{
    auto parser = parserFactory()->createParser({ Highlight });
    ParseOptions options;
    options.words[Highlight] = QStringList { QStringLiteral("Bob") };
    // The argument becomes the background colour. The spans keep the letters of the text, not
    // those of the given word.
    options.arguments[Highlight] = { QStringLiteral("#ff0") };
    EXPECT_EQ(parser->parse(QStringLiteral("hi BOB and bob"), options)->render(),
        "hi <span style=\"background-color:#ff0;\">BOB</span> and <span "
        "style=\"background-color:#ff0;\">bob</span>");
}

// Giving the same word again (in one call or in later calls) must not repeat text in the output.
TEST_F(ParserTest, RepeatedWordsNeverDuplicateText)
{
    auto parser = parserFactory()->createParser({ Typography, Highlight });
    ParseOptions options;
    options.words[Highlight] = QStringList { QStringLiteral("cat"), QStringLiteral("cat") };
    options.arguments[Highlight] = { QStringLiteral("red") };
    const QString expected = "hello <span style=\"background-color:red;\">cat</span> world";
    // Each round gives the word twice more to the same parser, so a word stored repeatedly would
    // show up as extra matches.
    for (int call = 0; call < 3; ++call) {
        auto result = parser->parse(QStringLiteral("hello cat world"), options);
        EXPECT_EQ(result->matches().size(), 1u);
        EXPECT_EQ(result->render(), expected);
    }

    // One keyword in two kinds gives two entries with one span; the text is still written once.
    options.words[Highlight] = QStringList { QStringLiteral("--") };
    auto both = parser->parse(QStringLiteral("a -- b"), options);
    EXPECT_EQ(both->matches().size(), 2u);
    EXPECT_EQ(both->render(), "a " + emDash + " b");
}

TEST_F(ParserTest, WordOfAKindWithoutSequenceOrReplacerIsLeftAsItIs)
{
    // The parser has no highlight sequence to add the word to. It must ignore the word without
    // disturbing its own kind.
    auto parser = parserFactory()->createParser({ Typography });
    ParseOptions options;
    options.words[Highlight] = QStringList { QStringLiteral("x") };
    EXPECT_EQ(parser->parse(QStringLiteral("a x -- b"), options)->render(), "a x " + emDash + " b");
}

struct TypographyCase
{
    // Also used as the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    QString text;
    QString expected;
};

void PrintTo(const TypographyCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypographyTable : public ::testing::TestWithParam<TypographyCase>
{
protected:
    void SetUp() override { createParserFactory(nullptr, EmojiRenderer()); }
    void TearDown() override { destroyParserFactory(); }
};

TEST_P(TypographyTable, Renders)
{
    EXPECT_EQ(parserFactory()->parser({ Typography })->parse(GetParam().text)->render(), GetParam().expected);
}

// With three hyphens the last two join and the first stays. "\r\n" is one break, but "\n\r" is
// two, which is why the LfAndCr row ends in a double <br>. Guillemets are recognised both in plain
// and in escaped form; a single angle bracket is left alone.
INSTANTIATE_TEST_SUITE_P(Table, TypographyTable,
    ::testing::Values(TypographyCase { "TwoHyphens", "a--b", "a" + emDash + "b" },
        TypographyCase { "ThreeHyphens", "---", "-" + emDash },
        TypographyCase { "FourHyphens", "----", emDash + emDash },
        TypographyCase { "CrLfIsOneBreak", "a\r\nb", "a<br>b" },
        TypographyCase { "LfAndCr", "a\nb\rc\n\r", "a<br>b<br>c<br><br>" },
        TypographyCase { "EscapedGuillemets", "&lt;&lt;x&gt;&gt;", QString(QChar(0xAB)) + "x" + QChar(0xBB) },
        TypographyCase { "PlainGuillemets", "<<x>>", QString(QChar(0xAB)) + "x" + QChar(0xBB) },
        TypographyCase { "SingleAngles", "<x>", "<x>" }),
    [](const ::testing::TestParamInfo<TypographyCase>& info) { return std::string(info.param.name); });

TEST_F(ParserTest, HtmlEntitiesDecodeOnlyKnownLowerCaseKeys)
{
    auto parser = parserFactory()->parser({ HtmlEntity });
    // Decoding happens once: "&amp;amp;" becomes "&amp;", and the result is not looked at again.
    EXPECT_EQ(
        parser->parse(QStringLiteral("&lt;b&gt; &amp;amp; &quot;q&quot;"))->render(), "<b> &amp; \"q\"");
    // Found through case folding, but the table has no such key.
    auto upper = parser->parse(QStringLiteral("&GT;"));
    EXPECT_EQ(upper->matches().size(), 1u);
    EXPECT_EQ(upper->render(), "&GT;");
}

TEST_F(ParserTest, LinkIconStandsBeforeEveryAnchor)
{
    ParseOptions options;
    // The image data, then width and height, in the order in which they appear in the tag.
    options.arguments[LinkIcon] = { QStringLiteral("DATA"), 16, 16 };
    // The trailing space belongs to the icon and keeps it apart from the anchor.
    const QString icon = "<img src=\"data:image/pixmap;base64,DATA\" width=16 height=16 align=\"bottom\"/> ";
    EXPECT_EQ(render({ LinkIcon }, QStringLiteral("<a href=\"x\">x</a> and <a href=\"y\">y</a>"), options),
        icon + "<a href=\"x\">x</a> and " + icon + "<a href=\"y\">y</a>");
}

TEST_F(ParserTest, RenderHtmlEscapesPlainTextAndNeverDecodesEntities)
{
    const QString plain = QStringLiteral("<b>hi</b> http://a.com/?q=1&r=2 -- &lt; <<x>> \"");
    // The "&" is escaped in the href as well as in the visible address. "&lt;" in the input is
    // taken as literal text and comes out as "&amp;lt;", even though HtmlEntity is among the
    // kinds.
    const QString expected
        = "&lt;b&gt;hi&lt;/b&gt; <a href=\"http://a.com/?q=1&amp;r=2\">http://a.com/?q=1&amp;r=2</a> "
        + emDash + " &amp;lt; " + QChar(0xAB) + "x" + QChar(0xBB) + " &quot;";
    EXPECT_EQ(renderHtml(plain, { Link, Typography, HtmlEntity }), expected);

    auto own = parserFactory()->createParser({ Link, Typography, HtmlEntity });
    EXPECT_EQ(renderHtml(*own, plain), expected);

    // Without a factory the text still comes out escaped. TearDown then destroys the factory a
    // second time, so destroyParserFactory has to accept a call when none exists.
    destroyParserFactory();
    EXPECT_EQ(renderHtml(QStringLiteral("<i>"), { Link }), "&lt;i&gt;");
}

using UncoveredSpans = std::vector<std::pair<int, int>>;
using UncoveredSegs = std::vector<std::pair<int, QString>>;

struct UncoveredCase
{
    const char* name;
    QString text;
    // Inclusive first and last positions, in ascending order of their start.
    UncoveredSpans spans;
    UncoveredSegs expected;
};

void PrintTo(const UncoveredCase& c, std::ostream* os)
{
    *os << c.name;
}

class UncoveredSegmentRows : public ::testing::TestWithParam<UncoveredCase>
{
};

std::vector<UncoveredCase> uncoveredCases()
{
    // In the Middle row the span 6 to 8 removes "cat" and the rest resumes at 9. Touching spans
    // leave no empty segment between them. A span that repeats or lies inside an earlier one must
    // not move the position back, or text would be given out twice. An end beyond the text counts
    // as the end of the text.
    return {
        { "NoSpans", "hello", {}, { { 0, "hello" } } },
        { "EmptyText", "", {}, {} },
        { "Middle", "hello cat world", { { 6, 8 } }, { { 0, "hello " }, { 9, " world" } } },
        { "TouchingSpans", "abcd", { { 0, 1 }, { 2, 3 } }, {} },
        { "SpanAtEnd", "abcd", { { 2, 3 } }, { { 0, "ab" } } },
        { "RepeatedSpanSkipped", "hello cat world", { { 6, 8 }, { 6, 8 } },
            { { 0, "hello " }, { 9, " world" } } },
        { "SpanInsideEarlierSkipped", "abcdef", { { 1, 4 }, { 2, 3 } }, { { 0, "a" }, { 5, "f" } } },
        { "SpanPastEndClamped", "abc", { { 1, 10 } }, { { 0, "a" } } },
    };
}

TEST_P(UncoveredSegmentRows, Table)
{
    const UncoveredCase& c = GetParam();
    UncoveredSegs got;
    // Turned into pairs, which can be compared and which GoogleTest can print.
    for (const auto& s : uncoveredSegments(c.text, c.spans))
        got.emplace_back(s.start, s.text);
    EXPECT_EQ(got, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Texts, UncoveredSegmentRows, ::testing::ValuesIn(uncoveredCases()),
    testsupport::rowNamedBy(&UncoveredCase::name));

} // namespace
