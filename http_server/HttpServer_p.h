#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib
namespace brevont::domain {
class GiftStoreRepository;
} // namespace brevont::domain

namespace http_server {

class HttpServerPrivate : public QThread
{
    Q_OBJECT

public:
    HttpServerPrivate(std::shared_ptr<brevont::domain::GiftStoreRepository> giftStore, QObject* parent);
    ~HttpServerPrivate() override;

    void start(quint16 port);
    QStringList readWebAppEndpoints() const;

    quint16 port() const { return port_.load(); }
    void setTrustedOrigins(const QStringList& origins);
    void expectGoogleRedirect(const QString& state);

signals:
    void googleCodeRecieved(const QString& code);
    void startedOnPort(ushort port);
    void otlLoginRequested(const QString& token);
    void customTokenLoginRequested(const QString& token, uint uid);

protected:
    void run() override;

private:
    void registerRoutes();
    void listen();

    bool hostAllowed(const httplib::Request& request) const;
    bool fromTrustedOrigin(const httplib::Request& request) const;
    void addCorsHeaders(const httplib::Request& request, httplib::Response& response) const;
    bool takeGoogleState(const QString& state);
    void serveResource(const QString& path, httplib::Response& response, bool warnWhenMissing);

    std::unique_ptr<httplib::Server> server_;
    const QString host_ = QStringLiteral("localhost");
    std::atomic<quint16> port_ { 0 };
    std::shared_ptr<brevont::domain::GiftStoreRepository> giftStore_;
    // Set by the destructor; the thread checks it between binding and listening.
    std::atomic_bool stopRequested_ { false };

    mutable QMutex mutex_;
    QSet<QString> trustedOrigins_;
    QString pendingGoogleState_;
    // Each web-application file is read once and shared by every answer.
    QHash<QString, std::shared_ptr<const QByteArray>> resourceBytes_;
};

} // namespace http_server
