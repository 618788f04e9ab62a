/*
 * Holds the logger's working state, from the listening server to the accepted clients, apart from
 * the public header.
 */
#pragma once

#include "data/logging/LocalWebsocketLogger.h"
#include "data/logging/LogBacklog.h"

#include <QList>
#include <QPointer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace brevont::data {

class LocalWebsocketLoggerPrivate
{
public:
    LocalWebsocketLogger* q;
    QWebSocketServer server { QStringLiteral("Brevont logs"), QWebSocketServer::NonSecureMode };
    QString token;
    LogBacklog backlog { std::size_t(LocalWebsocketLogger::backlogLines) };
    // Guarded pointers: an entry turns null when its socket is deleted elsewhere, so test it
    // before use.
    QList<QPointer<QWebSocket>> clients;

    explicit LocalWebsocketLoggerPrivate(LocalWebsocketLogger* q);

    void deliver(const QString& line);

    void accept();
};

} // namespace brevont::data
