/*
 * Builds picture entries from a sender record and a shared image, and dispatches them to the
 * visitor.
 */
#include "core/chatlog/messages/Image.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

Image::Image()
    : Message(Message::Type::Image)
{
}

void Image::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<Image> Image::create(std::optional<brevont::domain::ServerMessageId> serverMessageId,
    const QDateTime& time, std::shared_ptr<ChatlogUserInfo> senderInfo,
    std::shared_ptr<brevont::domain::ChatlogImage> image)
{
    auto entry = QSharedPointer<Image>::create();
    entry->serverMessageId = serverMessageId;
    // A null time leaves the creation time in place.
    if (!time.isNull())
        entry->time = time;
    // Dereferences senderInfo, so it must not be null, and has to come before the move.
    entry->senderId = senderInfo->userId;
    entry->senderInfo = std::move(senderInfo);
    entry->image = std::move(image);
    return entry;
}

} // namespace core::chatlog::messages
