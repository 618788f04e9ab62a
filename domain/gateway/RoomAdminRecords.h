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

    bool operator==(const RoomProtectedModeParams& other) const
    {
        return enabled == other.enabled && minutesInRoom == other.minutesInRoom
            && accountAgeDays == other.accountAgeDays;
    }
    bool operator!=(const RoomProtectedModeParams& other) const { return !(*this == other); }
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

struct AdminUserInfo
{
    UserId userId = 0;
    QString nickname;
    // 1 admin, 2 super admin; staff and owner levels kept as the server sends them.
    qint32 level = 0;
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
