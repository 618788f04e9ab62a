// The caller card's placeholder picture fills its round frame on screens of any pixel ratio; its
// badge's tip names the caller without the controls of the nickname.

#include "ui/calls/CallWidget.h"

#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/PixmapWidget.h"

#include "support/OthersText.h"

#include <gtest/gtest.h>

namespace {

class CallerWidgetPicture : public ::testing::TestWithParam<double>
{
protected:
    void TearDown() override { resetDisplayMetrics(); }
};

TEST_P(CallerWidgetPicture, PlaceholderFillsTheFrame)
{
    overrideDisplayMetrics(96, 96, GetParam());
    ui::calls::CallerWidget card;
    auto* avatar = card.findChild<ui::widgets::PixmapWidget*>(QStringLiteral("CallerWidget_Avatar"));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->size(), QSize(80, 80));
    EXPECT_EQ(avatar->sizeHint(), avatar->size()) << "the placeholder's logical size";
}

INSTANTIATE_TEST_SUITE_P(Ratios, CallerWidgetPicture, ::testing::Values(1.0, 2.0));

TEST(CallerWidgetBadge, TheTipShowsTheNicknameWithoutControls)
{
    ui::calls::CallerWidget card;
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

TEST(CallWidgetStatus, TheCallersNameShowsNoControlsAndKeepsItsOverrideInside)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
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
