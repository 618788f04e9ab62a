#include "vesk/qos/CrashHooks.h"

#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <exception>

namespace brevont::vesk::qos {

namespace {

constexpr int hookedSignals[] = { SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS };
constexpr int hookedSignalCount = sizeof hookedSignals / sizeof hookedSignals[0];

std::atomic<CrashDumpFunction> dumpFunction { nullptr };
// One dump per process: the terminate hook aborts, which enters the SIGABRT hook; a fault inside
// the dump must not start another one.
std::atomic<bool> dumped { false };

static_assert(std::atomic<CrashDumpFunction>::is_always_lock_free, "the hooks read it in signal context");
static_assert(std::atomic<bool>::is_always_lock_free, "the hooks read it in signal context");

// A stack overflow leaves no stack to run the hook on.
alignas(16) char alternateStack[64 * 1024];

void dumpOnce(int argument)
{
    const CrashDumpFunction dump = dumpFunction.load(std::memory_order_acquire);
    if (dump == nullptr)
        return;
    if (dumped.exchange(true))
        return;
    dump(argument);
}

void onSignal(int signalNumber, siginfo_t*, void*)
{
    qosSignalHandler(signalNumber);
}

} // namespace

void qosSignalHandler(int signalNumber)
{
    dumpOnce(signalNumber);
    // Back to the default action, which ends the process (returning from a fault handler would
    // only run the faulting instruction again). Only async-signal-safe calls from here on.
    struct sigaction next = {};
    next.sa_handler = SIG_DFL;
    sigemptyset(&next.sa_mask);
    ::sigaction(signalNumber, &next, nullptr);
    // Pending until this handler returns. A fault re-raised this way still ends the process even
    // if the faulting instruction would not run again.
    ::raise(signalNumber);
}

void qosTerminateHandler()
{
    dumpOnce(0);
    std::abort();
}

void installCrashHooks()
{
    stack_t current = {};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        stack_t stack = {};
        stack.ss_sp = alternateStack;
        stack.ss_size = sizeof alternateStack;
        ::sigaltstack(&stack, nullptr);
    }
    for (int i = 0; i < hookedSignalCount; ++i) {
        struct sigaction action = {};
        action.sa_sigaction = &onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
        ::sigaction(hookedSignals[i], &action, nullptr);
    }
    std::set_terminate(&qosTerminateHandler);
}

void setCrashDumpFunction(CrashDumpFunction dump)
{
    dumpFunction.store(dump, std::memory_order_release);
}

} // namespace brevont::vesk::qos
