// One-to-one call invitations: the four requests as bytes, the three events through the
// wrapper road.

#include "tests/data/gateway/GatewayHarness.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

using namespace gatewaytest;
using brevont::data::BvlibGateway;

namespace {

std::string invitation(std::optional<int> uid, const char* nickname)
{
    SvrInviteToPrivateTransientRoomOut m;
    if (uid)
        m.set_uid(*uid);
    if (nickname)
        m.set_nickname(nickname);
    m.set_type(Svr_InviteToPrivateTransientRoomOut);
    return m.SerializePartialAsString();
}

std::string withdrawal(std::optional<int> uid, const char* extra)
{
    SvrInviteToPrivateTransientRoomCancelOut m;
    if (uid)
        m.set_uid(*uid);
    if (extra)
        m.set_string_3(extra);
    m.set_type(Svr_InviteToPrivateTransientRoomCancelOut);
    return m.SerializePartialAsString();
}

std::string reply(std::optional<int> uid, std::optional<bool> accepted)
{
    SvrInviteToPrivateTransientRoomReplyOut m;
    if (uid)
        m.set_uid(*uid);
    if (accepted)
        m.set_accepted(*accepted);
    m.set_type(Svr_InviteToPrivateTransientRoomReplyOut);
    return m.SerializePartialAsString();
}

std::function<void(const QVector<Emission>&)> userIs(int userId)
{
    return [userId](const QVector<Emission>& e) { EXPECT_EQ(e[0].args[0].toInt(), userId); };
}

std::vector<InboundRow> callRows()
{
    const QList<QByteArray> none;
    return {
        { "invitation arrives", Svr_InviteToPrivateTransientRoomOut, invitation(42, "Ann \xC3\xA9"),
            { "incomingCallReceived" },
            [](const QVector<Emission>& e) {
                EXPECT_EQ(e[0].args[0].toInt(), 42);
                EXPECT_EQ(e[0].args[1].toString(), QString::fromUtf8("Ann \xC3\xA9"));
            } },
        { "invitation with an empty nickname", Svr_InviteToPrivateTransientRoomOut, invitation(43, ""),
            { "incomingCallReceived" },
            [](const QVector<Emission>& e) {
                EXPECT_EQ(e[0].args[0].toInt(), 43);
                EXPECT_EQ(e[0].args[1].toString(), QString());
            } },
        // Every field of the three events is required: an incomplete one is dropped.
        { "invitation without nickname is dropped", Svr_InviteToPrivateTransientRoomOut,
            invitation(42, nullptr), none, nullptr },
        { "invitation without inviter is dropped", Svr_InviteToPrivateTransientRoomOut,
            invitation(std::nullopt, "Ann"), none, nullptr },
        { "invitation withdrawn", Svr_InviteToPrivateTransientRoomCancelOut, withdrawal(42, "not read"),
            { "incomingCallCanceled" }, userIs(42) },
        { "withdrawal without its third field is dropped", Svr_InviteToPrivateTransientRoomCancelOut,
            withdrawal(42, nullptr), none, nullptr },
        { "invitation accepted, also when never sent", Svr_InviteToPrivateTransientRoomReplyOut,
            reply(42, true), { "outgoingCallAccepted" }, userIs(42) },
        { "invitation declined", Svr_InviteToPrivateTransientRoomReplyOut, reply(44, false),
            { "outgoingCallRejected" }, userIs(44) },
        { "answer without its accepted flag is dropped", Svr_InviteToPrivateTransientRoomReplyOut,
            reply(42, std::nullopt), none, nullptr },
    };
}

RegisterInboundRows registered(&callRows);

} // namespace

TEST(CallInvitationRequests, EachOperationSendsItsBytes)
{
    struct Case
    {
        const char* label;
        std::function<void(BvlibGateway&)> call;
        const char* expected;
    };
    const std::vector<Case> cases {
        { "invite", [](BvlibGateway& g) { g.inviteToPrivateTransientRoom(42); }, "08 B7 01 10 2A" },
        { "withdraw", [](BvlibGateway& g) { g.inviteToPrivateTransientRoomCancel(42); }, "08 B8 01 10 2A" },
        { "accept", [](BvlibGateway& g) { g.acceptPrivateTransientRoomInvite(42); }, "08 B9 01 10 2A 18 01" },
        { "decline writes false", [](BvlibGateway& g) { g.declinePrivateTransientRoomInvite(42); },
            "08 B9 01 10 2A 18 00" },
        { "large user id", [](BvlibGateway& g) { g.inviteToPrivateTransientRoom(300000); },
            "08 B7 01 10 E0 A7 12" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> sent;
        BvlibGateway gateway([&sent](const std::string& b) { sent.push_back(b); });
        c.call(gateway);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(hex(sent[0]), c.expected);
    }
}

TEST(CallInvitationRequests, EventsArePassedOnWithoutPairing)
{
    // A withdrawal and answers for users the gateway never heard of, then the same again.
    GatewayRig rig;
    for (int round = 0; round < 2; ++round) {
        rig.deliver(withdrawal(7, ""));
        rig.deliver(reply(8, true));
        rig.deliver(reply(8, false));
    }
    EXPECT_EQ(rig.recorder.names(),
        QStringList({ "incomingCallCanceled", "outgoingCallAccepted", "outgoingCallRejected",
            "incomingCallCanceled", "outgoingCallAccepted", "outgoingCallRejected" }));
    EXPECT_TRUE(rig.sent.empty());
}
