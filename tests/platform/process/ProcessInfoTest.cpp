#include "platform/process/ProcessInfo.h"

#include <gtest/gtest.h>

using brevont::platform::tracerPidIsSet;

TEST(ProcessInfo, TracerPidTellsWhetherADebuggerIsAttached)
{
    struct Case
    {
        const char* status;
        bool debugged;
    };
    const Case cases[] = {
        { "Name:\tbrevont\nTracerPid:\t0\nUid:\t1000\n", false },
        { "Name:\tbrevont\nTracerPid:\t4242\nUid:\t1000\n", true },
        { "TracerPid:\t1", true },
        { "Name:\tbrevont\n", false },
        { "TracerPid:\tnonsense\n", false },
        { "", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(tracerPidIsSet(QByteArray(c.status)), c.debugged) << c.status;
}

TEST(ProcessInfo, ThisTestIsNotTracedAndTheSystemHasAName)
{
    // Run under a debugger this fails by design.
    EXPECT_FALSE(brevont::platform::isDebuggerPresent());
    EXPECT_FALSE(brevont::platform::OsInfo::productName().isEmpty());
}
