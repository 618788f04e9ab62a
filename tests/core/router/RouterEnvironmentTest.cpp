/*
 * Checks the values that RouterEnvironment::current() collects from the application and the
 * system. The version rows change the process-wide application version, read the environment and
 * put the old value back. The other tests compare against what QSysInfo reports on the machine, so
 * they hold no fixed system name.
 */
#include "core/router/RouterEnvironment.h"
#include "tests/support/TestNames.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

class RouterEnvironmentVersion : public ::testing::TestWithParam<std::pair<const char*, const char*>>
{
};

TEST_P(RouterEnvironmentVersion, IsAlwaysFourNumbers)
{
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(GetParam().first);
    EXPECT_EQ(core::RouterEnvironment::current().appVersion, QString(GetParam().second));
    QCoreApplication::setApplicationVersion(saved);
}

INSTANTIATE_TEST_SUITE_P(Versions, RouterEnvironmentVersion,
    ::testing::Values(std::pair { "", "0.0.0.0" }, std::pair { "1.2", "1.2.0.0" },
        std::pair { "1.2.3.4", "1.2.3.4" }, std::pair { "1.2.3.4.5", "1.2.3.4" }),
    [](const ::testing::TestParamInfo<std::pair<const char*, const char*>>& info) {
        return "Version" + testsupport::verbatimName(info.param.first);
    });

// The system's type and its version, each once: "debian 12", never the pretty name, which
// already ends in the version.
TEST(RouterEnvironment, OsNameIsTheProductTypeAndItsVersionOnce)
{
    const QString osName = core::RouterEnvironment::current().osName;
    const QString version = QSysInfo::productVersion();
    // An empty version would make the suffix and count checks below meaningless, so the test stops
    // here.
    ASSERT_FALSE(version.isEmpty());
    EXPECT_TRUE(osName.startsWith(QSysInfo::productType() + QLatin1Char(' '))) << qPrintable(osName);
    EXPECT_TRUE(osName.endsWith(QLatin1Char(' ') + version)) << qPrintable(osName);
    EXPECT_EQ(osName.count(version), 1) << qPrintable(osName);
    EXPECT_EQ(osName.count(QLatin1Char(' ')), 1) << qPrintable(osName);
}

TEST(RouterEnvironment, CpuArchitectureIsKnown)
{
    EXPECT_FALSE(core::RouterEnvironment::current().cpuArchitecture.isEmpty());
}

} // namespace
