#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>

namespace duzi {
namespace tracer {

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

    bool isEnabled() const { return m_private != nullptr; }

    static bool enabledByEnvironment();

private:
    QThread m_thread;
    SenderPrivate* m_private = nullptr; // lives on m_thread, deleted as it finishes
};

} // namespace tracer
} // namespace duzi
