#pragma once

#include "domain/gateway/MessageIds.h"

#include <QObject>

#include <memory>

namespace brevont::domain {
class ChatHistoryGateway;
} // namespace brevont::domain

namespace core::chatlog {

class CommonChatlog;
class ExplicitlyTriggeredLastReadMessageSenderPrivate;

// Tells the service what the user read in a private conversation: only ids newer than any known to
// be read, and nothing before the chat log has the service's own marker.
class ExplicitlyTriggeredLastReadMessageSender : public QObject
{
    Q_OBJECT

public:
    ExplicitlyTriggeredLastReadMessageSender(
        std::shared_ptr<brevont::domain::ChatHistoryGateway> gateway, std::shared_ptr<CommonChatlog> chatlog);
    ~ExplicitlyTriggeredLastReadMessageSender() override;

    // The conversation became active: its newest message is read.
    void markLatestAsRead();
    void markAsRead(brevont::domain::ServerMessageId messageId);

private:
    std::unique_ptr<ExplicitlyTriggeredLastReadMessageSenderPrivate> d;
};

} // namespace core::chatlog
