#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QMetaType>
#include <QString>

namespace brevont::domain {

// Where the room's voice server is, for the first connection.
struct AudioConnectIpAndPortData
{
    RoomId roomId;
    QString ip;
    int port = 0;
};

// Where the room's voice moved to.
struct AudioReconnectIpAndPortData
{
    RoomId roomId;
    QString ip;
    int port = 0;
};

// The room-wide speaking setting: when restricted, every member but exceptUserId is restricted.
struct RoomMassRestrictData
{
    RoomId roomId;
    UserId exceptUserId = 0;
    bool restricted = false;
};

// A member lost the right to speak.
struct RoomMemberRestrictData
{
    RoomId roomId;
    UserId userId = 0;
};

// A member was given the right to speak.
struct RoomMemberUnrestrictData
{
    RoomId roomId;
    UserId userId = 0;
};

// A member asks for the microphone.
struct MemberMicRequestData
{
    RoomId roomId;
    UserId userId = 0;
    // Kept by the microphone queue with the member's request.
    qint64 queueValue = 0;
};

struct MemberMicRequestCancelData
{
    RoomId roomId;
    UserId userId = 0;
};

// A member's camera publishing changed.
struct RoomPublisherChangedData
{
    RoomId roomId;
    UserId userId = 0;
    bool isPublishing = false;
    bool flag7 = false;
};

struct MemberMuteStateChangedData
{
    RoomId roomId;
    UserId userId = 0;
    bool muted = false;
};

// An admin asks the own user to mute the microphone.
struct AdminMuteMicRequestData
{
    RoomId roomId;
    QString text;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::AudioConnectIpAndPortData)
Q_DECLARE_METATYPE(brevont::domain::AudioReconnectIpAndPortData)
Q_DECLARE_METATYPE(brevont::domain::RoomMassRestrictData)
Q_DECLARE_METATYPE(brevont::domain::RoomMemberRestrictData)
Q_DECLARE_METATYPE(brevont::domain::RoomMemberUnrestrictData)
Q_DECLARE_METATYPE(brevont::domain::MemberMicRequestData)
Q_DECLARE_METATYPE(brevont::domain::MemberMicRequestCancelData)
Q_DECLARE_METATYPE(brevont::domain::RoomPublisherChangedData)
Q_DECLARE_METATYPE(brevont::domain::MemberMuteStateChangedData)
Q_DECLARE_METATYPE(brevont::domain::AdminMuteMicRequestData)
