#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <httplib.h>

namespace sim::testing {
namespace {

class RoomAdminControlTest : public SimFixture
{
protected:
    // bob in the Lounge, the join's answers read.
    void bobInTheLounge(RelayTestClient& bob)
    {
        ASSERT_TRUE(bob.connectTo(sim().relayPort()));
        ASSERT_TRUE(bob.startUp());
        ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
        CliGroupJoinByTableID join;
        join.set_type(Cli_GroupJoinByTableID);
        join.set_table_id(world::loungeTable);
        bob.send(join);
        ASSERT_FALSE(bob.until(Svr_GroupStaticMessage).empty());
    }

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
    const std::string toBob = lounge + "&uid=" + std::to_string(world::bob);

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
    ASSERT_TRUE(bob.expect(Svr_GroupVoiceNewMikeOwner, nullptr));

    ASSERT_EQ(post(room + "adminmute" + toBob + "&admin=carol"), 200);
    SvrGroupVoiceAdminMuteRequestOut muted;
    ASSERT_TRUE(bob.expect(Svr_GroupVoiceAdminMuteRequestOut, &muted));
    EXPECT_EQ(muted.admin_nickname(), "carol");

    ASSERT_EQ(post(room + "kick" + toBob + "&admin=carol&message=bye"), 200);
    SvrGroupBounceUID kicked;
    ASSERT_TRUE(bob.expect(Svr_GroupBounceUid, &kicked));
    EXPECT_EQ(kicked.action(), "kick");
    EXPECT_EQ(kicked.message(), "bye");
    // bob is out: a second removal reaches nobody.
    EXPECT_EQ(post(room + "ban" + toBob), 404);
}

// A crowd fills the room: the next join gets every guest, in chunks of 100.
TEST_F(RoomAdminControlTest, CrowdMakesABigRoom)
{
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
    while (!complete) {
        const auto events = bob.until(Svr_GroupMember);
        ASSERT_FALSE(events.empty());
        SvrGroupMember chunk;
        ASSERT_TRUE(chunk.ParseFromString(events.back().payload));
        ++chunks;
        EXPECT_LE(chunk.members_size(), 100);
        for (const auto& m : chunk.members()) {
            if (m.uid() > 5000000) {
                ++guests;
                EXPECT_EQ(m.nickname(), "guest" + std::to_string(m.uid()));
            }
        }
        complete = chunk.list_complete();
    }
    EXPECT_EQ(guests, 250);
    EXPECT_GE(chunks, 3);
}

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(post(c.path), c.status);
    }
}

} // namespace
} // namespace sim::testing
