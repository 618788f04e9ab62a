#pragma once

#include "domain/logging/LoggerSink.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace brevont::data {

class LocalWebsocketLoggerPrivate;

// Offers the log lines to the developer console's page over a WebSocket on loopback. A client
// must present the per-run token in its URL ("?token=..."); pages of web sites are refused.
// The server is started on demand, not by the constructor.
class LocalWebsocketLogger : public QObject, public domain::LoggerSink
{
    Q_OBJECT

public:
    static constexpr int backlogLines = 2000;

    explicit LocalWebsocketLogger(QObject* parent = nullptr);
    ~LocalWebsocketLogger() override;

    bool start();
    bool isListening() const;
    quint16 port() const;
    QString token() const;
    // The address a client connects to, token included.
    QUrl clientUrl() const;

    int clientCount() const;

    // Any thread; the line reaches the clients on this object's thread.
    void write(QtMsgType type, const QString& line) override;

signals:
    void clientCountChanged(int count);

private:
    std::unique_ptr<LocalWebsocketLoggerPrivate> d;
};

} // namespace brevont::data
