/*
 * Plays the Google, Apple and Facebook sign-in pages over HTTP, together with a browser that
 * follows their redirects on the client's behalf. Google takes two requests: the auth route issues
 * a code bound to its redirect and challenge, and the token route uses that code up for an id
 * token. Apple and Facebook put the token straight into the redirect, whose landing page under
 * /_auth turns it into a deep link for the client. The identities and the pending Google codes are
 * shared by the request handlers under one mutex. Broken sign-in rules go to the recorder, and
 * only some of them stop the request.
 */
#include "sim/core/OAuthRoutes.h"

#include "sim/core/AuthKitService.h"
#include "sim/core/PageService.h"
#include "sim/core/Recorder.h"

#include <QCryptographicHash>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

#include <httplib.h>

#include <mutex>

namespace sim {

namespace {

// Counts the addresses looked at, the first one included: the target of a tenth redirect is no
// longer examined, not even for a deep link.
constexpr int maxRedirects = 10;

struct OAuthIdentity
{
    QString subject;
    QString email;
};

// What a Google code is bound to from the auth route until its exchange. The identity is a copy,
// so the token names whoever was set when the code was issued.
struct IssuedCode
{
    // Not empty for an issued code, because the auth route demands a loopback redirect; the token
    // route therefore reads an empty value as an unknown code.
    QString redirectUri;
    QString challenge;
    OAuthIdentity identity;
};

// Three 32-bit words are 12 bytes, hence 24 hex digits. The system generator may be used by
// several request threads at once.
QString randomCode()
{
    quint32 words[3];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

// A missing parameter and an empty one both come back empty; where the difference matters, as for
// state, callers ask has_param first.
QString paramOf(const httplib::Request& request, const char* key)
{
    return QString::fromStdString(request.get_param_value(key));
}

bool isLoopbackRedirect(const QUrl& url)
{
    return url.scheme() == QLatin1String("http")
        && (url.host() == QLatin1String("localhost") || url.host() == QLatin1String("127.0.0.1"))
        && url.path() == QLatin1String("/google_redirect") && url.port() > 0 && url.port() < 65535;
}

// Puts the items into the query, replacing one already in the base, or into the fragment, leaving
// the base's query alone.
QString withItems(const QString& base, const QList<QPair<QString, QString>>& items, bool inFragment)
{
    QUrlQuery query;
    // Values are encoded before they are added so that a delimiter cannot split an item: "a&b"
    // travels as "a%26b", and the slash in a Google code as "%2F". Keys go in as they are.
    for (const auto& item : items)
        query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    QUrl url(base);
    if (inFragment)
        url.setFragment(query.query(QUrl::FullyEncoded), QUrl::TolerantMode);
    else
        url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

// State behind the routes. The kit and the recorder are held by reference and must outlive it.
class OAuthRoutesPrivate
{
public:
    OAuthRoutesPrivate(AuthKitService& k, Recorder& r, std::function<QString()> base)
        : kit(k)
        , recorder(r)
        , baseUrl(std::move(base))
    {
        // Google and Facebook start with one email under different subjects, so two providers can
        // meet on the same address; Apple has an address of its own.
        identities.insert(QStringLiteral("google.com"),
            { QStringLiteral("g-alice"), QStringLiteral("alice@example.test") });
        identities.insert(
            QStringLiteral("apple.com"), { QStringLiteral("a-carol"), QStringLiteral("carol@example.test") });
        identities.insert(QStringLiteral("facebook.com"),
            { QStringLiteral("f-alice"), QStringLiteral("alice@example.test") });
    }

    void violation(const QString& detail)
    {
        recorder.addViolation({ ViolationKind::BadHttpRequest, 0, 0, detail });
    }
    // Returns a copy, empty for an unknown provider. It takes the mutex itself, so code that
    // already holds it must read identities directly, as the Google auth route does.
    OAuthIdentity identity(const QString& provider) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return identities.value(provider);
    }
    // The deep link a redirect page of ours hands to the client, or empty.
    QString deepLinkFor(const QUrl& page) const;
    QJsonObject visit(const QString& url);

    AuthKitService& kit;
    Recorder& recorder;
    std::function<QString()> baseUrl;
    // Guards identities and googleCodes; mutable so that the const identity() can lock it.
    mutable std::mutex mutex;
    QHash<QString, OAuthIdentity> identities;
    QHash<QString, IssuedCode> googleCodes;
    OAuthRoutes::PageVisitor pageVisitor;
};

// Only pages on the service's own host and port count. Apple's data sits in the query and
// Facebook's in the fragment, so a Facebook page ending in #access_token=t gives a link ending in
// ?#access_token=t.
QString OAuthRoutesPrivate::deepLinkFor(const QUrl& page) const
{
    const QUrl base(baseUrl());
    if (page.host() != base.host() || page.port() != base.port())
        return {};
    if (page.path() == QLatin1String("/_auth/apple"))
        return QStringLiteral("brevont://apple_redirect/?") + page.query(QUrl::FullyEncoded);
    if (page.path() == QLatin1String("/_auth/facebook"))
        return QStringLiteral("brevont://facebook_redirect/?#") + page.fragment(QUrl::FullyEncoded);
    return {};
}

// Follows one address to its end and returns either a deep link or a status with a body. Status 0
// stands for a visit that ended without an HTTP answer to show, with the reason in the body. No
// lock may be held here, since the pages fetched can be routes of this service that take the
// mutex.
QJsonObject OAuthRoutesPrivate::visit(const QString& start)
{
    QUrl url(start);
    const QString base = baseUrl();
    for (int hop = 0; hop < maxRedirects; ++hop) {
        // Must come before the fetch: a fragment is not sent in an HTTP request, so Facebook's
        // token can only be read from the address itself.
        const QString link = deepLinkFor(url);
        if (!link.isEmpty())
            return { { QStringLiteral("deep_link"), link } };
        int pageStatus = 0;
        QString pageBody;
        // The visitor is asked before the scheme is checked, so it can also answer for addresses
        // that are not http. When it returns false, the page is fetched as usual.
        if (pageVisitor && pageVisitor(url.toString(QUrl::FullyEncoded), base, &pageStatus, &pageBody))
            return { { QStringLiteral("status"), pageStatus }, { QStringLiteral("body"), pageBody } };
        if (url.scheme() != QLatin1String("http") || url.host().isEmpty())
            return { { QStringLiteral("status"), 0 },
                { QStringLiteral("body"), QStringLiteral("not an http page") } };
        httplib::Client client(
            url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toStdString());
        client.set_connection_timeout(5);
        client.set_read_timeout(10);
        // As a browser on a page of the service would: the client's local server checks both.
        const httplib::Headers headers { { "Origin", base.toStdString() },
            { "Referer", (base + QStringLiteral("/")).toStdString() } };
        const std::string target = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority
                                          | QUrl::RemoveFragment | QUrl::FullyEncoded)
                                       .toStdString();
        const auto result = client.Get(target.empty() ? "/" : target.c_str(), headers);
        if (!result)
            return { { QStringLiteral("status"), 0 },
                { QStringLiteral("body"), QStringLiteral("unreachable") } };
        // The client does not follow redirects by default, which lets the loop test every hop for
        // a deep link. A 3xx without a Location counts as the final page.
        if (result->status / 100 == 3 && result->has_header("Location")) {
            // A relative Location such as "/next" is resolved against the current page.
            const QUrl next
                = url.resolved(QUrl(QString::fromStdString(result->get_header_value("Location"))));
            url = next;
            continue;
        }
        QJsonObject page { { QStringLiteral("status"), result->status },
            { QStringLiteral("body"), QString::fromStdString(result->body) } };
        // The page the visit ended on, for the browser to show when it waits for its user.
        if (result->status == 200 && result->has_header(kPageWaitsForUserHeader))
            page.insert(QStringLiteral("show"), url.toString(QUrl::FullyEncoded));
        return page;
    }
    return { { QStringLiteral("status"), 0 },
        { QStringLiteral("body"), QStringLiteral("too many redirects") } };
}

OAuthRoutes::OAuthRoutes(AuthKitService& kit, Recorder& recorder, std::function<QString()> baseUrl)
    : d(std::make_unique<OAuthRoutesPrivate>(kit, recorder, std::move(baseUrl)))
{
}

OAuthRoutes::~OAuthRoutes() = default;

// Counts from the next sign-in on; a Google code issued earlier keeps its old identity.
void OAuthRoutes::setIdentity(const QString& providerId, const QString& subject, const QString& email)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->identities.insert(providerId, { subject, email });
}

// Takes no lock, so the visitor has to be set before the server handles visits.
void OAuthRoutes::setPageVisitor(PageVisitor visitor)
{
    d->pageVisitor = std::move(visitor);
}

// The handlers capture this object, so it must live as long as the server can call them.
void OAuthRoutes::installRoutes(httplib::Server& server)
{
    server.Get("/oauth/google/auth", [this](const httplib::Request& request, httplib::Response& response) {
        const QString redirect = paramOf(request, "redirect_uri");
        // A bad redirect ends the request, as there is no acceptable address to send a code to. A
        // missing challenge below is only recorded, and the sign-in goes on.
        if (!isLoopbackRedirect(QUrl(redirect))
            || paramOf(request, "response_type") != QLatin1String("code")) {
            d->violation(
                QStringLiteral("google sign-in with a redirect that is not the client's loopback route"));
            response.status = 400;
            return;
        }
        const QString challenge = paramOf(request, "code_challenge");
        if (challenge.isEmpty() || paramOf(request, "code_challenge_method") != QLatin1String("S256"))
            d->violation(QStringLiteral("google sign-in without a PKCE S256 challenge"));
        const QString code = QStringLiteral("4/0A") + randomCode();
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            d->googleCodes.insert(
                code, { redirect, challenge, d->identities.value(QStringLiteral("google.com")) });
        }
        QList<QPair<QString, QString>> items { { QStringLiteral("code"), code } };
        if (request.has_param("state"))
            items.append({ QStringLiteral("state"), paramOf(request, "state") });
        response.set_redirect(withItems(redirect, items, false).toStdString());
    });
    server.Post("/oauth/google/token", [this](const httplib::Request& request, httplib::Response& response) {
        // Form fields in the body; the library merges them into the parameters.
        const QUrlQuery form(QString::fromStdString(request.body));
        // The body wins; an empty or absent body field falls back to the merged parameters.
        const auto field = [&](const char* key) {
            const QString inBody = form.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
            return inBody.isEmpty() ? paramOf(request, key) : inBody;
        };
        // The raw target is parsed because the merged parameters would not tell whether a secret
        // came in the URL or in the body. The exchange continues either way.
        const QString target = QString::fromStdString(request.target);
        if (QUrlQuery(QUrl(target).query()).hasQueryItem(QStringLiteral("client_secret")))
            d->violation(QStringLiteral("client_secret in a URL"));
        const auto answer = [&response](const QJsonObject& json) {
            response.set_content(
                QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString(), "application/json");
        };
        IssuedCode issued;
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            // take() looks up and removes in one step under the lock, so of two simultaneous
            // exchanges only one gets the code. The code is also spent when a later check fails.
            issued = d->googleCodes.take(field("code"));
        }
        if (issued.redirectUri.isEmpty()) {
            d->violation(QStringLiteral("google code exchanged twice or never issued"));
            return answer({ { QStringLiteral("error"), QStringLiteral("invalid_grant") } });
        }
        if (field("redirect_uri") != issued.redirectUri) {
            d->violation(QStringLiteral("google code exchanged with another redirect port"));
            return answer({ { QStringLiteral("error"), QStringLiteral("invalid_grant") } });
        }
        if (!issued.challenge.isEmpty()) {
            // The S256 rule of PKCE: hash the verifier, then write the 32 bytes as URL-safe base64
            // without padding, 43 characters. Padding or the ordinary alphabet would make a
            // correct verifier fail.
            const QString computed = QString::fromLatin1(
                QCryptographicHash::hash(field("code_verifier").toLatin1(), QCryptographicHash::Sha256)
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
            if (computed != issued.challenge) {
                d->violation(QStringLiteral("google code exchanged without its PKCE verifier"));
                return answer({ { QStringLiteral("error"), QStringLiteral("invalid_grant") } });
            }
        }
        answer({ { QStringLiteral("id_token"),
            d->kit.mintProviderToken(
                QStringLiteral("google.com"), issued.identity.subject, issued.identity.email) } });
    });
    server.Get(
        "/oauth/apple/authorize", [this](const httplib::Request& request, httplib::Response& response) {
            const QString nonce = paramOf(request, "nonce");
            // A SHA-256 digest in hex has 64 digits; only the length is tested, so a shorter raw
            // nonce is refused.
            if (nonce.size() != 64) {
                d->violation(QStringLiteral("apple sign-in without a SHA-256 nonce"));
                response.status = 400;
                return;
            }
            const OAuthIdentity who = d->identity(QStringLiteral("apple.com"));
            // The code is kept nowhere; the id token beside it, minted with the request's nonce,
            // carries the sign-in.
            QList<QPair<QString, QString>> items { { QStringLiteral("code"), randomCode() },
                { QStringLiteral("id_token"),
                    d->kit.mintProviderToken(QStringLiteral("apple.com"), who.subject, who.email, nonce) } };
            if (request.has_param("state"))
                items.append({ QStringLiteral("state"), paramOf(request, "state") });
            response.set_redirect(withItems(paramOf(request, "redirect_uri"), items, false).toStdString());
        });
    server.Get(
        "/oauth/facebook/dialog", [this](const httplib::Request& request, httplib::Response& response) {
            const OAuthIdentity who = d->identity(QStringLiteral("facebook.com"));
            QList<QPair<QString, QString>> items {
                { QStringLiteral("access_token"),
                    d->kit.mintProviderToken(QStringLiteral("facebook.com"), who.subject, who.email) },
                { QStringLiteral("expires_in"), QStringLiteral("5183999") }
            };
            if (request.has_param("state"))
                items.append({ QStringLiteral("state"), paramOf(request, "state") });
            // The fragment keeps the token out of the request for the landing page, whose script
            // has to read it from location.hash.
            response.set_redirect(withItems(paramOf(request, "redirect_uri"), items, true).toStdString());
        });
    // Builds the handler for a landing page. The handler keeps the bare word pointer after this
    // call returns, so word must be a string literal or live as long.
    const auto redirectPage = [this](const char* word, bool fromFragment) {
        return [this, word, fromFragment](const httplib::Request& request, httplib::Response& response) {
            const QString prefix = QStringLiteral("brevont://%1/?").arg(QLatin1String(word));
            if (request.get_header_value("Accept").find("application/json") != std::string::npos) {
                // The request target has no fragment, so this answer can carry Apple's data but
                // not Facebook's token; visit() gets that from the full address.
                const QUrl page(d->baseUrl() + QString::fromStdString(request.target));
                const QJsonObject json { { QStringLiteral("deep_link"), d->deepLinkFor(page) } };
                return response.set_content(
                    json.isEmpty() ? "{}" : QJsonDocument(json).toJson().toStdString(), "application/json");
            }
            // substring(1) drops the leading "?" or "#", and the Facebook form puts the "#" back.
            // The links must keep the same shape as those of deepLinkFor().
            const QString script = fromFragment
                ? QStringLiteral("window.location.href = '%1#' + window.location.hash.substring(1);")
                      .arg(prefix)
                : QStringLiteral("window.location.href = '%1' + window.location.search.substring(1);")
                      .arg(prefix);
            response.set_content(
                QStringLiteral("<!DOCTYPE html><html><head><title>Signing in</title></head><body>"
                               "<p>Returning to Brevont...</p><script>%1</script></body></html>")
                    .arg(script)
                    .toStdString(),
                "text/html");
        };
    };
    // These two paths are also spelled out in deepLinkFor() and must change together with it.
    server.Get("/_auth/apple", redirectPage("apple_redirect", false));
    server.Get("/_auth/facebook", redirectPage("facebook_redirect", true));
    // The download tracker: the first sign-in after installation, recorded with its query.
    server.Get(
        "/reg/ControllerServlet", [this](const httplib::Request& request, httplib::Response& response) {
            // Connection 0 and channel -1, as this request belongs to no relay channel.
            d->recorder.record({ 0, -1, 0, QStringLiteral("download tracker"),
                QStringLiteral("uid=%1 action=%2")
                    .arg(paramOf(request, "uid"), paramOf(request, "action")) });
            response.set_content("OK", "text/plain");
        });
    // A visit to this service's own pages calls back into the same server while this request is
    // still open, so another worker must be free to answer. A body that is not JSON gives an empty
    // address.
    server.Post("/sim/browser/visit", [this](const httplib::Request& request, httplib::Response& response) {
        const QString url = QJsonDocument::fromJson(QByteArray::fromStdString(request.body))
                                .object()
                                .value(QLatin1String("url"))
                                .toString();
        response.set_content(
            QJsonDocument(d->visit(url)).toJson(QJsonDocument::Compact).toStdString(), "application/json");
    });
}

} // namespace sim
