/*
 * Plays the server towards a call repository: the tests emit the gateway's signals, act on the
 * calls the repository hands out, and compare the requests recorded, the call's state and the two
 * current-call slots. The fixture's one contact and short ring times let look-ups and time-outs
 * finish inside a test. Signals take effect at once, but a finished call leaves its slot only when
 * the event loop runs, so slot checks follow a short wait. Tests that run several cases share one
 * gateway between them, so the recorded requests are cleared before the step whose requests
 * matter.
 */
#include "data/calls/CallRepositoryImpl.h"

#include "core/BlockedUsers.h"
#include "core/helpers/UserInfoQuery.h"
#include "domain/ServerGateway.h"
#include "domain/UserGeneralInfo.h"

#include "support/LogCapture.h"
#include "support/RecordingServerGateway.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brevont::data::calls::CallRepositoryImpl;
using brevont::domain::calls::CallUserInfo;
using brevont::domain::calls::CallState;

namespace {

// Writes the user id into the recorded text, so a test can tell whom a request went to, as in
// "decline(6)". Requests not overridden here are expected by bare name, such as "adminBlockUID".
class CallRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    void inviteToPrivateTransientRoom(brevont::domain::UserId u) override
    {
        calls << QStringLiteral("invite(%1)").arg(u);
    }
    void inviteToPrivateTransientRoomCancel(brevont::domain::UserId u) override
    {
        calls << QStringLiteral("inviteCancel(%1)").arg(u);
    }
    void acceptPrivateTransientRoomInvite(brevont::domain::UserId u) override
    {
        calls << QStringLiteral("accept(%1)").arg(u);
    }
    void declinePrivateTransientRoomInvite(brevont::domain::UserId u) override
    {
        calls << QStringLiteral("decline(%1)").arg(u);
    }
};

// GoogleTest builds a new fixture for each test, so recorded requests never carry over between
// tests, though they do between the rows of one test's loop.
class CallRepositoryImplTest : public ::testing::Test
{
protected:
    // Shared, because the block list and the user query are built on the same gateway as the
    // repository; one emitted signal therefore reaches all of them.
    std::shared_ptr<CallRecordingGateway> gateway = std::make_shared<CallRecordingGateway>();
    // Returns a new value on each call, so a test can add a block list or a user query to its own
    // copy. Without those, the repository has only the contact look-up to go by.
    brevont::data::calls::CallServices services()
    {
        brevont::data::calls::CallServices s;
        // Only user 5 is a contact. The nickname equals the one the tests send with the
        // invitation, so it is the star icon that shows whether the contact record was used.
        s.findContact = [](brevont::domain::UserId u) -> std::optional<CallUserInfo> {
            if (u != 5)
                return std::nullopt;
            CallUserInfo p;
            p.userId = 5;
            p.nickname = QStringLiteral("friend");
            p.iconName = QStringLiteral("star");
            p.crownLevel = 3;
            return p;
        };
        // 60 ms leaves a call ringing during the checks made right after it starts, yet lets the
        // ring-out cases end quickly. The 10000 ms in the waits is only an upper limit, since they
        // return as soon as the state changes.
        s.timings.incomingTimeoutMs = 60;
        s.timings.outgoingTimeoutMs = 60;
        return s;
    }
};

TEST_F(CallRepositoryImplTest, IncomingInvitationBecomesCurrentOnceAndEndsOnTheNextTurn)
{
    CallRepositoryImpl repo(gateway, services());
    QSignalSpy offered(&repo, &CallRepositoryImpl::incomingCallInvitationRecieved);
    // Must exist before the invitation is emitted, as the Ringing line is logged while that signal
    // is being handled.
    testsupport::LogCapture capture;
    emit gateway->incomingCallReceived(5, QStringLiteral("friend"));
    ASSERT_EQ(offered.count(), 1);
    const auto call = repo.incomingCall();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->currentState(), CallState::Ringing);
    EXPECT_EQ(call->userInfo().iconName, QStringLiteral("star")); // from the contact list
    EXPECT_TRUE(capture.contains("Call state changed: Incoming call is Ringing"));

    // Another caller meanwhile is declined; the same caller again changes nothing but the log.
    emit gateway->incomingCallReceived(6, QStringLiteral("other"));
    // The slot is taken by 5, so 6 gets a decline and no offer. The repeated invitation from 5
    // must not be declined the same way, or the call that is still ringing would be refused.
    EXPECT_EQ(gateway->calls, QStringList { "decline(6)" });
    capture.clear();
    emit gateway->incomingCallReceived(5, QStringLiteral("friend"));
    EXPECT_EQ(offered.count(), 1);
    EXPECT_EQ(gateway->calls, QStringList { "decline(6)" });
    EXPECT_TRUE(capture.contains("IncomingCallReceived, but we already have another"));
    gateway->calls.clear();

    call->accept();
    EXPECT_EQ(gateway->calls, QStringList { "accept(5)" });
    EXPECT_EQ(call->currentState(), CallState::Accepted);
    EXPECT_TRUE(repo.incomingCall()); // until the loop turns
    // Lets the event loop run so that the repository drops the finished call. The test's own
    // pointer keeps the call object readable afterwards.
    QTest::qWait(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(repo.incomingCall());
    // Answered: the ring time-out no longer declines it. A call placed later rings out with the
    // same time, so once it has, the answered call's time is past too.
    const auto later = repo.makeCall(7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return later->currentState() == CallState::Timeout; }, 10000));
    // Filtered instead of compared whole, because the call to 7 has recorded its own invitation
    // and, on ringing out, its cancellation.
    EXPECT_TRUE(gateway->calls.filter("decline").isEmpty()) << gateway->calls.join(',').toStdString();
    EXPECT_EQ(call->currentState(), CallState::Accepted);
}

TEST_F(CallRepositoryImplTest, IncomingCallEndings)
{
    struct Case
    {
        const char* name;
        std::function<void(CallRecordingGateway&, brevont::domain::calls::IncomingCall&)> act;
        // The state right after the act, before the event loop gets another turn, except in the
        // row that waits for the time-out itself.
        CallState state;
        // Only endings decided on this side are sent: rejecting and ringing out both give
        // "decline(5)", while a withdrawal by the caller needs no answer.
        QStringList sent;
    };
    const QVector<Case> cases {
        { "rejected", [](auto&, auto& c) { c.reject(); }, CallState::Rejected, { "decline(5)" } },
        { "withdrawn by the caller", [](auto& g, auto&) { emit g.incomingCallCanceled(5); },
            CallState::Canceled, {} },
        { "another caller withdraws", [](auto& g, auto&) { emit g.incomingCallCanceled(9); },
            CallState::Ringing, {} },
        { "rings out",
            [](auto&, auto& c) {
                // Waiting runs the event loop, so the repository may already have let go of the
                // call here. The reference stays valid because the loop below holds the call in a
                // shared pointer.
                EXPECT_TRUE(QTest::qWaitFor([&] { return c.currentState() == CallState::Timeout; }, 10000));
            },
            CallState::Timeout, { "decline(5)" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new repository for each row starts with empty slots; otherwise the row that ends still
        // Ringing would occupy the slot for the row after it.
        CallRepositoryImpl repo(gateway, services());
        emit gateway->incomingCallReceived(5, QStringLiteral("friend"));
        const auto call = repo.incomingCall();
        ASSERT_TRUE(call);
        gateway->calls.clear();
        c.act(*gateway, *call);
        EXPECT_EQ(call->currentState(), c.state);
        EXPECT_EQ(gateway->calls, c.sent);
        QTest::qWait(1);
        QCoreApplication::processEvents();
        // Ringing is the one state in the table that keeps the slot; Rejected, Canceled and
        // Timeout all empty it.
        EXPECT_EQ(bool(repo.incomingCall()), c.state == CallState::Ringing);
    }
}

TEST_F(CallRepositoryImplTest, BlockedCallerIsDeclinedAndAStrangerIsLookedUpWithoutAQuery)
{
    auto s = services();
    // Takes the same gateway, so the list emitted below reaches it. No user query is set, which is
    // why the stranger further down can be offered straight away.
    s.blockedUsers = std::make_shared<core::BlockedUsers>(gateway);
    CallRepositoryImpl repo(gateway, s);
    QSignalSpy offered(&repo, &CallRepositoryImpl::incomingCallInvitationRecieved);
    // The list arrives after the repository was built, so blocking has to be judged when an
    // invitation comes in and not once at construction.
    emit gateway->blockedUsersListReceived({ { 8, QStringLiteral("pest") } });
    gateway->calls.clear();
    testsupport::LogCapture capture;
    emit gateway->incomingCallReceived(8, QStringLiteral("pest"));
    EXPECT_EQ(offered.count(), 0);
    EXPECT_EQ(gateway->calls, QStringList { "decline(8)" });
    EXPECT_FALSE(repo.incomingCall());
    EXPECT_FALSE(capture.contains("IncomingCallReceived")) << "a blocked caller is declined quietly";

    // Not a contact and nobody to ask: the plain record still rings.
    emit gateway->incomingCallReceived(9, QStringLiteral("stranger"));
    // Still one offer in total: the blocked caller added none. The stranger's nickname comes from
    // the invitation, and the icon stays empty as no contact record or profile supplies one.
    ASSERT_EQ(offered.count(), 1);
    EXPECT_EQ(repo.incomingCall()->userInfo().nickname, QStringLiteral("stranger"));
    EXPECT_TRUE(repo.incomingCall()->userInfo().iconName.isEmpty());
    gateway->calls.clear();
    repo.incomingCall()->block();
    // Blocking from a ringing call sends the block request alone, with no decline beside it.
    EXPECT_EQ(gateway->calls, QStringList { "adminBlockUID" });
}

// Whoever hears the time-out finds the call ended already, not ringing with its answer gone.
TEST_F(CallRepositoryImplTest, RingingOutEndsTheCallBeforeTheAnswerGoes)
{
    struct Case
    {
        const char* name;
        // Returns the common base type, so that the loop below can treat incoming and outgoing
        // calls alike.
        std::function<std::shared_ptr<brevont::domain::calls::Call>(CallRepositoryImpl&)> place;
        QString sent;
    };
    const Case cases[] = {
        { "incoming",
            [this](CallRepositoryImpl& repo) {
                emit gateway->incomingCallReceived(5, QStringLiteral("friend"));
                return std::shared_ptr<brevont::domain::calls::Call>(repo.incomingCall());
            },
            QStringLiteral("decline(5)") },
        { "outgoing",
            [](CallRepositoryImpl& repo) {
                return std::shared_ptr<brevont::domain::calls::Call>(repo.makeCall(5));
            },
            QStringLiteral("inviteCancel(5)") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallRepositoryImpl repo(gateway, services());
        const auto call = c.place(repo);
        ASSERT_TRUE(call);
        // Drops the "invite(5)" that placing the outgoing call recorded; what remains can only
        // come from the time-out.
        gateway->calls.clear();
        // The placeholder tells "never notified" from "notified before anything was sent": it is
        // replaced only when the Timeout state is heard, and the check below demands an empty
        // list.
        QStringList sentWhenTimedOut { QStringLiteral("(not heard)") };
        // Copies the requests at the very moment of the state change. For the incoming row the
        // copy is empty while the final list holds "decline(5)", which proves the order state
        // first, request second.
        QObject::connect(call.get(), &brevont::domain::calls::Call::currentStateChanged, call.get(),
            [&](CallState state) {
                if (state == CallState::Timeout)
                    sentWhenTimedOut = gateway->calls;
            });
        ASSERT_TRUE(QTest::qWaitFor([&] { return call->currentState() == CallState::Timeout; }, 10000));
        EXPECT_TRUE(sentWhenTimedOut.isEmpty()) << sentWhenTimedOut.join(',').toStdString();
        EXPECT_EQ(gateway->calls, QStringList { c.sent });
    }
}

// The call keeps the block list it was given, even after the composition let go of it.
TEST_F(CallRepositoryImplTest, ARingingCallKeepsTheBlockListAlive)
{
    auto s = services();
    s.blockedUsers = std::make_shared<core::BlockedUsers>(gateway);
    // Watches the list without owning it. Once the test's own pointer is reset, it reports expired
    // unless the repository or the call still holds the list.
    const std::weak_ptr<core::BlockedUsers> list = s.blockedUsers;
    CallRepositoryImpl repo(gateway, s);
    s.blockedUsers.reset();
    emit gateway->incomingCallReceived(9, QStringLiteral("stranger"));
    const auto call = repo.incomingCall();
    ASSERT_TRUE(call);
    gateway->calls.clear();
    EXPECT_FALSE(list.expired());
    // Goes through the retained list, so the recorded request shows that it is not just alive but
    // still working.
    call->block();
    EXPECT_EQ(gateway->calls, QStringList { "adminBlockUID" });
}

TEST_F(CallRepositoryImplTest, OutgoingCallSendsTheInvitationAndFollowsTheAnswers)
{
    struct Case
    {
        const char* name;
        std::function<void(CallRecordingGateway&, brevont::domain::calls::OutgoingCall&)> act;
        CallState state;
        QStringList sent;
        // Tells whether the repository still returns the call after the loop has turned. Only an
        // answer meant for another user leaves it current.
        bool stillCurrent;
    };
    const QVector<Case> cases {
        { "accepted", [](auto& g, auto&) { emit g.outgoingCallAccepted(5); }, CallState::Accepted, {},
            false },
        { "rejected", [](auto& g, auto&) { emit g.outgoingCallRejected(5); }, CallState::Rejected, {},
            false },
        { "answer for someone else", [](auto& g, auto&) { emit g.outgoingCallAccepted(6); },
            CallState::Ringing, {}, true },
        { "failed", [](auto& g, auto&) { emit g.failedToInitiateOutgoingCall(5, QStringLiteral("offline")); },
            CallState::Error, {}, false },
        // The second failure's text is the one shown; a late answer does not revive the call.
        { "failed twice",
            [](auto& g, auto&) {
                // The first failure moves the call to Error with "busy", the one for 6 is ignored,
                // and the next one for 5 changes the text to "offline". All signals come before
                // the event loop turns, so the call still occupies its slot and can receive them.
                emit g.failedToInitiateOutgoingCall(5, QStringLiteral("busy"));
                emit g.failedToInitiateOutgoingCall(6, QStringLiteral("not this call"));
                emit g.failedToInitiateOutgoingCall(5, QStringLiteral("offline"));
                emit g.outgoingCallAccepted(5);
            },
            CallState::Error, {}, false },
        { "cancelled", [](auto&, auto& c) { c.cancel(); }, CallState::Down, { "inviteCancel(5)" }, false },
        { "rings out",
            [](auto&, auto& c) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return c.currentState() == CallState::Timeout; }, 10000));
            },
            CallState::Timeout, { "inviteCancel(5)" }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallRepositoryImpl repo(gateway, services());
        QSignalSpy placed(&repo, &CallRepositoryImpl::outgoingCallInvitationSent);
        gateway->calls.clear();
        const auto call = repo.makeCall(5);
        ASSERT_TRUE(call);
        EXPECT_EQ(placed.count(), 1);
        EXPECT_EQ(gateway->calls, QStringList { "invite(5)" });
        EXPECT_EQ(call->userInfo().nickname, QStringLiteral("friend"));
        // Compares pointers: the repository must hand out the very call it returned from makeCall,
        // not an equal copy.
        EXPECT_EQ(repo.outgoingCall(), call);
        gateway->calls.clear();
        c.act(*gateway, *call);
        EXPECT_EQ(call->currentState(), c.state);
        EXPECT_EQ(gateway->calls, c.sent);
        QTest::qWait(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(bool(repo.outgoingCall()), c.stillCurrent);
        if (c.state == CallState::Error) {
            // Both failing rows end on "offline". The other rows, a rejection included, must leave
            // the message unset and not merely empty.
            EXPECT_EQ(call->errorMessage(), std::optional<QString>(QStringLiteral("offline")));
        } else {
            EXPECT_FALSE(call->errorMessage());
        }
    }
}

// A call placed right after the previous one ended stays current when the old one is forgotten;
// an old call's ending does not drop the current incoming call.
TEST_F(CallRepositoryImplTest, OnlyTheFinishedCallIsForgotten)
{
    CallRepositoryImpl repo(gateway, services());
    auto first = repo.makeCall(5);
    emit gateway->outgoingCallRejected(5);
    first.reset(); // nobody else holds it
    // Placed before the loop turns, while the rejected call is still waiting to be forgotten. That
    // pending step must compare calls before it clears the slot, or it would drop this new one.
    const auto second = repo.makeCall(5);
    QTest::qWait(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(repo.outgoingCall(), second);

    // A second call replaces the ringing one, which is withdrawn so that its callee stops ringing;
    // a late answer to it changes nothing.
    gateway->calls.clear();
    const auto third = repo.makeCall(7);
    // The order counts: the old callee is told to stop before the new one is invited.
    EXPECT_EQ(gateway->calls, (QStringList { "inviteCancel(5)", "invite(7)" }));
    // Fills the incoming slot while an outgoing call is ringing; the two slots are independent,
    // and clearing one must leave the other alone.
    emit gateway->incomingCallReceived(6, QStringLiteral("other"));
    ASSERT_TRUE(repo.incomingCall());
    emit gateway->outgoingCallAccepted(5);
    // Being replaced ends a call in Down, the same state as cancelling it. The acceptance from 5
    // comes after that and must neither change it nor touch the call to 7.
    EXPECT_EQ(second->currentState(), CallState::Down);
    QTest::qWait(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(repo.outgoingCall(), third);
    EXPECT_TRUE(repo.incomingCall());
}

TEST_F(CallRepositoryImplTest, OperationsOutsideRingingDoNothing)
{
    CallRepositoryImpl repo(gateway, services());
    emit gateway->incomingCallReceived(5, QStringLiteral("friend"));
    const auto incoming = repo.incomingCall();
    ASSERT_TRUE(incoming);
    // Ends the incoming call while the test keeps a pointer to it; the outgoing one is ended the
    // same way below. A user interface can likewise still hold a call that is over.
    emit gateway->incomingCallCanceled(5);
    const auto outgoing = repo.makeCall(5);
    emit gateway->outgoingCallRejected(5);
    gateway->calls.clear();
    // While ringing, these three would send "accept(5)", "decline(5)" and "inviteCancel(5)". After
    // the end they send nothing and keep the state that the other side's signal set.
    incoming->accept();
    incoming->reject();
    outgoing->cancel();
    EXPECT_TRUE(gateway->calls.isEmpty()) << gateway->calls.join(',').toStdString();
    EXPECT_EQ(incoming->currentState(), CallState::Canceled);
    EXPECT_EQ(outgoing->currentState(), CallState::Rejected);
}

TEST_F(CallRepositoryImplTest, ACallerBeingLookedUpHoldsTheSlotAndIsCheckedForBlockingAgain)
{
    auto s = services();
    // With a query present, a caller who is not a contact is announced only after the profile
    // answer, which leaves a gap in which other things can happen.
    s.userInfoQuery = std::make_shared<core::helpers::UserInfoQuery>(nullptr, gateway);
    s.blockedUsers = std::make_shared<core::BlockedUsers>(gateway);
    CallRepositoryImpl repo(gateway, s);
    QSignalSpy offered(&repo, &CallRepositoryImpl::incomingCallInvitationRecieved);
    brevont::domain::UserGeneralInfo info;
    info.nickname = QStringLiteral("name on the profile");
    info.iconName = QStringLiteral("moon");
    info.color = QColor(QStringLiteral("#336699"));
    // These two values reach the call as the crown level, 4, and the big spender level, 2.
    info.value3 = 4;
    info.value12 = 2;
    const struct
    {
        const char* name;
        brevont::domain::UserId caller;
        bool blockMeanwhile;
        int offers;
    } rows[] = { { "announced after the look-up", 20, false, 1 }, { "blocked meanwhile", 22, true, 0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        offered.clear();
        gateway->calls.clear();
        emit gateway->incomingCallReceived(row.caller, QStringLiteral("stranger"));
        // A second caller while the first is still looked up is declined at once.
        emit gateway->incomingCallReceived(21, QStringLiteral("second"));
        // No call exists yet, but the look-up already reserves the slot, so 21 is refused.
        // Filtering leaves out the profile request, which may or may not be recorded by now.
        EXPECT_EQ(gateway->calls.filter("decline"), QStringList { "decline(21)" });
        // Blocks the caller after the invitation passed the first check. Only a second check, made
        // when the profile arrives, can stop the offer.
        if (row.blockMeanwhile)
            emit gateway->blockedUsersListReceived({ { row.caller, QStringLiteral("stranger") } });
        // The answer is emitted only once the request is seen to have gone out, since the query
        // need not send it at once.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return gateway->calls.contains("getMultiUsersGeneralInfo"); }, 5000));
        info.userId = row.caller;
        emit gateway->multiUsersGeneralInfoReceived({ info });
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // With no offer expected, the count matches from the start, so that row also waits
                // for "decline(22)". Without this the wait would end before the answer had been
                // handled.
                return offered.count() == row.offers
                    && (row.offers || gateway->calls.contains(QStringLiteral("decline(%1)").arg(row.caller)));
            },
            5000));
        EXPECT_EQ(bool(repo.incomingCall()), row.offers == 1);
        if (const auto call = repo.incomingCall()) {
            // The profile fills in the picture and levels; the name stays the invitation's.
            const CallUserInfo peer = call->userInfo();
            EXPECT_EQ(peer.nickname, QStringLiteral("stranger"));
            EXPECT_EQ(peer.iconName, QStringLiteral("moon"));
            EXPECT_EQ(peer.nicknameColor, QColor(QStringLiteral("#336699")));
            EXPECT_EQ(peer.crownLevel, 4);
            EXPECT_EQ(peer.bigSpenderLevel, 2);
            // Both rows use the same repository, so the slot must be free again before the next
            // caller: the call is rejected here and the loop is turned below.
            call->reject();
        }
        QTest::qWait(1);
        QCoreApplication::processEvents();
    }
}

// A look-up still under way when the repository goes makes no call and answers nobody.
TEST_F(CallRepositoryImplTest, ALookUpOutlivedByTheRepositoryAnnouncesNothing)
{
    auto s = services();
    s.userInfoQuery = std::make_shared<core::helpers::UserInfoQuery>(nullptr, gateway);
    // Held by pointer so that it can be destroyed in the middle of a look-up. The query lives on
    // through the test's own services, so the late answer still finds someone listening.
    auto repo = std::make_unique<CallRepositoryImpl>(gateway, s);
    int offers = 0;
    QObject::connect(repo.get(), &CallRepositoryImpl::incomingCallInvitationRecieved, [&] { ++offers; });
    emit gateway->incomingCallReceived(30, QStringLiteral("stranger"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gateway->calls.contains("getMultiUsersGeneralInfo"); }, 5000));
    // Shows that the announcement really was waiting on the answer, without which the zero after
    // the reset would prove nothing.
    EXPECT_EQ(offers, 0) << "nothing before the answer";
    repo.reset();
    gateway->calls.clear();
    brevont::domain::UserGeneralInfo info;
    info.userId = 30;
    emit gateway->multiUsersGeneralInfoReceived({ info });
    QCoreApplication::processEvents();
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(gateway->calls.filter("decline").isEmpty());
}

// The state log names the call and, for the outgoing one, the service's reason.
TEST_F(CallRepositoryImplTest, TheStateLogNamesTheCallAndTheServersReason)
{
    CallRepositoryImpl repo(gateway, services());
    testsupport::LogCapture capture;
    const auto call = repo.makeCall(5);
    // Logged inside makeCall, so the capture has to start before the call is placed.
    EXPECT_TRUE(capture.contains("Call state changed: Outgoing call is Ringing"));
    emit gateway->failedToInitiateOutgoingCall(5, QStringLiteral("callee busy"));
    EXPECT_TRUE(capture.contains("Call state changed: Outgoing call is Error"));
    EXPECT_TRUE(capture.contains("callee busy"));
}

TEST(CallStateNames, EveryStateHasItsLogName)
{
    const QStringList names { "Down", "Ringing", "Accepted", "Rejected", "Canceled", "Timeout", "Error" };
    // The position in the list is the numeric value of the state, from Down as 0 to Error as 6.
    // Reordering the states therefore fails here as well as renaming them.
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(brevont::data::calls::callStateName(static_cast<CallState>(i)), names[i]);
    // 7 is one past the last state and gives an empty name.
    EXPECT_TRUE(brevont::data::calls::callStateName(static_cast<CallState>(7)).isEmpty());
}

} // namespace
