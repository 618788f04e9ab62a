#pragma once

#include "core/chatlog/messages/Message.h"

#include <QObject>

#include <functional>
#include <memory>

namespace core::chatlog {

class MessageActionStoragePrivate;

// For each own message whose send, edit or delete the server has not confirmed, a closure that
// sends the request again. No operation calls a closure; the session does, through actionFor.
class MessageActionStorage : public QObject
{
    Q_OBJECT

public:
    MessageActionStorage();
    ~MessageActionStorage() override;

    // Replaces any entry of the same client message id; the new one goes last.
    void add(QSharedPointer<messages::Message> message, std::function<void()> action);
    // A copy of the stored closure (empty when there is none); the entry stays.
    std::function<void()> actionFor(brevont::domain::ClientMessageId messageId) const;
    void removeByClientId(brevont::domain::ClientMessageId messageId);
    // Entries whose message has no server id yet stay.
    void removeByServerId(brevont::domain::ServerMessageId messageId);
    void clear();

private:
    std::unique_ptr<MessageActionStoragePrivate> d;
};

} // namespace core::chatlog
