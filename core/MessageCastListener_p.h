/*
 * Connects the gateway to the public listener: it filters incoming casts and emits through q.
 */
#pragma once

#include "core/MessageCastListener.h"

namespace brevont::domain {
struct MessageCastData;
} // namespace brevont::domain

namespace core {

class MessageCastListenerPrivate : public QObject
{
    Q_OBJECT

public:
    MessageCastListenerPrivate(MessageCastListener* q,
        std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<MessageRuleManager> rules);

    void onMessageCastReceived(const brevont::domain::MessageCastData& data);

    // Points back to the owner, which holds this object in a unique_ptr and so outlives it.
    MessageCastListener* q = nullptr;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<MessageRuleManager> rules;
};

} // namespace core
