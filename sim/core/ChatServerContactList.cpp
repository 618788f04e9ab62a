// The contact list's world: conversations deleted from the recent list, messages from service
// accounts, crowds that come and go, and made-up contact lists for big lists.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "sim/core/Recorder.h"
#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QSet>

#include <cstdlib>

namespace sim {

namespace {

// Upper bounds that keep a mistyped control from freezing the service.
constexpr int kMostMadeUpBuddies = 20000;
constexpr int kMostMadeUpConversations = 500;
constexpr int kMostCrowdChange = 10000;

} // namespace

void ChatServerPrivate::onDeleteConversation(int c, Session& s, const CliImDeleteConversation& r)
{
    const QString imId = QString::fromStdString(r.im_id());
    record(c, Cli_ImDeleteConversation, QStringLiteral("im_id %1").arg(imId));
    if (!s.signedIn)
        return;
    // The id names both users; the conversation must be one of the sender's.
    bool numeric = false;
    const quint64 key = imId.toULongLong(&numeric);
    const int low = static_cast<int>(key >> 32);
    const int high = static_cast<int>(key & 0xffffffffu);
    SvrConversationDeleteConfirm confirm;
    confirm.set_im_id(r.im_id());
    const bool own = numeric && (low == s.uid || high == s.uid);
    const bool removed = own && world.removeConversation(low, high);
    confirm.set_result(removed ? "accepted" : "rejected");
    emitEvent(c, confirm, Svr_ConversationDeleteConfirm);
    if (!removed)
        return;
    // Every session of the user drops the conversation from its recent list.
    SvrConversationDelete deleted;
    deleted.set_im_id(r.im_id());
    for (const auto& [connection, other] : sessions) {
        if (other.signedIn && other.uid == s.uid)
            emitEvent(connection, deleted, Svr_ConversationDelete);
    }
}

QString ChatServer::pushContactListControl(const QString& verb, const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool numeric = false;
    const int first = words.value(0).toInt(&numeric);
    if (verb == QLatin1String("im")) {
        const QString text = argument.section(QLatin1Char(' '), 1);
        if (!numeric || first <= 0 || text.isEmpty())
            return QStringLiteral("error: im UID TEXT");
        int n = 0;
        QSet<int> receivers;
        for (const auto& [connection, s] : d->sessions) {
            if (!s.signedIn || s.uid == first)
                continue;
            // A stranger's first line makes no list entry yet: that conversation stays undecided.
            bool listed = false;
            for (const WorldConversation& conv : d->world.conversationsOf(s.uid))
                listed = listed || conv.low == first || conv.high == first;
            WorldUser receiver;
            if (listed || (d->world.user(s.uid, &receiver) && receiver.buddies.contains(first)))
                receivers.insert(s.uid);
            const qint64 id = d->world.addImLine(first, s.uid, text, QString());
            SvrInstantMessage im;
            WorldUser sender;
            im.set_uid(first);
            im.set_nickname(d->world.user(first, &sender) ? sender.nickname.toStdString() : "Brevont");
            im.set_text(text.toStdString());
            im.set_timestamp(std::to_string(serviceMSecsSinceEpoch()));
            im.set_message_id(std::to_string(id));
            d->emitEvent(connection, im, Svr_InstantMessage);
            ++n;
        }
        // Each receiver's list entry follows with the new unread count, as a fresh sign-in reads it.
        for (const int receiver : receivers)
            d->pushConversationEntry(receiver, first);
        return QStringLiteral("message from %1 sent to %2 session(s)").arg(first).arg(n);
    }
    if (verb == QLatin1String("crowd")) {
        const QString change = words.value(1);
        bool changeNumeric = false;
        const int delta = change.toInt(&changeNumeric);
        WorldRoom room;
        if (words.size() != 2 || !numeric || !changeNumeric
            || (!change.startsWith(QLatin1Char('+')) && !change.startsWith(QLatin1Char('-')))
            || std::abs(delta) > kMostCrowdChange || !d->world.roomByTable(first, &room))
            return QStringLiteral("error: crowd TABLE +N|-N");
        const int before = room.crowd;
        const int after = std::max(0, before + delta);
        d->world.setRoomCrowd(room.groupId, after);
        // Guests are numbered from 1; the last ones leave first.
        for (int i = before + 1; i <= after; ++i)
            pushRoomFeed(room.groupId, QStringLiteral("join"), kCrowdUidBase + i);
        for (int i = before; i > after; --i)
            pushRoomFeed(room.groupId, QStringLiteral("leave"), kCrowdUidBase + i);
        return QStringLiteral("%1 has %2 made-up guests").arg(room.name).arg(after);
    }
    if (verb == QLatin1String("privatecrowd")) {
        // PRIVATEID +N|-N: made-up guests come into or leave a private room.
        const QString change = words.value(1);
        bool changeNumeric = false;
        const int delta = change.toInt(&changeNumeric);
        PrivateRoom privateRoom;
        if (words.size() != 2 || !numeric || !changeNumeric
            || (!change.startsWith(QLatin1Char('+')) && !change.startsWith(QLatin1Char('-')))
            || std::abs(delta) > kMostCrowdChange
            || !d->world.privateRooms().byPrivateId(first, &privateRoom))
            return QStringLiteral("error: privatecrowd PRIVATEID +N|-N");
        const int before = d->privateCrowds.value(privateRoom.groupId);
        const int after = std::max(0, before + delta);
        d->privateCrowds.insert(privateRoom.groupId, after);
        for (int i = before + 1; i <= after; ++i)
            pushRoomFeed(privateRoom.groupId, QStringLiteral("join"), kCrowdUidBase + i);
        for (int i = before; i > after; --i)
            pushRoomFeed(privateRoom.groupId, QStringLiteral("leave"), kCrowdUidBase + i);
        return QStringLiteral("%1 has %2 made-up guests").arg(privateRoom.name).arg(after);
    }
    if (verb == QLatin1String("recents")) {
        // NICK's recent list dated from now: erin 5 minutes, carol 3 hours, frank 2 days, bob with
        // 150 unread; for the next sign-in of NICK.
        WorldUser owner;
        if (!d->world.userByNickname(words.value(0, QStringLiteral("alice")), &owner))
            return QStringLiteral("error: recents [NICK]");
        const qint64 now = serviceMSecsSinceEpoch();
        const struct
        {
            const char* nickname;
            qint64 agoSeconds;
            int unread;
        } recents[] = { { "erin", 5 * 60, 0 }, { "carol", 3 * 3600, 0 }, { "frank", 2 * 86400 + 60, 0 },
            { "bob", 20 * 60, 150 } };
        int n = 0;
        for (const auto& recent : recents) {
            WorldUser other;
            if (!d->world.userByNickname(QLatin1String(recent.nickname), &other) || other.uid == owner.uid)
                continue;
            d->world.addDatedImLine(owner.uid, other.uid, QStringLiteral("hi %1").arg(owner.nickname),
                now - recent.agoSeconds * 1000, recent.unread);
            ++n;
        }
        return QStringLiteral("%1 has %2 dated conversation(s)").arg(owner.nickname).arg(n);
    }
    if (verb == QLatin1String("buddies")) {
        WorldUser owner;
        const QString ownerNick = words.value(1, QStringLiteral("alice"));
        if (!numeric || first < 0 || first > kMostMadeUpBuddies
            || !d->world.userByNickname(ownerNick, &owner))
            return QStringLiteral("error: buddies N [NICK], N from 0 to %1").arg(kMostMadeUpBuddies);
        QVector<int> tables;
        for (const WorldRoom& room : d->world.rooms()) {
            if (room.privateId == 0 && room.tableId > 0)
                tables.append(room.tableId);
        }
        const int states[] = { SvrBuddyState_Online, SvrBuddyState_Away, SvrBuddyState_Busy,
            SvrBuddyState_Offline, SvrBuddyState_Offline };
        int made = 0;
        for (int i = 1; i <= first; ++i) {
            WorldUser buddy;
            const QString nick = QStringLiteral("user%1").arg(i, 4, 10, QLatin1Char('0'));
            if (!d->world.userByNickname(nick, &buddy)
                && !d->world.addUser(nick, nick + QStringLiteral("@example.test"), &buddy))
                continue;
            d->world.addBuddy(owner.uid, buddy.uid);
            d->world.addBuddy(buddy.uid, owner.uid);
            d->presence.insert(buddy.uid, states[i % 5]);
            if (i % 10 == 0 && !tables.isEmpty() && states[i % 5] != SvrBuddyState_Offline)
                d->roomTables.insert(buddy.uid, tables.at((i / 10) % tables.size()));
            if (i <= std::min(first / 4, kMostMadeUpConversations))
                d->world.addImLine(buddy.uid, owner.uid, QStringLiteral("hello #%1").arg(i), QString());
            ++made;
        }
        return QStringLiteral("%1 has %2 made-up contacts").arg(owner.nickname).arg(made);
    }
    return QStringLiteral("error: unknown contact-list control \"%1\"").arg(verb);
}

} // namespace sim
