// The two muted notices of a room window: one per kind, centred on the room's screen, plain text.

#include "ui/rooms/muted/MutedNotificationController.h"
#include "ui/rooms/muted/MutedNotificationWidget.h"

#include "support/OthersText.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>

#include <memory>

namespace {

using ui::rooms::MutedNotificationController;
using ui::rooms::MutedNotificationWidget;

// The tests show, replace and hide the two kinds of muted notice through a controller and count
// the visible notices among all top-level widgets of the application. The count first delivers
// pending deferred deletions, so a closed notice is really gone when it returns, and pointer
// checks placed after it depend on that. Because the count spans the application, a notice left
// open by one test would disturb the next.
int openMutedNotices()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<MutedNotificationWidget*>(w) && w->isVisible())
            ++n;
    return n;
}

TEST(MutedNotificationControllerTest, KindsAreIndependentAndCentred)
{
    QWidget room;
    room.resize(300, 200);
    MutedNotificationController controller(&room);
    controller.hideMutedByAdminNotification(); // none shown: nothing happens
    EXPECT_EQ(openMutedNotices(), 0);

    controller.showTalkingWhileMutedNotification(QStringLiteral("Lounge"));
    controller.showMutedByAdminNotification(QStringLiteral("Lounge"));
    ASSERT_NE(controller.talkingWhileMutedNotification(), nullptr);
    ASSERT_NE(controller.mutedByAdminNotification(), nullptr);
    EXPECT_EQ(controller.talkingWhileMutedNotification()->message(),
        QStringLiteral("You are muted in the Lounge. Click on the microphone icon to unmute yourself."));
    EXPECT_EQ(controller.mutedByAdminNotification()->message(),
        QStringLiteral("The Admin has muted you in the Lounge."));
    // The room is never shown, but its screen still decides the place. Integer centres round, so a
    // correctly centred notice may be one pixel off.
    const QPoint centre = room.screen()->availableGeometry().center();
    const QRect placed = controller.mutedByAdminNotification()->geometry();
    EXPECT_LE((placed.center() - centre).manhattanLength(), 1);
    EXPECT_EQ(openMutedNotices(), 2);
    testsupport::saveShot(
        controller.mutedByAdminNotification(), QStringLiteral("room_muted_by_admin_notice"));

    // The pointer of the hidden kind turns null while the other kind keeps its notice.
    controller.hideMutedByAdminNotification();
    EXPECT_EQ(openMutedNotices(), 1);
    EXPECT_EQ(controller.mutedByAdminNotification(), nullptr);
    EXPECT_NE(controller.talkingWhileMutedNotification(), nullptr);
}

// The room's name in the notice: the label draws controls as boxes, and an override in the name
// would turn the words after it.
TEST(MutedNotificationControllerTest, TheRoomsNameShowsNoControlsAndKeepsItsOverrideInside)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        // The widget is built directly and never shown, since only its message matters here. The
        // visible field of each sample is the form in which the name must appear inside the
        // sentence.
        MutedNotificationWidget notice(nullptr, MutedNotificationWidget::MutedByAdmin);
        notice.setRoomName(hostile.text);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            notice.message(), QStringLiteral("The Admin has muted you in the %1."), hostile.visible));
    }
}

TEST(MutedNotificationControllerTest, SecondNoticeOfAKindReplacesTheFirst)
{
    MutedNotificationController controller(nullptr); // no room widget: the primary screen
    controller.showTalkingWhileMutedNotification(QStringLiteral("<b>X</b>"));
    // QPointer turns null when the widget is destroyed, which tells a deleted first notice from
    // one merely hidden.
    QPointer<MutedNotificationWidget> first = controller.talkingWhileMutedNotification();
    controller.showTalkingWhileMutedNotification(QStringLiteral("Lounge"));
    // This call comes before the null check on purpose: it delivers the deferred deletion of the
    // first notice.
    EXPECT_EQ(openMutedNotices(), 1);
    EXPECT_TRUE(first.isNull());
    controller.hideTalkingWhileMutedNotification();
    EXPECT_EQ(openMutedNotices(), 0);
}

TEST(MutedNotificationControllerTest, DestroyingTheControllerClosesItsNotices)
{
    auto controller = std::make_unique<MutedNotificationController>(nullptr);
    controller->showTalkingWhileMutedNotification(QStringLiteral("Lounge"));
    controller->showMutedByAdminNotification(QStringLiteral("Lounge"));
    EXPECT_EQ(openMutedNotices(), 2);
    // Neither notice is hidden beforehand, so the drop from 2 to 0 comes from the destructor
    // alone.
    controller.reset();
    EXPECT_EQ(openMutedNotices(), 0);
}

} // namespace
