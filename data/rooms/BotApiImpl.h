/*
 * Declares the bot service that answers synchronously from the room manager's sessions. Each
 * request returns a result carrying either success or one of the four error texts below, while the
 * room signals inherited from the interface are driven by the private object.
 */
#pragma once

#include "domain/rooms/BotApi.h"

#include <memory>

namespace core::rooms {
class Manager;
} // namespace core::rooms

namespace brevont::data {

class BotApiImplPrivate;

// The bot service over the room manager and its sessions. Keeps no state besides its connections.
class BotApiImpl : public domain::BotApi
{
    Q_OBJECT

public:
    // The manager is not owned and must outlive this object.
    explicit BotApiImpl(core::rooms::Manager* manager);
    ~BotApiImpl() override;

    domain::BotResult<> sendMessage(domain::RoomId roomId, const QString& text) override;
    domain::BotResult<> startTalking(domain::RoomId roomId) override;
    domain::BotResult<> stopTalking(domain::RoomId roomId) override;
    domain::BotResult<bool> isTalking(domain::RoomId roomId, int userId) override;
    domain::BotResult<bool> isAskingForMic(domain::RoomId roomId, int userId) override;
    // Needs only an existing session, unlike the other requests that take a room, which need a
    // fully joined one.
    domain::BotResult<QString> roomName(domain::RoomId roomId) override;
    domain::BotResult<QVector<domain::RoomId>> joinedRooms() override;
    domain::BotResult<QVector<QPair<QString, QString>>> chatMessages(domain::RoomId roomId) override;
    domain::BotResult<QVector<QPair<QString, int>>> members(domain::RoomId roomId) override;
    domain::BotResult<> bounceUser(domain::RoomId roomId, int userId, const QString& reason) override;
    domain::BotResult<> removeMicrophone(domain::RoomId roomId, int userId) override;
    domain::BotResult<> sendStaticMessage(domain::RoomId roomId, const QString& text) override;

    // Public so that callers can compare a result's error with the exact text; the references stay
    // valid until the program ends.
    static const QString& roomNotFoundError();
    static const QString& noAudioChannelError();
    static const QString& notAnAdminError();
    static const QString& userNotFoundError();

private:
    friend class BotApiImplPrivate;
    std::unique_ptr<BotApiImplPrivate> d;
};

} // namespace brevont::data
