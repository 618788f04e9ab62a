/*
 * Holds the listener's list of admin rooms and the slots that keep it in step with each joined
 * session.
 */
#pragma once

#include "ui/system_menu/RoomMyAdminStatusListener.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui {

class RoomMyAdminStatusListenerPrivate : public QObject
{
    Q_OBJECT

public:
    RoomMyAdminStatusListenerPrivate(RoomMyAdminStatusListener* q, core::rooms::Manager* roomsManager);

    void onRoomJoined(const core::rooms::Id& roomId);
    // Also called directly by onRoomJoined() when the session is already fully joined.
    void onFullyJoined(core::rooms::Session* session);
    void onConnectionLost(core::rooms::Session* session);

    RoomMyAdminStatusListener* q;
    QPointer<core::rooms::Manager> roomsManager;
    // Holds each room at most once, since a lost connection removes a single entry.
    QList<core::rooms::Id> adminRooms;
};

} // namespace ui
