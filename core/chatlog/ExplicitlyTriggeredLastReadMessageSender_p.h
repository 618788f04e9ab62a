/*
 * Keeps the sender's state: the last id known to be read, shared ownership of gateway and chat
 * log, and a flag that stays false until marker data arrives.
 */
#pragma once

#include "core/chatlog/ExplicitlyTriggeredLastReadMessageSender.h"

#include <QObject>

#include <optional>

namespace core::chatlog {

class ExplicitlyTriggeredLastReadMessageSenderPrivate : public QObject
{
public:
    void onMarkerDataReceived();
    void read(brevont::domain::ServerMessageId messageId);

    std::optional<brevont::domain::ServerMessageId> lastReadId;
    std::shared_ptr<brevont::domain::ChatHistoryGateway> gateway;
    std::shared_ptr<CommonChatlog> chatlog;
    bool markerDataReceived = false;
};

} // namespace core::chatlog
