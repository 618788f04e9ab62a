#pragma once

#include "core/rooms/Id.h"

#include <QSize>
#include <QString>

// URLs of the application's own schemes, by which pages and players ask for pictures the client
// holds: "achievements", "gifts" and "resources".
namespace core::network::schemes {

// achievements://achievement?level=N; empty for level 0.
QString achievementLevelUrl(int level);
// resources://gift?giftId=N&size=S (S a picture size code).
QString giftUrl(int giftId, int sizeCode);
// resources://gift_animation?giftId=N
QString giftAnimationUrl(int giftId);
// resources://room_member_flair?flairIconName=NAME, written for an empty name too.
QString roomMemberFlairUrl(const QString& flairIconName);
// resources://room_member_profile?groupId=G&tableId=T&roomMemberId=U&width=W&height=H; absent parts 0.
QString roomMemberProfileUrl(const rooms::Id& roomId, int userId, const QSize& size);

} // namespace core::network::schemes
