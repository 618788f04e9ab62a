/*
 * Builds text entries: the markup is stripped, the background is chosen from the sender's record,
 * and the result is dispatched to the visitor by its type.
 */
#include "core/chatlog/messages/Text.h"

#include "core/chatlog/MessageMarkup.h"
#include "core/chatlog/messages/BackgroundRule.h"
#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

Text::Text()
    : Message(Message::Type::Text)
{
}

void Text::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<Text> Text::create(std::optional<brevont::domain::ServerMessageId> serverMessageId,
    const QDateTime& time, const QString& text, std::optional<QColor> textColor,
    std::optional<brevont::domain::UrlMetadata> urlMetadata, std::shared_ptr<ChatlogUserInfo> senderInfo,
    bool emphasized)
{
    auto entry = QSharedPointer<Text>::create();
    entry->serverMessageId = serverMessageId;
    // Both this line and the senderId line below read the sender's record, so it must be non-null
    // and may be moved only after them.
    entry->backgroundKind = backgroundKindFor(*senderInfo, emphasized);
    if (!time.isNull())
        entry->time = time;
    // Only the stripped text is kept; the formatted original cannot be recovered from the entry.
    entry->text = core::chatlog::stripMessageMarkup(text);
    entry->textColor = std::move(textColor);
    entry->urlMetadata = std::move(urlMetadata);
    entry->senderId = senderInfo->userId;
    entry->senderInfo = std::move(senderInfo);
    return entry;
}

} // namespace core::chatlog::messages
