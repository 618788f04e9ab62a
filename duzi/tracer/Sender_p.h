#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

namespace duzi::ipc {
class LocalClient;
} // namespace duzi::ipc

namespace duzi::tracer {

// Name of the external tracer's local server.
extern const char tracerServerName[];

// The worker-thread half of the sender: owns the connection to the tracer.
class SenderPrivate : public QObject
{
    Q_OBJECT

public:
    SenderPrivate();
    ~SenderPrivate() override;

    Q_INVOKABLE void init();
    Q_INVOKABLE void sendData(QByteArray data);

    std::unique_ptr<ipc::LocalClient> client;
};

} // namespace duzi::tracer
