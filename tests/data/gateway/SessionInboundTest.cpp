// Sign-in and connection events: their rows of the inbound table, and the cases that need
// more than one event or a look at the log.

#include "tests/data/gateway/GatewayHarness.h"
#include "tests/support/LogCapture.h"

#include "vesk/IMessageListener.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <optional>

using namespace gatewaytest;
using brevont::domain::FirebaseCustomToken;
using brevont::domain::LogoutReason;
using brevont::domain::OtlTokenForFirebaseTokenError;
using brevont::domain::Phone;
using brevont::domain::UserId;

namespace {

QString textOf(const QVector<Emission>& e, int signal, int arg)
{
    return argOf<QString>(e, signal, arg);
}

std::string rawBytes(const char* data, size_t size)
{
    return std::string(data, size);
}

// ---- connection status

struct LogoutExpectation
{
    LogoutReason reason;
    std::optional<QString> text;
};

struct ConnectionCase
{
    const char* label;
    std::string bytes;
    QList<QByteArray> before; // the signals ahead of the analytics signal
    const char* statusText;
    const char* reasonText;
    const char* message;
    // The text argument of the one signal in `before` that carries the server's message.
    std::optional<QString> messageArg;
    std::optional<LogoutExpectation> logout;
};

std::vector<InboundRow> connectionRows()
{
    const QString maintenance = QStringLiteral("back soon");
    const ConnectionCase cases[] = {
        { "started", connectionStatusEvent(1, 0), {}, "STARTED", "NONE", "", {}, {} },
        { "succeeded", connectionStatusEvent(3, 0), { "loginSucceeded" }, "SUCCESS", "NONE", "", {}, {} },
        { "failed: wrong password", connectionStatusEvent(2, 1), { "passwordWrong" }, "FAILED",
            "WRONG_CREDENTIALS", "", {}, {} },
        { "failed: nickname not allowed", connectionStatusEvent(2, 2, "no such nick"),
            { "nicknameNotAllowedToLogin" }, "FAILED", "NICKNAME_NOT_FOUND", "no such nick",
            QStringLiteral("no such nick"), {} },
        { "failed: invalid token", connectionStatusEvent(2, 3), { "invalidToken" }, "FAILED", "INVALID_TOKEN",
            "", {}, {} },
        { "failed: bootstrap not available", connectionStatusEvent(2, 4), { "bootstrapFail" }, "FAILED",
            "BOOTSTRAP_FAIL", "", {}, {} },
        { "failed: bootstrap parse failed", connectionStatusEvent(2, 5), { "bootstrapFail" }, "FAILED",
            "BOOTSTRAP_FAIL", "", {}, {} },
        { "failed: maintenance", connectionStatusEvent(2, 6, "back soon"), { "serverMaintenance" }, "FAILED",
            "SERVER_MAINTENANCE", "back soon", maintenance, {} },
        { "failed: reason without a signal or a text", connectionStatusEvent(2, 7, "guest"), {}, "FAILED", "",
            "guest", {}, {} },
        { "failed: no reason", connectionStatusEvent(2, 0), {}, "FAILED", "NONE", "", {}, {} },
        { "failed: secret answer wrong", connectionStatusEvent(2, 12), { "secretAnswerDeclined" }, "FAILED",
            "WRONG_SECRET_ANSWER", "", {}, {} },
        { "failed: re-authentication", connectionStatusEvent(2, 16, "ignored"), { "logoutStarted" }, "FAILED",
            "REAUTH_TOKEN_EXPIRED", "ignored", {},
            LogoutExpectation { LogoutReason::ReauthenticationFailed, {} } },
        { "failed: two-step attempts used up", connectionStatusEvent(2, 17, "too many"),
            { "otpValidationFailedDueToMaxAttemptsReached" }, "FAILED", "MAX_ATTEMPTS_2FA", "too many",
            QStringLiteral("too many"), {} },
        // Reason 14 is not in the schema: it reads as absent, that is no reason.
        { "failed: undeclared reason", rawBytes("\x08\x63\x10\x02\x18\x0e\x22\x01x", 9), {}, "FAILED", "NONE",
            "x", {}, {} },
        { "reconnecting", connectionStatusEvent(4, 0), { "reconnectStarted" }, "RECONNECTING", "NONE", "", {},
            {} },
        { "reconnecting, undeclared reason", rawBytes("\x08\x63\x10\x04\x18\x0e", 6), { "reconnectStarted" },
            "RECONNECTING", "NONE", "", {}, {} },
        { "reconnecting for maintenance", connectionStatusEvent(4, 6, "back soon"),
            { "logoutStarted", "loginStarted", "serverMaintenance" }, "RECONNECTING", "SERVER_MAINTENANCE",
            "back soon", maintenance, LogoutExpectation { LogoutReason::ServerMaintenance, {} } },
        { "disconnected: two-step timeout", connectionStatusEvent(5, 15, "ignored"), { "logoutStarted" },
            "DISCONNECTED", "TFA_TIMEOUT", "ignored", {},
            LogoutExpectation { LogoutReason::TwoFactorTimeout, {} } },
        { "disconnected: re-authentication", connectionStatusEvent(5, 16), { "logoutStarted" },
            "DISCONNECTED", "REAUTH_TOKEN_EXPIRED", "", {},
            LogoutExpectation { LogoutReason::ReauthenticationFailed, {} } },
        { "disconnected: empty message gives no text", connectionStatusEvent(5, 3, ""), { "logoutStarted" },
            "DISCONNECTED", "INVALID_TOKEN", "", {},
            LogoutExpectation { LogoutReason::ServerDisconnect, {} } },
        { "disconnected: absent message gives no text", connectionStatusEvent(5, 0), { "logoutStarted" },
            "DISCONNECTED", "NONE", "", {}, LogoutExpectation { LogoutReason::ServerDisconnect, {} } },
        { "disconnected with the server's text", connectionStatusEvent(5, 10, "bye"), { "logoutStarted" },
            "DISCONNECTED", "UNHANDLED", "bye", {},
            LogoutExpectation { LogoutReason::ServerDisconnect, QStringLiteral("bye") } },
        { "disconnected: maintenance is an ordinary disconnect", connectionStatusEvent(5, 6, "later"),
            { "logoutStarted" }, "DISCONNECTED", "SERVER_MAINTENANCE", "later", {},
            LogoutExpectation { LogoutReason::ServerDisconnect, QStringLiteral("later") } },
    };

    std::vector<InboundRow> rows;
    for (const ConnectionCase& c : cases) {
        InboundRow row;
        row.label = QStringLiteral("connection status, ") + QLatin1String(c.label);
        row.type = Svr_HLConnectionStatus;
        row.bytes = c.bytes;
        row.expected = c.before;
        row.expected << "analyticsConnectionStateChanged";
        row.check = [c](const QVector<Emission>& e) {
            const int last = e.size() - 1;
            EXPECT_EQ(textOf(e, last, 0), QLatin1String(c.statusText));
            EXPECT_EQ(textOf(e, last, 1), QLatin1String(c.reasonText));
            EXPECT_EQ(textOf(e, last, 2), QString::fromUtf8(c.message));
            for (int i = 0; i < last; ++i) {
                const Emission& s = e[i];
                if (s.signal == "logoutStarted") {
                    ASSERT_TRUE(c.logout.has_value());
                    EXPECT_EQ(argOf<LogoutReason>(e, i, 0), c.logout->reason);
                    EXPECT_EQ(argOf<std::optional<QString>>(e, i, 1), c.logout->text);
                } else if (!s.args.isEmpty()) {
                    ASSERT_TRUE(c.messageArg.has_value()) << s.signal.constData();
                    EXPECT_EQ(textOf(e, i, 0), *c.messageArg) << s.signal.constData();
                }
            }
        };
        rows.push_back(row);
    }

    InboundRow unknownStatus;
    unknownStatus.label
        = QStringLiteral("connection status, undeclared status leaves the required field unset");
    unknownStatus.type = Svr_HLConnectionStatus;
    unknownStatus.bytes = rawBytes("\x08\x63\x10\x09", 4);
    rows.push_back(unknownStatus);

    InboundRow noStatus;
    noStatus.label = QStringLiteral("connection status without its status");
    noStatus.type = Svr_HLConnectionStatus;
    noStatus.bytes = rawBytes("\x08\x63\x18\x01", 4);
    rows.push_back(noStatus);
    return rows;
}

// ---- sign-in answers

InboundRow sessionRow(const char* label, int type, std::string bytes, QList<QByteArray> expected,
    std::function<void(const QVector<Emission>&)> check = {})
{
    InboundRow r;
    r.label = QLatin1String(label);
    r.type = type;
    r.bytes = std::move(bytes);
    r.expected = std::move(expected);
    r.check = std::move(check);
    return r;
}

std::function<void(const QVector<Emission>&)> firstText(const char* expected)
{
    return
        [expected](const QVector<Emission>& e) { EXPECT_EQ(textOf(e, 0, 0), QString::fromUtf8(expected)); };
}

std::function<void(const QVector<Emission>&)> enabledAndPhone(bool enabled, const char* phone)
{
    return [enabled, phone](const QVector<Emission>& e) {
        EXPECT_EQ(argOf<bool>(e, 0, 0), enabled);
        EXPECT_EQ(argOf<Phone>(e, 0, 1), Phone(QString::fromUtf8(phone)));
    };
}

std::vector<InboundRow> signInRows()
{
    std::vector<InboundRow> rows;

    SvrUserId user;
    user.set_uid(1001);
    user.set_nickname("alice");
    rows.push_back(sessionRow("user id", Svr_UserID, eventBytes(user, Svr_UserID),
        { "userIdForMyNicknameReceived" }, [](const QVector<Emission>& e) {
            EXPECT_EQ(argOf<UserId>(e, 0, 0), 1001);
            EXPECT_EQ(textOf(e, 0, 1), QStringLiteral("alice"));
        }));
    rows.push_back(sessionRow("user id without fields", Svr_UserID, eventBytes(SvrUserId(), Svr_UserID),
        { "userIdForMyNicknameReceived" }, [](const QVector<Emission>& e) {
            EXPECT_EQ(argOf<UserId>(e, 0, 0), 0);
            EXPECT_TRUE(textOf(e, 0, 1).isEmpty());
        }));
    // A nickname cut short: the whole event fails to parse.
    rows.push_back(sessionRow("user id, truncated", Svr_UserID,
        rawBytes("\x08\x01\x1a\x05"
                 "ab",
            6),
        {}));

    SvrSecretQuestion question;
    question.set_question("First pet?");
    rows.push_back(sessionRow("secret question", Svr_SecretQuestion, eventBytes(question, Svr_SecretQuestion),
        { "secretQuestionReceived" }, firstText("First pet?")));

    rows.push_back(sessionRow("login sequence complete", Svr_LoginSeqComplete,
        eventBytes(SvrMsg(), Svr_LoginSeqComplete), { "clientControl3Requested" }));
    // This event is the table's own end marker: its one emission is taken as the marker, so
    // nothing may be left over (a second emission would be).
    rows.push_back(
        sessionRow("login-related status changes completed", Svr_LoginRelatedStatusChangesCompleted,
            eventBytes(SvrMsg(), Svr_LoginRelatedStatusChangesCompleted), {}));

    // Two-step challenge
    SvrChallenge2FA challenge;
    challenge.set_phone("+15550100");
    rows.push_back(sessionRow("two-step challenge", Svr_Challenge2FA, eventBytes(challenge, Svr_Challenge2FA),
        { "phoneValidationRequestReceived" }, [](const QVector<Emission>& e) {
            EXPECT_EQ(argOf<Phone>(e, 0, 0), Phone(QStringLiteral("+15550100")));
        }));
    rows.push_back(sessionRow("two-step challenge without a phone", Svr_Challenge2FA,
        eventBytes(SvrChallenge2FA(), Svr_Challenge2FA), { "phoneValidationRequestReceived" },
        [](const QVector<Emission>& e) { EXPECT_TRUE(argOf<Phone>(e, 0, 0).isEmpty()); }));
    SvrChallenge2FA challengeError = challenge;
    challengeError.set_error_text("wrong code");
    rows.push_back(sessionRow("two-step challenge with an error", Svr_Challenge2FA,
        eventBytes(challengeError, Svr_Challenge2FA), { "otpValidationFailed" }, firstText("wrong code")));
    SvrChallenge2FA challengeEmptyError;
    challengeEmptyError.set_error_text("");
    rows.push_back(sessionRow("two-step challenge with an empty error", Svr_Challenge2FA,
        eventBytes(challengeEmptyError, Svr_Challenge2FA), { "otpValidationFailed" }, firstText("")));

    // Two-step status
    SvrAuth2faLookupStatusOut lookup;
    lookup.set_enabled(true);
    lookup.set_phone("+15550101");
    lookup.set_string_2("other");
    rows.push_back(sessionRow("two-step status", Svr_Auth2faLookupStatusOut,
        eventBytes(lookup, Svr_Auth2faLookupStatusOut), { "twoFactorAuthenticationStatusReceived" },
        enabledAndPhone(true, "+15550101")));
    rows.push_back(sessionRow("two-step status without fields", Svr_Auth2faLookupStatusOut,
        eventBytes(SvrAuth2faLookupStatusOut(), Svr_Auth2faLookupStatusOut),
        { "twoFactorAuthenticationStatusReceived" }, enabledAndPhone(false, "")));

    // Two-step change, first step
    const struct
    {
        const char* label;
        const char* status;
        const char* error;
        QList<QByteArray> expected;
    } initUpdates[] = {
        { "two-step change prompts for a code", "prompt_2fa", "ignored", {} },
        { "two-step change, prompt in other letter case", "Prompt_2fa", "e1",
            { "twoFactorAuthenticationStatusUpdateFailed" } },
        { "two-step change refused", "failed", "phone in use",
            { "twoFactorAuthenticationStatusUpdateFailed" } },
        { "two-step change without outcome", nullptr, nullptr,
            { "twoFactorAuthenticationStatusUpdateFailed" } },
    };
    for (const auto& c : initUpdates) {
        SvrAuth2faInitUpdateOut m;
        if (c.status)
            m.set_status(c.status);
        if (c.error)
            m.set_error_text(c.error);
        rows.push_back(sessionRow(c.label, Svr_Auth2faInitUpdateOut, eventBytes(m, Svr_Auth2faInitUpdateOut),
            c.expected, c.expected.isEmpty() ? nullptr : firstText(c.error ? c.error : "")));
    }

    // Two-step change, confirmation
    SvrAuth2faUpdateStatusOut updated;
    updated.set_enabled(true);
    updated.set_phone("+15550102");
    rows.push_back(sessionRow("two-step change confirmed", Svr_Auth2faUpdateStatusOut,
        eventBytes(updated, Svr_Auth2faUpdateStatusOut), { "twoFactorAuthenticationStatusUpdateSucceeded" },
        enabledAndPhone(true, "+15550102")));
    rows.push_back(sessionRow("two-step change confirmed without fields", Svr_Auth2faUpdateStatusOut,
        eventBytes(SvrAuth2faUpdateStatusOut(), Svr_Auth2faUpdateStatusOut),
        { "twoFactorAuthenticationStatusUpdateSucceeded" }, enabledAndPhone(false, "")));
    SvrAuth2faUpdateStatusOut updateFailed = updated;
    updateFailed.set_error_text("bad code");
    rows.push_back(sessionRow("two-step change not confirmed", Svr_Auth2faUpdateStatusOut,
        eventBytes(updateFailed, Svr_Auth2faUpdateStatusOut), { "twoFactorAuthenticationStatusUpdateFailed" },
        firstText("bad code")));

    // One-time code
    const char* maxRetry = "You have reached the max retry limit, please try later.";
    SvrValidateCustomAuthOut token;
    token.set_custom_token("custom-token-1");
    token.set_error_text("ignored");
    rows.push_back(sessionRow("one-time code accepted", Svr_ValidateCustomAuthOut,
        eventBytes(token, Svr_ValidateCustomAuthOut), { "otpValidationSucceeded" },
        [](const QVector<Emission>& e) {
            EXPECT_EQ(
                argOf<FirebaseCustomToken>(e, 0, 0), FirebaseCustomToken(QStringLiteral("custom-token-1")));
        }));
    const struct
    {
        const char* label;
        std::optional<std::string> error;
        QList<QByteArray> expected;
    } refusals[] = {
        { "one-time code, max retries", std::string(maxRetry),
            { "otpValidationFailedDueToMaxAttemptsReached" } },
        { "one-time code, max-retry text with a trailing space", std::string(maxRetry) + " ",
            { "otpValidationFailed" } },
        { "one-time code, max-retry text in other letter case",
            "you have reached the max retry limit, please try later.", { "otpValidationFailed" } },
        { "one-time code refused", std::string("wrong code"), { "otpValidationFailed" } },
        { "one-time code refused without a text", std::nullopt, { "otpValidationFailed" } },
    };
    for (const auto& c : refusals) {
        SvrValidateCustomAuthOut m;
        if (c.error)
            m.set_error_text(*c.error);
        const QString expectedText = c.error ? QString::fromStdString(*c.error) : QString();
        rows.push_back(sessionRow(c.label, Svr_ValidateCustomAuthOut,
            eventBytes(m, Svr_ValidateCustomAuthOut), c.expected,
            [expectedText](const QVector<Emission>& e) { EXPECT_EQ(textOf(e, 0, 0), expectedText); }));
    }

    // Federated sign-in
    SvrAuthFirebaseValidationOut accounts;
    accounts.set_able_to_register(true);
    accounts.set_prompt_email(true);
    for (const auto& [uid, nickname] : { std::pair<int, const char*> { 7, "zed" }, { 3, "amy" } }) {
        auto* a = accounts.add_accounts();
        a->set_uid(uid);
        a->set_nickname(nickname);
    }
    rows.push_back(sessionRow("federated accounts", Svr_AuthFirebaseValidationOut,
        eventBytes(accounts, Svr_AuthFirebaseValidationOut), { "firebaseUsersReceived" },
        [](const QVector<Emission>& e) {
            using Pairs = QVector<QPair<UserId, QString>>;
            const Pairs expected { { 7, QStringLiteral("zed") }, { 3, QStringLiteral("amy") } };
            EXPECT_EQ(argOf<Pairs>(e, 0, 0), expected);
            EXPECT_TRUE(argOf<bool>(e, 0, 1));
            EXPECT_TRUE(argOf<bool>(e, 0, 2));
        }));
    rows.push_back(sessionRow("federated accounts, none", Svr_AuthFirebaseValidationOut,
        eventBytes(SvrAuthFirebaseValidationOut(), Svr_AuthFirebaseValidationOut),
        { "firebaseUsersReceived" }, [](const QVector<Emission>& e) {
            EXPECT_TRUE((argOf<QVector<QPair<UserId, QString>>>(e, 0, 0).isEmpty()));
            EXPECT_FALSE(argOf<bool>(e, 0, 1));
            EXPECT_FALSE(argOf<bool>(e, 0, 2));
        }));

    const auto failure = [](const char* message, OtlTokenForFirebaseTokenError error) {
        return [message, error](const QVector<Emission>& e) {
            EXPECT_EQ(textOf(e, 0, 0), QString::fromUtf8(message));
            EXPECT_EQ(argOf<OtlTokenForFirebaseTokenError>(e, 0, 1), error);
            if (e.size() > 1) {
                EXPECT_EQ(textOf(e, 1, 0), QString::fromUtf8(message));
            }
        };
    };
    const struct
    {
        const char* label;
        const char* token;
        const char* error;
        std::optional<int> code;
        QList<QByteArray> expected;
        std::function<void(const QVector<Emission>&)> check;
    } logins[] = {
        { "federated sign-in with a token", "otl-1", nullptr, {}, {}, {} },
        { "federated sign-in with a token and an error", "otl-1", "ignored", {}, {}, {} },
        { "federated sign-in refused", nullptr, "no account", {}, { "otlTokenForFirebaseTokenFailure" },
            failure("no account", OtlTokenForFirebaseTokenError::Failed) },
        { "federated sign-in refused, code 2493 counts only for registration", nullptr, "no account", 2493,
            { "otlTokenForFirebaseTokenFailure" },
            failure("no account", OtlTokenForFirebaseTokenError::Failed) },
        { "federated sign-in, empty answer", nullptr, nullptr, {}, {}, {} },
    };
    for (const auto& c : logins) {
        SvrAuthFirebaseLoginOut m;
        if (c.token)
            m.set_otl_token(c.token);
        if (c.error)
            m.set_error_text(c.error);
        if (c.code)
            m.set_error_code(*c.code);
        rows.push_back(sessionRow(
            c.label, Svr_AuthFirebaseLoginOut, eventBytes(m, Svr_AuthFirebaseLoginOut), c.expected, c.check));
    }

    SvrAuthFirebaseRegistrationOut registered;
    registered.set_otl_token("otl-2");
    registered.set_uid(77);
    registered.set_nickname("newbie");
    rows.push_back(sessionRow("registration succeeded", Svr_AuthFirebaseRegistrationOut,
        eventBytes(registered, Svr_AuthFirebaseRegistrationOut), { "registrationSucceeded" },
        [](const QVector<Emission>& e) {
            EXPECT_EQ(argOf<UserId>(e, 0, 0), 77);
            EXPECT_EQ(textOf(e, 0, 1), QStringLiteral("newbie"));
        }));
    const struct
    {
        const char* label;
        std::optional<int> code;
        OtlTokenForFirebaseTokenError error;
    } registrationFailures[] = {
        { "registration refused with code 2493", 2493, OtlTokenForFirebaseTokenError::ServerCode2493 },
        { "registration refused with another code", 2494, OtlTokenForFirebaseTokenError::Failed },
        { "registration refused without a code", std::nullopt, OtlTokenForFirebaseTokenError::Failed },
    };
    for (const auto& c : registrationFailures) {
        SvrAuthFirebaseRegistrationOut m;
        m.set_error_text("nickname taken");
        if (c.code)
            m.set_error_code(*c.code);
        rows.push_back(sessionRow(c.label, Svr_AuthFirebaseRegistrationOut,
            eventBytes(m, Svr_AuthFirebaseRegistrationOut),
            { "otlTokenForFirebaseTokenFailure", "registrationFailed" }, failure("nickname taken", c.error)));
    }
    rows.push_back(sessionRow("registration, empty answer", Svr_AuthFirebaseRegistrationOut,
        eventBytes(SvrAuthFirebaseRegistrationOut(), Svr_AuthFirebaseRegistrationOut), {}));
    return rows;
}

std::vector<InboundRow> sessionRows()
{
    std::vector<InboundRow> rows = connectionRows();
    std::vector<InboundRow> more = signInRows();
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

const RegisterInboundRows sessionRowsRegistered(&sessionRows);

brevont::vesk::bvlib::IMessageListener* listenerOf(GatewayRig& rig)
{
    return dynamic_cast<brevont::vesk::bvlib::IMessageListener*>(
        rig.gateway.findChild<QObject*>(QStringLiteral("BvlibGatewayImpl")));
}

TEST(SessionEvents, SequenceCompleteNeedsNoReadablePayload)
{
    GatewayRig rig;
    auto* listener = listenerOf(rig);
    ASSERT_NE(listener, nullptr);
    const unsigned char garbage[] = { 0x12, 0xff, 0xff };
    listener->onMessage(Svr_LoginSeqComplete, garbage, int(sizeof garbage));
    listener->onMessage(Svr_LoginSeqComplete, nullptr, 0);
    EXPECT_EQ(rig.recorder.names(), QStringList({ "clientControl3Requested", "clientControl3Requested" }));
}

TEST(SessionEvents, ConnectionStatusIsLoggedByNameOnly)
{
    GatewayRig rig;
    QStringList lines;
    {
        testsupport::LogCapture capture(QStringLiteral("data.gateway.debug=true"));
        rig.deliver(connectionStatusEvent(2, 1, "secret server words"));
        rig.deliver(rawBytes("\x08\x63\x10\x02\x18\x0e", 6));
        lines = capture.messages();
    }
    EXPECT_EQ(lines,
        QStringList({ "onHLConnectionStatus: FAILED with reason: WRONG_CREDENTIALS",
            "onHLConnectionStatus:ConnectionStatus_Failed: WRONG_CREDENTIALS",
            "onHLConnectionStatus: FAILED with reason: NONE",
            "onHLConnectionStatus:ConnectionStatus_Failed: NONE" }));
}

TEST(SessionEvents, CredentialsFromTheServerAreNotLogged)
{
    GatewayRig rig;
    SvrValidateCustomAuthOut token;
    token.set_custom_token("ct-77aa66bb");
    SvrAuthFirebaseRegistrationOut registered;
    registered.set_otl_token("otl-55cc44dd");
    registered.set_uid(5);
    QStringList lines;
    {
        testsupport::LogCapture capture(QStringLiteral("data.gateway.debug=true"));
        rig.deliver(eventBytes(token, Svr_ValidateCustomAuthOut));
        rig.deliver(eventBytes(registered, Svr_AuthFirebaseRegistrationOut));
        lines = capture.messages();
    }
    EXPECT_EQ(rig.recorder.names(), QStringList({ "otpValidationSucceeded", "registrationSucceeded" }));
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QLatin1String("ct-77aa66bb"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("otl-55cc44dd"))) << line.toStdString();
    }
}

TEST(SessionEvents, SignInSequenceInOrder)
{
    GatewayRig rig;
    rig.gateway.setLoginPreferences({ QStringLiteral("en"), 1 });
    rig.gateway.initSession(-1, QStringLiteral("alice"), QStringLiteral("pw"));
    SvrUserId user;
    user.set_uid(1001);
    user.set_nickname("alice");
    rig.deliver(eventBytes(user, Svr_UserID));
    rig.deliver(connectionStatusEvent(1, 0));
    rig.deliver(connectionStatusEvent(3, 0));
    rig.deliver(eventBytes(SvrMsg(), Svr_LoginSeqComplete));
    EXPECT_EQ(rig.recorder.names(),
        QStringList({ "loginStarted", "userIdForMyNicknameReceived", "analyticsConnectionStateChanged",
            "loginSucceeded", "analyticsConnectionStateChanged", "clientControl3Requested" }));
    EXPECT_EQ(rig.sent.size(), 1u);
}

} // namespace
