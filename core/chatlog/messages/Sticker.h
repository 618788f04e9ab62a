/*
 * Declares the sticker entry, which refers to its picture by id only and shares the sender's
 * record.
 */
#pragma once

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Message.h"

#include <QString>

#include <memory>

namespace core::chatlog::messages {

// A sticker.
struct Sticker : Message
{
    // Worked out once in create, so a later change to the sender's record does not alter it by
    // itself.
    BackgroundKind backgroundKind = BackgroundKind::Regular;
    QString stickerId;
    std::shared_ptr<ChatlogUserInfo> senderInfo;
    // Empty in a new entry, since create does not set it.
    std::optional<MessageAction> failedAction;

    static QSharedPointer<Sticker> create(std::optional<brevont::domain::ServerMessageId> serverMessageId,
        const QDateTime& time, const QString& stickerId, std::shared_ptr<ChatlogUserInfo> senderInfo,
        bool emphasized);

    Sticker();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
