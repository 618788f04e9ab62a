#include "core/sysinfo/OpenGlProbe.h"
#include "tests/support/LogCapture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

#include <csignal>

namespace {

struct ProbeOutcome
{
    bool completed = false;
    std::optional<QString> text;
};

ProbeOutcome awaitProbe(duzi::base::Reply<QString>* reply)
{
    ProbeOutcome outcome;
    QObject context;
    reply->subscribe(&context, [&outcome](duzi::base::Reply<QString>* r) {
        outcome.completed = true;
        if (r->hasValue())
            outcome.text = r->value();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.completed; }, 20000));
    return outcome;
}

// What the probe printed, or nothing when it fails, cannot start or hangs.
TEST(OpenGlProbe, AnswersWithItsOutputOrNothing)
{
    struct Case
    {
        const char* name;
        QString program;
        QStringList arguments;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        { "prints", "/bin/sh", { "-c", "printf '4.6\\nVendor / R / 4.6\\n'" },
            QString("4.6\nVendor / R / 4.6") },
        { "fails", "/bin/sh", { "-c", "echo 4.6; exit 1" }, std::nullopt },
        { "missing", "/nonexistent/brevont-glprobe", {}, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProbeOutcome outcome = awaitProbe(core::runOpenGlProbe(c.program, c.arguments, 15000));
        ASSERT_TRUE(outcome.completed);
        EXPECT_EQ(outcome.text, c.expected);
    }
}

TEST(OpenGlProbe, HangingProbeIsKilledAtItsTimeOut)
{
    QElapsedTimer clock;
    clock.start();
    const ProbeOutcome outcome = awaitProbe(core::runOpenGlProbe("/bin/sleep", { "60" }, 300));
    ASSERT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.text.has_value());
    EXPECT_LT(clock.elapsed(), 15000); // long before the probe would have ended
}

// A reply dropped while its probe still runs (the program quits meanwhile) takes the probe down
// at once, without QProcess's complaint about a running child.
TEST(OpenGlProbe, DroppedReplyEndsItsProbe)
{
    testsupport::LogCapture log;
    auto* reply = core::runOpenGlProbe("/bin/sleep", { "60" }, 60000);
    auto* process = reply->findChild<QProcess*>();
    ASSERT_TRUE(process);
    ASSERT_TRUE(QTest::qWaitFor([process] { return process->state() == QProcess::Running; }, 10000));
    const qint64 pid = process->processId();
    QElapsedTimer clock;
    clock.start();
    delete reply;
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(log.contains(QStringLiteral("Destroyed while process"))) << log.text().toStdString();
    // The child is gone, not left running on its own.
    EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0);
}

} // namespace
