#include "platform/process/ProcessInfo.h"

#include <QRegularExpression>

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

// The QoS engine is told "major.minor", whatever form the system writes its version in.
TEST(ProcessInfo, TheSystemVersionIsMajorDotMinor)
{
    struct Case
    {
        const char* product;
        const char* kernel;
        const char* version;
    };
    const Case cases[] = {
        { "12", "6.1.0-13-amd64", "12.0" },
        { "22.04", "5.15.0-91-generic", "22.04" },
        { "12.5.1", "6.1.0", "12.5" },
        { "rolling", "6.7.2-arch1-1", "6.7" },
        { "unknown", "", "0.0" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(brevont::platform::OsInfo::majorMinor(QString::fromLatin1(c.product), QString::fromLatin1(c.kernel)),
            QString::fromLatin1(c.version))
            << c.product << " / " << c.kernel;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$")).match(brevont::platform::OsInfo::version()).hasMatch())
        << brevont::platform::OsInfo::version().toStdString();
}

TEST(ProcessInfo, ThisTestIsNotTracedAndTheSystemHasAName)
{
    // Run under a debugger this fails by design.
    EXPECT_FALSE(brevont::platform::isDebuggerPresent());
    EXPECT_FALSE(brevont::platform::OsInfo::productName().isEmpty());
}
