#pragma once

#include <QObject>

namespace core::web {

// The local HTTP server as the layers below it see it: its port and the sign-in hand-offs it
// receives. `main` makes the server (http_server::HttpServer) and hands it in as this.
class LocalServer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // 0 until bound when started without a port; 65535 after a failed bind.
    virtual quint16 port() const = 0;
    virtual bool isRunning() const = 0;

signals:
    void started(ushort port);
    void otlLoginRequested(const QString& token);
    void customTokenLoginRequested(const QString& token, uint uid);
};

} // namespace core::web
