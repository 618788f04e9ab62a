/*
 * Drives a conversation manager from outside by emitting signals of a fake recents repository and
 * a fake gateway, then reads the outcome from the contacts' last message times and from in-memory
 * unread counters. The fakes answer nothing by themselves, so a test first stores records and then
 * emits the signal that makes the manager look at them. Times for contacts not yet known take a
 * longer path: a look-up goes out through the gateway, and the time lands only once the test emits
 * the answer.
 */
#include "tests/core/session/FakeServerGateway.h"

#include "core/Zul.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/im/Manager.h"
#include "core/managers/ZulManager.h"
#include "domain/im/RecentConversationsRepository.h"
#include "domain/im/UnreadConversations.h"
#include "tests/support/MemoryUnreadConversations.h"

#include <QDateTime>
#include <QMap>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using brevont::domain::UserId;
using brevont::domain::im::RecentConversation;

// The service's list as the manager reads it; the test emits the repository's signals itself.
class ImRecentsFakeRepository : public brevont::domain::im::RecentConversationsRepository
{
public:
    // An unknown id yields a default-constructed record, not a failure; the "changed without a
    // record" case depends on that.
    RecentConversation conversation(UserId userId) const override { return records.value(userId); }
    bool contains(UserId userId) const override { return records.contains(userId); }
    // QMap keeps its keys sorted, so ids come out ascending whatever the order of insertion. The
    // expected query { 30, 31 } can therefore be compared as an exact vector.
    QVector<UserId> userIds() const override { return records.keys().toVector(); }
    void deleteConversation(int) override { }
    void deleteAllConversations() override { }

    // Stores without emitting anything, and replaces an earlier record of the same id. Leaving out
    // the time gives a null QDateTime.
    void put(UserId userId, int unread, const QDateTime& time = {})
    {
        RecentConversation record;
        record.imId = QString::number(userId);
        record.unreadCount = unread;
        record.timestamp = time;
        records.insert(userId, record);
    }

    QMap<UserId, RecentConversation> records;
};

class ImRecentsGateway : public sessiontest::FakeServerGateway
{
public:
    // Notes the request and sends no reply, which leaves each test to choose when, and for which
    // ids, an answer arrives. One inner vector stands for one call, so the outer size counts
    // queries.
    void getMultiUsersGeneralInfo(const std::vector<UserId>& ids) override { asked.push_back(ids); }
    std::vector<std::vector<UserId>> asked;
};

brevont::domain::UserGeneralInfo imRecentsUser(UserId userId, const char* nickname)
{
    brevont::domain::UserGeneralInfo info;
    info.userId = userId;
    info.nickname = QString::fromUtf8(nickname);
    return info;
}

class ImManagerRecentsTest : public ::testing::Test
{
protected:
    ImManagerRecentsTest()
    {
        // Kept well under the 150 ms wait in the first test, so that an unanswered look-up has
        // timed out by the time its result is checked.
        query.setReplyTimeout(std::chrono::milliseconds(50));
        QObject::connect(unread.get(), &brevont::domain::im::UnreadConversations::unreadMessageCountChanged,
            [this](UserId id) { countSignals << id; });
    }

    // Ids without unread messages are absent from the map rather than present with 0, so expected
    // maps leave out whatever was marked read.
    std::map<UserId, unsigned int> counters() const
    {
        std::map<UserId, unsigned int> out;
        for (UserId id : unread->unreadUserIds())
            out[id] = unread->unreadMessageCount(id);
        return out;
    }

    // Null both for an unknown contact and for a known one without a time; a null result alone
    // does not tell the two apart.
    QDateTime timeOf(UserId userId) const
    {
        const auto zul = zuls.findZul(userId);
        return zul ? zul->lastMessageTime() : QDateTime();
    }

    // Declaration order matters from here to the manager: each member is built from those above
    // it, and destruction in reverse order ends the manager before the objects it was given
    // pointers to.
    std::shared_ptr<ImRecentsGateway> gateway = std::make_shared<ImRecentsGateway>();
    core::helpers::UserInfoQuery query { nullptr, gateway };
    core::managers::ZulManager zuls { gateway, &query };
    std::shared_ptr<ImRecentsFakeRepository> recents = std::make_shared<ImRecentsFakeRepository>();
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread
        = std::make_shared<testsupport::MemoryUnreadConversations>();
    core::im::Manager manager { &zuls, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, recents, unread, gateway };
    QVector<UserId> countSignals;
};

TEST_F(ImManagerRecentsTest, InitializedGivesKnownPartnersTheirTimeAtOnceAndLooksUpTheOthers)
{
    const QDateTime ann = QDateTime::currentDateTimeUtc().addSecs(-300);
    const QDateTime kim = ann.addDays(-2);
    const QDateTime gone = ann.addDays(-3);
    // Makes 7 known before the records are announced; 30 and 31 stay unknown and so need the
    // look-up.
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") } });
    recents->put(7, 0, ann);
    recents->put(30, 0, kim);
    recents->put(31, 0, gone);

    emit recents->initialized();
    EXPECT_EQ(timeOf(7), ann);
    EXPECT_TRUE(zuls.findZul(7)->isRecent());
    ASSERT_EQ(gateway->asked.size(), 1u);
    EXPECT_EQ(gateway->asked[0], (std::vector<UserId> { 30, 31 })) << "one query for every missing partner";
    EXPECT_TRUE(timeOf(30).isNull()) << "not before the answer";

    // Answers for 30 only. 31 was in the same query but is missing from the reply, which makes it
    // the failed look-up.
    emit gateway->multiUsersGeneralInfoReceived({ imRecentsUser(30, "kim") });
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeOf(30) == kim; }, 2000)) << "the record's time, not now";
    QTest::qWait(150); // no time may come: only a wait shows that
    EXPECT_TRUE(timeOf(31).isNull()) << "a failed look-up keeps no time";
}

TEST_F(ImManagerRecentsTest, RecordsSetRaiseAndClearTheUnreadCounters)
{
    // The signed record counts allow a negative value such as -3, while counters are unsigned. The
    // signalled ids are a vector, so a repeated or misordered signal fails the case too.
    struct Case
    {
        const char* name;
        std::map<UserId, unsigned int> before;
        std::map<UserId, int> records;
        std::function<void(ImRecentsFakeRepository&)> event;
        std::map<UserId, unsigned int> after;
        QVector<UserId> signalled;
    };
    const std::vector<Case> cases {
        { "added sets counts above 0 and leaves the rest", { { 8, 2 } }, { { 7, 4 }, { 8, 0 }, { 9, -3 } },
            [](ImRecentsFakeRepository& r) {
                // Only 7 changes: 8 keeps its counter of 2 although its record says 0, and the -3
                // of 9 must not wrap round into a huge unsigned count. A 0 delivered by "changed"
                // does clear the counter, as a later case shows.
                emit r.added({ 7, 8, 9 });
            },
            { { 7, 4 }, { 8, 2 } }, { 7 } },
        { "changed takes the record's count", { { 7, 1 } }, { { 7, 6 } },
            [](ImRecentsFakeRepository& r) { emit r.changed(7); }, { { 7, 6 } }, { 7 } },
        { "changed with 0 marks read", { { 7, 5 } }, { { 7, 0 } },
            [](ImRecentsFakeRepository& r) { emit r.changed(7); }, {}, { 7 } },
        { "changed without a record reads as 0", { { 7, 5 } }, {},
            [](ImRecentsFakeRepository& r) { emit r.changed(7); }, {}, { 7 } },
        { "removed marks read", { { 7, 5 }, { 8, 1 } }, {},
            [](ImRecentsFakeRepository& r) { emit r.removed(7); }, { { 8, 1 } }, { 7 } },
        { "removed without a counter says nothing", { { 8, 1 } }, {},
            [](ImRecentsFakeRepository& r) { emit r.removed(7); }, { { 8, 1 } }, {} },
        { "cleared keeps service accounts' counters", { { 7, 5 }, { 10, 3 }, { 1, 2 }, { 28, 1 } }, {},
            [](ImRecentsFakeRepository& r) { emit r.cleared(); }, { { 10, 3 }, { 1, 2 }, { 28, 1 } }, { 7 } },
    };
    for (const Case& c : cases) {
        // All cases share one fixture and one manager, so counters and records left by the
        // previous case must go first.
        unread->clear();
        recents->records.clear();
        for (const auto& [id, count] : c.before)
            unread->setUnreadMessageCount(id, count);
        for (const auto& [id, count] : c.records)
            recents->put(id, count);
        // Emptied after the set-up, because filling the counters can signal as well; what remains
        // comes from the event alone.
        countSignals.clear();
        c.event(*recents);
        EXPECT_EQ(counters(), c.after) << c.name;
        EXPECT_EQ(countSignals, c.signalled) << c.name;
    }
}

TEST_F(ImManagerRecentsTest, AConversationTheUserIsReadingKeepsNoCounterFromTheRecords)
{
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") }, { 8, QStringLiteral("kim") } });
    const auto reading = manager.imSession(7);
    const auto aside = manager.imSession(8);
    ASSERT_TRUE(reading && aside);
    // Both conversations are open but only 7 is active, which shows that being open is not enough
    // to hold a counter back.
    reading->open();
    reading->setActive(true);
    aside->open();
    recents->put(7, 4);
    recents->put(8, 3);

    // Both routes are tried for 7, whose record says 4, and neither may raise its counter; 8 gets
    // its 3 through the second.
    emit recents->changed(7);
    emit recents->added({ 7, 8 });
    EXPECT_EQ(counters(), (std::map<UserId, unsigned int> { { 8, 3 } }))
        << "only the conversation not being read counts";

    // Once the user looks elsewhere, the records count again.
    aside->setActive(true);
    // The record of 7 still says 4; emitting again makes the manager weigh it now that 8 is the
    // active conversation.
    emit recents->changed(7);
    EXPECT_EQ(counters(), (std::map<UserId, unsigned int> { { 7, 4 } }))
        << "activating kim's conversation marked it read; ann's counts again";
}

TEST_F(ImManagerRecentsTest, ARecordsTimeAheadOfOurClockIsTakenAsNowAndOthersAsTheyStand)
{
    // The service's clock, or the partner's, may run ahead of ours: such a time would read as the
    // smallest age until ours caught up, then only start to count.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QDateTime past = before.addSecs(-600);
    // The leads range from 2 seconds to 400 days, so neither a small tolerance nor an upper limit
    // on the correction would pass unnoticed.
    const std::vector<std::pair<UserId, QDateTime>> records { { 7, before.addSecs(2) },
        { 8, before.addSecs(600) }, { 9, before.addDays(400) }, { 10, past } };
    for (const auto& [id, time] : records) {
        // Contacts are added before the records are announced, so their times are set during the
        // emit and need no look-up.
        emit gateway->zulsAdded({ { id, QStringLiteral("p%1").arg(id) } });
        recents->put(id, 0, time);
    }
    emit recents->initialized();
    // Together with the instant taken at the start this brackets "now". A time of 7 left at 2
    // seconds ahead would exceed this bound as long as the emit takes less than that.
    const QDateTime after = QDateTime::currentDateTimeUtc();
    for (UserId id : { 7, 8, 9 }) {
        EXPECT_GE(timeOf(id), before) << id;
        EXPECT_LE(timeOf(id), after) << id << " is not left in the future";
        EXPECT_TRUE(zuls.findZul(id)->isRecent()) << id;
    }
    EXPECT_EQ(timeOf(10), past) << "a time behind ours stands as it is";
}

} // namespace
