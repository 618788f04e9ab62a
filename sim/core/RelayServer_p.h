#pragma once

#include "sim/core/RelayServer.h"

#include "sim/common/RelayFrame.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <memory>

namespace sim {

// One engine library connected to the relay.
struct RelayConnection
{
    QPointer<QTcpSocket> socket;
    RelayFrameDecoder decoder;
    int channel = -1; // from the hello (or the first frame)
    bool done = false;
};

class RelayServerPrivate
{
public:
    ChatServer& chat;
    Recorder& recorder;
    QosRecords* qos = nullptr;
    MediaServer* media = nullptr;
    QTcpServer server;
    std::map<int, std::unique_ptr<RelayConnection>> connections;
    int nextId = 1;
    quint16 listenPort = 0;
    // Bumped by every outage, so an earlier outage's return does not end a later one.
    int outage = 0;
    // During an outage: a socket bound to the port but not listening, so connections are refused
    // and no other program takes the port meanwhile.
    int portHolder = -1;

    void holdPort();
    void releasePort();

    RelayServerPrivate(ChatServer& c, Recorder& r);

    void accept();

    void drop(int id);

    void read(int id);

    void dispatch(int id, RelayConnection& conn, const RelayFrame& frame);

    void sendFrame(int connection, RelayChannel channel, const std::string& payload);
};

} // namespace sim
