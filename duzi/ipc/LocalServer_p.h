/*
 * Holds the listening socket and the per-client state behind LocalServer; handlers find a client
 * by number in the map.
 */
#pragma once

#include "duzi/ipc/FrameReader.h"

#include <QMetaObject>
#include <QString>
#include <QVector>

#include <map>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace duzi::ipc {

class LocalServer;

class LocalServerPrivate
{
public:
    struct ClientRecord
    {
        QLocalSocket* socket = nullptr; // child of the QLocalServer
        QVector<QMetaObject::Connection> connections;
        // One per client, so a half-received frame never mixes with another client's bytes.
        FrameReader reader;
    };

    explicit LocalServerPrivate(LocalServer* q);
    ~LocalServerPrivate();

    void listen(const QString& name);
    void onNewConnection();
    void onReadyRead(uint id);
    void onDisconnected(uint id, QLocalSocket* socket);

    LocalServer* q;
    std::unique_ptr<QLocalServer> server;
    QMetaObject::Connection newConnection;
    // The last number given out; it is raised before use, so the first client is 1.
    uint clientCounter = 0;
    std::map<uint, ClientRecord> clients;
};

} // namespace duzi::ipc
