#pragma once

#include "domain/RoomId.h"

#include <QtCore/QObject>

#include <memory>

namespace brevont::domain {

class RoomMemberList;

// What the picture info providers need of the room manager.
class JoinedRoomSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~JoinedRoomSource() override;

    // The session of the joined room with that id, or null.
    virtual std::shared_ptr<RoomMemberList> findSession(const RoomId& roomId) const = 0;

signals:
    void roomJoined(brevont::domain::RoomId roomId);
};

} // namespace brevont::domain
