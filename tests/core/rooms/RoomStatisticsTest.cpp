// What the room manager tells the analytics service about room visits, and what a one-to-one call
// does to the rooms.
#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/session/SessionState.h"
#include "core/youtube/YouTubeManager.h"
#include "domain/ServerGateway.h"
#include "domain/calls/CallRepository.h"
#include "domain/gateway/RoomAdminRecords.h"

#include "support/FakeYoutubePlayer.h"
#include "tests/core/rooms/FakeRoomDirectoryGateway.h"
#include "support/QtPrinters.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::RoomId;
using core::rooms::Manager;
using core::rooms::Session;

namespace {

// Both own-user callbacks in SetUp return this uid, and the tests put it in the member lists, so
// the signed-in user appears there as a member.
constexpr int kStatsOwnUid = 10;

// Answers each query with a null call. The calls themselves are played by emitting the
// repository's invitation signals from the test, so no call object is needed.
class StatsCallRepository : public brevont::domain::calls::CallRepository
{
public:
    std::shared_ptr<brevont::domain::calls::OutgoingCall> makeCall(brevont::domain::UserId) override
    {
        return {};
    }
    std::shared_ptr<brevont::domain::calls::OutgoingCall> outgoingCall() const override { return {}; }
    std::shared_ptr<brevont::domain::calls::IncomingCall> incomingCall() const override { return {}; }
};

// Plays the server through gateway signals and reads the resulting analytics calls back as text
// lines in events. The order of those lines is part of what the tests check.
class RoomStatisticsTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Declared before analytics, which keeps a pointer to it, so the list is built first and
    // destroyed last of the two.
    QStringList events;
    std::shared_ptr<testsupport::RecordingAnalytics> analytics
        = std::make_shared<testsupport::RecordingAnalytics>(&events);
    // Media calls go to a list of their own, so they can't slip in between the analytics lines
    // that the tests compare exactly.
    QStringList mediaLog;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&mediaLog);
    std::shared_ptr<StatsCallRepository> calls = std::make_shared<StatsCallRepository>();
    core::rooms::RoomBrowser browser;
    core::SessionState sessionState { nullptr };
    std::unique_ptr<Manager> manager;

    void SetUp() override
    {
        core::rooms::ManagerServices services;
        // A few milliseconds keep the pauses between joins short. The 20 ms wait in the removal
        // test is chosen well above them.
        services.timings.delayBetweenRoomJoinsMs = 5;
        services.timings.delayBeforeFirstRoomJoinAfterReconnectMs = 5;
        services.roomInfo = [](const RoomId& id) { return QSharedPointer<core::rooms::Info>::create(id); };
        services.session.mediaGateway = media;
        services.session.audio.ownUserId = [] { return kStatsOwnUid; };
        services.session.ownUserId = [] { return kStatsOwnUid; };
        services.session.isAdministeredRoom = [](int) { return false; };
        // Gives a token for every room, which makes the check for an absent joinToken in the room
        // record test meaningful.
        services.session.joinToken = [](int) { return QStringLiteral("tok"); };
        services.session.muteSpeakerOnRoomJoin = [] { return false; };
        services.session.privateRoomsMuteMic = [] { return false; };
        // The session and the manager get the same recorder. Their reports therefore land in one
        // list, and a test can compare the order across both.
        services.session.analytics = analytics;
        services.analytics = analytics;
        services.roomBrowser = &browser;
        // The directory knows room 6 only.
        auto directory = std::make_shared<FakeRoomDirectoryGateway>();
        // Room 6 gets a name here, so an unnamed join of it can be completed from the directory.
        // Room 7 has no entry.
        brevont::domain::RoomInfoModel six;
        six.id = RoomId::fromTableId(6);
        six.name = QStringLiteral("Six");
        directory->rooms.insert(6, six);
        browser.setDirectoryGateway(directory);
        services.callRepository = calls;
        // Created last, once every service is filled in and the browser has its directory.
        manager = std::make_unique<Manager>(
            &sessionState, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
    }

    void TearDown() override
    {
        // Sessions go later; they must go while the logs they write to still exist.
        manager.reset();
        // Deletions queued with deleteLater() need an event loop turn to run. Flushing them here
        // makes them happen while the fixture's members are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Joins and answers: table rooms by table id, private ones by private id; an empty name
    // leaves the room unnamed.
    QSharedPointer<Session> joined(const RoomId& id, int group, const QString& name = QStringLiteral("R"))
    {
        // The 3 is the join source. It comes back as "src 3" in the event lines and as joinSource
        // in the room record.
        manager->joinRoom(id, 3);
        brevont::domain::RoomJoinData data;
        data.roomId = id;
        // The answer carries both ids: the one the room was asked for by and the server's group
        // id. Later gateway and media signals name the room by group id alone, so table room 5
        // joined with group 1005 is addressed as 1005 from here on.
        data.roomId.setGroupId(group);
        data.name = name;
        data.audioChannelCount = 2;
        emit gateway->joined(data);
        return manager->findSession(id);
    }

    // Sends a complete member list for a room. The group must be the one given to joined(),
    // otherwise the list doesn't belong to that session.
    void members(int group, const QVector<std::pair<int, QString>>& list)
    {
        QVector<brevont::domain::MemberData> records;
        for (const auto& m : list) {
            brevont::domain::MemberData r;
            r.uid = m.first;
            r.nickname = m.second;
            records << r;
        }
        // The final true marks the list as complete, and that completion is what triggers the
        // entry report.
        emit gateway->memberListReceived({ RoomId::fromGroupId(group), records, true });
    }
};

TEST_F(RoomStatisticsTest, VisitOfAPublicRoom)
{
    // The helper below asks for the same room again before answering. The two requests still give
    // one session and one entry report.
    manager->joinRoom(RoomId::fromTableId(5), 3);
    EXPECT_FALSE(core::rooms::hasFullyJoinedRoom(*manager)); // asked, not answered
    const QSharedPointer<Session> s = joined(RoomId::fromTableId(5), 1005);
    ASSERT_TRUE(s && s->isFullyJoined());
    EXPECT_TRUE(core::rooms::hasFullyJoinedRoom(*manager));
    // The join answer alone reports nothing. The visit counts as entered once the member list is
    // complete.
    EXPECT_TRUE(events.isEmpty());
    members(1005, { { kStatsOwnUid, "me" }, { 11, "ann" } });
    EXPECT_EQ(events, (QStringList { "roomJoined(5,src 3)", "publicRoomJoined" }));
    // A second completed list (a re-join answer) is no new visit.
    members(1005, { { kStatsOwnUid, "me" } });
    EXPECT_EQ(events.size(), 2);
    events.clear();

    // Another member talking adds no line. The two lines expected below come from the user's own
    // start and stop.
    emit media->currentTalkerChanged(RoomId::fromGroupId(1005), 11, true);
    emit media->iStartedTalking(RoomId::fromGroupId(1005));
    emit media->iStoppedTalking(RoomId::fromGroupId(1005));
    EXPECT_EQ(events, (QStringList { "talkStarted(5)", "talkStopped(5)" }));
    events.clear();

    s->sendMessage(QStringLiteral("hello"));
    EXPECT_EQ(events, QStringList { "roomMessageSent" });
    events.clear();

    s->close();
    // Both kinds are reported as ended although no private room was open: after this close no room
    // of either kind remains. The leave comes first and lastRoomClosed comes last.
    EXPECT_EQ(events, (QStringList { "roomLeft(5,src 3)", "privateRoomVisitEnded", "publicRoomVisitEnded", "lastRoomClosed" }));
    EXPECT_FALSE(core::rooms::hasFullyJoinedRoom(*manager));
}

TEST_F(RoomStatisticsTest, UnnamedRoomAsksTheDirectoryAndAGoneRoomReportsNothing)
{
    // The null name leaves the room unnamed, so the entry report has to wait for the directory
    // even though the member list is already complete.
    QSharedPointer<Session> s = joined(RoomId::fromTableId(6), 1006, QString());
    members(1006, { { kStatsOwnUid, "me" } });
    EXPECT_TRUE(events.isEmpty()); // the directory answers on a later turn
    ASSERT_TRUE(QTest::qWaitFor([this] { return !events.isEmpty(); }, 1000));
    EXPECT_EQ(events, (QStringList { "roomJoined(6,src 3)", "publicRoomJoined" }));
    s->close();
    events.clear();

    // Left before the directory answered: no entry report, and the session is not kept alive.
    s = joined(RoomId::fromTableId(7), 1007, QString());
    members(1007, { { kStatsOwnUid, "me" } });
    // A QPointer watches the session without owning it. Once the test drops its own reference
    // below, it turns null as soon as nobody else holds the session.
    QPointer<Session> watched = s.data();
    s->close();
    s.reset();
    // The 10 seconds are an upper limit. The wait ends as soon as the session is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 10000));
    // Closing may add lines of its own, so the check looks for the entry line instead of expecting
    // an empty list.
    EXPECT_FALSE(events.contains("roomJoined(7,src 3)"));
}

TEST_F(RoomStatisticsTest, RemovalsReportTheLeaveFirstAndTheAdminWhenKnown)
{
    struct Case
    {
        const char* name;
        bool banned;
        QString admin;
        // Compared as a prefix: lines that follow these, such as the visit-ended ones, are left
        // out of the comparison.
        QStringList expectedFirst;
    };
    // The server names the admin by nickname, and the report needs a uid, which is looked up among
    // the members. "boss" is in the list as 77 and gives a line ending in 77. "ghost" isn't in it
    // and the null name matches nobody, so those two cases expect just the leave.
    const QVector<Case> cases {
        { "ban by a member", true, QStringLiteral("boss"),
            { "roomLeft(5,src 3)", "bannedFromRoom(5,src 3,77)" } },
        { "bounce by a member", false, QStringLiteral("boss"),
            { "roomLeft(5,src 3)", "bouncedFromRoom(5,src 3,77)" } },
        { "bounce by a stranger", false, QStringLiteral("ghost"), { "roomLeft(5,src 3)" } },
        { "ban without a name", true, QString(), { "roomLeft(5,src 3)" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSharedPointer<Session> s = joined(RoomId::fromTableId(5), 1005);
        members(1005, { { kStatsOwnUid, "me" }, { 77, "boss" } });
        events.clear();
        if (c.banned)
            emit gateway->youWereBannedReceived({ RoomId::fromGroupId(1005), c.admin });
        else
            emit gateway->youWereBouncedReceived({ RoomId::fromGroupId(1005), c.admin });
        ASSERT_GE(events.size(), c.expectedFirst.size());
        EXPECT_EQ(events.mid(0, c.expectedFirst.size()), c.expectedFirst);
        // Whether or not the removal left a session behind, the next case must start with a fresh
        // visit to room 5.
        if (manager->findSession(RoomId::fromTableId(5)))
            manager->findSession(RoomId::fromTableId(5))->close();
        // Lets delayed work of this case run out before the list is cleared, so that its lines
        // can't show up in the next case.
        QTest::qWait(20);
        events.clear();
    }
}

TEST_F(RoomStatisticsTest, EndOfVisitsCountsTheRemainingKinds)
{
    const QSharedPointer<Session> pub = joined(RoomId::fromTableId(1), 1001);
    const QSharedPointer<Session> priv = joined(RoomId::fromPrivateId(4), 1004);
    ASSERT_TRUE(pub && priv);
    // Neither room received a member list, yet closing them below still reports the leave.
    events.clear();
    pub->close();
    EXPECT_EQ(events, (QStringList { "roomLeft(1,src 3)", "publicRoomVisitEnded" }));
    events.clear();
    priv->close();
    // A kind is reported as ended at a close that leaves no room of that kind. Closing room 1 left
    // private room 4 open, so only the public line came. Now both counts are zero, so the public
    // line comes a second time, followed by lastRoomClosed.
    EXPECT_EQ(events, (QStringList { "roomLeft(4,src 3)", "privateRoomVisitEnded", "publicRoomVisitEnded",
                                     "lastRoomClosed" }));
}

// A session the manager outlived by someone else's reference reports nothing any more.
TEST_F(RoomStatisticsTest, SessionKeptAfterTheManagerReportsNothing)
{
    const QSharedPointer<Session> kept = joined(RoomId::fromTableId(5), 1005);
    manager.reset();
    members(1005, { { kStatsOwnUid, "me" } }); // no route any more: straight to the session
    // Called directly because the gateway signal no longer reaches the session. It must still
    // process the list, as the completed flag shows, without reporting through the manager that is
    // gone.
    kept->onMemberListReceived({ RoomId::fromGroupId(1005), {}, true });
    EXPECT_TRUE(kept->isMemberListCompleted());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(RoomStatisticsTest, RoomRecordCarriesTheRoomAndTheJoinSource)
{
    const QSharedPointer<Session> s = joined(RoomId::fromTableId(5), 1005, QStringLiteral("Lounge"));
    s->info()->setMemberCount(12);
    s->info()->setOwnerUserId(99);
    s->info()->setNotificationLevel(2);
    const brevont::domain::RoomInfoModel r = s->toRoomInfoModel();
    EXPECT_EQ(r.id, RoomId::fromTableId(5));
    // The record keeps the group id from the join answer next to the table id that the room was
    // asked for by.
    EXPECT_EQ(r.id.groupId(), 1005);
    EXPECT_EQ(r.name, QStringLiteral("Lounge"));
    EXPECT_EQ(r.memberCount, 12);
    EXPECT_EQ(r.ownerUid, std::optional<int>(99));
    EXPECT_EQ(r.notificationLevel, 2);
    EXPECT_EQ(r.joinSource, 3);
    // The token service would return "tok", but the record of this table room carries no token.
    EXPECT_FALSE(r.joinToken.has_value());
}

TEST_F(RoomStatisticsTest, ACallQuietsOnlyTheSelectedRoomsVideo)
{
    const QSharedPointer<Session> five = joined(RoomId::fromTableId(5), 1005);
    const QSharedPointer<Session> six = joined(RoomId::fromTableId(6), 1006);
    // Both players write to one log, so muting both rooms would give two lines where one is
    // expected.
    QStringList playerLog;
    testsupport::FakeYoutubePlayer fivePlayer { &playerLog };
    testsupport::FakeYoutubePlayer sixPlayer { &playerLog };
    five->youTubeManager()->setPlayerController(&fivePlayer);
    six->youTubeManager()->setPlayerController(&sixPlayer);
    manager->selectRoom(RoomId::fromTableId(6), true);
    // Selecting a room may touch the players too. Clearing afterwards leaves just what the call
    // causes.
    playerLog.clear();
    emit calls->incomingCallInvitationRecieved({});
    EXPECT_EQ(playerLog, QStringList { "player.setMute(1)" });
    manager->selectRoom(RoomId::fromTableId(5), true);
    playerLog.clear();
    emit calls->outgoingCallInvitationSent({});
    EXPECT_EQ(playerLog, QStringList { "player.setMute(1)" });
    // The players live on this stack frame while the sessions last until TearDown, so they must be
    // detached before the test returns.
    five->youTubeManager()->setPlayerController(nullptr);
    six->youTubeManager()->setPlayerController(nullptr);
}

} // namespace
