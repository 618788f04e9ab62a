#pragma once

#include "duzi/base/Reply.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QNetworkAccessManager;
class QSettings;

namespace core {
class MyUserInfo;
class Router;
} // namespace core

namespace brevont::domain {
class ServerGateway;
class SettingsRepository;
} // namespace brevont::domain

namespace brevont::data {

class AppsFlyerApiPrivate;

// The install-attribution service: signed launch and in-app events, and shareable forms of the
// client's deep links (a short link, else a long one, then wrapped by the product's own service).
//
// The app id, developer key, link template, short-link token and the service hosts are read once
// from the configuration's "client" section ("attribution_*"). A host without a scheme is reached
// over https. Requests are fire-and-forget; nothing is retried. GUI thread only.
class AppsFlyerApi : public QObject
{
    Q_OBJECT

public:
    enum EventType : int
    {
        FirstOpen = 100,
        Session = 101,
        InApp = 102,
        ShortLink = 1000,
    };

    struct RequestData
    {
        QString osVersion;
        QString appVersion;
        QString requestId;
        bool limitAdTracking = false;
        QString customerUserId;
        QString eventName;
        QVariantMap eventParameters;
        QVariantMap eventCustomParameters;
    };

    AppsFlyerApi(std::shared_ptr<core::MyUserInfo> myUserInfo, std::shared_ptr<core::Router> router,
        std::shared_ptr<domain::SettingsRepository> settings, std::shared_ptr<domain::ServerGateway> gateway);
    ~AppsFlyerApi() override;

    void setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager);
    // "first_open" until the service has accepted one launch of this installation, then "session".
    // Only the first call of a process sends.
    void sendLaunchEvent();
    void sendInAppEvent(const QString& name, const QVariantMap& parameters);
    void setCustomerUserId(const QString& id);
    // Always completes later with a value: the wrapped link, else the unwrapped one.
    duzi::base::Reply<QUrl>* createShortLink(const QUrl& deepLink);

    static QString resultText(int status);
    // Lower-case hex HMAC-SHA256 of `body` keyed with `key`.
    static QByteArray signature(const QByteArray& body, const QByteArray& key);

private:
    friend class AppsFlyerApiPrivate;
    std::unique_ptr<AppsFlyerApiPrivate> d;
};

// The installation's id, created and stored in `store` (key "uuid") when missing or invalid.
QString installationUuid(QSettings& store);
// The same in the per-user store of the installation ids.
QString installationUuid();

} // namespace brevont::data
