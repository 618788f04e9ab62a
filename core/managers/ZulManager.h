#pragma once

#include "core/IZul.h"
#include "core/globals/ZulStatus.h"
#include "domain/UserId.h"
#include "domain/session/SessionEnums.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <memory>
#include <tuple>
#include <vector>

namespace brevont::domain {
class ContactSource;
class ServerGateway;
} // namespace brevont::domain
namespace brevont::domain::im {
class RecentConversationsRepository;
class UnreadConversations;
} // namespace brevont::domain::im
namespace core {
class MyUserInfo;
class SessionState;
class UsersInfoCache;
} // namespace core
namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers
namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::managers {

class ZulManagerPrivate;

// The users the client knows, each once: contacts of the server list, partners of recent
// conversations and hits of the contact search, kept current from the server's events.
class ZulManager : public QObject
{
    Q_OBJECT

public:
    using SearchHits = QVector<std::tuple<int, QString, brevont::domain::UserOnlineStatus>>;

    ZulManager(MyUserInfo* myUserInfo, SessionState* sessionState,
        std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<brevont::domain::im::RecentConversationsRepository> recentConversations,
        std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations,
        std::unique_ptr<UsersInfoCache> usersInfoCache);
    // Without session, recents and the persistent cache (tests, tools); user information from
    // `userInfoQuery`, else from the service locator.
    ZulManager(
        std::shared_ptr<brevont::domain::ServerGateway> gateway, helpers::UserInfoQuery* userInfoQuery);
    ZulManager(MyUserInfo* myUserInfo, SessionState* sessionState,
        std::shared_ptr<brevont::domain::ServerGateway> gateway, helpers::UserInfoQuery* userInfoQuery);
    ~ZulManager() override;

    // User information for look-ups; null takes the service locator's.
    void setUserInfoQuery(helpers::UserInfoQuery* userInfoQuery);

    // Null when the user is not known.
    QSharedPointer<IZul> findZul(int userId) const;
    std::vector<QSharedPointer<IZul>> zuls() const;
    // The same list as a vector of the list rows' type.
    QVector<QSharedPointer<IZul>> users() const;

    // Server-list requests; the list changes when the server answers.
    void watchUser(int userId);
    void addBuddyByInviteCode(const QString& code);
    void forgetUser(int userId);
    // Older names of the two requests above.
    void addZulByInviteCode(const QString& code) { addBuddyByInviteCode(code); }
    void removeZul(int userId) { forgetUser(userId); }

    void touchRecent(int userId, const QString& nickname);
    void addServiceZul(int userId, const QString& nickname, const QColor& color);
    QVector<duzi::base::Reply<int>*> queryUsers(const QVector<int>& userIds);
    duzi::base::Reply<int>* queryUser(int userId);
    void clearRecents();
    // True from the contact list the service sends after a sign-in until it says the sign-in's status
    // changes are complete: the status changes meanwhile are the contacts' starting states, no news.
    bool receivesSignInStates() const;
    void removeFromRecents(int userId);
    void search(const QString& text);
    void clearSearchResults();
    duzi::base::Reply<SearchHits>* searchUsers(const QString& text);

    // The contact list as the picture providers see it.
    brevont::domain::ContactSource* contactSource() const;

    // Adds or updates a user with these roles (tests and stand-ins of other subsystems).
    void addUser(brevont::domain::UserId userId, const QString& nickname, int roles);

signals:
    void buddyStatusChanged(int userId, globals::ZulStatus oldStatus, globals::ZulStatus newStatus);
    void buddiesAdded(const QVector<qint32>& buddies);
    void buddyRemoved(int userId);
    // The last of the sign-in's starting states has come (or the session ended before it did).
    void signInStatesEnded();
    void contactRemovedFromRecents(int userId);
    void searchFailed();
    void searchFinished();

private:
    friend class ZulManagerPrivate;
    std::unique_ptr<ZulManagerPrivate> d;
};

} // namespace core::managers
