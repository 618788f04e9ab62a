#include "core/autoupdate/VersionNumber.h"

#include <gtest/gtest.h>

using core::autoupdate::VersionNumber;

TEST(VersionNumber, ParsesOnlyFourNumbersInRange)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const VersionNumber v = VersionNumber::fromString(QString::fromUtf8(c.text));
        EXPECT_EQ(v.isValid(), c.valid);
        if (c.valid) {
            EXPECT_EQ(v.toString(), QString::fromUtf8(c.text));
        }
    }
}

TEST(VersionNumber, ComparesNumericallyPartByPart)
{
    const struct
    {
        const char* a;
        const char* b;
        bool aNewer;
    } cases[] = {
        { "1.10.0.0", "1.9.0.0", true }, // numbers, not text
        { "2.0.0.0", "1.99.99.99", true },
        { "1.0.0.1", "1.0.0.0", true },
        { "1.0.0.0", "1.0.0.0", false },
        { "1.0.0.0", "1.0.0.1", false },
        { "9.0.0.0", "bad", false }, // nothing is newer than an unknown version
        { "bad", "0.0.0.0", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(VersionNumber::fromString(QLatin1String(c.a))
                      .isNewerThan(VersionNumber::fromString(QLatin1String(c.b))),
            c.aNewer);
    }
}
