#pragma once

#include "domain/RoomId.h"
#include "domain/gateway/RoomJoinRecords.h"

#include <QObject>
#include <QString>

#include <vector>

namespace brevont::domain {

// The user's invitations to rooms, within the service's limits, and the invitations of others.
class RoomInvitesRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~RoomInvitesRepository() override;

    // How many users may be invited now; zero or less once the limits are used up.
    virtual qint32 remainingInvites() = 0;
    // Invites the first users of the list, as many as remainingInvites() allows.
    virtual void inviteUsers(const RoomId& roomId, const std::vector<qint32>& userIds, const QString& message)
        = 0;

signals:
    void roomInvitationReceived(brevont::domain::RoomInvitation invitation);
};

} // namespace brevont::domain
