// The call windows against the simulated service: calls the service places to alice ring in the
// incoming window and are answered from it; alice's calls end in her outgoing window as the
// callee's policy answers.

#include "EndToEndFixture.h"

#include "core/Core.h"
#include "core/session/MyUserInfo.h"
#include "core/router/Router.h"
#include "core/events/Bus.h"
#include "core/session/SessionState.h"
#include "data/calls/CallRepositoryImpl.h"
#include "data/gateway/BvlibGateway.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "domain/calls/Call.h"
#include "sim/core/Recorder.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/RecordingSoundPlayer.h"
#include "tests/support/WorldIds.h"
#include "ui/calls/CallWidgetController.h"

#include "ClientRequests.pb.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <algorithm>

#include <memory>

namespace {

using brevont::domain::calls::CallUserInfo;
using brevont::domain::calls::CallState;

class CallWindowsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds_));
        ui::sounds::setSettingsRepository(nullptr);
        router_ = serviceRouter();
        ASSERT_FALSE(HasFailure());
        me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        brevont::data::calls::CallServices callServices;
        // The contact list's records, as start-up hands them over.
        callServices.findContact = [](brevont::domain::UserId userId) -> std::optional<CallUserInfo> {
            CallUserInfo peer;
            peer.userId = userId;
            peer.nickname = userId == world::echobot ? QStringLiteral("echobot") : QStringLiteral("carol");
            return peer;
        };
        // Long enough for the service to answer by any policy; short enough to ring out here.
        callServices.timings.outgoingTimeoutMs = 1500;
        calls_ = std::make_shared<brevont::data::calls::CallRepositoryImpl>(gateway_, callServices);
        core::Core::Services services = startCore(router_.get(), me_.get());
        services.callRepository = calls_;
        core::Core::instance()->publish(std::move(services));
        controller_ = std::make_unique<ui::calls::CallWidgetController>();
        signInAsAlice();
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        controller_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::Core::destroy();
        calls_.reset();
        if (ownsBus_)
            core::events::Bus::teardown();
        ui::sounds::setPlayer(nullptr);
        EndToEndClient::TearDown();
    }

    static QString statusOf(QWidget* window)
    {
        auto* label = window ? window->findChild<diduda::PlainText*>(QStringLiteral("CallWidget_Status")) : nullptr;
        return label ? label->text() : QString();
    }

    static void click(QWidget* window, const char* name)
    {
        auto* button = window ? window->findChild<diduda::FlatButton*>(QLatin1String(name)) : nullptr;
        ASSERT_TRUE(button && !button->isHidden()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    bool played(int sound, bool loop) const
    {
        return std::any_of(sounds_.played.cbegin(), sounds_.played.cend(),
            [&](const auto& p) { return p.sound == sound && p.loop == loop; });
    }

    bool requestsSent(int type, int count)
    {
        return QTest::qWaitFor([&] { return sim().recorder().requestCount(type) >= count; }, kWaitMs);
    }

    testsupport::RecordingSoundPlayer::Record sounds_;
    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> me_;
    std::shared_ptr<brevont::data::calls::CallRepositoryImpl> calls_;
    std::unique_ptr<ui::calls::CallWidgetController> controller_;
};

TEST_F(CallWindowsEndToEnd, AnIncomingCallRingsUntilAnsweredOrWithdrawn)
{
    struct Row
    {
        const char* name;
        const char* button; // none: the caller withdraws
        int answers;        // answers sent so far, after the row
    };
    for (const Row& row : { Row { "withdrawn", nullptr, 0 }, Row { "declined", "CallWidgetButtons_Decline", 1 },
             Row { "accepted", "CallWidgetButtons_Accept", 2 } }) {
        SCOPED_TRACE(row.name);
        sounds_ = {};
        ASSERT_TRUE(sim()
                        .control(QStringLiteral("call"), QStringLiteral("%1 %2").arg(world::echobot).arg(world::alice))
                        .startsWith(QLatin1String("call from")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return controller_->incomingCallWindow() != nullptr; }, kWaitMs));
        QPointer<QWidget> window = controller_->incomingCallWindow();
        EXPECT_EQ(statusOf(window), QStringLiteral("echobot is calling you..."));
        EXPECT_TRUE(played(10, true));
        if (row.button) {
            click(window, row.button);
        } else {
            EXPECT_TRUE(sim()
                            .control(QStringLiteral("call-cancel"),
                                QStringLiteral("%1 %2").arg(world::echobot).arg(world::alice))
                            .startsWith(QLatin1String("call-cancel from")));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window; }, kWaitMs));
        EXPECT_EQ(played(12, false), row.button == nullptr);
        if (row.answers > 0) {
            ASSERT_TRUE(requestsSent(Cli_InviteToPrivateTransientRoomReply, row.answers));
        }
        EXPECT_EQ(sim().recorder().requestCount(Cli_InviteToPrivateTransientRoomReply), row.answers);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !calls_->incomingCall(); }, kWaitMs));
    }
}

TEST_F(CallWindowsEndToEnd, AnOutgoingCallEndsInItsWindowAsTheCalleeAnswers)
{
    struct Row
    {
        const char* policy; // null: carol, who is not signed in
        bool windowStays;
        const char* status;
    };
    for (const Row& row : { Row { "accept", false, "" }, Row { "decline", true, "echobot is unavailable" },
             Row { "none", true, "echobot is unavailable" }, Row { nullptr, true, "carol is not online." } }) {
        SCOPED_TRACE(row.policy ? row.policy : "offline");
        sounds_ = {};
        const int callee = row.policy ? world::echobot : world::carol;
        if (row.policy) {
            ASSERT_FALSE(sim()
                             .control(QStringLiteral("callpolicy"),
                                 QStringLiteral("%1 %2").arg(world::echobot).arg(QLatin1String(row.policy)))
                             .startsWith(QLatin1String("error")));
        }
        controller_->showCallWidget(callee);
        QPointer<QWidget> window = controller_->outgoingCallWindow();
        ASSERT_TRUE(window);
        EXPECT_TRUE(played(11, true));
        if (!row.windowStays) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window; }, kWaitMs));
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return statusOf(window) == QLatin1String(row.status); }, kWaitMs))
            << statusOf(window).toStdString();
        EXPECT_TRUE(played(13, false));
        const int placed = sim().recorder().requestCount(Cli_InviteToPrivateTransientRoom);
        // The ended call is let go on the next turn; a user's click comes later than that.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !calls_->outgoingCall(); }, kWaitMs));
        click(window, "CallWidgetButtons_Accept");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window; }, kWaitMs));
        ASSERT_TRUE(requestsSent(Cli_InviteToPrivateTransientRoom, placed + 1));
        QPointer<QWidget> again = controller_->outgoingCallWindow();
        ASSERT_TRUE(again);
        click(again, "CallWidgetButtons_Decline");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !again && !calls_->outgoingCall(); }, kWaitMs));
    }
}

TEST_F(CallWindowsEndToEnd, ALostConnectionClosesEveryCallWindow)
{
    ASSERT_FALSE(sim()
                     .control(QStringLiteral("callpolicy"), QStringLiteral("%1 none").arg(world::echobot))
                     .startsWith(QLatin1String("error")));
    controller_->showCallWidget(world::echobot);
    ASSERT_TRUE(sim()
                    .control(QStringLiteral("call"), QStringLiteral("%1 %2").arg(world::carol).arg(world::alice))
                    .startsWith(QLatin1String("call from")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller_->incomingCallWindow() != nullptr; }, kWaitMs));
    QPointer<QWidget> incoming = controller_->incomingCallWindow();
    QPointer<QWidget> outgoing = controller_->outgoingCallWindow();
    ASSERT_TRUE(outgoing);
    emit state_->connectionLost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !incoming && !outgoing; }, kWaitMs));
    EXPECT_TRUE(requestsSent(Cli_InviteToPrivateTransientRoomCancel, 1));
    EXPECT_TRUE(requestsSent(Cli_InviteToPrivateTransientRoomReply, 1));
}

} // namespace
