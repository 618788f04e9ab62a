/*
 * Checks the two-day rule that decides whether system information is collected, and the text a
 * collection yields. Rows of stored times go through core::collectSystemInfoIfDue, with lambdas in
 * place of the storage and the run and the current time passed in, so the real clock plays no
 * part. The report test asks a real collector and compares its text with what QSysInfo and
 * QGuiApplication answer in the same process.
 */
#include "core/sysinfo/SystemInfoCollector.h"
#include "tests/support/TestNames.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

// Noon in UTC, where no daylight-saving change can shift the rows' day arithmetic.
const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

struct DueCase
{
    const char* name;
    QDateTime stored;
    bool runs;
};

// gtest finds this by argument-dependent lookup and prints the row's name instead of its bytes.
void PrintTo(const DueCase& c, std::ostream* os)
{
    *os << c.name;
}

class SystemInfoDue : public ::testing::TestWithParam<DueCase>
{
};

std::vector<DueCase> dueCases()
{
    // Two days are 2 * 24 * 3600 = 172800 seconds: that age runs, 172799 does not. The 13:00 row
    // is two dates but 47 hours back, so a rule counting dates would run it by mistake. The last
    // row is the same instant as three days ago, written with another offset.
    return {
        { "never collected", QDateTime(), true },
        { "ten days ago", kNow.addDays(-10), true },
        { "exactly two days ago", kNow.addSecs(-2 * 24 * 3600), true },
        { "one second short of two days", kNow.addSecs(-2 * 24 * 3600 + 1), false },
        { "two calendar days back but 47 hours", QDateTime(QDate(2026, 3, 8), QTime(13, 0), Qt::UTC), false },
        { "yesterday", kNow.addDays(-1), false },
        { "just now", kNow, false },
        { "in the future", kNow.addSecs(3600), false },
        { "far in the future", kNow.addYears(5), false },
        { "other time zone, three days ago", kNow.addDays(-3).toOffsetFromUtc(5 * 3600), true },
    };
}

TEST_P(SystemInfoDue, StoresNowAndRunsOnlyWhenTwoWholeDaysHavePassed)
{
    const DueCase& c = GetParam();
    QDateTime stored = c.stored;
    int runs = 0;
    const bool ran = core::collectSystemInfoIfDue([&] { return stored; },
        [&](const QDateTime& t) {
            // The time has to be stored before the run begins, so runs is still 0 here.
            EXPECT_EQ(runs, 0) << "stored after running";
            stored = t;
        },
        [&] { ++runs; }, kNow);
    EXPECT_EQ(ran, c.runs) << c.name;
    EXPECT_EQ(runs, c.runs ? 1 : 0) << c.name;
    // A row that is not due keeps its stored time, even one in the future.
    EXPECT_EQ(stored, c.runs ? kNow : c.stored) << c.name;
    // Asked with the row's own time, because a run has replaced stored by now.
    EXPECT_EQ(core::isSystemInfoCollectionDue(c.stored, kNow), c.runs) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    StoredTimes, SystemInfoDue, ::testing::ValuesIn(dueCases()), testsupport::rowNamedBy(&DueCase::name));

TEST(SystemInfoDueRule, ASecondCallRightAfterDoesNothing)
{
    QDateTime stored;
    int runs = 0;
    auto call = [&](const QDateTime& now) {
        return core::collectSystemInfoIfDue(
            [&] { return stored; }, [&](const QDateTime& t) { stored = t; }, [&] { ++runs; }, now);
    };
    // The first call stores kNow, and refused calls store nothing. Had the refusal at one day
    // moved the stored time, the call at two days would be a day short.
    EXPECT_TRUE(call(kNow));
    EXPECT_FALSE(call(kNow.addSecs(10)));
    EXPECT_FALSE(call(kNow.addDays(1)));
    EXPECT_TRUE(call(kNow.addDays(2)));
    EXPECT_EQ(runs, 2);
}

TEST(SystemInfoCollector, ReportNamesTheSystemEveryScreenAndOpenGl)
{
    core::SystemInfoCollector collector;
    const QString report = collector.collect();
    EXPECT_TRUE(report.contains(QSysInfo::prettyProductName())) << qPrintable(report);
    EXPECT_TRUE(report.contains(QSysInfo::kernelVersion()));
    EXPECT_TRUE(report.contains(QSysInfo::currentCpuArchitecture()));
    const auto screens = QGuiApplication::screens();
    EXPECT_TRUE(report.contains(QStringLiteral("Screens: %1").arg(screens.size())));
    for (const QScreen* screen : screens)
        EXPECT_TRUE(report.contains(QStringLiteral("Screen \"%1\": %2x%3")
                                        .arg(screen->name())
                                        .arg(screen->geometry().width())
                                        .arg(screen->geometry().height())));
    // Asking makes no OpenGL context of its own.
    EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
    EXPECT_TRUE(report.contains(QStringLiteral("OpenGL: not in use yet")));
}

} // namespace
