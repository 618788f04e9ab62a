#pragma once

#include "domain/rooms/RoomAdminConsole.h"

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace brevont::data {

class RoomAdminConsoleImplPrivate;

// The admin console of one room over the chat gateway: the requests the rooms core and room bots
// use, and the room's members as the session reports them.
class RoomAdminConsoleImpl : public domain::RoomAdminConsole
{
    Q_OBJECT

public:
    RoomAdminConsoleImpl(domain::RoomId roomId, std::shared_ptr<domain::ServerGateway> gateway);
    ~RoomAdminConsoleImpl() override;

    void setPresentationMode(bool on) override;
    void addMembers(const QVector<QPair<domain::UserId, QString>>& members) override;
    void removeMember(domain::UserId userId) override;
    void setYouTubeFeaturedMode() override;
    void setStandardFeaturedMode() override;
    void bounce(domain::UserId userId, const QString& reason) override;
    void takeMic(domain::UserId userId) override;
    void setStaticMessage(const QString& text) override;
    void restrictMember(domain::UserId userId) override;
    void unrestrictMember(domain::UserId userId) override;
    void muteMember(domain::UserId userId) override;
    void bounceMember(domain::UserId userId, const QString& reason) override;
    void removeFromMicQueue(domain::UserId userId) override;
    void moveUpInMicQueue(domain::UserId userId) override;
    void moveDownInMicQueue(domain::UserId userId) override;
    void moveToTopOfMicQueue(domain::UserId userId) override;
    void moveToBottomOfMicQueue(domain::UserId userId) override;
    void deleteAllMessagesFromUser(domain::UserId userId) override;
    void clearMicQueue() override;
    void restrictAllSpeakers() override;
    void setPresenter(domain::UserId userId) override;
    bool isDeleteAllMessagesFromUserAllowed() const override;

    bool isPresentationMode() const;
    // Nickname of a member the session reported; empty when none.
    QString memberNickname(domain::UserId userId) const;

private:
    std::unique_ptr<RoomAdminConsoleImplPrivate> d;
};

} // namespace brevont::data
