// The room-wide admin requests of the simulated service: the microphone queue reordered and cleared,
// newcomers silenced, a presenter named; refused to members who are not admins. And mentions from the
// control word.

#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <httplib.h>

#include <map>

namespace sim::testing {
namespace {

// Puts several clients in one room, so that a request sent by one can be checked through what
// another hears. Each client has its own event stream, and reading one leaves the others
// untouched.
class RoomQueueRequestsTest : public SimFixture
{
protected:
    // Returns once the room's static message has come, so clients entered one after another are
    // members in that order. The events a later joiner causes stay unread in the earlier clients'
    // streams.
    void inTheLounge(RelayTestClient& client, const char* nickname, const char* password)
    {
        ASSERT_TRUE(client.connectTo(sim().relayPort()));
        ASSERT_TRUE(client.startUp());
        ASSERT_TRUE(client.signIn(QString::fromLatin1(nickname), QString::fromLatin1(password)));
        CliGroupJoinByTableID join;
        join.set_type(Cli_GroupJoinByTableID);
        join.set_table_id(world::loungeTable);
        client.send(join);
        ASSERT_FALSE(client.until(Svr_GroupStaticMessage).empty());
    }

    // Sends without waiting for an answer. A caller that needs a fixed queue order must see this
    // request arrive before letting the next client ask.
    static void askForMic(RelayTestClient& client)
    {
        CliGroupVoiceMikeRequest ask;
        ask.set_type(Cli_GroupVoiceMikeRequest);
        ask.set_group_id(world::loungeGroup);
        client.send(ask);
    }

    // The queue as the client last heard it: user id to stamp, from the requests up to `count`.
    static std::map<qint64, int> queueOrder(RelayTestClient& client, int count)
    {
        // Keyed by stamp, so walking the map gives the queue from front to back. It starts empty
        // on each call: the result covers the events read in this call, not people whose events
        // were read earlier.
        std::map<qint64, int> order;
        for (int i = 0; i < count; ++i) {
            const auto events = client.until(Svr_GroupVoiceMikeRequest);
            // When fewer than `count` events come, the part gathered so far is returned and the
            // caller's comparison shows the gap.
            if (events.empty())
                break;
            SvrGroupVoiceMikeRequest e;
            e.ParseFromString(events.back().payload);
            // A move gives a user a new stamp, so the old entry has to go first or the user would
            // stand in the queue twice. With {10: bob, 20: carol} and carol now at 5, entry 20 is
            // erased and 5 added: carol, bob. `erase` returns the next iterator, which keeps the
            // walk valid.
            for (auto it = order.begin(); it != order.end();) {
                it = it->second == e.uid() ? order.erase(it) : std::next(it);
            }
            order[e.mike_request_stamp()] = e.uid();
        }
        return order;
    }
    // Drops the stamps, so tests compare the order and don't depend on the stamp values the
    // service picks.
    static std::vector<int> uids(const std::map<qint64, int>& order)
    {
        std::vector<int> out;
        for (const auto& [stamp, uid] : order)
            out.push_back(uid);
        return out;
    }

    // Here the word's arguments go in the body, not in the query. -1 stands for no HTTP answer.
    int post(const std::string& path, const std::string& body)
    {
        httplib::Client http("127.0.0.1", sim().httpPort());
        const auto res = http.Post(path.c_str(), body, "text/plain");
        return res ? res->status : -1;
    }
};

TEST_F(RoomQueueRequestsTest, AdminsReorderClearSilenceAndNameThePresenter)
{
    RelayTestClient alice;
    RelayTestClient bob;
    RelayTestClient carol;
    inTheLounge(alice, "alice", "secret");
    inTheLounge(bob, "bob", "builder7");
    inTheLounge(carol, "carol", "carol-sings");
    askForMic(bob);
    // bob and carol use separate connections, so this wait is what puts bob ahead in the queue. It
    // also takes his event out of alice's stream, which is why the next check finds carol alone.
    ASSERT_FALSE(alice.until(Svr_GroupVoiceMikeRequest).empty());
    askForMic(carol);
    EXPECT_EQ(uids(queueOrder(alice, 1)), std::vector<int> { world::carol });

    CliGroupAdminModifyMikeRequest move;
    move.set_type(Cli_GroupAdminModifyMikeRequest);
    move.set_group_id(world::loungeGroup);
    move.set_target_uid(world::carol);
    move.set_move(MOVE_TO_TOP);
    // Both members are expected after one move, so the reader is asked for two events. The queue
    // goes from bob, carol to carol, bob, and the step down afterwards restores bob, carol.
    alice.send(move);
    EXPECT_EQ(uids(queueOrder(alice, 2)), (std::vector<int> { world::carol, world::bob }));
    move.set_move(MOVE_DOWN_ONE);
    alice.send(move);
    EXPECT_EQ(uids(queueOrder(alice, 2)), (std::vector<int> { world::bob, world::carol }));

    // bob is no admin: refused, the queue stays.
    move.set_move(MOVE_TO_TOP);
    bob.send(move);
    CliGroupVoiceRemoveHands clear;
    clear.set_type(Cli_GroupVoiceRemoveHands);
    clear.set_group_id(world::loungeGroup);
    alice.send(clear);
    std::vector<int> cancelled;
    // Clearing announces one cancel for each person waiting. Each batch also holds what came
    // before its cancel, so a queue event caused by bob's refused move would turn up in it.
    for (int i = 0; i < 2; ++i) {
        const auto events = alice.until(Svr_GroupVoiceCancelMikeRequest);
        ASSERT_FALSE(events.empty());
        SvrGroupVoiceCancelMikeRequest e;
        e.ParseFromString(events.back().payload);
        cancelled.push_back(e.uid());
        for (const auto& event : events)
            EXPECT_NE(event.type, Svr_GroupVoiceMikeRequest) << "bob's move did nothing";
    }
    // The cancels follow the queue from the front. bob before carol shows again that his attempt
    // to put carol on top had no effect.
    EXPECT_EQ(cancelled, (std::vector<int> { world::bob, world::carol }));

    CliGroupNewMemberGetsMike silence;
    silence.set_type(Cli_GroupNewMemberGetsMike);
    silence.set_group_id(world::loungeGroup);
    silence.set_enabled(false);
    alice.send(silence);
    // Read from bob's stream, as the change has to reach members and not just the admin who asked.
    // `enabled` false arrives as `gets_mike` 0.
    const auto silenced = bob.until(Svr_GroupNewMembersGetsMike);
    ASSERT_FALSE(silenced.empty());
    SvrGroupNewMembersGetsMike restricted;
    restricted.ParseFromString(silenced.back().payload);
    EXPECT_EQ(restricted.gets_mike(), 0);
    EXPECT_EQ(restricted.uid(), world::alice) << "the admin keeps the microphone";

    CliAdminFeaturedHostUID presenter;
    presenter.set_type(Cli_AdminFeaturedHostUID);
    presenter.set_group_id(world::loungeGroup);
    presenter.set_target_uid(world::carol);
    alice.send(presenter);
    // The request holds just carol's user id; the nickname and the WebCam mode are filled in by
    // the service.
    const auto featured = bob.until(Svr_GroupFeaturedContent);
    ASSERT_FALSE(featured.empty());
    SvrGroupFeaturedContent named;
    named.ParseFromString(featured.back().payload);
    EXPECT_EQ(named.featured_host_uid(), world::carol);
    EXPECT_EQ(named.featured_host_name(), "carol");
    EXPECT_EQ(named.featured_content_mode(), WebCam);
    // The presenter gets the microphone right after, as clients do.
    CliGroupVoiceNewMikeOwner mic;
    mic.set_type(Cli_GroupVoiceNewMikeOwner);
    mic.set_group_id(world::loungeGroup);
    mic.set_target_uid(world::carol);
    alice.send(mic);
    // bob hearing the new owner proves that the microphone request was handled before the
    // violations are taken. A presenter left without the microphone would add a violation of
    // another kind and break the count below.
    ASSERT_FALSE(bob.until(Svr_GroupVoiceNewMikeOwner).empty());
    // bob's move is the one refused request.
    const QVector<Violation> violations = takeViolations();
    ASSERT_EQ(violations.size(), 1) << sim().recorder().violationsText().toStdString();
    EXPECT_EQ(violations[0].kind, ViolationKind::NotRoomAdmin);
}

// alice is signed in but never joins the Lounge, so the mention must reach her outside the room,
// while bob, a member, hears the line itself. carol has no client here: the word speaks in her
// name.
TEST_F(RoomQueueRequestsTest, TheMentionWordSaysTheLineAndTellsWhomItNames)
{
    RelayTestClient alice;
    ASSERT_TRUE(alice.connectTo(sim().relayPort()));
    ASSERT_TRUE(alice.startUp());
    ASSERT_TRUE(alice.signIn(QStringLiteral("alice"), QStringLiteral("secret")));
    RelayTestClient bob;
    inTheLounge(bob, "bob", "builder7");
    // The body holds the room's number, the speaker and the line. The quotes keep "@alice hi"
    // together as one argument and are not part of the text that arrives.
    EXPECT_EQ(post("/sim/control/mention", "5001 carol \"@alice hi\""), 200);
    const auto events = alice.until(Svr_GroupMention);
    ASSERT_FALSE(events.empty());
    SvrGroupMention mention;
    ASSERT_TRUE(mention.ParseFromString(events.back().payload));
    EXPECT_EQ(mention.table_id(), world::loungeTable);
    EXPECT_EQ(mention.nickname(), "carol");
    EXPECT_EQ(mention.uid(), world::carol);
    EXPECT_EQ(mention.text(), "@alice hi");
    EXPECT_FALSE(mention.message_id().empty());
    EXPECT_FALSE(bob.until(Svr_GroupMsgJsonOut).empty()) << "the room hears the line";
    // Any error status will do for an unknown room. No answer at all is -1 and fails the check.
    EXPECT_GE(post("/sim/control/mention", "9999 carol @alice"), 400);
}

} // namespace
} // namespace sim::testing
