#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"

#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

namespace brevont::domain {

// The administration of one room the user joined as an admin. The rooms core tells it who is in
// the room and uses the operations a room bot may use; the console's own state and server events
// come with the admin console itself.
class RoomAdminConsole : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~RoomAdminConsole() override = default;

    virtual void setPresentationMode(bool on) = 0;
    virtual void addMembers(const QVector<QPair<UserId, QString>>& members) = 0;
    virtual void removeMember(UserId userId) = 0;
    virtual void setYouTubeFeaturedMode() = 0;
    virtual void setStandardFeaturedMode() = 0;
    // Bounces the user; a reason that is not empty also goes out as a complaint about them.
    virtual void bounce(UserId userId, const QString& reason) = 0;
    virtual void takeMic(UserId userId) = 0;
    virtual void setStaticMessage(const QString& text) = 0;

    // Moderation of one member from the room window.
    virtual void restrictMember(UserId userId) = 0;
    virtual void unrestrictMember(UserId userId) = 0;
    virtual void muteMember(UserId userId) = 0;
    // Bounces the member; a reason that is not empty also goes out as a complaint.
    virtual void bounceMember(UserId userId, const QString& reason) = 0;
    virtual void removeFromMicQueue(UserId userId) = 0;
    virtual void moveUpInMicQueue(UserId userId) = 0;
    virtual void moveDownInMicQueue(UserId userId) = 0;
    virtual void moveToTopOfMicQueue(UserId userId) = 0;
    virtual void moveToBottomOfMicQueue(UserId userId) = 0;
    virtual void deleteAllMessagesFromUser(UserId userId) = 0;
    virtual void clearMicQueue() = 0;
    virtual void restrictAllSpeakers() = 0;
    // Makes the member the presenter and, shortly after, gives them the microphone.
    virtual void setPresenter(UserId userId) = 0;
    // As the server last said; false until it says.
    virtual bool isDeleteAllMessagesFromUserAllowed() const = 0;

signals:
    void closeRoomRequested();
};

class RoomAdminConsoleFactory
{
public:
    virtual ~RoomAdminConsoleFactory() = default;
    // A new console for every call; the factory keeps no reference.
    virtual std::shared_ptr<RoomAdminConsole> create(const RoomId& roomId) = 0;
};

} // namespace brevont::domain
