/*
 * Registers the chat log's list and id types with Qt's meta-type system when a log is constructed,
 * so that queued signal connections can carry them.
 */
#include "core/chatlog/CommonChatlog.h"

namespace core::chatlog {

namespace {

void registerChatlogSignalTypes()
{
    // The static initialiser runs once, however many logs are made.
    static const bool done = [] {
        qRegisterMetaType<messages::MessageList>("core::chatlog::messages::MessageList");
        qRegisterMetaType<brevont::domain::ClientMessageId>("brevont::domain::ClientMessageId");
        qRegisterMetaType<QVector<brevont::domain::ClientMessageId>>(
            "QVector<brevont::domain::ClientMessageId>");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

CommonChatlog::CommonChatlog()
{
    registerChatlogSignalTypes();
}

CommonChatlog::~CommonChatlog() = default;

} // namespace core::chatlog
