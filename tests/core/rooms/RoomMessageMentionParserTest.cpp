/*
 * Checks the mention parser that a room session hands out. Typed mentions are found in the session
 * joined with "h1" but not in the one joined without it, while received markup is read in both.
 * Whether "@admins" addresses the reader depends on the own member's admin level, or on the room's
 * flag while there is no own member. The parser is also used after the test has let go of its
 * session.
 */
#include "tests/core/rooms/RoomChatFixture.h"

#include "core/rooms/RoomMessageMentionParser.h"

namespace {

using namespace roomchattest;

class RoomMessageMentionParserTest : public RoomChatFixture
{
protected:
    // Whether the parser counts the user as an admin: "@admins" then addresses her.
    static bool parsesAsAdmin(const core::rooms::RoomMessageMentionParser& parser)
    {
        const auto parsed = parser.parseMarkup(QStringLiteral("<pmention type=\"admins\" text=\"admins\"/>"));
        // The size is tested first, so an empty result gives false instead of an index out of
        // range.
        return parsed.mentions.size() == 1 && !parsed.mentions[0].mention.addressesOthers;
    }
};

TEST_F(RoomMessageMentionParserTest, TypedMentionsOnlyWhereTheRoomTakesThem)
{
    auto withHistory = joinedSession(QStringLiteral("h1"));
    const auto found = withHistory->mentionParser()->findMentions(QStringLiteral("hi @User 1"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].mention.uid, 1);

    auto without = joinedSession();
    EXPECT_TRUE(without->mentionParser()->findMentions(QStringLiteral("hi @User 1")).isEmpty());
    // Received markup is read all the same.
    EXPECT_EQ(without->mentionParser()
                  ->parseMarkup(QStringLiteral("<pmention type=\"user\" uid=\"1\" text=\"User 1\"/>"))
                  .mentions.size(),
        1);
}

struct MentionAdminCase
{
    const char* name;
    bool administeredByMe;
    // Zero differs from absent: a listed member with level 0 overrules an administered room, while
    // an absent one leaves the decision to the room.
    std::optional<int> ownAdminLevel; // absent: no own member yet
    bool admin;
};

TEST_F(RoomMessageMentionParserTest, AdminFromTheOwnMemberElseFromTheRoom)
{
    const std::vector<MentionAdminCase> cases = {
        { "no member, administered room", true, std::nullopt, true },
        { "no member, other room", false, std::nullopt, false },
        { "member decides against the room", true, 0, false },
        { "room owner", false, 10, true },
        { "staff", false, 3, true },
        { "room admin", false, 1, true },
    };
    for (const MentionAdminCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = makeSession();
        s->info()->setAdministeredByMe(c.administeredByMe);
        s->onJoined(chatJoinAnswer());
        // The member list arrives after the join answer. Without it the flag set above is the only
        // source.
        if (c.ownAdminLevel)
            s->onMemberListReceived(
                { RoomId::fromGroupId(77), { chatMember(kChatOwnUid, *c.ownAdminLevel) }, true });
        EXPECT_EQ(parsesAsAdmin(*s->mentionParser()), c.admin);
    }
}

TEST_F(RoomMessageMentionParserTest, AParserWithoutItsSessionReadsMarkupAsAnyone)
{
    std::shared_ptr<core::rooms::RoomMessageMentionParser> parser;
    {
        // The inner scope ends the test's hold on the session, while the shared pointer outside
        // keeps the parser usable.
        auto s = joinedSession(QStringLiteral("h1"));
        parser = s->mentionParser();
    }
    EXPECT_TRUE(parser->findMentions(QStringLiteral("hi @User 1")).isEmpty());
    EXPECT_FALSE(parsesAsAdmin(*parser));
}

} // namespace
