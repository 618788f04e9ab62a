// Feeds arbitrary bytes, as the body of a chat-history answer, to the page and marker decoders
// and to the link-preview reader of each message.

#include "data/chathistory/ChatHistoryFormat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    const std::shared_ptr<brevont::domain::ChatHistoryBlock> block = brevont::data::parseChatHistoryBlock(document);
    if (!block)
        std::abort(); // lenient: every answer gives a page
    const std::shared_ptr<brevont::domain::ChatHistoryMarker> marker = brevont::data::parseChatHistoryMarker(document);
    if (!marker)
        std::abort();
    for (const QJsonValue& message : document.object().value(QLatin1String("messages")).toArray())
        (void)brevont::data::parseMessageUrlMetadata(message.toObject());
    return 0;
}
