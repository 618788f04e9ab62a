/*
 * Declares the text entry, which joins what create receives with state that starts at its defaults
 * and is left for later changes: mentions, the edited and reported flags, and the failed action.
 */
#pragma once

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Message.h"
#include "domain/chathistory/UrlMetadata.h"
#include "domain/chatlog/Mention.h"

#include <QColor>
#include <QString>
#include <QVector>

#include <memory>

namespace core::chatlog::messages {

// A text message.
struct Text : Message
{
    // Fixed when create runs; a later change to the sender's record does not update it by itself.
    BackgroundKind backgroundKind = BackgroundKind::Regular;
    QString text;
    // No value means that the creator gave no colour.
    std::optional<QColor> textColor;
    QVector<brevont::domain::ExtractedMention> mentions;
    bool edited = false;
    bool reported = false;
    std::optional<brevont::domain::UrlMetadata> urlMetadata;
    std::shared_ptr<ChatlogUserInfo> senderInfo;
    // Empty until an action is marked as failed; create leaves it unset.
    std::optional<MessageAction> failedAction;

    // The text is stored without the protocol's formatting markup.
    static QSharedPointer<Text> create(std::optional<brevont::domain::ServerMessageId> serverMessageId,
        const QDateTime& time, const QString& text, std::optional<QColor> textColor,
        std::optional<brevont::domain::UrlMetadata> urlMetadata, std::shared_ptr<ChatlogUserInfo> senderInfo,
        bool emphasized);

    Text();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
