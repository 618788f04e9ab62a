// The chat log's floating buttons as the controller drives them: hidden at first, texts from the
// counts, the new-messages button centred near the top, clicks relayed.

#include "ui/chatlog/OverlayButtonControllers.h"
#include "ui/chatlog/OverlayButtons.h"

#include "duzi/display/DisplayScale.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

using namespace ui::chatlog;

// Pins the display metrics at 96, 96 and 1.0 for each test, so the pixel positions checked below
// do not depend on the machine, and resets them afterwards so that later tests do not inherit the
// override.
class OverlayButtonControllersTest : public ::testing::Test
{
protected:
    void SetUp() override { overrideDisplayMetrics(96, 96, 1.0); }
    void TearDown() override { resetDisplayMetrics(); }
};

TEST_F(OverlayButtonControllersTest, CountsPlacesAndClicks)
{
    QWidget list;
    // The list is declared before the controllers, so it outlives them; its width is what the
    // centring is worked out from.
    list.resize(600, 400);
    NavigateToNextMentionButtonController mention(&list);
    ScrollToNewMessagesButtonController newMessages(&list);
    ScrollToPresentButtonController present(&list);
    auto* newButton = list.findChild<ChatlogScrollToNewMessagesButton*>();
    ASSERT_TRUE(newButton);
    list.show();
    EXPECT_FALSE(mention.button()->isVisible());
    EXPECT_FALSE(newButton->isVisible());
    EXPECT_FALSE(present.button()->isVisible());

    mention.setMentionsCount(2);
    EXPECT_EQ(mention.button()->text(), "@2");
    newMessages.setNewMessagesCount(120);
    EXPECT_EQ(newButton->text(), "99+ new messages");
    newMessages.setVisible(true);
    newMessages.setNewMessagesCount(12);
    EXPECT_EQ(newButton->text(), "12 new messages");
    // Polls, because the place may settle on a later turn of the event loop. A button 160 wide
    // would sit at (600 - 160) / 2 = 220.
    QTRY_COMPARE(newButton->x(), (600 - newButton->width()) / 2);
    EXPECT_EQ(newButton->y(), 20);
    list.resize(800, 400);
    // No polling here: the visible list gets its resize event inside resize(), and the button must
    // have moved by the time that returns.
    EXPECT_EQ(newButton->x(), (800 - newButton->width()) / 2);

    QSignalSpy scroll(&newMessages, &ScrollToNewMessagesButtonController::scrollButtonClicked);
    QSignalSpy navigate(&mention, &NavigateToNextMentionButtonController::navigateButtonClicked);
    QSignalSpy back(&present, &ScrollToPresentButtonController::buttonClicked);
    mention.setVisible(true);
    present.setVisible(true);
    // The buttons' signals are emitted directly, so this checks the relaying alone, without mouse
    // positions.
    emit mention.button()->clicked();
    emit newButton->clicked();
    emit present.button()->clicked();
    EXPECT_EQ(navigate.count(), 1);
    EXPECT_EQ(scroll.count(), 1);
    EXPECT_EQ(back.count(), 1);
    QSignalSpy closed(&mention, &NavigateToNextMentionButtonController::closeButtonClicked);
    emit mention.button()->closeButtonClicked();
    EXPECT_EQ(closed.count(), 1);
}

} // namespace
