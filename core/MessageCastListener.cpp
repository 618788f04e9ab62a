/*
 * Passes each message cast from the gateway on as a messageReceived signal, once its display rule
 * has let it through and been counted.
 */
#include "core/MessageCastListener.h"
#include "core/MessageCastListener_p.h"

#include "core/MessageRuleManager.h"
#include "domain/ServerGateway.h"
#include "domain/gateway/NoticeRecords.h"

namespace core {

MessageCastListenerPrivate::MessageCastListenerPrivate(MessageCastListener* q,
    std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<MessageRuleManager> rules)
    : q(q)
    , gateway(std::move(gateway))
    , rules(std::move(rules))
{
    // Without a gateway the listener still exists but stays silent.
    if (this->gateway) {
        connect(this->gateway.get(), &brevont::domain::ServerGateway::messageCastReceived, this,
            &MessageCastListenerPrivate::onMessageCastReceived);
    }
}

void MessageCastListenerPrivate::onMessageCastReceived(const brevont::domain::MessageCastData& data)
{
    const int rule = data.context.ruleId;
    const int limit = data.context.maxCount;
    // Rule 0 with limit 0 skips the counters. With limit 2, counts 0 and 1 pass and are raised,
    // and count 2 drops the cast; without a rule manager it is dropped too.
    if (rule != 0 || limit != 0) {
        if (!rules || !rules->canShow(rule, limit))
            return;
        rules->markShown(rule);
    }
    // Copied into a shared record because data is only borrowed for this call.
    emit q->messageReceived(QSharedPointer<brevont::domain::MessageCastData>::create(data));
}

MessageCastListener::MessageCastListener(
    std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<MessageRuleManager> rules)
    : d(std::make_unique<MessageCastListenerPrivate>(this, std::move(gateway), std::move(rules)))
{
}

MessageCastListener::~MessageCastListener() = default;

} // namespace core
