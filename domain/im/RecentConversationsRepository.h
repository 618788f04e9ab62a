#pragma once

#include <QObject>

namespace brevont::domain::im {

// The recent private conversations kept by the service.
class RecentConversationsRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~RecentConversationsRepository() override;

    // Deletes the signed-in user's conversation with that user on the service.
    virtual void deleteConversation(int userId) = 0;
    virtual void deleteAllConversations() = 0;
};

} // namespace brevont::domain::im
