// Slots and the room video models: which member a slot binds, the grid's lists and signals, the
// spare empty slot, the presenter, private-room and single-viewer models, and the next-video
// adapter's requests and filters. One joined room with members, through the real rooms manager.

#include "core/Core.h"
#include "core/rooms/IMember.h"
#include "core/video/GridVideoBarModel.h"
#include "core/video/NextVideoAdapter.h"
#include "core/video/PresenterVideoModel.h"
#include "core/video/PrivateVideoBarModel.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/SingleVideoViewersModel.h"
#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"
#include "duzi/base/Reply.h"

#include "support/FakeAchievementsManager.h"
#include "support/TestRoomsManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace {

using core::rooms::Id;
using core::video::GridVideoBarModelImpl;
using core::video::NextVideoAdapter;
using core::video::RoomVideoViewerSlot;
using core::video::Viewer;
using SlotPtr = QSharedPointer<RoomVideoViewerSlot>;

// The number serves as the table id in every test; the matching group id is derived from it in
// room(), giving 6001.
constexpr int kModelsTable = 5001;
constexpr int kOwnUid = 10; // the rooms manager's own user

// A joined room with the own user and members 21, 22, 23; viewers made for it.
class VideoModelsRoom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion here ends SetUp, and gtest then skips the test body, so no test runs
        // against a room that was never joined.
        ASSERT_TRUE(rooms.startJoin(kModelsTable));
        rooms.answer(kModelsTable, false);
        // Checked before use because the session is dereferenced when the list is delivered at the
        // end of SetUp.
        ASSERT_TRUE(rooms.session(kModelsTable));
        brevont::domain::MemberListData list;
        list.roomId = room();
        // The own user is listed as well: the own camera's slot can bind member 10 only if that
        // member exists.
        for (int uid : { kOwnUid, 21, 22, 23 }) {
            brevont::domain::RoomMemberData m;
            m.uid = uid;
            m.nickname = QStringLiteral("u%1").arg(uid);
            list.members.append(m);
        }
        list.listCompleted = true;
        rooms.session(kModelsTable)->onMemberListReceived(list);
    }

    static Id room()
    {
        Id id = Id::fromTableId(kModelsTable);
        // The id carries both parts, table 5001 and group 6001. Viewers are built with this same
        // id, and a viewer made for another room is dropped by the slot.
        id.setGroupId(kModelsTable + 1000);
        return id;
    }
    static std::shared_ptr<Viewer> viewer(int uid) { return std::make_shared<Viewer>(room(), uid); }
    // The uid must be -1 or that of a listed member. With any other uid the slot drops the viewer
    // and comes back empty.
    static SlotPtr slotWith(int kind, int uid)
    {
        auto slot = SlotPtr::create(kind);
        slot->setViewer(viewer(uid));
        return slot;
    }
    // Reads the uid from the viewer, not from the bound member: an own camera shows as -1 although
    // its member is 10. A null slot and an empty one both give 0.
    static int shownUser(const SlotPtr& slot) { return slot && !slot->isEmpty() ? slot->viewer()->userId() : 0; }
    // Empty slots stay in the result as 0, so a comparison checks positions as well as users.
    static QList<int> users(const QVector<SlotPtr>& list)
    {
        QList<int> uids;
        for (const SlotPtr& s : list)
            uids << shownUser(s);
        return uids;
    }

    // Must stay declared before core_, whose initializer reads rooms.manager. Members are built in
    // declaration order and destroyed in reverse, so the manager also outlives the core that
    // refers to it.
    testsupport::TestRoomsManager rooms;
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services s;
        // The deleter does nothing because rooms keeps ownership of the manager. A default deleter
        // would destroy it a second time.
        s.roomManager = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        return s;
    }() };
};

TEST_F(VideoModelsRoom, ASlotBindsTheViewersMemberOrStaysEmpty)
{
    struct Case
    {
        const char* name;
        int kind;
        std::shared_ptr<Viewer> viewer;
        // The uid expected from the bound member, which differs from the viewer's uid for the own
        // camera: viewer -1, member 10.
        int member; // 0: empty
        // How often changed is expected. A dropped viewer still counts 1 although the slot ends up
        // empty; only the null viewer gives 0.
        int changes;
    };
    const Case cases[] = {
        { "a member's camera", 0, viewer(22), 22, 1 },
        { "the own camera binds the own member", 1, viewer(-1), kOwnUid, 1 },
        { "not a member: dropped, still announced", 0, viewer(99), 0, 1 },
        { "another room: dropped", 0, std::make_shared<Viewer>(Id::fromGroupId(4), 22), 0, 1 },
        { "no viewer: nothing", 0, nullptr, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh slot, since a full one refuses another viewer.
        RoomVideoViewerSlot slot(c.kind);
        QSignalSpy changed(&slot, &RoomVideoViewerSlot::changed);
        slot.setViewer(c.viewer);
        EXPECT_EQ(changed.count(), c.changes);
        // An empty slot has a null member, which is mapped to 0 to match the table.
        EXPECT_EQ(slot.roomMember() ? slot.roomMember()->uid() : 0, c.member);
        EXPECT_EQ(slot.isEmpty(), c.member == 0);
    }

    RoomVideoViewerSlot full(0);
    full.setViewer(viewer(21));
    // Attached after the first fill, so the count covers only the refused refill (0) and the two
    // clears (1 in total).
    QSignalSpy changed(&full, &RoomVideoViewerSlot::changed);
    full.setViewer(viewer(22));
    // The slot lives on the stack, so the temporary pointer gets a deleter that does nothing; the
    // default one would delete a local variable.
    EXPECT_EQ(shownUser(SlotPtr(&full, [](RoomVideoViewerSlot*) {})), 21) << "a full slot is not refilled";
    EXPECT_EQ(changed.count(), 0);
    full.clear();
    full.clear();
    EXPECT_EQ(changed.count(), 1) << "an empty slot clears silently";
    EXPECT_FALSE(full.roomMember());
}

// Every grid signal as a line.
QStringList* recordGrid(GridVideoBarModelImpl& grid, QStringList* log)
{
    using G = core::video::GridVideoBarModel;
    // Unlike shownUser, this tells a null slot (-99) from an empty one (0), because the grid can
    // announce a removal with no slot at all.
    const auto uid = [](const SlotPtr& s) { return s ? (s->isEmpty() ? 0 : s->viewer()->userId()) : -99; };
    QObject::connect(&grid, &G::videoViewersAboutToBeAdded, [log] { *log << QStringLiteral("aboutToBeAdded"); });
    QObject::connect(&grid, &G::slotsAdded, [log, uid](const QVector<SlotPtr>& added) {
        QStringList u;
        for (const SlotPtr& s : added)
            u << QString::number(uid(s));
        *log << QStringLiteral("added [%1]").arg(u.join(QLatin1Char(',')));
    });
    QObject::connect(&grid, &G::slotRemoved, [log, uid](const SlotPtr& s) { *log << QStringLiteral("removed %1").arg(uid(s)); });
    QObject::connect(&grid, &G::slotRemovedDueToRestrictionTimeout,
        [log, uid](const SlotPtr& s) { *log << QStringLiteral("restrictionRemoved %1").arg(uid(s)); });
    QObject::connect(&grid, &G::additionalEmptySlotFilled, [log] { *log << QStringLiteral("extraFilled"); });
    QObject::connect(&grid, &G::cleared, [log] { *log << QStringLiteral("cleared"); });
    return log;
}

TEST_F(VideoModelsRoom, TheGridKeepsMembersInOrderAndTheOwnSlotLast)
{
    GridVideoBarModelImpl grid(room());
    QStringList log;
    recordGrid(grid, &log);
    grid.addViewer(viewer(21));
    grid.addOwnViewer(viewer(-1));
    grid.addViewer(viewer(99)); // not a member: an empty slot, still listed and announced
    // The own slot was added second but is listed last, after the empty slot left by user 99.
    EXPECT_EQ(users(grid.viewerSlots()), QList<int>({ 21, 0, -1 }));
    EXPECT_TRUE(grid.hasOwnSlot());
    EXPECT_TRUE(grid.hasOwnViewer());
    EXPECT_TRUE(grid.hasViewerOf(21));
    EXPECT_FALSE(grid.hasViewerOf(99));
    EXPECT_EQ(log, QStringList({ "aboutToBeAdded", "added [21]", "aboutToBeAdded", "added [-1]", "aboutToBeAdded", "added [0]" }));

    log.clear();
    // One call gives one aboutToBeAdded, then the own slot by itself, then the others as a single
    // batch in their given order. The newcomers go in ahead of the own slot, and the list still
    // holds just one -1.
    grid.addSlots({ slotWith(0, 22), slotWith(1, -1), slotWith(0, 23) });
    EXPECT_EQ(log, QStringList({ "aboutToBeAdded", "added [-1]", "added [22,23]" }));
    EXPECT_EQ(users(grid.viewerSlots()), QList<int>({ 21, 0, 22, 23, -1 }));
    log.clear();
    // An empty list is still announced as about to be added, but no slotsAdded follows. A listener
    // can't rely on the two signals coming in pairs.
    grid.addSlots({});
    EXPECT_EQ(log, QStringList({ "aboutToBeAdded" }));

    log.clear();
    // User 77 has no slot, yet slotRemoved is emitted with a null pointer, logged as -99. Handlers
    // of this signal have to accept null.
    grid.removeViewerOf(77);
    grid.removeViewerOf(22);
    grid.removeOwnSlot();
    EXPECT_EQ(log, QStringList({ "removed -99", "removed 22" , "removed -1" }));
    EXPECT_FALSE(grid.hasOwnSlot());

    log.clear();
    grid.clear();
    EXPECT_EQ(log, QStringList({ "cleared" })) << "no removal per slot";
    EXPECT_TRUE(grid.viewerSlots().isEmpty());
    EXPECT_TRUE(grid.additionalEmptySlot()->isEmpty()) << "the spare slot survives";
}

TEST_F(VideoModelsRoom, FillingTheSpareSlotListsItAndMakesANewOne)
{
    GridVideoBarModelImpl grid(room());
    QStringList log;
    recordGrid(grid, &log);
    grid.addViewer(viewer(21));
    log.clear();
    // Holding the pointer keeps the slot comparable after the grid has put another in its place.
    const SlotPtr spare = grid.additionalEmptySlot();
    // The slot is filled directly, without a call on the grid. The grid notices the change itself,
    // moves this slot to the end of its list and creates the next spare.
    spare->setViewer(viewer(23));
    EXPECT_EQ(log, QStringList({ "extraFilled" })) << "no slotsAdded: the grid already shows it";
    EXPECT_EQ(users(grid.viewerSlots()), QList<int>({ 21, 23 }));
    EXPECT_NE(grid.additionalEmptySlot(), spare);
    EXPECT_TRUE(grid.additionalEmptySlot()->isEmpty());
    spare->clear();
    EXPECT_EQ(log.count(QStringLiteral("extraFilled")), 1) << "only the first change of the spare slot counts";
}

TEST_F(VideoModelsRoom, AStoppedViewerLeavesByItsStopReason)
{
    // Reason 1 leads to the restriction signal, reason 0 to the ordinary removal.
    for (int reason : { 0, 1 }) {
        SCOPED_TRACE(reason);
        GridVideoBarModelImpl grid(room());
        QStringList log;
        recordGrid(grid, &log);
        // The test and the slot share this viewer, so a stop reason set here later is the one the
        // grid sees.
        const auto stopped = viewer(22);
        grid.addViewer(stopped);
        const SlotPtr slot = grid.viewerSlots().first();
        QSignalSpy changed(slot.data(), &RoomVideoViewerSlot::changed);
        // The reason has to be set before the removal, which picks its signal by it.
        stopped->setStopReason(reason);
        log.clear();
        grid.removeStoppedViewerOf(77);
        EXPECT_TRUE(log.isEmpty()) << "a user without a slot: nothing";
        // The slot is cleared before it is announced, hence the single change and the logged 0.
        // removeViewerOf differs: there the removed slot still shows its user.
        grid.removeStoppedViewerOf(22);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(log, QStringList({ reason == 1 ? "restrictionRemoved 0" : "removed 0" }));
        EXPECT_TRUE(grid.viewerSlots().isEmpty());
    }
}

TEST_F(VideoModelsRoom, FreePlaceAnswersComeFromTheGridOrDefault)
{
    GridVideoBarModelImpl grid(room());
    EXPECT_TRUE(grid.hasFreePlace()) << "no grid yet";
    duzi::base::Reply<int>* reply = grid.freePlaceCount();
    // The spy is connected before control returns to the event loop, so the later completion can't
    // be missed. wait() then runs the loop for at most five seconds.
    QSignalSpy ready(reply, &duzi::base::BaseReply::ready);
    EXPECT_FALSE(reply->hasValue()) << "completes later";
    ASSERT_TRUE(ready.wait(5000));
    grid.setHasFreePlaceFunction([] { return false; });
    EXPECT_FALSE(grid.hasFreePlace());
    duzi::base::Reply<int> answer;
    grid.setFreePlaceCountFunction([&answer] { return &answer; });
    // Comparing addresses shows that the function's own reply is handed through, not a wrapper
    // around it.
    EXPECT_EQ(grid.freePlaceCount(), &answer);
}

TEST_F(VideoModelsRoom, PresenterModelShowsOnlyAMembersCamera)
{
    core::video::PresenterVideoModelImpl presenter(room());
    EXPECT_FALSE(presenter.showsUser(21));
    // The model now holds a slot, but an empty one, since 99 is not a member. The setSlot below
    // therefore replaces something.
    presenter.addViewer(viewer(99));
    EXPECT_FALSE(presenter.showsUser(99)) << "an empty presenter slot shows nobody";
    QSignalSpy removed(&presenter, &core::video::PresenterVideoModel::slotRemoved);
    presenter.setSlot(slotWith(0, 21));
    EXPECT_EQ(removed.count(), 0) << "the earlier slot goes silently";
    EXPECT_TRUE(presenter.showsUser(21));
    presenter.removeSlot();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(presenter.presenterSlot());
}

TEST_F(VideoModelsRoom, PrivateBarCopiesMovedSlotsAndRemovesByUser)
{
    core::video::PrivateVideoBarModelImpl bar(room());
    QList<int> added;
    QObject::connect(&bar, &core::video::PrivateVideoBarModel::slotAdded, [&](const SlotPtr& s) { added << shownUser(s); });
    QList<int> removed;
    // A null slot is logged as -99, as in the grid's log, to tell an unknown user from an empty
    // slot.
    QObject::connect(&bar, &core::video::PrivateVideoBarModel::slotRemoved, [&](const SlotPtr& s) { removed << (s ? shownUser(s) : -99); });
    const SlotPtr a = slotWith(0, 21);
    bar.addSlots({ a, slotWith(1, -1) });
    EXPECT_EQ(added, QList<int>({ 21, -1 }));
    // The comparison is by pointer: the bar shows the same user, 21, through a slot of its own.
    EXPECT_NE(bar.viewerSlots().first(), a) << "new slots, the given ones are not kept";
    EXPECT_TRUE(bar.hasOwnViewer());
    EXPECT_TRUE(bar.hasViewerOf(21));
    bar.removeViewerOf(77);
    bar.removeViewerOf(21);
    bar.removeOwnSlot();
    EXPECT_EQ(removed, QList<int>({ -99, 21, -1 }));
    EXPECT_TRUE(bar.viewerSlots().isEmpty());
}

TEST_F(VideoModelsRoom, SingleViewersRefillAClearedOwnSlotAndEmptyInOrder)
{
    core::video::SingleVideoViewersModel single;
    QStringList log;
    QObject::connect(&single, &core::video::SingleVideoViewersModel::slotAdded,
        [&](int index, const SlotPtr& s) { log << QStringLiteral("added %1 %2").arg(index).arg(shownUser(s)); });
    QObject::connect(&single, &core::video::SingleVideoViewersModel::slotRemoved,
        [&](const SlotPtr& s) { log << QStringLiteral("removed %1").arg(s ? shownUser(s) : -99); });
    QObject::connect(&single, &core::video::SingleVideoViewersModel::slotRemovedDueToRestrictionTimeout,
        [&](const SlotPtr&) { log << QStringLiteral("restrictionRemoved"); });
    single.addOwnViewer(viewer(-1));
    // Clearing takes the viewer out but keeps the slot listed, so hasOwnSlot stays true while
    // hasOwnViewer turns false.
    single.clearOwnSlot();
    EXPECT_TRUE(single.hasOwnSlot());
    EXPECT_FALSE(single.hasOwnViewer());
    single.addOwnViewer(viewer(-1));
    EXPECT_TRUE(single.hasOwnViewer());
    // The own slot is full again by now, so this third call adds a second own slot at index 1, and
    // user 21 then gets index 2.
    single.addOwnViewer(viewer(-1));
    single.addViewer(viewer(21));
    EXPECT_EQ(log, QStringList({ "added 0 -1", "added 1 -1", "added 2 21" })) << "the refill adds no slot";

    log.clear();
    single.removeViewerOf(77);
    // Silent for an unknown user, whereas removeViewerOf just above emits a removal with a null
    // slot.
    single.removeStoppedViewerOf(77);
    const auto restricted = viewer(22);
    single.addViewer(restricted);
    restricted->setStopReason(1);
    single.removeStoppedViewerOf(22);
    EXPECT_EQ(log, QStringList({ "removed -99", "added 3 22", "restrictionRemoved" }));

    log.clear();
    // QSignalSpy can't be copied, so the vector holds shared pointers to the spies.
    QVector<std::shared_ptr<QSignalSpy>> changes;
    for (const SlotPtr& s : single.viewerSlots())
        changes << std::make_shared<QSignalSpy>(s.data(), &RoomVideoViewerSlot::changed);
    // Three slots are left: two own ones and that of user 21. Each is cleared before its removal
    // is signalled, so the log shows 0 rather than -1 or 21.
    single.clearAll();
    EXPECT_EQ(log, QStringList({ "removed 0", "removed 0", "removed 0" })) << "first slot first, each cleared";
    for (const auto& spy : changes)
        EXPECT_EQ(spy->count(), 1);
}

// The adapter over a real viewer manager without a server: the stand-in for the repository
// answers the requests as it would.
class NextVideoRoom : public VideoModelsRoom
{
protected:
    void SetUp() override
    {
        // Has to run first: it joins the room and lists the members, without which no tile could
        // bind a viewer.
        VideoModelsRoom::SetUp();
        using A = NextVideoAdapter;
        // The viewer starts inside the signal handler, so the manager's report reaches the adapter
        // while its request is still in progress.
        QObject::connect(&adapter, &A::startViewWebcamRequested, [this](const Id& r, int u) {
            log << QStringLiteral("start %1").arg(u);
            // The request is logged but no viewer comes of it, which plays a refused start.
            if (u != kDeclined)
                viewers.startViewer(u, r);
        });
        QObject::connect(&adapter, &A::startViewWebcamWithDelayRequested, [this](const Id& r, int u) {
            log << QStringLiteral("startQueued %1").arg(u);
            if (u != kDeclined)
                viewers.startViewer(u, r);
        });
        QObject::connect(&adapter, &A::stopViewWebcamRequested, [this](const Id& r, int u) {
            log << QStringLiteral("stop %1").arg(u);
            viewers.stopViewer(u, r);
        });
        QObject::connect(&adapter, &A::viewerAdded, [this](const Id&, int u) { log << QStringLiteral("viewerAdded %1").arg(u); });
        QObject::connect(&adapter, &A::viewerRemoved, [this](const Id&, int u) { log << QStringLiteral("viewerRemoved %1").arg(u); });
        QObject::connect(&adapter, &A::viewersAdded, [this](const Id&, const QVector<qint32>& u) {
            QStringList s;
            for (int x : u)
                s << QString::number(x);
            log << QStringLiteral("viewersAdded [%1]").arg(s.join(QLatin1Char(',')));
        });
    }

    // Declined only when the adapter asks. A test can still start 22 on the manager directly, as
    // the batch test does at its end.
    static constexpr int kDeclined = 22;
    QStringList log;
    core::video::VideoViewerManager viewers;
    // Declared last, so it is built after the manager it points to and destroyed before the
    // manager and the log its handlers use.
    NextVideoAdapter adapter { &viewers, nullptr };
};

TEST_F(NextVideoRoom, ASwapStopsAndStartsWithoutTouchingTheTiles)
{
    viewers.startViewer(21, room());
    // Drops the viewerAdded line that the plain start of 21 has just produced.
    log.clear();
    const SlotPtr tile = SlotPtr::create(0);
    tile->setViewer(viewers.viewer(21));
    QSignalSpy changed(tile.data(), &RoomVideoViewerSlot::changed);
    adapter.showUserVideo(tile, room(), 23);
    // Neither viewerRemoved 21 nor viewerAdded 23 appears: during a swap the adapter keeps the
    // manager's reports to itself and reuses the tile, so listeners don't remove or add one.
    EXPECT_EQ(log, QStringList({ "stop 21", "start 23" }));
    EXPECT_EQ(changed.count(), 2) << "cleared, then filled";
    EXPECT_EQ(shownUser(tile), 23);

    // The swap's entry is gone: closing 23 later reaches the repository.
    log.clear();
    viewers.stopViewer(23, room());
    EXPECT_EQ(log, QStringList({ "viewerRemoved 23" }));

    log.clear();
    adapter.showUserVideo(SlotPtr::create(0), room(), 23);
    EXPECT_EQ(log, QStringList({ "start 23" })) << "an empty tile stops nothing";
}

TEST_F(NextVideoRoom, AnAlreadyViewedUsersSwapLeavesNoStaleEntry)
{
    viewers.startViewer(21, room());
    viewers.startViewer(23, room());
    const SlotPtr tile = SlotPtr::create(0);
    tile->setViewer(viewers.viewer(21));
    log.clear();
    adapter.showUserVideo(tile, room(), 23); // 23 has a viewer already: no new one is reported
    EXPECT_EQ(shownUser(tile), 23);
    log.clear();
    // An entry left over from the swap would claim this new start of 23, and viewerAdded 23 would
    // be missing from the log.
    viewers.stopViewer(23, room());
    viewers.startViewer(23, room());
    EXPECT_EQ(log, QStringList({ "viewerRemoved 23", "viewerAdded 23" }));
}

TEST_F(NextVideoRoom, TheNextUserComesFromTheFirstFunctionOfTheRoom)
{
    viewers.startViewer(21, room());
    const SlotPtr tile = SlotPtr::create(0);
    tile->setViewer(viewers.viewer(21));
    log.clear();
    adapter.showNextVideo(tile);
    EXPECT_TRUE(log.isEmpty()) << "no function for the room";
    // An answer of 0 means there is no next user. It also settles the matter: the second function,
    // which would offer 23, is not used.
    adapter.setMemberOrderFunction(room(), [](int) { return 0; });
    adapter.setMemberOrderFunction(room(), [](int) { return 23; });
    adapter.showNextVideo(tile);
    EXPECT_TRUE(log.isEmpty()) << "the first function registered says there is none";
    EXPECT_EQ(shownUser(tile), 21);
    // Needed before registering again, because the earliest function decides and would go on
    // answering 0.
    adapter.removeMemberOrderFunction(room());
    // The function receives the user the tile shows now: 21 gives 23, and the swap runs as in
    // showUserVideo.
    adapter.setMemberOrderFunction(room(), [](int uid) { return uid == 21 ? 23 : 0; });
    adapter.showNextVideo(tile);
    EXPECT_EQ(log, QStringList({ "stop 21", "start 23" }));
    EXPECT_EQ(shownUser(tile), 23);
    log.clear();
    adapter.showNextVideo(SlotPtr::create(0));
    EXPECT_TRUE(log.isEmpty()) << "an empty tile has no next";
}

TEST_F(NextVideoRoom, ABatchReportsItsViewersOnce)
{
    adapter.viewWebcams(room(), { 21, kDeclined, 23 });
    // All three requests go out, 22 is declined, and the two viewers that did start are reported
    // together after the last request, with no viewerAdded for either.
    EXPECT_EQ(log, QStringList({ "startQueued 21", "startQueued 22", "startQueued 23", "viewersAdded [21,23]" }));
    log.clear();
    adapter.viewWebcams(room(), {});
    EXPECT_TRUE(log.isEmpty());
    viewers.startViewer(22, room());
    EXPECT_EQ(log, QStringList({ "viewerAdded 22" })) << "outside a batch and a swap: forwarded";
}

} // namespace
