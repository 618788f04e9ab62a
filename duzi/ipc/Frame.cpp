/*
 * Builds a complete frame in memory, so that its length is known before anything is sent.
 */
#include "duzi/ipc/Frame.h"

#include <QDataStream>
#include <QIODevice>

namespace duzi::ipc {

QByteArray makeFrame(const QByteArray& payload)
{
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out.setVersion(frameStreamVersion);
    // Placeholder, overwritten below: 5 payload bytes make a frame of 13, so 9 goes here.
    out << qint32(0);
    out << payload;
    out.device()->seek(0);
    out << qint32(frame.size() - 4);
    return frame;
}

} // namespace duzi::ipc
