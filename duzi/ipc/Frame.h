#pragma once

#include <QByteArray>

namespace duzi::ipc {

// Upper bound of the frame length field (4 + payload bytes). Anything larger is treated as a
// broken or hostile peer, so a length read from the socket never drives a large allocation.
constexpr qint32 maxFrameLength = 16 * 1024 * 1024;
constexpr qint32 maxPayloadLength = maxFrameLength - 4;

// Data stream version of every frame (the Qt 5.6 format).
constexpr int frameStreamVersion = 17;

// One message on the wire: qint32 frame length, then the payload as a data-stream QByteArray
// (quint32 length or FF FF FF FF for a null array, then the bytes). Big-endian throughout.
QByteArray makeFrame(const QByteArray& payload);

} // namespace duzi::ipc
