#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace duzi::ipc {

class LocalServerPrivate;

// Listens on a named local socket from construction on, numbers its clients (1, 2, ...; numbers
// are never reused) and delivers each complete message with the number of its sender. Only
// peers running as the same user are accepted.
class LocalServer : public QObject
{
    Q_OBJECT

public:
    explicit LocalServer(const QString& serverName, QObject* parent = nullptr);
    ~LocalServer() override;

    bool send(uint clientId, const QByteArray& data);
    bool isListening() const;

signals:
    void clientConnected(uint id);
    void clientDisconnected(uint id);
    void dataReceived(uint clientId, QByteArray data);

private:
    friend class LocalServerPrivate;
    std::unique_ptr<LocalServerPrivate> d;
};

} // namespace duzi::ipc
