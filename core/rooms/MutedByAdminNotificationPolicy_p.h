#pragma once

#include "core/rooms/MutedByAdminNotificationPolicy.h"

#include <QTimer>

namespace core::rooms {

class MutedByAdminNotificationPolicyPrivate : public QObject
{
public:
    MutedByAdminNotificationPolicyPrivate(MutedByAdminNotificationPolicy* q, QSharedPointer<Session> session);

    void hide();

    MutedByAdminNotificationPolicy* q;
    QSharedPointer<Session> session;
    bool shown = false;
    QTimer hideTimer;
};

} // namespace core::rooms
