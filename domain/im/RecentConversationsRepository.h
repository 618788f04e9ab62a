#pragma once

#include "domain/UserId.h"
#include "domain/gateway/InstantMessageRecords.h"

#include <QObject>
#include <QVector>

namespace brevont::domain::im {

// The recent private conversations kept by the service, one record per partner.
class RecentConversationsRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~RecentConversationsRepository() override;

    // An empty record (no id, no unread messages, null time) for a partner without one.
    virtual RecentConversation conversation(UserId userId) const = 0;
    virtual bool contains(UserId userId) const = 0;
    // Ascending.
    virtual QVector<UserId> userIds() const = 0;

    // Deletes the signed-in user's conversation with that user on the service; the record goes
    // when the service confirms.
    virtual void deleteConversation(int userId) = 0;
    virtual void deleteAllConversations() = 0;

signals:
    // The first list after start or after a lost connection or sign-out.
    void initialized();
    void added(const QVector<brevont::domain::UserId>& userIds);
    void changed(brevont::domain::UserId userId);
    void removed(brevont::domain::UserId userId);
    void cleared();
};

} // namespace brevont::domain::im
