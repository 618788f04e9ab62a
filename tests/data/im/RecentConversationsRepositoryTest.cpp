/*
 * Drives the recent conversations repository through a recording gateway and checks what it
 * announces and what it then holds. The fixture signs in a user, turns each repository signal into
 * a line of text, and feeds entries by emitting the gateway's own signals. The main test replays
 * small scripts of such events and compares the log, the sorted ids and the membership. The rest
 * covers record contents, deletion requests, reading the partner out of an id, and how long the
 * own user's information is kept alive.
 */
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/support/Borrowed.h"
#include "tests/support/NullSessionSettings.h"
#include "tests/support/RecordingServerGateway.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using brevont::data::im::RecentConversationsRepositoryImpl;
using brevont::domain::UserId;
using brevont::domain::im::RecentConversation;

// Lies between the partner ids used below, so the own id is sometimes the smaller half of a
// conversation id (partner 700) and sometimes the larger (partner 30).
constexpr int kRecentsRepoOwnId = 500;

// A service entry for the conversation of the signed-in user and `partner`.
RecentConversation recentsRepoEntry(qint64 partner, int unread = 0)
{
    RecentConversation entry;
    entry.imId = RecentConversationsRepositoryImpl::conversationId(kRecentsRepoOwnId, int(partner));
    entry.unreadCount = unread;
    // The time depends on the partner alone, 1700000700 for 700, so a test can build the same
    // entry again and compare timestamps whatever the unread count.
    entry.timestamp = QDateTime::fromSecsSinceEpoch(1700000000 + partner, Qt::UTC);
    return entry;
}

class RecentConversationsRepositoryTest : public ::testing::Test
{
public:
    // The own id has to be announced before any list arrives, because the partner is found by
    // telling the own half of a conversation id from the other. The log is connected afterwards,
    // so it starts with what the test itself triggers.
    RecentConversationsRepositoryTest()
    {
        brevont::domain::MyUserInfoData me;
        me.uid = kRecentsRepoOwnId;
        emit gateway->myInfoChanged(me);
        QObject::connect(
            &repository, &RecentConversationsRepositoryImpl::initialized, [this] { log << "init"; });
        QObject::connect(
            &repository, &RecentConversationsRepositoryImpl::added, [this](const QVector<UserId>& ids) {
                // One signal becomes one line, ids in the order delivered. "added 900,700"
                // therefore proves a single signal for both, where two signals would give two
                // lines.
                QStringList text;
                for (UserId id : ids)
                    text << QString::number(id);
                log << "added " + text.join(',');
            });
        QObject::connect(&repository, &RecentConversationsRepositoryImpl::changed,
            [this](UserId id) { log << "changed " + QString::number(id); });
        QObject::connect(&repository, &RecentConversationsRepositoryImpl::removed,
            [this](UserId id) { log << "removed " + QString::number(id); });
        QObject::connect(
            &repository, &RecentConversationsRepositoryImpl::cleared, [this] { log << "cleared"; });
    }

    // Emits as the service would. The handlers run inside the emit, so the log and the records can
    // be checked as soon as this returns.
    void receive(const QVector<RecentConversation>& entries)
    {
        emit gateway->recentConversationsReceived(entries);
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // The repository gets pointers to this member and the next one. Members are destroyed in
    // reverse order of declaration, so both must stay declared before the repository to outlive
    // it.
    core::SessionState session { nullptr };
    core::MyUserInfo me { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    RecentConversationsRepositoryImpl repository {
        gateway, testsupport::borrowed(&session), testsupport::borrowed(&me)
    };
    QStringList log;
};

TEST_F(RecentConversationsRepositoryTest, ServiceEventsBecomeSignalsAndRecords)
{
    using Step = std::function<void(RecentConversationsRepositoryTest&)>;
    // The entries are captured by value, since the step runs long after the list that built it is
    // gone.
    const auto list = [](QVector<RecentConversation> entries) -> Step {
        return [entries](RecentConversationsRepositoryTest& t) { t.receive(entries); };
    };
    const auto deleted = [](qint64 partner) -> Step {
        return [partner](RecentConversationsRepositoryTest& t) {
            emit t.gateway->recentConversationDeleted(
                RecentConversationsRepositoryImpl::conversationId(kRecentsRepoOwnId, int(partner)));
        };
    };
    const Step clearedByService
        = [](RecentConversationsRepositoryTest& t) { emit t.gateway->recentConversationsCleared(); };
    const Step lost = [](RecentConversationsRepositoryTest& t) { emit t.session.connectionLost(); };
    const Step signedOut
        = [](RecentConversationsRepositoryTest& t) { emit t.session.loggedOut(QStringLiteral("bye")); };

    // One script: the steps run in order, then the whole log must equal `emitted` and the ids must
    // equal `ids`, which is written in ascending order and not in order of arrival.
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        QStringList emitted;
        QVector<UserId> ids;
    };
    // New partners of a list are gathered into one "added" that follows the "changed" lines of the
    // same list. With 700 known, the list 800, 700 logs "changed 700" and then "added 800"; a new
    // 700 given twice in one list logs "changed 700" before "added 700". "init" comes once, after
    // the first list, and again only after a reset.
    const std::vector<Case> cases {
        { "first list adds in arrival order, then initializes",
            { list({ recentsRepoEntry(900), recentsRepoEntry(700) }) }, { "added 900,700", "init" },
            { 700, 900 } },
        { "an empty first list still initializes", { list({}) }, { "init" }, {} },
        { "known before new; no second init",
            { list({ recentsRepoEntry(700) }), list({ recentsRepoEntry(800), recentsRepoEntry(700) }) },
            { "added 700", "init", "changed 700", "added 800" }, { 700, 800 } },
        { "all known: no added", { list({ recentsRepoEntry(700) }), list({ recentsRepoEntry(700, 3) }) },
            { "added 700", "init", "changed 700" }, { 700 } },
        { "twice in one list: added, then changed",
            { list({ recentsRepoEntry(700), recentsRepoEntry(700, 2) }) },
            { "changed 700", "added 700", "init" }, { 700 } },
        { "reserved and service ids are dropped",
            { list({ recentsRepoEntry(0), recentsRepoEntry(1), recentsRepoEntry(2), recentsRepoEntry(10),
                recentsRepoEntry(11), recentsRepoEntry(28), recentsRepoEntry(-4) }) },
            { "init" }, {} },
        { "a partner with a smaller id than ours", { list({ recentsRepoEntry(30) }) }, { "added 30", "init" },
            { 30 } },
        { "deleted by the service", { list({ recentsRepoEntry(700), recentsRepoEntry(800) }), deleted(700) },
            { "added 700,800", "init", "removed 700" }, { 800 } },
        { "deleting an unknown conversation says nothing", { list({ recentsRepoEntry(700) }), deleted(900) },
            { "added 700", "init" }, { 700 } },
        { "cleared by the service, also when empty",
            { list({ recentsRepoEntry(700) }), clearedByService, clearedByService },
            { "added 700", "init", "cleared", "cleared" }, {} },
        { "after a lost connection everything is new again",
            { list({ recentsRepoEntry(700) }), lost, list({ recentsRepoEntry(700) }) },
            { "added 700", "init", "cleared", "added 700", "init" }, { 700 } },
        { "sign-out resets as well", { list({ recentsRepoEntry(700) }), signedOut, list({}) },
            { "added 700", "init", "cleared", "init" }, {} },
    };
    for (const Case& c : cases) {
        RecentConversationsRepositoryTest& t = *this;
        // All cases share one fixture, so the previous case's records and its initialized state
        // are dropped here. The log is emptied after this, not before, to discard whatever the
        // reset itself signals.
        emit t.session.connectionLost();
        t.log.clear();
        for (const Step& step : c.steps)
            step(t);
        EXPECT_EQ(t.log, c.emitted) << c.name;
        EXPECT_EQ(t.repository.userIds(), c.ids) << c.name;
        // Membership is asked separately from the sorted list, so the two ways of looking up a
        // partner have to agree.
        for (UserId id : c.ids)
            EXPECT_TRUE(t.repository.contains(id)) << c.name << " " << id;
    }
}

TEST_F(RecentConversationsRepositoryTest, RecordsKeepTheLatestEntryAndDefaultsForOthers)
{
    // The second entry replaces the first: the count becomes 9, not 13.
    receive({ recentsRepoEntry(700, 4) });
    receive({ recentsRepoEntry(700, 9) });
    EXPECT_EQ(repository.conversation(700).unreadCount, 9);
    EXPECT_EQ(repository.conversation(700).timestamp, recentsRepoEntry(700).timestamp);

    // Asking for a partner without a record gives a default entry and does not create one, as the
    // check of 701 right after it shows.
    const RecentConversation none = repository.conversation(701);
    EXPECT_FALSE(repository.contains(701));
    EXPECT_TRUE(none.imId.isEmpty());
    EXPECT_EQ(none.unreadCount, 0);
    EXPECT_FALSE(none.pendingAcceptance);
    EXPECT_TRUE(none.timestamp.isNull());
}

// A deletion is a request only. The record stays and nothing is signalled until the service
// confirms with its own event, which this test never sends.
TEST_F(RecentConversationsRepositoryTest, DeletingOnlyAsksTheService)
{
    receive({ recentsRepoEntry(700) });
    // Drops the "added" and "init" lines of the setup, so an empty log at the end means the two
    // requests signalled nothing.
    log.clear();
    repository.deleteConversation(700);
    repository.deleteAllConversations();
    EXPECT_EQ(gateway->calls, (QStringList { "imDeleteConversation", "imDeleteAllConversations" }));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(repository.contains(700));
}

TEST(RecentConversationsPartner, IsTheOtherHalfOfTheConversationId)
{
    // The id is 5 * 4294967296 + 7. Own id 5 leaves 7 and own id 7 leaves 5; with 9, which is
    // neither half, the lower half 7 is expected. Text that is no number gives 0.
    EXPECT_EQ(RecentConversationsRepositoryImpl::partnerOf(QStringLiteral("21474836487"), 5), 7);
    EXPECT_EQ(RecentConversationsRepositoryImpl::partnerOf(QStringLiteral("21474836487"), 7), 5);
    EXPECT_EQ(RecentConversationsRepositoryImpl::partnerOf(QStringLiteral("21474836487"), 9), 7);
    EXPECT_EQ(RecentConversationsRepositoryImpl::partnerOf(QStringLiteral("not a number"), 5), 0);
}

TEST(RecentConversationsOwnership, TheOwnUsersInformationLivesAsLongAsTheRepository)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    auto me = std::make_shared<core::MyUserInfo>(gateway, std::make_shared<testsupport::NullSessionSettings>());
    // Watches the object without keeping it alive, so it shows when the last owner lets go.
    const std::weak_ptr<core::MyUserInfo> watched = me;
    auto session = std::make_shared<core::SessionState>(nullptr);
    // The pointer is moved in, leaving the test without a reference of its own.
    auto repository = std::make_unique<RecentConversationsRepositoryImpl>(gateway, session, std::move(me));
    session.reset();
    // An assertion that stops the test, because the deletion below needs the object to be alive.
    ASSERT_FALSE(watched.expired()) << "held by the repository alone";
    // Deleting a conversation names it by the own id: the information is there to ask.
    repository->deleteConversation(700);
    EXPECT_EQ(gateway->calls, QStringList { "imDeleteConversation" });
    repository.reset();
    EXPECT_TRUE(watched.expired());
}

} // namespace
