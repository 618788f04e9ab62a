// Live notifications on the simulated chat service: each user's two switches, the followees they
// turned off, and the "went live" notice to every follower.

#include "sim/core/ChatServer_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QHash>

namespace sim {

void ChatServerPrivate::onBlock(int c, const Session& s, int type, int targetUid, bool block)
{
    record(c, type, QStringLiteral("target %1").arg(targetUid));
    world.setBlocked(s.uid, targetUid, block);
    SvrBlockUIDStatus out;
    out.set_uid(targetUid);
    out.set_status(block ? 1 : 0);
    out.set_message(block ? "blocked" : "unblocked");
    emitEvent(c, out, Svr_BlockUIDStatus);
}

void ChatServerPrivate::onGetLiveNotifications(int c, const Session& s)
{
    record(c, Cli_GetLiveNotifications, QString());
    const auto settings = liveSettings.value(s.uid);
    WorldUser user;
    world.user(s.uid, &user);
    SvrLiveNotifications out;
    out.set_send_enabled(settings.send);
    out.set_receive_enabled(settings.receive);
    for (int uid : qAsConst(user.buddies)) {
        auto* entry = out.add_users();
        entry->set_uid(uid);
        entry->set_enabled(!settings.disabled.contains(uid));
    }
    emitEvent(c, out, Svr_LiveNotifications);
}

void ChatServerPrivate::onUpdateLiveNotification(int c, const Session& s, const CliUpdateLiveNotification& r)
{
    record(c, Cli_UpdateLiveNotification,
        QStringLiteral("target %1 enabled %2").arg(r.target_uid()).arg(r.enabled()));
    WorldUser user;
    world.user(s.uid, &user);
    auto& settings = liveSettings[s.uid];
    if (r.target_uid() == -1) {
        for (int uid : qAsConst(user.buddies)) {
            if (r.enabled())
                settings.disabled.remove(uid);
            else
                settings.disabled.insert(uid);
        }
        return;
    }
    if (!user.buddies.contains(r.target_uid())) {
        violation(ViolationKind::BadContactRequest, c, Cli_UpdateLiveNotification,
            QStringLiteral("%1 is not followed by %2").arg(r.target_uid()).arg(s.uid));
        return;
    }
    if (r.enabled())
        settings.disabled.remove(r.target_uid());
    else
        settings.disabled.insert(r.target_uid());
}

void ChatServerPrivate::onUpdateMasterLiveSwitch(
    int c, const Session& s, const CliUpdateMasterLiveNotificationsSwitch& r)
{
    record(c, Cli_UpdateMasterLiveNotificationsSwitch,
        QStringLiteral("send %1 receive %2")
            .arg(int(r.send_notifications_enabled()))
            .arg(int(r.receive_notifications_enabled())));
    auto& settings = liveSettings[s.uid];
    settings.send = r.send_notifications_enabled();
    settings.receive = r.receive_notifications_enabled();
}

QString ChatServer::pushWentLive(const QString& argument)
{
    const auto words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    WorldUser streamer;
    WorldRoom room;
    bool numeric = false;
    const int tableId = words.value(1).toInt(&numeric);
    if (words.size() != 2 || !numeric)
        return QStringLiteral("error: live takes a nickname and a table id");
    if (!d->world.userByNickname(words[0], &streamer))
        return QStringLiteral("error: no user \"%1\"").arg(words[0]);
    d->world.roomByTable(tableId, &room);
    int n = 0;
    for (const auto& [connection, s] : d->sessions) {
        WorldUser follower;
        if (!s.signedIn || !d->world.user(s.uid, &follower) || !follower.buddies.contains(streamer.uid))
            continue;
        SvrUserYouAreFollowingWentLive event;
        event.set_uid(streamer.uid);
        event.set_nickname(streamer.nickname.toStdString());
        event.set_table_id(tableId);
        if (!room.name.isEmpty())
            event.set_group_name(room.name.toStdString());
        d->emitEvent(connection, event, Svr_UserYouAreFollowingWentLive);
        ++n;
    }
    return QStringLiteral("%1 went live: told %2 session(s)").arg(streamer.nickname).arg(n);
}

QString ChatServer::pushContactStatus(const QString& argument)
{
    const QHash<QString, SvrBuddyState> states = { { QStringLiteral("online"), SvrBuddyState_Online },
        { QStringLiteral("away"), SvrBuddyState_Away }, { QStringLiteral("busy"), SvrBuddyState_Busy },
        { QStringLiteral("dnd"), SvrBuddyState_Dnd },
        { QStringLiteral("invisible"), SvrBuddyState_Invisible },
        { QStringLiteral("offline"), SvrBuddyState_Offline } };
    const auto words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString word = words.value(1);
    if (words.size() != 2 || (!states.contains(word) && word != QLatin1String("auto")))
        return QStringLiteral(
            "error: status takes a nickname and online, away, busy, dnd, invisible, offline or auto");
    WorldUser user;
    if (!d->world.userByNickname(words[0], &user))
        return QStringLiteral("error: no user \"%1\"").arg(words[0]);
    if (word == QLatin1String("auto"))
        d->presence.remove(user.uid);
    else
        d->presence.insert(user.uid, states.value(word));
    d->announcePresence(user.uid, -1);
    return QStringLiteral("%1 is %2").arg(user.nickname, word);
}

} // namespace sim
