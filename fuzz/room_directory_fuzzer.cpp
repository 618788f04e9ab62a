// Feeds arbitrary bytes, as the body of every room directory answer, to the directory's decoders.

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
    // The same bytes as the other answers: the category tree, one category, a room list.
    const auto tree = brevont::data::RoomDirectoryGateway::categoryTreeFromAnswer(body);
    for (const auto& category : tree.categories) {
        for (const auto& sub : category->subcategories) {
            if (sub->parent.toStrongRef() != category)
                std::abort();
        }
    }
    const auto subcategories = brevont::data::RoomDirectoryGateway::subcategoriesFromAnswer(body);
    for (const auto& sub : subcategories) {
        if (sub->parent.toStrongRef())
            std::abort();
    }
    const auto ids = brevont::data::RoomDirectoryGateway::roomIdsFromAnswer(body);
    if (int(ids.size()) > int(size))
        std::abort();
    return 0;
}
