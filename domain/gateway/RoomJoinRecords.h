#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MemberData.h"
#include "domain/gateway/MessageIds.h"
#include "domain/gateway/RoomFeatureRecords.h"
#include "domain/gateway/RoomListRecords.h"

#include <QMetaType>
#include <QString>
#include <QVector>

#include <optional>

namespace brevont::domain {

// A join request the server refused.
struct RoomJoinFailure
{
    enum Kind : int {
        Banned = 0,
        Bounced = 1,
        WrongPassword = 2,
        Other = 3,
    };

    RoomId roomId;
    int kind = Other;
    QString message;
    // The server's failure code text.
    QString code;
};

// Another user invites us into a room.
struct RoomInvitation
{
    QString inviterName;
    int inviterId = 0;
    RoomInfoModel room;
};

// The server's answer to a join: the room as we entered it.
struct RoomJoinData
{
    RoomId roomId;
    int answerField4 = 0;
    int answerField5 = 0;
    bool answerFlag6 = false;
    QString name;
    // Rating letter: "G", "R" or "A".
    QString rating;
    QString profilePictureName;
    int answerField13 = 0;
    bool answerFlag20 = false;
    bool isAdmin = false;
    bool isInvisible = false;
    QString ownerNickname;
    int ownerId = 0;
    int audioParameterA = 1;
    // How many members may speak at the same time; at least 1.
    int audioChannelCount = 0;
    int audioParameterB = 0;
    // Non-empty when the room keeps a chat history.
    QString chatHistoryToken;
    int micTimerDuration = 0;
    bool restrictionFlag4 = false;
    bool restrictionFlag2 = false;
    // A FeaturedMode value.
    int featuredMode = 0;
    std::optional<int> presenterId;
    std::optional<QString> presenterName;
    std::optional<YouTubeVideo> youTubeVideo;
};

struct PublicRoomPasswordRequiredData
{
    RoomId roomId;
};

struct PrivateRoomPasswordRequiredData
{
    // Holds the private id when the server named one, else empty.
    RoomId roomId;
    QString serverText;
};

// One part of a room's member list; the part with listCompleted set closes it.
struct MemberListData
{
    RoomId roomId;
    QVector<RoomMemberData> members;
    bool listCompleted = false;
};

struct MemberJoinedData
{
    RoomId roomId;
    RoomMemberData member;
};

struct MemberLeftData
{
    RoomId roomId;
    int userId = 0;
};

// Changed values of a joined room; each member is set exactly when the server sent it.
struct RefreshRoomInfoData
{
    RoomId roomId;
    std::optional<QString> text5;
    std::optional<QString> text8;
    std::optional<QString> profilePictureName;
    std::optional<int> audioParameterA;
    std::optional<int> audioChannelCount;
    std::optional<int> audioParameterB;
    std::optional<int> micTimerDuration;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::RoomJoinFailure)
Q_DECLARE_METATYPE(brevont::domain::RoomInvitation)
Q_DECLARE_METATYPE(brevont::domain::RoomJoinData)
Q_DECLARE_METATYPE(brevont::domain::PublicRoomPasswordRequiredData)
Q_DECLARE_METATYPE(brevont::domain::PrivateRoomPasswordRequiredData)
Q_DECLARE_METATYPE(brevont::domain::MemberListData)
Q_DECLARE_METATYPE(brevont::domain::MemberJoinedData)
Q_DECLARE_METATYPE(brevont::domain::MemberLeftData)
Q_DECLARE_METATYPE(brevont::domain::RefreshRoomInfoData)
