#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QSet>
#include <QSharedPointer>

#include <memory>

namespace core {
class IZul;
} // namespace core
namespace core::managers {
class ZulManager;
} // namespace core::managers

namespace ui::contact_list {

class ZulManagerAdapterPrivate;

// Sorts the contact manager's users into the recent, online and offline sections of the contact list
// and reports every change of membership as a set of user ids.
class ZulManagerAdapter : public QObject
{
    Q_OBJECT

public:
    explicit ZulManagerAdapter(core::managers::ZulManager* zulManager);
    ~ZulManagerAdapter() override;

    QSet<brevont::domain::UserId> recentUsers() const;
    QSet<brevont::domain::UserId> onlineUsers() const;
    QSet<brevont::domain::UserId> offlineUsers() const;
    // Null when the contact manager does not know the user.
    QSharedPointer<core::IZul> zul(brevont::domain::UserId userId) const;

signals:
    void recentUsersAdded(const QSet<brevont::domain::UserId>& users);
    void recentUsersRemoved(const QSet<brevont::domain::UserId>& users);
    void onlineUsersAdded(const QSet<brevont::domain::UserId>& users);
    void onlineUsersRemoved(const QSet<brevont::domain::UserId>& users);
    void offlineUsersAdded(const QSet<brevont::domain::UserId>& users);
    void offlineUsersRemoved(const QSet<brevont::domain::UserId>& users);

private:
    std::unique_ptr<ZulManagerAdapterPrivate> d;
    friend class ZulManagerAdapterPrivate;
};

// The contact manager's record under the shared pointer the contact list holds; the manager's own
// reference is kept alive as long as the returned one.
QSharedPointer<core::IZul> sharedZul(const std::shared_ptr<core::IZul>& zul);
inline QSharedPointer<core::IZul> sharedZul(const QSharedPointer<core::IZul>& zul)
{
    return zul;
}

} // namespace ui::contact_list
