#pragma once

#include "core/web/LocalServer.h"

#include <QStringList>

#include <memory>

namespace brevont::domain {
class GiftStoreRepository;
} // namespace brevont::domain

namespace http_server {

class HttpServerPrivate;

// The local HTTP server on the loopback interface: sign-in hand-offs from the browser, the
// embedded web application and the cached gift data. Runs on a thread of its own; hand-offs
// reach this object's thread as signals.
class HttpServer : public core::web::LocalServer
{
    Q_OBJECT

public:
    HttpServer(quint16 port, std::shared_ptr<brevont::domain::GiftStoreRepository> giftStore,
        QObject* parent = nullptr);
    // The system picks the port.
    explicit HttpServer(
        std::shared_ptr<brevont::domain::GiftStoreRepository> giftStore, QObject* parent = nullptr);
    ~HttpServer() override;

    // 0 until bound when started without a port; 65535 after a failed bind.
    quint16 port() const override;
    bool isRunning() const override;

    // Web origins ("scheme://host[:port]") of the service's own pages: only they get CORS
    // answers and may hand over tokens on "/otl" and "/ctk".
    void setTrustedOrigins(const QStringList& origins);
    // "/google_redirect" hands over a code only for the sign-in that waits for this state, once.
    void expectGoogleRedirect(const QString& state);
    void cancelGoogleRedirect();

signals:
    // started, otlLoginRequested and customTokenLoginRequested come from core::web::LocalServer.
    void googleCodeRecieved(const QString& code);

private:
    std::unique_ptr<HttpServerPrivate> d;
};

// "application/wasm" for ".wasm", otherwise what the MIME database says for the resource.
QString mimeTypeForResource(const QString& resourcePath);

} // namespace http_server
