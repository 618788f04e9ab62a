#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace brevont::domain::rooms {

// What creating a private room needs; the caller numbers its own requests.
struct CreateRequest
{
    QString name;
    std::optional<QString> lockword; // present only when the user entered a password
    uint requestId = 0;
};

// status: 0 created; 1 to 4 the refusals the caller tells apart; 5 anything else.
struct CreateResponse
{
    int status = 5;
    std::optional<QString> joinToken;
    std::optional<QString> errorMessage;
    std::optional<int> privateId;
};

struct RoomInfo
{
    QString name;
    int privateId = 0;
    QString joinToken;
    std::optional<QString> profilePictureName;
    std::optional<int> memberCount;
    std::optional<int> publisherCount;
    std::optional<QString> ownerNickname;
    std::optional<int> ownerId;
    bool isLocked = false;
};

struct RegenerateJoinTokenResponse
{
    bool success = false;
    int privateId = 0;
    std::optional<QString> joinToken; // the new token
    std::optional<QString> errorMessage;
};

struct DeleteRoomResponse
{
    bool success = false;
    int privateId = 0;
    std::optional<QString> errorMessage;
};

struct GetPasswordResponse
{
    bool success = false;
    int privateId = 0;
    QString password;
    std::optional<QString> errorMessage;
};

struct ClearPasswordResponse
{
    bool success = false;
    int privateId = 0;
    std::optional<QString> errorMessage;
};

// status: 0 updated; 1 the password was not accepted; 2 anything else.
struct AdminUpdateResponse
{
    int status = 2;
    int privateId = 0;
    std::optional<QString> name; // the server does not send the stored name back; stays empty
    std::optional<QString> errorMessage;
};

struct ClearRoomHistoryResponse
{
    bool success = false;
    std::optional<QString> errorMessage;
};

} // namespace brevont::domain::rooms

Q_DECLARE_METATYPE(brevont::domain::rooms::CreateRequest)
Q_DECLARE_METATYPE(brevont::domain::rooms::CreateResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::RoomInfo)
Q_DECLARE_METATYPE(brevont::domain::rooms::RegenerateJoinTokenResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::DeleteRoomResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::GetPasswordResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::ClearPasswordResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::AdminUpdateResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::ClearRoomHistoryResponse)
