// The quality-of-service wrapper and its crash hooks. Crashes run in forked children: each must
// die of its signal, after the engine's dump ran (or did not) as expected.
#include "EngineTestSupport.h"

#include "vesk/qos/CrashHooks.h"
#include "vesk/qos/QosWrapper.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

using namespace enginetest;
using brevont::vesk::qos::QosWrapper;

namespace {

// How the child ended. Either signal or exitCode is meaningful: signal stays 0 after a normal
// exit, and exitCode stays -1 after a death by signal or when no pipe could be made.
struct ChildOutcome
{
    bool signalled = false;
    int signal = 0;
    int exitCode = -1;
    std::string stderrText;
};

// Runs the body in a forked child with stderr captured. The child ends by _exit(0) if the
// body returns; an alarm ends a child that hangs.
ChildOutcome runInChild(const std::function<void()>& body)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], STDERR_FILENO);
        // The crashes are intended, so they should leave no core files behind.
        const rlimit noCore { 0, 0 };
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::alarm(20);
        // Start from the system's own crash handling, whatever a sanitizer installed.
        for (int sig : { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT })
            ::signal(sig, SIG_DFL);
        // The body runs in a copy of the test process. Leaving by _exit skips the static
        // destructors and exit handlers inherited from the parent.
        body();
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent has closed its write end, so read reports the end once the child's end is closed
    // too. Reading before waitpid matters: a child with much output would block on a full pipe
    // while the parent waited for it.
    ChildOutcome out;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        out.stderrText.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    out.signalled = WIFSIGNALED(status);
    out.signal = out.signalled ? WTERMSIG(status) : 0;
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

int countOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The result of the load is ignored on purpose, because the "init_false" case needs a load that
// fails.
void loadQos(const char* variant)
{
    brevont::vesk::qos::createQosWrapper();
    QosWrapper::instance()->loadEngine(contractEngine(variant));
}

// Writes the argument the hook handed on, with async-signal-safe calls only.
void recordingDump(int argument)
{
    // Positions 14 and 15 are the blanks for the two digits: 11 gives "dump argument 11" and 4
    // gives "dump argument 04". A negative argument is written as 00, and above 99 the last two
    // digits remain.
    char text[] = "dump argument   \n";
    int v = argument < 0 ? 0 : argument % 100;
    text[14] = static_cast<char>('0' + v / 10);
    text[15] = static_cast<char>('0' + v % 10);
    [[maybe_unused]] auto n = ::write(STDERR_FILENO, text, sizeof text - 1);
}

// A real access fault, on a page that may not be touched.
void segfault()
{
    // Unlike a raised signal, this fault comes back each time a handler simply returns, since the
    // same write is tried again. The volatile access keeps the compiler from dropping the store.
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
}

const char engineDump[] = "contract qos_dump";

// The signal is the one that must end the child, and engineDumps is how often the engine's own
// dump text must appear in its stderr.
struct CrashCase
{
    const char* what;
    std::function<void()> body;
    int signal;
    int engineDumps;
};

TEST(QosCrashHooks, EveryCrashEndsTheProcessByItsSignalAfterAtMostOneDump)
{
    // Each body loads and crashes inside the child, so the hooks it installs do not reach the test
    // process or the next case.
    const CrashCase cases[] = {
        { "raised SIGSEGV",
            [] {
                loadQos("echo");
                std::raise(SIGSEGV);
            },
            SIGSEGV, 1 },
        { "real null write",
            [] {
                loadQos("echo");
                segfault();
            },
            SIGSEGV, 1 },
        { "SIGFPE",
            [] {
                loadQos("echo");
                std::raise(SIGFPE);
            },
            SIGFPE, 1 },
        { "SIGBUS",
            [] {
                loadQos("echo");
                std::raise(SIGBUS);
            },
            SIGBUS, 1 },
        { "abort",
            [] {
                loadQos("echo");
                std::abort();
            },
            SIGABRT, 1 },
        // terminate dumps, then aborts; the abort hook must not dump a second time.
        { "uncaught exception",
            [] {
                loadQos("echo");
                std::terminate();
            },
            SIGABRT, 1 },
        { "not loaded",
            [] {
                brevont::vesk::qos::createQosWrapper();
                std::raise(SIGSEGV);
            },
            SIGSEGV, 0 },
        { "init refused",
            [] {
                loadQos("init_false");
                std::raise(SIGSEGV);
            },
            SIGSEGV, 0 },
        { "engine without dump",
            [] {
                loadQos("no_qos_dump");
                segfault();
            },
            SIGSEGV, 0 },
        { "after destroy",
            [] {
                loadQos("echo");
                // Destroying the wrapper must take the engine's dump out of reach of the hooks:
                // the crash that follows has to end the process without it.
                brevont::vesk::qos::destroyQosWrapper();
                segfault();
            },
            SIGSEGV, 0 },
        // SIGTERM asks the program to quit; it is no crash and keeps its own meaning.
        { "SIGTERM",
            [] {
                loadQos("echo");
                std::raise(SIGTERM);
            },
            SIGTERM, 0 },
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ChildOutcome out = runInChild(c.body);
        EXPECT_TRUE(out.signalled) << "exit code " << out.exitCode << "\n" << out.stderrText;
        EXPECT_EQ(out.signal, c.signal) << out.stderrText;
        EXPECT_EQ(countOf(out.stderrText, engineDump), c.engineDumps) << out.stderrText;
    }
}

// For terminate the dump gets 0 although the process then dies of SIGABRT, so the argument tells
// the two ways of ending apart.
TEST(QosCrashHooks, TheDumpReceivesTheSignalNumberOrZeroForTerminate)
{
    struct Case
    {
        const char* what;
        std::function<void()> crash;
        int signal;
        const char* line;
    };
    const Case cases[] = {
        { "SIGSEGV", [] { segfault(); }, SIGSEGV, "dump argument 11" },
        { "SIGILL", [] { std::raise(SIGILL); }, SIGILL, "dump argument 04" },
        { "terminate", [] { std::terminate(); }, SIGABRT, "dump argument 00" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChildOutcome out = runInChild([&] {
            loadQos("echo");
            // Comes after the load, so that a dump function put in by the load does not replace
            // this one.
            brevont::vesk::qos::setCrashDumpFunction(&recordingDump);
            c.crash();
        });
        EXPECT_EQ(out.signal, c.signal) << out.stderrText;
        EXPECT_EQ(countOf(out.stderrText, c.line), 1) << out.stderrText;
        // The check above wants the right number once; this one counts dumps with whatever number,
        // so a second dump from the abort hook would fail here.
        EXPECT_EQ(countOf(out.stderrText, "dump argument"), 1) << out.stderrText;
    }
}

class QosWrapperTest : public ::testing::Test
{
protected:
    // Hooks must not stay in this process: every load happens in a child or is undone here.
    void TearDown() override { brevont::vesk::qos::destroyQosWrapper(); }
};

TEST_F(QosWrapperTest, LoadSendAndDoneArgument)
{
    struct Case
    {
        const char* what;
        std::function<void(QosWrapper*)> configure;
        const char* doneLine;
    };
    // The done argument is read when the wrapper is destroyed. Without a setter it is 1000, and
    // the last value set wins: 5 and then 7000 gives 7000.
    const Case cases[] = {
        { "default", [](QosWrapper*) {}, "done qos 1000" },
        { "set", [](QosWrapper* w) { w->setDoneArgument(250); }, "done qos 250" },
        { "set twice",
            [](QosWrapper* w) {
                w->setDoneTimeout(5);
                w->setDoneArgument(7000);
            },
            "done qos 7000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChildOutcome out = runInChild([&] {
            CallsFile calls;
            brevont::vesk::qos::createQosWrapper();
            QosWrapper* w = QosWrapper::instance();
            // Each step stands to the left of "&& ok", so it still runs after an earlier one
            // failed. The verdict travels as the exit code, because a gtest failure recorded in
            // the child would not reach the parent.
            bool ok = !w->sendMessage("\x08\x01");
            ok = w->loadEngine(contractEngine("echo")) && ok;
            ok = !w->loadEngine(contractEngine("echo")) && ok;
            ok = w->sendMessage("\x08\x01") && ok;
            c.configure(w);
            brevont::vesk::qos::destroyQosWrapper();
            ok = QosWrapper::instance() == nullptr && ok;
            // Read after destroy, when the done line has been written. A single init line also
            // shows that the refused second load did not start the engine again.
            const QStringList lines = calls.lines();
            ok = lines == QStringList({ QStringLiteral("init qos true"), QLatin1String(c.doneLine) }) && ok;
            if (!ok)
                std::fputs("unexpected calls or results\n", stderr);
            ::_exit(ok ? 0 : 1);
        });
        EXPECT_FALSE(out.signalled);
        EXPECT_EQ(out.exitCode, 0) << out.stderrText;
    }
}

TEST_F(QosWrapperTest, FailedLoadsSendNothingAndAreNeverToldDone)
{
    struct Case
    {
        const char* what;
        QString file;
        // Also the expected result of sendMessage: a message is accepted exactly when the load
        // succeeded.
        bool loads;
        QStringList calls;
    };
    // Only the engine without a dump function loads, as the dump is optional while the message
    // entry point is not. The failed loads have no done line, even where init was called.
    const Case cases[] = {
        { "missing file", QDir::temp().filePath(QStringLiteral("no-such-qos.dll")), false, {} },
        { "init refuses", contractEngine("init_false"), false, { QStringLiteral("init qos false") } },
        { "message entry point missing", contractEngine("no_message"), false, {} },
        { "dump missing is fine", contractEngine("no_qos_dump"), true,
            { QStringLiteral("init qos true"), QStringLiteral("done qos 1000") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Run in a child: a successful load installs process-wide hooks.
        const ChildOutcome out = runInChild([&] {
            CallsFile calls;
            brevont::vesk::qos::createQosWrapper();
            QosWrapper* w = QosWrapper::instance();
            bool ok = w->loadEngine(c.file) == c.loads;
            ok = w->sendMessage("\x08\x01") == c.loads && ok;
            brevont::vesk::qos::destroyQosWrapper();
            // Narrowed to the lines of this channel, so that others in the calls file do not
            // disturb the comparison.
            QStringList qosLines;
            for (const QString& line : calls.lines()) {
                if (line.contains(QLatin1String(" qos")))
                    qosLines << line;
            }
            ok = qosLines == c.calls && ok;
            ::_exit(ok ? 0 : 1);
        });
        EXPECT_EQ(out.exitCode, 0) << out.stderrText;
    }
}

} // namespace
