#pragma once

namespace brevont::vesk::qos {

// What the hooks hand control to when the process crashes: the signal number, or 0 for an
// uncaught exception. Must be async-signal-safe.
using CrashDumpFunction = void (*)(int signalNumber);

// Installs the process-wide crash hooks: SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT, and the
// terminate handler. Each hook dumps once through the function set by setCrashDumpFunction,
// then lets the crash take its ordinary course (the process still ends by the same signal).
// SIGTERM is left alone: it asks the program to quit and is no crash.
void installCrashHooks();

// The dump target; null makes the hooks do nothing but pass the crash on.
void setCrashDumpFunction(CrashDumpFunction dump);

void qosSignalHandler(int signalNumber);
void qosTerminateHandler();

} // namespace brevont::vesk::qos
