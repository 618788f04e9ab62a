/*
 * Binds the notifier to a user of a room and compares the order of its started and stopped signals
 * with an expected list. Each table row runs a script on a fresh NotifierRooms, which holds two
 * real sessions over recording gateways and the log the signals write to. The scripts change a
 * session's talkers directly, and some add "-" to the log to separate what came before a step from
 * what came after. A second test checks how long a binding keeps its session alive.
 */
#include "core/rooms/RoomMemberNowTalkingNotifier.h"
#include "core/rooms/CurrentTalkers.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "domain/gateway/RoomJoinRecords.h"

#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/TestNames.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using brevont::domain::RoomId;
using core::rooms::RoomMemberNowTalkingNotifier;
using core::rooms::Session;

// Two rooms with sessions (5 and 6) and one without (7); talkers are driven directly.
struct NotifierRooms
{
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Writes into the server gateway's call list, so the gateway has to be declared above: members
    // are initialised in declaration order.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    // make() passes on both gateways, so the sessions must stay below them, and above the notifier
    // whose lookup reads them.
    QSharedPointer<Session> five = make(5);
    QSharedPointer<Session> six = make(6);
    QStringList log;
    // Rooms are found by comparing ids, and an unknown one such as table 7 gives a null pointer.
    // The lookup dereferences five and six, so a test that resets either must do its binding
    // first.
    RoomMemberNowTalkingNotifier notifier { [this](const RoomId& id) {
        if (id == five->id())
            return five;
        if (id == six->id())
            return six;
        return QSharedPointer<Session>();
    } };

    NotifierRooms()
    {
        // The slots append to log, which is declared above the notifier and therefore still exists
        // while the notifier is destroyed.
        QObject::connect(
            &notifier, &RoomMemberNowTalkingNotifier::startedTalking, [this] { log << "started"; });
        QObject::connect(
            &notifier, &RoomMemberNowTalkingNotifier::stoppedTalking, [this] { log << "stopped"; });
    }

    QSharedPointer<Session> make(int table)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        // The own user is 1 in both service sets, so the uids 2, 3 and 4 in the scripts are always
        // other people.
        services.ownUserId = [] { return 1; };
        services.audio.ownUserId = [] { return 1; };
        return QSharedPointer<Session>(
            new Session(QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(table)), gateway,
                QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services));
    }
    static core::rooms::CurrentTalkers* talkersOf(const QSharedPointer<Session>& s)
    {
        // The cast has no run-time check. It holds only while a session's talkers object really is
        // a CurrentTalkers.
        return static_cast<core::rooms::CurrentTalkers*>(s->currentTalkers());
    }
    void talk(const QSharedPointer<Session>& s, int uid) { talkersOf(s)->talkingStarted(uid, true); }
    void silence(const QSharedPointer<Session>& s, int uid) { talkersOf(s)->talkingStopped(uid); }
    // Replays a join answer on a live session. The group id follows from the table, so table 5
    // gets group 75.
    void rejoin(const QSharedPointer<Session>& s)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = s->id();
        data.roomId.setGroupId(70 + s->id().tableId());
        s->onJoined(data);
    }
};

struct NotifierRow
{
    const char* name;
    std::function<void(NotifierRooms&)> script;
    QStringList expected;
    // Being bound and hearing the user are separate states: a notifier bound to a silent user is
    // neither empty nor talking.
    bool emptyAfter;
    bool talkingAfter;
};

class RoomMemberNowTalkingNotifierTest : public ::testing::TestWithParam<NotifierRow>
{
};

TEST_P(RoomMemberNowTalkingNotifierTest, FollowsOneUser)
{
    NotifierRooms rooms;
    GetParam().script(rooms);
    EXPECT_EQ(rooms.log, GetParam().expected);
    EXPECT_EQ(rooms.notifier.isEmpty(), GetParam().emptyAfter);
    EXPECT_EQ(rooms.notifier.isTalking(), GetParam().talkingAfter);
}

const NotifierRow notifierRows[] = {
    { "bound to a talker starts at once",
        [](NotifierRooms& r) {
            // The user talks before the binding, so setMember has to look at the current talkers;
            // no later event would bring the "started".
            r.talk(r.five, 2);
            r.notifier.setMember(r.five->id(), 2);
        },
        { "started" }, false, true },
    { "bound to a silent user waits",
        [](NotifierRooms& r) {
            r.notifier.setMember(r.five->id(), 2);
            r.talk(r.five, 3);
            // The marker comes first in the expected list, which proves that user 3 caused no
            // signal. The repeated talk of user 2 below adds no second "started".
            r.log << "-";
            r.talk(r.five, 2);
            r.talk(r.five, 2);
        },
        { "-", "started" }, false, true },
    { "stops with the talker, once",
        [](NotifierRooms& r) {
            r.notifier.setMember(r.five->id(), 2);
            r.talk(r.five, 2);
            // Neither the silence of user 3 nor the second silence of user 2 may add a "stopped".
            // The binding itself survives, so the notifier is not empty afterwards.
            r.silence(r.five, 3);
            r.silence(r.five, 2);
            r.silence(r.five, 2);
        },
        { "started", "stopped" }, false, false },
    { "reset while talking",
        [](NotifierRooms& r) {
            r.talk(r.five, 2);
            r.notifier.setMember(r.five->id(), 2);
            // The "stopped" comes from reset() itself, as user 2 is still talking. The two events
            // after it find no binding and add nothing.
            r.notifier.reset();
            r.talk(r.five, 2);
            r.silence(r.five, 2);
        },
        { "started", "stopped" }, true, false },
    { "reset while silent",
        [](NotifierRooms& r) {
            r.notifier.setMember(r.five->id(), 2);
            // Nothing had started, so no "stopped" may be sent.
            r.notifier.reset();
        },
        {}, true, false },
    { "rejoin clears the talkers",
        [](NotifierRooms& r) {
            r.notifier.setMember(r.five->id(), 2);
            r.talk(r.five, 2);
            // The stop is reported without a talkingStopped call for user 2, and the member stays
            // bound across the join.
            r.rejoin(r.five);
        },
        { "started", "stopped" }, false, false },
    // Moving a tile from a talking user to a silent one ends the first binding.
    { "rebinding ends the old binding",
        [](NotifierRooms& r) {
            r.talk(r.five, 2);
            r.notifier.setMember(r.five->id(), 2);
            r.notifier.setMember(r.six->id(), 3);
            // Uid 3 is bound now, but in room six. The same uid talking in room five must not
            // count, nor may the old user's silence, so the marker directly follows "stopped".
            r.talk(r.five, 3);
            r.silence(r.five, 2);
            r.log << "-";
            r.talk(r.six, 3);
        },
        { "started", "stopped", "-", "started" }, false, true },
    { "room without a session stays unbound",
        [](NotifierRooms& r) {
            r.talk(r.five, 2);
            r.notifier.setMember(r.five->id(), 2);
            // The failed lookup still ends the binding to user 2, which gives the "stopped", and
            // leaves the notifier empty.
            r.notifier.setMember(RoomId::fromTableId(7), 2);
            r.talk(r.five, 4);
            r.silence(r.five, 2);
        },
        { "started", "stopped" }, true, false },
};

INSTANTIATE_TEST_SUITE_P(Rows, RoomMemberNowTalkingNotifierTest, ::testing::ValuesIn(notifierRows),
    testsupport::rowNamedBy(&NotifierRow::name));

// A bound notifier keeps its room's session, and with it the talkers, alive.
TEST(RoomMemberNowTalkingNotifierLifetime, HoldsTheSessionWhileBound)
{
    NotifierRooms rooms;
    rooms.notifier.setMember(rooms.five->id(), 2);
    QPointer<Session> watched = rooms.five.data();
    // Drops the fixture's own reference, so the session survives only through the one the notifier
    // holds.
    rooms.five.reset();
    ASSERT_FALSE(watched.isNull());
    rooms.notifier.reset();
    // These sessions use the default deleter, so releasing the last reference destroys the object
    // at once, with no event loop involved.
    EXPECT_TRUE(watched.isNull());
}

} // namespace
