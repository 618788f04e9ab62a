// Feeds arbitrary bytes, as the body of a room directory answer, to the directory's decoder.

#include "data/rooms/RoomDirectoryGateway.h"

#include <QColor>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    // The colour legend maps any name; an unknown one gives an invalid colour.
    const auto colorOf = [](const QString& name) { return QColor(name); };
    const auto rooms = brevont::data::RoomDirectoryGateway::roomsFromAnswer(body, colorOf);
    if (rooms && int(rooms->size()) > int(size))
        std::abort(); // every room takes bytes of the answer
    return 0;
}
