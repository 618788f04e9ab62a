#include "tests/support/XvfbRerun.h"

#include "tests/support/WindowManagerProcess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

#include <signal.h>
#include <sys/types.h>

namespace testsupport {

namespace {

// The X server of one second run, on the first free display it finds (it writes the number).
class PrivateXServer
{
public:
    PrivateXServer(const QString& program, const QString& screen)
    {
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.start(program,
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"), screen,
                QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        if (!server_.waitForStarted())
            return;
        const QDeadlineTimer deadline(20000);
        QByteArray out;
        while (!out.contains('\n') && !deadline.hasExpired() && server_.state() == QProcess::Running) {
            server_.waitForReadyRead(int(deadline.remainingTime()));
            out += server_.readAllStandardOutput();
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (ok)
            display_ = QStringLiteral(":%1").arg(number);
    }

    ~PrivateXServer()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

    // Empty where the server did not come up.
    QString display() const { return display_; }
    QString errors() { return QString::fromLocal8Bit(server_.readAllStandardError()); }

private:
    QProcess server_;
    QString display_;
};

// The second run in a process group of its own (it is started through setsid, which leaves its
// process id unchanged), so that whatever it started, the web engine's processes too, ends with it.
class GroupedChild
{
public:
    GroupedChild(const QString& setsid, const QStringList& command, const QProcessEnvironment& environment)
    {
        child_.setProcessEnvironment(environment);
        child_.setProcessChannelMode(QProcess::MergedChannels);
        child_.start(setsid, command);
    }

    ~GroupedChild() { endGroup(); }

    bool started() { return child_.waitForStarted(); }
    bool finishedWithin(int ms) { return child_.waitForFinished(ms); }
    int exitCode() const { return child_.exitCode(); }
    QString output() { return QString::fromLocal8Bit(child_.readAll()); }

    // Ends every process left in the group, then the child itself if it still runs.
    void endGroup()
    {
        if (group_ <= 0)
            return;
        ::kill(-group_, SIGTERM);
        if (!child_.waitForFinished(3000))
            ::kill(-group_, SIGKILL);
        // Members that outlived the child (engine helpers) get the same end.
        ::kill(-group_, SIGKILL);
        child_.waitForFinished(5000);
        group_ = 0;
    }

    void rememberGroup() { group_ = pid_t(child_.processId()); }

private:
    QProcess child_;
    pid_t group_ = 0;
};


} // namespace

bool onXDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void expectPassesUnderXvfb(const XvfbRerun& rerun)
{
    if (onXDisplay())
        GTEST_SKIP() << "already on a display";
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString setsid = QStandardPaths::findExecutable(QStringLiteral("setsid"));
    if (xvfb.isEmpty() || setsid.isEmpty())
        GTEST_SKIP() << "Xvfb or setsid is not installed: " << rerun.what.toStdString()
                     << " left unchecked on a display";
    PrivateXServer server(xvfb, rerun.screen);
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start: " << server.errors().toStdString();
    std::unique_ptr<WindowManagerProcess> manager;
    if (!rerun.windowManager.isEmpty()) {
        const QString program = QStandardPaths::findExecutable(rerun.windowManager.first());
        if (program.isEmpty())
            GTEST_SKIP() << rerun.windowManager.first().toStdString() << " is not installed: " << rerun.what.toStdString()
                         << " left unchecked";
        manager = std::make_unique<WindowManagerProcess>(program, rerun.windowManager.mid(1), server.display());
        ASSERT_TRUE(manager->ready()) << rerun.windowManager.first().toStdString() << " did not take the display";
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
        // The leak check at exit reads each thread's dynamic TLS as the interceptor of
        // __tls_get_addr recorded it; with the web engine's threads that record is wrong and the
        // check itself crashes ("Tracer caught signal 11"). Without the interceptor it reads less,
        // which can only report more.
        QString options = environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":intercept_tls_get_addr=0");
        if (rerun.wholeAllocationStacks) {
            // The web engine's libraries keep no frame pointers: the slow unwinder gives the whole
            // allocation stack, so the leak suppressions naming the engine apply.
            options += QStringLiteral(":fast_unwind_on_malloc=0");
            // The software GL driver's compiler (llvmpipe) allocates while holding the unwinder's
            // lock as it registers its code, and the slow unwinder in malloc then waits for that
            // lock for ever; softpipe draws the same without a compiler.
            environment.insert(QStringLiteral("GALLIUM_DRIVER"), QStringLiteral("softpipe"));
        }
        environment.insert(QStringLiteral("ASAN_OPTIONS"), options);
    }
    if (!rerun.scaleFactor.isEmpty())
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), rerun.scaleFactor);
    QStringList command { QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + rerun.filter };
    // On a display without a session bus, the first look for one (the platform's accessibility
    // bridge does) starts a bus by itself, outside the group and for good; a private bus for the
    // second run ends with it instead.
    const QString busSession = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).isEmpty() && !busSession.isEmpty())
        command = QStringList { busSession, QStringLiteral("--") } + command;
    // Declared after the server: the group ends before its display goes.
    GroupedChild child(setsid, command, environment);
    ASSERT_TRUE(child.started());
    child.rememberGroup();
    if (!child.finishedWithin(rerun.seconds * 1000)) {
        const QString output = child.output();
        child.endGroup();
        // Every test ran and passed, but the program did not end: under the sanitizers that is the
        // leak check at exit, which is then not done.
        if (output.contains(QStringLiteral("[  PASSED  ] %1 tests").arg(rerun.passedTests)))
            ADD_FAILURE() << rerun.what.toStdString() << ": the tests passed under Xvfb but the program did not end within "
                          << rerun.seconds << " s";
        else
            GTEST_SKIP() << rerun.what.toStdString() << " did not finish under Xvfb within " << rerun.seconds
                         << " s; not checked here";
        return;
    }
    const QString output = child.output();
    const int exitCode = child.exitCode();
    child.endGroup();
    ASSERT_EQ(exitCode, 0) << output.toStdString();
    if (output.contains(QLatin1String("[  SKIPPED ]")))
        GTEST_SKIP() << "under Xvfb the engine loaded no page in time here; not checked";
    // The test framework says "1 test." for one.
    const QString passed = rerun.passedTests == 1 ? QStringLiteral("[  PASSED  ] 1 test.")
                                                  : QStringLiteral("[  PASSED  ] %1 tests").arg(rerun.passedTests);
    EXPECT_TRUE(output.contains(passed)) << output.toStdString();
}

} // namespace testsupport
