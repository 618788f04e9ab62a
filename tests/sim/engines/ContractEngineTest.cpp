// The contract-test engines behave as their names promise, so wrapper tests built on them
// test the wrappers and not the engines.

#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// The contract engines are built into contract/ beside the test executable.
QString contractEngineDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/contract");
}

using MessageCallback = void (*)(const unsigned char*, int);
using InitFn = bool (*)(MessageCallback);
using MessageFn = bool (*)(const unsigned char*, int);
using DoneFn = void (*)();
using QosDoneFn = void (*)(int);
using CounterFn = int (*)(const char*);

// Shared by the tests here because the engine callback is a bare function pointer with no context
// argument, so record can only reach its results through a global. The mutex covers both
// containers: engine threads write them while the test thread reads.
struct Calls
{
    std::mutex mutex;
    std::vector<std::string> messages;
    std::set<std::thread::id> threads;
} calls;

void record(const unsigned char* data, int size)
{
    std::lock_guard<std::mutex> lock(calls.mutex);
    // The buffer is copied with its explicit length, so zero bytes survive, a size of 0 is stored
    // as an empty message, and nothing refers to engine memory after the callback returns.
    calls.messages.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    // Repeated ids collapse in the set, so its size is the number of distinct threads that called
    // back.
    calls.threads.insert(std::this_thread::get_id());
}

std::size_t callCount()
{
    std::lock_guard<std::mutex> lock(calls.mutex);
    return calls.messages.size();
}

// Needed at the start of a test because calls outlives it; messages left from an earlier engine
// would spoil the exact counts and thread checks.
void resetCalls()
{
    std::lock_guard<std::mutex> lock(calls.mutex);
    calls.messages.clear();
    calls.threads.clear();
}

QString contractPath(const char* name)
{
    // For "echo" this gives contract/contract_echo.dll below the executable's directory.
    return (contractEngineDir() + QStringLiteral("/contract_%1.dll")).arg(QLatin1String(name));
}

// Points the engines' call log at a file in a fresh temporary directory. It is created before init
// is called, so that the log holds the lines from the first init on.
class ScopedCallsFile
{
public:
    ScopedCallsFile()
    {
        path_ = dir_.filePath(QStringLiteral("calls.txt"));
        qputenv("BREVONTKV_CONTRACT_CALLS_FILE", path_.toLocal8Bit());
    }
    // The destructor body runs before the members are destroyed, so the variable is gone by the
    // time the directory it names is deleted.
    ~ScopedCallsFile() { qunsetenv("BREVONTKV_CONTRACT_CALLS_FILE"); }
    QByteArray contents() const
    {
        QFile f(path_);
        // A log that was never written reads as empty, so a comparison with expected text fails
        // plainly and needs no separate check that the file exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

const std::string kPing("\x08\x01", 2);

// The flags hold for a whole library: hasMessage applies to the four prefixes alike, and
// hasQosDump to the single qos_dump symbol.
struct ContractExportCase
{
    const char* name;
    bool hasMessage;
    bool hasQosDump;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in
// failures instead of the raw bytes of the struct.
void PrintTo(const ContractExportCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContractEngineExports : public ::testing::TestWithParam<ContractExportCase>
{
};

std::vector<ContractExportCase> contractExportCases()
{
    return {
        { "echo", true, true },
        { "init_false", true, true },
        { "no_message", false, true },
        { "no_qos_dump", true, false },
        { "bad_buffers", true, true },
        { "two_threads", true, true },
    };
}

TEST_P(ContractEngineExports, AreWhatTheNameSays)
{
    const ContractExportCase& c = GetParam();
    QLibrary library(contractPath(c.name));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    for (const char* prefix : { "bvlib", "audio", "video", "qos" }) {
        const std::string p = prefix;
        EXPECT_NE(library.resolve((p + "_pb_init").c_str()), nullptr);
        EXPECT_NE(library.resolve((p + "_pb_done").c_str()), nullptr);
        // Presence is compared with the flag, so an unexpected export fails just like a missing
        // one. For "no_message", audio_pb_init and audio_pb_done must resolve while
        // audio_pb_message must not.
        EXPECT_EQ(library.resolve((p + "_pb_message").c_str()) != nullptr, c.hasMessage) << prefix;
    }
    EXPECT_EQ(library.resolve("qos_dump") != nullptr, c.hasQosDump);
    library.unload();
}

INSTANTIATE_TEST_SUITE_P(Engines, ContractEngineExports, ::testing::ValuesIn(contractExportCases()),
    testsupport::rowNamedBy(&ContractExportCase::name));

// Follows one channel through a full life: init, a refused second init, 50 messages and their
// echoes, done, and a refused message. The counters, the recorded callbacks and the log file are
// then checked against each other.
TEST(ContractEngines, EchoComesBackInOrderFromTheEngineThreadAndStopsAtDone)
{
    resetCalls();
    ScopedCallsFile callsFile;
    QLibrary library(contractPath("echo"));
    ASSERT_TRUE(library.load());
    auto init = reinterpret_cast<InitFn>(library.resolve("audio_pb_init"));
    auto message = reinterpret_cast<MessageFn>(library.resolve("audio_pb_message"));
    auto done = reinterpret_cast<DoneFn>(library.resolve("audio_pb_done"));
    auto initCalls = reinterpret_cast<CounterFn>(library.resolve("contract_init_calls"));
    auto doneCalls = reinterpret_cast<CounterFn>(library.resolve("contract_done_calls"));
    // Stops here if a lookup failed, since calling a null entry point would crash the run instead
    // of failing the test.
    ASSERT_TRUE(init && message && done && initCalls && doneCalls);

    // The library may stay mapped between tests, so counters are compared, not absolute.
    const int initsBefore = initCalls("audio");
    const int donesBefore = doneCalls("audio");
    // The baseline for a channel this test never touches; it shows later that done on audio is not
    // counted for another one.
    const int chatDonesBefore = doneCalls("chat");
    ASSERT_TRUE(init(&record));
    EXPECT_FALSE(init(&record));
    for (int i = 0; i < 50; ++i) {
        // The running number makes the bodies distinct, so a swapped, lost or doubled echo shows
        // up when they are compared by index.
        const std::string m = "\x08\x01" + std::to_string(i);
        ASSERT_TRUE(message(reinterpret_cast<const unsigned char*>(m.data()), int(m.size())));
    }
    // Waits before done, because done ends the echoes and those still pending would be missing
    // from the 50 expected below.
    ASSERT_TRUE(QTest::qWaitFor([] { return callCount() >= 50; }, 5000));
    done();
    EXPECT_FALSE(message(reinterpret_cast<const unsigned char*>(kPing.data()), 2));
    // Two, because the refused second init is counted as well as the accepted one.
    EXPECT_EQ(initCalls("audio") - initsBefore, 2);
    EXPECT_EQ(doneCalls("audio") - donesBefore, 1);
    EXPECT_EQ(doneCalls("chat") - chatDonesBefore, 0);
    {
        std::lock_guard<std::mutex> lock(calls.mutex);
        ASSERT_EQ(calls.messages.size(), 50u);
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(calls.messages[std::size_t(i)], "\x08\x01" + std::to_string(i));
        // One distinct id that differs from the test's own means that the callbacks came from a
        // single engine thread.
        ASSERT_EQ(calls.threads.size(), 1u);
        EXPECT_NE(*calls.threads.begin(), std::this_thread::get_id());
    }
    // The comparison is exact, so it also shows that the refused init is logged and that messages
    // leave no line.
    EXPECT_EQ(callsFile.contents(), QByteArray("init audio true\ninit audio false\ndone audio\n"));
    library.unload();
}

// A refused init must leave the channel stopped, so the message after it is refused too, yet the
// attempt itself still appears in the log.
TEST(ContractEngines, InitFalseRunsNothing)
{
    resetCalls();
    ScopedCallsFile callsFile;
    QLibrary library(contractPath("init_false"));
    ASSERT_TRUE(library.load());
    auto init = reinterpret_cast<InitFn>(library.resolve("qos_pb_init"));
    auto message = reinterpret_cast<MessageFn>(library.resolve("qos_pb_message"));
    ASSERT_TRUE(init && message);
    EXPECT_FALSE(init(&record));
    EXPECT_FALSE(message(reinterpret_cast<const unsigned char*>(kPing.data()), 2));
    EXPECT_EQ(callsFile.contents(), QByteArray("init qos false\n"));
    library.unload();
}

TEST(ContractEngines, BadBuffersPrecedeEachEcho)
{
    resetCalls();
    QLibrary library(contractPath("bad_buffers"));
    ASSERT_TRUE(library.load());
    auto init = reinterpret_cast<InitFn>(library.resolve("bvlib_pb_init"));
    auto message = reinterpret_cast<MessageFn>(library.resolve("bvlib_pb_message"));
    auto done = reinterpret_cast<DoneFn>(library.resolve("bvlib_pb_done"));
    ASSERT_TRUE(init && message && done);
    ASSERT_TRUE(init(&record));
    ASSERT_TRUE(message(reinterpret_cast<const unsigned char*>(kPing.data()), 2));
    // One message produces four callbacks: three bad buffers and then the echo.
    ASSERT_TRUE(QTest::qWaitFor([] { return callCount() >= 4; }, 5000));
    done();
    // Locked only after done, because record takes the same mutex and an engine thread still in a
    // callback would block on it.
    std::lock_guard<std::mutex> lock(calls.mutex);
    // Explicit lengths give buffers of 0, 1, 3 and 2 bytes. Comparing whole vectors checks their
    // order and also fails on a fifth callback.
    const std::vector<std::string> expected { std::string(), std::string("\x08", 1),
        std::string("\x08\xa8\x46", 3), kPing };
    EXPECT_EQ(calls.messages, expected);
    library.unload();
}

TEST(ContractEngines, TwoThreadsRaceUntilDoneWithQosArgumentRecorded)
{
    resetCalls();
    ScopedCallsFile callsFile;
    QLibrary library(contractPath("two_threads"));
    ASSERT_TRUE(library.load());
    auto init = reinterpret_cast<InitFn>(library.resolve("video_pb_init"));
    auto message = reinterpret_cast<MessageFn>(library.resolve("video_pb_message"));
    auto done = reinterpret_cast<DoneFn>(library.resolve("video_pb_done"));
    auto qosInit = reinterpret_cast<InitFn>(library.resolve("qos_pb_init"));
    auto qosDone = reinterpret_cast<QosDoneFn>(library.resolve("qos_pb_done"));
    ASSERT_TRUE(init && message && done && qosInit && qosDone);
    ASSERT_TRUE(init(&record));
    // A single message is enough to start callbacks from two threads; the wait below ends once two
    // distinct ids have been recorded.
    ASSERT_TRUE(message(reinterpret_cast<const unsigned char*>(kPing.data()), 2));
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            std::lock_guard<std::mutex> lock(calls.mutex);
            return calls.threads.size() >= 2;
        },
        5000));
    done();
    // Counted after done has returned. A callback during the 20 ms that follow would raise the
    // number and fail the comparison.
    const std::size_t atDone = callCount();
    QTest::qWait(20);
    EXPECT_EQ(callCount(), atDone) << "no callback after done returned";
    ASSERT_TRUE(qosInit(&record));
    // The argument of the qos done must reach the log as "done qos 1500", while the video line has
    // no number.
    qosDone(1500);
    EXPECT_EQ(
        callsFile.contents(), QByteArray("init video true\ndone video\ninit qos true\ndone qos 1500\n"));
    library.unload();
}

} // namespace
