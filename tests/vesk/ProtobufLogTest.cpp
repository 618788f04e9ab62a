/*
 * Checks that protobuf's log lines reach Qt's message handler with the matching severity, are
 * capped per time window, and stop coming once the handler is removed. The fixture puts in a Qt
 * handler that appends to a per-test vector. Tests provoke lines by parsing an empty string into a
 * message with a required field, or by logging directly, and then read the vector.
 */
#include "vesk/ProtobufLog.h"

#include "ServerEvents.pb.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

namespace {

struct Captured
{
    QtMsgType type;
    QString text;
};

// Global because a Qt message handler is a plain function and carries no context.
std::vector<Captured>* g_captured = nullptr;

void capture(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (g_captured)
        g_captured->push_back({ type, text });
}

class ProtobufLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_captured = &captured;
        previous = qInstallMessageHandler(capture);
    }
    void TearDown() override
    {
        // Runs after tests that removed the handler themselves, so a second removal has to be
        // harmless. The pointer is cleared last, when capture is no longer installed.
        brevont::vesk::removeProtobufLogHandler();
        qInstallMessageHandler(previous);
        g_captured = nullptr;
    }

    int protobufLines() const
    {
        int n = 0;
        for (const Captured& c : captured)
            n += c.text.startsWith(QLatin1String("protobuf: ")) ? 1 : 0;
        return n;
    }

    std::vector<Captured> captured;
    QtMessageHandler previous = nullptr;
};

TEST_F(ProtobufLogTest, FailedParseIsReportedAsCritical)
{
    brevont::vesk::installProtobufLogHandler();
    SvrMsg header;
    ASSERT_FALSE(header.ParseFromString(std::string())); // lacks its required type

    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].type, QtCriticalMsg);
    EXPECT_TRUE(
        captured[0].text.startsWith(QLatin1String("protobuf: Can't parse message of type \"SvrMsg\"")))
        << captured[0].text.toStdString();
}

TEST_F(ProtobufLogTest, WarningsGoToQWarning)
{
    brevont::vesk::installProtobufLogHandler();
    GOOGLE_LOG(WARNING) << "odd input";
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].type, QtWarningMsg);
    EXPECT_EQ(captured[0].text, QStringLiteral("protobuf: odd input"));
}

TEST_F(ProtobufLogTest, FloodIsCappedPerWindowAndCounted)
{
    // Shared because the handler keeps its copy of the lambda until TearDown, after this body's
    // locals are gone.
    auto clock
        = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::time_point {});
    brevont::vesk::ProtobufLogLimits limits;
    limits.linesPerWindow = 3;
    limits.window = std::chrono::seconds(10);
    limits.now = [clock] { return *clock; };
    brevont::vesk::installProtobufLogHandler(limits);

    SvrMsg header;
    for (int i = 0; i < 8; ++i)
        header.ParseFromString(std::string());
    // Eight failed parses, three lines let through, five held back.
    EXPECT_EQ(protobufLines(), 3);

    *clock += std::chrono::seconds(10);
    // Exactly one window later counts as a new window; its first line reports the 8 - 3 = 5 held
    // back.
    header.ParseFromString(std::string());
    ASSERT_EQ(protobufLines(), 4);
    EXPECT_TRUE(captured.back().text.endsWith(QLatin1String("(5 earlier lines suppressed)")))
        << captured.back().text.toStdString();
}

TEST_F(ProtobufLogTest, RemovingRestoresTheRuntimeHandler)
{
    brevont::vesk::installProtobufLogHandler();
    brevont::vesk::removeProtobufLogHandler();
    SvrMsg header;
    header.ParseFromString(std::string()); // goes to stderr again, not to Qt
    EXPECT_EQ(protobufLines(), 0);
}

} // namespace
