#include "duzi/tracer/Sender.h"

#include "duzi/tracer/SenderPrivate.h"

namespace duzi {
namespace tracer {

bool Sender::enabledByEnvironment()
{
    return qgetenv("BREVONT_TRACER") == "1";
}

Sender::Sender()
    : Sender(enabledByEnvironment())
{
}

Sender::Sender(bool enabled)
{
    if (!enabled)
        return;
    m_private = new SenderPrivate;
    connect(&m_thread, &QThread::started, m_private, &SenderPrivate::init);
    // Emitted on the worker thread just before it ends; the deferred delete runs there, so the
    // socket is closed by the thread that owns it.
    connect(&m_thread, &QThread::finished, m_private, &QObject::deleteLater);
    m_private->moveToThread(&m_thread);
    m_thread.start(QThread::InheritPriority);
}

Sender::~Sender()
{
    if (!m_private)
        return;
    m_thread.quit();
    m_thread.wait();
}

void Sender::send(const QByteArray& data)
{
    if (!m_private)
        return;
    QMetaObject::invokeMethod(m_private, "sendData", Qt::QueuedConnection, Q_ARG(QByteArray, data));
}

} // namespace tracer
} // namespace duzi
