/*
 * Covers the parts of the contact manager that work with recents, service accounts, user look-ups,
 * searches and the user info cache. Recording doubles stand in for the gateway, the stored
 * conversations and the unread counts, so a test can see what the manager asked for or deleted.
 * Replies do not come by themselves: a test emits the gateway's answer, then runs the event loop
 * with qWaitFor until the result has arrived. The manager and the info query share one gateway,
 * and that is how requests and answers meet.
 */
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/QtPrinters.h"

#include "core/UsersInfoCache.h"
#include "core/Zul.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "domain/im/RecentConversationsRepository.h"
#include "domain/im/UnreadConversations.h"
#include "tests/support/MemoryUnreadConversations.h"
#include "domain/pictureinfo/ContactSource.h"
#include "duzi/base/Reply.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kRecentsOwnUid = 5;

// Records searches and info requests instead of sending them. A request therefore stays open until
// a test answers it, which lets the tests inspect the state in between.
class RecentsGateway : public sessiontest::FakeServerGateway
{
public:
    void searchForUser(const QString& text) override { searches << text; }
    void getMultiUsersGeneralInfo(const std::vector<brevont::domain::UserId>& ids) override
    {
        infoRequests.push_back(ids);
    }

    // Answers with hits that are all online. The signal carries no search text, and its tuples put
    // the nickname before the id, the reverse of the pairs taken here.
    void answerSearch(std::initializer_list<std::pair<int, const char*>> hits)
    {
        std::vector<std::tuple<QString, brevont::domain::UserId, brevont::domain::UserOnlineStatus>> results;
        for (const auto& [id, nickname] : hits)
            results.emplace_back(QString::fromUtf8(nickname), id, brevont::domain::UserOnlineStatus::Online);
        emit searchForUsersResultReceived(results);
    }

    QStringList searches;
    std::vector<std::vector<brevont::domain::UserId>> infoRequests;
};

// Claims to hold no conversations, so nothing stored adds to what the tests set up. Deletions are
// logged in order, as a user id or as "all".
class RecordingRecents : public brevont::domain::im::RecentConversationsRepository
{
public:
    brevont::domain::im::RecentConversation conversation(brevont::domain::UserId) const override
    {
        return {};
    }
    bool contains(brevont::domain::UserId) const override { return false; }
    QVector<brevont::domain::UserId> userIds() const override { return {}; }
    void deleteConversation(int userId) override { deleted << QString::number(userId); }
    void deleteAllConversations() override { deleted << QStringLiteral("all"); }
    QStringList deleted;
};

// Logs changes of the unread counts. A user id is added on each count change, a rise included, so
// a test that sets counts must empty the log before the step it checks.
class RecordingUnread : public testsupport::MemoryUnreadConversations
{
public:
    RecordingUnread()
    {
        connect(this, &UnreadConversations::unreadMessageCountChanged, this,
            [this](int userId) { cleared << QString::number(userId); });
        connect(
            this, &UnreadConversations::unreadConversationsCountChanged, this, [this](unsigned int count) {
                // Reached when the last unread conversation goes. While other users still have
                // unread messages, clearing one of them adds just that user's id.
                if (count == 0)
                    cleared << QStringLiteral("all");
            });
    }
    QStringList cleared;
};

// Builds the server's answer about one user, with values that differ from those of a freshly
// touched recent. The test reads value3 back as the contact's achievement value.
brevont::domain::UserGeneralInfo recentsInfo(int userId, const char* nickname)
{
    brevont::domain::UserGeneralInfo info;
    info.userId = userId;
    info.nickname = QString::fromUtf8(nickname);
    info.onlineStatus = brevont::domain::UserOnlineStatus::Away;
    info.value3 = 7;
    info.color = QColor(Qt::green);
    info.iconName = QStringLiteral("icon_vip");
    info.alwaysAcceptMessages = true;
    return info;
}

class ZulManagerRecentsTest : public ::testing::Test
{
protected:
    ZulManagerRecentsTest()
    {
        brevont::domain::MyUserInfoData data;
        data.uid = kRecentsOwnUid;
        emit gateway->myInfoChanged(data);
        // Look-ups of unknown users go through this query, so it has to be set before a test
        // touches a recent or queries users.
        zuls.setUserInfoQuery(&infoQuery);
        QObject::connect(
            &zuls, &core::managers::ZulManager::buddiesAdded, &zuls, [this](const QVector<qint32>& ids) {
                QStringList parts;
                for (const auto id : ids)
                    parts << QString::number(id);
                events << QStringLiteral("added(%1)").arg(parts.join(QLatin1Char(',')));
            });
        QObject::connect(&zuls, &core::managers::ZulManager::buddyRemoved, &zuls,
            [this](int id) { events << QStringLiteral("removed(%1)").arg(id); });
        QObject::connect(&zuls, &core::managers::ZulManager::contactRemovedFromRecents, &zuls,
            [this](int id) { events << QStringLiteral("unrecent(%1)").arg(id); });
        QObject::connect(&zuls, &core::managers::ZulManager::searchFinished, &zuls,
            [this] { events << QStringLiteral("finished"); });
        QObject::connect(&zuls, &core::managers::ZulManager::searchFailed, &zuls,
            [this] { events << QStringLiteral("failed"); });
    }

    // Lists the contacts as "id:roles" in list order, with the roles as a bit sum: 1 for a buddy,
    // 2 for a recent, 4 for a search hit. A recent that is also a search hit shows as 6.
    QStringList ids() const
    {
        QStringList out;
        for (const auto& zul : zuls.zuls())
            out << QStringLiteral("%1:%2").arg(zul->userId()).arg(zul->roles());
        return out;
    }

    sessiontest::FakeSessionSettings sessionSettings;
    std::shared_ptr<RecentsGateway> gateway = std::make_shared<RecentsGateway>();
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState state { &controller };
    core::MyUserInfo myUserInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    std::shared_ptr<RecordingRecents> recents = std::make_shared<RecordingRecents>();
    std::shared_ptr<RecordingUnread> unread = std::make_shared<RecordingUnread>();
    // Declared before the manager, which keeps a pointer to it, so that it is destroyed after the
    // manager.
    core::helpers::UserInfoQuery infoQuery { nullptr, gateway };
    core::managers::ZulManager zuls { &myUserInfo, &state, gateway, recents, unread,
        std::make_unique<core::UsersInfoCache>() };
    QStringList events;
};

TEST_F(ZulManagerRecentsTest, TouchRecentAddsAnOfflineRecentAndFillsItInLater)
{
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") } });
    events.clear();
    // A contact already in the list just gains the recent role: no addition is announced.
    zuls.touchRecent(7, QStringLiteral("ann"));
    EXPECT_TRUE(zuls.findZul(7)->isRecent());
    EXPECT_TRUE(events.isEmpty());

    zuls.touchRecent(20, QStringLiteral("eve"));
    // The unknown user is in the list at once, offline and under the given name, while a single
    // request for the details goes out.
    EXPECT_EQ(events, QStringList({ "added(20)" }));
    EXPECT_EQ(zuls.findZul(20)->status(), globals::ZulStatus::Offline);
    ASSERT_EQ(gateway->infoRequests.size(), 1u);
    EXPECT_EQ(gateway->infoRequests[0], (std::vector<brevont::domain::UserId> { 20 }));
    emit gateway->multiUsersGeneralInfoReceived({ recentsInfo(20, "Eve") });
    const auto eve = zuls.findZul(20);
    // The pointer was taken before the details arrived, so this also shows that the existing
    // contact is updated in place. The change comes through the event loop, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return eve->nickname() == QStringLiteral("Eve"); }, 2000));
    EXPECT_EQ(eve->status(), globals::ZulStatus::Away);
    EXPECT_EQ(eve->achievement().value(), 7);
    EXPECT_EQ(eve->color(), QColor(Qt::green));
    EXPECT_TRUE(eve->alwaysAcceptsMessages());
    EXPECT_EQ(eve->flairIconName(), QStringLiteral("icon_vip"));
}

TEST_F(ZulManagerRecentsTest, ServiceAccountsAndLookUps)
{
    zuls.addServiceZul(10, QStringLiteral("Team"), QColor(Qt::red));
    // The second call with the same id changes nothing: the contact stays red and named "Team",
    // and no second addition is announced.
    zuls.addServiceZul(10, QStringLiteral("Other"), QColor(Qt::blue));
    const auto team = zuls.findZul(10);
    EXPECT_EQ(team->status(), globals::ZulStatus::Online);
    EXPECT_EQ(team->color(), QColor(Qt::red));
    EXPECT_TRUE(team->onlineSince().isValid());
    EXPECT_EQ(events, QStringList({ "added(10)" }));
    // A service account gets its name, colour and online status locally, so the server is not
    // asked about it.
    EXPECT_TRUE(gateway->infoRequests.empty());
    events.clear();

    // A known user answers without being updated; a new one becomes recent before the reply.
    infoQuery.setReplyTimeout(std::chrono::milliseconds(50));
    QObject context;
    QStringList outcomes;
    // Logs each reply in both lists: the outcomes keep the values, while the events show where a
    // reply falls relative to the manager's own signals.
    const auto record = [&](duzi::base::Reply<int>* r) {
        outcomes << (r->hasValue() ? QString::number(r->value()) : QStringLiteral("none"));
        events << QStringLiteral("reply");
    };
    // Each id gets its own reply, in the order asked, but the request to the server leaves out 10,
    // which is already in the list.
    const auto replies = zuls.queryUsers({ 30, 10, 31 });
    ASSERT_EQ(replies.size(), 3);
    for (auto* reply : replies)
        reply->subscribe(&context, record);
    ASSERT_EQ(gateway->infoRequests.size(), 1u);
    EXPECT_EQ(gateway->infoRequests[0], (std::vector<brevont::domain::UserId> { 30, 31 }));
    emit gateway->multiUsersGeneralInfoReceived({ recentsInfo(30, "kim") });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 3; }, 2000));
    // The first "none" belongs to 10 and needs no server answer. Then comes 30, and 31 ends
    // without a value once the 50 ms have passed.
    EXPECT_EQ(outcomes, QStringList({ "none", "30", "none" })) << "10 is reserved, 31 never answered";
    EXPECT_EQ(events, QStringList({ "added(30)", "reply", "reply", "reply" }));
    EXPECT_TRUE(zuls.findZul(30)->isRecent());
    EXPECT_EQ(zuls.findZul(10)->nickname(), QStringLiteral("Team"));
}

TEST_F(ZulManagerRecentsTest, ClearingAndRemovingRecents)
{
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") } });
    // Contact 7 is now buddy and recent, while 8 below is recent alone. User 9 gets an unread
    // count without being a contact.
    zuls.touchRecent(7, QString());
    zuls.touchRecent(8, QStringLiteral("bo"));
    unread->setUnreadMessageCount(8, 2);
    unread->setUnreadMessageCount(7, 1);
    unread->setUnreadMessageCount(9, 1);
    // Setting the three counts has filled the log, so it is emptied to leave just what
    // clearRecents does.
    unread->cleared.clear();
    events.clear();
    zuls.clearRecents();
    // Both lose the recent role, but 8 has no other role left and is removed as well. Contact 7
    // stays as a plain buddy, "7:1".
    EXPECT_EQ(events, QStringList({ "unrecent(7)", "unrecent(8)", "removed(8)" }));
    EXPECT_EQ(ids(), QStringList({ "7:1" }));
    // The unread count goes with the removed contact. Contact 7 is still listed and 9 was not a
    // recent, so their counts remain.
    EXPECT_EQ(unread->cleared, QStringList({ "8" }));
    EXPECT_EQ(recents->deleted, QStringList({ "all" }));

    events.clear();
    zuls.removeFromRecents(99);
    EXPECT_TRUE(events.isEmpty());
    // The deletion is passed on even for a user who is not in the list, so a stored conversation
    // without a contact can still be removed.
    EXPECT_EQ(recents->deleted, QStringList({ "all", "99" }));

    // Removal from the server list deletes the conversation; sign-out clears every count.
    emit gateway->zulRemoved(7);
    EXPECT_EQ(recents->deleted.last(), QStringLiteral("7"));
    emit state.aboutToSendLogoutRequestToTheServer();
    // Three counts were set. Clearing 8 and then 7 leaves the one of user 9, so "all" appears when
    // the sign-out drops that last count.
    EXPECT_EQ(unread->cleared, QStringList({ "8", "7", "all" }));
    EXPECT_TRUE(unread->unreadUserIds().isEmpty());
}

TEST_F(ZulManagerRecentsTest, SearchReplacesSearchOnlyContactsAndFillsInStrangersOnly)
{
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") } });
    zuls.touchRecent(8, QStringLiteral("bo"));
    // This empties the record but does not answer the request for 8, which stays open during the
    // search.
    gateway->infoRequests.clear();
    events.clear();

    zuls.search(QStringLiteral("a"));
    gateway->answerSearch({ { 7, "ann" }, { 8, "bo" }, { 9, "cyd" } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.contains(QStringLiteral("finished")); }, 2000));
    EXPECT_EQ(events, QStringList({ "added(9)", "finished" }));
    // Buddy 7 gets no search role. Recent 8 gains it, 2 + 4 = 6, and the stranger 9 joins as a
    // search hit with 4.
    EXPECT_EQ(ids(), QStringList({ "7:1", "8:6", "9:4" }));
    ASSERT_EQ(gateway->infoRequests.size(), 1u);
    // 8 is asked too, but its first request is still open: only 9 goes out.
    EXPECT_EQ(gateway->infoRequests[0], (std::vector<brevont::domain::UserId> { 9 }));

    events.clear();
    zuls.search(QStringLiteral("ann"));
    // A new search drops the old hits at once, before any answer: 9 had no other role and goes,
    // while 8 falls from 6 back to 2.
    EXPECT_EQ(events, QStringList({ "removed(9)" }));
    EXPECT_EQ(ids(), QStringList({ "7:1", "8:2" }));
    gateway->answerSearch({ { 7, "ann" } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.contains(QStringLiteral("finished")); }, 2000));
    EXPECT_EQ(events, QStringList({ "removed(9)", "finished" }));
    // The single hit is a buddy already, so the total stays at the one request made by the first
    // search.
    EXPECT_EQ(gateway->infoRequests.size(), 1u);

    // Sign-out cancels a pending search, which fails.
    events.clear();
    zuls.search(QStringLiteral("z"));
    emit state.aboutToSendLogoutRequestToTheServer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.contains(QStringLiteral("failed")); }, 2000));
    // The sign-out empties the whole list, buddy 7 and recent 8 included.
    EXPECT_TRUE(zuls.zuls().empty());
}

TEST_F(ZulManagerRecentsTest, OverlappingSearchesEachGetTheirOwnAnswer)
{
    QObject context;
    QStringList seen;
    // Reports the first hit's id, or -1 for a failed search. QVector::value(0) gives a default
    // element for an empty result, where at(0) would be out of range.
    zuls.searchUsers(QStringLiteral("first"))->subscribe(&context, [&](auto* r) {
        seen << QStringLiteral("first:%1").arg(r->hasValue() ? std::get<0>(r->value().value(0)) : -1);
    });
    // A second query object on the same gateway, so its nickname look-up waits alongside the
    // manager's search although the two objects do not know each other.
    core::helpers::UserInfoQuery lookups { nullptr, gateway };
    lookups.findUserIdByNickname(QStringLiteral("Eve_Smith"))->subscribe(&context, [&](auto* r) {
        seen << QStringLiteral("lookup:%1").arg(r->hasValue() ? r->value() : -1);
    });
    EXPECT_EQ(gateway->searches, QStringList({ "first", "Eve_Smith" }));
    gateway->answerSearch({ { 3, "someone" } });
    // The answers are matched by order, so this second one belongs to the look-up. It also shows
    // that letter case is ignored: "eve_smith" satisfies "Eve_Smith".
    gateway->answerSearch({ { 4, "eve_smith" } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }, 2000));
    EXPECT_EQ(seen, QStringList({ "first:3", "lookup:4" }));
    EXPECT_TRUE(zuls.zuls().empty()) << "a user search leaves the list alone";
}

TEST_F(ZulManagerRecentsTest, ServerListSeedsFromTheUsersInfoCacheAndWritesBack)
{
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") } });
    brevont::domain::ZulOnlineState update;
    update.userId = 7;
    update.status = brevont::domain::UserOnlineStatus::Online;
    update.color = QColor(Qt::blue);
    update.achievementLevel = 9;
    emit gateway->zulOnlineStateChanged(update);
    // If the bare update were written to the cache as it came, the stored blue would be lost and
    // the colour check after the next sign-in list would fail.
    update.color = QColor(); // kept, and the kept one written back
    emit gateway->zulOnlineStateChanged(update);
    // Signing out drops the contact itself, so the values checked below can no longer come from
    // the old object.
    emit state.aboutToSendLogoutRequestToTheServer();

    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") } });
    // The list entry carries just an id and a nickname. The colour and the level 9 must therefore
    // come from the cache.
    EXPECT_EQ(zuls.findZul(7)->color(), QColor(Qt::blue));
    EXPECT_EQ(zuls.findZul(7)->achievement().value(), 9);

    // The picture providers read the same objects.
    const auto contact = zuls.contactSource()->findZul(7);
    ASSERT_TRUE(contact);
    EXPECT_EQ(contact->nicknameColor(), QColor(Qt::blue));
    EXPECT_FALSE(zuls.contactSource()->findZul(8));
}

} // namespace
