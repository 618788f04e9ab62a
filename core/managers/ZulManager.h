#pragma once

#include "core/IZul.h"
#include "domain/UserId.h"
#include "domain/session/SessionEnums.h"

#include <QObject>
#include <QVector>

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain
namespace core {
class MyUserInfo;
class SessionState;
} // namespace core
namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers
namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::managers {

class ZulManagerPrivate;

// The users the client knows by role (contacts, recent conversations, search results) and the
// contact requests of the chat protocol.
class ZulManager : public QObject
{
    Q_OBJECT

public:
    ZulManager(
        std::shared_ptr<brevont::domain::ServerGateway> gateway, helpers::UserInfoQuery* userInfoQuery);
    // With the session: presence changes are announced while signed in, and the list empties at
    // sign-out.
    ZulManager(MyUserInfo* myUserInfo, SessionState* sessionState,
        std::shared_ptr<brevont::domain::ServerGateway> gateway, helpers::UserInfoQuery* userInfoQuery);
    ~ZulManager() override;

    // Null when the user is not known.
    std::shared_ptr<IZul> findZul(brevont::domain::UserId userId) const;
    // Learns the user from the user-information service as a recent conversation; succeeds when the
    // user is known afterwards.
    duzi::base::Reply<int>* queryUser(brevont::domain::UserId userId);
    // Adds or updates a user with these roles (bits of IZul::Role added to the known ones).
    void addUser(brevont::domain::UserId userId, const QString& nickname, int roles);

    void watchUser(brevont::domain::UserId userId);
    void addZulByInviteCode(const QString& code);
    void removeZul(brevont::domain::UserId userId);
    void removeFromRecents(brevont::domain::UserId userId);
    // Asks the service's user search for the pattern.
    void searchUsers(const QString& pattern);
    QVector<std::shared_ptr<IZul>> users() const;

signals:
    void buddyStatusChanged(
        int userId, brevont::domain::UserOnlineStatus oldStatus, brevont::domain::UserOnlineStatus newStatus);
    void buddiesAdded(const QVector<brevont::domain::UserId>& userIds);
    void contactRemovedFromRecents(brevont::domain::UserId userId);
    void buddyRemoved(int userId);
    // The role bits of a known user changed.
    void roleChanged(brevont::domain::UserId userId);

private:
    std::unique_ptr<ZulManagerPrivate> d;
};

} // namespace core::managers
