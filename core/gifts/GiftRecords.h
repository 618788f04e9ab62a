#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QMetaType>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>

#include <optional>

namespace core::gifts {

// One gift event as the gift listener hands it out. Receivers switch on `kind` and then treat the
// record as that kind; records are not changed after they were handed out.
struct BaseGift
{
    enum Kind { UserToMe = 0, MeToUser = 1, UserToUser = 2, UserToRoom = 3 };

    virtual ~BaseGift() = default;

    const qint32 kind;
    qint32 giftId = 0;
    QString giftName;
    QPixmap image;
    brevont::domain::UserId senderUserId = 0;
    QString senderUsername;
    bool hasAnimation = false;
    // The gift catalogue knows the gift id.
    bool knownGift = false;
    // -1 when the event carried none.
    qint32 vgiftCredits = -1;
    // Only a server number above 0.
    std::optional<brevont::domain::ServerMessageId> messageId;

protected:
    explicit BaseGift(qint32 giftKind)
        : kind(giftKind)
    {
    }
};

struct UserToMeGift : BaseGift
{
    UserToMeGift()
        : BaseGift(UserToMe)
    {
    }
    QString messageText;
};

struct MeToUserGift : BaseGift
{
    MeToUserGift()
        : BaseGift(MeToUser)
    {
    }
    brevont::domain::UserId receiverUserId = 0;
    QString receiverUsername;
};

struct UserToUserGift : BaseGift
{
    UserToUserGift()
        : BaseGift(UserToUser)
    {
    }
    brevont::domain::UserId receiverUserId = 0;
    QString receiverUsername;
    brevont::domain::RoomId roomId;
    // Seconds since the epoch (UTC) when the record was made.
    qint64 receivedAt = 0;
};

struct UserToRoomGift : BaseGift
{
    UserToRoomGift()
        : BaseGift(UserToRoom)
    {
    }
    brevont::domain::RoomId roomId;
    QString messageText;
};

} // namespace core::gifts

Q_DECLARE_METATYPE(QSharedPointer<core::gifts::BaseGift>)
