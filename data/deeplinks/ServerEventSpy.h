#pragma once

#include <QObject>

#include <memory>

namespace brevont::data {

class ServerEventSpyPrivate;

// Tells when a chat server event of one type arrives, without reading it.
class ServerEventSpy : public QObject
{
    Q_OBJECT

public:
    explicit ServerEventSpy(int eventType, QObject* parent = nullptr);
    ~ServerEventSpy() override;

signals:
    // One message of the watched type has arrived.
    void received();

private:
    friend class ServerEventSpyPrivate;
    std::unique_ptr<ServerEventSpyPrivate> d;
};

} // namespace brevont::data
