// The quality-of-service wrapper and its crash hooks. Crashes run in forked children: each must
// die of its signal, after the engine's dump ran (or did not) as expected.
#include "EngineTestSupport.h"

#include "tests/support/TestNames.h"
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
        const rlimit noCore { 0, 0 };
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::alarm(20);
        // Start from the system's own crash handling, whatever a sanitizer installed.
        for (int sig : { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT })
            ::signal(sig, SIG_DFL);
        body();
        ::_exit(0);
    }
    ::close(fds[1]);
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

void loadQos(const char* variant)
{
    brevont::vesk::qos::createQosWrapper();
    QosWrapper::instance()->loadEngine(contractEngine(variant));
}

// Writes the argument the hook handed on, with async-signal-safe calls only.
void recordingDump(int argument)
{
    char text[] = "dump argument   \n";
    int v = argument < 0 ? 0 : argument % 100;
    text[14] = static_cast<char>('0' + v / 10);
    text[15] = static_cast<char>('0' + v % 10);
    [[maybe_unused]] auto n = ::write(STDERR_FILENO, text, sizeof text - 1);
}

// A real access fault, on a page that may not be touched.
void segfault()
{
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
}

const char engineDump[] = "contract qos_dump";

struct CrashCase
{
    const char* what;
    std::function<void()> body;
    int signal;
    int engineDumps;
};

void PrintTo(const CrashCase& c, std::ostream* os)
{
    *os << c.what;
}

class QosCrash : public ::testing::TestWithParam<CrashCase>
{
};

TEST_P(QosCrash, EndsTheProcessByItsSignalAfterAtMostOneDump)
{
    const CrashCase& c = GetParam();
    const ChildOutcome out = runInChild(c.body);
    EXPECT_TRUE(out.signalled) << "exit code " << out.exitCode << "\n" << out.stderrText;
    EXPECT_EQ(out.signal, c.signal) << out.stderrText;
    EXPECT_EQ(countOf(out.stderrText, engineDump), c.engineDumps) << out.stderrText;
}

INSTANTIATE_TEST_SUITE_P(Crashes, QosCrash,
    ::testing::ValuesIn(std::vector<CrashCase> {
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
    }),
    testsupport::rowNamedBy(&CrashCase::what));

struct CrashDumpCase
{
    const char* what;
    std::function<void()> crash;
    int signal;
    const char* line;
};

void PrintTo(const CrashDumpCase& c, std::ostream* os)
{
    *os << c.what;
}

class QosCrashDump : public ::testing::TestWithParam<CrashDumpCase>
{
};

std::vector<CrashDumpCase> crashDumpCases()
{
    return {
        { "SIGSEGV", [] { segfault(); }, SIGSEGV, "dump argument 11" },
        { "SIGILL", [] { std::raise(SIGILL); }, SIGILL, "dump argument 04" },
        { "terminate", [] { std::terminate(); }, SIGABRT, "dump argument 00" },
    };
}

TEST_P(QosCrashDump, ReceivesTheSignalNumberOrZeroForTerminate)
{
    const CrashDumpCase& c = GetParam();
    const ChildOutcome out = runInChild([&] {
        loadQos("echo");
        brevont::vesk::qos::setCrashDumpFunction(&recordingDump);
        c.crash();
    });
    EXPECT_EQ(out.signal, c.signal) << out.stderrText;
    EXPECT_EQ(countOf(out.stderrText, c.line), 1) << out.stderrText;
    EXPECT_EQ(countOf(out.stderrText, "dump argument"), 1) << out.stderrText;
}

INSTANTIATE_TEST_SUITE_P(Crashes, QosCrashDump, ::testing::ValuesIn(crashDumpCases()),
    testsupport::rowNamedBy(&CrashDumpCase::what));

class QosWrapperTest : public ::testing::Test
{
protected:
    // Hooks must not stay in this process: every load happens in a child or is undone here.
    void TearDown() override { brevont::vesk::qos::destroyQosWrapper(); }
};

struct DoneArgumentCase
{
    const char* what;
    std::function<void(QosWrapper*)> configure;
    const char* doneLine;
};

void PrintTo(const DoneArgumentCase& c, std::ostream* os)
{
    *os << c.what;
}

class QosDoneArgument : public QosWrapperTest, public ::testing::WithParamInterface<DoneArgumentCase>
{
};

std::vector<DoneArgumentCase> doneArgumentCases()
{
    return {
        { "default", [](QosWrapper*) {}, "done qos 1000" },
        { "set", [](QosWrapper* w) { w->setDoneArgument(250); }, "done qos 250" },
        { "set twice",
            [](QosWrapper* w) {
                w->setDoneTimeout(5);
                w->setDoneArgument(7000);
            },
            "done qos 7000" },
    };
}

TEST_P(QosDoneArgument, LoadSendAndDoneArgument)
{
    const DoneArgumentCase& c = GetParam();
    const ChildOutcome out = runInChild([&] {
        CallsFile calls;
        brevont::vesk::qos::createQosWrapper();
        QosWrapper* w = QosWrapper::instance();
        bool ok = !w->sendMessage("\x08\x01");
        ok = w->loadEngine(contractEngine("echo")) && ok;
        ok = !w->loadEngine(contractEngine("echo")) && ok;
        ok = w->sendMessage("\x08\x01") && ok;
        c.configure(w);
        brevont::vesk::qos::destroyQosWrapper();
        ok = QosWrapper::instance() == nullptr && ok;
        const QStringList lines = calls.lines();
        ok = lines == QStringList({ QStringLiteral("init qos true"), QLatin1String(c.doneLine) }) && ok;
        if (!ok)
            std::fputs("unexpected calls or results\n", stderr);
        ::_exit(ok ? 0 : 1);
    });
    EXPECT_FALSE(out.signalled);
    EXPECT_EQ(out.exitCode, 0) << out.stderrText;
}

INSTANTIATE_TEST_SUITE_P(Settings, QosDoneArgument, ::testing::ValuesIn(doneArgumentCases()),
    testsupport::rowNamedBy(&DoneArgumentCase::what));

struct FailedLoadCase
{
    const char* what;
    const char* engine; // a contract engine, or nullptr for a file that does not exist
    bool loads;
    QStringList calls;
};

void PrintTo(const FailedLoadCase& c, std::ostream* os)
{
    *os << c.what;
}

class QosFailedLoad : public QosWrapperTest, public ::testing::WithParamInterface<FailedLoadCase>
{
};

std::vector<FailedLoadCase> failedLoadCases()
{
    return {
        { "missing file", nullptr, false, {} },
        { "init refuses", "init_false", false, { QStringLiteral("init qos false") } },
        { "message entry point missing", "no_message", false, {} },
        { "dump missing is fine", "no_qos_dump", true,
            { QStringLiteral("init qos true"), QStringLiteral("done qos 1000") } },
    };
}

TEST_P(QosFailedLoad, SendsNothingAndIsNeverToldDone)
{
    const FailedLoadCase& c = GetParam();
    // Run in a child: a successful load installs process-wide hooks.
    const ChildOutcome out = runInChild([&] {
        CallsFile calls;
        brevont::vesk::qos::createQosWrapper();
        QosWrapper* w = QosWrapper::instance();
        const QString file
            = c.engine ? contractEngine(c.engine) : QDir::temp().filePath(QStringLiteral("no-such-qos.dll"));
        bool ok = w->loadEngine(file) == c.loads;
        ok = w->sendMessage("\x08\x01") == c.loads && ok;
        brevont::vesk::qos::destroyQosWrapper();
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

INSTANTIATE_TEST_SUITE_P(Engines, QosFailedLoad, ::testing::ValuesIn(failedLoadCases()),
    testsupport::rowNamedBy(&FailedLoadCase::what));

} // namespace
