#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace duzi::ipc {

class LocalClientPrivate;

// Connects once to a named local server (no reconnect), sends framed messages and delivers the
// messages it receives.
class LocalClient : public QObject
{
    Q_OBJECT

public:
    enum ConnectionState {
        Disconnected = 0,
        Connecting = 1,
        Connected = 2,
    };
    Q_ENUM(ConnectionState)

    explicit LocalClient(const QString& serverName, QObject* parent = nullptr);
    ~LocalClient() override;

    // True when the frame was handed to the socket; nothing is queued while not connected.
    bool send(const QByteArray& data);
    ConnectionState connectionState() const;

signals:
    void dataReceived(QByteArray data);

private:
    friend class LocalClientPrivate;
    std::unique_ptr<LocalClientPrivate> d;
};

} // namespace duzi::ipc
