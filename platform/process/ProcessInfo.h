#pragma once

#include <QString>

namespace brevont::platform {

// True while a debugger traces this process (the status file's TracerPid is not 0). Read anew at
// every call: one may attach or detach at any time.
bool isDebuggerPresent();
// The same reading of a status text, for tests.
bool tracerPidIsSet(const QByteArray& statusText);

// The system's product name and version as the QoS engine is told them.
struct OsInfo
{
    static QString productName();
    // "major.minor" of the distribution's version, else of the kernel's.
    static QString version();
    // The same from given version texts, for tests.
    static QString majorMinor(const QString& productVersion, const QString& kernelVersion);
};

} // namespace brevont::platform
