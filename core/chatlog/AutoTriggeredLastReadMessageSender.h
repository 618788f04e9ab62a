#pragma once

#include <QObject>

#include <chrono>
#include <memory>

namespace brevont::domain {
class ChatHistoryGateway;
} // namespace brevont::domain

namespace core::chatlog {

class AutoTriggeredLastReadMessageSenderPrivate;

// Marks a room read up to its newest message, and the user's mentions read, every 40 s and once more
// when the room session goes.
class AutoTriggeredLastReadMessageSender : public QObject
{
    Q_OBJECT

public:
    // The period is there for tests.
    explicit AutoTriggeredLastReadMessageSender(std::shared_ptr<brevont::domain::ChatHistoryGateway> gateway,
        std::chrono::milliseconds period = std::chrono::milliseconds(40000));
    ~AutoTriggeredLastReadMessageSender() override;

private:
    std::unique_ptr<AutoTriggeredLastReadMessageSenderPrivate> d;
};

} // namespace core::chatlog
