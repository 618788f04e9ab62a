/*
 * Builds JSON requests for an install-attribution service and posts them through a shared network
 * manager. Launch and in-app events go from newRequestData() through buildRequestBody() to send(),
 * which signs the body and picks the URL by event type. createShortLink() chains two requests, a
 * short link from the service and then a wrapped form from the product's back end, and falls back
 * to a plainer link when a step fails. The customer id, the chat history token and the network
 * manager arrive separately and are read when a request is made, so they must be set beforehand.
 */
#include "data/analytics/AppsFlyerApi.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/ServerGateway.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/utils/TextUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QOperatingSystemVersion>
#include <QSettings>
#include <QSysInfo>
#include <QUrlQuery>
#include <QUuid>

#include <algorithm>
#include <functional>

namespace brevont::data {
namespace {

// The fallback covers a missing router, a missing key and a value that is not a string, such as a
// number. A key configured as an empty string counts as present and comes back empty.
QString attributionSetting(const core::Router* router, const char* key, const QString& fallback = {})
{
    if (!router)
        return fallback;
    const QJsonValue value
        = router->resultConfiguration().value(QStringLiteral("client")).toObject().value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

// A configured host: a bare name is reached over https; a base with a scheme is taken as it is.
QUrl attributionHostUrl(const QString& host, const QString& path)
{
    // An empty URL is the signal for "not configured": post() refuses it, so a missing host
    // setting switches off the requests that need it.
    if (host.isEmpty())
        return {};
    QUrl url(host.contains(QLatin1String("://")) ? host : QStringLiteral("https://") + host);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    // A base may carry a path of its own; the endpoint's path goes under it.
    QString base = url.path();
    // Trailing slashes go because `path` starts with one: a base path "/a/" with the endpoint
    // "/shortlink" gives "/a/shortlink", not "/a//shortlink".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    return url;
}

QString attributionPercentEncoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// An absolute link with a host: a relative or host-less answer is no link.
bool isUsableLink(const QUrl& url)
{
    return url.isValid() && !url.isRelative() && !url.host().isEmpty();
}

QString attributionOsVersion()
{
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    // Qt reports a negative major version when the system is unknown; a negative minor version
    // means it is not known and is shown as 0, so major 10 without a minor gives "10.0" rather
    // than "10.-1".
    if (os.majorVersion() < 0)
        return QSysInfo::productVersion();
    return QStringLiteral("%1.%2").arg(os.majorVersion()).arg(std::max(os.minorVersion(), 0));
}

} // namespace

// Holds the state and does the network work behind AppsFlyerApi. It is a QObject so that it can be
// the context of the reply connections, which end with it, and the parent of link results still
// waiting for an answer.
class AppsFlyerApiPrivate : public QObject
{
public:
    AppsFlyerApiPrivate(AppsFlyerApi* q, std::shared_ptr<core::MyUserInfo> myUserInfo,
        std::shared_ptr<core::Router> router, std::shared_ptr<domain::SettingsRepository> settings,
        std::shared_ptr<domain::ServerGateway> gateway)
        : myUserInfo(std::move(myUserInfo))
        , router(std::move(router))
        , settings(std::move(settings))
        , gateway(std::move(gateway))
        , q(q)
    {
        // The constructor parameter `router` has the member's name and was moved from above, so
        // the member must be read through `this->`.
        const core::Router* r = this->router.get();
        // The settings are read here and not again, so a configuration that arrives after
        // construction has no effect on them. The app id alone has a fallback text; the others
        // stay empty when missing.
        appsFlyerAppId = attributionSetting(r, "attribution_app_id", QStringLiteral("com.brevont.desktop"));
        appsFlyerDevKey = attributionSetting(r, "attribution_dev_key");
        oneLinkTemplateId = attributionSetting(r, "attribution_onelink_template_id");
        shortLinkToken = attributionSetting(r, "attribution_shortlink_token");
        eventsHost = attributionSetting(r, "attribution_events_host");
        oneLinkApiHost = attributionSetting(r, "attribution_onelink_api_host");
        oneLinkDomain = attributionSetting(r, "attribution_onelink_domain");
        // The token is pushed by the gateway, not asked for. Without a gateway it stays empty, and
        // so does access_token in wrapBrevontLink().
        if (this->gateway)
            connect(this->gateway.get(), &domain::ServerGateway::imChatHistoryTokenReceived, this,
                &AppsFlyerApiPrivate::onChatHistoryTokenReceived);
    }

    // Fills in what launch and in-app requests share, with a fresh request id per call. The
    // customer id is taken at this moment, so a later setCustomerUserId() does not alter data
    // already built. The event name and parameters stay empty, which is what makes a launch
    // request.
    AppsFlyerApi::RequestData newRequestData() const
    {
        AppsFlyerApi::RequestData data;
        data.osVersion = attributionOsVersion();
        data.appVersion = QCoreApplication::applicationVersion();
        data.requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        data.customerUserId = customerUserId;
        return data;
    }

    QString installationId() const
    {
        // The store is read on first use and the answer kept, so one id serves the whole life of
        // this object even if the store changes meanwhile.
        if (installationIdCache.isEmpty())
            installationIdCache = installationUuid();
        return installationIdCache;
    }

    QVariantList deviceIds() const
    {
        return { QVariantMap { { QStringLiteral("type"), QStringLiteral("custom") },
            { QStringLiteral("value"), installationId() } } };
    }

    QVariantMap buildRequestBody(const AppsFlyerApi::RequestData& data) const
    {
        QVariantMap body { { QStringLiteral("device_ids"), deviceIds() },
            { QStringLiteral("request_id"), data.requestId },
            { QStringLiteral("device_os_version"), data.osVersion },
            // Identity constants of the service's records.
            { QStringLiteral("device_model"), QStringLiteral("Windows_32-bit") },
            { QStringLiteral("limit_ad_tracking"), data.limitAdTracking },
            { QStringLiteral("app_version"), data.appVersion } };
        // Optional fields are left out rather than sent empty. A launch request therefore has no
        // event_name or event_parameters, and a request made while signed out has no
        // customer_user_id.
        if (!data.eventParameters.isEmpty())
            body.insert(QStringLiteral("event_parameters"), data.eventParameters);
        if (!data.eventName.isEmpty())
            body.insert(QStringLiteral("event_name"), data.eventName);
        if (!data.eventCustomParameters.isEmpty())
            body.insert(QStringLiteral("event_custom_parameters"), data.eventCustomParameters);
        if (!data.customerUserId.isEmpty())
            body.insert(QStringLiteral("customer_user_id"), data.customerUserId);
        qDebug() << "requestDataMap" << body;
        return body;
    }

    // Maps an event type to its endpoint; the app id or link template becomes the last path
    // segment. An unknown type or an unconfigured host gives an empty URL, which post() refuses.
    QUrl eventUrl(int type) const
    {
        switch (type) {
        case AppsFlyerApi::FirstOpen:
            return attributionHostUrl(eventsHost, QStringLiteral("/v1.0/c2s/first_open/app/nativepc/%1").arg(appsFlyerAppId));
        case AppsFlyerApi::Session:
            return attributionHostUrl(eventsHost, QStringLiteral("/v1.0/c2s/session/app/nativepc/%1").arg(appsFlyerAppId));
        case AppsFlyerApi::InApp:
            return attributionHostUrl(eventsHost, QStringLiteral("/v1.0/c2s/inapp/app/nativepc/%1").arg(appsFlyerAppId));
        case AppsFlyerApi::ShortLink:
            return attributionHostUrl(oneLinkApiHost, QStringLiteral("/shortlink/v1/%1").arg(oneLinkTemplateId));
        default:
            return {};
        }
    }

    QString userAgent() const { return QStringLiteral("Native PC/HTTP Client 1.0 (%1)").arg(appsFlyerAppId); }

    // Posts `body`; `onFinished(reply)` runs once the reply has finished. The manager that made
    // the reply stays alive until then, even when a new one replaces it.
    bool post(const QNetworkRequest& request, const QByteArray& body, std::function<void(QNetworkReply*)> onFinished)
    {
        // On false, `onFinished` will not run, so a caller that has promised a result must
        // complete it itself, as getAppsFlyerShortLink() and wrapBrevontLink() do.
        if (!networkAccessManager || !request.url().isValid()) {
            qWarning() << "AppsFlyerApi: no network access manager or no URL, request dropped";
            return false;
        }
        QNetworkReply* reply = networkAccessManager->post(request, body);
        // The lambda holds its own reference to the manager, which owns the reply: replacing the
        // member during a request would otherwise destroy the reply with its old manager. It is
        // mutable so that this reference can be moved into the queued call below.
        connect(reply, &QNetworkReply::finished, this,
            [this, reply, manager = networkAccessManager, onFinished = std::move(onFinished)]() mutable {
                onFinished(reply);
                // Deferred deletion, because the reply is still emitting the signal that runs this
                // code.
                reply->deleteLater();
                // Released on a later turn: a manager must not go inside its reply's signal.
                QMetaObject::invokeMethod(this, [m = std::move(manager)] {}, Qt::QueuedConnection);
            });
        // The reply still finishes after SSL errors; the answer is completed there.
        connect(reply, &QNetworkReply::sslErrors, this,
            [reply](const QList<QSslError>&) { qWarning() << "AppsFlyerApi SSL errors:" << reply->errorString(); });
        return true;
    }

    // Signs and posts one event. `onAccepted` runs only when the service answers 202; it may be
    // empty, as for in-app events. A dropped or refused request is logged and forgotten.
    void send(const QVariantMap& map, AppsFlyerApi::EventType type, std::function<void()> onAccepted = {})
    {
        // The signature covers these exact bytes, so the same array must be posted. Serialising
        // the map again with other formatting would give a body that no longer matches its
        // signature.
        const QByteArray body = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
        const QByteArray sig = AppsFlyerApi::signature(body, appsFlyerDevKey.toUtf8());
        const QUrl url = eventUrl(type);
        qDebug().noquote() << "send" << "JSON: " << body << "SIGNATURE: " << sig << "URL: " << url.toString();
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("Authorization", sig);
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
        post(request, body, [onAccepted = std::move(onAccepted)](QNetworkReply* reply) {
            // Without an HTTP answer, for example after a connection failure, the attribute is
            // missing and the status reads as 0, which resultText() calls "Unknown". The reply's
            // error string then tells the cause.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status == 202) {
                if (onAccepted)
                    onAccepted();
                qDebug() << "AppsFlyerApi OK";
                return;
            }
            qWarning() << "AppsFlyerApi ERROR" << status << AppsFlyerApi::resultText(status) << reply->errorString();
        });
    }

    // Collects the parameters for both link forms: the short link request sends them as JSON, and
    // oneLinkUrl() puts them in a query. The installation id and the uid name the referrer; the
    // uid is 0 without user info.
    QVariantMap linkParameters(const QUrl& deepLink, const QUrl& fallbackUrl) const
    {
        const QString uid = QString::number(myUserInfo ? myUserInfo->uid() : 0);
        // The link is first written in its fully encoded form and then encoded as a whole, so that
        // its own "?" and "&" cannot end the parameter. A space is "%20" after the first step and
        // "%2520" after the second; decoding the parameter once gives back the encoded link.
        const QString link = attributionPercentEncoded(deepLink.toString(QUrl::FullyEncoded));
        return { { QStringLiteral("af_web_dp"), attributionPercentEncoded(fallbackUrl.toString(QUrl::FullyEncoded)) },
            { QStringLiteral("af_referrer_customer_id"), uid }, { QStringLiteral("c"), QStringLiteral("Desktop") },
            { QStringLiteral("brevont_uid"), uid }, { QStringLiteral("pid"), QStringLiteral("af_app_invites") },
            { QStringLiteral("af_channel"), QStringLiteral("Desktop") },
            { QStringLiteral("af_siteid"), appsFlyerAppId }, { QStringLiteral("deep_link_value"), link },
            { QStringLiteral("af_dp"), link }, { QStringLiteral("af_deeplink"), QStringLiteral("true") },
            { QStringLiteral("af_force_deeplink"), QStringLiteral("true") },
            { QStringLiteral("af_referrer_uid"), installationId() } };
    }

    // Builds the long link that createShortLink() uses when no short one was obtained. It needs no
    // request, as the whole content is in the query; the map keeps its keys sorted, so the same
    // parameters give the same order.
    QUrl oneLinkUrl(const QVariantMap& parameters) const
    {
        QUrl url = attributionHostUrl(oneLinkDomain, QStringLiteral("/%1").arg(oneLinkTemplateId));
        QUrlQuery query;
        // The values are percent-encoded already.
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            query.addQueryItem(it.key(), it.value().toString());
        url.setQuery(query);
        return url;
    }

    // Asks the service for a short link. The returned reply gets a value only on success; on
    // failure it finishes without one, and the caller finds out through hasValue(). A request that
    // could not be posted takes the same course.
    duzi::base::Reply<QUrl>* getAppsFlyerShortLink(const QVariantMap& parameters)
    {
        auto* result = new duzi::base::Reply<QUrl>;
        // Answered only by this one's requests: one still waiting goes with it.
        result->setParent(this);
        QJsonObject data;
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            data.insert(it.key(), it.value().toString());
        // The parameters go one level down, as {"data":{...}}, with their values as strings.
        const QByteArray body = QJsonDocument(QJsonObject { { QStringLiteral("data"), data } }).toJson(QJsonDocument::Compact);
        const QUrl url = eventUrl(AppsFlyerApi::ShortLink);
        qDebug().noquote() << "getAppsFlyerShortLink" << "JSON: " << body << "URL: " << url.toString();
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // This endpoint is given the configured token as it is, not a signature of the body as in
        // send().
        request.setRawHeader("authorization", shortLinkToken.toUtf8());
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
        const bool posted = post(request, body, [result](QNetworkReply* reply) {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // The answer is the bare link as text, not JSON, so surrounding white space such as a
            // final newline is cut before parsing.
            const QUrl link(QString::fromUtf8(reply->readAll()).trimmed(), QUrl::TolerantMode);
            // Success is 200 here, unlike the 202 for events. The link is checked as well, because
            // an error text sent with status 200 could otherwise pass for a relative URL.
            if (status == 200 && isUsableLink(link)) {
                qDebug() << "AppsFlyerApi OK. Link created:" << link;
                result->setValue(link);
            } else {
                qWarning() << "AppsFlyerApi ERROR" << status << AppsFlyerApi::resultText(status)
                           << reply->errorString();
            }
            result->finishLater();
        });
        // The callback will not run in this case, so the reply is finished here; otherwise the
        // subscriber in createShortLink() would wait without end.
        if (!posted)
            result->finishLater();
        return result;
    }

    // Sends {"url": link} to the product's back end and completes `result` with the wrapped link
    // it returns. Each failure path completes `result` with `link` itself, so the caller gets a
    // value even when wrapping does not work.
    void wrapBrevontLink(const QUrl& link, duzi::base::Reply<QUrl>* result)
    {
        QUrl url = router ? router->backendAppUrl() : QUrl();
        // Replaces whatever path the back-end URL has, whereas attributionHostUrl() appends to it.
        url.setPath(QStringLiteral("/v1/create"));
        QUrlQuery query;
        // The value is encoded first because QUrlQuery takes its items as encoded text; a raw "&"
        // or "%" in the token would be misread.
        query.addQueryItem(QStringLiteral("access_token"), attributionPercentEncoded(chatHistoryToken));
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        const QByteArray body = QJsonDocument(QJsonObject { { QStringLiteral("url"), link.toString(QUrl::FullyEncoded) } })
                                    .toJson(QJsonDocument::Compact);
        // `link` is captured by value, since it is still needed as the fallback long after this
        // function has returned.
        const bool posted = post(request, body, [result, link](QNetworkReply* reply) {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
            const QUrl wrapped(answer.object().value(QStringLiteral("url")).toString(), QUrl::TolerantMode);
            const QString resultWord = answer.object().value(QStringLiteral("result")).toString();
            // A status of 200 is not enough: the body must be JSON, say "ok" in "result" and hold
            // an absolute URL. An answer that is not JSON gives a null document, whose fields read
            // as empty strings.
            if (status == 200 && !answer.isNull() && resultWord == QLatin1String("ok") && isUsableLink(wrapped)) {
                qDebug() << "wrapBrevontLink OK. Link wrapped:" << wrapped;
                result->setValue(wrapped);
            } else {
                qWarning() << "wrapBrevontLink ERROR" << status << AppsFlyerApi::resultText(status)
                           << reply->errorString() << answer.toJson(QJsonDocument::Compact);
                result->setValue(link);
            }
            result->finishLater();
        });
        // No request went out, so the unwrapped link is delivered here in place of the callback.
        if (!posted) {
            result->setValue(link);
            result->finishLater();
        }
    }

    // The newest token replaces the former one; requests already posted keep the one they were
    // built with.
    void onChatHistoryTokenReceived(const QString& token) { chatHistoryToken = token; }

    // Empty while nobody is signed in; buildRequestBody() then leaves the field out.
    QString customerUserId;
    QString chatHistoryToken;
    QString appsFlyerAppId;
    QString appsFlyerDevKey;
    QString oneLinkTemplateId;
    QString shortLinkToken;
    QString eventsHost;
    QString oneLinkApiHost;
    QString oneLinkDomain;
    // Null until setNetworkAccessManager() is called. Running requests hold references of their
    // own, so replacing it does not break them.
    std::shared_ptr<QNetworkAccessManager> networkAccessManager;
    std::shared_ptr<core::MyUserInfo> myUserInfo;
    std::shared_ptr<core::Router> router;
    std::shared_ptr<domain::SettingsRepository> settings;
    std::shared_ptr<domain::ServerGateway> gateway;
    AppsFlyerApi* q;
    // Set before the launch request goes out and not cleared again, so a failed launch is not
    // repeated by this object.
    bool launchSent = false;
    // Empty means not read yet; mutable because the const installationId() fills it.
    mutable QString installationIdCache;
};

AppsFlyerApi::AppsFlyerApi(std::shared_ptr<core::MyUserInfo> myUserInfo, std::shared_ptr<core::Router> router,
    std::shared_ptr<domain::SettingsRepository> settings, std::shared_ptr<domain::ServerGateway> gateway)
    : d(std::make_unique<AppsFlyerApiPrivate>(
        this, std::move(myUserInfo), std::move(router), std::move(settings), std::move(gateway)))
{
}

AppsFlyerApi::~AppsFlyerApi() = default;

// Must come before sendLaunchEvent(). Requests made without a manager are dropped, not queued, so
// setting one later does not bring them back.
void AppsFlyerApi::setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager)
{
    d->networkAccessManager = std::move(manager);
}

void AppsFlyerApi::sendLaunchEvent()
{
    // A second configuration reload must not count as a second launch.
    if (d->launchSent)
        return;
    d->launchSent = true;
    // A count of 0 sends "first_open", 1 or more sends "session". Without a settings repository
    // the count is taken as 0.
    const int count = d->settings ? d->settings->appsFlyerInitCount() : 0;
    const QVariantMap body = d->buildRequestBody(d->newRequestData());
    // The answer may come after the repository has gone; a weak reference lets the callback skip
    // the update instead of keeping the repository alive.
    std::weak_ptr<domain::SettingsRepository> settings = d->settings;
    // The count is updated only after a 202. If the first launch is refused or the machine is
    // offline, the count stays at 0 and the next run sends "first_open" again.
    d->send(body, count < 1 ? FirstOpen : Session, [settings] {
        if (const auto s = settings.lock())
            s->setAppsFlyerInitCount();
    });
}

void AppsFlyerApi::sendInAppEvent(const QString& name, const QVariantMap& parameters)
{
    RequestData data = d->newRequestData();
    data.eventName = name;
    data.eventParameters = parameters;
    d->send(d->buildRequestBody(data), InApp);
}

// Affects only requests built from now on, so callers set the id before sending an event that
// should carry it.
void AppsFlyerApi::setCustomerUserId(const QString& id)
{
    d->customerUserId = id;
}

// Returns a pending result at once and completes it in two steps: getAppsFlyerShortLink() tries
// for a short link, then wrapBrevontLink() wraps that one or, failing it, the long link. `result`
// is completed only in the second step, so the subscriber below must lead there on success and on
// failure.
duzi::base::Reply<QUrl>* AppsFlyerApi::createShortLink(const QUrl& deepLink)
{
    auto* result = new duzi::base::Reply<QUrl>;
    result->setParent(d.get());
    QUrl fallback = d->router ? d->router->branchDesktopFallbackUrl() : QUrl();
    // Starting from the existing query keeps the fallback page's own items: "?a=1" becomes
    // "?a=1&originalDeepLink=...". The deep link is added so that the page can still tell where
    // the user was heading.
    QUrlQuery fallbackQuery(fallback);
    fallbackQuery.addQueryItem(
        QStringLiteral("originalDeepLink"), attributionPercentEncoded(deepLink.toString(QUrl::FullyEncoded)));
    fallback.setQuery(fallbackQuery);
    const QVariantMap parameters = d->linkParameters(deepLink, fallback);
    duzi::base::Reply<QUrl>* shortLink = d->getAppsFlyerShortLink(parameters);
    // `parameters` is captured by value so that the long link carries exactly what the short link
    // request carried.
    shortLink->subscribe(d.get(), [this, result, parameters](duzi::base::Reply<QUrl>* reply) {
        d->wrapBrevontLink(reply->hasValue() ? reply->value() : d->oneLinkUrl(parameters), result);
    });
    return result;
}

// Texts for the log only; the callers decide by the number. Codes not listed, including 0 for no
// answer and 200, give "Unknown".
QString AppsFlyerApi::resultText(int status)
{
    switch (status) {
    case 202:
        return QStringLiteral("The request was accepted");
    case 400:
        return QStringLiteral(
            "The authentication succeeded, but mandatory fields in the message body are missing, or fields are invalid");
    case 401:
        return QStringLiteral("The app doesn't exist or the authentication failed");
    case 403:
        return QStringLiteral("App traffic blocked due to Zero package limit");
    case 500:
        return QStringLiteral("Internal server error");
    default:
        return QStringLiteral("Unknown");
    }
}

// Qt takes the message first and the key second; swapping them still compiles but gives another
// signature. The 32 bytes of SHA-256 become 64 hex digits.
QByteArray AppsFlyerApi::signature(const QByteArray& body, const QByteArray& key)
{
    return QMessageAuthenticationCode::hash(body, key, QCryptographicHash::Sha256).toHex();
}

QString installationUuid(QSettings& store)
{
    const QString stored = store.value(QStringLiteral("uuid")).toString();
    // A valid id is returned in one form, lower case without braces, however it was written; the
    // stored text is left alone. A missing or invalid one is replaced, and from then on the
    // service sees another device id.
    if (duzi::utils::isUuidText(stored))
        return QUuid::fromString(stored).toString(QUuid::WithoutBraces);
    const QString made = duzi::utils::newUuidText();
    store.setValue(QStringLiteral("uuid"), made);
    return made;
}

QString installationUuid()
{
    // User scope gives each system account its own id. Only an organisation name is passed, so the
    // key does not depend on an application name. On Windows the native format is the registry.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Bvkv"));
    return installationUuid(store);
}

} // namespace brevont::data
