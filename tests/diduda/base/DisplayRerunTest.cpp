// The second run on a display of its own (tests/support/XvfbRerun) leaves nothing running after
// it, also where this process has no session bus: on a display, the first look for one (the
// platform's accessibility bridge does) starts a bus by itself.

#include "tests/support/XvfbRerun.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QUuid>
#include <QWidget>

#include <unistd.h>

namespace {

// The processes, other than this one, whose environment holds `entry`.
QStringList processesWith(const QByteArray& entry)
{
    QStringList found;
    const QString self = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid == self || pid.toInt() <= 0)
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(entry))
            continue;
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        found << pid + QLatin1Char(' ')
                + (command.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(command.readAll().replace('\0', ' ')) : QString());
    }
    return found;
}

TEST(DisplayRerun, LeavesNothingRunningWhereThereIsNoSessionBus)
{
    if (testsupport::onXDisplay())
        GTEST_SKIP() << "this is the second run";
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Inherited by the second run and whatever it starts.
    const QByteArray mark = QUuid::createUuid().toByteArray(QUuid::Id128);
    qputenv("BREVONT_RERUN_MARK", mark);
    testsupport::expectPassesUnderXvfb({ QStringLiteral("640x480x24"), QStringLiteral("DisplayRerunOnDisplay.*"), 2,
        60, QStringLiteral("a window on the display") });
    qunsetenv("BREVONT_RERUN_MARK");
    if (!bus.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    if (HasFatalFailure() || IsSkipped())
        return;
    QStringList left;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            left = processesWith("BREVONT_RERUN_MARK=" + mark);
            return left.isEmpty();
        },
        5000))
        << left.join(QLatin1Char('\n')).toStdString();
}

TEST(DisplayRerunOnDisplay, AWindowIsShownOnTheDisplay)
{
    if (!testsupport::onXDisplay())
        GTEST_SKIP() << "needs a display (run again under Xvfb by DisplayRerun.*)";
    QWidget window;
    window.resize(200, 100);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// The second run's screen is the one asked for.
TEST(DisplayRerunOnDisplay, TheScreenHasTheSizeAskedFor)
{
    if (!testsupport::onXDisplay())
        GTEST_SKIP() << "needs a display (run again under Xvfb by DisplayRerun.*)";
    ASSERT_TRUE(QGuiApplication::primaryScreen());
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(640, 480));
}

} // namespace
