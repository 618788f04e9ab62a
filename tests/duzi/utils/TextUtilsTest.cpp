#include "duzi/utils/TextUtils.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

using namespace duzi::utils;

namespace {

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
    const QString text = GetParam().text(newUuidText());
    EXPECT_EQ(isUuidText(text), GetParam().expected) << text.toStdString();
}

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

} // namespace
