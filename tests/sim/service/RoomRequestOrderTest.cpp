// The order the simulated service holds room requests to: admin requests only from admins, a
// bounce reason right after its bounce, a named presenter given the microphone about a second
// later, nothing about a room once left. Each broken rule is a violation; kept ones are none.

#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QThread>

#include <vector>

namespace sim::testing {
namespace {

// Longer than the service's wait for a presenter's microphone.
constexpr int kOrderPastTheWindowMs = 1800;

// One request of the room, or a pause (type 0) of `target` milliseconds.
struct OrderStep
{
    // A `Cli_` message type, or 0 for a pause. Kept as int so that one field serves both.
    int type;
    // The user id the request is about, or milliseconds for a pause. Steps that need neither carry
    // 0.
    int target;
};

// One row of the table: who acts, what is sent in which order, and the violations that must
// result. An empty `expected` is a claim too: the order is allowed.
struct OrderCase
{
    const char* name;
    bool asAdmin; // alice (an admin of the Lounge) or bob (a member)
    std::vector<OrderStep> steps;
    std::vector<ViolationKind> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `OrderCase`. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

// Serves the requests that consist of type, group and target. A request that lacks one of these
// setters doesn't compile here, and one that needs more fields is built by hand in
// `sendOrderStep`.
template <typename T> void sendOrderRequest(RelayTestClient& client, int type, int target)
{
    T request;
    request.set_type(static_cast<CliMsgType>(type));
    request.set_group_id(world::loungeGroup);
    request.set_target_uid(target);
    client.send(request);
}

// Turns a table row into a real request. Apart from the join, requests are sent without waiting
// for their effect, so the order on the connection is the order under test.
void sendOrderStep(RelayTestClient& client, const OrderStep& step)
{
    switch (step.type) {
    case 0:
        // Blocks the test's thread, so the acting client sends nothing meanwhile and time-based
        // rules can run out.
        QThread::msleep(step.target);
        return;
    case Cli_AdminFeaturedHostUID:
        return sendOrderRequest<CliAdminFeaturedHostUID>(client, step.type, step.target);
    case Cli_GroupBounceUID:
        return sendOrderRequest<CliGroupBounceUID>(client, step.type, step.target);
    // Built by hand because a complaint also carries its reason text.
    case Cli_GroupComplain: {
        CliGroupComplain complaint;
        complaint.set_type(Cli_GroupComplain);
        complaint.set_group_id(world::loungeGroup);
        complaint.set_target_uid(step.target);
        complaint.set_reason("Spamming (text)");
        return client.send(complaint);
    }
    case Cli_GroupVoiceNewMikeOwner:
        return sendOrderRequest<CliGroupVoiceNewMikeOwner>(client, step.type, step.target);
    case Cli_GroupVoiceRemoveMikeOwner:
        return sendOrderRequest<CliGroupVoiceRemoveMikeOwner>(client, step.type, step.target);
    case Cli_GroupVoiceAdminMuteRequest:
        return sendOrderRequest<CliGroupVoiceAdminMuteRequest>(client, step.type, step.target);
    case Cli_GroupAdminDeleteAllMessagesFromUser:
        return sendOrderRequest<CliGroupAdminDeleteAllMessagesFromUser>(client, step.type, step.target);
    case Cli_GroupAdminModifyMikeRequest: {
        CliGroupAdminModifyMikeRequest move;
        move.set_type(Cli_GroupAdminModifyMikeRequest);
        move.set_group_id(world::loungeGroup);
        move.set_target_uid(step.target);
        move.set_move(MOVE_TO_TOP);
        return client.send(move);
    }
    case Cli_GroupVoiceRemoveHands: {
        CliGroupVoiceRemoveHands clear;
        clear.set_type(Cli_GroupVoiceRemoveHands);
        clear.set_group_id(world::loungeGroup);
        return client.send(clear);
    }
    case Cli_GroupNewMemberGetsMike: {
        CliGroupNewMemberGetsMike silence;
        silence.set_type(Cli_GroupNewMemberGetsMike);
        silence.set_group_id(world::loungeGroup);
        silence.set_enabled(false);
        return client.send(silence);
    }
    case Cli_GroupMessage: {
        CliGroupMessage line;
        line.set_type(Cli_GroupMessage);
        line.set_group_id(world::loungeGroup);
        line.set_text("hello");
        line.set_client_message_id("7");
        return client.send(line);
    }
    case Cli_GroupVoiceCancelMikeRequest: {
        CliGroupVoiceCancelMikeRequest cancel;
        cancel.set_type(Cli_GroupVoiceCancelMikeRequest);
        cancel.set_group_id(world::loungeGroup);
        // Target 0 leaves the field unset, which means the sender's own request. Naming oneself is
        // just as allowed for a member; naming another is left to admins, as the last rows of the
        // table show.
        if (step.target > 0)
            cancel.set_target_uid(step.target);
        return client.send(cancel);
    }
    case Cli_GroupRemove: {
        CliGroupRemove leave;
        leave.set_type(Cli_GroupRemove);
        leave.set_group_id(world::loungeGroup);
        return client.send(leave);
    }
    case Cli_GroupJoinByTableID: {
        CliGroupJoinByTableID join;
        join.set_type(Cli_GroupJoinByTableID);
        join.set_table_id(world::loungeTable);
        client.send(join);
        // The join is the one step that waits: the following step must be sent as a member again,
        // or it could be taken for a request about a room that was left.
        EXPECT_FALSE(client.until(Svr_GroupStaticMessage).empty());
        return;
    }
    // A type without a case fails the test by name instead of being skipped silently, which would
    // let a row with no expected violations pass untested.
    default:
        ADD_FAILURE() << "no request of type " << step.type << " in this table";
    }
}

// Has to equal the `case 0` in `sendOrderStep`; it makes the pauses readable in the table.
constexpr int kPause = 0;

// Rows often come in pairs that differ by one step. Naming a presenter right after giving the
// microphone is out of step; with 1800 ms between the two it isn't. A bounce allows one reason:
// bounce, reason, reason gives exactly one violation, for the second reason. A closing pause of
// 1800 ms lets the presenter's wait run out, so a missing microphone is noticed before the
// violations are read. Leaving the room ends that wait without a violation.
const OrderCase kOrderCases[] = {
    { "BounceThenReason", true, { { Cli_GroupBounceUID, world::bob }, { Cli_GroupComplain, world::bob } },
        {} },
    { "ReasonWithoutBounce", true, { { Cli_GroupComplain, world::bob } },
        { ViolationKind::ComplaintWithoutBounce } },
    { "ReasonForSomeoneElse", true,
        { { Cli_GroupBounceUID, world::bob }, { Cli_GroupComplain, world::dave } },
        { ViolationKind::ComplaintWithoutBounce } },
    { "OneReasonPerBounce", true,
        { { Cli_GroupBounceUID, world::bob }, { Cli_GroupComplain, world::bob },
            { Cli_GroupComplain, world::bob } },
        { ViolationKind::ComplaintWithoutBounce } },
    { "PresenterThenMicrophone", true,
        { { Cli_AdminFeaturedHostUID, world::loungebot }, { kPause, 500 },
            { Cli_GroupVoiceNewMikeOwner, world::loungebot }, { kPause, kOrderPastTheWindowMs } },
        {} },
    { "MicrophoneGivenBackLongBeforeNaming", true,
        { { Cli_GroupVoiceNewMikeOwner, world::loungebot }, { kPause, kOrderPastTheWindowMs },
            { Cli_AdminFeaturedHostUID, world::loungebot }, { Cli_GroupVoiceNewMikeOwner, world::loungebot },
            { kPause, kOrderPastTheWindowMs } },
        {} },
    { "MicrophoneBeforePresenter", true,
        { { Cli_GroupVoiceNewMikeOwner, world::loungebot }, { Cli_AdminFeaturedHostUID, world::loungebot },
            { Cli_GroupVoiceNewMikeOwner, world::loungebot } },
        { ViolationKind::PresenterMicOutOfStep } },
    { "PresenterNeverGivenTheMicrophone", true,
        { { Cli_AdminFeaturedHostUID, world::loungebot }, { kPause, kOrderPastTheWindowMs } },
        { ViolationKind::PresenterMicOutOfStep } },
    { "PresenterNamedAndLeftAtOnce", true,
        { { Cli_AdminFeaturedHostUID, world::loungebot }, { Cli_GroupRemove, 0 },
            { kPause, kOrderPastTheWindowMs } },
        {} },
    { "LineAfterLeaving", false, { { Cli_GroupRemove, 0 }, { Cli_GroupMessage, 0 } },
        { ViolationKind::AfterRoomLeft } },
    { "LeavingTwice", false, { { Cli_GroupRemove, 0 }, { Cli_GroupRemove, 0 } },
        { ViolationKind::AfterRoomLeft } },
    { "LineAfterJoiningAgain", false,
        { { Cli_GroupRemove, 0 }, { Cli_GroupJoinByTableID, 0 }, { Cli_GroupMessage, 0 } }, {} },
    { "AdminRequestAfterLeaving", true, { { Cli_GroupRemove, 0 }, { Cli_GroupVoiceRemoveHands, 0 } },
        { ViolationKind::AfterRoomLeft } },
    { "MemberNamesPresenter", false, { { Cli_AdminFeaturedHostUID, world::loungebot } },
        { ViolationKind::NotRoomAdmin } },
    { "MemberBounces", false, { { Cli_GroupBounceUID, world::dave } }, { ViolationKind::NotRoomAdmin } },
    { "MemberComplains", false, { { Cli_GroupComplain, world::dave } }, { ViolationKind::NotRoomAdmin } },
    { "MemberSilencesNewcomers", false, { { Cli_GroupNewMemberGetsMike, 0 } },
        { ViolationKind::NotRoomAdmin } },
    { "MemberGivesMicrophone", false, { { Cli_GroupVoiceNewMikeOwner, world::loungebot } },
        { ViolationKind::NotRoomAdmin } },
    { "MemberClearsQueue", false, { { Cli_GroupVoiceRemoveHands, 0 } }, { ViolationKind::NotRoomAdmin } },
    { "MemberRestricts", false, { { Cli_GroupVoiceRemoveMikeOwner, world::loungebot } },
        { ViolationKind::NotRoomAdmin } },
    { "MemberMutes", false, { { Cli_GroupVoiceAdminMuteRequest, world::loungebot } },
        { ViolationKind::NotRoomAdmin } },
    { "MemberDeletesAllLines", false, { { Cli_GroupAdminDeleteAllMessagesFromUser, world::loungebot } },
        { ViolationKind::NotRoomAdmin } },
    { "MemberMovesQueue", false, { { Cli_GroupAdminModifyMikeRequest, world::loungebot } },
        { ViolationKind::NotRoomAdmin } },
    { "AdminSilencesNewcomers", true, { { Cli_GroupNewMemberGetsMike, 0 } }, {} },
    { "MemberLeavesTheQueue", false, { { Cli_GroupVoiceCancelMikeRequest, 0 } }, {} },
    { "MemberNamesHimselfLeavingTheQueue", false, { { Cli_GroupVoiceCancelMikeRequest, world::bob } }, {} },
    { "MemberTakesAnotherOutOfTheQueue", false, { { Cli_GroupVoiceCancelMikeRequest, world::loungebot } },
        { ViolationKind::NotRoomAdmin } },
    { "AdminTakesAMemberOutOfTheQueue", true, { { Cli_GroupVoiceCancelMikeRequest, world::bob } }, {} },
};

// Combines the simulator fixture with the table row. GoogleTest creates a new fixture object for
// each row.
class RoomRequestOrderTest : public SimFixture, public ::testing::WithParamInterface<OrderCase>
{
protected:
    void enterLounge(RelayTestClient& client, const char* nickname, const char* password)
    {
        ASSERT_TRUE(client.connectTo(sim().relayPort()));
        ASSERT_TRUE(client.startUp());
        ASSERT_TRUE(client.signIn(QString::fromLatin1(nickname), QString::fromLatin1(password)));
        // Goes through the same step as the table's rejoin, so it returns after the join's answer
        // was awaited.
        sendOrderStep(client, { Cli_GroupJoinByTableID, 0 });
    }
};

// Both clients enter whichever of them acts, so bob is there as a target for the admin rows and
// members act in a room with an admin present.
TEST_P(RoomRequestOrderTest, BrokenOrdersAreViolationsKeptOnesAreNot)
{
    const OrderCase& c = GetParam();
    RelayTestClient alice;
    RelayTestClient bob;
    enterLounge(alice, "alice", "secret");
    enterLounge(bob, "bob", "builder7");
    // A reference, because the steps must go out on the connection that joined the room.
    RelayTestClient& client = c.asAdmin ? alice : bob;
    for (const OrderStep& step : c.steps)
        sendOrderStep(client, step);
    // Everything sent before this answer was handled.
    CliMsg info;
    // Sent by the acting client, since the order holds within one connection. It names no room, so
    // it also works for rows whose steps have left the Lounge.
    info.set_type(Cli_GetMyRoomInfo);
    client.send(info);
    ASSERT_FALSE(client.until(Svr_MyRoomInfo).empty());

    std::vector<ViolationKind> kinds;
    for (const Violation& v : takeViolations()) {
        if (v.kind != ViolationKind::BadRoomRequest) // refusals of their own, not this table's
            kinds.push_back(v.kind);
    }
    // Compares order and number as well as kind: a violation reported twice fails just like a
    // missing one.
    EXPECT_EQ(kinds, c.expected);
}

// The row's name becomes the end of the test's name, as in `/BounceThenReason`, and can be used in
// a filter. Names must therefore be unique and made of letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RoomRequestOrderTest, ::testing::ValuesIn(kOrderCases),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace sim::testing
