#pragma once

#include <QByteArray>

class QIODevice;

namespace duzi::ipc {

// Receiver state of one connection: takes complete frames off a device as they arrive.
// Lengths are checked before anything is buffered, so a peer can neither make us hold an
// unbounded amount of data nor leave the stream in the middle of a frame.
class FrameReader
{
public:
    enum class Status {
        NeedMore, // no complete frame yet; the announced length stays remembered
        Message, // one payload taken off the device
        Invalid, // the peer broke the framing; the connection must be dropped
    };

    Status next(QIODevice* device, QByteArray* payload);

    // Forgets a half-received frame (the connection was lost).
    void reset() { expectedLength_ = 0; }

    qint32 expectedLength() const { return expectedLength_; }

private:
    qint32 expectedLength_ = 0;
};

} // namespace duzi::ipc
