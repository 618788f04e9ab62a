// Sign-in, two-step and one-time-code requests, byte for byte as they reach the engine.

#include "data/gateway/BvlibGateway.h"

#include "ClientRequests.pb.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QObject>

#include <functional>
#include <string>
#include <vector>

using brevont::data::BvlibGateway;
using brevont::domain::LoginPreferences;

namespace {

std::string hexOf(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toHex(' ').toUpper().toStdString();
}

// The auth-parameter block for language "en" and status 1, as field `tag` of its request.
std::string enOnline(const char* tag)
{
    return std::string(tag) + " 06 1A 02 65 6E 28 01";
}

struct RequestCase
{
    const char* label;
    std::function<void(BvlibGateway&)> call;
    std::string hex;
    bool startsSignIn;
};

class SessionRequests : public ::testing::Test
{
protected:
    std::vector<std::string> sent;
    BvlibGateway gateway { [this](const std::string& b) { sent.push_back(b); } };
};

TEST_F(SessionRequests, EachOperationSendsExactlyItsBytes)
{
    using G = BvlibGateway;
    const RequestCase cases[] = {
        { "secret answer", [](G& g) { g.secretAnswer(QStringLiteral("Rex")); }, "08 04 10 01 1A 03 52 65 78",
            false },
        { "secret answer, empty", [](G& g) { g.secretAnswer(QString()); }, "08 04 10 01 1A 00", false },
        { "one-time login", [](G& g) { g.initOTLSession(QStringLiteral("x")); },
            "08 7D 12 01 78 " + enOnline("1A"), true },
        { "sign-in with an unknown user id",
            [](G& g) { g.initSession(-1, QStringLiteral("a"), QStringLiteral("b")); },
            "08 01 12 01 61 1A 01 62 20 FF FF FF FF FF FF FF FF FF 01 " + enOnline("2A"), true },
        { "sign-in with empty texts", [](G& g) { g.initSession(7, QString(), QString()); },
            "08 01 12 00 1A 00 20 07 " + enOnline("2A"), true },
        { "re-open the session", [](G& g) { g.reInitSession(); }, "08 B1 01", true },
        { "close the session", [](G& g) { g.shutdownSession(); }, "08 02", false },
        { "two-step code, remember", [](G& g) { g.challenge2FA(QStringLiteral("1234"), true); },
            "08 AC 01 12 04 31 32 33 34 18 01", false },
        { "two-step code, empty, do not remember", [](G& g) { g.challenge2FA(QString(), false); },
            "08 AC 01 12 00 18 00", false },
        { "two-step new code", [](G& g) { g.challenge2FARetry(); }, "08 B0 01", false },
        { "two-step status", [](G& g) { g.auth2faLookupStatus(); },
            "08 A8 01 12 14 " + hexOf("D ahsj DPAC hrfk :-)"), false },
        { "one-time code by e-mail for registration",
            [](G& g) { g.initiateCustomAuthByEmail(QStringLiteral("a@b"), 0); },
            "08 AD 01 12 05 " + hexOf("email") + " 1A 03 " + hexOf("a@b") + " 22 0C " + hexOf("registration")
                + " " + enOnline("2A"),
            false },
        { "one-time code by phone for sign-in",
            [](G& g) { g.initiateCustomAuthByPhone(QStringLiteral("+15"), 1); },
            "08 AD 01 12 05 " + hexOf("phone") + " 1A 03 " + hexOf("+15") + " 22 05 " + hexOf("login") + " "
                + enOnline("2A"),
            false },
        { "one-time code for another purpose",
            [](G& g) { g.initiateCustomAuthByEmail(QStringLiteral("a@b"), 2); },
            "08 AD 01 12 05 " + hexOf("email") + " 1A 03 " + hexOf("a@b") + " 22 00 " + enOnline("2A"),
            false },
        { "one-time code, negative purpose",
            [](G& g) { g.initiateCustomAuthByPhone(QStringLiteral("1"), -1); },
            "08 AD 01 12 05 " + hexOf("phone") + " 1A 01 31 22 00 " + enOnline("2A"), false },
        { "one-time code handed in", [](G& g) { g.validateCustomAuth(QStringLiteral("987")); },
            "08 AE 01 12 03 39 38 37", false },
        { "identity token validation", [](G& g) { g.authFirebaseValidation(QStringLiteral("t")); },
            "08 A3 01 12 01 74", false },
        { "federated sign-in", [](G& g) { g.authFirebaseLogin(QStringLiteral("t"), 42); },
            "08 A4 01 12 01 74 18 2A " + enOnline("2A"), true },
        { "federated registration",
            [](G& g) {
                g.authFirebaseRegistration(
                    QStringLiteral("t"), QStringLiteral("n"), QStringLiteral("e"), true, false);
            },
            "08 A5 01 12 01 74 1A 01 6E 22 00 2A 01 65 30 01 38 00 " + enOnline("4A"), true },
        { "two-step change on", [](G& g) { g.auth2faInitUpdate(QStringLiteral("+1"), true); },
            "08 AF 01 10 01 1A 02 2B 31", false },
        { "two-step change off", [](G& g) { g.auth2faInitUpdate(QString(), false); }, "08 AF 01 10 00 1A 00",
            false },
        { "two-step change confirmed", [](G& g) { g.auth2faUpdateStatus(QStringLiteral("55")); },
            "08 A7 01 12 02 35 35", false },
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.label);
        sent.clear();
        gateway.setLoginPreferences(LoginPreferences { QStringLiteral("en"), 1 });
        std::vector<size_t> sentWhenStarted;
        const auto connection = QObject::connect(
            &gateway, &BvlibGateway::loginStarted, [&] { sentWhenStarted.push_back(sent.size()); });
        c.call(gateway);
        QObject::disconnect(connection);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(hexOf(sent.front()), c.hex);
        // A sign-in is announced once, before its request goes out.
        EXPECT_EQ(sentWhenStarted, c.startsSignIn ? std::vector<size_t> { 0 } : std::vector<size_t> {});
    }
}

TEST_F(SessionRequests, AuthParametersFollowTheLatestPreferences)
{
    const struct
    {
        int onlineStatus;
        CliInitStatus sent;
    } statuses[] = { { 1, CliInitStatus_Online }, { 2, CliInitStatus_Away }, { 3, CliInitStatus_Dnd },
        { 4, CliInitStatus_Invisible }, { 0, CliInitStatus_Online }, { 5, CliInitStatus_Online },
        { -1, CliInitStatus_Online } };
    for (const auto& c : statuses) {
        sent.clear();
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
            EXPECT_EQ(p->initial_status(), c.sent) << c.onlineStatus;
            EXPECT_FALSE(p->has_aux_string_1() || p->has_aux_string_2() || p->has_aux_string_4()
                || p->has_aux_bool_6() || p->has_aux_int_7());
        }
    }
}

TEST_F(SessionRequests, PreferencesAndStartupValueStayLocal)
{
    gateway.setLoginPreferences(LoginPreferences { QStringLiteral("sv"), 3 });
    EXPECT_EQ(gateway.startupDataValue(), 130);
    EXPECT_TRUE(sent.empty());
}

} // namespace
