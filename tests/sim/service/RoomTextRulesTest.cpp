// Who may write in a room and whom a request may address: the red-dot text mode, invisible joins,
// and the violations for whispers and invitations that name nobody in the room.

#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <httplib.h>

#include <QTest>

namespace sim::testing {
namespace {

// Plays the room rules over relay connections: each test brings one or two clients into the Lounge
// through intoTheLounge, sends requests and reads the resulting events back by type. Control posts
// over HTTP change room state from outside, and the clients must then see the change as an event
// or in their join answer. Requests that name the wrong people are looked for in the simulator's
// recorder, not in an answer to the sender. Reading is sequential per client, so each test asks
// for events in the order in which they should arrive.
class RoomTextRulesTest : public SimFixture
{
protected:
    // Signs in and joins the Lounge; the join answer is read into `joined` when given.
    void intoTheLounge(RelayTestClient& client, const QString& nickname, const QString& password,
        bool invisible = false, SvrGroupJoin* joined = nullptr)
    {
        // The ASSERT macros return from the enclosing function and so need it to be void, which is
        // why the join answer comes back through a pointer instead of a return value.
        ASSERT_TRUE(client.connectTo(sim().relayPort()));
        ASSERT_TRUE(client.startUp());
        ASSERT_TRUE(client.signIn(nickname, password));
        CliGroupJoinByTableID join;
        join.set_type(Cli_GroupJoinByTableID);
        join.set_table_id(world::loungeTable);
        join.set_invisible(invisible);
        client.send(join);
        // The list can hold events that came before the wanted one, so the last entry is the one
        // parsed. The emptiness check must come first, because back() on an empty list is
        // undefined.
        const auto events = client.until(Svr_GroupJoin);
        ASSERT_FALSE(events.empty());
        if (joined) {
            ASSERT_TRUE(joined->ParseFromString(events.back().payload));
        }
        // The status line is awaited after the join answer, and reading it here means that a test
        // starts with both already taken from the stream.
        const auto status = client.until(Svr_GroupStaticMessage);
        ASSERT_FALSE(status.empty());
        SvrGroupStaticMessage message;
        ASSERT_TRUE(message.ParseFromString(status.back().payload));
        // A status line with what its renderer must handle: a line break, an emoji code, markup
        // that must show as typed, and a link.
        for (const char* part : { "\n", ":)", "<b>", "https://" })
            EXPECT_NE(message.text().find(part), std::string::npos) << part;
    }

    // The next event of that type, skipping others.
    template <typename Message> static bool nextOf(RelayTestClient& client, int type, Message* out)
    {
        // No event and an unparsable one both give false, so callers assert on the result before
        // reading `out`. Events read on the way are dropped, and a later call cannot find them
        // again.
        const auto events = client.until(type);
        return !events.empty() && out->ParseFromString(events.back().payload);
    }

    int postControl(const std::string& pathAndQuery)
    {
        // The parameters travel in the query and the body stays empty. With no HTTP response at
        // all the result is -1, which matches no status a test expects, so a dead service fails
        // the comparison instead of dereferencing an empty result.
        httplib::Client http("127.0.0.1", sim().httpPort());
        const auto res = http.Post(pathAndQuery.c_str(), "", "text/plain");
        return res ? res->status : -1;
    }
};

TEST_F(RoomTextRulesTest, TextRestrictionReachesMembersAndLaterJoins)
{
    // Bob is in the room before the restriction and must hear of it by an event; Carol comes after
    // it and must find it in her join answer.
    RelayTestClient bob;
    intoTheLounge(bob, QStringLiteral("bob"), QStringLiteral("builder7"));
    const std::string lounge = "?group=" + std::to_string(world::loungeGroup);
    ASSERT_EQ(postControl("/sim/control/room/restrict-text" + lounge + "&on=1"), 200);
    SvrReddotSettingsChange change;
    ASSERT_TRUE(nextOf(bob, Svr_ReddotSettingsChange, &change));
    EXPECT_EQ(change.group_id(), world::loungeGroup);
    EXPECT_TRUE(change.reddot_text_mode());

    RelayTestClient carol;
    SvrGroupJoin joined;
    intoTheLounge(carol, QStringLiteral("carol"), QStringLiteral("carol-sings"), false, &joined);
    EXPECT_TRUE(joined.reddot_text_mode());

    ASSERT_EQ(postControl("/sim/control/room/restrict-text" + lounge + "&on=0"), 200);
    // The message object is used again: ParseFromString clears it first, so the false checked next
    // comes from the second event and not from a leftover.
    ASSERT_TRUE(nextOf(bob, Svr_ReddotSettingsChange, &change));
    EXPECT_FALSE(change.reddot_text_mode());
    EXPECT_EQ(postControl("/sim/control/room/restrict-text?group=9"), 404);
}

TEST_F(RoomTextRulesTest, AnInvisibleJoinIsAnsweredAsSuchAndAnnouncedToNobody)
{
    RelayTestClient bob;
    intoTheLounge(bob, QStringLiteral("bob"), QStringLiteral("builder7"));
    RelayTestClient carol;
    SvrGroupJoin joined;
    intoTheLounge(carol, QStringLiteral("carol"), QStringLiteral("carol-sings"), true, &joined);
    EXPECT_TRUE(joined.is_invisible());
    // Bob joined first and so would be the one to hear of Carol. An event that must not come can
    // only be shown by waiting, so this wait gets its own short limit of 300.
    EXPECT_TRUE(bob.until(Svr_GroupHasNewMember, 300).empty());
}

TEST_F(RoomTextRulesTest, WhispersAndInvitationsMustNameSomeoneInTheRoom)
{
    RelayTestClient bob;
    intoTheLounge(bob, QStringLiteral("bob"), QStringLiteral("builder7"));
    RelayTestClient carol;
    intoTheLounge(carol, QStringLiteral("carol"), QStringLiteral("carol-sings"));

    CliGroupUserWhisper whisper;
    whisper.set_type(Cli_GroupUserWhisper);
    whisper.set_group_id(world::loungeGroup);
    whisper.set_text("psst");
    // Both targets here are acceptable, the Lounge's bot and Bob. One message object serves for
    // every whisper, with only the target changed between sends.
    whisper.set_target_uid(world::loungebot);
    carol.send(whisper);
    whisper.set_target_uid(world::bob);
    carol.send(whisper);
    SvrGroupWhisper heard;
    // Waiting for Bob's copy, sent after the one to the bot, gives the service time to take in the
    // whispers before the violation list is checked for being empty.
    ASSERT_TRUE(nextOf(bob, Svr_GroupWhisper, &heard));
    EXPECT_EQ(heard.text(), "psst");
    EXPECT_TRUE(takeViolations().isEmpty());

    whisper.set_target_uid(1004); // dave, elsewhere
    carol.send(whisper);
    CliAskToJoinGroupMulti invite;
    invite.set_type(Cli_AskToJoinGroupMulti);
    invite.set_group_id(world::loungeGroup);
    // This first invitation goes out with no target uids at all; the next one carries six, 1 to 6.
    carol.send(invite);
    for (int uid = 1; uid <= 6; ++uid)
        invite.add_target_uids(uid);
    carol.send(invite);
    // Three requests should be recorded: the whisper to 1004, the empty invitation and the one
    // with six uids. Carol is sent nothing the test could wait for, so it polls the recorder, and
    // qWaitFor keeps the event loop running meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([this] { return sim().recorder().violations().size() == 3; }, 3000));
    const QVector<Violation> violations = takeViolations();
    for (const Violation& v : violations)
        EXPECT_EQ(v.kind, ViolationKind::BadRoomRequest) << v.detail.toStdString();

    // add_target_uids appends, so without this the invitation would name seven uids, the six from
    // before and Bob.
    invite.clear_target_uids();
    invite.add_target_uids(world::bob);
    carol.send(invite);
    SvrGroupAskToJoin asked;
    ASSERT_TRUE(nextOf(bob, Svr_GroupAskToJoin, &asked));
    EXPECT_EQ(asked.group_id(), world::loungeGroup);
    EXPECT_EQ(asked.inviter_nickname(), "carol");
}

} // namespace
} // namespace sim::testing
