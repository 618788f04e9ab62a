#pragma once

#include <QString>

namespace core::gifts {

// Where the gift and sticker store was opened from.
enum GiftStorePlacement : int {
    HeaderButton = 0,
    TextEditButton = 1,
    NicknameMenu = 2,
    ChatLog = 3,
    ChatLogPrivateUpsell = 4,
    ChatLogNonPrivateUpsell = 5,
    VideoOverlay = 6,
    StickerPopup = 7,
    NotificationBar = 8,
    PrivateButtonPanel = 9,
};

// The "ref" text of the store URLs; empty for a place without one.
QString giftStoreRefName(int placement);
// The analytics source of an opening: `roomFlag` 1 for stores about a room, 0 for the others;
// 49 (no source) where the table has none.
int giftStoreAnalyticsSource(int placement, int roomFlag);

} // namespace core::gifts
