/*
 * Checks the functions that turn a matched piece of text, plus a list of arguments, into its
 * rendered form. The link and highlight checks are table driven: a row holds text, arguments and
 * expected output, and a single test body compares them. The other tests call replacers directly,
 * building one from a template or lookup table and then invoking it like a function. No state is
 * shared between tests, so rows and tests can be added in any order.
 */
#include "duzi/parser/KindReplacers.h"
#include "duzi/parser/MappedReplacer.h"
#include "duzi/parser/NothingReplacer.h"
#include "duzi/parser/TemplateReplacer.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

using namespace duzi::parser;

namespace {

struct AnchorCase
{
    // Becomes the last part of the test name as it stands, so it has to be unique in the table and
    // made of letters, digits or underscores, which is all googletest accepts there.
    const char* name;
    QString text;
    QVector<QVariant> arguments;
    QString expected;
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const AnchorCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkAnchorTable : public ::testing::TestWithParam<AnchorCase>
{
};

TEST_P(LinkAnchorTable, Renders)
{
    EXPECT_EQ(linkAnchor(GetParam().text, GetParam().arguments), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LinkAnchorTable,
    ::testing::Values(AnchorCase { "KnownScheme", "https://a.com/x", {},
                          "<a href=\"https://a.com/x\">https://a.com/x</a>" },
        AnchorCase { "SchemeAnyCase", "HTTP://A.com", {}, "<a href=\"HTTP://A.com\">HTTP://A.com</a>" },
        // The visible text stays as written; only the address gains the scheme.
        AnchorCase { "NoScheme", "example.com/a", {}, "<a href=\"http://example.com/a\">example.com/a</a>" },
        AnchorCase { "Colour", "example.com", { QStringLiteral("#123456") },
            "<a href=\"http://example.com\" style=\"color: #123456\">example.com</a>" },
        AnchorCase {
            "EmptyColour", "example.com", { QString() }, "<a href=\"http://example.com\">example.com</a>" },
        // Markers inside the link text are not filled again.
        AnchorCase {
            "MarkersInText", "a.com/%1%2%3", {}, "<a href=\"http://a.com/%1%2%3\">a.com/%1%2%3</a>" },
        // E-mail ranges open the mail program, never the host after "@".
        AnchorCase {
            "Email", "name@example.com", {}, "<a href=\"mailto:name@example.com\">name@example.com</a>" },
        AnchorCase { "EmailSpoof", "paypal.com@evil.example", {},
            "<a href=\"mailto:paypal.com@evil.example\">paypal.com@evil.example</a>" },
        AnchorCase { "AtInPath", "a.com/@x", {}, "<a href=\"http://a.com/@x\">a.com/@x</a>" },
        // Deep links from chat: navigation words become anchors, the rest stays text.
        AnchorCase { "DeepLinkNavigation", "brevont://openroom", {},
            "<a href=\"brevont://openroom\">brevont://openroom</a>" },
        AnchorCase { "DeepLinkProfile", "brevont://profile/12", {},
            "<a href=\"brevont://profile/12\">brevont://profile/12</a>" },
        AnchorCase { "DeepLinkLogin", "brevont://login/TOKEN", {}, "brevont://login/TOKEN" },
        AnchorCase { "DeepLinkExitAnyCase", "BREVONT://Exit", {}, "BREVONT://Exit" },
        AnchorCase {
            "DeepLinkCtk", "brevont://ctk?uid=1&amp;token=2", {}, "brevont://ctk?uid=1&amp;token=2" },
        AnchorCase {
            "DeepLinkRedirect", "brevont://facebook_redirect#x", {}, "brevont://facebook_redirect#x" },
        AnchorCase { "DeepLinkUnknownWord", "brevont://whatever", {}, "brevont://whatever" }),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

struct HighlightCase
{
    // Free text with spaces, unlike the names of the anchor table, so it goes through rowNamedBy
    // instead of being used directly as a test name.
    const char* label;
    QString text;
    QVector<QVariant> arguments;
    QString expected;
};

void PrintTo(const HighlightCase& c, std::ostream* os)
{
    *os << c.label;
}

class HighlightTemplate : public ::testing::TestWithParam<HighlightCase>
{
};

std::vector<HighlightCase> highlightCases()
{
    // The matched text is substituted first, then the arguments in order, each into the lowest
    // marker still present. For "a%1b" the first step leaves %1 inside the text and %2 in the
    // style; "red" then fills %1, giving "aredb", and %2 remains.
    return {
        { "one argument", "cat", { QStringLiteral("yellow") },
            "<span style=\"background-color:yellow;\">cat</span>" },
        { "without an argument the marker stays as written", "cat", {},
            "<span style=\"background-color:%2;\">cat</span>" },
        { "a surplus argument changes nothing", "cat", { QStringLiteral("red"), QStringLiteral("blue") },
            "<span style=\"background-color:red;\">cat</span>" },
        { "arguments are converted to text", "cat", { 7 }, "<span style=\"background-color:7;\">cat</span>" },
        // Each substitution sees the previous result, markers in the matched text included.
        { "markers in the matched text are substituted too", "a%1b", { QStringLiteral("red") },
            "<span style=\"background-color:%2;\">aredb</span>" },
    };
}

TEST_P(HighlightTemplate, SuccessiveSingleSubstitutions)
{
    const HighlightCase& c = GetParam();
    const TemplateReplacer highlight(highlightTemplate());
    EXPECT_EQ(highlight(c.text, c.arguments), c.expected) << c.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, HighlightTemplate, ::testing::ValuesIn(highlightCases()),
    testsupport::rowNamedBy(&HighlightCase::label));

TEST(TemplateReplacer, IconAndPlainTemplates)
{

    // Here the matched text lands after the image tag, while the three arguments fill data, width
    // and height in that order. The numbers 16 and 16 are converted to text on the way.
    const TemplateReplacer icon(linkIconTemplate());
    EXPECT_EQ(icon(QStringLiteral("<a href="), { QStringLiteral("DATA"), 16, 16 }),
        "<img src=\"data:image/pixmap;base64,DATA\" width=16 height=16 align=\"bottom\"/> <a href=");
    // A template without markers comes back unchanged, whatever text and arguments are given.
    EXPECT_EQ(TemplateReplacer(QStringLiteral("plain"))(QStringLiteral("x"), { 1 }), "plain");
}

TEST(MappedReplacer, ExactKeysOnly)
{
    const MappedReplacer entities(htmlEntityTable());
    // The lookup compares the whole text and is case sensitive: "&amp;lt;" is found, while
    // "&amp;LT;" misses and is returned as it came.
    EXPECT_EQ(entities(QStringLiteral("&lt;"), {}), "<");
    EXPECT_EQ(entities(QStringLiteral("&quot;"), {}), "\"");
    EXPECT_EQ(entities(QStringLiteral("&LT;"), {}), "&LT;");
    EXPECT_EQ(entities(QStringLiteral("x"), { 1 }), "x");
    // The sizes are pinned, so adding or removing a table entry means changing these numbers too.
    EXPECT_EQ(typographyTable().size(), 8);
    EXPECT_EQ(htmlEntityTable().size(), 4);
    EXPECT_EQ(NothingReplacer()(QStringLiteral("<&>"), {}), "<&>");
}

TEST(KindReplacers, EmojiReplacersWithoutFactoryReturnTheText)
{
    // The arguments have the shape of a real call, yet the result is the plain text, so a message
    // stays readable when no emoji factory is set.
    EXPECT_EQ(emojiImageReplacer(QStringLiteral("x"), { true, 20, 20 }), "x");
    EXPECT_EQ(asciiEmojiReplacer(QStringLiteral(":)"), {}), ":)");
}

} // namespace
