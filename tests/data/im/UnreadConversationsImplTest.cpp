/*
 * Checks the unread counter as a map from partner to count, together with the signals each
 * operation sends. Each case prepares a fresh counter, attaches a log, performs one action and
 * then compares the signals, the sorted ids and the counts. Signals of the preparation are left
 * out because the log is attached after it.
 */
#include "data/im/UnreadConversationsImpl.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

using brevont::data::im::UnreadConversationsImpl;
using brevont::domain::UserId;

// The signals in the order they came: "n7" for a partner's count, "c2" for the conversations.
class UnreadCountsLog
{
public:
    explicit UnreadCountsLog(UnreadConversationsImpl& unread)
    {
        QObject::connect(&unread, &UnreadConversationsImpl::unreadMessageCountChanged, &context,
            [this](UserId id) { lines << QStringLiteral("n%1").arg(id); });
        QObject::connect(&unread, &UnreadConversationsImpl::unreadConversationsCountChanged, &context,
            [this](unsigned int count) { lines << QStringLiteral("c%1").arg(count); });
    }
    // Receiver of both connections: they end when the log is destroyed, so no handler can write to
    // lines that are gone.
    QObject context;
    QStringList lines;
};

TEST(UnreadConversationsImpl, CountsAndSignalsFollowTheEntries)
{
    using Act = std::function<void(UnreadConversationsImpl&)>;
    struct Case
    {
        const char* name;
        Act before;
        Act act;
        QStringList signalled;
        QVector<UserId> ids;
        // Holds entries, not just positive counts: a partner present with 0 is expected to be
        // reported as having unread messages.
        QMap<UserId, qint32> counts;
    };
    const Act none = [](UnreadConversationsImpl&) {};
    const Act seven2nine1 = [](UnreadConversationsImpl& u) {
        u.setUnreadMessageCount(7, 2);
        u.setUnreadMessageCount(9, 1);
    };
    // The number of conversations is signalled when a partner's count was 0 or absent before, even
    // if the number stays the same. Raising 7 from an entry of 0 to 1 gives "n7", "c1", while
    // raising it from 1 to 2 gives "n7" alone. Clearing names no partner and sends "c0" even when
    // nothing was there.
    const QVector<Case> cases {
        { "0 on an empty map is an entry", none, [](auto& u) { u.setUnreadMessageCount(7, 0); },
            { "n7", "c1" }, { 7 }, { { 7, 0 } } },
        { "two increments: the conversations once", none,
            [](auto& u) {
                u.incrementUnreadMessageCount(7);
                u.incrementUnreadMessageCount(7);
            },
            { "n7", "c1", "n7" }, { 7 }, { { 7, 2 } } },
        { "an entry of 0 repeats the number", [](auto& u) { u.setUnreadMessageCount(7, 0); },
            [](auto& u) { u.incrementUnreadMessageCount(7); }, { "n7", "c1" }, { 7 }, { { 7, 1 } } },
        { "a new count of a counted partner", seven2nine1, [](auto& u) { u.setUnreadMessageCount(7, 5); },
            { "n7" }, { 7, 9 }, { { 7, 5 }, { 9, 1 } } },
        { "sorted by id, not by arrival", none,
            [](auto& u) {
                u.incrementUnreadMessageCount(30);
                u.incrementUnreadMessageCount(4);
            },
            { "n30", "c1", "n4", "c2" }, { 4, 30 }, { { 4, 1 }, { 30, 1 } } },
        { "read: the partner, then the rest", seven2nine1, [](auto& u) { u.markAsRead(7); }, { "n7", "c1" },
            { 9 }, { { 9, 1 } } },
        { "read without an entry says nothing", seven2nine1, [](auto& u) { u.markAsRead(8); }, {}, { 7, 9 },
            { { 7, 2 }, { 9, 1 } } },
        { "clear tells only the number", seven2nine1, [](auto& u) { u.clear(); }, { "c0" }, {}, {} },
        { "clear of nothing still tells", none, [](auto& u) { u.clear(); }, { "c0" }, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnreadConversationsImpl unread;
        c.before(unread);
        UnreadCountsLog log(unread);
        c.act(unread);
        EXPECT_EQ(log.lines, c.signalled);
        EXPECT_EQ(unread.unreadUserIds(), c.ids);
        // Covers the ids used in the cases, including 8, which never gets an entry, so absent
        // partners are checked to report false and 0.
        for (UserId id : { 4, 7, 8, 9, 30 }) {
            EXPECT_EQ(unread.hasUnreadMessages(id), c.counts.contains(id)) << id;
            EXPECT_EQ(unread.unreadMessageCount(id), c.counts.value(id, 0)) << id;
        }
    }
}

} // namespace
