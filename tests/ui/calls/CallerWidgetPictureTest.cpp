// The caller card's placeholder picture fills its round frame on screens of any pixel ratio; its
// badge's tip names the caller without the controls of the nickname.

#include "ui/calls/CallWidget.h"

#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/PixmapWidget.h"

#include "support/OthersText.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// Builds the caller card and the call window around it, then inspects their inner parts, found by
// object name or type: picture size, badge position, and the texts made from a nickname. The
// display metrics are overridden through a free function and not through the card, so the fixture
// resets them after each ratio to keep them from reaching later tests.
class CallerWidgetPicture : public ::testing::TestWithParam<double>
{
protected:
    void TearDown() override { resetDisplayMetrics(); }
};

TEST_P(CallerWidgetPicture, PlaceholderFillsTheFrame)
{
    // Set before the card is constructed, so that the placeholder is made under the ratio being
    // tested.
    overrideDisplayMetrics(96, 96, GetParam());
    ui::calls::CallerWidget card;
    auto* avatar = card.findChild<ui::widgets::PixmapWidget*>(QStringLiteral("CallerWidget_Avatar"));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->size(), QSize(80, 80));
    // Sizes here are logical pixels. At ratio 2.0, 80 logical pixels are 160 device pixels, yet
    // the hint must stay 80 by 80; a hint taken from device pixels would fail.
    EXPECT_EQ(avatar->sizeHint(), avatar->size()) << "the placeholder's logical size";
}

// At 1.0 logical and device sizes are equal, so a mix-up of the two shows only at 2.0.
INSTANTIATE_TEST_SUITE_P(Ratios, CallerWidgetPicture, ::testing::Values(1.0, 2.0));

TEST(CallerWidgetBadge, TheTipShowsTheNicknameWithoutControls)
{
    ui::calls::CallerWidget card;
    // The level is set once, before the loop, so each later setNickname() has to refresh the tip
    // by itself.
    card.setAchievementLevel(4);
    auto* badge = card.findChild<ui::widgets::AchievementWidget*>();
    ASSERT_TRUE(badge);
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        card.setNickname(hostile.text);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            badge->toolTip(), QStringLiteral("%1 has reached achievement level 4!"), hostile.visible));
    }
}

// The caller's badges stand in the row before the nickname, as the card is laid out.
TEST(CallerWidgetBadge, TheBadgesStandBeforeTheNickname)
{
    auto* card = new ui::calls::CallerWidget;
    card->setAchievementLevel(3);
    card->setFlair(QStringLiteral("gold"));
    card->setNickname(QStringLiteral("bob"));
    auto* buttons = new ui::calls::CallWidgetButtons;
    buttons->setMode(ui::calls::CallWidgetButtons::Incoming);
    ui::calls::CallWidget window(card, buttons, true);
    window.setUserName(QStringLiteral("bob"));
    window.show();
    auto* badges = card->findChild<QWidget*>(QStringLiteral("CallerWidget_BadgeRow"));
    auto* name = card->findChild<diduda::PlainText*>(QStringLiteral("CallerWidget_Nickname"));
    ASSERT_TRUE(badges && name);
    // Positions mean something only after the layout has run, so this waits up to five seconds for
    // both parts to be visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return badges->isVisible() && name->isVisible(); }, 5000));
    // QRect::right() is left + width - 1: a badge row at x 10 with width 40 has right 49, and a
    // name starting at 50 passes.
    EXPECT_LE(badges->geometry().right(), name->geometry().left());
    EXPECT_FALSE(testsupport::saveShot(&window, QStringLiteral("incoming_with_badges")).isEmpty());
}

TEST(CallWidgetStatus, TheCallersNameShowsNoControlsAndKeepsItsOverrideInside)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        // The direction is a constructor argument, so each text gets a new window per direction;
        // the two differ in the sentence that surrounds the name.
        for (const bool incoming : { true, false }) {
            ui::calls::CallWidget call(
                new ui::calls::CallerWidget, new ui::calls::CallWidgetButtons, incoming);
            call.setUserName(hostile.text);
            auto* status = call.findChild<diduda::PlainText*>(QStringLiteral("CallWidget_Status"));
            ASSERT_TRUE(status);
            EXPECT_TRUE(testsupport::shownAsOthersText(status->text(),
                incoming ? QStringLiteral("%1 is calling you...") : QStringLiteral("Calling %1..."),
                hostile.visible));
        }
    }
}

} // namespace
