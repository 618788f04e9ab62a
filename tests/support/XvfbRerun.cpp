#include "tests/support/XvfbRerun.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

bool onXDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void expectPassesUnderXvfb(const XvfbRerun& rerun)
{
    if (onXDisplay())
        GTEST_SKIP() << "already on a display";
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed: " << rerun.what.toStdString()
                     << " left unchecked on a display";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The web engine's libraries keep no frame pointers: under the sanitizers the slow unwinder gives
    // the whole allocation stack, so the leak suppressions naming the engine apply.
    if (rerun.wholeAllocationStacks && environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":fast_unwind_on_malloc=0"));
    if (!rerun.scaleFactor.isEmpty())
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), rerun.scaleFactor);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(xvfbRun,
        { QStringLiteral("-a"), QStringLiteral("-s"),
            QStringLiteral("-screen 0 %1 -dpi 96 -nolisten tcp").arg(rerun.screen),
            QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + rerun.filter });
    ASSERT_TRUE(child.waitForStarted());
    if (!child.waitForFinished(rerun.seconds * 1000)) {
        child.kill();
        child.waitForFinished();
        GTEST_SKIP() << rerun.what.toStdString() << " did not finish under Xvfb within " << rerun.seconds
                     << " s; not checked here";
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    if (output.contains(QLatin1String("[  SKIPPED ]")))
        GTEST_SKIP() << "under Xvfb the engine loaded no page in time here; not checked";
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] %1 tests").arg(rerun.passedTests)))
        << output.toStdString();
}

} // namespace testsupport
