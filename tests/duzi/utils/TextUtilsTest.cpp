/*
 * Checks text helpers: UTF-8 to UTF-16 conversion, making and recognising UUID text, and preparing
 * text for display. Most checks are tables whose rows feed one test body each. The display checks
 * pass results through markedText, which turns invisible direction marks into visible names, so
 * that expected values can be read and a failure shows where a mark is wrong or absent.
 */
#include "duzi/utils/TextUtils.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

using namespace duzi::utils;

namespace {

// Takes over the array that the conversion allocated and frees it on return. It copies up to and
// including the terminating zero, so a result without one would be read past its end; an empty
// text gives a single 0.
std::vector<char16_t> units(const std::string& utf8)
{
    std::unique_ptr<char16_t[]> wide(utf8ToWideAlloc(utf8));
    std::vector<char16_t> out;
    for (std::size_t i = 0;; ++i) {
        out.push_back(wide[i]);
        if (wide[i] == 0)
            break;
    }
    return out;
}

struct WideCase
{
    const char* name;
    std::string utf8;
    std::vector<char16_t> expected; // including the terminating NUL
};

void PrintTo(const WideCase& c, std::ostream* os)
{
    *os << c.name;
}

class Utf8ToWide : public ::testing::TestWithParam<WideCase>
{
};

// The pair follows from U+1F600: less 0x10000 it is 0xF600, whose upper ten bits 0x3D give 0xD83D
// and whose lower ten 0x200 give 0xDE00. The zero inside "ab\0cd" needs the explicit length 5 to
// get into the string at all. The invalid text is split in two literals because "\xffb" would be
// read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8ToWide,
    ::testing::Values(WideCase { "Empty", "", { 0 } },
        WideCase { "UmlautAndEuro", "\xc3\xa4\xe2\x82\xac", { 0x00e4, 0x20ac, 0 } },
        WideCase { "OutsideTheBmpIsASurrogatePair", "\xf0\x9f\x98\x80", { 0xd83d, 0xde00, 0 } },
        WideCase { "StopsAtTheFirstNul", std::string("ab\0cd", 5), { u'a', u'b', 0 } },
        WideCase { "InvalidSequenceBecomesReplacement",
            "a\xff"
            "b",
            { u'a', 0xfffd, u'b', 0 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(Utf8ToWide, ConvertsToNulTerminatedUtf16)
{
    EXPECT_EQ(units(GetParam().utf8), GetParam().expected);
}

TEST(UuidText, NewTextHasTheCanonicalFormAndIsFresh)
{
    const QString first = newUuidText();
    const QString second = newUuidText();
    ASSERT_EQ(first.size(), 36);
    // Hyphens belong at 8, 13, 18 and 23, the borders of the groups of 8, 4, 4, 4 and 12 digits;
    // everything else has to be a lower case hex digit.
    for (int i = 0; i < first.size(); ++i) {
        const QChar c = first.at(i);
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(c, QLatin1Char('-')) << i;
        else
            EXPECT_TRUE((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                || (c >= QLatin1Char('a') && c <= QLatin1Char('f')))
                << i;
    }
    EXPECT_NE(first, second);
    EXPECT_EQ(first.at(14), QLatin1Char('4')); // random (version 4)
}

struct UuidTextCase
{
    const char* label;
    // A function rather than a fixed string, so the rows that alter a UUID start from a valid one
    // and differ from it in exactly one respect.
    std::function<QString(const QString& fresh)> text; // from a fresh UUID made for the row
    bool expected;
};

void PrintTo(const UuidTextCase& c, std::ostream* os)
{
    *os << c.label;
}

class UuidText : public ::testing::TestWithParam<UuidTextCase>
{
};

TEST_P(UuidText, RecognisesUuidsExceptTheNullOne)
{
    // The text is different in each run, so it is added to the message; without it a failure could
    // not be reproduced.
    const QString text = GetParam().text(newUuidText());
    EXPECT_EQ(isUuidText(text), GetParam().expected) << text.toStdString();
}

// Braces and upper case are accepted, while missing hyphens, 35 instead of 36 characters or a
// single "g" are not. The null UUID is well formed but still refused, with and without braces.
INSTANTIATE_TEST_SUITE_P(Texts, UuidText,
    ::testing::Values(UuidTextCase { "fresh", [](const QString& fresh) { return fresh; }, true },
        UuidTextCase { "in braces",
            [](const QString& fresh) { return QLatin1Char('{') + fresh + QLatin1Char('}'); }, true },
        UuidTextCase { "upper case", [](const QString& fresh) { return fresh.toUpper(); }, true },
        UuidTextCase { "null text", [](const QString&) { return QString(); }, false },
        UuidTextCase { "empty text", [](const QString&) { return QStringLiteral(""); }, false },
        UuidTextCase { "null UUID",
            [](const QString&) { return QStringLiteral("00000000-0000-0000-0000-000000000000"); }, false },
        UuidTextCase { "null UUID in braces",
            [](const QString&) { return QStringLiteral("{00000000-0000-0000-0000-000000000000}"); }, false },
        UuidTextCase { "long enough but no UUID",
            [](const QString&) { return QStringLiteral("not a uuid at all, but long enough"); }, false },
        UuidTextCase { "one character short", [](const QString& fresh) { return fresh.left(35); }, false },
        UuidTextCase { "not hexadecimal",
            [](const QString& fresh) { return QString(fresh).replace(3, 1, QLatin1Char('g')); }, false },
        UuidTextCase { "without hyphens",
            [](const QString& fresh) { return QString(fresh).remove(QLatin1Char('-')); }, false }),
    testsupport::rowNamedBy(&UuidTextCase::label));

// Marks written as <FSI>, <PDI>, <RLO>, <LRI> in the rows, for readable failures.
QString markedText(const QString& text)
{
    QString out;
    // Goes through UTF-16 units, not whole characters. That does no harm to characters outside the
    // basic plane, as both halves of a pair take the default branch and are copied in order.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0x2066: out += QStringLiteral("<LRI>"); break;
        case 0x2067: out += QStringLiteral("<RLI>"); break;
        case 0x2068: out += QStringLiteral("<FSI>"); break;
        case 0x2069: out += QStringLiteral("<PDI>"); break;
        case 0x202e: out += QStringLiteral("<RLO>"); break;
        default: out += c;
        }
    }
    return out;
}

// Shared by the tables for whole texts and for single lines, which differ in the function called
// and not in the shape of a row.
struct DisplayedCase
{
    const char* label;
    QString text;
    QString expected; // marked as markedText writes it
};

void PrintTo(const DisplayedCase& c, std::ostream* os)
{
    *os << c.label;
}

class DisplayedText : public ::testing::TestWithParam<DisplayedCase>
{
};

TEST_P(DisplayedText, DropsControlsAndIsolatesEachLine)
{
    // Compared as UTF-8 std::string, so a failure prints readable text instead of a list of UTF-16
    // units.
    EXPECT_EQ(markedText(displayedText(GetParam().text)).toStdString(), GetParam().expected.toStdString());
}

// A line gets the outer FSI and PDI only if something directional is left in it after the removal:
// "ctl:[]end %s x" stays bare once its overrides are gone. In the row with the stray mark, the PDI
// has nothing to close and is dropped, the RLI after it is kept, and two PDIs are added, one for
// the RLI and one for the outer isolate. With several lines this is done for each, before its line
// break, so an open mark cannot reach the next line.
INSTANTIATE_TEST_SUITE_P(Texts, DisplayedText,
    ::testing::Values(DisplayedCase { "empty", QString(), QString() },
        DisplayedCase { "plain", QStringLiteral("hello 12:00"), QStringLiteral("hello 12:00") },
        DisplayedCase { "c0 controls dropped, tab kept",
            QString::fromUtf16(u"a\u0001b\u0002c\u0007d\u0008e\u001bf\tg"), QStringLiteral("abcdef\tg") },
        DisplayedCase { "noncharacters dropped", QString::fromUtf16(u"a\uffffb\ufffec\ufdd0d\U0010FFFFe"),
            QStringLiteral("abcde") },
        DisplayedCase { "delete dropped", QString::fromUtf16(u"a\u007fb"), QStringLiteral("ab") },
        DisplayedCase { "c1 controls dropped", QString::fromUtf16(u"a\u0080b\u0085c\u009bd\u00a0e"),
            QString::fromUtf16(u"abcd\u00a0e") },
        DisplayedCase { "right-to-left letters isolated", QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd 1"),
            QString::fromUtf16(u"<FSI>\u05e9\u05dc\u05d5\u05dd 1<PDI>") },
        DisplayedCase { "overrides dropped", QString::fromUtf16(u"ctl:[\u202e]end %s \u202dx"),
            QStringLiteral("ctl:[]end %s x") },
        DisplayedCase { "override dropped, right-to-left letters kept",
            QString::fromUtf16(u"\u05e9\u202eab"), QString::fromUtf16(u"<FSI>\u05e9ab<PDI>") },
        DisplayedCase { "stray closing mark dropped", QString::fromUtf16(u"a\u2069\u2067b"),
            QStringLiteral("<FSI>a<RLI>b<PDI><PDI>") },
        DisplayedCase { "open isolate closed", QString::fromUtf16(u"a\u2066b"),
            QStringLiteral("<FSI>a<LRI>b<PDI><PDI>") },
        DisplayedCase { "balanced isolate kept", QString::fromUtf16(u"a\u2067b\u2069c"),
            QStringLiteral("<FSI>a<RLI>b<PDI>c<PDI>") },
        DisplayedCase { "each line isolated", QString::fromUtf16(u"a\u2067\nb\r\n\u0001"),
            QStringLiteral("<FSI>a<RLI><PDI><PDI>\nb\r\n") },
        DisplayedCase { "emoji outside the basic plane kept", QString::fromUtf16(u"\U0001F600"),
            QString::fromUtf16(u"\U0001F600") }),
    testsupport::rowNamedBy(&DisplayedCase::label));

// Text still to be escaped or parsed: only the hidden characters go; direction marks, line
// breaks and characters outside the basic plane stay as they are.
TEST(HiddenCharacters, OnlyTheyAreDropped)
{
    // Four characters go: U+0007, U+202E, U+0085 and U+FFFF. The expected side passes through
    // markedText too, so a surviving override would show up as a visible name.
    EXPECT_EQ(markedText(withoutHiddenCharacters(QString::fromUtf16(u"a\u0007\u202eb\u0085\nc\uffff\U0001F600\tx")))
                  .toStdString(),
        markedText(QString::fromUtf16(u"ab\nc\U0001F600\tx")).toStdString());
}

class DisplayedLine : public ::testing::TestWithParam<DisplayedCase>
{
};

// Unlike displayedText, this has to give a single line, so line breaks are replaced and not kept.
TEST_P(DisplayedLine, KeepsOneLineWithoutControls)
{
    EXPECT_EQ(markedText(displayedLine(GetParam().text)).toStdString(), GetParam().expected.toStdString());
}

// Tab, line feed, carriage return and the separators U+2028 and U+2029 each become one space, but
// U+0085 is dropped like other controls. Because the breaks are gone, "evil" and "next" share one
// isolate instead of getting one each. A lone override leaves no directional character behind, so
// the last row has no isolate.
INSTANTIATE_TEST_SUITE_P(Texts, DisplayedLine,
    ::testing::Values(DisplayedCase { "plain", QStringLiteral("Lounge"), QStringLiteral("Lounge") },
        DisplayedCase { "line breaks and tabs become spaces", QString::fromUtf16(u"a\nb\rc\td\u2028e\u2029f"),
            QStringLiteral("a b c d e f") },
        DisplayedCase {
            "controls dropped", QString::fromUtf16(u"a\u0007b\uffff\u0085"), QStringLiteral("ab") },
        DisplayedCase { "one isolate over the whole line", QString::fromUtf16(u"\u05e9evil\nnext"),
            QString::fromUtf16(u"<FSI>\u05e9evil next<PDI>") },
        DisplayedCase { "override dropped from the line", QString::fromUtf16(u"\u202eevil\nnext"),
            QStringLiteral("evil next") }),
    testsupport::rowNamedBy(&DisplayedCase::label));

} // namespace
