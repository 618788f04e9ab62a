// Each operation's request parsed back from the bytes the gateway hands to the engine.

#include "data/gateway/BvlibGateway.h"
#include "data/gateway/RequestSerializer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/TestNames.h"

#include "ClientRequests.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

using brevont::data::BvlibGateway;
using brevont::domain::PrivacyLevel;
using brevont::domain::UserOnlineStatus;

namespace {

class BvlibGatewayOutbound : public ::testing::Test, protected testsupport::OutboundRecorder<BvlibGateway>
{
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

struct ModeCodeCase
{
    const char* label;
    UserOnlineStatus status;
    CliBuddyState mode;
};

void PrintTo(const ModeCodeCase& c, std::ostream* os)
{
    *os << c.label;
}

class BvlibGatewayModeCodes : public ::testing::TestWithParam<ModeCodeCase>,
                              protected testsupport::OutboundRecorder<BvlibGateway>
{
};

TEST_P(BvlibGatewayModeCodes, StatusGoesOutAsItsCode)
{
    gateway.modeChange(GetParam().status, QStringLiteral("hi"));
    const auto m = only<CliModeChange>();
    EXPECT_EQ(m.mode(), GetParam().mode);
    EXPECT_EQ(m.status_message(), "hi");
}

INSTANTIATE_TEST_SUITE_P(Statuses, BvlibGatewayModeCodes,
    ::testing::Values(ModeCodeCase { "offline", UserOnlineStatus::Offline, CliBuddyState_Offline },
        ModeCodeCase { "online", UserOnlineStatus::Online, CliBuddyState_Online },
        ModeCodeCase { "away", UserOnlineStatus::Away, CliBuddyState_Away },
        ModeCodeCase { "dnd", UserOnlineStatus::Busy, CliBuddyState_Dnd },
        ModeCodeCase { "invisible", UserOnlineStatus::Invisible, CliBuddyState_Invisible },
        ModeCodeCase { "unknown is online", static_cast<UserOnlineStatus>(9), CliBuddyState_Online }),
    testsupport::rowNamedBy(&ModeCodeCase::label));

struct PrivacyCodeCase
{
    const char* label;
    PrivacyLevel level;
    const char* letter;
};

void PrintTo(const PrivacyCodeCase& c, std::ostream* os)
{
    *os << c.label;
}

class BvlibGatewayPrivacyCodes : public ::testing::TestWithParam<PrivacyCodeCase>,
                                 protected testsupport::OutboundRecorder<BvlibGateway>
{
};

TEST_P(BvlibGatewayPrivacyCodes, LevelGoesOutAsItsLetter)
{
    gateway.privacyChange(GetParam().level);
    EXPECT_EQ(only<CliPrivacyChange>().privacy(), GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(Levels, BvlibGatewayPrivacyCodes,
    ::testing::Values(PrivacyCodeCase { "open", PrivacyLevel::Open, "A" },
        PrivacyCodeCase { "low", PrivacyLevel::Low, "B" },
        PrivacyCodeCase { "medium", PrivacyLevel::Medium, "T" },
        PrivacyCodeCase { "high", PrivacyLevel::High, "P" },
        PrivacyCodeCase { "unknown is high", static_cast<PrivacyLevel>(5), "P" }),
    testsupport::rowNamedBy(&PrivacyCodeCase::label));

brevont::domain::StartupDataRequest fullStartupRequest()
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
    return r;
}

TEST_F(BvlibGatewayOutbound, StartupDataFillsRequestAndDeviceBlock)
{
    QSignalSpy loadStarted(&gateway, &BvlibGateway::bootstrapLoadStarted);
    gateway.startupData(fullStartupRequest());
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
}

struct PlatformCase
{
    const char* label;
    int platform;
    int clientType;
};

void PrintTo(const PlatformCase& c, std::ostream* os)
{
    *os << c.label;
}

class BvlibGatewayClientTypes : public ::testing::TestWithParam<PlatformCase>,
                                protected testsupport::OutboundRecorder<BvlibGateway>
{
};

TEST_P(BvlibGatewayClientTypes, PlatformGoesOutAsItsClientType)
{
    brevont::domain::StartupDataRequest r = fullStartupRequest();
    r.platform = GetParam().platform;
    gateway.startupData(r);
    EXPECT_EQ(only<CliStartupData>().device_info().client_type(), GetParam().clientType);
}

INSTANTIATE_TEST_SUITE_P(Platforms, BvlibGatewayClientTypes,
    ::testing::Values(PlatformCase { "platform 1", 1, 44 }, PlatformCase { "platform 2", 2, 2 },
        PlatformCase { "platform 3", 3, 42 }, PlatformCase { "platform 4", 4, 41 },
        PlatformCase { "unknown platform 7", 7, 0 }),
    testsupport::rowNamedBy(&PlatformCase::label));

TEST_F(BvlibGatewayOutbound, SecretsNeverReachTheLog)
{
    testsupport::LogCapture log(QStringLiteral("data.gateway.debug=true"));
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
    EXPECT_EQ(sent.size(), 9u);
    for (const QString& line : log.messages()) {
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

TEST(RequestSerializer, IncompleteRequestStillGoesOutWithWhatIsSet)
{
    CliInitSession incomplete; // auth_params missing
    incomplete.set_type(Cli_InitSession);
    incomplete.set_password("pw-zz11");
    std::string out;
    QStringList lines;
    {
        testsupport::LogCapture log;
        out = brevont::data::serializeRequest(incomplete);
        lines = log.messages();
    }
    EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
    CliInitSession back;
    ASSERT_TRUE(back.ParsePartialFromString(out));
    EXPECT_EQ(back.type(), Cli_InitSession);
    EXPECT_EQ(back.password(), "pw-zz11");
    EXPECT_FALSE(back.has_auth_params());
    EXPECT_FALSE(back.IsInitialized());

    CliMsg header;
    header.set_type(Cli_GetMyRoomInfo);
    EXPECT_EQ(brevont::data::serializeRequest(header), std::string("\x08\x20", 2));
}

} // namespace
