// Small shared helpers of the conversation windows and contact rows: the web application's page
// routes and the section title colours.

#include "ui/style/Presets.h"
#include "ui/widgets/FlutterPageRoute.h"

#include <gtest/gtest.h>

namespace {

struct PageRouteRow
{
    int kind;
    const char* route;
};

class FlutterPageRoutes : public ::testing::TestWithParam<PageRouteRow>
{
};

TEST_P(FlutterPageRoutes, NameTheirPage)
{
    EXPECT_EQ(ui::widgets::flutterPageRoute(GetParam().kind), QString::fromLatin1(GetParam().route));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FlutterPageRoutes,
    ::testing::Values(PageRouteRow { 0, "text_color" }, PageRouteRow { 1, "gift_store" },
        PageRouteRow { 2, "incoming_call" }, PageRouteRow { 3, "outgoing_call" }, PageRouteRow { 4, "rewards_page" },
        PageRouteRow { 5, "room_password" }, PageRouteRow { 6, "" }, PageRouteRow { -1, "" }));

TEST(SectionTitleColours, AreTranslucentBlacks)
{
    EXPECT_EQ(ui::style::primaryTextColor(), QColor(0, 0, 0, 204));
    EXPECT_EQ(ui::style::secondaryTextColor(), QColor(0, 0, 0, 153));
}

} // namespace
