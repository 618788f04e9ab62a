// Feeds an arbitrary byte stream, cut into arbitrary chunks, to the frame reader of the local
// sockets (single instance, hand-off). Every frame it gives must be one a sender could have made.
//
// Input layout: the first byte seeds the chunk sizes (1..64 bytes each); the rest is the stream.

#include "duzi/ipc/Frame.h"
#include "duzi/ipc/FrameReader.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    unsigned seed = data[0];
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), int(size - 1));

    // The device grows as chunks arrive; the reader only sees what has arrived so far.
    QByteArray arrived;
    QBuffer device(&arrived);
    device.open(QIODevice::ReadOnly);
    duzi::ipc::FrameReader reader;
    int offset = 0;
    while (offset < stream.size()) {
        seed = seed * 1103515245u + 12345u;
        const int chunk = std::min(int((seed >> 16) % 64) + 1, stream.size() - offset);
        const qint64 position = device.pos();
        arrived.append(stream.constData() + offset, chunk);
        device.seek(position);
        offset += chunk;
        for (;;) {
            QByteArray payload;
            const qint64 start = device.pos() - (reader.expectedLength() ? 4 : 0);
            const auto status = reader.next(&device, &payload);
            if (status == duzi::ipc::FrameReader::Status::NeedMore)
                break;
            if (status == duzi::ipc::FrameReader::Status::Invalid)
                return 0; // the connection is dropped
            // A message is never larger than a frame may be, and the bytes it took are exactly
            // the frame a sender makes of it.
            if (payload.size() > duzi::ipc::maxPayloadLength || reader.expectedLength() != 0)
                std::abort();
            if (duzi::ipc::makeFrame(payload) != arrived.mid(int(start), int(device.pos() - start)))
                std::abort();
        }
    }
    return 0;
}
