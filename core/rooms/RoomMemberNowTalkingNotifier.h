#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

namespace core::rooms {

class RoomMemberNowTalkingNotifierPrivate;
class Session;

// Tells a video tile when the one user it shows starts and stops talking in one room.
class RoomMemberNowTalkingNotifier : public QObject
{
    Q_OBJECT

public:
    // Finds the session of a room; null when the user is not in it.
    using SessionLookup = std::function<QSharedPointer<Session>(const Id&)>;

    // Sessions come from the room manager of the service locator.
    explicit RoomMemberNowTalkingNotifier(QObject* parent = nullptr);
    RoomMemberNowTalkingNotifier(SessionLookup lookup, QObject* parent = nullptr);
    ~RoomMemberNowTalkingNotifier() override;

    // Ends any previous binding as reset() does; a room without a session leaves it unbound.
    void setMember(const Id& roomId, int userId);
    void reset();
    bool isEmpty() const;
    bool isTalking() const;

signals:
    void startedTalking();
    void stoppedTalking();

private:
    friend class RoomMemberNowTalkingNotifierPrivate;
    std::unique_ptr<RoomMemberNowTalkingNotifierPrivate> d;
};

} // namespace core::rooms
