// A room window against the simulated service shows ads only to an account that is shown ads:
// alice gets the banner of the window's size in the Lounge, bob (no ads on his account) none.

#include "EndToEndFixture.h"
#include "data/media/ZulxmediaGateway.h"

#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "tests/support/WorldIds.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/ads/ViewWidget.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"

#include "support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

namespace {

using brevont::domain::RoomId;

class RoomWindowAdsEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        if (HasFatalFailure())
            return;
        // The room window reads the own account's ads flag where the program publishes it.
        core::Core::init();
        core::Core::Services services;
        services.myUserInfo = myInfo_.get();
        services.sessionState = state_.get();
        core::Core::instance()->publish(services);
        rooms_ = std::make_unique<core::rooms::Manager>(state_.get(), gateway_,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr),
            e2etest::roomManagerServices(media_, myInfo_.get()));
        ui::rooms::RoomWidgetManagerServices windows;
        windows.rooms = rooms_.get();
        windows.settings = &roomSettings_;
        windows_ = e2etest::shownRoomWindows(
            windows, std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        windows_.reset();
        rooms_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (core::Core::instance())
            core::Core::destroy();
        EndToEndRoomClient::TearDown();
    }

    // Signs in, opens the Lounge and answers its window once the room is fully joined.
    ui::rooms::RoomWidget* loungeAs(const QString& nickname, const QString& password)
    {
        signIn(nickname, password);
        if (!QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs))
            return nullptr;
        const RoomId lounge = RoomId::fromTableId(world::loungeTable);
        rooms_->joinRoom(lounge, 1);
        const QSharedPointer<core::rooms::Session> s = rooms_->findSession(lounge);
        if (!s || !QTest::qWaitFor([&] { return s->isFullyJoined(); }, kWaitMs))
            return nullptr;
        auto* window = windows_->controllerForRoom(lounge);
        return window ? window->roomWidget() : nullptr;
    }

    static int shownAdViews(QWidget* room)
    {
        int shown = 0;
        for (auto* view : room->findChildren<ui::ads::ViewWidget*>())
            shown += view->isVisible() ? 1 : 0;
        return shown;
    }

    std::unique_ptr<core::rooms::Manager> rooms_;
    testsupport::NullSettingsRepository roomSettings_;
    std::unique_ptr<ui::rooms::RoomWidgetManager> windows_;
};

TEST_F(RoomWindowAdsEndToEnd, AliceSeesTheRoomsBanner)
{
    ui::rooms::RoomWidget* room = loungeAs(QStringLiteral("alice"), QStringLiteral("secret"));
    ASSERT_TRUE(room);
    ASSERT_TRUE(myInfo_->roomDirectoryFlag());
    EXPECT_TRUE(QTest::qWaitFor([room] { return shownAdViews(room) == 1; }, kWaitMs));
}

// A window narrower than banner and button together (a small screen at twice the scale): the
// banner narrows and "Remove Ads" stays whole inside the window.
TEST_F(RoomWindowAdsEndToEnd, RemoveAdsStaysInsideANarrowWindow)
{
    ui::rooms::RoomWidget* room = loungeAs(QStringLiteral("alice"), QStringLiteral("secret"));
    ASSERT_TRUE(room);
    ASSERT_TRUE(QTest::qWaitFor([room] { return shownAdViews(room) == 1; }, kWaitMs));
    QWidget* window = room->window();
    QWidget* button = nullptr;
    for (auto* b : room->findChildren<QWidget*>(QStringLiteral("Room_AdsRemoveButton"))) {
        if (b->isVisible())
            button = b;
    }
    ASSERT_TRUE(button);
    // The screen, not the layout, limits the window, as the window's geometry controller does.
    window->setMinimumWidth(300);
    for (const int width : { 1000, 800, 700 }) {
        window->resize(width, window->height());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QRect shown(button->mapTo(window, QPoint()), button->size());
                return window->rect().contains(shown) && room->width() <= window->width();
            },
            kWaitMs))
            << width << " wide: the button ends at " << button->mapTo(window, QPoint()).x() + button->width();
    }
}

// The room window of a main window at its smallest width with the banner: the chat column keeps
// room for the edit box's whole "Write a message...", the video bar beside it gives way.
TEST_F(RoomWindowAdsEndToEnd, TheEditBoxShowsItsWholeHintInANarrowWindow)
{
    ui::rooms::RoomWidget* room = loungeAs(QStringLiteral("alice"), QStringLiteral("secret"));
    ASSERT_TRUE(room);
    ASSERT_TRUE(QTest::qWaitFor([room] { return shownAdViews(room) == 1; }, kWaitMs));
    auto* field = room->findChild<ui::controls::EmojiTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(field);
    ASSERT_EQ(field->placeholderText(), QStringLiteral("Write a message..."));
    const int hint = field->fontMetrics().horizontalAdvance(field->placeholderText());
    QWidget* window = room->window();
    // 1112 less the contact list beside the room, at a height that lets the video bar ask for two
    // columns of tiles.
    for (const QSize size : { QSize(867, 700), QSize(867, 800), QSize(867, 1000) }) {
        window->resize(size);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QRect shown(field->mapTo(window, QPoint()), field->size());
                return field->width() >= hint && window->rect().contains(shown);
            },
            kWaitMs))
            << size.height() << " high: the field is " << field->width() << " wide for a hint of " << hint;
    }
}

TEST_F(RoomWindowAdsEndToEnd, BobWhoseAccountHasNoAdsSeesNone)
{
    ui::rooms::RoomWidget* room = loungeAs(QStringLiteral("bob"), QStringLiteral("builder7"));
    ASSERT_TRUE(room);
    ASSERT_FALSE(myInfo_->roomDirectoryFlag());
    ASSERT_TRUE(room->isVisible());
    // The room's view is laid out and its slots were filled on the turns since the join.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownAdViews(room), 0);
    EXPECT_TRUE(room->findChildren<ui::ads::ViewWidget*>().isEmpty());
}

} // namespace
