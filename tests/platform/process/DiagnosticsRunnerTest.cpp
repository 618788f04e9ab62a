#include "platform/process/DiagnosticsRunner.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using brevont::platform::DiagnosticsRunner;

namespace {

struct Collected
{
    std::vector<std::pair<QString, QString>> reports;
    void record(const QString& item, const QString& report) { reports.emplace_back(item, report); }
};

DiagnosticsRunner::Program shell(const QString& script, int timeoutMs = 30000)
{
    DiagnosticsRunner::Program program;
    program.path = QStandardPaths::findExecutable(QStringLiteral("sh"));
    program.arguments = QStringList { QStringLiteral("-c"), script };
    program.timeoutMs = timeoutMs;
    return program;
}

} // namespace

// The Qt diagnostics program of the machine runs and its whole output is the report.
TEST(DiagnosticsRunner, TheQtReportIsTheProgramsOwnOutput)
{
    DiagnosticsRunner::Program qtdiag = DiagnosticsRunner::qtDiagnostics();
    if (qtdiag.path.isEmpty())
        GTEST_SKIP() << "qtdiag is not installed";
    DiagnosticsRunner runner;
    runner.setProgram(QStringLiteral("qtdiag"), qtdiag);
    Collected collected;
    runner.run(QStringLiteral("qtdiag"), [&](const QString& i, const QString& r) { collected.record(i, r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !collected.reports.empty(); }, 60000));
    EXPECT_EQ(collected.reports[0].first, QStringLiteral("qtdiag"));
    EXPECT_TRUE(collected.reports[0].second.contains(QStringLiteral("Qt 5")))
        << collected.reports[0].second.left(300).toStdString();
    EXPECT_FALSE(collected.reports[0].second.contains(QStringLiteral("ended with code")));
}

// Runs go one at a time in the order asked, a run asked from a report's end waits its turn, and
// what the table does not hold never runs.
TEST(DiagnosticsRunner, RunsOneAfterAnotherInTheOrderAsked)
{
    DiagnosticsRunner runner;
    runner.setProgram(QStringLiteral("slow"), shell(QStringLiteral("sleep 0.3; echo slow")));
    runner.setInProcessReport(QStringLiteral("inside"), [] { return QStringLiteral("made here"); });
    Collected collected;
    const auto record = [&](const QString& i, const QString& r) { collected.record(i, r); };
    runner.run(QStringLiteral("slow"), [&](const QString& i, const QString& r) {
        collected.record(i, r);
        runner.run(QStringLiteral("inside"), record);
    });
    runner.run(QStringLiteral("inside"), record);
    runner.run(QStringLiteral("rm -rf /tmp/x"), record);
    EXPECT_EQ(runner.pending(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return collected.reports.size() == 3; }, 30000));
    EXPECT_EQ(collected.reports[0], std::make_pair(QStringLiteral("slow"), QStringLiteral("slow\n")));
    EXPECT_EQ(collected.reports[1], std::make_pair(QStringLiteral("inside"), QStringLiteral("made here")));
    EXPECT_EQ(collected.reports[2].first, QStringLiteral("inside"));
    QCoreApplication::processEvents();
    EXPECT_EQ(collected.reports.size(), 3u);
    EXPECT_EQ(runner.pending(), 0);
}

// A report that cannot be made still ends with a word why, and the next one runs.
TEST(DiagnosticsRunner, AFailedRunSaysWhyAndTheNextRuns)
{
    struct Case
    {
        const char* name;
        DiagnosticsRunner::Program program;
        const char* says;
    };
    DiagnosticsRunner::Program missing;
    DiagnosticsRunner::Program unstartable;
    unstartable.path = QStringLiteral("/nonexistent/qtdiag");
    const Case cases[] = {
        { "not installed", missing, "is not installed" },
        { "cannot start", unstartable, "could not be started" },
        { "fails", shell(QStringLiteral("echo half; exit 3")), "half\n\nfails ended with code 3" },
        { "hangs", shell(QStringLiteral("echo begun; exec sleep 30"), 300), "stopped before it finished" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiagnosticsRunner runner;
        runner.setProgram(QString::fromLatin1(c.name), c.program);
        runner.setInProcessReport(QStringLiteral("next"), [] { return QStringLiteral("next one"); });
        Collected collected;
        const auto record = [&](const QString& i, const QString& r) { collected.record(i, r); };
        runner.run(QString::fromLatin1(c.name), record);
        runner.run(QStringLiteral("next"), record);
        ASSERT_TRUE(QTest::qWaitFor([&] { return collected.reports.size() == 2; }, 20000));
        EXPECT_TRUE(collected.reports[0].second.contains(QString::fromLatin1(c.says)))
            << collected.reports[0].second.toStdString();
        EXPECT_EQ(collected.reports[1].second, QStringLiteral("next one"));
    }
}
