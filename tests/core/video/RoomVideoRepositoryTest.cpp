// The room video repository, the per-room video logic and their controller, over a real rooms
// manager and video viewer manager; the server and the engine are recording fakes.

#include "core/Core.h"
#include "core/rooms/IMember.h"
#include "core/rooms/SessionServices.h"
#include "core/rooms/Session.h"
#include "core/rooms/Info.h"
#include "core/rooms/IgnoreList.h"
#include "core/session/MyUserInfo.h"
#include "core/video/DeviceManager.h"
#include "core/video/GridVideoBarModel.h"
#include "core/video/PresenterVideoModel.h"
#include "core/video/PrivateVideoBarModel.h"
#include "core/video/RoomVideoController.h"
#include "core/video/RoomVideoLogic.h"
#include "core/video/RoomVideoRepositoryImpl.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/SingleVideoViewersModel.h"
#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"
#include "domain/gateway/RoomVoiceRecords.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/base/Reply.h"

#include "support/FakeAchievementsManager.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingAnalytics.h"
#include "support/TestRoomsManager.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include <memory>

namespace {

using core::rooms::Id;
using core::video::RoomVideoRepository;
using core::video::RoomVideoRepositoryImpl;
using core::video::RoomVideoViewerSlot;

// Tests with rows count up from here and take a new table for each row, so that no row meets the
// room state of the one before.
constexpr int kVideoTable = 6101;
constexpr int kOtherTable = 6102;
constexpr int kVideoOwnUid = 10; // the rooms manager's own user
constexpr int kWaitMs = 5000;

// The settings the video core reads, as plain fields.
class VideoSettings : public testsupport::NullSettingsRepository
{
public:
    bool isH264Published() const override { return h264Published; }
    void setH264Published() override { h264Published = true; }
    bool h264ViewedCounts(bool free) const override { return free ? viewedFree : viewedPaid; }
    // Both branches name a field, so the assignment goes to the chosen one. Like the H264
    // publishing flag, these are set and never cleared.
    void setH264ViewedCounts(bool free) override { (free ? viewedFree : viewedPaid) = true; }
    bool autoOpenVideosInChatRoom() const override { return autoOpen; }
    int autoOpenedVideosInChatRoomCount() const override { return autoOpenCount; }
    bool zulPriorityForAutoOpenedVideo() const override { return false; }
    bool privateRoomsJoinWithVideo() const override { return privateWithVideo; }

    bool h264Published = false;
    bool viewedFree = false;
    bool viewedPaid = false;
    bool autoOpen = false;
    // -1 opens as many webcams as there are, 0 opens none.
    int autoOpenCount = -1;
    bool privateWithVideo = false;
};

// Gives the id both of its numbers: table 6101 gets group 7101. The controller's test later names
// a room by its group alone and relies on this offset.
Id videoRoom(int table)
{
    Id id = Id::fromTableId(table);
    id.setGroupId(table + 1000);
    return id;
}

// One joined room (own user 10, members 21-25) with the repository following it.
class RoomVideoCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        emit media->videoDeviceListReceived({ { 0, QStringLiteral("Sim Camera A") } });
        core::video::VideoViewerManager::Services s;
        s.devices = &cameras;
        s.gateway = rooms.gateway;
        s.media = rooms.media;
        s.ownUserId = [] { return kVideoOwnUid; };
        viewers = std::make_shared<core::video::VideoViewerManager>(std::move(s));
        // The rooms manager gets a plain pointer; the fixture's shared pointer keeps the viewer
        // manager alive.
        rooms.videoViewers = viewers.get();
        // The room manager already has an owner, so the shared pointer made for the core has a
        // deleter that does nothing. An ordinary one would destroy the manager a second time.
        core_ = std::make_unique<testsupport::PublishedCore>([this] {
            core::Core::Services c;
            c.roomManager = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
            c.videoViewerManager = viewers;
            return c;
        }());
        // The user's data is sent before the repository is built, so the repository starts with a
        // known user on an unlimited free tier.
        tier(0, false);
        repository = std::make_shared<RoomVideoRepositoryImpl>(viewers.get(), me, settings, rooms.gateway, analytics);
    }

    void TearDown() override
    {
        // Logics and controllers are locals of the test bodies and are gone by now. This drops the
        // fixture's own hold on the repository while the core still stands.
        repository.reset();
        core_.reset();
    }

    // Sends a complete new set of user data, as the server would. Whatever is not passed falls
    // back: tier(0, true) also turns an earlier autoPublish off.
    void tier(int level, bool limited, bool autoPublish = false)
    {
        brevont::domain::MyUserInfoData data;
        data.uid = kVideoOwnUid;
        data.subscriptionLevel = level;
        data.freeTierVideoLimited = limited;
        data.autoPublishWebcamDefault = autoPublish;
        emit rooms.gateway->myInfoChanged(data);
    }

    // Joins the table; `publishing` members publish, `restricted` ones are restricted.
    QSharedPointer<core::rooms::Session> join(int table, const QList<int>& publishing = {},
        const QList<int>& restricted = {}, bool flag2 = false, const QString& rating = QString(),
        bool follow = true)
    {
        // The answer only makes sense for a join under way, so the request comes first. EXPECT is
        // used because gtest's ASSERT macros cannot stand in a function that returns a value.
        EXPECT_TRUE(rooms.startJoin(table));
        answerJoin(table, flag2, rating);
        const auto session = rooms.session(table);
        // With follow false the repository hears nothing of the room, which leaves that to a
        // controller under test.
        if (session && follow)
            repository->onRoomJoined(session);
        // The member list is only prepared here. The test hands it over with completeMembers(),
        // which gives it time to create a logic or change settings in between. The old members are
        // cleared, so a second join does not inherit them.
        memberList.roomId = videoRoom(table);
        memberList.members.clear();
        for (int uid : { kVideoOwnUid, 21, 22, 23, 24, 25 }) {
            brevont::domain::RoomMemberData m;
            m.uid = uid;
            m.nickname = QStringLiteral("u%1").arg(uid);
            m.isPublishing = publishing.contains(uid);
            m.isRestricted = restricted.contains(uid);
            memberList.members.append(m);
        }
        memberList.listCompleted = true;
        return session;
    }

    // The service's join answer, also the one after a reconnection.
    void answerJoin(int table, bool flag2 = false, const QString& rating = QString())
    {
        brevont::domain::RoomJoinData data;
        data.roomId = videoRoom(table);
        data.name = QStringLiteral("Room %1").arg(table);
        data.audioChannelCount = 2;
        data.restrictionFlag2 = flag2;
        data.rating = rating;
        emit rooms.gateway->joined(data);
    }

    // Delivers the list as the latest join() left it. With two rooms, the first one's list has to
    // go out before the second is joined, or its roomId would be the other room's.
    void completeMembers(const QSharedPointer<core::rooms::Session>& session)
    {
        session->onMemberListReceived(memberList);
    }

    // Plays the server's notice that a member's camera went on or off, handed straight to the
    // session. The member's use of H264 travels in flag7.
    static void publish(const QSharedPointer<core::rooms::Session>& s, int uid, bool on, bool h264 = false)
    {
        brevont::domain::RoomPublisherChangedData p;
        p.roomId = s->info()->id();
        p.userId = uid;
        p.isPublishing = on;
        p.flag7 = h264;
        s->onPublisherChanged(p);
    }

    // Counts since the start of the test or the last calls.clear(). Tests with rows therefore
    // either clear the calls or compare with a count taken before.
    int sent(const char* call) const { return rooms.gateway->calls.count(QString::fromLatin1(call)); }

    // Declared first because the media gateway, the camera manager and the user info below are
    // built from it. In the same way reports has to precede analytics, which keeps its address.
    testsupport::TestRoomsManager rooms;
    std::shared_ptr<testsupport::RecordingMediaGateway> media = rooms.media;
    core::video::DeviceManager cameras { nullptr, nullptr, nullptr, media };
    std::shared_ptr<core::video::VideoViewerManager> viewers;
    std::unique_ptr<testsupport::PublishedCore> core_;
    std::shared_ptr<VideoSettings> settings = std::make_shared<VideoSettings>();
    std::shared_ptr<core::MyUserInfo> me = std::make_shared<core::MyUserInfo>(rooms.gateway, nullptr);
    QStringList reports;
    std::shared_ptr<testsupport::RecordingAnalytics> analytics
        = std::make_shared<testsupport::RecordingAnalytics>(&reports);
    std::shared_ptr<RoomVideoRepositoryImpl> repository;
    brevont::domain::MemberListData memberList;
};

TEST_F(RoomVideoCore, TheActiveBarChangesOnlyOnANewValueAndGridToPrivateClears)
{
    const auto s = join(kVideoTable, { 21 });
    completeMembers(s);
    const Id room = videoRoom(kVideoTable);
    auto grid = qSharedPointerCast<core::video::GridVideoBarModelImpl>(repository->gridVideoBarModel(room));
    ASSERT_TRUE(grid);
    struct Step
    {
        RoomVideoRepository::VideoBarModel to;
        int changes;
        int clears;
    };
    // The numbers are running totals. The grid is the bar in use at the start, so step one changes
    // nothing; the second Private is no new value. Going back to the grid is a change but clears
    // nothing, so the clears stay at 1.
    const Step steps[] = {
        { RoomVideoRepository::Grid, 0, 0 },
        { RoomVideoRepository::Private, 1, 1 },
        { RoomVideoRepository::Private, 1, 1 },
        { RoomVideoRepository::Grid, 2, 1 },
    };
    QSignalSpy changed(repository.get(), &RoomVideoRepository::activeVideoBarModelChanged);
    QSignalSpy cleared(grid.data(), &core::video::GridVideoBarModel::cleared);
    for (const Step& step : steps) {
        repository->setActiveVideoBarModel(room, step.to);
        EXPECT_EQ(changed.count(), step.changes);
        EXPECT_EQ(cleared.count(), step.clears);
    }
    ASSERT_EQ(changed.count(), 2);
    // Argument 1 of the signal is the bar before the change, argument 2 the new one.
    EXPECT_EQ(changed.at(0).at(1).value<RoomVideoRepository::VideoBarModel>(), RoomVideoRepository::Grid);
    EXPECT_EQ(changed.at(0).at(2).value<RoomVideoRepository::VideoBarModel>(), RoomVideoRepository::Private);
    // An absent room has no models and changes nothing.
    repository->setActiveVideoBarModel(videoRoom(kOtherTable), RoomVideoRepository::Private);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(repository->gridVideoBarModel(videoRoom(kOtherTable)));
}

TEST_F(RoomVideoCore, APrivateBarsFreePlaceReplyIsZeroOnTheNextLoopPassThenGone)
{
    join(kVideoTable);
    const Id room = videoRoom(kVideoTable);
    repository->setActiveVideoBarModel(room, RoomVideoRepository::Private);
    // Held by a QPointer because the reply deletes itself once it has completed; a plain pointer
    // would dangle after the wait below.
    QPointer<duzi::base::Reply<int>> reply = repository->requestFreePlaceCount(room);
    ASSERT_TRUE(reply);
    // The value is there at once and only the ready signal waits for the event loop, so a caller
    // still has time to connect.
    EXPECT_TRUE(reply->hasValue());
    EXPECT_EQ(reply->value(), 0);
    QSignalSpy ready(reply.data(), &duzi::base::BaseReply::ready);
    EXPECT_EQ(ready.count(), 0) << "completes from the event loop";
    QTRY_VERIFY_WITH_TIMEOUT(reply.isNull(), kWaitMs);
    EXPECT_EQ(ready.count(), 1);
    // Without a grid widget the grid's reply fails.
    repository->setActiveVideoBarModel(room, RoomVideoRepository::Grid);
    QPointer<duzi::base::Reply<int>> failing = repository->requestFreePlaceCount(room);
    ASSERT_TRUE(failing);
    EXPECT_FALSE(failing->hasValue());
}

TEST_F(RoomVideoCore, TheRoomsRestrictionStopsARestrictedMembersBroadcastOnly)
{
    struct Case
    {
        const char* name;
        bool restricted;
        bool flag2;
        bool prevented;
    };
    // It takes both to stop the broadcast: the own user restricted and the room's flag set. Each
    // of the other rows has just one of them and must send the request.
    const Case cases[] = {
        { "restricted, flag set", true, true, true },
        { "restricted, flag clear", true, false, false },
        { "free, flag set", false, true, false },
    };
    int table = kVideoTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = join(table, {}, c.restricted ? QList<int> { kVideoOwnUid } : QList<int> {}, c.flag2);
        completeMembers(s);
        QSignalSpy prevented(repository.get(), &RoomVideoRepository::videoPublishingPreventedByRoomRestrictionType);
        // The recorded calls pile up over the rows, so each row looks at the difference.
        const int before = sent("startVideoPublishing");
        repository->startMyBroadcast(videoRoom(table));
        EXPECT_EQ(prevented.count(), c.prevented ? 1 : 0);
        EXPECT_EQ(sent("startVideoPublishing") - before, c.prevented ? 0 : 1);
        // Ends the broadcast, so the next row does not start with the camera already on.
        repository->resetMyBroadcast();
        ++table;
    }
}

TEST_F(RoomVideoCore, TheFirstH264ReportsGoOutOncePerKindOfUser)
{
    const auto s = join(kVideoTable);
    completeMembers(s);
    const Id room = videoRoom(kVideoTable);
    for (int uid : { 21, 22, 23 })
        publish(s, uid, true, true);
    // The second start comes after a reset and would report again if the first had not set the
    // flag in the settings.
    repository->startMyBroadcast(room);
    repository->resetMyBroadcast();
    repository->startMyBroadcast(room);
    EXPECT_EQ(sent("videoH264Published"), 1) << "even though nothing was confirmed";
    struct Step
    {
        int uid;
        int tier;
        int viewedReports;
    };
    // The last number is a running total. User 21 is viewed on tier 0 and sends the first report.
    // Tier 1 sends none, so it shares that report with tier 0. Tier 3 is the other kind of user
    // and sends the second.
    const Step steps[] = { { 21, 0, 1 }, { 22, 1, 1 }, { 23, 3, 2 } };
    for (const Step& step : steps) {
        tier(step.tier, false);
        repository->startViewWebcam(room, step.uid, 0, 1);
        EXPECT_EQ(sent("videoH264Viewed"), step.viewedReports) << step.uid;
    }
    EXPECT_TRUE(settings->viewedFree);
    EXPECT_TRUE(settings->viewedPaid);
}

TEST_F(RoomVideoCore, OpeningAWebcamNeedsAPublisherNotYetViewedAndReportsItsSource)
{
    const auto s = join(kVideoTable, { 21 });
    completeMembers(s);
    const Id room = videoRoom(kVideoTable);
    repository->startViewWebcam(room, 22, 0, 1); // not publishing
    EXPECT_EQ(sent("startVideoViewing"), 0);
    repository->startViewWebcam(room, 21, 0, 2);
    EXPECT_EQ(sent("startVideoViewing"), 1);
    EXPECT_TRUE(s->member(21)->isViewedNow());
    repository->startViewWebcam(room, 21, 0, 3); // already viewed
    EXPECT_EQ(sent("startVideoViewing"), 1);
    // The 2 is the last argument of the call that opened the webcam. The refused calls, with 1 and
    // 3, left no report.
    EXPECT_EQ(reports.filter("roomVideoEvent"), QStringList { "roomVideoEvent(6101,src 0,2,{21=u21})" });
    const auto grid = repository->gridVideoBarModel(room);
    ASSERT_TRUE(grid->hasViewerOf(21));
    // The automatic source is never reported.
    publish(s, 22, true);
    repository->startViewWebcam(room, 22, 0, 49);
    // The webcam does open, so the request count rises to 2 while the number of reports stays at
    // 1.
    EXPECT_EQ(sent("startVideoViewing"), 2);
    EXPECT_EQ(reports.filter("roomVideoEvent").size(), 1);
    // Closing it empties the grid's tile.
    repository->stopViewWebcam(room, 21);
    EXPECT_FALSE(grid->hasViewerOf(21));
    EXPECT_FALSE(s->member(21)->isViewedNow());
}

TEST_F(RoomVideoCore, AFreeTierCapStopsAWebcamOnAFullGridButNotInAPrivateBar)
{
    const auto s = join(kVideoTable, { 21, 22 });
    completeMembers(s);
    tier(0, true);
    const Id room = videoRoom(kVideoTable);
    // Stands in for the grid widget and says that every place is taken.
    repository->gridVideoBarModel(room)->setHasFreePlaceFunction([] { return false; });
    QSignalSpy prevented(repository.get(), &RoomVideoRepository::restrictedActionPrevented);
    repository->startViewWebcam(room, 21, 0, 1);
    EXPECT_EQ(prevented.count(), 1);
    EXPECT_EQ(sent("startVideoViewing"), 0);
    // The grid's places do not count while the private bar is active, so the same call that was
    // just refused now goes through, and its tile lands in the private bar.
    repository->setActiveVideoBarModel(room, RoomVideoRepository::Private);
    repository->startViewWebcam(room, 21, 0, 1);
    EXPECT_EQ(prevented.count(), 1);
    EXPECT_EQ(sent("startVideoViewing"), 1);
    EXPECT_TRUE(repository->privateVideoBarModel(room)->hasViewerOf(21));
}

TEST_F(RoomVideoCore, AllWebcamsForALimitedUserStopAtTheGridsAnswer)
{
    struct Case
    {
        const char* name;
        bool answered;
        QList<int> opened;
    };
    // With two places free, the first two of the five publishers open. Without an answer a limited
    // user gets none at all.
    const Case cases[] = {
        { "grid answered 2", true, { 21, 22 } },
        { "grid has not answered", false, {} },
    };
    int table = kVideoTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = join(table, { 21, 22, 23, 24, 25 });
        completeMembers(s);
        tier(0, true);
        const Id room = videoRoom(table);
        const bool answered = c.answered;
        // Replaces the grid widget's answer. A reply that finishes without a value counts as
        // failed, which is how the second row plays a grid that does not answer.
        repository->gridVideoBarModel(room)->setFreePlaceCountFunction([answered] {
            auto* reply = new duzi::base::Reply<int>();
            if (answered)
                reply->setValue(2);
            reply->finishLater();
            return reply;
        });
        QSignalSpy prevented(repository.get(), &RoomVideoRepository::restrictedActionPrevented);
        repository->viewAllWebcams(room);
        // The restriction is reported in both rows, since neither can open all five webcams.
        EXPECT_EQ(prevented.count(), 1);
        QList<int> opened;
        // Read before the event loop has run again: the viewers exist as soon as the call returns.
        // The requests to the server may follow from the loop, so their count below is waited for.
        for (int uid : { 21, 22, 23, 24, 25 }) {
            if (viewers->viewer(uid))
                opened << uid;
        }
        EXPECT_EQ(opened, c.opened);
        QTRY_COMPARE_WITH_TIMEOUT(sent("startVideoViewing"), c.opened.size(), kWaitMs);
        repository->stopAllWebcams(room);
        // Also forgets the stop requests just sent, so the next row counts from zero.
        rooms.gateway->calls.clear();
        ++table;
    }
}

TEST_F(RoomVideoCore, NextVideoReportsOnlyWhenTheTileChanged)
{
    const auto s = join(kVideoTable, { 21, 22 });
    completeMembers(s);
    const Id room = videoRoom(kVideoTable);
    repository->startViewWebcam(room, 21, 0, 1);
    const auto grid = repository->gridVideoBarModel(room);
    const QSharedPointer<RoomVideoViewerSlot> tile = grid->viewerSlots().value(0);
    ASSERT_TRUE(tile);
    // Drops the report made by opening the webcam of 21.
    reports.clear();
    int next = 0;
    // The function answers with the id of the user to show next, 0 for none. It reads next by
    // reference, so the test can change the answer later.
    repository->setMemberOrderFunction(room, [&next](int) { return next; });
    repository->showNextVideo(tile);
    EXPECT_TRUE(reports.isEmpty()) << "no next user";
    next = 22;
    repository->showNextVideo(tile);
    EXPECT_EQ(reports, QStringList { "roomVideoEvent(6101,src 0,6,{22=u22})" });
    // The tile itself is kept; only the viewer in it has changed from 21 to 22.
    EXPECT_EQ(tile->viewer()->userId(), 22);
}

TEST_F(RoomVideoCore, TheOwnBroadcastTileFollowsTheViewerManager)
{
    const auto s = join(kVideoTable);
    completeMembers(s);
    const Id room = videoRoom(kVideoTable);
    QSignalSpy started(repository.get(), &RoomVideoRepository::myBroadcastStarted);
    QSignalSpy stopped(repository.get(), &RoomVideoRepository::myBroadcastStopped);
    repository->startMyBroadcast(room);
    // The signal comes with the user's own start, before the server has confirmed anything. The
    // confirmation is played by the next line, and after it the grid shows the own viewer.
    ASSERT_EQ(started.count(), 1);
    emit rooms.gateway->videoPublishingStarted(room, kVideoOwnUid, { QStringLiteral("h"), 9 });
    const auto grid = repository->gridVideoBarModel(room);
    EXPECT_TRUE(grid->hasOwnViewer());
    // Out into a single viewer and back.
    const auto own = grid->viewerSlots().last();
    // Detaching moves the own tile out of the grid into the model of single viewers, and attaching
    // moves it back. The broadcast goes on meanwhile, as no stop is signalled until
    // stopMyBroadcast().
    repository->detachSlot(own);
    EXPECT_FALSE(grid->hasOwnSlot());
    EXPECT_TRUE(repository->singleVideoViewersModel()->hasOwnViewer());
    EXPECT_TRUE(repository->canAttachSlot(repository->singleVideoViewersModel()->viewerSlots().value(0)));
    repository->attachSlot(repository->singleVideoViewersModel()->viewerSlots().value(0));
    EXPECT_TRUE(grid->hasOwnViewer());
    EXPECT_FALSE(repository->singleVideoViewersModel()->hasOwnSlot());
    repository->stopMyBroadcast(room);
    EXPECT_EQ(stopped.count(), 1);
    // Stopping takes the tile away as well, not just the viewer in it.
    EXPECT_FALSE(grid->hasOwnSlot());
}

TEST_F(RoomVideoCore, LeavingTheLastRoomClearsTheSingleViewers)
{
    const auto a = join(kVideoTable, { 21 });
    completeMembers(a);
    const auto b = join(kOtherTable, { 22 });
    completeMembers(b);
    repository->startViewWebcam(videoRoom(kVideoTable), 21, 0, 1);
    // Once detached, the viewer of 21 is no longer in its room's grid, so dropping that room's
    // models alone would not remove it.
    repository->detachSlot(repository->gridVideoBarModel(videoRoom(kVideoTable))->viewerSlots().value(0));
    auto* single = repository->singleVideoViewersModel();
    ASSERT_EQ(single->viewerSlots().size(), 1);
    // The first table is still joined, so the single viewer has to survive this exit although the
    // other room's models go.
    repository->onRoomExited(videoRoom(kOtherTable));
    EXPECT_EQ(single->viewerSlots().size(), 1);
    EXPECT_FALSE(repository->gridVideoBarModel(videoRoom(kOtherTable)));
    repository->onRoomExited(videoRoom(kVideoTable));
    EXPECT_TRUE(single->viewerSlots().isEmpty());
}

TEST_F(RoomVideoCore, ThePresentersTileMovesIntoThePresenterModelAndBack)
{
    const auto s = join(kVideoTable, { 21, 22 });
    completeMembers(s);
    const Id room = videoRoom(kVideoTable);
    repository->startViewWebcam(room, 21, 0, 1);
    const auto grid = repository->gridVideoBarModel(room);
    const auto presenter = qSharedPointerCast<core::video::PresenterVideoModelImpl>(repository->presenterVideoModel(room));
    // User 21 is already viewed, so the tile moves from the grid to the presenter model.
    repository->setPresenter(room, 21);
    EXPECT_FALSE(grid->hasViewerOf(21));
    EXPECT_TRUE(presenter->showsUser(21));
    // Nobody presents: the tile goes back while the grid has room, else the webcam closes.
    repository->setPresenter(room, std::nullopt);
    EXPECT_TRUE(grid->hasViewerOf(21));
    repository->setPresenter(room, 21);
    grid->setHasFreePlaceFunction([] { return false; });
    // User 22 takes over while the grid is full. The tile of 21 has nowhere to go back to, so that
    // webcam is closed with one stop request and its viewer disappears.
    repository->setPresenter(room, 22);
    EXPECT_EQ(sent("stopVideoViewing"), 1);
    EXPECT_FALSE(viewers->viewer(21));
}

// ---- the room logic ----

class RoomVideoLogicTest : public RoomVideoCore
{
protected:
    // A logic acts on what its session signals, so it has to exist before completeMembers()
    // delivers the list. The test keeps the result in a local: once that is gone, nothing reacts
    // for the room.
    std::unique_ptr<core::video::RoomVideoLogic> logicFor(const QSharedPointer<core::rooms::Session>& s)
    {
        return std::make_unique<core::video::RoomVideoLogic>(s, repository, settings, me, nullptr);
    }
};

TEST_F(RoomVideoLogicTest, AutoPublishFollowsTheChoiceUnlessTheCameraIsOnElsewhere)
{
    // The third argument turns on the user's own choice to publish on joining.
    tier(0, false, true);
    const auto a = join(kVideoTable);
    const auto logicA = logicFor(a);
    completeMembers(a);
    EXPECT_EQ(sent("startVideoPublishing"), 1);
    ASSERT_TRUE(viewers->myBroadcastViewer());
    const auto b = join(kOtherTable);
    const auto logicB = logicFor(b);
    completeMembers(b);
    // The same choice holds for the second room, yet the request count stays at 1 and the
    // broadcast stays with the first table.
    EXPECT_EQ(sent("startVideoPublishing"), 1) << "already published in the other room";
    EXPECT_EQ(viewers->myBroadcastViewer()->roomId(), videoRoom(kVideoTable));
}

// A one-to-one call's room: the camera stays off although private rooms join with video and the
// user's own choice is on; a camera turned on in the call comes back after a lost connection.
TEST_F(RoomVideoLogicTest, ACallsRoomStartsNoCameraTheUserDidNotTurnOn)
{
    // Both reasons to start a camera on joining are switched on, so a count of zero below can come
    // only from the kind of room.
    tier(0, false, true);
    settings->privateWithVideo = true;
    // The id has a group but no table. The helpers above join by table, so this test builds the
    // session and plays the join by hand.
    Id call = Id::transientPrivate();
    call.setGroupId(4242);
    core::rooms::SessionServices services;
    services.mediaGateway = rooms.media;
    services.audio.ownUserId = [] { return kVideoOwnUid; };
    services.audio.lateReconnectDelayMs = [] { return 1000; };
    services.ownUserId = [] { return kVideoOwnUid; };
    services.isAdministeredRoom = [](int) { return false; };
    services.joinToken = [](int) { return QString(); };
    services.muteSpeakerOnRoomJoin = [] { return false; };
    services.privateRoomsMuteMic = [] { return false; };
    const auto s = QSharedPointer<core::rooms::Session>::create(QSharedPointer<core::rooms::Info>::create(call),
        rooms.gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
    ASSERT_TRUE(s->isTransientPrivateRoom());
    // The rooms manager knows nothing of this session, so the repository is told directly, before
    // the logic is made.
    repository->onRoomJoined(s);
    const auto logic = logicFor(s);
    brevont::domain::RoomJoinData joined;
    joined.roomId = call;
    joined.name = QStringLiteral("alice and bob");
    joined.audioChannelCount = 2;
    // The join answer comes first and the member list after it, the order kept again for the
    // reconnection below.
    s->onJoined(joined);
    brevont::domain::MemberListData members;
    members.roomId = call;
    for (int uid : { kVideoOwnUid, 21 }) {
        brevont::domain::RoomMemberData m;
        m.uid = uid;
        m.nickname = QStringLiteral("u%1").arg(uid);
        members.members.append(m);
    }
    members.listCompleted = true;
    s->onMemberListReceived(members);
    EXPECT_EQ(sent("startVideoPublishing"), 0) << "the camera came on by itself";
    EXPECT_FALSE(viewers->myBroadcastViewer());

    repository->startMyBroadcast(call);
    emit s->connectionLost();
    // Cleared after the user's own start, so the one request counted below is the restart after
    // the reconnection.
    rooms.gateway->calls.clear();
    s->onJoined(joined);
    s->onMemberListReceived(members);
    EXPECT_EQ(sent("startVideoPublishing"), 1) << "turned on in the call, it comes back";
}

TEST_F(RoomVideoLogicTest, ALostConnectionDecidesTheRejoinsBroadcast)
{
    struct Case
    {
        const char* name;
        bool publishedBefore;
        bool autoPublish;
        bool republished;
    };
    // In each row the setting says the opposite of what the camera was doing when the connection
    // broke, so the result shows which of the two decides: the camera's state.
    const Case cases[] = {
        { "on before, settings off", true, false, true },
        { "off before, settings on", false, true, false },
    };
    int table = kVideoTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Off while joining, so the join itself starts no camera. The row's own choice is set
        // further down, when the first member list has been dealt with.
        tier(0, false, false);
        const auto s = join(table);
        const auto logic = logicFor(s);
        completeMembers(s);
        if (c.publishedBefore)
            repository->startMyBroadcast(videoRoom(table));
        tier(0, false, c.autoPublish);
        emit s->connectionLost();
        // The loss ends the running broadcast at once, so a camera seen after the rejoin was
        // started anew.
        EXPECT_FALSE(viewers->myBroadcastViewer());
        rooms.gateway->calls.clear();
        // Answers for the same table without a new startJoin(), so the session and its logic carry
        // on and still know what was on before.
        answerJoin(table);
        completeMembers(s); // the rejoin's member list
        EXPECT_EQ(sent("startVideoPublishing"), c.republished ? 1 : 0);
        // Turns the camera off again; left on, it would count as published elsewhere in the next
        // row's room.
        viewers->resetPublishing();
        ++table;
    }
}

TEST_F(RoomVideoLogicTest, AutoOpenKeepsToTheCountTheCapAndOthersWebcams)
{
    struct Case
    {
        const char* name;
        QString rating;
        int count;
        int cap; // -1: the grid does not answer
        QList<int> opened;
    };
    // The count is applied first and the grid's places may lower it: 3 wanted with 1 place opens
    // user 21 alone. Rows with a cap of -1 set no answer, and the webcams open all the same. That
    // differs from viewAllWebcams() for a limited user, where no answer means none.
    const Case cases[] = {
        { "all", QString(), -1, -1, { 21, 22, 23 } },
        { "count 2", QString(), 2, -1, { 21, 22 } },
        { "count 3, cap 1", QString(), 3, 1, { 21 } },
        { "count 0", QString(), 0, -1, {} },
        { "adult room", QStringLiteral("A"), -1, -1, {} },
    };
    int table = kVideoTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->autoOpen = true;
        settings->autoOpenCount = c.count;
        // The own user publishes too and comes first in the list. No row expects user 10 among the
        // opened ones, and it must not use up a place of the count.
        const auto s = join(table, { kVideoOwnUid, 21, 22, 23 }, {}, false, c.rating);
        const int cap = c.cap;
        if (cap >= 0) {
            // Set before the logic exists, so the answer is ready when the member list starts the
            // opening.
            repository->gridVideoBarModel(videoRoom(table))->setFreePlaceCountFunction([cap] {
                auto* reply = new duzi::base::Reply<int>();
                reply->setValue(cap);
                reply->finishLater();
                return reply;
            });
        }
        const auto logic = logicFor(s);
        completeMembers(s);
        QTRY_COMPARE_WITH_TIMEOUT(sent("startVideoViewing"), c.opened.size(), kWaitMs);
        QList<int> opened;
        for (int uid : { kVideoOwnUid, 21, 22, 23 }) {
            if (viewers->viewer(uid))
                opened << uid;
        }
        EXPECT_EQ(opened, c.opened);
        repository->stopAllWebcams(videoRoom(table));
        rooms.gateway->calls.clear();
        ++table;
    }
}

// A camera that comes on after the member list opens nothing by itself, whatever the room opens on
// joining and whether the user watched it before it stopped: the cells the user left free stay free.
TEST_F(RoomVideoLogicTest, ACameraStartedAfterTheJoinOpensNothingByItself)
{
    struct Case
    {
        const char* name;
        bool autoOpen;
        int count;
        bool watchedBefore;
    };
    const Case cases[] = {
        { "auto-open, as many as there are", true, -1, false },
        { "auto-open, two", true, 2, false },
        { "no auto-open, watched before it stopped", false, -1, true },
        { "auto-open, watched before it stopped", true, -1, true },
    };
    int table = kVideoTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->autoOpen = c.autoOpen;
        settings->autoOpenCount = c.count;
        // User 25 is the one camera on at the join. The others start later, which is what this
        // test is about.
        const auto s = join(table, { 25 });
        const core::rooms::Id room = videoRoom(table);
        // Four places are free, so a full grid cannot be the reason why 21, 22 and 23 stay closed.
        repository->gridVideoBarModel(room)->setFreePlaceCountFunction([] {
            auto* reply = new duzi::base::Reply<int>();
            reply->setValue(4);
            reply->finishLater();
            return reply;
        });
        const auto logic = logicFor(s);
        completeMembers(s);
        // The join's own opening (the one camera on then) is over before the others come on.
        QTRY_COMPARE_WITH_TIMEOUT(sent("startVideoViewing"), c.autoOpen ? 1 : 0, kWaitMs);
        // The camera goes on, is watched and goes off again, which removes its viewer. Its next
        // start must not bring the viewer back.
        if (c.watchedBefore) {
            publish(s, 21, true);
            repository->startViewWebcam(room, 21, 0, 1);
            ASSERT_TRUE(viewers->viewer(21));
            publish(s, 21, false);
            ASSERT_FALSE(viewers->viewer(21));
        }
        rooms.gateway->calls.clear();
        for (int uid : { 21, 22, 23 })
            publish(s, uid, true);
        // Whatever those starts asked for is on its way once a later answer of the grid came and a
        // camera asked for after it has been opened.
        QPointer<duzi::base::Reply<int>> later = repository->requestFreePlaceCount(room);
        ASSERT_TRUE(later);
        QSignalSpy answered(later.data(), &duzi::base::BaseReply::ready);
        ASSERT_TRUE(answered.count() > 0 || answered.wait(kWaitMs));
        // User 24 is asked for on purpose. Its viewer shows that the road from request to opening
        // works, so the missing viewers of the others are no matter of waiting longer.
        publish(s, 24, true);
        repository->viewWebcams(room, { 24 });
        QTRY_VERIFY_WITH_TIMEOUT(viewers->viewer(24), kWaitMs);
        // One more turn of the event loop, for openings queued together with that of 24.
        QTest::qWait(0);
        for (int uid : { 21, 22, 23 })
            EXPECT_FALSE(viewers->viewer(uid)) << uid << " opened by itself";
        repository->stopAllWebcams(room);
        ++table;
    }
}

TEST_F(RoomVideoLogicTest, ThePresentersWebcamOpensWheneverThePresenterPublishes)
{
    const auto s = join(kVideoTable);
    const auto logic = logicFor(s);
    completeMembers(s);
    brevont::domain::FeaturedModeChangedData mode;
    mode.roomId = videoRoom(kVideoTable);
    mode.featuredMode = 1;
    mode.presenterId = 21;
    mode.presenterName = QStringLiteral("u21");
    s->onFeaturedModeChanged(mode);
    // Naming a presenter whose camera is off sends nothing; the opening waits for the notice that
    // the camera is on.
    EXPECT_EQ(sent("startVideoViewing"), 0) << "not publishing yet";
    publish(s, 21, true);
    EXPECT_EQ(sent("startVideoViewing"), 1);
    const auto presenter = qSharedPointerCast<core::video::PresenterVideoModelImpl>(
        repository->presenterVideoModel(videoRoom(kVideoTable)));
    // The webcam opens in the presenter model, without a detour through a call by the user.
    EXPECT_TRUE(presenter->showsUser(21));
    EXPECT_TRUE(reports.filter("roomVideoEvent").isEmpty()) << "an automatic opening";
    // The presenter stops: the webcam closes; starts again: it opens again.
    publish(s, 21, false);
    EXPECT_EQ(sent("stopVideoViewing"), 1);
    publish(s, 21, true);
    EXPECT_EQ(sent("startVideoViewing"), 2);
    // Nobody presents any more: publishing again opens nothing.
    mode.featuredMode = 0;
    // The id and the name are optional, and leaving them empty is how the server says that nobody
    // presents.
    mode.presenterId.reset();
    mode.presenterName.reset();
    s->onFeaturedModeChanged(mode);
    publish(s, 21, false);
    publish(s, 21, true);
    // The camera went off and on again as before, but 21 is a plain member now, so the count stays
    // at 2.
    EXPECT_EQ(sent("startVideoViewing"), 2);
}

TEST_F(RoomVideoLogicTest, AViewedMemberWhoLeavesHasTheWebcamClosed)
{
    const auto s = join(kVideoTable, { 21 });
    const auto logic = logicFor(s);
    completeMembers(s);
    repository->startViewWebcam(videoRoom(kVideoTable), 21, 0, 1);
    brevont::domain::MemberLeftData left;
    left.roomId = videoRoom(kVideoTable);
    left.userId = 21;
    // The leave notice is enough: the viewer goes and the server gets its stop request without a
    // call from the user.
    s->onMemberLeft(left);
    EXPECT_EQ(sent("stopVideoViewing"), 1);
    EXPECT_FALSE(viewers->viewer(21));
}

// ---- the controller ----

TEST_F(RoomVideoCore, TheControllerMakesALogicPerRoomAndDropsItBeforeTheRoom)
{
    // Automatic publishing serves as a probe here: a room whose logic is alive answers its member
    // list with a publishing request.
    tier(0, false, true);
    // The controller makes a repository of its own, read as videos below. The fixture's repository
    // stays out of it, which is why both joins pass follow as false.
    core::video::RoomVideoController controller(
        viewers.get(), rooms.manager.get(), settings, rooms.gateway, me, nullptr, analytics);
    auto videos = std::static_pointer_cast<RoomVideoRepositoryImpl>(controller.repository());
    const auto a = join(kVideoTable, {}, {}, false, QString(), false);
    const auto b = join(kOtherTable, {}, {}, false, QString(), false);
    ASSERT_TRUE(videos->gridVideoBarModel(videoRoom(kVideoTable)));
    ASSERT_TRUE(videos->gridVideoBarModel(videoRoom(kOtherTable)));
    // A's exit names its group only: still A.
    emit rooms.manager->roomExited(Id::fromGroupId(kVideoTable + 1000));
    // The exit carried group 6101 + 1000 = 7101 and no table, which still has to find the room
    // joined as table 6101.
    EXPECT_FALSE(videos->gridVideoBarModel(videoRoom(kVideoTable)));
    ASSERT_TRUE(videos->gridVideoBarModel(videoRoom(kOtherTable)));
    memberList.roomId = videoRoom(kVideoTable);
    // The session lives on through the local a and still takes the list. A logic left over from
    // before the exit would now start the camera.
    a->onMemberListReceived(memberList);
    EXPECT_EQ(sent("startVideoPublishing"), 0) << "A's logic is gone";
    memberList.roomId = videoRoom(kOtherTable);
    b->onMemberListReceived(memberList);
    // No camera is on in another room, so nothing holds back the logic of the second one.
    EXPECT_EQ(sent("startVideoPublishing"), 1) << "B's logic publishes";
    // A room never joined is forgotten all the same.
    emit rooms.manager->roomExited(videoRoom(7000));
}

} // namespace
