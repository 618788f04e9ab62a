#include "core/gifts/GiftStorePlacement.h"

#include <gtest/gtest.h>

namespace giftstoreplacementtest {

TEST(GiftStorePlacementTest, RefNamesAndAnalyticsSources)
{
    const struct
    {
        int placement;
        const char* ref;
        int roomSource;
        int otherSource;
    } rows[] = {
        { 0, "kvvgbtnheader", 10, 17 },
        { 1, "kvvgbtntextedit", 11, 18 },
        { 2, "kvvgnickmenu", 0, 19 },
        { 3, "kvvgchatlog", 12, 20 },
        { 4, "kvvgchatlogprivupsell", 49, 22 },
        { 5, "kvvgchatlognonprivupsell", 49, 21 },
        { 6, "kvvgvidoverlay", 13, 49 },
        { 7, "kvvgstickerpopup", 14, 14 },
        { 8, "kvvgnotifbar", 15, 15 },
        { 9, "kvvgprivatebuttonpanel", 16, 49 },
        { 10, "", 7, 7 },
        { 11, "", 49, 49 },
        { -1, "", 49, 49 },
        { 12, "", 49, 49 },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(core::gifts::giftStoreRefName(row.placement), QString::fromLatin1(row.ref)) << row.placement;
        EXPECT_EQ(core::gifts::giftStoreAnalyticsSource(row.placement, 1), row.roomSource) << row.placement;
        EXPECT_EQ(core::gifts::giftStoreAnalyticsSource(row.placement, 0), row.otherSource) << row.placement;
    }
    EXPECT_EQ(core::gifts::giftStoreAnalyticsSource(0, 2), 49);
}

} // namespace giftstoreplacementtest
