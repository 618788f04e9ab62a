/*
 * Checks XssIdleTimeSource against a private Xvfb server, whose display number travels from its
 * standard output through display_ into the source. The idle time must grow without input and fall
 * to zero on a screen saver reset; a display that cannot be opened is tested without Xvfb.
 */
#include "platform/idle/XssIdleTimeSource.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

using brevont::platform::XssIdleTimeSource;

namespace {

// A private X server on a display number it picks itself; skipped where Xvfb is missing.
class XssIdleTimeSourceXvfb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        server_.setProgram(xvfb);
        server_.setArguments({ "-displayfd", "1", "-screen", "0", "64x64x24", "-nolisten", "tcp" });
        // Keeps error messages out of standard output, where the display number is read.
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.start();
        if (!server_.waitForStarted(5000))
            GTEST_SKIP() << "Xvfb did not start";
        // Also ends when the process exits, so a failed start does not use up the full ten
        // seconds.
        const bool reported = QTest::qWaitFor(
            [this] { return server_.canReadLine() || server_.state() != QProcess::Running; }, 10000);
        const QByteArray number = reported ? server_.readLine().trimmed() : QByteArray();
        if (number.isEmpty())
            GTEST_SKIP() << "Xvfb did not report a display: " << server_.readAllStandardError().toStdString();
        display_ = ":" + number;
    }

    void TearDown() override
    {
        // TearDown runs after a skipped SetUp too, when the process may never have started.
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(5000))
                server_.kill();
        }
    }

    QProcess server_;
    QByteArray display_;
};

TEST_F(XssIdleTimeSourceXvfb, ReadsTheIdleTimeInWholeSecondsAndSeesItResetByTheServer)
{
    XssIdleTimeSource source(display_);
    ASSERT_TRUE(source.isAvailable());
    const std::optional<quint32> atStart = source.idleSeconds();
    ASSERT_TRUE(atStart.has_value());
    EXPECT_LT(*atStart, 5u); // milliseconds would be far larger

    // No input reaches a fresh server, so its idle time grows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.idleSeconds().value_or(0) >= 1; }, 5000));

    // Resetting the screen saver counts as activity.
    Display* other = XOpenDisplay(display_.constData());
    ASSERT_NE(other, nullptr);
    XResetScreenSaver(other);
    // Waits until the server has handled the reset, so the source's separate connection cannot
    // read the older value.
    XSync(other, False);
    XCloseDisplay(other);
    EXPECT_EQ(source.idleSeconds(), std::optional<quint32>(0));
}

// No value is expected, not 0, which would mean activity just now.
TEST(XssIdleTimeSource, ADisplayThatCannotBeOpenedGivesNoIdleTime)
{
    XssIdleTimeSource source(":65531");
    EXPECT_FALSE(source.isAvailable());
    EXPECT_EQ(source.idleSeconds(), std::nullopt);
}

} // namespace
