#pragma once

// The crash note the QoS engine writes when the client's crash hooks call "qos_dump".
// write() runs inside a signal handler: everything it needs is prepared beforehand.

#include <string>

namespace sim::engines {

// Remembers `<directory>/qos-crash-<pid>.txt` as the note's file. Not signal-safe.
void setQosCrashDirectory(const std::string& directory);
// The file the next note goes to; empty when no directory was set.
std::string qosCrashNotePath();
// Appends "qos_dump: signal <n>" (0: "qos_dump: terminate") and a backtrace to the note,
// or to stderr without a directory. Async-signal-safe apart from the backtrace's symbols.
void writeQosCrashNote(int signalNumber);

} // namespace sim::engines
