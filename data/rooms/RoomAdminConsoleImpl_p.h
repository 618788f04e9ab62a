/*
 * Holds the working state of one room's admin console: the services it talks to, the lists and
 * flags known so far, and a pointer back to the public object. Being a QObject, it can receive
 * signals itself, and its connections end when it is destroyed. The fields are public because the
 * console reaches them directly through its private pointer.
 */
#pragma once

#include "data/rooms/RoomAdminConsoleImpl.h"

#include <QObject>

#include <map>

namespace brevont::data {

class RoomAdminConsoleImplPrivate : public QObject
{
    Q_OBJECT

public:
    RoomAdminConsoleImplPrivate(RoomAdminConsoleImpl* q, domain::RoomId roomId,
        std::shared_ptr<domain::ServerGateway> gateway,
        std::shared_ptr<core::helpers::UserInfoQuery> userInfoQuery);

    void connectGateway();
    // The parameter hides the field of the same name, so this-> is needed; without it the id would
    // be compared with itself.
    bool isThisRoom(const domain::RoomId& roomId) const { return roomId == this->roomId; }
    void removeRecentEntry(domain::UserId userId);
    void appendRecent(const domain::admin::UserInfo& user);
    void confirmPromotion(domain::UserId userId);
    void setAdminLevel(domain::UserId userId, qint32 level, const char* missingWarning);

    // Not owned. The public object owns this one, so the plain pointer must not be used to delete
    // it.
    RoomAdminConsoleImpl* q;
    std::shared_ptr<domain::ServerGateway> gateway;
    std::shared_ptr<core::helpers::UserInfoQuery> userInfoQuery;
    // Fixed at construction: one console serves one room for its whole life.
    const domain::RoomId roomId;
    std::vector<domain::admin::UserInfo> recents;
    std::vector<domain::admin::UserInfo> members;
    std::vector<domain::admin::UserInfo> bounced;
    std::vector<domain::admin::UserInfo> banned;
    std::vector<domain::admin::AdminUserInfo> admins;
    // Flags start false and the numbers below at zero, so state not yet received looks the same as
    // a setting that is off.
    bool isAutoRestrictEnabled = false;
    bool isWebcamRestrictEnabled = false;
    bool isTextRestrictEnabled = false;
    domain::RoomProtectedModeParams protectedModeParams;
    qint32 micTimerDuration = 0;
    qint32 maxBanCount = 0;
    bool superAdminsAllowedToManageAdmins = false;
    std::map<int, QString> pendingAdminNicknames;
    bool isPresentationModeAllowed = false;
    bool isPresentationModeActive = false;
    bool isClearRoomHistoryAllowed = false;
    bool isHistoryModeChangeAllowed = false;
    bool isDeleteAllMessagesFromUserAllowed = false;
    bool isRoomHistoryEnabled = false;
    bool isClearingRoomChatHistory = false;
    int presenterMicDelayMs = 500;
};

} // namespace brevont::data
