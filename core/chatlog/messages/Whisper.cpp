/*
 * Builds whisper entries from plain values, translating the source's numeric direction into the
 * enum; create() does not set a time.
 */
#include "core/chatlog/messages/Whisper.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

Whisper::Whisper()
    : Message(Message::Type::Whisper)
{
}

void Whisper::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<Whisper> Whisper::create(const QString& text, int sourceDirection,
    std::optional<QString> receiverName, brevont::domain::UserId senderId, const QString& senderName)
{
    auto entry = QSharedPointer<Whisper>::create();
    entry->text = text;
    // 0 gives ToMe and 1 gives FromMe; every other number, 2 as well as -1 or 7, gives ToAdmins.
    entry->direction = sourceDirection == 0
        ? Direction::ToMe
        : (sourceDirection == 1 ? Direction::FromMe : Direction::ToAdmins);
    entry->receiverName = std::move(receiverName);
    entry->senderId = senderId;
    entry->senderName = senderName;
    return entry;
}

} // namespace core::chatlog::messages
