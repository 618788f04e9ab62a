#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EmojiImageHtml.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/Parser.h"
#include "duzi/parser/ParserFactory.h"
#include "tests/support/TestNames.h"

#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

using namespace duzi::parser;
using duzi::emojione::EmojiStorage;

namespace {

const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, two UTF-16 units
const QString tongue = QString::fromUtf8("\xF0\x9F\x98\x9B"); // U+1F61B
const QString heart = QString(QChar(0x2764));

class EmojiKindsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        storage_ = std::make_unique<EmojiStorage>(QStringLiteral(":/test/parser/emoji/"));
        ASSERT_NE(storage_->emojiByText(grinning), nullptr) << "fixture not loaded";
        createParserFactory(storage_.get(), emojiImageHtml);
    }
    void TearDown() override
    {
        destroyParserFactory();
        storage_.reset();
    }

    std::unique_ptr<EmojiStorage> storage_;
};

TEST_F(EmojiKindsTest, EmojiRendersAsInlineImageOrUrl)
{
    auto parser = parserFactory()->parser({ Emoji });
    ParseOptions options;
    options.arguments[Emoji] = { false, 20, 20 };
    EXPECT_EQ(parser->parse("a" + grinning + "b", options)->render(),
        "a<img src=\"emote://emoji?codepoint=1f600\" width=\"20\" height=\"20\" >b");

    options.arguments[Emoji] = { true, 20, 20 };
    const QString html = parser->parse(grinning, options)->render();
    const QRegularExpression inlineImage(
        QStringLiteral("^<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\" width=\"20\" height=\"20\">$"));
    const auto m = inlineImage.match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    const QImage image = QImage::fromData(QByteArray::fromBase64(m.captured(1).toLatin1()), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(20, 20));
}

// The renderer's HTML is kept per emoji, size and flag: a repeated emoji is drawn once.
TEST_F(EmojiKindsTest, EmojiHtmlIsRenderedOncePerEmojiSizeAndFlag)
{
    int calls = 0;
    destroyParserFactory();
    createParserFactory(
        storage_.get(), [&calls](duzi::emojione::Emoji* emoji, const QSize& size, bool inlineImage) {
            ++calls;
            return QStringLiteral("[%1 %2 %3]").arg(emoji->unicode()).arg(size.width()).arg(inlineImage);
        });
    auto parser = parserFactory()->parser({ Emoji });
    ParseOptions options;
    options.arguments[Emoji] = { false, 20, 20 };
    EXPECT_EQ(parser->parse(grinning + grinning, options)->render(), "[1f600 20 0][1f600 20 0]");
    EXPECT_EQ(parser->parse(grinning, options)->render(), "[1f600 20 0]");
    EXPECT_EQ(calls, 1);
    options.arguments[Emoji] = { true, 16, 16 };
    EXPECT_EQ(parser->parse(grinning, options)->render(), "[1f600 16 1]");
    options.arguments[Emoji] = { true };
    EXPECT_EQ(parser->parse(tongue, options)->render(), "[1f61b -1 1]");
    EXPECT_EQ(calls, 3);
}

// Emoji HTML is looked up by the matched keyword's position; a parser that outlives its factory, or a
// word given at parse time, has no position the current factory knows and goes by the text.
TEST_F(EmojiKindsTest, EmojiHtmlWithoutAKnownKeywordPositionGoesByText)
{
    auto parser = parserFactory()->createParser({ Emoji });
    ParseOptions options;
    options.arguments[Emoji] = { false, 20, 20 };
    EXPECT_EQ(parser->parse(grinning, options)->render(),
        "<img src=\"emote://emoji?codepoint=1f600\" width=\"20\" height=\"20\" >");

    destroyParserFactory();
    createParserFactory(storage_.get(),
        [](duzi::emojione::Emoji* emoji, const QSize&, bool) { return "[" + emoji->unicode() + "]"; });
    options.words[Emoji] = QStringList { QStringLiteral("zz") };
    EXPECT_EQ(parser->parse("zz " + grinning + tongue, options)->render(), "zz [1f600][1f61b]");
    auto fresh = parserFactory()->parser({ Emoji });
    EXPECT_EQ(fresh->parse("zz " + grinning, options)->render(), "zz [1f600]");
}

// The HTML cache is bounded by the text it holds: thousands of small entries all stay (a catalogue's
// worth is never drawn twice), while large ones make it start over and still render correctly.
TEST_F(EmojiKindsTest, EmojiHtmlCacheKeepsManySmallEntriesAndBoundsLargeOnes)
{
    int calls = 0;
    int bigUnits = 0;
    destroyParserFactory();
    createParserFactory(storage_.get(),
        [&calls, &bigUnits](duzi::emojione::Emoji* emoji, const QSize& size, bool inlineImage) {
            ++calls;
            if (bigUnits > 0)
                return emoji->unicode() + QString(bigUnits, QLatin1Char('x'));
            return QStringLiteral("[%1 %2 %3]").arg(emoji->unicode()).arg(size.width()).arg(inlineImage);
        });
    ParserFactory* factory = parserFactory();
    const int sizes = 3000;
    for (int round = 0; round < 2; ++round) {
        for (int w = 1; w <= sizes; ++w)
            ASSERT_EQ(
                factory->emojiHtml(grinning, QSize(w, w), false), QStringLiteral("[1f600 %1 0]").arg(w));
    }
    EXPECT_EQ(calls, sizes);

    calls = 0;
    bigUnits = 3 << 20;
    EXPECT_TRUE(factory->emojiHtml(grinning, QSize(7, 7), true).startsWith("1f600x"));
    EXPECT_TRUE(factory->emojiHtml(tongue, QSize(7, 7), true).startsWith("1f61bx"));
    EXPECT_TRUE(factory->emojiHtml(grinning, QSize(7, 7), true).startsWith("1f600x"));
    EXPECT_EQ(calls, 3) << "two large entries over the budget cannot both stay";
}

TEST_F(EmojiKindsTest, EmojiImageHtmlWithoutSize)
{
    auto* emoji = storage_->emojiByText(heart);
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emojiImageHtml(emoji, QSize(-1, -1), false), "<img src=\"emote://emoji?codepoint=2764\">");
    EXPECT_TRUE(emojiImageHtml(emoji, QSize(-1, -1), true).startsWith("<img src=\"data:image/png;base64,i"));
    EXPECT_EQ(emojiImageHtml(nullptr, QSize(20, 20), true), QString());
}

TEST_F(EmojiKindsTest, PositionsCountUtf16UnitsAndLinksComeFirst)
{
    auto parser = parserFactory()->parser({ Link, Emoji });
    ParseOptions options;
    options.replacers[Emoji] = [](const QString& text, const QVector<QVariant>&) { return "[" + text + "]"; };
    auto result = parser->parse(grinning + " http://x.com " + tongue, options);
    auto matches = result->matches();
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[0].kind, Link);
    EXPECT_EQ(matches[0].start, 3);
    EXPECT_EQ(matches[0].end, 14);
    EXPECT_EQ(matches[1].kind, Emoji);
    EXPECT_EQ(matches[1].start, 0);
    EXPECT_EQ(matches[1].end, 1);
    EXPECT_EQ(matches[2].start, 16);
    EXPECT_EQ(matches[2].end, 17);
    EXPECT_EQ(
        result->render(), "[" + grinning + "] <a href=\"http://x.com\">http://x.com</a> [" + tongue + "]");
    matches = result->matches();
    EXPECT_EQ(matches[0].kind, Emoji);
    EXPECT_EQ(matches[1].kind, Link);
}

struct AsciiSmileyCase
{
    const char* label;
    QString text;
    QString expected;
};

void PrintTo(const AsciiSmileyCase& c, std::ostream* os)
{
    *os << c.label;
}

class AsciiSmileys : public EmojiKindsTest, public ::testing::WithParamInterface<AsciiSmileyCase>
{
};

std::vector<AsciiSmileyCase> asciiSmileyCases()
{
    return {
        { "tongue", ":P", tongue },
        { "tongue in lower case", ":p", tongue },
        // Found through "x-p", but no alias is written "X-p".
        { "a case nobody wrote", "X-p", "X-p" },
        { "two spellings of one alias", "x-p X-P", tongue + " " + tongue },
        // Keywords are folded too, so a capital-only alias is reachable; its lower-case form is no alias.
        { "capital-only alias", ":D", grinning },
        { "lower case of a capital-only alias", ":d", ":d" },
        { "heart", "I <3 it", "I " + heart + " it" },
        // Escaped text no longer holds the smiley.
        { "escaped heart", "I &lt;3 it", "I &lt;3 it" },
    };
}

TEST_P(AsciiSmileys, RenderAsTheirEmoji)
{
    const AsciiSmileyCase& c = GetParam();
    auto parser = parserFactory()->parser({ AsciiEmoji });
    auto result = parser->parse(c.text);
    EXPECT_EQ(result->render(), c.expected) << c.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, AsciiSmileys, ::testing::ValuesIn(asciiSmileyCases()),
    testsupport::rowNamedBy(&AsciiSmileyCase::label));

TEST_F(EmojiKindsTest, FoldedAliasesAreMatchedOnce)
{
    auto parser = parserFactory()->parser({ AsciiEmoji });
    // ":P" and ":p" fold to one keyword; the match is still listed once.
    EXPECT_EQ(parser->parse(QStringLiteral(":P"))->matches().size(), 1u);
}

TEST_F(EmojiKindsTest, MatchListsWithoutArgumentsNeverRender)
{
    auto parser = parserFactory()->parser({ Link, Emoji, AsciiEmoji });
    auto result = parser->parse(":p " + grinning);
    auto matches = result->matches();
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].kind, AsciiEmoji);
    EXPECT_EQ(matches[1].kind, Emoji);
    EXPECT_TRUE(matches[1].arguments.isEmpty());
}

} // namespace
