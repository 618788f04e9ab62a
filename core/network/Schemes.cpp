/*
 * Builds the picture addresses that pages use and reads them back. Builders go through schemeUrl
 * and numbers are read through queryNumber; both sides share the host constants, while the query
 * keys are spelled out on each side and have to agree. The readers for resource addresses do not
 * check the host themselves, so a caller tests the kind first; those for achievement and gift icon
 * addresses check the scheme.
 */
#include "core/network/Schemes.h"

#include <QUrlQuery>

namespace core::network::schemes {

namespace {

// Hosts have to be lower case here: QUrl lower-cases the host it returns, and isResourceOf
// compares exactly.
const QString achievementHost = QStringLiteral("achievement");
const QString giftIconHost = QStringLiteral("gift_icon");
const QString giftHost = QStringLiteral("gift");
const QString giftAnimationHost = QStringLiteral("gift_animation");
const QString myFlairHost = QStringLiteral("my_flair_picture");
const QString myProfileHost = QStringLiteral("my_profile_picture");
const QString zulFlairHost = QStringLiteral("zul_flair_picture");
const QString zulProfileHost = QStringLiteral("zul_profile_picture");
const QString memberFlairHost = QStringLiteral("room_member_flair");
const QString memberProfileHost = QStringLiteral("room_member_profile");

QString schemeUrl(const QString& scheme, const QString& host, const QList<QPair<QString, QString>>& items)
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host, QUrl::DecodedMode);
    // Without items the address has no "?" at all, as for my_flair_picture; with them
    // giftIconUrl(7) ends in gift_icon?gift_id=7.
    if (!items.isEmpty()) {
        QUrlQuery query;
        query.setQueryItems(items);
        url.setQuery(query);
    }
    return url.toString();
}

QString number(int value)
{
    return QString::number(value);
}

bool isResourceOf(const QUrl& url, const QString& host)
{
    return url.scheme() == resourcesScheme() && url.host() == host;
}

// The base-10 integer of a query item; 0 and false when absent or not a number.
int queryNumber(const QUrl& url, const QString& key, bool* ok)
{
    const QUrlQuery query(url.query());
    // `ok` must not be null. "width=0" gives 0 and true, while "width=abc" or a number beyond int
    // gives 0 and false, so only `ok` tells a real zero from a failure.
    const int value = query.queryItemValue(key).toInt(ok, 10);
    return *ok ? value : 0;
}

bool isPictureSide(int side)
{
    // Both bounds are included; without the upper one an address could ask for a picture of any
    // size.
    return side >= 1 && side <= maxPictureSide;
}

// Width, then height, stopping at the first failure; a size out of bounds is a failure too.
bool readPictureSize(const QUrl& url, QSize* size)
{
    // `*size` is written only on success: width=64 with height=0 leaves it as it was.
    bool ok = false;
    const int width = queryNumber(url, QStringLiteral("width"), &ok);
    if (!ok)
        return false;
    const int height = queryNumber(url, QStringLiteral("height"), &ok);
    if (!ok || !isPictureSide(width) || !isPictureSide(height))
        return false;
    *size = QSize(width, height);
    return true;
}

} // namespace

QString achievementsScheme()
{
    return QStringLiteral("achievements");
}

QString giftsScheme()
{
    return QStringLiteral("gifts");
}

QString resourcesScheme()
{
    return QStringLiteral("resources");
}

QString achievementUrl(int level)
{
    return achievementLevelUrl(level);
}

QString achievementLevelUrl(int level)
{
    if (level == 0)
        return {};
    return schemeUrl(achievementsScheme(), achievementHost, { { QStringLiteral("level"), number(level) } });
}

QString giftIconUrl(int giftId)
{
    // giftIdFromGiftIconUrl returns 0 for a failure, so an address with id 0 could not be told
    // from a bad one.
    if (giftId == 0)
        return {};
    return schemeUrl(giftsScheme(), giftIconHost, { { QStringLiteral("gift_id"), number(giftId) } });
}

QString giftUrl(int giftId, int sizeCode)
{
    // The key is giftId here but gift_id in giftIconUrl, and each reader looks only for its own
    // spelling.
    return schemeUrl(resourcesScheme(), giftHost,
        { { QStringLiteral("giftId"), number(giftId) }, { QStringLiteral("size"), number(sizeCode) } });
}

QString giftAnimationUrl(int giftId)
{
    return schemeUrl(resourcesScheme(), giftAnimationHost, { { QStringLiteral("giftId"), number(giftId) } });
}

QString myFlairPictureUrl()
{
    return schemeUrl(resourcesScheme(), myFlairHost, {});
}

QString myProfilePictureUrl(const QSize& size)
{
    // The size is not checked here: a default QSize writes -1 for both sides, and readPictureSize
    // refuses it.
    return schemeUrl(resourcesScheme(), myProfileHost,
        { { QStringLiteral("width"), number(size.width()) }, { QStringLiteral("height"), number(size.height()) } });
}

QString zulFlairPictureUrl(int userId)
{
    return schemeUrl(resourcesScheme(), zulFlairHost, { { QStringLiteral("userId"), number(userId) } });
}

QString zulProfilePictureUrl(int userId, const QSize& size)
{
    return schemeUrl(resourcesScheme(), zulProfileHost,
        { { QStringLiteral("userId"), number(userId) }, { QStringLiteral("width"), number(size.width()) },
            { QStringLiteral("height"), number(size.height()) } });
}

QString roomMemberFlairUrl(const QString& flairIconName)
{
    // "flairIconName=" also for no name: a null value would drop the "=".
    return schemeUrl(resourcesScheme(), memberFlairHost,
        { { QStringLiteral("flairIconName"), flairIconName.isNull() ? QStringLiteral("") : flairIconName } });
}

QString roomMemberProfileUrl(const rooms::Id& roomId, int userId, const QSize& size)
{
    // Both ids are always written, with 0 for the one that is not set, because the reader fails
    // when either key is absent. A room with group id 5 and no table id gives groupId=5&tableId=0.
    return schemeUrl(resourcesScheme(), memberProfileHost,
        { { QStringLiteral("groupId"), number(roomId.hasGroupId() ? roomId.groupId() : 0) },
            { QStringLiteral("tableId"), number(roomId.hasTableId() ? roomId.tableId() : 0) },
            { QStringLiteral("roomMemberId"), number(userId) }, { QStringLiteral("width"), number(size.width()) },
            { QStringLiteral("height"), number(size.height()) } });
}

bool isAchievementUrl(const QUrl& url)
{
    // Only the scheme counts, so the host may be anything.
    return url.scheme() == achievementsScheme();
}

bool isGiftIconUrl(const QUrl& url)
{
    return url.scheme() == giftsScheme();
}

bool isGiftUrl(const QUrl& url)
{
    return isResourceOf(url, giftHost);
}

bool isGiftAnimationUrl(const QUrl& url)
{
    return isResourceOf(url, giftAnimationHost);
}

bool isMyFlairPictureUrl(const QUrl& url)
{
    return isResourceOf(url, myFlairHost);
}

bool isMyProfilePictureUrl(const QUrl& url)
{
    return isResourceOf(url, myProfileHost);
}

bool isZulFlairPictureUrl(const QUrl& url)
{
    return isResourceOf(url, zulFlairHost);
}

bool isZulProfilePictureUrl(const QUrl& url)
{
    return isResourceOf(url, zulProfileHost);
}

bool isRoomMemberFlairUrl(const QUrl& url)
{
    return isResourceOf(url, memberFlairHost);
}

bool isRoomMemberProfileUrl(const QUrl& url)
{
    return isResourceOf(url, memberProfileHost);
}

std::optional<int> achievementLevelFromUrl(const QUrl& url)
{
    if (!isAchievementUrl(url))
        return std::nullopt;
    bool ok = false;
    // The flag is not passed on: a missing level comes back as 0, not as nullopt.
    return queryNumber(url, QStringLiteral("level"), &ok);
}

int giftIdFromUrl(const QUrl& url)
{
    return giftIdFromGiftIconUrl(url);
}

int giftIdFromGiftIconUrl(const QUrl& url)
{
    // 0 stands for a foreign scheme as well as for an absent or unreadable id.
    if (!isGiftIconUrl(url))
        return 0;
    bool ok = false;
    return queryNumber(url, QStringLiteral("gift_id"), &ok);
}

int giftIdFromGiftAnimationUrl(const QUrl& url)
{
    bool ok = false;
    const int id = queryNumber(url, QStringLiteral("giftId"), &ok);
    // Failure is -1 because 0 is a value that giftAnimationUrl can write.
    return ok ? id : -1;
}

GiftUrlInfo parseGiftUrl(const QUrl& url)
{
    GiftUrlInfo info;
    bool ok = false;
    info.giftId = queryNumber(url, QStringLiteral("giftId"), &ok);
    // The second call overwrites `ok`, so it may only run after a good id; otherwise a readable
    // size would hide the failure.
    if (ok)
        info.size = queryNumber(url, QStringLiteral("size"), &ok);
    info.valid = ok;
    return info;
}

MyProfilePictureUrlInfo parseMyProfilePictureUrl(const QUrl& url)
{
    MyProfilePictureUrlInfo info;
    info.valid = readPictureSize(url, &info.size);
    return info;
}

ZulFlairPictureUrlInfo parseZulFlairPictureUrl(const QUrl& url)
{
    ZulFlairPictureUrlInfo info;
    info.userId = queryNumber(url, QStringLiteral("userId"), &info.valid);
    return info;
}

ZulProfilePictureUrlInfo parseZulProfilePictureUrl(const QUrl& url)
{
    ZulProfilePictureUrlInfo info;
    bool ok = false;
    info.userId = queryNumber(url, QStringLiteral("userId"), &ok);
    // A bad size leaves userId filled in but `valid` false.
    if (ok)
        info.valid = readPictureSize(url, &info.size);
    return info;
}

RoomMemberFlairUrlInfo parseRoomMemberFlairUrl(const QUrl& url)
{
    RoomMemberFlairUrlInfo info;
    info.flairIconName = QUrlQuery(url.query()).queryItemValue(QStringLiteral("flairIconName"));
    // Valid even without the key; the name is then empty.
    info.valid = true;
    return info;
}

RoomMemberProfileUrlInfo parseRoomMemberProfileUrl(const QUrl& url)
{
    RoomMemberProfileUrlInfo info;
    bool ok = false;
    const int groupId = queryNumber(url, QStringLiteral("groupId"), &ok);
    if (!ok)
        return info;
    const int tableId = queryNumber(url, QStringLiteral("tableId"), &ok);
    if (!ok)
        return info;
    // The group id wins: groupId=5&tableId=9 yields the room of group 5. Two zeros name no room.
    if (groupId != 0)
        info.roomId = rooms::Id::fromGroupId(groupId);
    else if (tableId != 0)
        info.roomId = rooms::Id::fromTableId(tableId);
    else
        return info;
    info.roomMemberId = queryNumber(url, QStringLiteral("roomMemberId"), &ok);
    // `valid` is assigned only here, after the room and the member id have been read, and takes
    // the outcome of the size.
    if (ok)
        info.valid = readPictureSize(url, &info.size);
    return info;
}

} // namespace core::network::schemes
