// The room session's locked rooms, refused joins and removal from the room.

#include "core/rooms/Session.h"
#include "core/rooms/Session_p.h"

#include "core/rooms/Info.h"
#include "domain/gateway/RoomAdminRecords.h"
#include "domain/gateway/RoomJoinRecords.h"

#include <QDebug>
#include <QTimer>

namespace core::rooms {

// Makes no gateway call itself: it keeps the password in the session, updates the remembered one
// and asks for the join by signal.
void Session::joinWithPassword(const QString& password, bool remember)
{
    // Set before the signal, so a directly connected slot already finds the new password.
    d->password = password;
    // Not remembering also forgets a password remembered before.
    if (d->services.storeRoomPassword)
        d->services.storeRoomPassword(d->info->id(), remember ? password : QString());
    emit joinRoomWithPasswordRequested();
}

bool Session::wasBanned() const
{
    return d->wasBanned;
}

bool Session::wasBounced() const
{
    return d->wasBounced;
}

// The group id goes into the room info before the signal, so whoever asks for the password sees it
// there.
void Session::onPublicRoomPasswordRequired(const brevont::domain::PublicRoomPasswordRequiredData& data)
{
    d->info->setGroupId(data.roomId.groupId());
    emit passwordVerificationRequested();
}

void Session::onPrivateRoomPasswordRequired(const brevont::domain::PrivateRoomPasswordRequiredData& data)
{
    Q_UNUSED(data)
    // A private room is joined by its private id: the record names the same room.
    emit passwordVerificationRequested();
}

// A wrong password keeps the session and asks again; a bounce or ban sets its flag, signals and
// leaves. Other reasons depend on how far the join got.
void Session::onFailedToJoinRoom(const brevont::domain::RoomJoinFailure& failure)
{
    using brevont::domain::RoomJoinFailure;
    qDebug() << "Join refused, roomId:" << d->info->id() << "reason:" << failure.kind;
    switch (failure.kind) {
    case RoomJoinFailure::WrongPassword:
        // A wrong remembered password is not sent again after the next start.
        if (d->services.storeRoomPassword)
            d->services.storeRoomPassword(d->info->id(), QString());
        // With the default wrongPasswordDelayMs of 3000 the signal comes three seconds after the
        // refusal. d is the timer's context object, so the call is dropped if the session's
        // private part is destroyed first.
        QTimer::singleShot(
            d->services.wrongPasswordDelayMs, d.get(), [this] { emit passwordVerificationFailed(); });
        return;
    case RoomJoinFailure::Bounced:
        // The flag comes before the signal, so a slot calling wasBounced() gets true.
        d->wasBounced = true;
        emit youWereBounced(QString());
        leave();
        return;
    case RoomJoinFailure::Banned:
        d->wasBanned = true;
        emit youWereBanned(QString());
        leave();
        return;
    default:
        // A fully joined room stays open and gets only a chat log line; before that, the failure
        // ends the join.
        if (d->joinState == FullyJoined) {
            d->addServerWarning(failure.message);
            return;
        }
        emit joinRoomFailedByOtherReason(failure.message);
        leave();
        return;
    }
}

void Session::onYouWereBanned(const brevont::domain::YouWereBannedData& data)
{
    d->wasBanned = true;
    emit youWereBanned(data.adminName());
    leave();
}

void Session::onYouWereBounced(const brevont::domain::YouWereBouncedData& data)
{
    d->wasBounced = true;
    emit youWereBounced(data.adminName());
    leave();
}

// Sets neither wasBanned nor wasBounced, so those getters don't report a kick.
void Session::onYouWereKickedWithMessage(const brevont::domain::YouWereKickedWithMessageData& data)
{
    emit youWereKickedWithMessage(data.message);
    leave();
}

} // namespace core::rooms
