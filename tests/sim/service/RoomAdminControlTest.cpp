/*
 * Runs the room control words over HTTP while a relay client sits in the same room, so a test sees
 * both the status the caller gets and the event a member gets. A test first connects, starts up,
 * signs in and joins, then posts a word and reads that client's event stream up to the expected
 * type. The stream is read forward, so the waits must follow the order of the posts. Two tests
 * look at the member list a later joiner receives, which shows what the service keeps rather than
 * what it announces. The last test needs no client and compares statuses alone.
 */
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <httplib.h>

#include <optional>

namespace sim::testing {
namespace {

class RoomAdminControlTest : public SimFixture
{
protected:
    // bob in the Lounge, the join's answers read.
    void bobInTheLounge(RelayTestClient& bob)
    {
        // The steps build on each other: connection, start-up, sign-in, join. A failed ASSERT
        // returns from this helper alone and the calling test runs on, so the first failure
        // reported is the one to look at.
        ASSERT_TRUE(bob.connectTo(sim().relayPort()));
        ASSERT_TRUE(bob.startUp());
        ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
        CliGroupJoinByTableID join;
        join.set_type(Cli_GroupJoinByTableID);
        join.set_table_id(world::loungeTable);
        bob.send(join);
        // Waiting here keeps the test from posting a word before bob is a member.
        ASSERT_FALSE(bob.until(Svr_GroupStaticMessage).empty());
    }

    // The first event of `type` to come, parsed into `out`.
    static ::testing::AssertionResult first(RelayTestClient& client, int type, google::protobuf::MessageLite* out)
    {
        // The awaited event is the last of the batch, hence `back()` below. Events of other types
        // that came before it are dropped with the batch, so a test can't ask for them afterwards.
        const auto events = client.until(type);
        if (events.empty())
            return ::testing::AssertionFailure() << "no event of type " << type;
        if (!out->ParseFromString(events.back().payload))
            return ::testing::AssertionFailure() << "event of type " << type << " does not parse";
        return ::testing::AssertionSuccess();
    }

    // The parameters travel in the query string and the body stays empty. -1 means that no HTTP
    // answer came at all, which keeps a dead connection apart from a refusal such as 404.
    int post(const std::string& pathAndQuery)
    {
        httplib::Client http("127.0.0.1", sim().httpPort());
        const auto res = http.Post(pathAndQuery.c_str(), "", "text/plain");
        return res ? res->status : -1;
    }
};

TEST_F(RoomAdminControlTest, WordsReachTheRoomsMembers)
{
    RelayTestClient bob;
    bobInTheLounge(bob);
    const std::string room = "/sim/control/room/";
    const std::string lounge = "?group=" + std::to_string(world::loungeGroup);
    // Words about the whole room take `lounge`, words about one member take `toBob`; further
    // parameters are appended with `&`, since the `?` is already in place.
    const std::string toBob = lounge + "&uid=" + std::to_string(world::bob);

    // The word gives the presenter by number, 1003, and the event must carry the nickname "carol",
    // so the service has to look the name up. Mode 1 comes back as WebCam.
    ASSERT_EQ(post(room + "featured" + lounge + "&mode=1&presenter=1003"), 200);
    SvrGroupFeaturedContent featured;
    ASSERT_TRUE(bob.expect(Svr_GroupFeaturedContent, &featured));
    EXPECT_EQ(featured.featured_content_mode(), WebCam);
    EXPECT_EQ(featured.featured_host_name(), "carol");

    ASSERT_EQ(post(room + "mictimer" + lounge + "&seconds=30"), 200);
    SvrRefreshGroupInfo refresh;
    ASSERT_TRUE(bob.expect(Svr_RefreshGroupInfo, &refresh));
    EXPECT_EQ(refresh.mic_timer_seconds(), 30);

    ASSERT_EQ(post(room + "restrict" + toBob), 200);
    SvrGroupVoiceRemoveMikeOwner restricted;
    ASSERT_TRUE(bob.expect(Svr_GroupVoiceRemoveMikeOwner, &restricted));
    EXPECT_EQ(restricted.uid(), world::bob);
    ASSERT_EQ(post(room + "unrestrict" + toBob), 200);
    // No message is passed because nothing in the event is compared: its arrival is the whole
    // check.
    ASSERT_TRUE(bob.expect(Svr_GroupVoiceNewMikeOwner, nullptr));

    ASSERT_EQ(post(room + "adminmute" + toBob + "&admin=carol"), 200);
    SvrGroupVoiceAdminMuteRequestOut muted;
    ASSERT_TRUE(bob.expect(Svr_GroupVoiceAdminMuteRequestOut, &muted));
    EXPECT_EQ(muted.admin_nickname(), "carol");

    // Removal comes last since it ends bob's membership, which the words before it rely on. He
    // must still receive the event about his own removal.
    ASSERT_EQ(post(room + "kick" + toBob + "&admin=carol&message=bye"), 200);
    SvrGroupBounceUID kicked;
    ASSERT_TRUE(bob.expect(Svr_GroupBounceUid, &kicked));
    EXPECT_EQ(kicked.action(), "kick");
    EXPECT_EQ(kicked.message(), "bye");
    // bob is out: a second removal reaches nobody.
    EXPECT_EQ(post(room + "ban" + toBob), 404);
}

// A member's badges: each word tells the room at once and stays in the member's record for the
// next joiner.
TEST_F(RoomAdminControlTest, BadgeWordsTellTheRoomAndLaterJoiners)
{
    // bob stays in the room throughout and hears each change live; alice joins after four changes
    // and must find them in the list.
    RelayTestClient bob;
    bobInTheLounge(bob);
    const std::string room = "/sim/control/room/";
    const std::string toBob = "?group=" + std::to_string(world::loungeGroup) + "&uid=" + std::to_string(world::bob);

    ASSERT_EQ(post(room + "flair" + toBob + "&icon=silver"), 200);
    SvrFlairIconUpdate flair;
    ASSERT_TRUE(first(bob, Svr_FlairIconUpdate, &flair));
    EXPECT_EQ(flair.uid(), world::bob);
    // An ASSERT, because reading element 0 of an empty repeated field is out of range.
    ASSERT_EQ(flair.flair_icons_size(), 1);
    EXPECT_EQ(flair.flair_icons(0).icon_name(), "silver");

    ASSERT_EQ(post(room + "crown" + toBob + "&level=6"), 200);
    SvrCrownLevelChange crown;
    ASSERT_TRUE(first(bob, Svr_CrownLevelChange, &crown));
    EXPECT_EQ(crown.uid(), world::bob);
    EXPECT_EQ(crown.achievement_level(), 6);
    // No gift has been given yet at this point, so the crown event carries gift 0. Moving the
    // vgift word ahead of this one could change that.
    EXPECT_EQ(crown.gift_id(), 0);

    ASSERT_EQ(post(room + "vgift" + toBob + "&gift=1701"), 200);
    SvrVGiftStatusChange vgift;
    ASSERT_TRUE(first(bob, Svr_VgiftStatusChange, &vgift));
    EXPECT_EQ(vgift.group_id(), world::loungeGroup);
    EXPECT_EQ(vgift.uid(), world::bob);
    EXPECT_TRUE(vgift.has_vgift());
    EXPECT_EQ(vgift.vgift_id(), 1701);

    ASSERT_EQ(post(room + "bigspender" + toBob + "&tier=1"), 200);
    SvrBigSpenderLevelChange tier;
    ASSERT_TRUE(first(bob, Svr_BigSpenderLevelChange, &tier));
    EXPECT_EQ(tier.uid(), world::bob);
    EXPECT_EQ(tier.big_spender_tier(), 1);

    // alice must join after the four words: she wasn't there for the live events, so the values
    // she reads can come from bob's record alone.
    RelayTestClient alice;
    ASSERT_TRUE(alice.connectTo(sim().relayPort()));
    ASSERT_TRUE(alice.startUp());
    ASSERT_TRUE(alice.signIn(QStringLiteral("alice"), QStringLiteral("secret")));
    CliGroupJoinByTableID join;
    join.set_type(Cli_GroupJoinByTableID);
    join.set_table_id(world::loungeTable);
    alice.send(join);
    std::optional<GroupMember> listed;
    // The member list may be spread over several events. The loop ends once bob is found or a
    // chunk says the list is complete; if no further chunk comes, the ASSERT leaves the test
    // instead of looping on.
    for (bool complete = false; !complete && !listed;) {
        SvrGroupMember chunk;
        ASSERT_TRUE(first(alice, Svr_GroupMember, &chunk));
        for (const GroupMember& m : chunk.members()) {
            if (m.uid() == world::bob)
                listed = m;
        }
        complete = chunk.list_complete();
    }
    ASSERT_TRUE(listed);
    // The list uses another field than the live event: the icon name "silver" arrives as
    // `member_text`.
    EXPECT_EQ(listed->member_text(), "silver");
    EXPECT_EQ(listed->achievement_level(), 6);
    EXPECT_EQ(listed->gift_id(), 1701);
    EXPECT_EQ(listed->big_spender_tier(), 1);

    // Gift 0 takes the recent gift away.
    ASSERT_EQ(post(room + "vgift" + toBob + "&gift=0"), 200);
    // `vgift` still holds 1701 from before, but parsing clears a message first, so the check below
    // sees the new event alone.
    ASSERT_TRUE(first(bob, Svr_VgiftStatusChange, &vgift));
    EXPECT_FALSE(vgift.has_vgift());
}

// A crowd fills the room: the next join gets every guest, in chunks of 100.
TEST_F(RoomAdminControlTest, CrowdMakesABigRoom)
{
    // The crowd must be in place before bob joins, as the test reads the list sent in answer to
    // his join.
    ASSERT_EQ(post("/sim/control/room/crowd?group=2001&count=250"), 200);
    RelayTestClient bob;
    ASSERT_TRUE(bob.connectTo(sim().relayPort()));
    ASSERT_TRUE(bob.startUp());
    ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
    CliGroupJoinByTableID join;
    join.set_type(Cli_GroupJoinByTableID);
    join.set_table_id(world::loungeTable);
    bob.send(join);
    int chunks = 0;
    int guests = 0;
    bool complete = false;
    // Reads on to the chunk marked complete, since stopping at 250 guests would miss surplus ones.
    // A missing chunk ends the test through the ASSERT.
    while (!complete) {
        const auto events = bob.until(Svr_GroupMember);
        ASSERT_FALSE(events.empty());
        SvrGroupMember chunk;
        ASSERT_TRUE(chunk.ParseFromString(events.back().payload));
        ++chunks;
        EXPECT_LE(chunk.members_size(), 100);
        for (const auto& m : chunk.members()) {
            // Guests are told apart by user ids above 5000000; bob, listed too or not, doesn't
            // count towards the 250.
            if (m.uid() > 5000000) {
                ++guests;
                EXPECT_EQ(m.nickname(), "guest" + std::to_string(m.uid()));
            }
        }
        complete = chunk.list_complete();
    }
    EXPECT_EQ(guests, 250);
    // 250 guests at no more than 100 a chunk need at least 3 chunks (100 + 100 + 50). The bound is
    // open upwards because other members share the list.
    EXPECT_GE(chunks, 3);
}

// An unknown word or a missing or unusable parameter gives 400, such as `seconds=x` or a flair
// without an icon. A well-formed word about a room or member that isn't there gives 404. Nobody
// signs in here, and the adminmute row depends on that.
TEST_F(RoomAdminControlTest, MalformedWordsAreRefused)
{
    struct Case
    {
        const char* path;
        int status;
    };
    const Case cases[] = {
        { "/sim/control/room/dance?group=2001&uid=1002", 400 }, { "/sim/control/room/ban?uid=1002", 400 },
        { "/sim/control/room/ban?group=2001", 400 }, { "/sim/control/room/featured?group=2001&mode=7", 400 },
        { "/sim/control/room/mictimer?group=2001&seconds=x", 400 },
        { "/sim/control/room/crowd?group=2001&count=-1", 400 },
        { "/sim/control/room/crowd?group=9999&count=5", 404 },
        { "/sim/control/room/featured?group=9999&mode=1", 404 },
        { "/sim/control/room/adminmute?group=2001&uid=1002", 404 }, // bob is not signed in
        { "/sim/control/room/flair?group=2001&uid=1002", 400 }, { "/sim/control/room/crown?group=2001&uid=1002", 400 },
        { "/sim/control/room/bigspender?group=2001&uid=1002&tier=-1", 400 },
        { "/sim/control/room/vgift?group=2001&uid=1002&gift=12", 404 },
    };
    for (const Case& c : cases) {
        // Adds the path to a failure's output; with EXPECT below, one wrong row doesn't hide the
        // rows after it.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(post(c.path), c.status);
    }
}

} // namespace
} // namespace sim::testing
