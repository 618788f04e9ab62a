#include "app/handoff/HandOffReceiver.h"
#include "app/handoff/HandOffReceiver_p.h"

#include "core/CommandLineOptions.h"
#include "app/handoff/ExternalRequestHandler.h"
#include "app/handoff/HandOffPayload.h"
#include "app/handoff/LogRedaction.h"
#include "duzi/ipc/LocalServer.h"

#include <QDebug>
#include <QPointer>

namespace handoff {

namespace {
// Command lines waiting for the services or for an open question. A peer that floods the socket
// beyond this loses the surplus, not our memory.
constexpr std::size_t maxWaitingPayloads = 32;
} // namespace

HandOffReceiverPrivate::HandOffReceiverPrivate(HandOffReceiver* q)
    : q(q)
{
}

void HandOffReceiverPrivate::enqueue(const QByteArray& payload, bool raiseFirst)
{
    if (waiting.size() >= maxWaitingPayloads) {
        qWarning() << "Too many command lines waiting to be handled; dropping one of" << payload.size()
                   << "bytes";
        return;
    }
    waiting.push_back({ payload, raiseFirst });
}

void HandOffReceiverPrivate::drain()
{
    // A question asked below runs a nested event loop; command lines arriving meanwhile wait
    // here and are handled after it, in order.
    if (!handler || handling)
        return;
    QPointer<HandOffReceiver> self(q);
    handling = true;
    while (!waiting.empty()) {
        const Waiting next = waiting.front();
        waiting.pop_front();
        if (next.raiseFirst && bringToFront)
            bringToFront();

        // Payload bytes and argument values never reach the log: they carry sign-in tokens.
        qDebug() << "Received data from LocalServer:" << next.payload.size() << "bytes";
        const QStringList arguments = decodeArguments(next.payload);
        qDebug().noquote() << "Received data from LocalServer (decoded):" << describeArguments(arguments);

        const CommandLineOptions options(arguments);
        const std::shared_ptr<const ExternalRequestHandler> current = handler;
        if (const auto file = options.openBrevontFile())
            current->openConfigFile(*file);
        // This object may have gone during the question.
        if (!self)
            return;
        if (const auto url = options.url())
            current->executeDeepLink(*url);
        if (!self)
            return;
    }
    handling = false;
}

HandOffReceiver::HandOffReceiver(const QString& serverName, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<HandOffReceiverPrivate>(this))
{
    d->server = std::make_unique<duzi::ipc::LocalServer>(serverName);
    // The window comes up inside the emission; the actions run in a later turn of the loop.
    connect(d->server.get(), &duzi::ipc::LocalServer::dataReceived, this,
        [this](uint clientId, const QByteArray& data) {
            if (d->bringToFront)
                d->bringToFront();
            else
                ++d->unraisedArrivals;
            emit dataReceived(clientId, data);
        });
    connect(d->server.get(), &duzi::ipc::LocalServer::dataReceived, this, &HandOffReceiver::onHandOffData,
        Qt::QueuedConnection);
}

HandOffReceiver::~HandOffReceiver() = default;

bool HandOffReceiver::isListening() const
{
    return d->server->isListening();
}

void HandOffReceiver::setRequestHandler(std::shared_ptr<const ExternalRequestHandler> handler)
{
    d->handler = std::move(handler);
    if (d->handler && !d->waiting.empty())
        QMetaObject::invokeMethod(
            this, [this] { d->drain(); }, Qt::QueuedConnection);
}

void HandOffReceiver::setBringToFront(std::function<void()> bringToFront)
{
    d->bringToFront = std::move(bringToFront);
}

void HandOffReceiver::onHandOffData(uint clientId, const QByteArray& payload)
{
    Q_UNUSED(clientId)
    // Came before there was a window to raise: raise it before acting on this one.
    const bool raiseFirst = d->unraisedArrivals > 0;
    if (raiseFirst)
        --d->unraisedArrivals;
    d->enqueue(payload, raiseFirst);
    d->drain();
}

} // namespace handoff
