// The call windows over a fake call repository: what each window shows, which tones ring, and
// which answers reach the calls, for every way a call can go.

#include "ui/calls/CallWidgetController.h"

#include "core/Core.h"
#include "core/session/SessionState.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "domain/calls/Call.h"
#include "domain/calls/CallRepository.h"
#include "duzi/base/Reply.h"
#include "support/FakeAchievementsManager.h"
#include "support/RecordingSoundPlayer.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using brevont::domain::UserId;
using brevont::domain::calls::CallPeer;
using brevont::domain::calls::CallState;

// Every answer the windows give, in order, as "accept 1002" and the like.
using CallLog = QStringList;

class ControllerTestIncomingCall : public brevont::domain::calls::IncomingCall
{
public:
    ControllerTestIncomingCall(CallPeer peer, CallLog* log)
        : IncomingCall(std::move(peer))
        , log_(log)
    {
    }
    void accept() override { answer("accept", CallState::Accepted); }
    void reject() override { answer("reject", CallState::Rejected); }
    void block() override { log_->append(QStringLiteral("block %1").arg(peer().userId)); }
    using IncomingCall::setState;

private:
    // Logged whatever the state, so a stray answer shows; only a ringing call changes.
    void answer(const char* what, CallState after)
    {
        log_->append(QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(peer().userId));
        if (state() == CallState::Ringing)
            setState(after);
    }
    CallLog* log_;
};

class ControllerTestOutgoingCall : public brevont::domain::calls::OutgoingCall
{
public:
    ControllerTestOutgoingCall(CallPeer peer, CallLog* log)
        : OutgoingCall(std::move(peer))
        , log_(log)
    {
    }
    void cancel() override
    {
        log_->append(QStringLiteral("cancel %1").arg(peer().userId));
        if (state() == CallState::Ringing)
            setState(CallState::Down);
    }
    std::optional<QString> errorMessage() const override { return failure; }
    using OutgoingCall::setState;
    std::optional<QString> failure;

private:
    CallLog* log_;
};

// Holds one current call per direction and lets an ended one go on the next turn, as the real one does.
class ControllerTestCallRepository : public brevont::domain::calls::CallRepository
{
public:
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
        return std::static_pointer_cast<ControllerTestOutgoingCall>(outgoing_);
    }

    static CallPeer peerOf(UserId userId)
    {
        CallPeer peer;
        peer.userId = userId;
        peer.nickname = userId == 1002 ? QStringLiteral("bob") : QStringLiteral("<b>dave</b>");
        peer.achievement = userId == 1002 ? 3 : 0;
        return peer;
    }

    CallLog log;

private:
    template <typename T, typename Slot> void forgetWhenEnded(const std::shared_ptr<T>& call, Slot& slot)
    {
        std::weak_ptr<T> weak = call;
        connect(call.get(), &brevont::domain::calls::Call::currentStateChanged, this,
            [this, weak, &slot](CallState state) {
                if (state == CallState::Ringing || state == CallState::Canceled)
                    return;
                QTimer::singleShot(0, this, [weak, &slot] {
                    if (const auto ended = weak.lock(); ended && slot == ended)
                        slot.reset();
                });
            });
    }

    std::shared_ptr<brevont::domain::calls::OutgoingCall> outgoing_;
    std::shared_ptr<brevont::domain::calls::IncomingCall> incoming_;
};

// Public: the rows of the tables below act on it.
class CallWidgetControllerTest : public ::testing::Test
{
public:
    CallWidgetControllerTest()
        : session_(std::make_unique<core::SessionState>(nullptr))
        , core_(services())
    {
        ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds_));
        ui::sounds::setSettingsRepository(nullptr);
        controller_ = std::make_unique<ui::calls::CallWidgetController>();
        controller_->setBlockConfirmation([this](QWidget* parent) {
            blockParent_ = parent;
            blockAnswer_ = new duzi::base::Reply<bool>;
            return blockAnswer_.data();
        });
    }

    ~CallWidgetControllerTest() override
    {
        controller_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::sounds::setPlayer(nullptr);
    }

    core::Core::Services services()
    {
        core::Core::Services s;
        s.callRepository = calls_;
        s.sessionState = session_.get();
        return s;
    }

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
        ASSERT_TRUE(target && !target->isHidden()) << name;
        QTest::mouseClick(target, Qt::LeftButton);
    }

    static bool shown(QWidget* window, const char* name)
    {
        auto* target = button(window, name);
        return target && !target->isHidden();
    }

    void answerBlock(bool block)
    {
        ASSERT_TRUE(blockAnswer_);
        blockAnswer_->setValue(block);
        blockAnswer_->finishLater();
        QTRY_VERIFY(!blockAnswer_);
    }

    std::shared_ptr<ControllerTestCallRepository> calls_ = std::make_shared<ControllerTestCallRepository>();
    testsupport::RecordingSoundPlayer::Record sounds_;
    std::unique_ptr<core::SessionState> session_;
    testsupport::PublishedCore core_;
    std::unique_ptr<ui::calls::CallWidgetController> controller_;
    QPointer<duzi::base::Reply<bool>> blockAnswer_;
    QWidget* blockParent_ = nullptr;
};

// Sounds played as "+10" (looping) or "12" (once), in order.
QStringList toneLogOf(const testsupport::RecordingSoundPlayer::Record& record)
{
    QStringList out;
    for (const auto& played : record.played)
        out << (played.loop ? QStringLiteral("+%1").arg(played.sound) : QString::number(played.sound));
    return out;
}

QStringList stopsOf(const testsupport::RecordingSoundPlayer::Record& record)
{
    QStringList out;
    for (int sound : record.stopped)
        out << QString::number(sound);
    return out;
}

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
    EXPECT_EQ(toneLogOf(sounds_), QStringList { "+10" });

    row.act(*this, window, *call);
    if (row.windowStays) {
        EXPECT_TRUE(window && window->isVisible());
    } else {
        QTRY_VERIFY(!window);
        EXPECT_EQ(controller_->incomingCallWindow(), nullptr);
    }
    EXPECT_EQ(call->state(), row.after);
    EXPECT_EQ(calls_->log, row.log);
    EXPECT_EQ(toneLogOf(sounds_), row.played);
    EXPECT_EQ(stopsOf(sounds_), row.stopped);
}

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
                EXPECT_EQ(t.blockParent_, window);
                EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
                t.answerBlock(false);
                EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
            },
            true, CallState::Ringing, {}, { "+10" }, {} },
        IncomingRow { "CallerBlocked",
            [](CallWidgetControllerTest& t, QWidget* window, auto&) {
                CallWidgetControllerTest::click(window, "CallWidgetButtons_Block");
                EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
                t.answerBlock(true);
            },
            false, CallState::Rejected, { "block 1002", "reject 1002" }, { "+10" }, { "10" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallWidgetControllerTest, ClosingAnIncomingWindowAfterItsCallEndedSendsNothingForANewerCall)
{
    const auto first = calls_->offer(1002);
    QPointer<QWidget> firstWindow = controller_->incomingCallWindow();
    first->setState(CallState::Accepted);
    QTRY_VERIFY(!firstWindow);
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
    EXPECT_EQ(second->state(), CallState::Ringing);
}

struct OutgoingRow
{
    const char* name;
    std::function<void(CallWidgetControllerTest&, QWidget* window, ControllerTestOutgoingCall& call)> act;
    bool windowStays;
    QString status; // while it stays
    bool callAgain;
    QStringList log;
    QStringList played;
    QStringList stopped;
};

class OutgoingCallWindow : public CallWidgetControllerTest, public ::testing::WithParamInterface<OutgoingRow>
{
};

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
                t.controller_->showCallWidget(1002);
                EXPECT_EQ(t.controller_->outgoingCallWindow(), window);
            },
            true, "Calling bob...", false, { "call 1002" }, { "+11" }, {} }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallWidgetControllerTest, CallAgainPlacesAFreshCallInAFreshWindow)
{
    controller_->showCallWidget(1002);
    QPointer<QWidget> first = controller_->outgoingCallWindow();
    calls_->outgoing()->setState(CallState::Timeout);
    QTRY_VERIFY(!calls_->outgoingCall());
    click(first, "CallWidgetButtons_Accept");
    QTRY_VERIFY(!first);
    QTRY_VERIFY(controller_->outgoingCallWindow());
    EXPECT_EQ(textOf(controller_->outgoingCallWindow(), "CallWidget_Status"), QStringLiteral("Calling bob..."));
    EXPECT_EQ(calls_->log, (QStringList { "call 1002", "call 1002" }));
    EXPECT_EQ(calls_->outgoing()->state(), CallState::Ringing);
}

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

TEST_F(CallWidgetControllerTest, CallingTheRingingCallerRaisesTheirWindow)
{
    calls_->offer(1002);
    controller_->showCallWidget(1002);
    EXPECT_EQ(controller_->outgoingCallWindow(), nullptr);
    EXPECT_TRUE(calls_->log.isEmpty());
}

TEST(CallWindowsShots, IncomingOutgoingAndUnavailable)
{
    auto calls = std::make_shared<ControllerTestCallRepository>();
    core::Core::Services services;
    services.callRepository = calls;
    testsupport::PublishedCore core(services);
    testsupport::RecordingSoundPlayer::Record sounds;
    ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds));
    {
        ui::calls::CallWidgetController controller;
        calls->offer(1002);
        EXPECT_FALSE(testsupport::saveShot(controller.incomingCallWindow(), QStringLiteral("incoming")).isEmpty());
        controller.showCallWidget(1003);
        EXPECT_FALSE(testsupport::saveShot(controller.outgoingCallWindow(), QStringLiteral("outgoing")).isEmpty());
        calls->outgoing()->setState(CallState::Timeout);
        EXPECT_FALSE(
            testsupport::saveShot(controller.outgoingCallWindow(), QStringLiteral("unavailable")).isEmpty());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::sounds::setPlayer(nullptr);
}

} // namespace
