#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>

namespace duzi::tracer {

class SenderPrivate;

// Hands trace data, fire-and-forget, to an external tracer listening on a local socket of this
// user. All socket work runs on the sender's own thread; `send` never waits.
//
// Every log line would reach whoever listens, so the sender stays off unless asked: the
// default constructor enables it only when the environment variable BREVONT_TRACER is "1".
class Sender : public QObject
{
    Q_OBJECT

public:
    Sender();
    explicit Sender(bool enabled);
    ~Sender() override;

    // Callable from any thread; the data is copied. Dropped when the tracer is not connected.
    void send(const QByteArray& data);

    bool isEnabled() const { return d != nullptr; }

    static bool enabledByEnvironment();

private:
    QThread thread_;
    // Not owned here: it lives on thread_ and is deleted there as the thread finishes, so its
    // socket is closed by the thread that owns it.
    SenderPrivate* d = nullptr;
};

} // namespace duzi::tracer
