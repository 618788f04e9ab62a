/*
 * Checks how a start is classed by comparing the stored version with the running one, and that the
 * running version is stored afterwards so the next start is classed as neither.
 */
#include "FakeSessionSettings.h"

#include "core/session/VersionChangeChecker.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase
{
    const char* stored;
    bool afterInstall;
    bool afterUpdate;
};

class VersionChangeCheckerTable : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(VersionChangeCheckerTable, DecidesOnceAndStoresTheCurrentVersion)
{
    const VersionCase& c = GetParam();
    sessiontest::FakeSessionSettings settings;
    settings.lastVersion = QString::fromUtf8(c.stored);
    core::autologin::VersionChangeChecker checker(&settings, QStringLiteral("2.4.0"));
    EXPECT_EQ(checker.isFirstRunAfterInstall(), c.afterInstall);
    EXPECT_EQ(checker.isFirstRunAfterUpdate(), c.afterUpdate);
    EXPECT_EQ(settings.lastVersion, QStringLiteral("2.4.0"));

    // The next start of the same version is neither.
    core::autologin::VersionChangeChecker next(&settings, QStringLiteral("2.4.0"));
    // The second checker reads the settings the first one left behind, so each row ends in the
    // same state.
    EXPECT_FALSE(next.isFirstRunAfterInstall());
    EXPECT_FALSE(next.isFirstRunAfterUpdate());
}

// No stored version means an install, a different one such as 2.3.9 against 2.4.0 means an update,
// and an equal one means neither.
INSTANTIATE_TEST_SUITE_P(Table, VersionChangeCheckerTable,
    ::testing::Values(VersionCase { "", true, false }, VersionCase { "2.3.9", false, true },
        VersionCase { "2.4.0", false, false }),
    [](const ::testing::TestParamInfo<VersionCase>& info) {
        return "Stored" + testsupport::verbatimName(info.param.stored);
    });

} // namespace
