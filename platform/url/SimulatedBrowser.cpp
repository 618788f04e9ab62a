/*
 * Takes over QDesktopServices for http and https and has the service visit its own pages instead
 * of a real browser. open() posts the URL to the service as JSON; the answer comes back later on
 * the event loop and leads to the deep link callback, the page callback or a log line, in that
 * order of preference. The handlers are set in the constructor and unset in the destructor.
 */
#include "platform/url/SimulatedBrowser.h"
#include "platform/url/SimulatedBrowser_p.h"

#include <QDebug>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace brevont::platform {

namespace {

// Pages carry tokens in their queries: a log line names the page only.
QString pageOf(const QUrl& url)
{
    // User info can hold a password, so it is left out too.
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

} // namespace

SimulatedBrowser::SimulatedBrowser(const QUrl& serviceBaseUrl, std::function<void(const QUrl&)> openDeepLink,
    std::function<void(const QUrl&)> showPage, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<SimulatedBrowserPrivate>())
{
    d->base = serviceBaseUrl;
    d->openDeepLink = std::move(openDeepLink);
    d->showPage = std::move(showPage);
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

SimulatedBrowser::~SimulatedBrowser()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void SimulatedBrowser::open(const QUrl& url)
{
    // QUrl::port() is -1 when no port is written, so a base with port 8080 matches only URLs that
    // name 8080.
    if (url.host() != d->base.host() || url.port() != d->base.port()) {
        qInfo().noquote() << "Simulated browser: not opened (not a page of the service):" << pageOf(url);
        return;
    }
    qInfo().noquote() << "Simulated browser: visiting" << pageOf(url);
    QUrl visit = d->base;
    visit.setPath(QStringLiteral("/sim/browser/visit"));
    QNetworkRequest request(visit);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray body
        = QJsonDocument(QJsonObject { { QStringLiteral("url"), url.toString(QUrl::FullyEncoded) } })
              .toJson(QJsonDocument::Compact);
    QNetworkReply* reply = d->network.post(request, body);
    // With this as context, an answer that comes after the browser is gone calls nothing.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // An answer that is no JSON object gives an empty object here: both URLs stay empty and
        // the visit is logged with status 0.
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        const QUrl link(answer.value(QLatin1String("deep_link")).toString());
        const QUrl shown(answer.value(QLatin1String("show")).toString());
        // Only a page of the service itself is put on screen.
        const bool ours = shown.isValid() && (shown.scheme() == QLatin1String("http") || shown.scheme() == QLatin1String("https"))
            && shown.host() == d->base.host() && shown.port() == d->base.port();
        if (link.isValid() && !link.isEmpty() && d->openDeepLink)
            d->openDeepLink(link);
        else if (ours && d->showPage)
            d->showPage(shown);
        else
            qInfo() << "Simulated browser: the visit ended with status"
                    << answer.value(QLatin1String("status")).toInt();
    });
}

} // namespace brevont::platform
