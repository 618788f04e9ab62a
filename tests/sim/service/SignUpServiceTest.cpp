// The simulated service's secret question, scripted sign-in answers, registration and the
// sign-up web service, driven over the relay and HTTP as the client would.

#include "tests/duzi/network/LocalHttpServer.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/sim/SimFixture.h"

#include "sim/core/AuthKitService.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <httplib.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>

namespace sim::testing {
namespace {

// Walks through signing in and signing up as a client would, with relay messages for passwords,
// secret answers and registrations and HTTP for the sign-up web service. The send helpers only
// send, so each test reads the answers itself and can check their exact order. Scripted behaviour
// is set through the simulator's control words before the request it should affect. The last test
// turns the direction round: a local HTTP server plays the client, and a page of the simulator has
// to find it.
class SimSignUpTest : public SimFixture
{
protected:
    void startedClient(RelayTestClient& client)
    {
        ASSERT_TRUE(client.connectTo(sim().relayPort()));
        ASSERT_TRUE(client.startUp());
    }

    // Sends the bare sign-in request and reads nothing back, unlike signIn, which reports only
    // overall success. That leaves the started status, the question and any failure in the stream
    // for the test to check one by one.
    void sendPassword(RelayTestClient& client, const char* nickname, const char* password)
    {
        CliInitSession init;
        init.set_type(Cli_InitSession);
        init.set_nickname(nickname);
        init.set_password(password);
        init.set_uid(-1);
        init.mutable_auth_params()->set_language("en");
        client.send(init);
    }

    // Returns without waiting for a verdict, so several answers can be sent in a row and their
    // statuses read afterwards.
    void sendAnswer(RelayTestClient& client, const char* answer)
    {
        CliSecretAnswer m;
        m.set_type(Cli_SecretAnswer);
        m.set_answer_flag(true);
        m.set_answer(answer);
        client.send(m);
    }

    // The failure that follows a started status, as (status, reason).
    std::pair<int, int> nextStatus(RelayTestClient& client)
    {
        // Takes the next connection status of whatever kind, the started one included, so a test
        // calls it once for each status it expects.
        HLConnectionStatus status;
        // The pair of -1 stands for no status received. Zeros would not do here, since 0 is the
        // reason that comes with a started status.
        if (!client.expect(Svr_HLConnectionStatus, &status))
            return { -1, -1 };
        return { int(status.status()), int(status.reason()) };
    }

    std::string get(const std::string& path, int* status = nullptr)
    {
        httplib::Client http("127.0.0.1", sim().httpPort());
        const auto res = http.Get(path.c_str());
        // Without a response the status becomes 0 and the body empty, so a failed connection
        // cannot be taken for a real HTTP status.
        if (status)
            *status = res ? res->status : 0;
        return res ? res->body : std::string();
    }
};

TEST_F(SimSignUpTest, TheSecretQuestionComesFirstAndTheThirdWrongAnswerFails)
{
    RelayTestClient client;
    startedClient(client);
    sendPassword(client, "frank", "frank-pet");
    EXPECT_EQ(nextStatus(client), std::make_pair(int(ConnectionStatus_Started), 0));
    SvrSecretQuestion question;
    ASSERT_TRUE(client.expect(Svr_SecretQuestion, &question));
    EXPECT_EQ(question.question(), "What was your first pet's name?");

    // One wrong answer reports a failure but leaves the sign-in open: the right answer on the same
    // connection still completes it.
    sendAnswer(client, "tom");
    EXPECT_EQ(
        nextStatus(client), std::make_pair(int(ConnectionStatus_Failed), int(Reason_SecretAnswerWrong)));
    sendAnswer(client, "rex");
    EXPECT_FALSE(client.until(Svr_LoginRelatedStatusChangesCompleted).empty());

    // The second client starts with a fresh count. Had the earlier "tom" still counted, "b" would
    // have been the third wrong answer and failed with the password reason; the test expects that
    // only for "c".
    RelayTestClient other;
    startedClient(other);
    sendPassword(other, "frank", "frank-pet");
    // This skips the started status, so the three nextStatus calls below line up with the answers
    // a, b and c.
    ASSERT_FALSE(other.until(Svr_SecretQuestion).empty());
    sendAnswer(other, "a");
    sendAnswer(other, "b");
    sendAnswer(other, "c");
    EXPECT_EQ(nextStatus(other).second, int(Reason_SecretAnswerWrong));
    EXPECT_EQ(nextStatus(other).second, int(Reason_SecretAnswerWrong));
    EXPECT_EQ(nextStatus(other), std::make_pair(int(ConnectionStatus_Failed), int(Reason_PasswordIncorrect)));
}

TEST_F(SimSignUpTest, ScriptedSignInAnswers)
{
    const struct
    {
        const char* way;
        int reason;
        std::string message;
    } rows[] = {
        { "server-text", Reason_NicknameNotFound, "Your account is under review." },
        { "error-3", Reason_InvalidToken, "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.way);
        // The control text is nickname, way and message. The two-argument arg() fills both places
        // in one pass, so a message containing a percent mark would not be expanded again. For
        // error-3 the message is empty and the text ends in a space, which must still be accepted.
        EXPECT_FALSE(sim()
                         .control(QStringLiteral("signin-answer"),
                             QStringLiteral("bob %1 %2")
                                 .arg(QLatin1String(row.way), QString::fromStdString(row.message)))
                         .startsWith(QLatin1String("error:")));
        RelayTestClient client;
        startedClient(client);
        // The password is Bob's right one, as the normal sign-in at the end shows, so the failure
        // can only come from the scripted answer.
        sendPassword(client, "bob", "builder7");
        EXPECT_EQ(nextStatus(client).first, int(ConnectionStatus_Started));
        HLConnectionStatus failed;
        ASSERT_TRUE(client.expect(Svr_HLConnectionStatus, &failed));
        EXPECT_EQ(int(failed.reason()), row.reason);
        EXPECT_EQ(failed.message(), row.message);
    }
    sim().control(QStringLiteral("signin-answer"), QStringLiteral("bob silence"));
    RelayTestClient silent;
    startedClient(silent);
    sendPassword(silent, "bob", "builder7");
    ReceivedEvent event;
    // Silence means no event of any type, not even the started status, hence next() instead of a
    // wait for one type.
    EXPECT_FALSE(silent.next(&event, 500));

    // Setting the answer back to normal lets the same nickname and password through again.
    sim().control(QStringLiteral("signin-answer"), QStringLiteral("bob normal"));
    RelayTestClient normal;
    ASSERT_TRUE(normal.connectTo(sim().relayPort()));
    ASSERT_TRUE(normal.startUp());
    EXPECT_TRUE(normal.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
}

TEST_F(SimSignUpTest, RegistrationOutcomes)
{
    const struct
    {
        const char* name;
        QString identity;
        QString provider;
        // ALICE checks that a taken nickname is recognised whatever its case, as the existing user
        // is alice.
        const char* nickname;
        const char* email;
        std::string error;
        // A code of 0 does not mean success: the row with the missing e-mail expects an error text
        // together with code 0. That is why the loop decides by the text whether an account should
        // exist.
        int code;
    } rows[] = {
        { "free", QStringLiteral("new@example.test"), QStringLiteral("email"), "Newcomer 1",
            "new@example.test", "", 0 },
        { "taken by a user", QStringLiteral("new2@example.test"), QStringLiteral("email"), "ALICE",
            "new2@example.test", "This nickname is already taken", 2493 },
        { "reserved", QStringLiteral("new2@example.test"), QStringLiteral("email"), "Mikey",
            "new2@example.test", "This nickname is already taken", 2493 },
        { "e-mail required", QStringLiteral("+14155550123"), QStringLiteral("phone"), "PhoneNew", "",
            "An email address is required", 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RelayTestClient client;
        startedClient(client);
        CliAuthFirebaseRegistration r;
        r.set_type(Cli_AuthFirebaseRegistration);
        // The simulator's own token service mints the token from the row's provider and identity,
        // so each registration arrives with a token made for exactly that person.
        r.set_firebase_token(
            sim().authKit().mintIdToken(row.provider, row.identity, row.email).toStdString());
        r.set_nickname(row.nickname);
        r.set_aux_string_4("");
        r.set_email(row.email);
        r.set_terms_accepted(true);
        r.set_marketing_opt_in(false);
        r.mutable_auth_params()->set_language("en");
        client.send(r);
        const auto events = client.until(Svr_AuthFirebaseRegistrationOut);
        ASSERT_FALSE(events.empty());
        SvrAuthFirebaseRegistrationOut out;
        ASSERT_TRUE(out.ParseFromString(events.back().payload));
        EXPECT_EQ(out.error_text(), row.error);
        EXPECT_EQ(out.error_code(), row.code);
        // A successful registration also signs the client in: the login completes on the same
        // connection with no further request, and the new user can be found in the world by
        // nickname.
        if (row.error.empty()) {
            EXPECT_TRUE(out.has_otl_token());
            EXPECT_FALSE(client.until(Svr_LoginRelatedStatusChangesCompleted).empty());
            WorldUser user;
            EXPECT_TRUE(sim().world().userByNickname(QString::fromLatin1(row.nickname), &user));
        }
    }
}

TEST_F(SimSignUpTest, NicknameVerdictsConsentAndKnobs)
{
    // Bodies are compared as whole strings, so key order and spacing count. A free nickname gives
    // retCode 0, a taken one -1 with a suggestion in param, such as alice2024 for alice, and a
    // refused one 3 with a message.
    const struct
    {
        std::string path;
        std::string body;
    } rows[] = {
        { "/ws/mobile/UserWS.isNickAvailable/Fresh1", R"({"result":{"retCode":0},"status":"OK"})" },
        { "/ws/mobile/UserWS.isNickAvailable/Mikey",
            R"({"result":{"param":"Mikey2024","retCode":-1},"status":"OK"})" },
        { "/ws/mobile/UserWS.isNickAvailable/Michael",
            R"({"result":{"param":"Michael7","retCode":-1},"status":"OK"})" },
        { "/ws/mobile/UserWS.isNickAvailable/badword",
            R"({"result":{"retCode":3,"retMsg":"Nickname not allowed"},"status":"OK"})" },
        { "/ws/mobile/UserWS.isNickAvailable/alice",
            R"({"result":{"param":"alice2024","retCode":-1},"status":"OK"})" },
        { "/ws/mobile/UserWS.isGDPRAvail", R"({"result":{"retCode":0,"retMsg":"true"},"status":"OK"})" },
        { "/ws/mobile/UserWS.sendGDPRConsent/1001/y/n", R"({"result":{"retCode":0},"status":"OK"})" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(get(row.path), row.body) << row.path;

    // The switch changes only retMsg, which holds the word true or false as a string; retCode
    // stays 0 in both states.
    sim().control(QStringLiteral("gdpr"), QStringLiteral("off"));
    EXPECT_EQ(
        get("/ws/mobile/UserWS.isGDPRAvail"), R"({"result":{"retCode":0,"retMsg":"false"},"status":"OK"})");
    // The failure is set for a single nickname. Fresh1 was answered as free in the table above, so
    // the 500 below is due to this control word.
    sim().control(QStringLiteral("nick-fail"), QStringLiteral("Fresh1"));
    int status = 0;
    get("/ws/mobile/UserWS.isNickAvailable/Fresh1", &status);
    EXPECT_EQ(status, 500);
    sim().control(QStringLiteral("nick-delay"), QStringLiteral("Slow1 300"));
    QElapsedTimer clock;
    clock.start();
    get("/ws/mobile/UserWS.isNickAvailable/Slow1");
    // Only the lower bound is checked, in milliseconds, because a busy machine may take longer
    // than the 300 asked for.
    EXPECT_GE(clock.elapsed(), 300);
    // A delay without a number is refused with a text starting with "error:".
    EXPECT_TRUE(sim()
                    .control(QStringLiteral("nick-delay"), QStringLiteral("Slow1"))
                    .startsWith(QLatin1String("error:")));
}

} // namespace
} // namespace sim::testing

namespace sim::testing {
namespace {

TEST_F(SimSignUpTest, TheFirstRunPageFindsTheClientAndHandsItAOneTimeToken)
{
    LocalHttpServer client;
    // httplib runs handlers on its own threads while the test reads the same variables on the main
    // one, so both sides take this lock.
    std::mutex mutex;
    std::vector<std::string> seen;
    std::string origin;
    client.server().Get("/isRunning", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back("isRunning");
        res.set_content(R"({"status":"OK"})", "text/plain");
    });
    client.server().Get("/otl", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex);
        // The token differs from one request to the next, so only its first four characters are
        // kept for the comparison.
        seen.push_back("otl " + req.get_param_value("token").substr(0, 4));
        origin = req.get_header_value("Origin");
        res.set_content(R"({"status":"OK"})", "text/plain");
    });
    // The handlers are registered before the server starts, so no request can arrive ahead of
    // them. The port is read for the page address only after this.
    ASSERT_TRUE(client.start());
    sim().control(QStringLiteral("kv-otl"), QStringLiteral("bob"));
    // local_p tells the page on which port the client listens; here that is the local server's
    // port.
    const QString page = sim().baseUrl()
        + QStringLiteral("/pages/kv_otl_webpage?lk=&lang=en&local_p=%1")
              .arg(client.url(QStringLiteral("/")).port());
    httplib::Client http("127.0.0.1", sim().httpPort());
    // The simulator plays the browser and runs the page during this request. The test checks
    // `seen` right after the answer without waiting, so the page's calls must be finished by then.
    const auto res = http.Post("/sim/browser/visit",
        QJsonDocument(QJsonObject { { QStringLiteral("url"), page } }).toJson().toStdString(),
        "application/json");
    ASSERT_TRUE(res);
    // This is the status of the visited page as reported in the JSON body, separate from the HTTP
    // status of the control request itself.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(res->body))
                  .object()
                  .value(QStringLiteral("status"))
                  .toInt(),
        200);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(seen, (std::vector<std::string> { "isRunning", "otl otl-" }));
    // The call to the client has to carry the simulator's address as its origin, as a browser
    // would send it from that page.
    EXPECT_EQ(origin, sim().baseUrl().toStdString());
}

} // namespace
} // namespace sim::testing
