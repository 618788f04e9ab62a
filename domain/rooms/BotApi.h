#pragma once

#include "domain/RoomId.h"

#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <optional>

namespace brevont::domain {

// The answer of a bot request: on failure `error` holds a fixed English message and `value` stays
// default-constructed.
template <typename T = void> struct BotResult
{
    bool success = false;
    std::optional<QString> error;
    T value {};
};

template <> struct BotResult<void>
{
    bool success = false;
    std::optional<QString> error;
};

// What external room bots may do in the rooms the user has joined. Every operation names its room,
// answers at once and never throws. GUI thread only.
class BotApi : public QObject
{
    Q_OBJECT

public:
    BotApi() = default;
    ~BotApi() override = default;

    virtual BotResult<> sendMessage(RoomId roomId, const QString& text) = 0;
    virtual BotResult<> startTalking(RoomId roomId) = 0;
    virtual BotResult<> stopTalking(RoomId roomId) = 0;
    virtual BotResult<bool> isTalking(RoomId roomId, int userId) = 0;
    virtual BotResult<bool> isAskingForMic(RoomId roomId, int userId) = 0;
    virtual BotResult<QString> roomName(RoomId roomId) = 0;
    virtual BotResult<QVector<RoomId>> joinedRooms() = 0;
    // (sender nickname, text) of every text message, in chat-log order.
    virtual BotResult<QVector<QPair<QString, QString>>> chatMessages(RoomId roomId) = 0;
    // (nickname, user id): the signed-in user first, then the others in member-list order.
    virtual BotResult<QVector<QPair<QString, int>>> members(RoomId roomId) = 0;
    virtual BotResult<> bounceUser(RoomId roomId, int userId, const QString& reason) = 0;
    virtual BotResult<> removeMicrophone(RoomId roomId, int userId) = 0;
    virtual BotResult<> sendStaticMessage(RoomId roomId, const QString& text) = 0;

signals:
    // A room's member list is complete (again).
    void roomJoined(brevont::domain::RoomId roomId);
    void roomExited(brevont::domain::RoomId roomId);
    void currentUserChanged(QString nickname);
};

} // namespace brevont::domain
