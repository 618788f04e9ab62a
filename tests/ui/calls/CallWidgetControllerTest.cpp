// The call windows over a fake call repository: what each window shows, which tones ring, and
// which answers reach the calls, for every way a call can go.

#include "ui/calls/CallWidgetController.h"

#include "core/Core.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "core/web/LocalServer.h"
#include "core/web/js/PageBridges.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/WindowPlacement.h"
#include "diduda/base/WindowManager.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/calls/Call.h"
#include "domain/calls/CallRepository.h"
#include "domain/gifts/BigSpenderAssetsRepository.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Colors.h"
#include "duzi/display/DisplayScale.h"
#include "support/FakeAchievementsManager.h"
#include "support/FakeWebEngine.h"
#include "support/PseudoTranslator.h"
#include "support/RecordingServerGateway.h"
#include "support/RecordingSoundPlayer.h"
#include "support/Shots.h"
#include "support/ShownMainWindow.h"
#include "ui/calls/CallWidgetPages.h"
#include "ui/helpers/Dpi.h"
#include "ui/web/FlutterWidget.h"
#include "ui/web/WebView.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMap>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using brevont::domain::UserId;
using brevont::domain::calls::CallUserInfo;
using brevont::domain::calls::CallState;

// Every answer the windows give, in order, as "accept 1002" and the like.
using CallLog = QStringList;

// Plays the callee's side of a call. An answer writes a line into the log and moves the state the
// way an answered call would. The using-declaration makes setState public, so a test can also play
// the far end, for instance a caller who hangs up with Canceled.
class ControllerTestIncomingCall : public brevont::domain::calls::IncomingCall
{
public:
    ControllerTestIncomingCall(CallUserInfo peer, CallLog* log)
        : IncomingCall(std::move(peer))
        , log_(log)
    {
    }
    void accept() override { answer("accept", CallState::Accepted); }
    void reject() override { answer("reject", CallState::Rejected); }
    // Blocking leaves the state alone, so a blocked call that ends up Rejected got there through a
    // separate reject(). This is why the CallerBlocked row expects two entries, "block 1002" and
    // then "reject 1002".
    void block() override { log_->append(QStringLiteral("block %1").arg(userInfo().userId)); }
    using IncomingCall::setState;

private:
    // Logged whatever the state, so a stray answer shows; only a ringing call changes.
    void answer(const char* what, CallState after)
    {
        log_->append(QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(userInfo().userId));
        // A second answer therefore shows in the log but not in the state: reject() on an Accepted
        // call appends "reject 1002" and the call stays Accepted.
        if (currentState() == CallState::Ringing)
            setState(after);
    }
    // Not owned. It points at the log member of the repository that made the call, so that
    // repository has to outlive any call that is still being answered.
    CallLog* log_;
};

// Plays a placed call. The window's side may cancel it, which is logged and takes a ringing call
// to Down. The test plays the other end through the public setState: Accepted, Rejected, Timeout
// or Error.
class ControllerTestOutgoingCall : public brevont::domain::calls::OutgoingCall
{
public:
    ControllerTestOutgoingCall(CallUserInfo peer, CallLog* log)
        : OutgoingCall(std::move(peer))
        , log_(log)
    {
    }
    void cancel() override
    {
        log_->append(QStringLiteral("cancel %1").arg(userInfo().userId));
        // Cancelling a call that has already ended is still logged, yet keeps its final state. A
        // call at Timeout stays at Timeout.
        if (currentState() == CallState::Ringing)
            setState(CallState::Down);
    }
    std::optional<QString> errorMessage() const override { return failure; }
    using OutgoingCall::setState;
    // The text that errorMessage() hands out, empty until a test sets it. Set it before moving the
    // call to Error, so that whoever asks for the message on the state change already finds it.
    std::optional<QString> failure;

private:
    CallLog* log_;
};

// Holds one current call per direction and lets an ended one go on the next turn, as the real one does.
class ControllerTestCallRepository : public brevont::domain::calls::CallRepository
{
public:
    // The order matters: the call is logged, stored and connected before the signal goes out, so a
    // listener that asks outgoingCall() from its slot gets this very call. A call already in the
    // slot is replaced without being cancelled. Ending the old one first is left to the code under
    // test.
    std::shared_ptr<brevont::domain::calls::OutgoingCall> makeCall(UserId userId) override
    {
        log.append(QStringLiteral("call %1").arg(userId));
        auto call = std::make_shared<ControllerTestOutgoingCall>(peerOf(userId), &log);
        outgoing_ = call;
        forgetWhenEnded(call, outgoing_);
        emit outgoingCallInvitationSent(call);
        return call;
    }
    std::shared_ptr<brevont::domain::calls::OutgoingCall> outgoingCall() const override { return outgoing_; }
    std::shared_ptr<brevont::domain::calls::IncomingCall> incomingCall() const override { return incoming_; }

    // Plays a caller ringing in. Nothing is logged here, so after an offer the log holds just what
    // the windows did about it. The signal is emitted directly, and the tests rely on the incoming
    // window being there when this returns.
    std::shared_ptr<ControllerTestIncomingCall> offer(UserId from)
    {
        auto call = std::make_shared<ControllerTestIncomingCall>(peerOf(from), &log);
        incoming_ = call;
        forgetWhenEnded(call, incoming_);
        emit incomingCallInvitationRecieved(call);
        return call;
    }
    std::shared_ptr<ControllerTestOutgoingCall> outgoing() const
    {
        // The static cast holds because makeCall() is the one place that fills the slot, always
        // with this type. An empty slot gives a null pointer.
        return std::static_pointer_cast<ControllerTestOutgoingCall>(outgoing_);
    }

    // User 1002 is "bob" with crown level 3. Any other id gets a nickname made of markup and no
    // crown, so tests that use 1003 also show whether a name is taken as plain text.
    static CallUserInfo peerOf(UserId userId)
    {
        CallUserInfo peer;
        peer.userId = userId;
        peer.nickname = userId == 1002 ? QStringLiteral("bob") : QStringLiteral("<b>dave</b>");
        peer.crownLevel = userId == 1002 ? 3 : 0;
        return peer;
    }

    // The calls hold a pointer to this list, so tests empty it in place with clear() and the
    // running calls go on writing to it.
    CallLog log;

private:
    // Empties the slot once its call has ended. The slot is taken by reference and must be a
    // member of this repository. With the repository as context object, neither the connection nor
    // the timer fires after it is gone.
    template <typename T, typename Slot> void forgetWhenEnded(const std::shared_ptr<T>& call, Slot& slot)
    {
        // The lambda is kept by a connection on the call itself. A shared pointer captured there
        // would make the call hold itself alive for ever, so it captures a weak one.
        std::weak_ptr<T> weak = call;
        connect(call.get(), &brevont::domain::calls::Call::currentStateChanged, this,
            [this, weak, &slot](CallState state) {
                // A Canceled call stays in its slot until the next one replaces it. Accepted
                // counts as ended here, just like Rejected, Timeout, Error and Down, and frees the
                // slot.
                if (state == CallState::Ringing || state == CallState::Canceled)
                    return;
                // The zero timer lets the other listeners of the same state change still find the
                // call in its slot. Tests that need the slot empty have to let the event loop run,
                // as they do with QTRY_VERIFY(!calls_->outgoingCall()).
                QTimer::singleShot(0, this, [weak, &slot] {
                    // By the time the timer fires a newer call may sit in the slot. Comparing the
                    // two keeps the end of the old call from throwing the new one away.
                    if (const auto ended = weak.lock(); ended && slot == ended)
                        slot.reset();
                });
            });
    }

    std::shared_ptr<brevont::domain::calls::OutgoingCall> outgoing_;
    std::shared_ptr<brevont::domain::calls::IncomingCall> incoming_;
};

// Decoration known for tier 2 only.
class CallPageRoyalAssets : public brevont::domain::BigSpenderAssetsRepository
{
public:
    bool isLoaded() const override { return loaded; }
    std::optional<brevont::domain::BigSpenderAssets> assets(brevont::domain::BigSpenderTier tier) const override
    {
        if (tier.value() != 2)
            return std::nullopt;
        brevont::domain::BigSpenderAssets known;
        known.backgroundColors = QStringList { "#111111", "#222222" };
        known.frameColors = QStringList { "#333333" };
        return known;
    }
    std::optional<QString> leftAdornmentImageUrl(brevont::domain::BigSpenderTier tier) const override
    {
        // Tier 2 has a left picture and no right one, so the tests see both a filled
        // "start_icon_url" and an empty "end_icon_url" in a single event.
        return tier.value() == 2 ? std::optional<QString>(QStringLiteral("http://assets/l2.png")) : std::nullopt;
    }
    std::optional<QString> rightAdornmentImageUrl(brevont::domain::BigSpenderTier) const override
    {
        return std::nullopt;
    }
    // Tests switch this to stand for a table that has not arrived yet. The lookups above answer
    // whatever it says, so an event without the "royal" object shows that the builder asked
    // isLoaded() first.
    bool loaded = true;
};

// The local server's port, for the web application's address.
class CallPageTestServer : public core::web::LocalServer
{
public:
    quint16 port() const override { return 18778; }
    bool isRunning() const override { return true; }
};

// Public: the rows of the tables below act on it.
class CallWidgetControllerTest : public ::testing::Test
{
public:
    // The controller is made last, in the body, when the core is already published and the
    // recording player is in place. What it reads from the services and each tone it starts thus
    // reach the fakes of this fixture.
    CallWidgetControllerTest()
        : session_(std::make_unique<core::SessionState>(nullptr))
        , core_(services())
    {
        ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds_));
        ui::sounds::setSettingsRepository(nullptr);
        controller_ = std::make_unique<ui::calls::CallWidgetController>();
        // Stands in for the question the user would see. It notes which window asked and whether
        // that window was on top at that moment, then returns a reply without an answer. The
        // window stays in its asking state until the test calls answerBlock().
        controller_->setBlockConfirmation([this](QWidget* parent) {
            blockParent_ = parent;
            askedWhileOnTop_ = parent && (parent->windowFlags() & Qt::WindowStaysOnTopHint);
            blockAnswer_ = new duzi::base::Reply<bool>;
            return blockAnswer_.data();
        });
    }

    // The controller goes first, while the services and the sound record still exist. Windows that
    // were told to delete themselves later are then deleted here rather than in a following test.
    // The player goes last of the three, before the record it writes into is destroyed with the
    // members.
    ~CallWidgetControllerTest() override
    {
        controller_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::sounds::setPlayer(nullptr);
    }

    // Runs inside the constructor's initialiser list to build core_, so it may read just those
    // members that are declared above core_.
    core::Core::Services services()
    {
        core::Core::Services s;
        s.callRepository = calls_;
        s.sessionState = session_.get();
        s.router = &router_;
        s.httpServer = server_;
        s.bigSpenderAssetsRepository = royal_;
        return s;
    }

    // A missing window or label gives an empty string instead of a crash, so a comparison with the
    // expected text fails and the test goes on.
    static QString textOf(QWidget* window, const char* name)
    {
        auto* label = window ? window->findChild<diduda::PlainText*>(QLatin1String(name)) : nullptr;
        return label ? label->text() : QString();
    }

    static diduda::FlatButton* button(QWidget* window, const char* name)
    {
        return window ? window->findChild<diduda::FlatButton*>(QLatin1String(name)) : nullptr;
    }

    static void click(QWidget* window, const char* name)
    {
        auto* target = button(window, name);
        // A failed ASSERT leaves this helper alone and the calling test carries on. isHidden()
        // asks whether the button itself was hidden, and stays false for a button whose window is
        // merely not on screen.
        ASSERT_TRUE(target && !target->isHidden()) << name;
        QTest::mouseClick(target, Qt::LeftButton);
    }

    static bool shown(QWidget* window, const char* name)
    {
        auto* target = button(window, name);
        return target && !target->isHidden();
    }

    // Gives the user's answer to the open question, then waits until the reply object is gone.
    // Rows read the window's flags or the call's state straight after this, so the reaction to the
    // answer has to be over by then.
    void answerBlock(bool block)
    {
        ASSERT_TRUE(blockAnswer_);
        blockAnswer_->setValue(block);
        blockAnswer_->finishLater();
        QTRY_VERIFY(!blockAnswer_);
    }

    std::shared_ptr<ControllerTestCallRepository> calls_ = std::make_shared<ControllerTestCallRepository>();
    core::Router router_ { nullptr, nullptr, nullptr, nullptr };
    std::shared_ptr<CallPageTestServer> server_ = std::make_shared<CallPageTestServer>();
    std::shared_ptr<CallPageRoyalAssets> royal_ = std::make_shared<CallPageRoyalAssets>();
    testsupport::RecordingSoundPlayer::Record sounds_;
    // The order of these members is part of the setup. core_ is built from session_ and the fakes
    // above it, so session_ must be declared first, and destruction in reverse takes the published
    // core away before the things it points to.
    std::unique_ptr<core::SessionState> session_;
    testsupport::PublishedCore core_;
    std::unique_ptr<ui::calls::CallWidgetController> controller_;
    // A guarded pointer, because the reply deletes itself once it has finished. Turning null is
    // the sign answerBlock() waits for.
    QPointer<duzi::base::Reply<bool>> blockAnswer_;
    QWidget* blockParent_ = nullptr;
    // The native window asks while still on top; the page's window drops the hint first.
    bool askedWhileOnTop_ = false;
};

// Sounds played as "+10" (looping) or "12" (once), in order.
QStringList toneLogOf(const testsupport::RecordingSoundPlayer::Record& record)
{
    QStringList out;
    for (const auto& played : record.played)
        out << (played.loop ? QStringLiteral("+%1").arg(played.sound) : QString::number(played.sound));
    return out;
}

// Stops are kept apart from plays, so a comparison proves the order within each list but not how
// the two interleave. An empty list means the ringing tone is still on.
QStringList stopsOf(const testsupport::RecordingSoundPlayer::Record& record)
{
    QStringList out;
    for (int sound : record.stopped)
        out << QString::number(sound);
    return out;
}

// One way an incoming call can go: act makes it happen, and the other fields say what must hold
// afterwards. The log lists what the window sent, so it stays empty when the caller's side ended
// the call.
struct IncomingRow
{
    const char* name;
    std::function<void(CallWidgetControllerTest&, QWidget* window, ControllerTestIncomingCall& call)> act;
    bool windowStays;
    CallState after;
    QStringList log;
    QStringList played;
    QStringList stopped;
};

class IncomingCallWindow : public CallWidgetControllerTest, public ::testing::WithParamInterface<IncomingRow>
{
};

// Offers a call from bob, checks the freshly opened window, lets the row act and compares the
// outcome. The checks before act need no waiting, since the window opens while the offer's signal
// is being delivered.
TEST_P(IncomingCallWindow, AnswersAndEndsAsTheRowSays)
{
    const IncomingRow& row = GetParam();
    const auto call = calls_->offer(1002);
    QPointer<QWidget> window = controller_->incomingCallWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(404, 487));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("BREVONT CALL"));
    EXPECT_EQ(textOf(window, "CallWidget_Status"), QStringLiteral("bob is calling you..."));
    EXPECT_EQ(button(window, "CallWidgetButtons_Accept")->text(), QStringLiteral("Accept"));
    EXPECT_EQ(button(window, "CallWidgetButtons_Decline")->text(), QStringLiteral("Decline"));
    EXPECT_TRUE(shown(window, "CallWidgetButtons_Block"));
    // Sound 10 loops for as long as the call rings. It stays first in the played list of every
    // row, and the rows that end the call also expect it among the stopped sounds.
    EXPECT_EQ(toneLogOf(sounds_), QStringList { "+10" });

    row.act(*this, window, *call);
    if (row.windowStays) {
        EXPECT_TRUE(window && window->isVisible());
    } else {
        // The window is deleted on a later turn of the event loop, so this waits for the guarded
        // pointer to become null. The state, log and tones are read after that, when a late extra
        // answer from the closing window would already show.
        QTRY_VERIFY(!window);
        EXPECT_EQ(controller_->incomingCallWindow(), nullptr);
    }
    EXPECT_EQ(call->currentState(), row.after);
    EXPECT_EQ(calls_->log, row.log);
    EXPECT_EQ(toneLogOf(sounds_), row.played);
    EXPECT_EQ(stopsOf(sounds_), row.stopped);
}

// The rows fall into two groups. When the caller hangs up or the ringing times out, nothing is
// sent and sound 12 plays once. When this side ends it, by a button, the title bar, a lost
// connection or signing out, one answer is sent and no second sound follows.
INSTANTIATE_TEST_SUITE_P(Calls, IncomingCallWindow,
    ::testing::Values(
        IncomingRow { "CallerHangsUp",
            [](auto&, QWidget*, ControllerTestIncomingCall& call) { call.setState(CallState::Canceled); },
            false, CallState::Canceled, {}, { "+10", "12" }, { "10" } },
        IncomingRow { "RingsOut",
            [](auto&, QWidget*, ControllerTestIncomingCall& call) { call.setState(CallState::Timeout); },
            false, CallState::Timeout, {}, { "+10", "12" }, { "10" } },
        IncomingRow { "Accepted",
            [](auto&, QWidget* window, auto&) { CallWidgetControllerTest::click(window, "CallWidgetButtons_Accept"); },
            false, CallState::Accepted, { "accept 1002" }, { "+10" }, { "10" } },
        IncomingRow { "Declined",
            [](auto&, QWidget* window, auto&) { CallWidgetControllerTest::click(window, "CallWidgetButtons_Decline"); },
            false, CallState::Rejected, { "reject 1002" }, { "+10" }, { "10" } },
        IncomingRow { "ClosedFromTheTitleBar",
            [](auto&, QWidget* window, auto&) { window->close(); }, false, CallState::Rejected,
            { "reject 1002" }, { "+10" }, { "10" } },
        IncomingRow { "ConnectionLost",
            [](CallWidgetControllerTest& t, QWidget*, auto&) { emit t.session_->connectionLost(); }, false,
            CallState::Rejected, { "reject 1002" }, { "+10" }, { "10" } },
        IncomingRow { "SigningOut",
            [](CallWidgetControllerTest& t, QWidget*, auto&) {
                emit t.session_->aboutToSendLogoutRequestToTheServer();
            },
            false, CallState::Rejected, { "reject 1002" }, { "+10" }, { "10" } },
        IncomingRow { "BlockThoughtBetterOf",
            [](CallWidgetControllerTest& t, QWidget* window, auto&) {
                CallWidgetControllerTest::click(window, "CallWidgetButtons_Block");
                // The window is still on top when it asks, gives up the hint while the question is
                // open, and takes it back after a "no". The call keeps ringing all the while, so
                // no sound is stopped and nothing is logged.
                EXPECT_EQ(t.blockParent_, window);
                EXPECT_TRUE(t.askedWhileOnTop_);
                EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
                t.answerBlock(false);
                EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
            },
            true, CallState::Ringing, {}, { "+10" }, {} },
        IncomingRow { "CallerBlocked",
            [](CallWidgetControllerTest& t, QWidget* window, auto&) {
                CallWidgetControllerTest::click(window, "CallWidgetButtons_Block");
                EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
                // One "yes" leads to two steps in this order: the user is blocked, then the
                // ringing call is rejected, which closes the window and stops the tone.
                t.answerBlock(true);
            },
            false, CallState::Rejected, { "block 1002", "reject 1002" }, { "+10" }, { "10" } }),
    [](const auto& info) { return std::string(info.param.name); });

// Two calls in a row, where the first one is over but still held by the test. Neither its end nor
// a later change of its state may answer the second call or close the second window.
TEST_F(CallWidgetControllerTest, ClosingAnIncomingWindowAfterItsCallEndedSendsNothingForANewerCall)
{
    const auto first = calls_->offer(1002);
    QPointer<QWidget> firstWindow = controller_->incomingCallWindow();
    first->setState(CallState::Accepted);
    QTRY_VERIFY(!firstWindow);
    // The first call leaves its slot a turn after it ended. Waiting here means the second offer
    // arrives at an empty repository, as a separate call and not as a replacement.
    QTRY_VERIFY(!calls_->incomingCall());
    const auto second = calls_->offer(1003);
    QPointer<QWidget> secondWindow = controller_->incomingCallWindow();
    ASSERT_TRUE(secondWindow);
    // The card shows the caller's nickname as it stands, never as markup.
    auto* nickname = secondWindow->findChild<diduda::PlainText*>(QStringLiteral("CallerWidget_Nickname"));
    ASSERT_TRUE(nickname);
    EXPECT_EQ(nickname->text(), QStringLiteral("<b>dave</b>"));
    EXPECT_EQ(textOf(secondWindow, "CallWidget_Status"), QStringLiteral("<b>dave</b> is calling you..."));
    // The first call, long over, changing again moves nothing of the second window.
    first->setState(CallState::Timeout);
    EXPECT_TRUE(secondWindow);
    EXPECT_TRUE(calls_->log.isEmpty());
    EXPECT_EQ(second->currentState(), CallState::Ringing);
}

// One way an outgoing call can go. status and callAgain are compared just when windowStays is
// true. In the other rows their values are placeholders, because the window is gone.
struct OutgoingRow
{
    const char* name;
    std::function<void(CallWidgetControllerTest&, QWidget* window, ControllerTestOutgoingCall& call)> act;
    bool windowStays;
    QString status; // while it stays
    // Whether the button named Accept is shown afterwards. In this window it is labelled "Call
    // Again", and it is hidden while the call rings.
    bool callAgain;
    QStringList log;
    QStringList played;
    QStringList stopped;
};

class OutgoingCallWindow : public CallWidgetControllerTest, public ::testing::WithParamInterface<OutgoingRow>
{
};

// The native window places the call at once, so the call can be fetched right after
// showCallWidget() and each row's log starts with "call 1002". The second button already has its
// "Call Again" label here, but is not shown yet.
TEST_P(OutgoingCallWindow, ShowsHowTheCallWent)
{
    const OutgoingRow& row = GetParam();
    controller_->showCallWidget(1002);
    QPointer<QWidget> window = controller_->outgoingCallWindow();
    ASSERT_TRUE(window);
    const auto call = calls_->outgoing();
    ASSERT_TRUE(call);
    EXPECT_EQ(window->size(), QSize(404, 487));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(textOf(window, "CallWidget_Status"), QStringLiteral("Calling bob..."));
    EXPECT_EQ(button(window, "CallWidgetButtons_Decline")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(button(window, "CallWidgetButtons_Accept")->text(), QStringLiteral("Call Again"));
    EXPECT_FALSE(shown(window, "CallWidgetButtons_Accept"));
    EXPECT_FALSE(shown(window, "CallWidgetButtons_Block"));
    // Sound 11 loops while the other side is being rung. Rows where the call fails add a single
    // 13, while an answered or cancelled call adds nothing.
    EXPECT_EQ(toneLogOf(sounds_), QStringList { "+11" });

    row.act(*this, window, *call);
    if (row.windowStays) {
        ASSERT_TRUE(window && window->isVisible());
        EXPECT_EQ(textOf(window, "CallWidget_Status"), row.status);
        EXPECT_EQ(shown(window, "CallWidgetButtons_Accept"), row.callAgain);
    } else {
        QTRY_VERIFY(!window);
    }
    EXPECT_EQ(calls_->log, row.log);
    EXPECT_EQ(toneLogOf(sounds_), row.played);
    EXPECT_EQ(stopsOf(sounds_), row.stopped);
}

// A call that was declined, ran out or was refused leaves its window open, with "Call Again" to
// try once more. Answering, cancelling or losing the connection closes it. Closing while the call
// rings counts as a cancel, so it logs "cancel 1002".
INSTANTIATE_TEST_SUITE_P(Calls, OutgoingCallWindow,
    ::testing::Values(
        OutgoingRow { "Answered",
            [](auto&, QWidget*, ControllerTestOutgoingCall& call) { call.setState(CallState::Accepted); }, false,
            {}, false, { "call 1002" }, { "+11" }, { "11" } },
        OutgoingRow { "Declined",
            [](auto&, QWidget*, ControllerTestOutgoingCall& call) { call.setState(CallState::Rejected); }, true,
            "bob is unavailable", true, { "call 1002" }, { "+11", "13" }, { "11" } },
        OutgoingRow { "NobodyAnswers",
            [](auto&, QWidget*, ControllerTestOutgoingCall& call) { call.setState(CallState::Timeout); }, true,
            "bob is unavailable", true, { "call 1002" }, { "+11", "13" }, { "11" } },
        OutgoingRow { "RefusedWithAText",
            [](auto&, QWidget*, ControllerTestOutgoingCall& call) {
                // The refusal text contains markup on purpose: the status must show it letter by
                // letter, tags included. It is set before the state changes, because the window
                // reads it in answer to that change. Without a text the status stays at "Calling
                // bob...", as the next row shows.
                call.failure = QStringLiteral("<i>bob is not online.</i>");
                call.setState(CallState::Error);
            },
            true, "<i>bob is not online.</i>", true, { "call 1002" }, { "+11", "13" }, { "11" } },
        OutgoingRow { "RefusedWithoutAText",
            [](auto&, QWidget*, ControllerTestOutgoingCall& call) { call.setState(CallState::Error); }, true,
            "Calling bob...", true, { "call 1002" }, { "+11", "13" }, { "11" } },
        OutgoingRow { "Cancelled",
            [](auto&, QWidget* window, auto&) { CallWidgetControllerTest::click(window, "CallWidgetButtons_Decline"); },
            false, {}, false, { "call 1002", "cancel 1002" }, { "+11" }, { "11" } },
        OutgoingRow { "ClosedFromTheTitleBar",
            [](auto&, QWidget* window, auto&) { window->close(); }, false, {}, false,
            { "call 1002", "cancel 1002" }, { "+11" }, { "11" } },
        OutgoingRow { "ConnectionLost",
            [](CallWidgetControllerTest& t, QWidget*, auto&) { emit t.session_->connectionLost(); }, false, {},
            false, { "call 1002", "cancel 1002" }, { "+11" }, { "11" } },
        OutgoingRow { "SameUserAgain",
            [](CallWidgetControllerTest& t, QWidget* window, auto&) {
                // Calling the user whose call is already ringing keeps both the window and the
                // call: no second "call 1002" in the log, and sound 11 is neither started again
                // nor stopped.
                t.controller_->showCallWidget(1002);
                EXPECT_EQ(t.controller_->outgoingCallWindow(), window);
            },
            true, "Calling bob...", false, { "call 1002" }, { "+11" }, {} }),
    [](const auto& info) { return std::string(info.param.name); });

// Without a window manager the stand-in bar's close is the window's only close: it ends a ringing
// call as the window's own end button does, and Escape ends nothing.
TEST_F(CallWidgetControllerTest, WithoutAWindowManagerTheStandInCloseEndsTheRingingCall)
{
    struct Row
    {
        const char* name;
        std::function<QWidget*(CallWidgetControllerTest&)> open;
        QStringList log;
        CallState after;
    };
    // The state expected at the end also tells the two rows apart: the check below takes Rejected
    // to mean the incoming call and anything else the outgoing one. A further row has to fit that
    // rule.
    const Row rows[] = {
        { "incoming",
            [](CallWidgetControllerTest& t) {
                t.calls_->offer(1002);
                return t.controller_->incomingCallWindow();
            },
            { "reject 1002" }, CallState::Rejected },
        { "outgoing",
            [](CallWidgetControllerTest& t) {
                t.controller_->showCallWidget(1002);
                return t.controller_->outgoingCallWindow();
            },
            { "call 1002", "cancel 1002" }, CallState::Down },
    };
    diduda::base::overrideWindowManagerRunning(false);
    // A lambda, because a failed ASSERT returns from the function it stands in. Here it leaves
    // just this check, and the line that takes the override back is still reached.
    const auto check = [this](const Row& row) {
        // Both rows run in one fixture. Without this the second row would find "reject 1002" from
        // the first in front of its own entries.
        calls_->log.clear();
        QPointer<QWidget> window = row.open(*this);
        ASSERT_TRUE(window);
        // The call is held here before the window closes. The repository lets go of an ended call
        // on the next turn, and its final state is still to be compared after that.
        const auto call = row.after == CallState::Rejected
            ? std::static_pointer_cast<brevont::domain::calls::Call>(calls_->incomingCall())
            : std::static_pointer_cast<brevont::domain::calls::Call>(calls_->outgoingCall());
        ASSERT_TRUE(call);
        auto* close = window->findChild<QWidget*>(QStringLiteral("StandInTitleBar_Close"));
        ASSERT_TRUE(close);
        ASSERT_TRUE(close->isVisible());
        // Escape comes first, while the call rings: the window must stay and the state must not
        // move. The click on the bar's close button is then the sole cause of the answer in the
        // log.
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(window && window->isVisible());
        EXPECT_EQ(call->currentState(), CallState::Ringing);
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(!window);
        EXPECT_EQ(calls_->log, row.log);
        EXPECT_EQ(call->currentState(), row.after);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        check(row);
    }
    diduda::base::overrideWindowManagerRunning(std::nullopt);
}

// The block confirmation turns the window's stays-on-top off and on again, showing it anew each
// time: the bar stays, and the window does not grow by it twice.
TEST_F(CallWidgetControllerTest, WithoutAWindowManagerTheBlockConfirmationKeepsTheBarOnce)
{
    diduda::base::overrideWindowManagerRunning(false);
    calls_->offer(1002);
    QPointer<QWidget> window = controller_->incomingCallWindow();
    const QSize shown = window ? window->size() : QSize();
    // A plain condition instead of an ASSERT, so that the override below is taken back even when
    // no window opened. The assertions follow after that line.
    if (window) {
        click(window, "CallWidgetButtons_Block");
        answerBlock(false);
    }
    diduda::base::overrideWindowManagerRunning(std::nullopt);
    ASSERT_TRUE(window && window->isVisible());
    auto* close = window->findChild<QWidget*>(QStringLiteral("StandInTitleBar_Close"));
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(window->size(), shown);
    // The bar adds 34 to the height of 487, which makes 521. Adding it a second time when the
    // window is shown anew would give 555.
    EXPECT_EQ(shown, QSize(404, 487 + 34));
}

// Calling again does not reuse anything: the old window goes, a new one opens in the ringing
// state, and a second call to the same user is logged.
TEST_F(CallWidgetControllerTest, CallAgainPlacesAFreshCallInAFreshWindow)
{
    controller_->showCallWidget(1002);
    QPointer<QWidget> first = controller_->outgoingCallWindow();
    calls_->outgoing()->setState(CallState::Timeout);
    // The ended call has to leave the repository before the button is clicked, so that the call
    // found at the end of the test is certainly the new one.
    QTRY_VERIFY(!calls_->outgoingCall());
    click(first, "CallWidgetButtons_Accept");
    QTRY_VERIFY(!first);
    QTRY_VERIFY(controller_->outgoingCallWindow());
    EXPECT_EQ(textOf(controller_->outgoingCallWindow(), "CallWidget_Status"), QStringLiteral("Calling bob..."));
    EXPECT_EQ(calls_->log, (QStringList { "call 1002", "call 1002" }));
    EXPECT_EQ(calls_->outgoing()->currentState(), CallState::Ringing);
}

// The new call has to wait for the old one to be out of the way. Once the first window is gone the
// log holds the cancel but not yet "call 1003", which follows together with the new window on a
// later turn.
TEST_F(CallWidgetControllerTest, CallingSomebodyElseEndsTheRingingCallFirst)
{
    controller_->showCallWidget(1002);
    QPointer<QWidget> first = controller_->outgoingCallWindow();
    controller_->showCallWidget(1003);
    QTRY_VERIFY(!first);
    EXPECT_EQ(calls_->log, (QStringList { "call 1002", "cancel 1002" }));
    QTRY_VERIFY(controller_->outgoingCallWindow());
    EXPECT_EQ(calls_->log, (QStringList { "call 1002", "cancel 1002", "call 1003" }));
}

// When the user being called is already ringing here, no outgoing window opens and nothing is
// logged: no call goes out, and the one ringing in is neither accepted nor rejected.
TEST_F(CallWidgetControllerTest, CallingTheRingingCallerRaisesTheirWindow)
{
    calls_->offer(1002);
    controller_->showCallWidget(1002);
    EXPECT_EQ(controller_->outgoingCallWindow(), nullptr);
    EXPECT_TRUE(calls_->log.isEmpty());
}


// Has both windows open in different states, the incoming one ringing and the outgoing one timed
// out, and changes the language under them in both directions.
TEST_F(CallWidgetControllerTest, ALanguageChangeReTextsBothWindowsButNotTheNames)
{
    calls_->offer(1002);
    controller_->showCallWidget(1003);
    calls_->outgoing()->setState(CallState::Timeout);
    QPointer<QWidget> incoming = controller_->incomingCallWindow();
    QPointer<QWidget> outgoing = controller_->outgoingCallWindow();
    ASSERT_TRUE(incoming && outgoing);
    const auto pseudo = [](const char* source) {
        return testsupport::PseudoTranslator::pseudo(testsupport::PseudoTranslator::Long, QString::fromUtf8(source));
    };
    {
        testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
        QCoreApplication::installTranslator(&translator);
        // The new texts may arrive on a later turn, so the first comparison waits for them. The
        // ones after it read the windows directly.
        QTRY_COMPARE(button(incoming, "CallWidgetButtons_Accept")->text(), pseudo("Accept"));
        // The sentence is translated with its %1 still in it and the name is put in afterwards.
        // The expected text therefore holds "bob" unchanged inside a pseudo-translated sentence.
        EXPECT_EQ(textOf(incoming, "CallWidget_Status"), pseudo("%1 is calling you...").arg("bob"));
        EXPECT_EQ(button(incoming, "CallWidgetButtons_Decline")->text(), pseudo("Decline"));
        EXPECT_EQ(button(outgoing, "CallWidgetButtons_Accept")->text(), pseudo("Call Again"));
        // Removing the translator is a language change as well. The checks below expect the source
        // texts back, with the name still in its place.
        QCoreApplication::removeTranslator(&translator);
    }
    QTRY_COMPARE(button(incoming, "CallWidgetButtons_Accept")->text(), QStringLiteral("Accept"));
    EXPECT_EQ(textOf(incoming, "CallWidget_Status"), QStringLiteral("bob is calling you..."));
    EXPECT_EQ(button(outgoing, "CallWidgetButtons_Accept")->text(), QStringLiteral("Call Again"));
}

// Without a window manager a window given no place opens at the screen's corner, both of a
// call's windows on top of each other.
TEST_F(CallWidgetControllerTest, BothCallWindowsOpenOverTheMainWindowWithoutCoveringEachOther)
{
    testsupport::ShownMainWindow shell(QRect(300, 200, 1000, 700));
    ASSERT_TRUE(shell.exposed);
    calls_->offer(1002);
    controller_->showCallWidget(1003);
    QWidget* incoming = controller_->incomingCallWindow();
    QWidget* outgoing = controller_->outgoingCallWindow();
    ASSERT_TRUE(incoming && outgoing);
    // The first window is centred on the main window. The second is placed relative to it, so the
    // checks below measure the distance between the two and not a fixed position.
    EXPECT_EQ(incoming->frameGeometry().center(), shell.window.frameGeometry().center());
    const QPoint apart = outgoing->frameGeometry().topLeft() - incoming->frameGeometry().topLeft();
    const QPoint step = diduda::windowCascadeStep();
    // A shift by one cascade step along either axis is enough. The signs do not matter, so the
    // second window may lie on any side of the first as long as it stays inside the main window's
    // frame.
    EXPECT_TRUE(qAbs(apart.x()) >= step.x() || qAbs(apart.y()) >= step.y()) << apart.x() << "," << apart.y();
    EXPECT_TRUE(shell.window.frameGeometry().contains(outgoing->frameGeometry()));
}

// In multi-window mode a call is placed from the conversation's own window: its window comes over
// that one, where the user is, not over the launcher.
TEST_F(CallWidgetControllerTest, ACallPlacedFromAnotherWindowOpensOverThatWindow)
{
    // The two windows lie far apart so that the result is clear. Leaving frames aside, the
    // conversation's centre is near x 1100, y 450, and the launcher's near x 122, y 350. An
    // allowance of 4 pixels cannot mistake one for the other.
    testsupport::ShownMainWindow shell(QRect(0, 0, 245, 700));
    ASSERT_TRUE(shell.exposed);
    QWidget conversation;
    conversation.setGeometry(700, 150, 800, 600);
    conversation.show();
    conversation.activateWindow();
    // The place depends on which window is active, and activation is granted by the window system
    // at some later time. The call must not be placed before it has happened.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&conversation));
    controller_->showCallWidget(1003);
    QWidget* outgoing = controller_->outgoingCallWindow();
    ASSERT_TRUE(outgoing);
    const QPoint off = outgoing->frameGeometry().center() - conversation.frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 4) << off.x() << "," << off.y();
}

// The event loop does not run between closeCallWindows() and the checks, so the guarded pointers
// can be null just because the windows were deleted directly and not scheduled for deletion.
TEST_F(CallWidgetControllerTest, TheShutdownStepDeletesBothWindowsAtOnceAndEndsTheCalls)
{
    const auto offered = calls_->offer(1002);
    controller_->showCallWidget(1003);
    QPointer<QWidget> incoming = controller_->incomingCallWindow();
    QPointer<QWidget> outgoing = controller_->outgoingCallWindow();
    ASSERT_TRUE(incoming && outgoing);
    // Drops the "call 1003" entry, so that what follows shows the shutdown alone. It ends the
    // outgoing call first and the incoming one second.
    calls_->log.clear();
    ui::calls::closeCallWindows();
    // Gone now, not on a later turn: the services go right after.
    EXPECT_FALSE(incoming);
    EXPECT_FALSE(outgoing);
    EXPECT_EQ(controller_->incomingCallWindow(), nullptr);
    EXPECT_EQ(controller_->outgoingCallWindow(), nullptr);
    EXPECT_EQ(offered->currentState(), CallState::Rejected);
    EXPECT_EQ(calls_->log, (QStringList { "cancel 1003", "reject 1002" }));
    // A second run finds no windows and must not send another answer: the log keeps its two
    // entries.
    ui::calls::closeCallWindows();
    EXPECT_EQ(calls_->log.size(), 2) << "nothing left to end";
}


// The call pages over the web-app screen and a stand-in engine, and the page flow of the controller.
class CallPagesTest : public CallWidgetControllerTest
{
public:
    // The base class has already built the controller, so this switches it over afterwards. It
    // chooses between page and native window when a call comes up, which is after this constructor
    // has run.
    CallPagesTest()
    {
        router_.setRuntimeOverride(QJsonObject { { QStringLiteral("bootstrap"),
            QJsonObject { { QStringLiteral("brevont_flutter_web_url"),
                QStringLiteral("http://127.0.0.1:%1/brevont-flutter") } } } });
        router_.bootstrapObserver()->setBootstrapped();
        // With the web runtime reported as available the controller opens the call pages. The
        // native window getters then return null, and the tests go through incomingCallPage() and
        // outgoingCallPage().
        controller_->setWebRuntimeAvailable([] { return true; });
    }

    ~CallPagesTest() override
    {
        // The screens go before the stand-in engine does.
        controller_.reset();
        // This cannot be left to the base class: engine_ belongs to this class and is destroyed
        // before the base destructor runs. That one then finds an empty controller pointer, which
        // is harmless to reset again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static ui::widgets::FlutterWidgetWeb* screenOf(QWidget* window)
    {
        return qobject_cast<ui::widgets::FlutterWidgetWeb*>(window);
    }

    // The app starts and draws its first frame; again after every reload.
    static void showScreen(QWidget* window)
    {
        auto* screen = screenOf(window);
        ASSERT_TRUE(screen);
        screen->bridge()->onFlutterAppLoaded();
        screen->bridge()->onFlutterFirstFrame();
    }

    // Plays a button pressed in the web screen. The channel name is derived from the route, so the
    // route has to match the page, "incoming_call" or "outgoing_call". The controller's reaction
    // can come on a later turn, and callers wait for it.
    static void callFromScreen(QWidget* window, const QString& route, const QString& method)
    {
        screenOf(window)->bridge()->onMethodCalledFromFlutter(
            ui::widgets::flutterMethodChannelName(route), method, QStringLiteral("{}"));
    }

    // What the screen was sent, in order, without the channel name.
    QVector<QJsonObject> eventsOf(QWidget* window) const
    {
        QVector<QJsonObject> events;
        testsupport::FakeWebViewBackend* backend = nullptr;
        // The engine keeps the backends of every page that is alive. The wanted one is the one
        // whose widget lies inside the given window. Without a match the result is empty, the same
        // as for a page that was sent nothing.
        for (testsupport::FakeWebViewBackend* alive : engine_.alive()) {
            if (window && window->isAncestorOf(alive))
                backend = alive;
        }
        if (!backend)
            return events;
        const QString prefix = QStringLiteral("base_event_channel(");
        for (const QString& script : backend->scripts) {
            if (!script.startsWith(prefix) || !script.endsWith(QLatin1String(");")))
                continue;
            // Cuts the JSON out of the script. The prefix has 19 characters and the closing ");"
            // has 2, so a script of 28 characters such as base_event_channel({"a":1}); leaves 28 -
            // 19 - 2 = 7 characters, the object itself.
            QJsonObject event
                = QJsonDocument::fromJson(script.mid(prefix.size(), script.size() - prefix.size() - 2).toUtf8()).object();
            event.remove(QStringLiteral("event_channel_name"));
            events << event;
        }
        return events;
    }

    // Bob at tier 2, the tier for which CallPageRoyalAssets has decoration, so that his events
    // carry a "royal" object once the table has loaded.
    static CallUserInfo royalPeer()
    {
        CallUserInfo peer = ControllerTestCallRepository::peerOf(1002);
        peer.bigSpenderLevel = 2;
        return peer;
    }

    testsupport::FakeWebEngine engine_;
};

// Compares whole objects, so a key too many fails as surely as a missing one. "royal" and
// "error_text" are left out when there is nothing to say, while the picture addresses are always
// there, if empty.
TEST_F(CallPagesTest, EventsDescribeThePeer)
{
    const QJsonObject royal { { "level", 2 }, { "name", "bob" }, { "start_icon_url", "http://assets/l2.png" },
        { "end_icon_url", "" }, { "background_colors", QJsonArray { "#111111", "#222222" } },
        { "border_colors", QJsonArray { "#333333" } } };
    const auto peerWith = [](QColor color, int tier) {
        CallUserInfo peer = ControllerTestCallRepository::peerOf(1002);
        peer.nicknameColor = color;
        peer.bigSpenderLevel = tier;
        return peer;
    };
    const QJsonObject plain { { "avatar_url", "" }, { "flair_url", "" }, { "achievement_url", "" },
        { "nickname", "bob" } };
    const auto with = [](QJsonObject object, const QJsonObject& more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            object.insert(it.key(), it.value());
        return object;
    };
    // The events are built while this table is being filled, with the decoration table loaded.
    // Switching royal_->loaded further down does not touch them.
    const struct
    {
        const char* what;
        QVariantMap event;
        QJsonObject expected;
    } cases[] = {
        { "incoming without a colour", ui::calls::makeIncomingCallEvent(peerWith(QColor(), 0)),
            with(plain, { { "nick_color", "#000000" } }) },
        { "incoming in its colour", ui::calls::makeIncomingCallEvent(peerWith(QColor("#116C99"), 0)),
            with(plain, { { "nick_color", "#116c99" } }) },
        { "incoming royal", ui::calls::makeIncomingCallEvent(peerWith(QColor(), 2)),
            with(plain, { { "nick_color", "#000000" }, { "royal", royal } }) },
        { "royal tier without decoration", ui::calls::makeIncomingCallEvent(peerWith(QColor(), 3)),
            with(plain, { { "nick_color", "#000000" }, { "royal", QJsonObject { { "level", 3 }, { "name", "bob" },
                { "start_icon_url", "" }, { "end_icon_url", "" }, { "background_colors", QJsonArray() },
                { "border_colors", QJsonArray() } } } }) },
        { "outgoing dark default turns white", ui::calls::makeOutgoingCallEvent(peerWith(blackAlpha180(), 0), false, {}),
            with(plain, { { "nick_color", "#ffffff" }, { "is_user_unavailable", false } }) },
        { "outgoing without a colour", ui::calls::makeOutgoingCallEvent(peerWith(QColor(), 0), true, "x"),
            with(plain, { { "nick_color", "#ffffff" }, { "is_user_unavailable", true }, { "error_text", "x" } }) },
        { "outgoing in its colour, royal", ui::calls::makeOutgoingCallEvent(peerWith(QColor(Qt::red), 2), false, {}),
            with(plain, { { "nick_color", "#ff0000" }, { "is_user_unavailable", false }, { "royal", royal } }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QJsonObject::fromVariantMap(c.event), c.expected)
            << QJsonDocument(QJsonObject::fromVariantMap(c.event)).toJson().toStdString();
    }
    // Tier 2 would have decoration, so the loaded flag alone decides here.
    royal_->loaded = false;
    EXPECT_FALSE(ui::calls::makeIncomingCallEvent(peerWith(QColor(), 2)).contains("royal"))
        << "no royal object before the decoration table has loaded";
}

// Follows what the page is sent from before it loads until after a reload. The setters can be
// called at any time: their values are kept, and go out in one event as soon as the page is loaded
// and has a peer.
TEST_F(CallPagesTest, OutgoingPageSendsWhatWasSetBeforeItLoaded)
{
    ui::calls::OutgoingCallWidgetController page(nullptr);
    QWidget* window = page.window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->size(), ui::helpers::dpiScaledSize(QSize(404, 487)));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("BREVONT CALL"));
    EXPECT_EQ(screenOf(window)->webView()->objectName(), QStringLiteral("outgoing_call"));
    QSignalSpy loaded(&page, &ui::calls::OutgoingCallWidgetController::loaded);

    page.setStatusText(QStringLiteral("bob is unavailable"));
    page.setUserUnavailable(true);
    EXPECT_TRUE(eventsOf(window).isEmpty());
    showScreen(window);
    // The signal must not come from inside the call that reports the first frame. The count is
    // read once without running the event loop and then waited for.
    EXPECT_EQ(loaded.count(), 0) << "loaded on a later turn";
    QTRY_COMPARE(loaded.count(), 1);
    page.refreshPage();
    EXPECT_TRUE(eventsOf(window).isEmpty()) << "nothing to show without a peer";

    // The first event carries everything set so far: the status text, the unavailable flag and the
    // peer with his decoration. It is sent within the call, so no waiting is needed.
    page.setPeer(royalPeer());
    ASSERT_EQ(eventsOf(window).size(), 1);
    EXPECT_EQ(eventsOf(window).last().value("error_text"), QStringLiteral("bob is unavailable"));
    EXPECT_EQ(eventsOf(window).last().value("is_user_unavailable"), true);
    EXPECT_TRUE(eventsOf(window).last().contains("royal"));
    // An empty text takes the "error_text" key out of the event instead of sending an empty value.
    // The change alone is enough to send the data again.
    page.setStatusText(QString());
    ASSERT_EQ(eventsOf(window).size(), 2);
    EXPECT_FALSE(eventsOf(window).last().contains("error_text"));

    // A reload after a language change shows the screen again: the data again, no second "loaded".
    showScreen(window);
    // The third event must equal the second, the state before the reload, and not the first, which
    // still had the error text in it.
    QTRY_COMPARE(eventsOf(window).size(), 3);
    EXPECT_EQ(eventsOf(window).last(), eventsOf(window).at(1));
    EXPECT_EQ(loaded.count(), 1);
}

// The page gets the peer data builders' map, built again at every push: the big-spender object
// appears once its assets have loaded.
TEST_F(CallPagesTest, IncomingPageGetsTheBuildersMapAfresh)
{
    ui::calls::IncomingCallWidgetController page(nullptr);
    QWidget* window = page.window();
    QSignalSpy loaded(&page, &ui::calls::IncomingCallWidgetController::loaded);
    showScreen(window);
    QTRY_COMPARE(loaded.count(), 1);
    royal_->loaded = false;
    const CallUserInfo peer = royalPeer();
    page.setPeer(peer);
    ASSERT_EQ(eventsOf(window).size(), 1);
    // A function and not a stored value, because the expected map depends on royal_->loaded at the
    // moment of asking. It is called once before and once after the flag changes.
    const auto built = [&peer] {
        return QJsonObject::fromVariantMap(ui::calls::incomingCallPeerData(ui::calls::callPeerInfo(peer)));
    };
    EXPECT_EQ(eventsOf(window).last(), built());
    EXPECT_FALSE(eventsOf(window).last().contains("royal"));

    royal_->loaded = true;
    // The peer is not set again. The reload alone makes the page build its data anew, and this
    // time the decoration is included.
    showScreen(window);
    QTRY_COMPARE(eventsOf(window).size(), 2);
    EXPECT_EQ(eventsOf(window).last(), built());
    EXPECT_EQ(eventsOf(window).last().value("royal").toObject().value("level").toInt(), 2);
    EXPECT_EQ(eventsOf(window).last().value("royal").toObject().value("start_icon_url").toString(),
        QStringLiteral("http://assets/l2.png"));
}

// Each case opens a page, sends one call from the screen, counts what every signal of that page
// did, and closes the window. Names that belong to the other page must raise nothing.
TEST_F(CallPagesTest, ScreenCallsBecomeSignalsAndClosingTellsOnce)
{
    const struct
    {
        bool incoming;
        const char* method;
        const char* signal; // null: ignored
    } cases[] = {
        { true, "on_accept_clicked", SIGNAL(acceptClicked()) },
        { true, "on_reject_clicked", SIGNAL(rejectClicked()) },
        { true, "on_block_clicked", SIGNAL(blockClicked()) },
        { true, "on_cancel_clicked", nullptr },
        { false, "on_cancel_clicked", SIGNAL(cancelClicked()) },
        { false, "on_call_again_clicked", SIGNAL(callAgainClicked()) },
        { false, "on_block_clicked", nullptr },
        { false, "on_accept_clicked", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.incoming ? "incoming " : "outgoing ") + c.method);
        // The two page classes are different types, so the page is held as a QObject and its
        // signals are named by string. This lets one loop serve both.
        std::unique_ptr<QObject> page;
        QWidget* window = nullptr;
        if (c.incoming) {
            auto* incoming = new ui::calls::IncomingCallWidgetController(nullptr);
            window = incoming->window();
            page.reset(incoming);
        } else {
            auto* outgoing = new ui::calls::OutgoingCallWidgetController(nullptr);
            window = outgoing->window();
            page.reset(outgoing);
        }
        const QString route = c.incoming ? QStringLiteral("incoming_call") : QStringLiteral("outgoing_call");
        const QList<const char*> all = c.incoming
            ? QList<const char*> { SIGNAL(acceptClicked()), SIGNAL(rejectClicked()), SIGNAL(blockClicked()) }
            : QList<const char*> { SIGNAL(cancelClicked()), SIGNAL(callAgainClicked()) };
        // There is a spy on each of the page's button signals, not just the expected one, so a
        // call that raises the wrong signal is noticed too.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char* signal : all)
            spies.push_back(std::make_unique<QSignalSpy>(page.get(), signal));
        QSignalSpy closed(page.get(), SIGNAL(closed()));
        showScreen(window);
        callFromScreen(window, route, QLatin1String(c.method));
        // A known call behind it: once it has arrived, the one before has been handled.
        const char* marker = all.first();
        callFromScreen(window, route, c.incoming ? QStringLiteral("on_accept_clicked") : QStringLiteral("on_cancel_clicked"));
        QTRY_VERIFY(spies.front()->count() >= 1);
        for (int i = 0; i < all.size(); ++i) {
            // The marker call adds one to the first signal. On the incoming page
            // "on_accept_clicked" gives accept 2, "on_reject_clicked" gives reject 1 and accept 1,
            // and the ignored "on_cancel_clicked" leaves accept at 1 and the others at 0.
            const int expected = (c.signal && qstrcmp(all.at(i), c.signal) == 0 ? 1 : 0) + (all.at(i) == marker ? 1 : 0);
            EXPECT_EQ(spies.at(i)->count(), expected) << all.at(i);
        }
        // The title bar's close button.
        window->close();
        QTRY_COMPARE(closed.count(), 1);
        // Carries out the window's delayed deletion while the page object still lives. Its
        // destruction must not be reported as a second closing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(closed.count(), 1);
    }
}

// A screen that loads again goes through its whole start once more. It must get its data again
// each time, but the controller may place the call, and wire itself to it, just once.
TEST_F(CallPagesTest, ReloadedPagesNeitherCallAgainNorAnswerTwice)
{
    controller_->showCallWidget(1002);
    ASSERT_TRUE(controller_->outgoingCallPage());
    EXPECT_EQ(controller_->outgoingCallWindow(), nullptr) << "the page, not the native window";
    QWidget* outgoing = controller_->outgoingCallPage()->window();
    EXPECT_TRUE(calls_->log.isEmpty()) << "the call waits for the page";
    showScreen(outgoing);
    QTRY_COMPARE(calls_->log, QStringList { "call 1002" });
    ASSERT_FALSE(eventsOf(outgoing).isEmpty());
    EXPECT_EQ(eventsOf(outgoing).last().value("nickname"), QStringLiteral("bob"));
    EXPECT_EQ(eventsOf(outgoing).last().value("is_user_unavailable"), false);
    // Counted from here, since the first load may have sent more than one event. Each of the two
    // reloads must then add exactly one.
    const int sent = eventsOf(outgoing).size();
    for (int reload = 0; reload < 2; ++reload)
        showScreen(outgoing);
    QTRY_COMPARE(eventsOf(outgoing).size(), sent + 2);
    EXPECT_EQ(calls_->log, QStringList { "call 1002" });

    const auto offered = calls_->offer(1003);
    ASSERT_TRUE(controller_->incomingCallPage());
    QWidget* incoming = controller_->incomingCallPage()->window();
    // Three loads in a row give three events for one call. Had the controller connected to the
    // call at each load, the hang-up below would play sound 12 three times.
    for (int shown = 0; shown < 3; ++shown)
        showScreen(incoming);
    QTRY_COMPARE(eventsOf(incoming).size(), 3);
    EXPECT_EQ(eventsOf(incoming).last().value("nickname"), QStringLiteral("<b>dave</b>"));
    offered->setState(CallState::Canceled);
    QTRY_VERIFY(!controller_->incomingCallPage());
    EXPECT_EQ(toneLogOf(sounds_).count(QStringLiteral("12")), 1) << toneLogOf(sounds_).join(' ').toStdString();
    EXPECT_EQ(calls_->log, QStringList { "call 1002" }) << "a caller who hung up gets no answer";
}

// One way a call can go on the web pages. The window is either kept or deleted, and the log and
// the tones are compared in the same notation as for the native windows.
struct PageRow
{
    const char* name;
    bool incoming;
    std::function<void(CallPagesTest&, QWidget* window)> act;
    bool pageStays;
    QStringList log;
    QStringList played;
};

class CallPageFlow : public CallPagesTest, public ::testing::WithParamInterface<PageRow>
{
};

TEST_P(CallPageFlow, AnswersAndEndsAsTheRowSays)
{
    const PageRow& row = GetParam();
    if (row.incoming)
        calls_->offer(1002);
    else
        controller_->showCallWidget(1002);
    QObject* page = row.incoming ? static_cast<QObject*>(controller_->incomingCallPage())
                                 : static_cast<QObject*>(controller_->outgoingCallPage());
    ASSERT_TRUE(page);
    QPointer<QWidget> window = row.incoming ? controller_->incomingCallPage()->window()
                                            : controller_->outgoingCallPage()->window();
    showScreen(window);
    // An outgoing call is placed only after its page has loaded. The first tone shows that this
    // has happened, and a row that reached for calls_->outgoing() earlier would get a null
    // pointer.
    QTRY_VERIFY(!toneLogOf(sounds_).isEmpty());
    row.act(*this, window);
    if (row.pageStays) {
        // Gives a window that closes by mistake one turn to do so. Without it the check would pass
        // before a delayed deletion had its chance.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window);
    } else {
        QTRY_VERIFY(!window);
    }
    EXPECT_EQ(calls_->log, row.log);
    EXPECT_EQ(toneLogOf(sounds_), row.played);
}

INSTANTIATE_TEST_SUITE_P(Calls, CallPageFlow,
    ::testing::Values(
        PageRow { "IncomingAccepted",
            true, [](CallPagesTest&, QWidget* w) { CallPagesTest::callFromScreen(w, "incoming_call", "on_accept_clicked"); },
            false, { "accept 1002" }, { "+10" } },
        PageRow { "IncomingRejected",
            true, [](CallPagesTest&, QWidget* w) { CallPagesTest::callFromScreen(w, "incoming_call", "on_reject_clicked"); },
            false, { "reject 1002" }, { "+10" } },
        PageRow { "IncomingClosedFromTheTitleBar", true, [](CallPagesTest&, QWidget* w) { w->close(); }, false,
            { "reject 1002" }, { "+10" } },
        PageRow { "IncomingCallerBlocked",
            true,
            [](CallPagesTest& t, QWidget* w) {
                CallPagesTest::callFromScreen(w, "incoming_call", "on_block_clicked");
                // The click from the screen takes a later turn to reach the controller, so the
                // question is waited for. On the native window the same row can look at it
                // straight after the click.
                QTRY_VERIFY(t.blockAnswer_);
                EXPECT_EQ(t.blockParent_, w);
                // Here the hint is already gone when the question comes up, the other way round
                // from the native window. While the question is open both windows are in the same
                // state.
                EXPECT_FALSE(t.askedWhileOnTop_);
                EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
                t.answerBlock(true);
            },
            false, { "block 1002", "reject 1002" }, { "+10" } },
        PageRow { "IncomingBlockThoughtBetterOf",
            true,
            [](CallPagesTest& t, QWidget* w) {
                CallPagesTest::callFromScreen(w, "incoming_call", "on_block_clicked");
                QTRY_VERIFY(t.blockAnswer_);
                EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
                t.answerBlock(false);
                EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
                EXPECT_EQ(t.calls_->incomingCall()->currentState(), CallState::Ringing);
            },
            true, {}, { "+10" } },
        PageRow { "OutgoingUnanswered", false,
            [](CallPagesTest& t, QWidget* w) {
                // The page is told within the state change itself, so its last event can be read
                // at once. The window stays open with the text and the unavailable flag.
                t.calls_->outgoing()->setState(CallState::Timeout);
                EXPECT_EQ(t.eventsOf(w).last().value("error_text"), QStringLiteral("bob is unavailable"));
                EXPECT_EQ(t.eventsOf(w).last().value("is_user_unavailable"), true);
            },
            true, { "call 1002" }, { "+11", "13" } },
        PageRow { "OutgoingCancelled", false,
            [](CallPagesTest&, QWidget* w) { CallPagesTest::callFromScreen(w, "outgoing_call", "on_cancel_clicked"); },
            false, { "call 1002", "cancel 1002" }, { "+11" } },
        PageRow { "OutgoingAnswered", false,
            [](CallPagesTest& t, QWidget*) { t.calls_->outgoing()->setState(CallState::Accepted); }, false,
            { "call 1002" }, { "+11" } },
        PageRow { "ConnectionLost", false,
            [](CallPagesTest& t, QWidget*) { emit t.session_->connectionLost(); }, false,
            { "call 1002", "cancel 1002" }, { "+11" } }),
    [](const auto& info) { return std::string(info.param.name); });

// Publishes a core that has nothing but the call repository, so the controller and its windows
// also have to work without a session, a router or decoration. It saves a picture of each state.
TEST(CallWindowsShots, IncomingOutgoingAndUnavailable)
{
    auto calls = std::make_shared<ControllerTestCallRepository>();
    core::Core::Services services;
    services.callRepository = calls;
    testsupport::PublishedCore core(services);
    testsupport::RecordingSoundPlayer::Record sounds;
    ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds));
    {
        // The inner block ends the controller before the delayed deletions are carried out and the
        // player is taken away. The core and the sound record are declared outside it and are
        // still there for both steps.
        ui::calls::CallWidgetController controller;
        calls->offer(1002);
        EXPECT_FALSE(testsupport::saveShot(controller.incomingCallWindow(), QStringLiteral("incoming")).isEmpty());
        controller.showCallWidget(1003);
        EXPECT_FALSE(testsupport::saveShot(controller.outgoingCallWindow(), QStringLiteral("outgoing")).isEmpty());
        // The outgoing window stays open after a timeout, so the third picture shows the same
        // window in its unavailable state.
        calls->outgoing()->setState(CallState::Timeout);
        EXPECT_FALSE(
            testsupport::saveShot(controller.outgoingCallWindow(), QStringLiteral("unavailable")).isEmpty());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::sounds::setPlayer(nullptr);
}

// Counts the card's questions and hands out one colour per user.
class CallCardTestPictures : public brevont::domain::UserProfilePictureRepository
{
public:
    // Questions per user. Tests read it with value(), which gives 0 for a user never asked about
    // and adds no entry.
    QMap<UserId, int> asked;
    brevont::domain::ProfilePicture profilePicture(UserId userId, const QString&, const QSize& size) override
    {
        ++asked[userId];
        brevont::domain::ProfilePicture picture;
        picture.pixmap = QPixmap(size);
        // The red part is the id modulo 256, which is 234 for user 1002 and 235 for 1003. The
        // modulo keeps any id within the range a colour allows.
        picture.pixmap.fill(QColor(int(userId) % 256, 80, 160));
        return picture;
    }
    std::optional<QUrl> profilePictureUrl(UserId) override { return std::nullopt; }
};

// Uses the real ZulManager over a recording gateway, so that the controller is reached through the
// manager's own signal. The first half watches the picture on the card, the second the removal of
// a contact.
TEST(CallWindowsContacts, TheCardRefreshesForThePeerAloneAndRemovingTheCalleeEndsTheCall)
{
    auto calls = std::make_shared<ControllerTestCallRepository>();
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::helpers::UserInfoQuery query { nullptr, gateway };
    auto zuls = std::make_shared<core::managers::ZulManager>(gateway, &query);
    auto pictures = std::make_shared<CallCardTestPictures>();
    core::Core::Services services;
    services.callRepository = calls;
    services.zulManager = zuls;
    services.userProfilePictureRepository = pictures;
    testsupport::PublishedCore core(services);
    testsupport::RecordingSoundPlayer::Record sounds;
    ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds));
    {
        ui::calls::CallWidgetController controller;
        controller.showCallWidget(1002);
        QPointer<QWidget> window = controller.outgoingCallWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(pictures->asked.value(1002), 1);
        emit pictures->profilePictureChanged(1003);
        // A changed picture of somebody else must not make the card ask again, neither for its own
        // peer nor for that other user. Just the peer's own change raises the count to 2.
        EXPECT_EQ(pictures->asked.value(1002), 1);
        EXPECT_EQ(pictures->asked.value(1003), 0);
        emit pictures->profilePictureChanged(1002);
        EXPECT_EQ(pictures->asked.value(1002), 2);

        emit zuls->buddyRemoved(1003);
        // Lets one turn pass so that a wrongly started closing would show before the window is
        // checked. Removing user 1003 has no bearing on the call to 1002.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window);
        EXPECT_EQ(calls->log, QStringList { "call 1002" });
        // Removing the person being called ends the call like the Cancel button would: a single
        // "cancel 1002", after which the window is deleted.
        emit zuls->buddyRemoved(1002);
        QTRY_VERIFY(!window);
        EXPECT_EQ(calls->log, (QStringList { "call 1002", "cancel 1002" }));
        EXPECT_EQ(controller.outgoingCallWindow(), nullptr);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::sounds::setPlayer(nullptr);
}

// Runs in two roles. Under any other resolution it starts its own program again with the
// resolution set and judges the result. In that child process the first condition is false, and
// the part below takes the pictures.
TEST(CallWindowsShots, IncomingOutgoingAndUnavailableAt144Dpi)
{
    const QDir folder(testsupport::shotsFolder());
    const QStringList names { "incoming_144dpi.png", "outgoing_144dpi.png", "unavailable_144dpi.png" };
    if (logicalDpiX() != 144) {
        // Sizes and fonts grow together only when the whole process runs at 144 DPI: the test runs
        // itself again so.
        for (const QString& name : names)
            QFile::remove(folder.filePath(name));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // This value makes logicalDpiX() return 144 in the child, which therefore goes on to the
        // pictures and does not start a further process.
        environment.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("144"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        // Joins both output streams, so that the last 3000 bytes shown on a failure include what
        // the child wrote to its error stream.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_filter=CallWindowsShots.IncomingOutgoingAndUnavailableAt144Dpi") });
        ASSERT_TRUE(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.right(3000).toStdString();
        for (const QString& name : names)
            EXPECT_TRUE(QFile::exists(folder.filePath(name))) << name.toStdString();
        return;
    }
    auto calls = std::make_shared<ControllerTestCallRepository>();
    core::Core::Services services;
    services.callRepository = calls;
    testsupport::PublishedCore core(services);
    testsupport::RecordingSoundPlayer::Record sounds;
    ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds));
    // Saving a picture does not create missing folders, so the folder is made first.
    QDir().mkpath(folder.path());
    {
        ui::calls::CallWidgetController controller;
        calls->offer(1002);
        // The window of the design at 96 DPI, half as big again.
        EXPECT_EQ(controller.incomingCallWindow()->width(), 606);
        // The width comes out even, 404 * 1.5 = 606. The height does not, 487 * 1.5 = 730.5, and
        // the tolerance of 1 accepts rounding in either direction.
        EXPECT_NEAR(controller.incomingCallWindow()->height(), 730, 1);
        EXPECT_TRUE(controller.incomingCallWindow()->grab().save(folder.filePath(names[0])));
        controller.showCallWidget(1003);
        EXPECT_TRUE(controller.outgoingCallWindow()->grab().save(folder.filePath(names[1])));
        calls->outgoing()->setState(CallState::Timeout);
        EXPECT_TRUE(controller.outgoingCallWindow()->grab().save(folder.filePath(names[2])));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::sounds::setPlayer(nullptr);
}

} // namespace
