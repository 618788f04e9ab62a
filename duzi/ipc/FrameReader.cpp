/*
 * Takes frames off a device in two steps, the length field first and the body once it has arrived
 * in full. The length is kept between calls, so a call may stop at either step and the next one
 * resumes there. The caller's payload is written only on Message.
 */
#include "duzi/ipc/FrameReader.h"

#include "duzi/ipc/Frame.h"

#include <QDataStream>
#include <QDebug>
#include <QIODevice>

namespace duzi::ipc {

FrameReader::Status FrameReader::next(QIODevice* device, QByteArray* payload)
{
    // 0 can stand for "no length read yet" because lengths below 4 are refused.
    if (expectedLength_ == 0) {
        if (device->bytesAvailable() < 4)
            return Status::NeedMore;
        QDataStream in(device);
        in.setVersion(frameStreamVersion);
        qint32 length = 0;
        in >> length;
        if (in.status() != QDataStream::Ok)
            return Status::Invalid;
        if (length < 4 || length > maxFrameLength) {
            qWarning() << "Local socket frame length out of range:" << length;
            return Status::Invalid;
        }
        expectedLength_ = length;
    }
    if (device->bytesAvailable() < expectedLength_)
        return Status::NeedMore;

    const qint32 length = expectedLength_;
    expectedLength_ = 0;
    const QByteArray body = device->read(length);
    if (body.size() != length)
        return Status::Invalid;

    QDataStream in(body);
    in.setVersion(frameStreamVersion);
    quint32 innerLength = 0;
    in >> innerLength;
    // A length of 4 holds a null payload (FF FF FF FF) or an empty one (0); a length of 9 must
    // announce 5.
    const bool nullPayload = innerLength == 0xFFFFFFFFu && length == 4;
    if (!nullPayload && innerLength != quint32(length - 4)) {
        qWarning() << "Local socket frame of" << length << "bytes announces a payload of" << innerLength;
        return Status::Invalid;
    }
    // Back to the start, because reading a QByteArray consumes the inner length again.
    in.device()->seek(0);
    QByteArray data;
    in >> data;
    if (in.status() != QDataStream::Ok)
        return Status::Invalid;
    *payload = data;
    return Status::Message;
}

} // namespace duzi::ipc
