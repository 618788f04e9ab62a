#pragma once

#include "data/logging/LocalWebsocketLogger.h"

#include <QList>
#include <QPointer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <deque>

namespace brevont::data {

class LocalWebsocketLoggerPrivate
{
public:
    LocalWebsocketLogger* q;
    QWebSocketServer server { QStringLiteral("Brevont logs"), QWebSocketServer::NonSecureMode };
    QString token;
    std::deque<QString> backlog;
    QList<QPointer<QWebSocket>> clients;

    explicit LocalWebsocketLoggerPrivate(LocalWebsocketLogger* q);

    void deliver(const QString& line);

    void accept();
};

} // namespace brevont::data
