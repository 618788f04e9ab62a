/*
 * Creates the room's admin console through an optional factory and feeds it from the session's
 * signals about joined members, departures and presentation mode. The console is the context
 * object of those connections, so they end with it. Its request to close the room goes the other
 * way, into Session::close(). The signal reports only changes, so the current presentation mode is
 * pushed once at the end.
 */
#include "core/rooms/Session.h"
#include "core/rooms/Session_p.h"

#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "domain/rooms/RoomAdminConsole.h"

#include <QTimer>

namespace core::rooms {

void SessionPrivate::createAdminConsole()
{
    if (!services.adminConsoleFactory)
        return;
    adminConsole = services.adminConsoleFactory->create(info->id());
    if (!adminConsole)
        return;
    brevont::domain::RoomAdminConsole* console = adminConsole.get();
    connect(q, &Session::membersJoined, console, [this, console](const QVector<qint32>& userIds) {
        QVector<brevont::domain::admin::UserInfo> joined;
        joined.reserve(userIds.size());
        for (qint32 uid : userIds) {
            if (const QSharedPointer<IMember> m = q->member(uid))
                joined.append({ uid, m->nickname() });
        }
        console->addMembers(joined);
    });
    connect(q, &Session::presentationModeChanged, console,
        [this, console] { console->setPresentationModeActive(presentationMode); });
    connect(q, &Session::memberExited, console,
        [console](const QSharedPointer<IMember>& m) { console->removeMember(m->uid()); });
    // The handler is stored in the console's own connection, so a strong pointer captured there
    // would keep the console alive through itself.
    std::weak_ptr<brevont::domain::RoomAdminConsole> weak = adminConsole;
    connect(console, &brevont::domain::RoomAdminConsole::closeRoomRequested, this, [this, weak] {
        // Closing drops the console while it is still emitting: release it on a later turn.
        std::shared_ptr<brevont::domain::RoomAdminConsole> keep = weak.lock();
        q->close();
        if (keep)
            QTimer::singleShot(0, this, [keep = std::move(keep)]() mutable { keep.reset(); });
    });
    console->setPresentationModeActive(presentationMode);
}

} // namespace core::rooms
