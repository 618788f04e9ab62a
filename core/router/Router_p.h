#pragma once

#include "core/router/Router.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace core {

class RouterPrivate
{
public:
    Router* q = nullptr;
    std::shared_ptr<brevont::domain::LocalConfigSource> localConfig;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<brevont::domain::ConfigSettings> settings;
    std::shared_ptr<brevont::domain::UrlProcessor> urlProcessor;
    RouterEnvironment environment;
    std::function<QString()> ownNickname;
    helpers::BootstrapObserver* observer = nullptr;

    QJsonObject defaults;
    QJsonObject serverBootstrap;
    QJsonObject localFileContents; // as the file holds it
    QJsonObject localFile; // its two sections, as merged
    QJsonObject runtimeOverride;
    QJsonObject result;

    bool initializedEmitted = false;
    bool bootstrapReceived = false;
    // A cached document must not replace a fresh one that came for the same request.
    bool freshDocumentForCurrentRequest = false;
    int lastAupMinutes = 0;

    QJsonObject section(const QString& name) const;
    QJsonValue value(const QString& sectionName, const QString& key) const;
    QJsonValue boot(const QString& key) const;
    QJsonValue client(const QString& key) const;

    bool flag(const QJsonValue& v, bool fallback = false) const;
    QString text(const QJsonValue& v) const;

    QString serviceBase() const;
    // The URL text of a bootstrap key with the service base filled in.
    QString urlText(const QString& key) const;
    QUrl plainUrl(const QString& key) const;
    QUrl expand(QUrl url) const;
    QUrl expandedUrl(const QString& key) const;
    static QUrl withoutLoginKey(QUrl url);

    void recompute();
    void announceAupMinutes();
    void markInitialized();
    void onBootstrapReceived(const QJsonObject& document, bool fromCache);
    void onBootstrapFailure(int httpCode, int curlCode, const QString& message);
};

} // namespace core
