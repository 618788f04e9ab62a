// Each operation's request parsed back from the bytes the gateway hands to the engine.

#include "data/gateway/BvlibGateway.h"

#include "ClientRequests.pb.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QSignalSpy>

#include <vector>

using brevont::data::BvlibGateway;
using brevont::domain::PrivacyLevel;
using brevont::domain::UserOnlineStatus;

namespace {

QStringList capturedLog;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedLog << message;
}

class BvlibGatewayOutbound : public ::testing::Test
{
protected:
    template <typename M> M only()
    {
        EXPECT_EQ(sent.size(), 1u);
        M m;
        EXPECT_TRUE(!sent.empty() && m.ParseFromString(sent.back())) << "not a complete request";
        return m;
    }

    std::vector<std::string> sent;
    BvlibGateway gateway { [this](const std::string& b) { sent.push_back(b); } };
};

TEST_F(BvlibGatewayOutbound, ClientStateRequests)
{
    gateway.clientCapabilities(QStringLiteral("caps"));
    EXPECT_EQ(only<CliClientCapabilities>().capabilities(), "caps");
    sent.clear();
    gateway.clientControl3({ 3, 1, 2 });
    const auto control = only<CliClientControl3>();
    ASSERT_EQ(control.controls_size(), 3);
    EXPECT_EQ(control.controls(0), 3);
    EXPECT_EQ(control.controls(2), 2);
    sent.clear();
    gateway.setShowGroupsImIn(true);
    EXPECT_TRUE(only<CliSetShowGroupsImIn>().show());
}

TEST_F(BvlibGatewayOutbound, ModeAndPrivacyCodes)
{
    const struct
    {
        UserOnlineStatus status;
        CliBuddyState mode;
    } modes[] = { { UserOnlineStatus::Offline, CliBuddyState_Offline },
        { UserOnlineStatus::Online, CliBuddyState_Online }, { UserOnlineStatus::Away, CliBuddyState_Away },
        { UserOnlineStatus::Busy, CliBuddyState_Dnd },
        { UserOnlineStatus::Invisible, CliBuddyState_Invisible },
        { static_cast<UserOnlineStatus>(9), CliBuddyState_Online } };
    for (const auto& c : modes) {
        sent.clear();
        gateway.modeChange(c.status, QStringLiteral("hi"));
        const auto m = only<CliModeChange>();
        EXPECT_EQ(m.mode(), c.mode) << int(c.status);
        EXPECT_EQ(m.status_message(), "hi");
    }
    const struct
    {
        PrivacyLevel level;
        const char* letter;
    } levels[] = { { PrivacyLevel::Open, "A" }, { PrivacyLevel::Low, "B" }, { PrivacyLevel::Medium, "T" },
        { PrivacyLevel::High, "P" }, { static_cast<PrivacyLevel>(5), "P" } };
    for (const auto& c : levels) {
        sent.clear();
        gateway.privacyChange(c.level);
        EXPECT_EQ(only<CliPrivacyChange>().privacy(), c.letter);
    }
}

TEST_F(BvlibGatewayOutbound, StartupDataFillsRequestAndDeviceBlock)
{
    brevont::domain::StartupDataRequest r;
    r.platform = 0;
    r.appVersion = QStringLiteral("1.2.3");
    r.bootstrapEndpoints = QStringList { "https://a.test/b", "https://c.test/d" };
    r.buildNumber = QStringLiteral("x12");
    r.installId = QStringLiteral("install-1");
    r.buildTime = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    r.protoLogging = true;
    r.protos = QStringList { "p1" };
    r.secureProtos = QStringList { "s1", "s2" };
    r.osName = QStringLiteral("Linux 6.1");
    r.cpuArchitecture = QStringLiteral("x86_64");
    r.refc = QStringLiteral("77");
    r.serverPingerIntervalMs = 15000;
    QSignalSpy loadStarted(&gateway, &BvlibGateway::bootstrapLoadStarted);
    gateway.startupData(r);
    EXPECT_EQ(loadStarted.count(), 1);
    const auto m = only<CliStartupData>();
    EXPECT_EQ(m.type(), Cli_StartupData);
    EXPECT_TRUE(m.flag_6());
    EXPECT_TRUE(m.flag_16());
    ASSERT_EQ(m.bootstrap_endpoints_size(), 2);
    EXPECT_EQ(m.bootstrap_endpoints(1), "https://c.test/d");
    EXPECT_TRUE(m.enable_server_proto_logging());
    EXPECT_EQ(m.secure_protos_size(), 2);
    EXPECT_EQ(m.server_pinger_interval_ms(), 15000);
    EXPECT_FALSE(m.has_room_history_ws());
    EXPECT_FALSE(m.has_aux_string_2());
    const CliDeviceInfo& device = m.device_info();
    EXPECT_EQ(device.client_type(), 43);
    EXPECT_EQ(device.client_version(), "1.2.3");
    EXPECT_EQ(device.build_number(), 0); // not a number
    EXPECT_EQ(device.device_uuid(), "install-1");
    EXPECT_EQ(device.device_uuid_2(), "install-1");
    EXPECT_EQ(device.build_time(), "2026-03-04 05:06:07");
    EXPECT_EQ(device.os_version(), "Linux 6.1");
    EXPECT_EQ(device.cpu_architecture(), "x86_64");
    EXPECT_EQ(device.refc(), 77);
    EXPECT_FALSE(device.has_advc());

    for (const auto& [platform, clientType] :
        std::vector<std::pair<int, int>> { { 1, 44 }, { 2, 2 }, { 3, 42 }, { 4, 41 }, { 7, 0 } }) {
        sent.clear();
        r.platform = platform;
        gateway.startupData(r);
        EXPECT_EQ(only<CliStartupData>().device_info().client_type(), clientType) << platform;
    }
}

TEST_F(BvlibGatewayOutbound, SecretsNeverReachTheLog)
{
    capturedLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    QLoggingCategory::setFilterRules(QStringLiteral("data.gateway.debug=true"));
    gateway.initSession(1, QStringLiteral("alice"), QStringLiteral("pw-9f8e7d"));
    gateway.initOTLSession(QStringLiteral("otl-5a4b3c"));
    gateway.secretAnswer(QStringLiteral("answer-1q2w"));
    gateway.authFirebaseLogin(QStringLiteral("idt-0o9i8u"), 1);
    gateway.authFirebaseValidation(QStringLiteral("idt-1p2o3i"));
    gateway.authFirebaseRegistration(
        QStringLiteral("idt-4u5y6t"), QStringLiteral("n"), QStringLiteral("e"), true, true);
    gateway.challenge2FA(QStringLiteral("code-7r8e"), true);
    gateway.validateCustomAuth(QStringLiteral("code-9w0q"));
    gateway.auth2faUpdateStatus(QStringLiteral("code-1z2x"));
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    EXPECT_EQ(sent.size(), 9u);
    for (const QString& line : capturedLog) {
        for (const char* secret : { "pw-9f8e7d", "otl-5a4b3c", "answer-1q2w", "idt-0o9i8u", "idt-1p2o3i",
                 "idt-4u5y6t", "code-7r8e", "code-9w0q", "code-1z2x" })
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
    }
}

TEST_F(BvlibGatewayOutbound, WithoutEngineRequestsAreDroppedQuietly)
{
    // No wrapper and no sink: nothing to send to, and nothing may crash.
    BvlibGateway alone;
    alone.initSession(1, QStringLiteral("a"), QStringLiteral("b"));
    alone.shutdownSession();
    EXPECT_EQ(alone.startupDataValue(), 130);
}

} // namespace

#include "data/gateway/RequestSerializer.h"

namespace {

TEST(RequestSerializer, IncompleteRequestIsRefusedWithoutItsValues)
{
    CliInitSession incomplete; // auth_params missing
    incomplete.set_type(Cli_InitSession);
    incomplete.set_password("pw-zz11");
    std::string out = "stale";
    capturedLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    const bool ok = brevont::data::serializeRequest(incomplete, Cli_InitSession, out);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(out.empty());
    ASSERT_EQ(capturedLog.size(), 1);
    EXPECT_EQ(capturedLog.at(0), QStringLiteral("Request not sent, incomplete: 1"));
    EXPECT_FALSE(capturedLog.at(0).contains("pw-zz11"));

    incomplete.mutable_auth_params();
    ASSERT_TRUE(brevont::data::serializeRequest(incomplete, Cli_InitSession, out));
    CliInitSession back;
    ASSERT_TRUE(back.ParseFromString(out));
    EXPECT_EQ(back.password(), "pw-zz11");
}

} // namespace
