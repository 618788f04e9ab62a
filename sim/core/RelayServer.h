#pragma once

#include <QtGlobal>

#include <memory>

namespace sim {

class QosRecords;

class ChatServer;
class MediaServer;
class Recorder;

class RelayServerPrivate;

// Accepts the engine relays' connections on 127.0.0.1 and cuts their byte streams into
// frames: chat frames go to the chat server, everything is recorded, broken framing is a
// violation and closes that connection (the rest keep running).
// Lives on, and must be used from, one thread with an event loop.
class RelayServer
{
public:
    RelayServer(ChatServer& chat, Recorder& recorder);
    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    // 0 = any free port.
    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;
    // Audio commands go to it from now on (before: only recorded).
    void setMediaServer(MediaServer* media);
    // QoS messages are decoded into it from now on.
    void setQosRecords(QosRecords* records);
    // Sends one serialized chat event on `connection` (no-op when it is gone).
    void sendChat(int connection, const std::string& payload);
    // Sends one serialized audio event on `connection` (no-op when it is gone).
    void sendAudio(int connection, const std::string& payload);
    // An audio or video engine event, on the channel the connection speaks.
    void sendMedia(int connection, const std::string& payload);
    void closeConnection(int connection);
    // Breaks every connection of one channel at once, as a service outage would.
    int closeChannel(int channel);
    // The service goes away: it stops listening and breaks every connection; `backAfterMs` > 0
    // brings it back on the same port that much later. Returns how many connections broke.
    int goOffline(int backAfterMs);
    // Listens again on the port it had; false when that port is taken meanwhile.
    bool comeBack();
    bool isOnline() const;
    // Sends one message to every connection of one channel; how many got it.
    int sendToChannel(int channel, const std::string& payload);
    // Sends one control line to every connection of one channel; how many got it.
    int sendControlLine(int channel, const std::string& line);
    int connectionCount() const;

private:
    std::unique_ptr<RelayServerPrivate> d;
};

} // namespace sim
