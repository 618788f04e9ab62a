/*
 * Checks what the simulated service tells a client and how it starts, fails and stops. The
 * ConfigTest cases use the service that the fixture already runs, reached through sim(), and
 * compare the configuration file at configPath() with what the same service answers over HTTP. The
 * SimServiceStart cases build their own SimService objects, because they need starts that fail or
 * that use other options. The last test loads a World directly, with no service around it. Waits
 * on the recorder come before reads of it, since requests are handled while the test goes on.
 */
#include "tests/support/sim/SimFixture.h"

#include "sim/core/ClientConfig.h"
#include "sim/core/World.h"

#include <httplib.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

namespace sim::testing {
namespace {

using ConfigTest = SimFixture;

// Gives the top-level object of a JSON file. A file that can't be opened gives an empty object
// without a failure here, so callers notice it by the keys they miss. A parse error is recorded
// with EXPECT, since ASSERT can't be used in a function that returns a value.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

TEST_F(ConfigTest, WrittenConfigurationPointsEveryUrlAtTheService)
{
    const QJsonObject root = readJson(configPath());
    ASSERT_TRUE(root.contains(QStringLiteral("bootstrap")));
    ASSERT_TRUE(root.contains(QStringLiteral("client")));
    const QString base = sim().baseUrl();
    EXPECT_EQ(base, QStringLiteral("http://127.0.0.1:%1").arg(sim().httpPort()));

    // Every URL-valued entry is on the simulated service.
    const QJsonObject bootstrap = root.value(QStringLiteral("bootstrap")).toObject();
    // Counts the URLs checked, so that the loop can't pass by finding nothing to check.
    int urls = 0;
    for (auto it = bootstrap.begin(); it != bootstrap.end(); ++it) {
        // toString() gives an empty string for a value that isn't a string, so flags, numbers and
        // nested objects are skipped by the prefix test below along with plain text.
        const QString value = it.value().toString();
        if (!value.startsWith(QLatin1String("http")))
            continue;
        ++urls;
        EXPECT_TRUE(value.startsWith(base)) << it.key().toStdString() << " = " << value.toStdString();
        EXPECT_TRUE(QUrl(value).isValid()) << it.key().toStdString();
    }
    EXPECT_GT(urls, 40);

    const QJsonObject client = root.value(QStringLiteral("client")).toObject();
    const QJsonObject endpoints = client.value(QStringLiteral("bootstrap_endpoints")).toObject();
    // "current" holds the name of another key in the same object, and that key holds the list of
    // addresses. The lookup therefore takes two steps, and a wrong name ends in an empty string
    // that fails the comparison.
    const QString current = endpoints.value(QStringLiteral("current")).toString();
    EXPECT_EQ(endpoints.value(current).toArray().at(0).toString(), base + QStringLiteral("/sim/bootstrap"));
    EXPECT_EQ(endpoints.value(QStringLiteral("sim-alt")).toArray(),
        QJsonArray { base + QStringLiteral("/sim/bootstrap?set=alt") });
    // The default of true makes a missing entry fail too: autologin has to be written out as
    // false.
    EXPECT_FALSE(client.value(QStringLiteral("autologin")).toBool(true));

    QFile env(configPath() + QStringLiteral(".env"));
    ASSERT_TRUE(env.open(QIODevice::ReadOnly));
    // The whole file is compared, so it must hold this single line with its line end and nothing
    // else.
    EXPECT_EQ(env.readAll(),
        QStringLiteral("BREVONTKV_SIM_ENDPOINT=127.0.0.1:%1\n").arg(sim().relayPort()).toLatin1());

    // The process is pointed at it.
    EXPECT_EQ(qEnvironmentVariable("BREVONTKV_CONFIG_FILE_PATH"), configPath());
    EXPECT_EQ(qEnvironmentVariable("BREVONTKV_SIM_ENDPOINT"), sim().relayEndpoint());
}

TEST_F(ConfigTest, BootstrapRouteServesTheConfiguredDocument)
{
    // The client speaks to the HTTP port; the relay port used in other tests carries binary
    // frames.
    httplib::Client http("127.0.0.1", sim().httpPort());
    const auto res = http.Get("/sim/bootstrap");
    // The result is false when no answer came at all, and res-> may be used only after this check.
    // An error status such as 404 still counts as an answer.
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    const QJsonDocument served = QJsonDocument::fromJson(QByteArray::fromStdString(res->body));
    ASSERT_TRUE(served.isObject());
    // Objects are compared by keys and values, so the layout of the file and of the served text
    // may differ.
    EXPECT_EQ(served.object(), readJson(configPath()).value(QStringLiteral("bootstrap")).toObject());

    const auto alt = http.Get("/sim/bootstrap?set=alt");
    ASSERT_TRUE(alt);
    // The alternative set is the normal document with one more key, sim_set. Building the
    // expectation from the served document means that any other difference between the two fails.
    QJsonObject expectedAlt = served.object();
    expectedAlt.insert(QStringLiteral("sim_set"), QStringLiteral("alt"));
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(alt->body)).object(), expectedAlt);

    const auto missing = http.Get("/no/such/route");
    ASSERT_TRUE(missing);
    // An unknown path is answered with a status, not by a closed connection.
    EXPECT_EQ(missing->status, 404);
    // Both requests were recorded.
    ASSERT_TRUE(sim().recorder().waitForHttpRequests(3, 3000));
    int http_requests = 0;
    // The recorder keeps HTTP requests and relay requests in one list; channel -1 marks those that
    // came over HTTP.
    for (const RecordedRequest& r : sim().recorder().requests())
        http_requests += r.channel == -1 ? 1 : 0;
    EXPECT_EQ(http_requests, 3);
}

TEST_F(ConfigTest, ViolationsAreServedForPeopleAndScripts)
{
    // A bare socket is used because the bytes must reach the relay port exactly as written here.
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), sim().relayPort());
    ASSERT_TRUE(socket.waitForConnected(3000));
    // The length of 6 has to be given: the data begins with a zero byte, and without a length
    // QByteArray would stop there and send nothing.
    socket.write(QByteArray("\x00\x00\x00\x01\x07\x00", 6)); // channel 7 does not exist
    ASSERT_TRUE(socket.waitForBytesWritten(3000));
    // Written bytes are not yet handled bytes. Without this wait the list fetched below could
    // still be empty.
    ASSERT_TRUE(sim().recorder().waitForViolations(1, 3000));

    httplib::Client http("127.0.0.1", sim().httpPort());
    const auto res = http.Get("/sim/violations");
    ASSERT_TRUE(res);
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).array();
    // Exactly one entry: a single bad frame must not be reported twice.
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(
        list.at(0).toObject().value(QStringLiteral("kind")).toString(), QStringLiteral("malformed frame"));
    // Takes the expected violation out of the record once it has been checked.
    takeViolations();
}

TEST_F(ConfigTest, ControlWordsAreServedOverHttp)
{
    httplib::Client http("127.0.0.1", sim().httpPort());
    // One row for each control request. A null answer means that the request must be refused with
    // a body that begins with "error:"; otherwise the body must match to the last character, line
    // end included. Nobody is signed in during this test, which is why the counts are all 0. The
    // unknown word "fly" gets 400, unlike the 404 of an unknown route.
    const struct
    {
        const char* path;
        const char* body;
        int status;
        const char* answer;
    } rows[] = {
        { "/sim/control/dialog", "Restart soon", 200, "dialog sent to 0 session(s)\n" },
        { "/sim/control/notice", "Title|Text", 200, "notice sent to 0 session(s)\n" },
        { "/sim/control/buttons", "Pick|Go=https://a.test/", 200, "buttons sent to 0 session(s)\n" },
        { "/sim/control/buttons", "Pick|no-address", 400, nullptr },
        { "/sim/control/drop", "", 200, "dropped 0 chat connection(s)\n" },
        { "/sim/control/drop-hold", "", 200, "dropped 0 chat connection(s); sign-ins wait for \"resume\"\n" },
        { "/sim/control/resume", "", 200, "resumed 0 waiting sign-in(s)\n" },
        { "/sim/control/loginfail", "", 200, "failed 0 waiting sign-in(s)\n" },
        { "/sim/control/maintenance", "Back soon", 200, "maintenance notice sent to 0 session(s)\n" },
        { "/sim/control/fly", "", 400, nullptr },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const auto res = http.Post(row.path, row.body, "text/plain");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, row.status);
        // For a refusal just the prefix is compared, so the wording after it may change. rfind
        // with position 0 looks at the start of the body alone and gives 0 on a match.
        if (row.answer)
            EXPECT_EQ(res->body, row.answer);
        else
            EXPECT_EQ(res->body.rfind("error:", 0), 0u) << res->body;
    }
}

TEST(SimServiceStart, FailsCleanlyOnABadFixtureOrABusyPort)
{
    SimService first;
    SimOptions options;
    options.fixturesPath = SimFixture::defaultFixturesPath();
    QString error;
    ASSERT_TRUE(first.start(options, &error)) << error.toStdString();

    SimService busy;
    SimOptions same = options;
    // The port is asked from the running service, so it is the one really in use. It is the one
    // setting in which this start differs from the first.
    same.relayPort = first.relayPort();
    EXPECT_FALSE(busy.start(same, &error));
    EXPECT_FALSE(error.isEmpty());
    // A failed start must leave the service not running, not half started.
    EXPECT_FALSE(busy.isRunning());

    SimService broken;
    SimOptions bad = options;
    bad.fixturesPath = QStringLiteral("/nonexistent/world.json");
    EXPECT_FALSE(broken.start(bad, &error));
    // The same string already holds the busy port's message, so finding the path shows that this
    // failure has written its own.
    EXPECT_TRUE(error.contains(QLatin1String("/nonexistent/world.json")));

    // Stopping twice is harmless; the first service is unaffected by the failures.
    first.stop();
    // This second call finds the service already stopped and must change nothing.
    first.stop();
    EXPECT_FALSE(first.isRunning());
}

// Started to show the one-time-login page on a client's first run, the service says so in the
// bootstrap document it serves and writes; otherwise the flag is left to the client's default.
TEST(SimServiceStart, TheOneTimeLoginPageIsOfferedOnlyWhenAUserIsNamedForIt)
{
    // The null nickname stands for "nobody named", bob for a named user. Each round starts a new
    // service, so nothing carries over from one to the other.
    for (const QString& nickname : { QString(), QStringLiteral("bob") }) {
        SCOPED_TRACE(nickname.toStdString());
        SimService service;
        SimOptions options;
        options.fixturesPath = SimFixture::defaultFixturesPath();
        options.kvOtlNickname = nickname;
        QString error;
        ASSERT_TRUE(service.start(options, &error)) << error.toStdString();
        // The directory and the file written into it are removed when this object goes out of
        // scope at the end of the round.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sim.brevontkv"));
        ASSERT_TRUE(service.writeConfig(file, &error)) << error.toStdString();
        const QJsonObject written = readJson(file).value(QStringLiteral("bootstrap")).toObject();
        // Host and port are taken apart from baseUrl(), so the request goes to the very address
        // that the service gives out.
        const QUrl base(service.baseUrl());
        httplib::Client http(base.host().toStdString(), base.port());
        const auto served = http.Get("/sim/bootstrap");
        ASSERT_TRUE(served);
        const QJsonObject servedDocument
            = QJsonDocument::fromJson(QByteArray::fromStdString(served->body)).object();
        for (const QJsonObject& document : { written, servedDocument }) {
            // With no nickname the key must be absent, not false; with one it must be present and,
            // by the check below, true.
            EXPECT_EQ(document.contains(QStringLiteral("show_kv_otl_webpage")), !nickname.isEmpty());
            if (!nickname.isEmpty()) {
                EXPECT_TRUE(document.value(QStringLiteral("show_kv_otl_webpage")).toBool());
            }
        }
        service.stop();
    }
}

TEST(WorldFixture, RejectsBadDataAndKeepsNoPlainPasswords)
{
    World world;
    QString error;
    ASSERT_TRUE(world.load(SimFixture::defaultFixturesPath(), &error)) << error.toStdString();
    QFile raw(SimFixture::defaultFixturesPath());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    // The quotes around "secret" are part of the search: they look for it as a whole JSON string,
    // so a longer text that has the word in it doesn't count.
    for (const char* password : { "\"secret\"", "builder7", "carol-sings", "dave1234", "letmein" })
        EXPECT_FALSE(text.contains(password)) << password;
    WorldUser alice;
    // The lookup ignores case: "Alice" finds the user who signs in as "alice".
    ASSERT_TRUE(world.userByNickname(QStringLiteral("Alice"), &alice));
    EXPECT_TRUE(alice.password.matches(QStringLiteral("secret")));
    // A space at the end makes another password; the input is not trimmed before it is compared.
    EXPECT_FALSE(alice.password.matches(QStringLiteral("secret ")));
    // The smaller id goes into the upper 32 bits, whichever order the two are given in: 7 *
    // 4294967296 + 12 = 30064771084.
    EXPECT_EQ(World::conversationKey(12, 7), 30064771084ull);

    // Each document breaks one rule, and the complaint is a word that the error must contain. In
    // the third, "x" and "X" count as the same nickname; in the fourth, "12" is far too short for
    // a SHA-256 digest, which takes 64 hex digits.
    const struct
    {
        const char* json;
        const char* complaint;
    } bad[] = {
        { "[1,2]", "JSON object" },
        { R"({"users":[{"uid":10,"nickname":"x"}]})", "uid" },
        { R"({"users":[{"uid":5000,"nickname":"x"},{"uid":5001,"nickname":"X"}]})", "twice" },
        { R"({"users":[{"uid":5000,"nickname":"x","password":{"salt":"00","sha256":"12"}}]})", "sha256" },
        { R"({"rooms":[{"table_id":1,"group_id":40000,"name":"r"}]})", "group_id" },
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(world.loadFromJson(c.json, &error)) << c.json;
        EXPECT_TRUE(error.contains(QLatin1String(c.complaint))) << c.json << " -> " << error.toStdString();
        // A failed load leaves no users at all. In the first round those of the fixture loaded
        // above are gone, and in the third the sound user 5000 is not kept although only the one
        // after it is refused.
        EXPECT_TRUE(world.users().isEmpty());
    }
}

} // namespace
} // namespace sim::testing
