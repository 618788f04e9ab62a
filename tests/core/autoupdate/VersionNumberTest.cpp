/*
 * Checks through tables that version text parses only as four numbers in range, and that versions
 * compare number by number. Text that fails to parse still yields a VersionNumber, an invalid one,
 * and the comparison rows fix how that behaves on either side.
 */
#include "core/autoupdate/VersionNumber.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

using core::autoupdate::VersionNumber;

namespace {

struct VersionTextCase
{
    const char* text;
    bool valid;
};

void PrintTo(const VersionTextCase& c, std::ostream* os)
{
    *os << c.text;
}

class VersionText : public ::testing::TestWithParam<VersionTextCase>
{
};

// 65535 is the largest part accepted and 65536 the first refused. Signs, spaces, empty parts, a
// zero-padded part and digits outside ASCII are refused rather than tolerated.
std::vector<VersionTextCase> versionTextCases()
{
    return {
        { "1.2.3.4", true },
        { "0.0.0.0", true },
        { "65535.65535.65535.65535", true },
        { "1.2.3", false },
        { "1.2.3.4.5", false },
        { "1.2.3.65536", false },
        { "1.2.-3.4", false },
        { "1.2.+3.4", false },
        { " 1.2.3.4", false },
        { "1.2.3.4 ", false },
        { "1..3.4", false },
        { "1.2.3.x", false },
        { "", false },
        { "000001.2.3.4", false },
        { "1.2.3.٣", false },
    };
}

TEST_P(VersionText, ParsesOnlyFourNumbersInRange)
{
    const VersionTextCase& c = GetParam();
    // Read as UTF-8 because one row holds a non-ASCII digit.
    const VersionNumber v = VersionNumber::fromString(QString::fromUtf8(c.text));
    EXPECT_EQ(v.isValid(), c.valid);
    // A valid version must turn back into exactly the text it came from.
    if (c.valid) {
        EXPECT_EQ(v.toString(), QString::fromUtf8(c.text));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, VersionText, ::testing::ValuesIn(versionTextCases()),
    [](const ::testing::TestParamInfo<VersionTextCase>& info) {
        return testsupport::verbatimName(info.param.text);
    });

struct VersionPairCase
{
    const char* a;
    const char* b;
    bool aNewer;
};

class VersionComparison : public ::testing::TestWithParam<VersionPairCase>
{
};

std::vector<VersionPairCase> versionPairCases()
{
    return {
        { "1.10.0.0", "1.9.0.0", true }, // numbers, not text
        { "2.0.0.0", "1.99.99.99", true },
        { "1.0.0.1", "1.0.0.0", true },
        { "1.0.0.0", "1.0.0.0", false },
        { "1.0.0.0", "1.0.0.1", false },
        { "9.0.0.0", "bad", false }, // nothing is newer than an unknown version
        { "bad", "0.0.0.0", false },
    };
}

TEST_P(VersionComparison, IsNumericalPartByPart)
{
    const VersionPairCase& c = GetParam();
    EXPECT_EQ(VersionNumber::fromString(QLatin1String(c.a))
                  .isNewerThan(VersionNumber::fromString(QLatin1String(c.b))),
        c.aNewer);
}

INSTANTIATE_TEST_SUITE_P(Pairs, VersionComparison, ::testing::ValuesIn(versionPairCases()),
    [](const ::testing::TestParamInfo<VersionPairCase>& info) {
        // Both texts go into the name, because one version appears in several rows.
        return testsupport::verbatimName(info.param.a) + "_vs_" + testsupport::verbatimName(info.param.b);
    });

} // namespace
