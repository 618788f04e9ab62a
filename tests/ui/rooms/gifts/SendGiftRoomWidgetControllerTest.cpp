// The send-gift panel's window: its title by room kind, showing and closing, the recipients kept
// across a re-attachment, and the room connection's loss.

#include "ui/rooms/gifts/SendGiftRoomWidgetController.h"

#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/rooms/gifts/SendGiftRoomMemberListItem.h"
#include "ui/rooms/gifts/SendGiftRoomWidget.h"
#include "ui/widgets/DetachedWindow.h"

#include <gtest/gtest.h>

#include <QTest>

#include "diduda/base/ScreenArea.h"

#include <cstdlib>
#include <memory>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;
using ui::rooms::SendGiftRoomWidgetController;

// The group id given to the test room by its join answer, whatever kind of id the room was opened
// with.
constexpr int kGiftGroup = 95;

// Supplies joined sessions on recording gateways, a gift store shared by the controllers of a
// test, and a parent window. The tests drive the controller through show(), updateParentWindow()
// and signals emitted on the panel or session, and judge the result by the top-level window around
// the panel.
class SendGiftRoomWidgetControllerTest : public ::testing::Test
{
protected:
    // Takes the room id as the caller made it, from a table or a private id, because the panel's
    // title and size depend on that kind.
    QSharedPointer<Session> joinedGiftRoom(RoomId id)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return 10; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return 10; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        auto s = QSharedPointer<Session>::create(QSharedPointer<core::rooms::Info>::create(id), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        s->join();
        // The group id goes onto a copy, so the answer keeps the kind of the id that was passed
        // in.
        RoomId answered = id;
        answered.setGroupId(kGiftGroup);
        brevont::domain::RoomJoinData data;
        data.roomId = answered;
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 2;
        s->onJoined(data);
        QVector<brevont::domain::MemberData> members;
        // The first pair fixes the element type for the other two. The members are deliberately
        // not in name order, so a sorted list in the panel cannot come from the input order. User
        // 10, carol, is the own user.
        for (auto [uid, name] : { std::pair { 10, "carol" }, { 11, "Bob" }, { 12, "alice" } }) {
            brevont::domain::MemberData m;
            m.uid = uid;
            m.nickname = QString::fromLatin1(name);
            members.append(m);
        }
        s->onMemberListReceived({ answered, members, true });
        return s;
    }

    // Title and visibility belong to the top-level window, which is reached here from whatever
    // widget the controller returns.
    static QWidget* frame(const SendGiftRoomWidgetController& c) { return c.window()->window(); }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<ui::gifts::GiftStoreController> store
        = std::make_shared<ui::gifts::GiftStoreController>();
    QWidget parentWindow;
};

TEST_F(SendGiftRoomWidgetControllerTest, TitleAndSizeFollowTheRoomsKind)
{
    SendGiftRoomWidgetController publicRoom(joinedGiftRoom(RoomId::fromTableId(8)), store, &parentWindow);
    EXPECT_EQ(frame(publicRoom)->windowTitle(), QStringLiteral("Send a Gift to the Room or a Member"));
    EXPECT_EQ(publicRoom.panel()->size(), QSize(500, 630));
    // The same number 8 as above, but as a private id, so nothing but the room's kind can account
    // for the other title and the width of 350 instead of 500.
    SendGiftRoomWidgetController privateRoom(joinedGiftRoom(RoomId::fromPrivateId(8)), store, &parentWindow);
    EXPECT_EQ(frame(privateRoom)->windowTitle(), QStringLiteral("Send a Gift to a Member"));
    EXPECT_EQ(privateRoom.panel()->size(), QSize(350, 630));
}

TEST_F(SendGiftRoomWidgetControllerTest, ShownWithItsSourceAndMembersByName)
{
    SendGiftRoomWidgetController c(joinedGiftRoom(RoomId::fromTableId(8)), store, &parentWindow);
    EXPECT_FALSE(c.panel()->isVisible());
    c.show(3);
    // A second call on the same controller: the newer source has to replace the 3.
    c.show(5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(c)));
    EXPECT_EQ(c.panel()->source(), 5);
    // The expected order ignores case. A plain comparison of character codes would put "Bob"
    // before "alice", since capitals come first.
    QStringList names;
    for (auto* row : c.panel()->findChildren<ui::rooms::SendGiftRoomMemberListItem*>())
        names << row->displayName();
    // Every member but the sender (carol, the user himself), by name.
    EXPECT_EQ(names, QStringList({ QStringLiteral("alice"), QStringLiteral("Bob") }));
    EXPECT_TRUE(c.panel()->selectedUserIds().isEmpty());
    // The panel's signal is emitted directly, so this checks the controller's reaction and not the
    // button.
    emit c.panel()->closeButtonClicked();
    EXPECT_FALSE(frame(c)->isVisible());
}

// The panel is taller than a window of 500: it opens over that window, centred across it, with
// its top at the window's top edge rather than above it; a window taller than the panel has it in
// its middle.
TEST_F(SendGiftRoomWidgetControllerTest, OpensOverItsWindowNeverAboveItsTop)
{
    // Fixes the screen area so that the result does not depend on the machine's display. The
    // override applies beyond this controller, so it is taken back at the end.
    diduda::base::overrideAvailableArea(QRect(0, 0, 1920, 1080));
    // One height below the panel's 630 and one above. For 500, centring would give a top of 120 -
    // 65 = 55, above the window, so the panel is held at 120. For 900 it gives 120 + 135 = 255.
    // Window frames are left out of these sums.
    for (const int height : { 500, 900 }) {
        SCOPED_TRACE(height);
        QWidget owner;
        owner.setGeometry(300, 120, 1000, height);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        // Declared after the owner window, so it is destroyed before it in each round.
        SendGiftRoomWidgetController c(joinedGiftRoom(RoomId::fromTableId(8)), store, &owner);
        c.show(1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(c)));
        const QRect panel = frame(c)->frameGeometry();
        const QRect window = owner.frameGeometry();
        EXPECT_GE(panel.top(), window.top());
        // Halving odd and even widths can differ by a pixel, hence the tolerance.
        EXPECT_LE(std::abs(panel.center().x() - window.center().x()), 1);
        if (panel.height() < window.height())
            EXPECT_LE(std::abs(panel.center().y() - window.center().y()), 1);
        else
            EXPECT_EQ(panel.top(), window.top());
        emit c.panel()->closeButtonClicked();
    }
    diduda::base::overrideAvailableArea(std::nullopt);
}

TEST_F(SendGiftRoomWidgetControllerTest, ReattachingKeepsAnOpenPanelAndItsRecipients)
{
    SendGiftRoomWidgetController c(joinedGiftRoom(RoomId::fromTableId(8)), store, &parentWindow);
    // Re-attaching a panel that was never opened must not make it appear.
    c.updateParentWindow();
    EXPECT_FALSE(frame(c)->isVisible());
    c.show(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(c)));
    // User 99 is not in the room and is dropped, so 2 of the 3 ids remain selected.
    c.panel()->selectUsers({ 11, 12, 99 });
    EXPECT_EQ(c.panel()->selectedUserIds().size(), 2);
    c.updateParentWindow();
    EXPECT_TRUE(frame(c)->isVisible());
    QVector<int> kept = c.panel()->selectedUserIds();
    // Sorted because the test checks which users are kept, not the order in which the panel
    // returns them.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (QVector<int> { 11, 12 }));
}

TEST_F(SendGiftRoomWidgetControllerTest, LosingTheRoomConnectionClosesThePanel)
{
    // Kept in a variable so that the test can emit the session's signal itself.
    auto session = joinedGiftRoom(RoomId::fromTableId(8));
    SendGiftRoomWidgetController c(session, store, &parentWindow);
    c.show(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(c)));
    emit session->connectionLost();
    EXPECT_FALSE(frame(c)->isVisible());
    // The loss closes the panel but does not disable the controller: the next show() opens it
    // again.
    c.show(0);
    EXPECT_TRUE(frame(c)->isVisible());
}

} // namespace
