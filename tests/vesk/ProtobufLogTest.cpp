#include "vesk/ProtobufLog.h"
#include "tests/support/LogCapture.h"

#include "ServerEvents.pb.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

namespace {

class ProtobufLogTest : public ::testing::Test
{
protected:
    void TearDown() override { brevont::vesk::removeProtobufLogHandler(); }

    int protobufLines() const
    {
        int n = 0;
        for (const QString& line : log_.messages())
            n += line.startsWith(QLatin1String("protobuf: ")) ? 1 : 0;
        return n;
    }

    testsupport::LogCapture log_;
};

TEST_F(ProtobufLogTest, FailedParseIsReportedAsCritical)
{
    brevont::vesk::installProtobufLogHandler();
    SvrMsg header;
    ASSERT_FALSE(header.ParseFromString(std::string())); // lacks its required type

    const auto captured = log_.records();
    ASSERT_EQ(captured.size(), 1);
    EXPECT_EQ(captured[0].type, QtCriticalMsg);
    EXPECT_TRUE(
        captured[0].message.startsWith(QLatin1String("protobuf: Can't parse message of type \"SvrMsg\"")))
        << captured[0].message.toStdString();
}

TEST_F(ProtobufLogTest, WarningsGoToQWarning)
{
    brevont::vesk::installProtobufLogHandler();
    GOOGLE_LOG(WARNING) << "odd input";
    const auto captured = log_.records();
    ASSERT_EQ(captured.size(), 1);
    EXPECT_EQ(captured[0].type, QtWarningMsg);
    EXPECT_EQ(captured[0].message, QStringLiteral("protobuf: odd input"));
}

TEST_F(ProtobufLogTest, FloodIsCappedPerWindowAndCounted)
{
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
    EXPECT_EQ(protobufLines(), 3);

    *clock += std::chrono::seconds(10);
    header.ParseFromString(std::string());
    ASSERT_EQ(protobufLines(), 4);
    const QString last = log_.messages().last();
    EXPECT_TRUE(last.endsWith(QLatin1String("(5 earlier lines suppressed)"))) << last.toStdString();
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
