/*
 * Declares the picture entry, which shares ownership of both its image record and its sender
 * record.
 */
#pragma once

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Message.h"
#include "domain/gateway/ChatlogImage.h"

#include <memory>

namespace core::chatlog::messages {

// A posted picture.
struct Image : Message
{
    // Taken over by create without a check, so it is null if the caller passed null.
    std::shared_ptr<brevont::domain::ChatlogImage> image;
    std::shared_ptr<ChatlogUserInfo> senderInfo;

    static QSharedPointer<Image> create(std::optional<brevont::domain::ServerMessageId> serverMessageId,
        const QDateTime& time, std::shared_ptr<ChatlogUserInfo> senderInfo,
        std::shared_ptr<brevont::domain::ChatlogImage> image);

    Image();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
