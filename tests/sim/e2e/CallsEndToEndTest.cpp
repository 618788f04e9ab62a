// One-to-one calls against the simulated service: alice's call repository over the real engine
// road calls a user whose calls the service answers by policy, and bob, a second client, whose
// own answers and withdrawals are relayed.

#include "EndToEndFixture.h"

#include "data/calls/CallRepositoryImpl.h"
#include "data/gateway/BvlibGateway.h"
#include "domain/ServerGateway.h"
#include "domain/calls/Call.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "sim/core/Recorder.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using brevont::domain::calls::CallState;
using sim::testing::RelayTestClient;

class CallsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        calls_ = std::make_unique<brevont::data::calls::CallRepositoryImpl>(
            gateway_, brevont::data::calls::CallServices {});
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        calls_.reset();
        EndToEndClient::TearDown();
    }

    // Bob on a client of his own, signed in.
    void signInBob(RelayTestClient& bob)
    {
        ASSERT_TRUE(bob.connectTo(sim().relayPort()));
        ASSERT_TRUE(bob.startUp());
        ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
    }

    // Waits, turning the event loop that carries alice's requests out, until the service has
    // `count` requests of `type`; bob's client reads without turning it.
    bool requestsSent(int type, int count)
    {
        return QTest::qWaitFor([&] { return sim().recorder().requestCount(type) >= count; }, kWaitMs);
    }

    std::unique_ptr<brevont::data::calls::CallRepositoryImpl> calls_;
};

TEST_F(CallsEndToEnd, AnOutgoingCallEndsAsTheCalleesPolicyAnswers)
{
    signInAsAlice();
    struct Row
    {
        const char* policy;
        CallState expected;
    };
    for (const Row& row : { Row { "accept", CallState::Accepted }, Row { "decline", CallState::Rejected } }) {
        SCOPED_TRACE(row.policy);
        ASSERT_FALSE(sim()
                         .control(QStringLiteral("callpolicy"),
                             QStringLiteral("%1 %2").arg(world::echobot).arg(QLatin1String(row.policy)))
                         .startsWith(QLatin1String("error")));
        const auto call = calls_->makeCall(world::echobot);
        ASSERT_TRUE(call);
        EXPECT_EQ(call->currentState(), CallState::Ringing);
        ASSERT_TRUE(QTest::qWaitFor([&] { return call->currentState() != CallState::Ringing; }, kWaitMs));
        EXPECT_EQ(call->currentState(), row.expected);
    }
}

TEST_F(CallsEndToEnd, ACallThatIsNeverAnsweredCanBeCancelled)
{
    signInAsAlice();
    ASSERT_FALSE(sim()
                     .control(QStringLiteral("callpolicy"), QStringLiteral("%1 none").arg(world::echobot))
                     .startsWith(QLatin1String("error")));
    const auto call = calls_->makeCall(world::echobot);
    ASSERT_TRUE(call);
    call->cancel();
    EXPECT_EQ(call->currentState(), CallState::Down);
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_InviteToPrivateTransientRoomCancel, kWaitMs));
}

// Nobody of carol's is signed in: the service refuses the call, and its text is the call's.
TEST_F(CallsEndToEnd, ACallToSomebodyOfflineFailsWithTheServicesText)
{
    signInAsAlice();
    const auto call = calls_->makeCall(world::carol);
    ASSERT_TRUE(call);
    ASSERT_TRUE(QTest::qWaitFor([&] { return call->currentState() != CallState::Ringing; }, kWaitMs));
    EXPECT_EQ(call->currentState(), CallState::Error);
    EXPECT_EQ(call->errorMessage(), std::optional<QString>(QStringLiteral("carol is not online.")));
}

TEST_F(CallsEndToEnd, ACallWordRingsAndItsWithdrawalEndsTheCall)
{
    signInAsAlice();
    EXPECT_TRUE(
        sim().control(QStringLiteral("call"), QString::number(world::echobot)).startsWith("call from"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls_->incomingCall() != nullptr; }, kWaitMs));
    const auto incoming = calls_->incomingCall();
    EXPECT_EQ(incoming->userInfo().userId, world::echobot);
    EXPECT_EQ(incoming->currentState(), CallState::Ringing);
    EXPECT_TRUE(sim()
                    .control(QStringLiteral("call-cancel"),
                        QStringLiteral("%1 %2").arg(world::echobot).arg(world::alice))
                    .startsWith("call-cancel from"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return incoming->currentState() != CallState::Ringing; }, kWaitMs));
    EXPECT_EQ(incoming->currentState(), CallState::Canceled);
    EXPECT_TRUE(sim().control(QStringLiteral("call"), QStringLiteral("nobody")).startsWith("error"));
}

TEST_F(CallsEndToEnd, BobsOwnClientHearsTheCallAndItsWithdrawalAndAnswers)
{
    signInAsAlice();
    RelayTestClient bob;
    signInBob(bob);
    if (HasFatalFailure())
        return;

    // Declined on bob's client: nobody took the call, so both sides hear of a missed one.
    QSignalSpy missed(gateway_.get(), &brevont::domain::ServerGateway::oneToOneCallMissed);
    auto call = calls_->makeCall(world::bob);
    ASSERT_TRUE(call);
    ASSERT_TRUE(requestsSent(Cli_InviteToPrivateTransientRoom, 1));
    ASSERT_FALSE(bob.until(Svr_InviteToPrivateTransientRoomOut, kWaitMs).empty());
    CliInviteToPrivateTransientRoomReply decline;
    decline.set_type(Cli_InviteToPrivateTransientRoomReply);
    decline.set_inviter_uid(world::alice);
    decline.set_accept(false);
    bob.send(decline);
    ASSERT_TRUE(QTest::qWaitFor([&] { return call->currentState() != CallState::Ringing; }, kWaitMs));
    EXPECT_EQ(call->currentState(), CallState::Rejected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return missed.count() == 1; }, kWaitMs));
    EXPECT_EQ(missed.at(0).at(0).toInt(), world::alice);
    EXPECT_EQ(missed.at(0).at(1).toInt(), world::bob);
    const auto declinedByBob = bob.until(Svr_OneToOneCallMissed, kWaitMs);
    ASSERT_FALSE(declinedByBob.empty());

    // Withdrawn before bob answers: bob hears whose call ended, and both sides hear of the missed
    // call.
    call = calls_->makeCall(world::bob);
    ASSERT_TRUE(requestsSent(Cli_InviteToPrivateTransientRoom, 2));
    ASSERT_FALSE(bob.until(Svr_InviteToPrivateTransientRoomOut, kWaitMs).empty());
    call->cancel();
    ASSERT_TRUE(requestsSent(Cli_InviteToPrivateTransientRoomCancel, 1));
    const auto events = bob.until(Svr_InviteToPrivateTransientRoomCancelOut, kWaitMs);
    ASSERT_FALSE(events.empty());
    SvrInviteToPrivateTransientRoomCancelOut withdrawn;
    ASSERT_TRUE(withdrawn.ParseFromString(events.back().payload));
    EXPECT_EQ(withdrawn.uid(), world::alice);
    const auto missedByBob = bob.until(Svr_OneToOneCallMissed, kWaitMs);
    ASSERT_FALSE(missedByBob.empty());
    SvrOneToOneCallMissed missedCall;
    ASSERT_TRUE(missedCall.ParseFromString(missedByBob.back().payload));
    EXPECT_EQ(missedCall.sender_uid(), world::alice);
    EXPECT_EQ(missedCall.receiver_uid(), world::bob);
    ASSERT_TRUE(QTest::qWaitFor([&] { return missed.count() > 1; }, kWaitMs));
    EXPECT_EQ(missed.at(1).at(0).toInt(), world::alice);
    EXPECT_EQ(missed.at(1).at(1).toInt(), world::bob);
    EXPECT_EQ(
        QString::number(missed.at(1).at(2).toLongLong()), QString::fromStdString(missedCall.message_id()));
    EXPECT_TRUE(missed.at(1).at(3).toDateTime().isValid());

    // Bob calls alice, who accepts: bob hears the acceptance, and both find themselves in the
    // call's private room.
    std::vector<brevont::domain::RoomJoinData> joined;
    QObject context;
    QObject::connect(gateway_.get(), &brevont::domain::ServerGateway::joined, &context,
        [&](const brevont::domain::RoomJoinData& data) { joined.push_back(data); });
    CliInviteToPrivateTransientRoom invite;
    invite.set_type(Cli_InviteToPrivateTransientRoom);
    invite.set_target_uid(world::alice);
    bob.send(invite);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls_->incomingCall() != nullptr; }, kWaitMs));
    const auto incoming = calls_->incomingCall();
    EXPECT_EQ(incoming->userInfo().userId, world::bob);
    EXPECT_EQ(incoming->userInfo().nickname, QStringLiteral("bob"));
    incoming->accept();
    ASSERT_TRUE(requestsSent(Cli_InviteToPrivateTransientRoomReply, 2));
    SvrInviteToPrivateTransientRoomReplyOut answer;
    const auto answers = bob.until(Svr_InviteToPrivateTransientRoomReplyOut, kWaitMs);
    ASSERT_FALSE(answers.empty());
    ASSERT_TRUE(answer.ParseFromString(answers.back().payload));
    EXPECT_EQ(answer.uid(), world::alice);
    EXPECT_TRUE(answer.accepted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !joined.empty(); }, kWaitMs));
    const auto room = joined.front();
    EXPECT_TRUE(room.roomId.isTransientPrivate());
    EXPECT_FALSE(room.roomId.hasPrivateId());
    EXPECT_EQ(room.name, QStringLiteral("bob and alice"));
    EXPECT_EQ(room.ownerId, world::bob);
    const auto bobJoined = bob.until(Svr_GroupJoin, kWaitMs);
    ASSERT_FALSE(bobJoined.empty());
    SvrGroupJoin bobsRoom;
    ASSERT_TRUE(bobsRoom.ParseFromString(bobJoined.back().payload));
    EXPECT_EQ(bobsRoom.group_id(), room.roomId.groupId());
    EXPECT_EQ(bobsRoom.private_kind(), 3);
}

// A second caller while one call rings: the client declines it at once and the service records the
// answer as a second caller's; the first call rings on, and a declined call opens no room.
TEST_F(CallsEndToEnd, ASecondCallerIsDeclinedWhileTheFirstRingsOn)
{
    signInAsAlice();
    int joined = 0;
    QObject context;
    QObject::connect(gateway_.get(), &brevont::domain::ServerGateway::joined, &context,
        [&](const brevont::domain::RoomJoinData&) { ++joined; });
    ASSERT_TRUE(
        sim()
            .control(QStringLiteral("call"), QStringLiteral("%1 %2").arg(world::echobot).arg(world::alice))
            .startsWith("call from"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls_->incomingCall() != nullptr; }, kWaitMs));
    const auto first = calls_->incomingCall();
    ASSERT_TRUE(
        sim()
            .control(QStringLiteral("call"), QStringLiteral("%1 %2").arg(world::loungebot).arg(world::alice))
            .startsWith("call from"));
    ASSERT_TRUE(requestsSent(Cli_InviteToPrivateTransientRoomReply, 1));
    const auto answers = sim().recorder().requests();
    const auto reply = std::find_if(answers.cbegin(), answers.cend(),
        [](const sim::RecordedRequest& r) { return r.type == Cli_InviteToPrivateTransientRoomReply; });
    ASSERT_NE(reply, answers.cend());
    EXPECT_EQ(
        reply->summary, QStringLiteral("call from %1 declined as a second caller").arg(world::loungebot));
    EXPECT_EQ(calls_->incomingCall(), first);
    EXPECT_EQ(first->currentState(), CallState::Ringing);

    first->reject();
    ASSERT_TRUE(requestsSent(Cli_InviteToPrivateTransientRoomReply, 2));
    QStringList replies;
    for (const auto& r : sim().recorder().requests()) {
        if (r.type == Cli_InviteToPrivateTransientRoomReply)
            replies << r.summary;
    }
    EXPECT_EQ(replies,
        QStringList({ QStringLiteral("call from %1 declined as a second caller").arg(world::loungebot),
            QStringLiteral("call from %1 declined").arg(world::echobot) }));
    EXPECT_EQ(joined, 0);
}

} // namespace
