/*
 * Checks what two members of one room receive when either of them whispers, edits, reports,
 * administers or joins private rooms. Requests go out on alice's or bob's own connection and the
 * answers are read from one or both, while private rooms are set up directly in the simulated
 * world. Both streams start each test read up to a known event, because expect() judges the very
 * next event and until() skips ahead. alice administers the Lounge and bob does not, and the admin
 * tests rest on that difference.
 */
#include "sim/core/PrivateRooms.h"
#include "sim/core/World.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <httplib.h>

#include <optional>

namespace sim::testing {
namespace {

// alice and bob in the Lounge, each having read the join answers.
class RoomActionsServiceTest : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before the service is used.
        if (HasFatalFailure())
            return;
        enter(alice, "alice", "secret");
        enter(bob, "bob", "builder7");
        // alice entered first and is therefore told of bob's arrival. Reading that event here
        // keeps it from being the next one when a test calls expect() on her.
        ASSERT_FALSE(alice.until(Svr_GroupHasNewMember).empty());
    }

    // Returns void because the ASSERT macros need it. The order is fixed: connect, start up, sign
    // in, then join, with the join's answers read through to the static message.
    void enter(RelayTestClient& client, const char* nickname, const char* password)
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

    // A line of `client`'s, confirmed; its server id.
    std::string say(RelayTestClient& client, const char* text)
    {
        CliGroupMessage line;
        line.set_type(Cli_GroupMessage);
        line.set_group_id(world::loungeGroup);
        line.set_text(text);
        // The same client id goes with each line; the tests tell lines apart by the server's id
        // from the confirmation.
        line.set_client_message_id("1");
        client.send(line);
        SvrGroupMsgConfirm confirm;
        const auto events = client.until(Svr_GroupMsgConfirm);
        EXPECT_FALSE(events.empty());
        // An empty id tells the caller that no usable confirmation came; callers assert on it
        // before they use the id.
        if (events.empty() || !confirm.ParseFromString(events.back().payload))
            return std::string();
        EXPECT_TRUE(confirm.success());
        return confirm.message_id();
    }

    // Checks with EXPECT because a function that returns a value cannot use ASSERT. Without an
    // answer the test is marked failed and a default message is returned, so the caller's
    // comparisons still run.
    static SvrGroupUpdateChatHistoryMsgOut revisionAnswer(RelayTestClient& client)
    {
        SvrGroupUpdateChatHistoryMsgOut answer;
        const auto events = client.until(Svr_GroupUpdateChatHistoryMsgOut);
        EXPECT_FALSE(events.empty());
        if (!events.empty()) {
            EXPECT_TRUE(answer.ParseFromString(events.back().payload));
        }
        return answer;
    }

    // Each test gets a new fixture object and with it two new connections, so no unread events
    // pass from one test to the next.
    RelayTestClient alice;
    RelayTestClient bob;
};

TEST_F(RoomActionsServiceTest, WhispersReachTheirTargetOrTheAdmins)
{
    CliGroupUserWhisper toBob;
    toBob.set_type(Cli_GroupUserWhisper);
    toBob.set_group_id(world::loungeGroup);
    toBob.set_target_uid(world::bob);
    toBob.set_text("psst");
    alice.send(toBob);
    SvrGroupWhisper heard;
    ASSERT_TRUE(bob.expect(Svr_GroupWhisper, &heard));
    EXPECT_EQ(heard.target(), SvrGroupWhisper::ToMe);
    EXPECT_EQ(heard.uid(), world::alice);
    EXPECT_EQ(heard.text(), "psst");

    CliGroupAdminWhisper toAdmins;
    toAdmins.set_type(Cli_GroupAdminWhisper);
    toAdmins.set_group_id(world::loungeGroup);
    toAdmins.set_text("help");
    bob.send(toAdmins);
    SvrGroupWhisper adminHears;
    // This is also the first event alice gets after her own whisper, so it shows that whispering
    // to bob sent nothing back to her.
    ASSERT_TRUE(alice.expect(Svr_GroupWhisper, &adminHears));
    EXPECT_EQ(adminHears.target(), SvrGroupWhisper::ToAllAdmins);
    EXPECT_EQ(adminHears.uid(), world::bob);
    EXPECT_EQ(adminHears.text(), "help");
}

TEST_F(RoomActionsServiceTest, EditsAndDeletesOfOwnLinesAreAnsweredAndRelayed)
{
    const std::string id = say(alice, "helo");
    ASSERT_FALSE(id.empty());
    // bob's copy of the new line is read now, so that his next events are the relayed changes
    // checked in the loop.
    ASSERT_FALSE(bob.until(Svr_GroupMsgJsonOut).empty());

    // The rows act on one line and depend on their order: it is edited while it exists, then
    // deleted, and the last row needs the deletion before it to have worked.
    struct Case
    {
        const char* name;
        RelayTestClient* from;
        bool edit;
        std::string messageId;
        bool succeeds;
        const char* action;
    };
    const Case cases[] = {
        { "bob edits alice's line", &bob, true, id, false, "edit" },
        { "unknown line edited", &alice, true, "999999", false, "edit" },
        { "alice edits her line", &alice, true, id, true, "edit" },
        { "unknown line deleted", &alice, false, "999999", false, "delete" },
        { "alice deletes her line", &alice, false, id, true, "delete" },
        { "a deleted line cannot be deleted again", &alice, false, id, false, "delete" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.edit) {
            CliEditRoomMessage edit;
            edit.set_type(Cli_EditRoomMessage);
            edit.set_group_id(world::loungeGroup);
            edit.set_message_id(c.messageId);
            edit.set_text("hello");
            c.from->send(edit);
        } else {
            CliDeleteRoomMessage del;
            del.set_type(Cli_DeleteRoomMessage);
            del.set_group_id(world::loungeGroup);
            del.set_message_id(c.messageId);
            c.from->send(del);
        }
        // until() skips other events here, so the answer is found even when the sender has more
        // waiting, such as a relayed copy.
        const SvrGroupUpdateChatHistoryMsgOut answer = revisionAnswer(*c.from);
        EXPECT_EQ(answer.success(), c.succeeds);
        EXPECT_EQ(answer.action(), c.action);
        EXPECT_EQ(answer.message_id(), c.messageId);
        // An error text is present exactly when the request failed: for the row with "999999"
        // succeeds is false, so the text must not be empty.
        EXPECT_EQ(answer.error_text().empty(), c.succeeds);
        if (c.succeeds) {
            // The other member sees the change.
            SvrGroupRelayUpdatedMsg relayed;
            // Being strict about the next event also covers earlier refusals. Had the edit of
            // "999999" been relayed to bob, it would turn up here in alice's edit, with an id that
            // does not match.
            ASSERT_TRUE(bob.expect(Svr_GroupRelayUpdatedMsg, &relayed));
            EXPECT_EQ(relayed.action(), c.action);
            EXPECT_EQ(relayed.message_id(), c.messageId);
            if (c.edit) {
                EXPECT_EQ(relayed.text(), "hello");
            }
        }
    }
}

TEST_F(RoomActionsServiceTest, ReportsOfKnownLinesAreAcknowledgedToTheReporter)
{
    const std::string id = say(alice, "buy cheap stuff");
    ASSERT_FALSE(id.empty());
    // The unknown id is reported first on purpose of order: an acknowledgement of it would arrive
    // before the real one, and the id check below would see "999999".
    for (const std::string& messageId : { std::string("999999"), id }) {
        CliReportInappropriate report;
        report.set_type(Cli_ReportInappropriate);
        report.set_group_id(world::loungeGroup);
        report.set_message_id(messageId);
        bob.send(report);
    }
    // Only the known line is acknowledged.
    SvrRoomMessageReported reported;
    const auto events = bob.until(Svr_RoomMessageReported);
    ASSERT_FALSE(events.empty());
    ASSERT_TRUE(reported.ParseFromString(events.back().payload));
    EXPECT_EQ(reported.message_id(), id);
    EXPECT_EQ(reported.room_id().id(), world::loungeTable);
    // The complete sequence is compared: alice's line, which bob had not read yet, then one
    // acknowledgement. Any answer to the unknown report in between would add an entry.
    EXPECT_EQ(
        sim::testing::typesOf(events), (std::vector<int> { Svr_GroupMsgJsonOut, Svr_RoomMessageReported }));
}

TEST_F(RoomActionsServiceTest, AdminRequestsAreRefusedToMembersAndAnsweredForAdmins)
{
    // bob is no admin: each of his requests is refused and nobody else hears of it.
    CliGroupBounceUID bounceAlice;
    bounceAlice.set_type(Cli_GroupBounceUID);
    bounceAlice.set_group_id(world::loungeGroup);
    bounceAlice.set_target_uid(world::alice);
    CliGroupStaticMessage bobsTopic;
    bobsTopic.set_type(Cli_GroupStaticMessage);
    bobsTopic.set_group_id(world::loungeGroup);
    bobsTopic.set_text("bob rules");
    CliGroupVoiceRemoveMikeOwner takeAlicesMic;
    takeAlicesMic.set_type(Cli_GroupVoiceRemoveMikeOwner);
    takeAlicesMic.set_group_id(world::loungeGroup);
    takeAlicesMic.set_target_uid(world::alice);
    // The requests are of three message types, so the loop goes through pointers to their common
    // base. The list type is spelled out because it cannot be deduced from three different pointer
    // types.
    for (const google::protobuf::MessageLite* request :
        std::initializer_list<const google::protobuf::MessageLite*> {
            &bounceAlice, &bobsTopic, &takeAlicesMic }) {
        bob.send(*request);
        SvrEventFailed refused;
        // One refusal is read for each request before the next goes out, so answers cannot be
        // matched to the wrong request.
        ASSERT_TRUE(bob.expect(Svr_EventFailed, &refused));
        EXPECT_EQ(refused.text(), "You are not an admin of this room.");
    }
    // Bouncing and taking the microphone are what a member's client never asks for.
    std::vector<int> fromMember;
    for (const Violation& v : takeViolations()) {
        EXPECT_EQ(v.kind, ViolationKind::NotRoomAdmin) << v.detail.toStdString();
        fromMember.push_back(v.type);
    }
    // Three requests were refused but two violations are expected, in the order sent. The topic
    // change is refused without being recorded as one.
    EXPECT_EQ(fromMember, (std::vector<int> { Cli_GroupBounceUID, Cli_GroupVoiceRemoveMikeOwner }));

    // alice administers the Lounge.
    CliGroupStaticMessage topic;
    topic.set_type(Cli_GroupStaticMessage);
    topic.set_group_id(world::loungeGroup);
    topic.set_text("Quiet hours");
    alice.send(topic);
    for (RelayTestClient* member : { &alice, &bob }) {
        SvrGroupStaticMessage shown;
        // For alice this is the first event since bob's requests, so it also proves that none of
        // his refused attempts reached her.
        ASSERT_TRUE(member->expect(Svr_GroupStaticMessage, &shown));
        EXPECT_EQ(shown.text(), "Quiet hours");
    }
    CliGroupVoiceRemoveMikeOwner takeBobsMic;
    takeBobsMic.set_type(Cli_GroupVoiceRemoveMikeOwner);
    takeBobsMic.set_group_id(world::loungeGroup);
    takeBobsMic.set_target_uid(world::bob);
    alice.send(takeBobsMic);
    // The admin who asked and the member who loses the microphone receive the same event, and both
    // copies must be read before the next expect() on either connection.
    for (RelayTestClient* member : { &alice, &bob }) {
        SvrGroupVoiceRemoveMikeOwner taken;
        ASSERT_TRUE(member->expect(Svr_GroupVoiceRemoveMikeOwner, &taken));
        EXPECT_EQ(taken.uid(), world::bob);
    }
    CliGroupBounceUID bounceBob;
    bounceBob.set_type(Cli_GroupBounceUID);
    bounceBob.set_group_id(world::loungeGroup);
    bounceBob.set_target_uid(world::bob);
    alice.send(bounceBob);
    SvrGroupBounceUID bounced;
    // The one put out gets the bounce, while alice, who stays, gets the lost-member event instead.
    ASSERT_TRUE(bob.expect(Svr_GroupBounceUid, &bounced));
    EXPECT_EQ(bounced.uid(), world::bob);
    EXPECT_EQ(bounced.group_id(), world::loungeGroup);
    EXPECT_EQ(bounced.action(), "bounce");
    SvrGroupLostMember gone;
    ASSERT_TRUE(alice.expect(Svr_GroupLostMember, &gone));
    EXPECT_EQ(gone.uid(), world::bob);
    // Out of the room: his lines are refused now.
    CliGroupMessage line;
    line.set_type(Cli_GroupMessage);
    line.set_group_id(world::loungeGroup);
    line.set_text("still here?");
    line.set_client_message_id("2");
    bob.send(line);
    SvrGroupMsgConfirm confirm;
    // The refusal of a line comes as a confirmation with success false, not as the failure event
    // that answered the admin requests above.
    ASSERT_TRUE(bob.expect(Svr_GroupMsgConfirm, &confirm));
    EXPECT_FALSE(confirm.success());
}

// An admin's featured-mode request reaches everyone in the room; a member's is refused.
TEST_F(RoomActionsServiceTest, FeaturedModeRequestsOfAdminsAreAnnounced)
{
    CliAdminFeaturedContentMode byBob;
    byBob.set_type(Cli_AdminFeaturedContentMode);
    byBob.set_group_id(world::loungeGroup);
    byBob.set_mode(YouTube);
    bob.send(byBob);
    SvrEventFailed refused;
    ASSERT_TRUE(bob.expect(Svr_EventFailed, &refused));
    EXPECT_EQ(refused.request_type(), Cli_AdminFeaturedContentMode);

    // The copy is identical to bob's request, so the sender is the one thing that can explain the
    // different outcome.
    CliAdminFeaturedContentMode byAlice = byBob;
    alice.send(byAlice);
    for (RelayTestClient* client : { &alice, &bob }) {
        const auto events = client->until(Svr_GroupFeaturedContent);
        ASSERT_FALSE(events.empty());
        SvrGroupFeaturedContent announced;
        ASSERT_TRUE(announced.ParseFromString(events.back().payload));
        EXPECT_EQ(announced.group_id(), world::loungeGroup);
        EXPECT_EQ(announced.featured_content_mode(), YouTube);
    }
}

// A followed room's notification level is confirmed by table or by token; an unknown room is refused.
TEST_F(RoomActionsServiceTest, NotificationLevelsAreConfirmed)
{
    // Created straight in the world, with no client request. bob never joins it, yet his request
    // by its token is confirmed below.
    const PrivateRoom den
        = sim().world().privateRooms().create(world::alice, QStringLiteral("Den"), QString());
    struct Case
    {
        const char* name;
        // Each row fills either table or token, and the request carries just the one that is set,
        // so both ways of naming a room are tried with a known and an unknown value.
        std::optional<int> table;
        std::optional<std::string> token;
        bool known;
    };
    const Case cases[] = {
        { "public room", world::loungeTable, std::nullopt, true },
        { "private room", std::nullopt, den.joinToken.toStdString(), true },
        { "unknown table", 9999, std::nullopt, false },
        { "unknown token", std::nullopt, std::string("nope"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CliGroupUpdateNotificationLevel request;
        request.set_type(Cli_GroupUpdateNotificationLevel);
        if (c.table)
            request.set_table_id(*c.table);
        if (c.token)
            request.set_join_token(*c.token);
        request.set_notification_level(GroupNotificationLevel_All);
        bob.send(request);
        const auto events = bob.until(Svr_GroupUpdateNotificationLevel);
        ASSERT_FALSE(events.empty());
        SvrGroupUpdateNotificationLevel answer;
        ASSERT_TRUE(answer.ParseFromString(events.back().payload));
        EXPECT_EQ(answer.has_error_text(), !c.known);
        // A known room's answer has a level and no error text, an unknown one's the reverse;
        // presence is tested because an unset field would still read as its default.
        EXPECT_EQ(answer.has_notification_level(), c.known);
        if (c.known) {
            EXPECT_EQ(answer.notification_level(), GroupNotificationLevel_All);
        }
        if (c.token) {
            // The token comes back in the answer even when it is unknown, so "nope" is expected
            // here as well.
            EXPECT_EQ(answer.join_token(), *c.token);
        }
    }
    // The token is all it takes to join the room, so it must not show up in the summaries of
    // recorded requests.
    for (const auto& r : sim().recorder().requests())
        EXPECT_FALSE(r.summary.contains(den.joinToken));
}

// Deleting a private room ends it for its members as a closed room ends: each is put out with the
// service's text and is no longer in it; the owner only gets the deletion's answer.
TEST_F(RoomActionsServiceTest, ADeletedPrivateRoomPutsItsMembersOut)
{
    const PrivateRoom den = sim().world().privateRooms().create(world::alice, QStringLiteral("Den"), QString());
    CliJoinPrivateGroup join;
    join.set_type(Cli_JoinPrivateGroup);
    join.set_join_token(den.joinToken.toStdString());
    // Both members send the same join message, and each stream is read up to the member event so
    // that the deletion's events come after it.
    alice.send(join);
    ASSERT_FALSE(alice.until(Svr_GroupMember).empty());
    bob.send(join);
    ASSERT_FALSE(bob.until(Svr_GroupMember).empty());

    CliPrivateRoomAdmin_DeleteRoom request;
    request.set_type(Cli_PrivateRoomAdmin_DeleteRoom);
    request.set_join_token(den.joinToken.toStdString());
    request.set_request_id(7);
    alice.send(request);
    const auto answered = alice.until(Svr_PrivateRoomAdmin_DeleteRoom);
    ASSERT_FALSE(answered.empty());
    SvrPrivateRoomAdmin_DeleteRoom answer;
    ASSERT_TRUE(answer.ParseFromString(answered.back().payload));
    EXPECT_EQ(answer.private_id(), den.privateId);
    // The list ends with the deletion's answer, so this covers whatever alice was sent before and
    // up to it.
    for (const ReceivedEvent& e : answered)
        EXPECT_NE(e.type, Svr_GroupBounceUid) << "the owner leaves by itself";

    const auto events = bob.until(Svr_GroupBounceUid);
    ASSERT_FALSE(events.empty()) << "bob is told";
    SvrGroupBounceUID out;
    ASSERT_TRUE(out.ParseFromString(events.back().payload));
    EXPECT_EQ(out.group_id(), den.groupId);
    // The action is "kick" here, where an admin's bounce in the Lounge gives "bounce".
    EXPECT_EQ(out.action(), "kick");
    EXPECT_EQ(out.message(), "This room was deleted by its owner.");
    // bob is out: a removal of his from that room reaches nobody.
    httplib::Client http("127.0.0.1", sim().httpPort());
    // Asks the control interface to remove bob by group and uid. The 404 below shows that the
    // service itself no longer has him in the room, beyond his having been told so.
    const std::string kick = "/sim/control/room/kick?group=" + std::to_string(den.groupId)
        + "&uid=" + std::to_string(world::bob);
    const auto res = http.Post(kick.c_str(), "", "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

// A private room is joined by its token: the answer names it by its private id; an unknown
// token is refused and a locked room asks for its password first.
TEST_F(RoomActionsServiceTest, PrivateRoomsAreJoinedByTheirToken)
{
    PrivateRoom den = sim().world().privateRooms().create(world::alice, QStringLiteral("Den"), QString());
    // den is a local copy, so the new picture name counts for the service once replace() has
    // stored it. A private id of 42 would give "42_17.jpg".
    den.imageName = QStringLiteral("%1_17.jpg").arg(den.privateId);
    ASSERT_TRUE(sim().world().privateRooms().replace(den));
    const PrivateRoom safe = sim().world().privateRooms().create(
        world::alice, QStringLiteral("Safe"), QStringLiteral("letmein"));
    CliJoinPrivateGroup join;
    join.set_type(Cli_JoinPrivateGroup);
    join.set_join_token(den.joinToken.toStdString());
    bob.send(join);
    const auto events = bob.until(Svr_GroupMember);
    ASSERT_FALSE(events.empty());
    SvrGroupJoin answer;
    bool answered = false;
    // The join answer comes before the member event that ended the read, so it has to be searched
    // for among the events collected.
    for (const auto& e : events) {
        if (e.type == Svr_GroupJoin)
            answered = answer.ParseFromString(e.payload);
    }
    ASSERT_TRUE(answered);
    EXPECT_EQ(answer.group_id(), den.groupId);
    EXPECT_EQ(answer.group_class(), 1);
    EXPECT_EQ(answer.private_kind(), 2);
    EXPECT_EQ(answer.private_id(), den.privateId);
    // A private room is identified by its private id and has no table, so the field must be absent
    // and not merely zero.
    EXPECT_FALSE(answer.has_table_id());
    EXPECT_EQ(answer.group_name(), "Den");
    EXPECT_EQ(QString::fromStdString(answer.image_name()), den.imageName) << "the room's uploaded picture";

    join.set_join_token("no-such-token");
    bob.send(join);
    SvrEventFailed unknown;
    // For the unknown token the arrival of a refusal is enough; the message declared above is
    // filled later, by the wrong password.
    ASSERT_FALSE(bob.until(Svr_EventFailed).empty());

    join.set_join_token(safe.joinToken.toStdString());
    bob.send(join);
    SvrGroupJoinPrivateRequiresLockword locked;
    // A locked room is answered with a request for its password, as the very next event, and not
    // with a failure.
    ASSERT_TRUE(bob.expect(Svr_GroupJoinPrivateRequiresLockword, &locked));
    EXPECT_EQ(locked.private_id(), safe.privateId);
    // The message still carries the locked room's token, so from here on just the password changes
    // between attempts.
    join.set_lockword("wrong");
    bob.send(join);
    const auto wrong = bob.until(Svr_EventFailed);
    ASSERT_FALSE(wrong.empty());
    ASSERT_TRUE(unknown.ParseFromString(wrong.back().payload));
    EXPECT_EQ(unknown.code(), "password_incorrect");
    join.set_lockword("letmein");
    bob.send(join);
    // The earlier wrong attempt does not bar bob: the right password on the same connection lets
    // him in.
    EXPECT_FALSE(bob.until(Svr_GroupJoin).empty());
}

} // namespace
} // namespace sim::testing
