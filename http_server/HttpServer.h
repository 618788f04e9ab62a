#pragma once

#include <QObject>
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
class HttpServer : public QObject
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
    quint16 port() const;
    bool isRunning() const;

    // Web origins ("scheme://host[:port]") of the service's own pages: only they get CORS
    // answers and may hand over tokens on "/otl" and "/ctk".
    void setTrustedOrigins(const QStringList& origins);
    // "/google_redirect" hands over a code only for the sign-in that waits for this state, once.
    void expectGoogleRedirect(const QString& state);
    void cancelGoogleRedirect();

signals:
    void started(ushort port);
    void googleCodeRecieved(const QString& code);
    void otlLoginRequested(const QString& token);
    void customTokenLoginRequested(const QString& token, uint uid);

private:
    std::unique_ptr<HttpServerPrivate> d;
};

// "application/wasm" for ".wasm", otherwise what the MIME database says for the resource.
QString mimeTypeForResource(const QString& resourcePath);

} // namespace http_server
