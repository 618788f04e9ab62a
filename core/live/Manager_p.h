#pragma once

#include "core/live/Manager.h"

#include <QMap>
#include <QObject>
#include <QSet>

namespace core {
class IZul;
} // namespace core

namespace core::live {

class ManagerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ManagerPrivate(Manager* q);

    Followee makeFollowee(const IZul& contact) const;
    void onLiveNotificationsUpdated(
        bool send, bool receive, const std::vector<std::pair<brevont::domain::UserId, bool>>& users);
    void onBuddiesAdded(const QVector<brevont::domain::UserId>& userIds);
    void onRoleChanged(int userId);
    void onBuddyRemoved(int userId);
    void onLoggedOut();
    void removeFollowee(int userId);

    Manager* q;
    SessionState* sessionState = nullptr;
    managers::ZulManager* zulManager = nullptr;
    MyUserInfo* myUserInfo = nullptr;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    bool receiveSwitch = false;
    bool sendSwitch = false;
    // The state asked for at sign-in is on its way: what the user changes meanwhile was sent after
    // the question, so the answer, older than those changes, must not undo them.
    bool stateAsked = false;
    bool receiveChangedMeanwhile = false;
    bool sendChangedMeanwhile = false;
    bool allChangedMeanwhile = false;
    QSet<int> followeesChangedMeanwhile;
    QSet<int> disabledIds;
    QMap<int, Followee> followees;
};

} // namespace core::live
