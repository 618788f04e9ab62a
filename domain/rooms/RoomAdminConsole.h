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
