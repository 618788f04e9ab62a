// Live notifications on the simulated chat service: each user's two switches, the followees they
// turned off, and the "went live" notice to every follower.

#include "sim/core/ChatServer_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QHash>

#include <algorithm>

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

void ChatServerPrivate::onPrivacyChange(int c, const Session& s, const CliPrivacyChange& r)
{
    const QString letter = QString::fromStdString(r.privacy());
    record(c, Cli_PrivacyChange, QStringLiteral("privacy %1").arg(letter));
    // Only the four levels the client knows; anything else is refused by silence.
    if (letter != QLatin1String("A") && letter != QLatin1String("B") && letter != QLatin1String("T")
        && letter != QLatin1String("P"))
        return;
    privacyLetters.insert(s.uid, letter);
    SvrPrivacyChange out;
    out.set_privacy_level(letter.toStdString());
    emitEvent(c, out, Svr_PrivacyChange);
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

void ChatServerPrivate::onPrivacyCheck(int c, const Session& s, const CliPrivacyCheck& r)
{
    record(c, Cli_PrivacyCheck, QStringLiteral("target %1").arg(r.target_uid()));
    if (s.signedIn && r.target_uid() == s.uid) {
        violation(ViolationKind::BadContactRequest, c, Cli_PrivacyCheck,
            QStringLiteral("%1 checked its own privacy").arg(s.uid));
    }
    if (holdPrivacyChecks) {
        // The client merges checks for one user: a second one while the first waits is a fault.
        const QString key = QStringLiteral("%1/%2").arg(c).arg(r.target_uid());
        if (heldPrivacyChecks.contains(key)) {
            violation(ViolationKind::BadContactRequest, c, Cli_PrivacyCheck,
                QStringLiteral("second privacy check for %1 while the first is unanswered")
                    .arg(r.target_uid()));
        }
        heldPrivacyChecks.insert(key);
        return;
    }
    WorldUser target;
    const bool known = world.user(r.target_uid(), &target);
    SvrPrivacyCheckOut out;
    out.set_uid(r.target_uid());
    out.set_privacy_enabled(known && privateUsers.contains(target.uid) && !target.buddies.contains(s.uid));
    emitEvent(c, out, Svr_PrivacyCheckOut);
}

void ChatServerPrivate::onStatCounter(int c, const CliClientStatCounter& r)
{
    const QString counter = QString::fromStdString(r.counter());
    record(c, Cli_ClientStatCounter, counter);
    if (!counter.startsWith(QLatin1String("uuid=")))
        return;
    if (registrationCounters.contains(counter)) {
        violation(ViolationKind::BadContactRequest, c, Cli_ClientStatCounter,
            QStringLiteral("registration counter \"%1\" sent twice").arg(counter));
        return;
    }
    registrationCounters.insert(counter);
}

QString ChatServer::pushContactControl(const QString& verb, const QString& argument)
{
    const auto words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (verb == QLatin1String("search-hold")) {
        d->holdSearches = true;
        return QStringLiteral("user searches wait for search-release");
    }
    if (verb == QLatin1String("search-delay")) {
        bool numeric = false;
        const int ms = words.value(0).toInt(&numeric);
        if (words.size() != 1 || !numeric || ms < 0)
            return QStringLiteral("error: search-delay MS");
        d->searchDelayMs = ms;
        return QStringLiteral("user searches are answered after %1 ms").arg(ms);
    }
    if (verb == QLatin1String("search-release")) {
        // "[N]": the N oldest held answers, in the order of the requests, and the hold stays; without
        // N every held answer, and answers flow again from now on.
        bool numeric = false;
        const int count = words.value(0).toInt(&numeric);
        if (!words.isEmpty() && (!numeric || count < 0))
            return QStringLiteral("error: search-release [N]");
        const int n = numeric ? std::min(count, int(d->heldSearches.size())) : int(d->heldSearches.size());
        if (!numeric)
            d->holdSearches = false;
        const auto released = d->heldSearches.mid(0, n);
        d->heldSearches.remove(0, n);
        for (const auto& [connection, bytes] : released)
            d->deliver(connection, bytes);
        return QStringLiteral("%1 search answer(s) sent").arg(n);
    }
    if (verb == QLatin1String("privacy-hold")) {
        // "on|off": privacy checks wait unanswered while on.
        if (words.value(0) != QLatin1String("on") && words.value(0) != QLatin1String("off"))
            return QStringLiteral("error: privacy-hold on|off");
        d->holdPrivacyChecks = words[0] == QLatin1String("on");
        if (!d->holdPrivacyChecks)
            d->heldPrivacyChecks.clear();
        return QStringLiteral("privacy checks %1").arg(d->holdPrivacyChecks ? "wait" : "are answered");
    }
    WorldUser user;
    if (words.isEmpty() || !d->world.userByNickname(words[0], &user))
        return QStringLiteral("error: %1 takes a known nickname first").arg(verb);
    const QString value = words.value(1);
    if (verb == QLatin1String("privacy")) {
        if (value != QLatin1String("on") && value != QLatin1String("off"))
            return QStringLiteral("error: privacy NICK on|off");
        if (value == QLatin1String("on"))
            d->privateUsers.insert(user.uid);
        else
            d->privateUsers.remove(user.uid);
        return QStringLiteral("%1's privacy is %2").arg(user.nickname, value);
    }
    if (verb == QLatin1String("flair")) {
        if (value.isEmpty())
            return QStringLiteral("error: flair NICK ICON");
        d->flairs.insert(user.uid, value);
        int n = 0;
        for (const auto& [connection, s] : d->sessions) {
            WorldUser watcher;
            if (!s.signedIn || !d->world.user(s.uid, &watcher) || !watcher.buddies.contains(user.uid))
                continue;
            SvrFlairIconUpdate event;
            event.set_uid(user.uid);
            event.add_flair_icons()->set_icon_name(value.toStdString());
            d->emitEvent(connection, event, Svr_FlairIconUpdate);
            ++n;
        }
        return QStringLiteral("%1 wears %2: told %3 session(s)").arg(user.nickname, value).arg(n);
    }
    if (verb == QLatin1String("crown")) {
        bool numeric = false;
        const int level = value.toInt(&numeric);
        const int gift = words.size() > 2 ? words[2].toInt() : level;
        if (!numeric)
            return QStringLiteral("error: crown NICK LEVEL [GIFT]");
        d->crowns.insert(user.uid, { level, gift == level ? 0 : gift });
        int n = 0;
        for (const auto& [connection, s] : d->sessions) {
            WorldUser watcher;
            if (!s.signedIn || !d->world.user(s.uid, &watcher) || !watcher.buddies.contains(user.uid))
                continue;
            SvrCrownLevelChange event;
            event.set_uid(user.uid);
            event.set_achievement_level(level);
            event.set_gift_id(gift == level ? 0 : gift);
            d->emitEvent(connection, event, Svr_CrownLevelChange);
            ++n;
        }
        return QStringLiteral("%1 has crown %2: told %3 session(s)").arg(user.nickname).arg(level).arg(n);
    }
    if (verb == QLatin1String("room")) {
        bool numeric = false;
        const int table = value.toInt(&numeric);
        WorldRoom room;
        if (value == QLatin1String("none"))
            d->roomTables.remove(user.uid);
        else if (numeric && d->world.roomByTable(table, &room))
            d->roomTables.insert(user.uid, table);
        else
            return QStringLiteral("error: room NICK TABLE|none");
        d->announcePresence(user.uid, -1);
        return QStringLiteral("%1 is in %2")
            .arg(user.nickname, value == QLatin1String("none") ? value : room.name);
    }
    return QStringLiteral("error: unknown contact control \"%1\"").arg(verb);
}

void ChatServerPrivate::onGetMentionMute(int c, const Session& s)
{
    record(c, Cli_GetMentionsGlobalNotificationsMute, mentionMuteSilent ? QStringLiteral("unanswered") : QString());
    if (mentionMuteSilent)
        return;
    SvrMentionsGlobalNotificationsMute out;
    out.set_mute_setting(static_cast<qint32>(mentionMutes.value(s.uid)));
    emitEvent(c, out, Svr_MentionsGlobalNotificationsMute);
}

void ChatServerPrivate::onSetMentionMute(int c, const Session& s, const CliSetMentionsGlobalNotificationsMute& r)
{
    // The wire carries a signed number; "until I change it" comes as all bits set (minutes) or as
    // that divided by 60 (hours), and both are named so tests can tell them apart.
    const auto level = static_cast<quint32>(r.level());
    QString detail = QStringLiteral("mute %1").arg(level);
    if (level == 0xffffffffu)
        detail += QStringLiteral(" until-changed minutes");
    else if (level == 0xffffffffu / 60u)
        detail += QStringLiteral(" until-changed hours");
    record(c, Cli_SetMentionsGlobalNotificationsMute, detail);
    mentionMutes.insert(s.uid, level);
}

QString ChatServer::pushMentionMuteControl(const QString& argument)
{
    const QString word = argument.trimmed();
    if (word != QLatin1String("on") && word != QLatin1String("off"))
        return QStringLiteral("error: mute-silent on|off");
    d->mentionMuteSilent = word == QLatin1String("on");
    return d->mentionMuteSilent ? QStringLiteral("mention mute requests go unanswered")
                                : QStringLiteral("mention mute requests are answered");
}

} // namespace sim
