/*
 * Keeps the resend closures in a list inside the private object, where all removals go through one
 * helper that takes entries out of the list before they are destroyed. Ids are read from the
 * shared message at each lookup, not copied on adding, so a server id that the message receives
 * later is seen here.
 */
#include "core/chatlog/MessageActionStorage.h"

#include "core/chatlog/MessageActionStorage_p.h"

namespace core::chatlog {

MessageActionStorage::MessageActionStorage()
    : d(std::make_unique<MessageActionStoragePrivate>(this))
{
}

MessageActionStorage::~MessageActionStorage() = default;

void MessageActionStorage::add(QSharedPointer<messages::Message> message, std::function<void()> action)
{
    // Null messages must not enter the list, because every lookup dereferences the stored pointer
    // without a check.
    if (!message)
        return;
    const brevont::domain::ClientMessageId id = message->clientMessageId;
    d->removeIf([id](const MessageActionStoragePrivate::Entry& entry) {
        return entry.message->clientMessageId == id;
    });
    d->entries.push_back({ std::move(message), std::move(action) });
}

std::function<void()> MessageActionStorage::actionFor(brevont::domain::ClientMessageId messageId) const
{
    for (const MessageActionStoragePrivate::Entry& entry : d->entries) {
        if (entry.message->clientMessageId == messageId)
            return entry.action;
    }
    return {};
}

void MessageActionStorage::removeByClientId(brevont::domain::ClientMessageId messageId)
{
    d->removeIf([messageId](const MessageActionStoragePrivate::Entry& entry) {
        return entry.message->clientMessageId == messageId;
    });
}

void MessageActionStorage::removeByServerId(brevont::domain::ServerMessageId messageId)
{
    d->removeIf([messageId](const MessageActionStoragePrivate::Entry& entry) {
        return entry.message->serverMessageId == messageId;
    });
}

void MessageActionStorage::clear()
{
    d->removeIf([](const MessageActionStoragePrivate::Entry&) { return true; });
}

} // namespace core::chatlog
