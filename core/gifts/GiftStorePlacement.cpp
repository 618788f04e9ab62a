/*
 * Maps the place a gift store was opened from to its URL text and analytics number, through one
 * constant table.
 */
#include "core/gifts/GiftStorePlacement.h"

namespace core::gifts {

namespace {

constexpr int noAnalyticsSource = 49;

struct PlacementRow
{
    int placement;
    const char* ref;
    int roomSource;
    int otherSource;
};

// 49 in a source column means the place has none for that case; 0, as in row 2, is a real source
// and no sign of absence.
constexpr PlacementRow placementRows[] = {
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
};

// Returns null for a placement outside the table, which both callers must handle.
const PlacementRow* placementRow(int placement)
{
    for (const PlacementRow& row : placementRows) {
        if (row.placement == placement)
            return &row;
    }
    return nullptr;
}

} // namespace

QString giftStoreRefName(int placement)
{
    const PlacementRow* row = placementRow(placement);
    return row ? QString::fromLatin1(row->ref) : QString();
}

int giftStoreAnalyticsSource(int placement, int roomFlag)
{
    const PlacementRow* row = placementRow(placement);
    if (!row || (roomFlag != 0 && roomFlag != 1))
        return noAnalyticsSource;
    // Placement 0 gives 10 with flag 1 and 17 with flag 0.
    return roomFlag == 1 ? row->roomSource : row->otherSource;
}

} // namespace core::gifts
