#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core {

class BlockedUsersPrivate;

// The signed-in user's block list as the server keeps it: the server pushes the list and confirms
// every block and unblock; nothing changes here before it does. GUI thread only.
class BlockedUsers : public QObject
{
    Q_OBJECT

public:
    explicit BlockedUsers(std::shared_ptr<brevont::domain::ServerGateway> gateway);
    ~BlockedUsers() override;

    void block(brevont::domain::UserId userId, const QString& nickname);
    void unblock(brevont::domain::UserId userId);
    bool isBlocked(brevont::domain::UserId userId) const;
    bool isEmpty() const;
    // Ascending user ids.
    std::map<brevont::domain::UserId, QString> users() const;
    // At sign-out: every former entry is announced as unblocked.
    void clear();

signals:
    void changed();
    void userBlocked(brevont::domain::UserId userId);
    void userUnblocked(brevont::domain::UserId userId);

private:
    friend class BlockedUsersPrivate;
    std::unique_ptr<BlockedUsersPrivate> d;
};

} // namespace core
