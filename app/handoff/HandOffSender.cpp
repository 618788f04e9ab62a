/*
 * Delivers a second start's command line to the running instance, blocking the calling thread
 * until it is taken or the time runs out. The payload is encoded once and reused for every
 * attempt.
 */
#include "app/handoff/HandOffSender.h"

#include "app/handoff/HandOffPayload.h"
#include "duzi/ipc/LocalMessaging.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

namespace handoff {

namespace {
constexpr int probePauseMilliseconds = 200;
} // namespace

bool handOffToRunningInstance(const QStringList& arguments)
{
    return handOffToRunningInstance(arguments, QLatin1String(handOffServerName), handOffRetryMilliseconds);
}

bool handOffToRunningInstance(const QStringList& arguments, const QString& serverName, int timeoutMs)
{
    const QByteArray payload = encodeArguments(arguments);
    // The running instance refuses anything larger; better to say so here.
    if (arguments.size() > maxHandOffArguments || payload.size() > maxHandOffPayloadBytes) {
        qWarning() << "Command line too large to hand over to the running instance:" << arguments.size()
                   << "arguments," << payload.size() << "bytes";
        return false;
    }

    QElapsedTimer clock;
    clock.start();
    int attempts = 0;
    for (;;) {
        ++attempts;
        // The message is sent only after the probe succeeds; a failure of either leads to another
        // attempt.
        if (duzi::ipc::probeServer(serverName) && duzi::ipc::sendMessage(serverName, payload)) {
            qDebug() << "Handed the command line over to the running instance after" << attempts
                     << "attempt(s)";
            return true;
        }
        // Checked after an attempt, so even a timeout of 0 tries once. With 5000 ms and pauses of
        // 200 ms, that makes about 26 attempts at most. A running attempt is not cut short, so the
        // call can outlast timeoutMs.
        if (clock.elapsed() >= timeoutMs)
            break;
        // Nothing else runs in this process yet: no window, no event loop to keep going.
        QThread::msleep(probePauseMilliseconds);
    }
    qWarning()
        << "Another instance holds the single-instance guard, but it did not take the command line within"
        << timeoutMs << "ms (" << attempts << "attempts ); giving up";
    return false;
}

} // namespace handoff
