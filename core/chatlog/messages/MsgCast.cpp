/*
 * Converts a message cast into a chat log entry, copying its texts and turning each source button
 * into a Button in the same order. It is given no time or server id, so the entry keeps its
 * creation time and starts unconfirmed.
 */
#include "core/chatlog/messages/MsgCast.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"
#include "core/helpers/UrlQueryItems.h"

#include <QHash>

namespace core::chatlog::messages {

MsgCast::MsgCast()
    : Message(Message::Type::MsgCast)
{
}

void MsgCast::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<MsgCast> MsgCast::create(const brevont::domain::MessageCastData& messageCast,
    brevont::domain::UserId senderId, const QString& senderName)
{
    static const QHash<QString, qint32> styles {
        { QStringLiteral("accent"), 0 },
        { QStringLiteral("general"), 1 },
        { QStringLiteral("regular"), 2 },
    };
    auto entry = QSharedPointer<MsgCast>::create();
    entry->title = messageCast.primaryText;
    entry->body = messageCast.secondaryText;
    entry->senderId = senderId;
    entry->senderName = senderName;
    for (const brevont::domain::MessageCastButton& source : messageCast.buttons) {
        Button button;
        button.text = source.caption;
        // The entry keeps the link as the helper returns it for the item ref with value chatlog,
        // not the source link itself.
        button.url = core::helpers::appendToUrlQueryItem(
            source.url, QStringLiteral("ref"), QStringLiteral("chatlog"));
        // The lookup is case-sensitive and an unknown style counts as general: "accent" gives 0,
        // "Accent" gives 1.
        button.style = styles.value(source.style, 1);
        button.extraFlag = source.isEmbed;
        button.sson = source.buttonFlag;
        entry->buttons.append(button);
    }
    return entry;
}

} // namespace core::chatlog::messages
