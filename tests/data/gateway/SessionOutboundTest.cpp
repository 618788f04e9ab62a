// Sign-in, two-step and one-time-code requests, byte for byte as they reach the engine.

#include "data/gateway/BvlibGateway.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/TestNames.h"

#include "ClientRequests.pb.h"

#include <gtest/gtest.h>

#include <QObject>

#include <functional>
#include <string>
#include <vector>

using brevont::data::BvlibGateway;
using brevont::domain::LoginPreferences;
using testsupport::hex;
using testsupport::unhex;

namespace {

// The auth-parameter block for language "en" and status 1, as field `tag` of its request.
std::string enOnline(const char* tag)
{
    return unhex(tag) + unhex("06 1A 02 65 6E 28 01");
}

struct SessionRequestCase
{
    const char* label;
    std::function<void(BvlibGateway&)> call;
    std::string expected;
    bool startsSignIn;
};

void PrintTo(const SessionRequestCase& c, std::ostream* os)
{
    *os << c.label;
}

class SessionRequests : public ::testing::Test, protected testsupport::OutboundRecorder<BvlibGateway>
{
};

class SessionRequestBytes : public ::testing::TestWithParam<SessionRequestCase>,
                            protected testsupport::OutboundRecorder<BvlibGateway>
{
};

TEST_P(SessionRequestBytes, SendsExactlyItsBytes)
{
    const SessionRequestCase& c = GetParam();
    gateway.setLoginPreferences(LoginPreferences { QStringLiteral("en"), 1 });
    std::vector<size_t> sentWhenStarted;
    QObject::connect(&gateway, &BvlibGateway::loginStarted, [&] { sentWhenStarted.push_back(sent.size()); });
    c.call(gateway);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(hex(sent.front()), hex(c.expected));
    // A sign-in is announced once, before its request goes out.
    EXPECT_EQ(sentWhenStarted, c.startsSignIn ? std::vector<size_t> { 0 } : std::vector<size_t> {});
}

INSTANTIATE_TEST_SUITE_P(Requests, SessionRequestBytes,
    ::testing::Values(
        SessionRequestCase { "secret answer", [](BvlibGateway& g) { g.secretAnswer(QStringLiteral("Rex")); },
            unhex("08 04 10 01 1A 03 52 65 78"), false },
        SessionRequestCase { "secret answer, empty", [](BvlibGateway& g) { g.secretAnswer(QString()); },
            unhex("08 04 10 01 1A 00"), false },
        SessionRequestCase { "one-time login", [](BvlibGateway& g) { g.initOTLSession(QStringLiteral("x")); },
            unhex("08 7D 12 01 78") + enOnline("1A"), true },
        SessionRequestCase { "sign-in with an unknown user id",
            [](BvlibGateway& g) { g.initSession(-1, QStringLiteral("a"), QStringLiteral("b")); },
            unhex("08 01 12 01 61 1A 01 62 20 FF FF FF FF FF FF FF FF FF 01") + enOnline("2A"), true },
        SessionRequestCase { "sign-in with empty texts",
            [](BvlibGateway& g) { g.initSession(7, QString(), QString()); },
            unhex("08 01 12 00 1A 00 20 07") + enOnline("2A"), true },
        SessionRequestCase {
            "re-open the session", [](BvlibGateway& g) { g.reInitSession(); }, unhex("08 B1 01"), true },
        SessionRequestCase {
            "close the session", [](BvlibGateway& g) { g.shutdownSession(); }, unhex("08 02"), false },
        SessionRequestCase { "two-step code, remember",
            [](BvlibGateway& g) { g.challenge2FA(QStringLiteral("1234"), true); },
            unhex("08 AC 01 12 04 31 32 33 34 18 01"), false },
        SessionRequestCase { "two-step code, empty, do not remember",
            [](BvlibGateway& g) { g.challenge2FA(QString(), false); }, unhex("08 AC 01 12 00 18 00"), false },
        SessionRequestCase {
            "two-step new code", [](BvlibGateway& g) { g.challenge2FARetry(); }, unhex("08 B0 01"), false },
        SessionRequestCase { "two-step status", [](BvlibGateway& g) { g.auth2faLookupStatus(); },
            unhex("08 A8 01 12 14") + "D ahsj DPAC hrfk :-)", false },
        SessionRequestCase { "one-time code by e-mail for registration",
            [](BvlibGateway& g) { g.initiateCustomAuthByEmail(QStringLiteral("a@b"), 0); },
            unhex("08 AD 01 12 05") + "email" + unhex("1A 03") + "a@b" + unhex("22 0C") + "registration"
                + enOnline("2A"),
            false },
        SessionRequestCase { "one-time code by phone for sign-in",
            [](BvlibGateway& g) { g.initiateCustomAuthByPhone(QStringLiteral("+15"), 1); },
            unhex("08 AD 01 12 05") + "phone" + unhex("1A 03") + "+15" + unhex("22 05") + "login"
                + enOnline("2A"),
            false },
        SessionRequestCase { "one-time code for another purpose",
            [](BvlibGateway& g) { g.initiateCustomAuthByEmail(QStringLiteral("a@b"), 2); },
            unhex("08 AD 01 12 05") + "email" + unhex("1A 03") + "a@b" + unhex("22 00") + enOnline("2A"),
            false },
        SessionRequestCase { "one-time code, negative purpose",
            [](BvlibGateway& g) { g.initiateCustomAuthByPhone(QStringLiteral("1"), -1); },
            unhex("08 AD 01 12 05") + "phone" + unhex("1A 01 31 22 00") + enOnline("2A"), false },
        SessionRequestCase { "one-time code handed in",
            [](BvlibGateway& g) { g.validateCustomAuth(QStringLiteral("987")); },
            unhex("08 AE 01 12 03 39 38 37"), false },
        SessionRequestCase { "identity token validation",
            [](BvlibGateway& g) { g.authFirebaseValidation(QStringLiteral("t")); },
            unhex("08 A3 01 12 01 74"), false },
        SessionRequestCase { "federated sign-in",
            [](BvlibGateway& g) { g.authFirebaseLogin(QStringLiteral("t"), 42); },
            unhex("08 A4 01 12 01 74 18 2A") + enOnline("2A"), true },
        SessionRequestCase { "federated registration",
            [](BvlibGateway& g) {
                g.authFirebaseRegistration(
                    QStringLiteral("t"), QStringLiteral("n"), QStringLiteral("e"), true, false);
            },
            unhex("08 A5 01 12 01 74 1A 01 6E 22 00 2A 01 65 30 01 38 00") + enOnline("4A"), true },
        SessionRequestCase { "two-step change on",
            [](BvlibGateway& g) { g.auth2faInitUpdate(QStringLiteral("+1"), true); },
            unhex("08 AF 01 10 01 1A 02 2B 31"), false },
        SessionRequestCase { "two-step change off",
            [](BvlibGateway& g) { g.auth2faInitUpdate(QString(), false); }, unhex("08 AF 01 10 00 1A 00"),
            false },
        SessionRequestCase { "two-step change confirmed",
            [](BvlibGateway& g) { g.auth2faUpdateStatus(QStringLiteral("55")); },
            unhex("08 A7 01 12 02 35 35"), false }),
    testsupport::rowNamedBy(&SessionRequestCase::label));

struct AuthStatusCase
{
    const char* label;
    int onlineStatus;
    CliInitStatus sent;
};

void PrintTo(const AuthStatusCase& c, std::ostream* os)
{
    *os << c.label;
}

class SessionAuthParameters : public ::testing::TestWithParam<AuthStatusCase>,
                              protected testsupport::OutboundRecorder<BvlibGateway>
{
};

TEST_P(SessionAuthParameters, FollowTheLatestPreferences)
{
    const AuthStatusCase& c = GetParam();
    const QString language = QStringLiteral("l%1").arg(c.onlineStatus);
    gateway.setLoginPreferences(LoginPreferences { language, c.onlineStatus });
    gateway.initSession(1, QStringLiteral("a"), QStringLiteral("b"));
    gateway.initOTLSession(QStringLiteral("t"));
    gateway.authFirebaseLogin(QStringLiteral("t"), 1);
    gateway.authFirebaseRegistration(
        QStringLiteral("t"), QStringLiteral("n"), QStringLiteral("e"), true, true);
    gateway.initiateCustomAuthByEmail(QStringLiteral("a@b"), 1);
    ASSERT_EQ(sent.size(), 5u);
    CliInitSession session;
    CliInitOTLSession otl;
    CliAuthFirebaseLogin login;
    CliAuthFirebaseRegistration registration;
    CliInitiateCustomAuth custom;
    ASSERT_TRUE(session.ParseFromString(sent[0]));
    ASSERT_TRUE(otl.ParseFromString(sent[1]));
    ASSERT_TRUE(login.ParseFromString(sent[2]));
    ASSERT_TRUE(registration.ParseFromString(sent[3]));
    ASSERT_TRUE(custom.ParseFromString(sent[4]));
    for (const CliAuthParams* p : { &session.auth_params(), &otl.auth_params(), &login.auth_params(),
             &registration.auth_params(), &custom.auth_params() }) {
        EXPECT_EQ(p->language(), language.toStdString());
        EXPECT_TRUE(p->has_initial_status());
        EXPECT_EQ(p->initial_status(), c.sent);
        EXPECT_FALSE(p->has_aux_string_1() || p->has_aux_string_2() || p->has_aux_string_4()
            || p->has_aux_bool_6() || p->has_aux_int_7());
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, SessionAuthParameters,
    ::testing::Values(AuthStatusCase { "online", 1, CliInitStatus_Online },
        AuthStatusCase { "away", 2, CliInitStatus_Away },
        AuthStatusCase { "do not disturb", 3, CliInitStatus_Dnd },
        AuthStatusCase { "invisible", 4, CliInitStatus_Invisible },
        AuthStatusCase { "zero reads as online", 0, CliInitStatus_Online },
        AuthStatusCase { "five reads as online", 5, CliInitStatus_Online },
        AuthStatusCase { "negative reads as online", -1, CliInitStatus_Online }),
    testsupport::rowNamedBy(&AuthStatusCase::label));

TEST_F(SessionRequests, PreferencesAndStartupValueStayLocal)
{
    gateway.setLoginPreferences(LoginPreferences { QStringLiteral("sv"), 3 });
    EXPECT_EQ(gateway.startupDataValue(), 130);
    EXPECT_TRUE(sent.empty());
}

} // namespace
