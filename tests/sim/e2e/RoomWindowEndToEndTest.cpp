// The room window manager and its windows on the real rooms core, gateways and engines against the
// simulated service: alice opens the Lounge, talks by the push-to-talk key, is banned and closes the
// room from the banned screen.

#include "EndToEndFixture.h"

#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "data/media/ZulxmediaGateway.h"
#include "diduda/FlatButton.h"
#include "testkit/EnginePump.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include "support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;

constexpr int kWinAliceUid = 1001;
constexpr int kWinLoungeTable = 5001;
constexpr int kWinLoungeGroup = 2001;

class RoomWindowEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        audioPump_ = std::make_unique<testkit::AudioEnginePump>();
        const QDir bin(QCoreApplication::applicationDirPath());
        ASSERT_TRUE(brevont::vesk::audio::ZulxaudioWrapper::instance()->loadEngine(
            bin.filePath("zulxmedia_protobuf.dll")));
        media_ = std::make_shared<brevont::data::ZulxmediaGateway>();
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        core::rooms::ManagerServices services = e2etest::roomManagerServices(media_, myInfo_.get());
        rooms_ = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        hotkey_->setHotkey(Qt::Key_F5);
        ui::rooms::RoomWidgetManagerServices windows;
        windows.rooms = rooms_.get();
        windows.settings = &roomSettings_;
        windows.mainWindow = [] { return nullptr; };
        windows_ = std::make_unique<ui::rooms::RoomWidgetManager>(nullptr, nullptr, hotkey_, windows);
        windows_->stackedWidget()->resize(1000, 700);
        windows_->stackedWidget()->show();
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    }

    void TearDown() override
    {
        windows_.reset();
        rooms_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        myInfo_.reset();
        media_.reset();
        audioPump_.reset();
        EndToEndClient::TearDown();
    }

    QSharedPointer<Session> openLounge()
    {
        rooms_->joinRoom(RoomId::fromTableId(kWinLoungeTable), 1);
        QSharedPointer<Session> s = rooms_->findSession(RoomId::fromTableId(kWinLoungeTable));
        if (s) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return s->isMemberListCompleted() && s->isConnectedToAudioServer(); }, kWaitMs));
        }
        return s;
    }

    static void key(QWidget* target, QEvent::Type type, bool autoRepeat)
    {
        QKeyEvent event(type, Qt::Key_F5, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(target, &event);
    }

    std::unique_ptr<testkit::AudioEnginePump> audioPump_;
    std::shared_ptr<brevont::data::ZulxmediaGateway> media_;
    std::unique_ptr<core::MyUserInfo> myInfo_;
    std::unique_ptr<core::rooms::Manager> rooms_;
    testsupport::NullSettingsRepository roomSettings_;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey_
        = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    std::unique_ptr<ui::rooms::RoomWidgetManager> windows_;
};

TEST_F(RoomWindowEndToEnd, AliceTalksByTheKeyWhoseRepeatsDoNotInterrupt)
{
    const QSharedPointer<Session> lounge = openLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    auto* window = windows_->controllerForRoom(RoomId::fromTableId(kWinLoungeTable));
    ASSERT_TRUE(window);
    ui::rooms::RoomWidget* room = window->roomWidget();
    EXPECT_EQ(room->currentLayout(), ui::rooms::RoomWidget::Standard);

    key(room, QEvent::KeyPress, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(kWinAliceUid); }, kWaitMs));
    // A held key on X11: release and press pairs marked as repeats.
    for (int i = 0; i < 5; ++i) {
        key(room, QEvent::KeyRelease, true);
        key(room, QEvent::KeyPress, true);
        QTest::qWait(40);
    }
    EXPECT_TRUE(lounge->currentTalkers()->contains(kWinAliceUid));
    key(room, QEvent::KeyRelease, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge->currentTalkers()->contains(kWinAliceUid); }, kWaitMs));
}

TEST_F(RoomWindowEndToEnd, BannedAliceClosesTheRoomFromTheBannedScreen)
{
    const QSharedPointer<Session> lounge = openLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    QPointer<ui::rooms::RoomWidgetController> window
        = windows_->controllerForRoom(RoomId::fromTableId(kWinLoungeTable));
    ASSERT_TRUE(window);
    QPointer<ui::rooms::RoomWidget> room = window->roomWidget();

    ASSERT_TRUE(
        sim().removeFromRoom(kWinLoungeGroup, kWinAliceUid, QStringLiteral("ban"), QStringLiteral("carol")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return room->currentLayout() == ui::rooms::RoomWidget::RoomOverlay; }, kWaitMs));
    diduda::FlatButton* close = nullptr;
    for (auto* button : room->findChildren<diduda::FlatButton*>()) {
        if (button->text() == QLatin1String("Close Room") && button->isVisible())
            close = button;
    }
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(rooms_->sessionCount(), 0);
    EXPECT_EQ(windows_->controllerForRoom(RoomId::fromTableId(kWinLoungeTable)), nullptr);
    EXPECT_EQ(windows_->stackedWidget()->count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(room.isNull());
}

} // namespace
