#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

namespace brevont::domain {
class ServerGateway;
struct MessageCastData;
} // namespace brevont::domain

namespace core {

class MessageCastListenerPrivate;
class MessageRuleManager;

// Receives the server's message casts, drops those whose display rule is used up, and hands each
// accepted cast once, as one shared record, to every consumer. GUI thread only.
class MessageCastListener : public QObject
{
    Q_OBJECT

public:
    MessageCastListener(
        std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<MessageRuleManager> rules);
    ~MessageCastListener() override;

signals:
    void messageReceived(QSharedPointer<brevont::domain::MessageCastData> msgParams);

private:
    std::unique_ptr<MessageCastListenerPrivate> d;
};

} // namespace core
