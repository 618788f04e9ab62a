#include "duzi/tracer/Sender.h"

#include "duzi/tracer/Sender_p.h"

namespace duzi::tracer {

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
    d = new SenderPrivate;
    connect(&thread_, &QThread::started, d, &SenderPrivate::init);
    // Emitted on the worker thread just before it ends; the deferred delete runs there, so the
    // socket is closed by the thread that owns it.
    connect(&thread_, &QThread::finished, d, &QObject::deleteLater);
    d->moveToThread(&thread_);
    thread_.start(QThread::InheritPriority);
}

Sender::~Sender()
{
    if (!d)
        return;
    thread_.quit();
    thread_.wait();
}

void Sender::send(const QByteArray& data)
{
    if (!d)
        return;
    QMetaObject::invokeMethod(d, "sendData", Qt::QueuedConnection, Q_ARG(QByteArray, data));
}

} // namespace duzi::tracer
