/*
 * Answers the nickname and consent checks of the sign-up and plays the one-time-login page, either
 * as HTML for a real browser or as direct HTTP calls in visitKvOtlPage(). Handlers run on HTTP
 * threads while control() changes their settings, so both go through one mutex, and the handlers
 * copy what they need before they sleep or mint a token. The nickname route and other callers get
 * the same verdict from verdictFor(), which depends only on a fixed list and the world.
 */
#include "sim/core/SignUpService.h"

#include "sim/core/World.h"

#include <httplib.h>

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>
#include <mutex>
#include <thread>

namespace sim {

// `mutex` guards the four settings below it. `world` and `mintOtlToken` are set once in the
// constructor and are read without it; the world is only referenced and must outlive this object.
class SignUpServicePrivate
{
public:
    World& world;
    std::function<QString(const QString&)> mintOtlToken;
    std::mutex mutex;
    bool gdprApplies = true;
    // A name that is not in the table has no delay. Readers and writers must both lower-case the
    // key, or a setting for "Bob" would miss a request for "bob".
    QHash<QString, int> nickDelayMs; // by lower-case nickname
    QHash<QString, bool> nickFails;
    QString kvOtlNickname = QStringLiteral("alice");

    SignUpServicePrivate(World& w, std::function<QString(const QString&)> mint)
        : world(w)
        , mintOtlToken(std::move(mint))
    {
    }
};

namespace {

std::string json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// The outer status is "OK" even for a refusal; the verdict is in retCode. Empty texts are left out
// of the answer: code -1 with no message and the param "Mikey2024" gives a result with just
// retCode and param.
QJsonObject legacyAnswer(int code, const QString& message = QString(), const QString& param = QString())
{
    QJsonObject result { { QStringLiteral("retCode"), code } };
    if (!message.isEmpty())
        result.insert(QStringLiteral("retMsg"), message);
    if (!param.isEmpty())
        result.insert(QStringLiteral("param"), param);
    return { { QStringLiteral("status"), QStringLiteral("OK") }, { QStringLiteral("result"), result } };
}

// The page a real browser would run; the sim browser does the same two calls itself.
const char kKvOtlPage[]
    = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>kv_otl_webpage</title></head>
<body style="font-family:sans-serif;margin:24px;color:#333"><h1>Welcome to Brevont</h1>
<p id="state">Looking for the desktop client...</p>
<script>
const port = new URLSearchParams(location.search).get("local_p");
const base = "http://localhost:" + port;
fetch(base + "/isRunning").then(r => r.json()).then(() => fetch("/sim/kv-otl-token"))
  .then(r => r.text()).then(t => fetch(base + "/otl?token=" + encodeURIComponent(t.trim())))
  .then(() => { document.getElementById("state").textContent = "Signed in on the desktop."; })
  .catch(() => { document.getElementById("state").textContent = "The desktop client is not running."; });
</script></body></html>)";

} // namespace

// Reserved names are tried before the world's users, so a reserved verdict wins if a user has the
// same name. For a free name neither out string is written, so callers pass in empty ones.
int SignUpService::verdictFor(
    const World& world, const QString& nickname, QString* suggestion, QString* message)
{
    struct Reserved
    {
        const char* name;
        int code;
        const char* suggestion;
        const char* message;
    };
    // "Mikey2024" contains the name (the client says it is taken), "Michael7" does not.
    static const Reserved reserved[] = {
        { "Mikey", -1, "Mikey2024", "" },
        { "Michael", -1, "Michael7", "" },
        { "badword", 3, "", "Nickname not allowed" },
    };
    for (const Reserved& r : reserved) {
        if (nickname.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) {
            *suggestion = QString::fromLatin1(r.suggestion);
            *message = QString::fromLatin1(r.message);
            return r.code;
        }
    }
    WorldUser user;
    // The suggestion is built on the stored spelling of the name, not the one asked for: a user
    // stored as "alice" gives "alice2024". `message` stays as it was.
    if (world.userByNickname(nickname, &user)) {
        *suggestion = user.nickname + QStringLiteral("2024");
        return -1;
    }
    return 0;
}

SignUpService::SignUpService(World& world, std::function<QString(const QString&)> mintOtlToken)
    : d(std::make_unique<SignUpServicePrivate>(world, std::move(mintOtlToken)))
{
}

SignUpService::~SignUpService() = default;

// The handlers capture `this`, so the server must be gone before this object is destroyed.
void SignUpService::installRoutes(httplib::Server& server)
{
    server.Get(R"(/ws/mobile/UserWS\.isNickAvailable/([^/]+))",
        [this](const httplib::Request& req, httplib::Response& res) {
            const QString nickname = QString::fromStdString(req.matches[1].str());
            int delayMs = 0;
            bool fail = false;
            {
                // Both settings are copied under one lock, and the sleep comes after it. Sleeping
                // with the lock held would stall other nicknames, the consent route and control()
                // for the whole delay.
                std::lock_guard<std::mutex> lock(d->mutex);
                delayMs = d->nickDelayMs.value(nickname.toLower());
                fail = d->nickFails.value(nickname.toLower());
            }
            if (delayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            // The failure is tested after the delay, so a name that has both settings gets a late
            // HTTP 500.
            if (fail) {
                res.status = 500;
                res.set_content(R"({"error":"simulated failure"})", "application/json");
                return;
            }
            QString suggestion;
            QString message;
            // For code -1 the message is left out and the suggestion goes into param; for a
            // refusal such as code 3 it is the message that is filled and the suggestion that is
            // empty.
            const int code = verdictFor(d->world, nickname, &suggestion, &message);
            res.set_content(
                json(legacyAnswer(code, code == -1 ? QString() : message, suggestion)), "application/json");
        });
    server.Get("/ws/mobile/UserWS.isGDPRAvail", [this](const httplib::Request&, httplib::Response& res) {
        bool applies = false;
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            applies = d->gdprApplies;
        }
        // The answer travels as the text "true" or "false" in retMsg, with code 0 in both cases.
        res.set_content(json(legacyAnswer(0, applies ? QStringLiteral("true") : QStringLiteral("false"))),
            "application/json");
    });
    // Recorded by its path: uid and the two answers.
    server.Get(R"(/ws/mobile/UserWS\.sendGDPRConsent/(\d+)/([yn])/([yn]))",
        [](const httplib::Request&, httplib::Response& res) {
            res.set_content(json(legacyAnswer(0)), "application/json");
        });
    server.Get("/pages/kv_otl_webpage", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kKvOtlPage, "text/html; charset=utf-8");
    });
    server.Get("/sim/kv-otl-token", [this](const httplib::Request&, httplib::Response& res) {
        QString nickname;
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            nickname = d->kvOtlNickname;
        }
        // Minting runs without the lock, since the function given may have to wait for another
        // thread. An empty token becomes a 404 with an empty body.
        const QString token = d->mintOtlToken(nickname);
        if (token.isEmpty())
            res.status = 404;
        res.set_content(token.toStdString(), "text/plain");
    });
}

// The result tells whether the URL was this page, not whether the sign-in worked; that is in
// *status and *body. A *status of 0 means that the last call was not made or got no HTTP answer.
bool SignUpService::visitKvOtlPage(const QString& pageUrl, const QString& origin, int* status, QString* body)
{
    const QUrl page(pageUrl);
    if (page.path() != QLatin1String("/pages/kv_otl_webpage"))
        return false;
    // A missing or non-numeric local_p reads as 0 and is caught by the range test, before a client
    // is made: the caller then gets true, status 0 and the text about local_p.
    const int port = QUrlQuery(page).queryItemValue(QStringLiteral("local_p")).toInt();
    *status = 0;
    if (port <= 0 || port >= 65535) {
        *body = QStringLiteral("no local_p on the page");
        return true;
    }
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    // These calls do not come from a browser, so the headers it would add for the page are set by
    // hand, and the same ones go with both requests.
    const httplib::Headers headers { { "Origin", origin.toStdString() },
        { "Referer", (origin + QStringLiteral("/pages/kv_otl_webpage")).toStdString() } };
    // As in the page's script, the token is handed over only after "/isRunning" has answered 200.
    // The result is false when no connection was made, so it is tested before its status is read.
    const auto running = client.Get("/isRunning", headers);
    if (!running || running->status != 200) {
        *body = QStringLiteral("the desktop client is not running");
        return true;
    }
    QString nickname;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        nickname = d->kvOtlNickname;
    }
    const QString token = d->mintOtlToken(nickname);
    // The token is percent-encoded because a character such as "&" or "+" would otherwise change
    // the meaning of the query.
    const std::string target
        = "/otl?token=" + QString::fromLatin1(QUrl::toPercentEncoding(token)).toStdString();
    const auto handedOver = client.Get(target.c_str(), headers);
    *status = handedOver ? handedOver->status : 0;
    *body = handedOver ? QString::fromStdString(handedOver->body) : QStringLiteral("unreachable");
    return true;
}

// The lock is held for the whole call, which is fine as long as no branch waits or mints a token.
QString SignUpService::control(const QString& verb, const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::lock_guard<std::mutex> lock(d->mutex);
    if (verb == QLatin1String("gdpr")) {
        if (argument.trimmed() != QLatin1String("on") && argument.trimmed() != QLatin1String("off"))
            return QStringLiteral("error: gdpr on|off");
        d->gdprApplies = argument.trimmed() == QLatin1String("on");
        return QStringLiteral("the data-protection consent %1")
            .arg(d->gdprApplies ? "applies" : "does not apply");
    }
    if (verb == QLatin1String("nick-delay")) {
        bool ok = false;
        // words.value(1) is an empty string when the word is missing, so toInt fails and the usage
        // text is returned. A delay of 0 is valid and brings back the immediate answer.
        const int ms = words.value(1).toInt(&ok);
        if (words.size() != 2 || !ok || ms < 0)
            return QStringLiteral("error: nick-delay NAME MS");
        d->nickDelayMs.insert(words[0].toLower(), ms);
        return QStringLiteral("%1 is answered after %2 ms").arg(words[0]).arg(ms);
    }
    if (verb == QLatin1String("nick-fail")) {
        if (words.isEmpty())
            return QStringLiteral("error: nick-fail NAME [on|off]");
        // Just "off" ends the failure: "bob" and "bob on" both turn it on.
        const bool fail = words.value(1) != QLatin1String("off");
        d->nickFails.insert(words[0].toLower(), fail);
        return QStringLiteral("%1 is answered %2").arg(words[0], fail ? "with HTTP 500" : "normally");
    }
    if (verb == QLatin1String("kv-otl")) {
        if (words.size() != 1)
            return QStringLiteral("error: kv-otl NAME");
        d->kvOtlNickname = words[0];
        return QStringLiteral("the one-time-login page signs in %1").arg(words[0]);
    }
    return QStringLiteral("error: unknown control word \"%1\"").arg(verb);
}

} // namespace sim
