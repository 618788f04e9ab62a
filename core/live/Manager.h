#pragma once

#include "core/live/Followee.h"
#include "core/rooms/Id.h"

#include <QObject>
#include <QVector>

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core {
class MyUserInfo;
class SessionState;
namespace managers {
class ZulManager;
} // namespace managers
} // namespace core

namespace core::live {

class ManagerPrivate;

// The buddies who can go live, the user's wish to hear about each of them, and the account's two
// live-notification switches, kept in step with the contact list and the chat server.
class Manager : public QObject
{
    Q_OBJECT

public:
    Manager(MyUserInfo* myUserInfo, SessionState* sessionState, managers::ZulManager* zulManager,
        std::shared_ptr<brevont::domain::ServerGateway> gateway);
    ~Manager() override;

    // Ascending user-id order.
    QVector<Followee> followees() const;
    bool receiveNotificationsSwitch() const;
    bool sendNotificationsSwitch() const;
    bool isFolloweeNotificationEnabled(int userId) const;

    void setReceiveNotificationsSwitch(bool enabled);
    void setSendNotificationsSwitch(bool enabled);
    void setFolloweeNotification(int userId, bool enabled);
    void setAllFolloweesNotifications(bool enabled);

signals:
    void followingUserWentLive(
        int uid, const QString& nickname, const core::rooms::Id& roomId, const QString& groupName);
    void followeesAdded(const QVector<core::live::Followee>& followees);
    void followeeRemoved(int userId);
    void followeesCleared();
    void notificationsChanged(const QVector<core::live::Followee>& followees);
    void receiveNotificationsSwitchChanged(bool enabled);
    void sendNotificationsSwitchChanged(bool enabled);

private:
    std::unique_ptr<ManagerPrivate> d;
    friend class ManagerPrivate;
};

} // namespace core::live
