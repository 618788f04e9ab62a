/*
 * Hands one fixed command line to a HandOffReceiver through a local server name and checks, by way
 * of a Recorder, which request comes out at the other end. The first tests keep sender and
 * receiver in one process and cover delivery, the timeout and refused command lines. The
 * SecondProcess cases start this same program again as a child, which runs the disabled test and
 * learns the server path from an environment variable. Parent and child agree on nothing but that
 * path and the constant arguments, so both the child's exit code and the recorded link are
 * checked.
 */
#include "HandOffTestSupport.h"
#include "tests/support/LogCapture.h"

#include "app/handoff/HandOffReceiver.h"
#include "app/handoff/HandOffSender.h"
#include "duzi/ipc/LocalMessaging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using handofftest::Recorder;
using testsupport::LogCapture;

namespace {

const char childServerVariable[] = "BREVONT_TEST_HANDOFF_SERVER";
const QStringList childArguments { QStringLiteral("/opt/brevont/brevont"), QStringLiteral("--url"),
    QStringLiteral("brevont://join/77") };

TEST(HandOffSender, HandsTheArgumentsToTheServer)
{
    const QString name = handofftest::uniqueServerName();
    handoff::HandOffReceiver receiver(name);
    Recorder recorder;
    receiver.setRequestHandler(recorder.handler());

    EXPECT_TRUE(handoff::handOffToRunningInstance(childArguments, name, 2000));

    // The handler may run only when the event loop turns, so events are processed here until the
    // call is recorded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.calls.isEmpty(); }, 5000));
    EXPECT_EQ(recorder.calls, QStringList { QStringLiteral("link:brevont://join/77") });
}

TEST(HandOffSender, GivesUpWithALogLineWhenNobodyAnswers)
{
    LogCapture log;
    QElapsedTimer clock;
    clock.start();

    EXPECT_FALSE(handoff::handOffToRunningInstance(childArguments, handofftest::uniqueServerName(), 600));

    // The lower bound shows that the sender kept trying for its whole 600 ms instead of giving up
    // at the first failure; the upper one is loose so that a slow machine still passes.
    EXPECT_GE(clock.elapsed(), 600);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(log.text().contains(QLatin1String("did not take the command line")))
        << log.text().toStdString();
}

TEST(HandOffSender, RefusesACommandLineTheReceiverWouldDrop)
{
    const QString name = handofftest::uniqueServerName();
    handoff::HandOffReceiver receiver(name);
    QSignalSpy received(&receiver, &handoff::HandOffReceiver::dataReceived);
    QStringList tooMany;
    // The <= makes this one argument more than maxHandOffArguments.
    for (int i = 0; i <= handoff::maxHandOffArguments; ++i)
        tooMany << QStringLiteral("x");
    // At two bytes per UTF-16 character, half the byte limit in characters already fills the
    // payload, and the first argument comes on top.
    const QStringList tooLong { QStringLiteral("p"),
        QString(handoff::maxHandOffPayloadBytes / 2, QLatin1Char('a')) };

    EXPECT_FALSE(handoff::handOffToRunningInstance(tooMany, name, 2000));
    EXPECT_FALSE(handoff::handOffToRunningInstance(tooLong, name, 2000));
    // Gives anything that was sent after all the chance to arrive before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(received.count(), 0);
}

// Run only as the child of the test below.
TEST(HandOffChildProcess, DISABLED_HandsItsArgumentsOver)
{
    const QString server = qEnvironmentVariable(childServerVariable);
    if (server.isEmpty())
        GTEST_SKIP() << "only run as a child process";
    ASSERT_TRUE(handoff::handOffToRunningInstance(childArguments, server, handoff::handOffRetryMilliseconds));
}

struct ChildCase
{
    const char* name;
    // False creates the receiver only after the child has begun its test, so the child has to
    // retry.
    bool serverBeforeChild;
};

void PrintTo(const ChildCase& c, std::ostream* os)
{
    *os << c.name;
}

class SecondProcess : public ::testing::TestWithParam<ChildCase>
{
};

TEST_P(SecondProcess, HandsOverToTheRunningInstance)
{
    // The child has a runtime folder of its own, so it gets the full socket path.
    const QString path = duzi::ipc::serverPath(handofftest::uniqueServerName());
    // Must stand before the receiver: the handler's actions keep a pointer to the recorder, and
    // locals are destroyed in reverse order.
    Recorder recorder;
    std::unique_ptr<handoff::HandOffReceiver> receiver;
    auto startReceiver = [&] {
        receiver = std::make_unique<handoff::HandOffReceiver>(path);
        receiver->setRequestHandler(recorder.handler());
    };
    if (GetParam().serverBeforeChild)
        startReceiver();

    // QSignalSpy stores signal arguments as QVariant, which needs the enum registered under this
    // name.
    qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(childServerVariable), path);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Set up before start(), so an early exit of the child is counted too.
    QSignalSpy finished(&child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=HandOffChildProcess.DISABLED_HandsItsArgumentsOver"),
            QStringLiteral("--gtest_also_run_disabled_tests") });
    ASSERT_TRUE(child.waitForStarted(5000));
    if (!GetParam().serverBeforeChild) {
        // The running instance is still starting while the child already tries.
        QByteArray output;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // readAll() empties the buffer, so the pieces are joined; the marker may be split
                // between two reads.
                output += child.readAll();
                return output.contains("[ RUN      ]");
            },
            10000));
        startReceiver();
    }

    // The child may have finished while the code above processed events. Calling wait() then would
    // sit out its 20 seconds for a second signal, so the count is looked at first.
    ASSERT_TRUE(finished.count() > 0 || finished.wait(20000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    // A skipped child test also exits with 0, so the recorded link below is what proves the
    // delivery.
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.calls.isEmpty(); }, 5000));
    EXPECT_EQ(recorder.calls, QStringList { QStringLiteral("link:brevont://join/77") });
}

INSTANTIATE_TEST_SUITE_P(Order, SecondProcess,
    ::testing::Values(
        ChildCase { "RunningInstanceReady", true }, ChildCase { "RunningInstanceStillStarting", false }),
    [](const ::testing::TestParamInfo<ChildCase>& info) { return info.param.name; });

} // namespace
