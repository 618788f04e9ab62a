#pragma once

#include "domain/UserId.h"

#include <QtCore/QObject>
#include <QtCore/QVector>

#include <memory>

namespace brevont::domain {

class RoomMember;

// The members of one joined room (a room session), as far as pictures need them.
class RoomMemberList : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~RoomMemberList() override;

    // Null when the room has no member with that id.
    virtual std::shared_ptr<RoomMember> member(UserId userId) const = 0;

signals:
    void membersJoined(const QVector<qint32>& userIds);
};

} // namespace brevont::domain
