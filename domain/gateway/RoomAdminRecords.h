#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QMetaType>
#include <QString>

namespace brevont::domain {

// Who may speak in a room in protected mode.
struct RoomProtectedModeParams
{
    bool enabled = false;
    // How many minutes a member must have been in the room.
    int minutesInRoom = 0;
    // How many days old a member's account must be.
    int accountAgeDays = 0;
};

struct YouWereBannedData
{
    RoomId roomId;
    // The server puts the acting admin's nickname here.
    QString reason;

    const QString& adminName() const { return reason; }
};

struct YouWereBouncedData
{
    RoomId roomId;
    // The server puts the acting admin's nickname here.
    QString reason;

    const QString& adminName() const { return reason; }
};

struct YouWereKickedWithMessageData
{
    RoomId roomId;
    QString message;
};
} // namespace brevont::domain

namespace brevont::domain::admin {

// Role of an admin in the console's admin list.
enum class AdminRole {
    None = 0,
    RoomAdmin = 1,
    RoomSuperAdmin = 2,
    ZulhelpRedAdmin = 3,
    FullRedAdmin = 4,
    RoomOwner = 10,
};

struct AdminUserInfo
{
    UserId userId = 0;
    QString nickname;
    AdminRole role = AdminRole::None;
};

struct UserInfo
{
    UserId userId = 0;
    QString nickname;
};

} // namespace brevont::domain::admin

Q_DECLARE_METATYPE(brevont::domain::RoomProtectedModeParams)
Q_DECLARE_METATYPE(brevont::domain::admin::AdminUserInfo)
Q_DECLARE_METATYPE(brevont::domain::admin::UserInfo)
Q_DECLARE_METATYPE(brevont::domain::YouWereBannedData)
Q_DECLARE_METATYPE(brevont::domain::YouWereBouncedData)
Q_DECLARE_METATYPE(brevont::domain::YouWereKickedWithMessageData)
