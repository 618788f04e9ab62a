#pragma once

#include "core/rooms/Id.h"

#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>

// URLs of the application's own schemes, by which pages and players ask for pictures the client
// holds: "achievements", "gifts" and "resources".
namespace core::network::schemes {

QString achievementsScheme();
QString giftsScheme();
QString resourcesScheme();

// Pictures asked through these URLs are at most this many logical pixels a side: a page asking
// for more would make the client allocate without bound.
constexpr int maxPictureSide = 1024;

// achievements://achievement?level=N; empty for level 0. Two names for one address: the icon
// readers' and the pages'.
QString achievementUrl(int level);
QString achievementLevelUrl(int level);
// gifts://gift_icon?gift_id=N; empty for id 0.
QString giftIconUrl(int giftId);
// resources://gift?giftId=N&size=S (S a picture size code).
QString giftUrl(int giftId, int sizeCode);
// resources://gift_animation?giftId=N
QString giftAnimationUrl(int giftId);
// resources://my_flair_picture
QString myFlairPictureUrl();
// resources://my_profile_picture?width=W&height=H
QString myProfilePictureUrl(const QSize& size);
// resources://zul_flair_picture?userId=U
QString zulFlairPictureUrl(int userId);
// resources://zul_profile_picture?userId=U&width=W&height=H
QString zulProfilePictureUrl(int userId, const QSize& size);
// resources://room_member_flair?flairIconName=NAME, written for an empty name too.
QString roomMemberFlairUrl(const QString& flairIconName);
// resources://room_member_profile?groupId=G&tableId=T&roomMemberId=U&width=W&height=H; absent parts 0.
QString roomMemberProfileUrl(const rooms::Id& roomId, int userId, const QSize& size);

bool isAchievementUrl(const QUrl& url);
bool isGiftIconUrl(const QUrl& url);
bool isGiftUrl(const QUrl& url);
bool isGiftAnimationUrl(const QUrl& url);
bool isMyFlairPictureUrl(const QUrl& url);
bool isMyProfilePictureUrl(const QUrl& url);
bool isZulFlairPictureUrl(const QUrl& url);
bool isZulProfilePictureUrl(const QUrl& url);
bool isRoomMemberFlairUrl(const QUrl& url);
bool isRoomMemberProfileUrl(const QUrl& url);

struct GiftUrlInfo
{
    int giftId = -1;
    int size = 999999;
    bool valid = false;
};

struct MyProfilePictureUrlInfo
{
    QSize size;
    bool valid = false;
};

struct ZulFlairPictureUrlInfo
{
    int userId = -1;
    bool valid = false;
};

struct ZulProfilePictureUrlInfo
{
    int userId = -1;
    QSize size;
    bool valid = false;
};

struct RoomMemberFlairUrlInfo
{
    QString flairIconName;
    bool valid = false;
};

struct RoomMemberProfileUrlInfo
{
    rooms::Id roomId;
    int roomMemberId = -1;
    QSize size;
    bool valid = false;
};

// Empty for another scheme; else "level", 0 when absent or not a number.
std::optional<int> achievementLevelFromUrl(const QUrl& url);
// "gift_id" of a "gifts" URL (0 when absent or not a number); 0 for another scheme.
int giftIdFromUrl(const QUrl& url);
int giftIdFromGiftIconUrl(const QUrl& url);
// "giftId"; -1 when absent or not a number.
int giftIdFromGiftAnimationUrl(const QUrl& url);
// Sizes outside 1..maxPictureSide leave a record not valid.
GiftUrlInfo parseGiftUrl(const QUrl& url);
MyProfilePictureUrlInfo parseMyProfilePictureUrl(const QUrl& url);
ZulFlairPictureUrlInfo parseZulFlairPictureUrl(const QUrl& url);
ZulProfilePictureUrlInfo parseZulProfilePictureUrl(const QUrl& url);
RoomMemberFlairUrlInfo parseRoomMemberFlairUrl(const QUrl& url);
RoomMemberProfileUrlInfo parseRoomMemberProfileUrl(const QUrl& url);

} // namespace core::network::schemes
