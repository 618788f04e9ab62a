// Followed, administered and recently visited rooms, unread counts and notification levels:
// the requests as bytes, the events through the wrapper road.

#include "tests/data/gateway/GatewayHarness.h"

#include "domain/gateway/RoomListRecords.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/TestNames.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace gatewaytest;
using brevont::data::BvlibGateway;
using brevont::domain::RoomFollowerChangedData;
using brevont::domain::RoomId;
using brevont::domain::RoomInfoModel;
using brevont::domain::RoomNotificationLevel;
using brevont::domain::RoomUnreadInfo;
using brevont::domain::RoomUpdateNotificationLevelData;
using testsupport::unhex;

namespace {

// Exact form of a room id: which numbers it holds, e.g. "t5", "p7", "g3 t4".
std::string roomIdText(const RoomId& id)
{
    std::string out;
    auto add = [&out](const char* tag, int value) {
        if (!out.empty())
            out += ' ';
        out += tag + std::to_string(value);
    };
    if (id.hasGroupId())
        add("g", id.groupId());
    if (id.hasTableId())
        add("t", id.tableId());
    if (id.hasPrivateId())
        add("p", id.privateId());
    return out;
}

// The members this area fills, in one line, so that a wrong or extra member shows at once.
std::string roomInfoText(const RoomInfoModel& r)
{
    std::string out = roomIdText(r.id) + " name='" + r.name.toStdString()
        + "' owner=" + numberOrNone(r.ownerUid) + " nick='" + r.ownerNick.toStdString()
        + "' pic=" + quotedOrNone(r.profilePictureName) + " rating=" + std::to_string(r.rating)
        + " level=" + std::to_string(r.notificationLevel) + " token=" + quotedOrNone(r.joinToken)
        + (r.locked ? " locked" : "");
    if (r.lastVisited.isValid())
        out += " visited=" + std::to_string(r.lastVisited.toMSecsSinceEpoch());
    return out;
}

std::vector<std::string> roomsText(const QVariant& arg)
{
    std::vector<std::string> out;
    for (const RoomInfoModel& r : arg.value<QVector<RoomInfoModel>>())
        out.push_back(roomInfoText(r));
    return out;
}

// Members that no list of this area may touch stay at their defaults.
void expectUntouched(const RoomInfoModel& r)
{
    EXPECT_FALSE(r.nameColor.isValid());
    EXPECT_EQ(r.memberCount + r.publisherCount + r.followerCount + r.unreadCount + r.achievementLevel
            + r.category + r.subcategory + r.subscription,
        0);
    EXPECT_FALSE(r.hasMentions || r.online || r.followedByMe || r.administered || r.hasNameColor
        || r.speakersRestricted);
    EXPECT_TRUE(r.lastActive.isNull());
    EXPECT_TRUE(r.tags.empty());
}

GroupFavorite favorite(int id, const char* name, const char* kind)
{
    GroupFavorite f;
    f.set_id(id);
    f.set_group_name(name);
    if (kind)
        f.set_group_kind(kind);
    return f;
}

std::string favorites(const std::vector<GroupFavorite>& list)
{
    SvrGroupFavoritesList m;
    for (const GroupFavorite& f : list)
        *m.add_favorites() = f;
    return eventBytes(m, Svr_GroupFavoritesList);
}

SvrGroupRecentlyVisited publicVisit(
    int tableId, const char* name, const char* rating, std::optional<qint64> at)
{
    SvrGroupRecentlyVisited v;
    v.set_table_id(tableId);
    v.set_group_name(name);
    v.set_rating(rating);
    if (at)
        v.set_visited_at(*at);
    return v;
}

std::string publicVisits(const std::vector<SvrGroupRecentlyVisited>& list)
{
    SvrGetGroupRecentlyVisited m;
    for (const SvrGroupRecentlyVisited& v : list)
        *m.add_rooms() = v;
    return eventBytes(m, Svr_GetGroupRecentlyVisited);
}

SvrPrivateGroupRecentlyVisited privateVisit(int privateId, const char* name, const char* token)
{
    SvrPrivateGroupRecentlyVisited v;
    v.set_private_id(privateId);
    v.set_group_name(name);
    v.set_join_token(token);
    return v;
}

std::string privateVisits(const std::vector<SvrPrivateGroupRecentlyVisited>& list)
{
    SvrGetPrivateGroupRecentlyVisited m;
    for (const SvrPrivateGroupRecentlyVisited& v : list)
        *m.add_rooms() = v;
    return eventBytes(m, Svr_GetPrivateGroupRecentlyVisited);
}

SvrGroupIAdmin administered(int id, const char* name, const char* kind)
{
    SvrGroupIAdmin g;
    g.set_id(id);
    g.set_group_name(name);
    if (kind)
        g.set_admin_kind(kind);
    return g;
}

std::string administeredList(const std::vector<SvrGroupIAdmin>& list)
{
    SvrGroupsIAdminList m;
    for (const SvrGroupIAdmin& g : list)
        *m.add_groups() = g;
    return eventBytes(m, Svr_GroupsIAdminList);
}

std::string myInfoWithRooms(int uid, const char* nickname)
{
    SvrMyInfoUpdate m;
    m.set_is_update(false);
    m.set_uid(uid);
    if (nickname)
        m.set_nickname(nickname);
    return eventBytes(m, Svr_MyInfoUpdate);
}

RoomUnreadCount unread(int id, bool isPrivate, int count, const char* mention, const char* conditional)
{
    RoomUnreadCount c;
    c.mutable_room_id()->set_id(id);
    if (isPrivate)
        c.mutable_room_id()->set_visibility(RoomID::Private);
    c.set_unread_count(count);
    if (mention)
        c.set_has_mentions(mention);
    if (conditional)
        c.set_has_admin_mentions(conditional);
    return c;
}

std::string unreadCounts(
    std::optional<SvrRoomUnreadCountChanged::ChangeKind> kind, const std::vector<RoomUnreadCount>& list)
{
    SvrRoomUnreadCountChanged m;
    for (const RoomUnreadCount& c : list)
        *m.add_unread_counts() = c;
    if (kind)
        m.set_change_kind(*kind);
    return eventBytes(m, Svr_RoomUnreadCountChanged);
}

std::string unreadText(const RoomUnreadInfo& u)
{
    return roomIdText(u.roomId) + " n=" + std::to_string(u.unreadCount) + (u.hasMention ? " mention" : "")
        + (u.hasConditionalMention ? " conditional" : "");
}

std::vector<std::string> unreadsText(const QVariant& arg)
{
    std::vector<std::string> out;
    for (const RoomUnreadInfo& u : arg.value<QVector<RoomUnreadInfo>>())
        out.push_back(unreadText(u));
    return out;
}

std::string levelAnswer(std::optional<int> tableId, const char* token,
    std::optional<GroupNotificationLevel> level, const char* error)
{
    SvrGroupUpdateNotificationLevel m;
    if (tableId)
        m.set_table_id(*tableId);
    if (token)
        m.set_join_token(token);
    if (level)
        m.set_notification_level(*level);
    if (error)
        m.set_error_text(error);
    return eventBytes(m, Svr_GroupUpdateNotificationLevel);
}

std::string levelText(const RoomUpdateNotificationLevelData& d)
{
    return "table=" + numberOrNone(d.tableId) + " token=" + quotedOrNone(d.joinToken) + " error="
        + quotedOrNone(d.errorMessage) + " level=" + (d.level ? std::to_string(int(*d.level)) : "none");
}

// A favourite whose notification level is 5, a number the enumeration does not declare.
std::string favouriteWithUndeclaredLevel()
{
    GroupFavorite f;
    const std::string bytes = favorite(3, "Odd", "").SerializeAsString() + std::string("\x50\x05", 2);
    EXPECT_TRUE(f.ParseFromString(bytes));
    return favorites({ f });
}

const QList<QByteArray> none;

std::vector<InboundRow> roomListRows()
{
    std::vector<InboundRow> rows;

    // ---- followed rooms
    {
        GroupFavorite priv = favorite(71, "Den \xC3\xA9t\xC3\xA9", "FP");
        priv.set_rating("A");
        priv.set_join_token("tok-71");
        priv.set_owner_nickname("Owner");
        priv.set_locked(true);
        priv.set_image_name("den.png");
        priv.set_notification_level(GroupNotificationLevel_All);
        priv.set_int_9(99);
        GroupFavorite pub = favorite(5, "Lobby", "FB");
        pub.set_rating("R");
        pub.set_join_token("ignored");
        pub.set_notification_level(GroupNotificationLevel_Mention_Only);
        GroupFavorite bare = favorite(6, "Bare", nullptr);
        rows.push_back({ "followed rooms: private, public and bare elements in order", Svr_GroupFavoritesList,
            favorites({ priv, pub, bare }), { "followedRoomsReceived" }, [](const QVector<Emission>& e) {
                const std::vector<std::string> expected {
                    "p71 name='Den \xC3\xA9t\xC3\xA9' owner=none nick='Owner' pic='den.png' rating=2 level=2 "
                    "token='tok-71' locked",
                    "t5 name='Lobby' owner=none nick='' pic='' rating=1 level=1 token=none",
                    "t6 name='Bare' owner=none nick='' pic='' rating=0 level=0 token=none",
                };
                EXPECT_EQ(roomsText(e[0].args[0]), expected);
                for (const RoomInfoModel& r : e[0].args[0].value<QVector<RoomInfoModel>>()) {
                    expectUntouched(r);
                    EXPECT_TRUE(r.lastVisited.isNull());
                }
            } });
    }
    rows.push_back(
        { "followed rooms: kind compared exactly (fp, FPX, empty are public)", Svr_GroupFavoritesList,
            favorites({ favorite(1, "a", "fp"), favorite(2, "b", "FPX"), favorite(3, "c", ""),
                favorite(4, "d", "FP") }),
            { "followedRoomsReceived" }, [](const QVector<Emission>& e) {
                const std::vector<std::string> expected {
                    "t1 name='a' owner=none nick='' pic='' rating=0 level=0 token=none",
                    "t2 name='b' owner=none nick='' pic='' rating=0 level=0 token=none",
                    "t3 name='c' owner=none nick='' pic='' rating=0 level=0 token=none",
                    "p4 name='d' owner=none nick='' pic='' rating=0 level=0 token=''",
                };
                EXPECT_EQ(roomsText(e[0].args[0]), expected);
            } });
    rows.push_back({ "followed rooms: rating letters are case-sensitive", Svr_GroupFavoritesList,
        [] {
            std::vector<GroupFavorite> list;
            int id = 0;
            for (const char* letter : { "A", "G", "R", "a", "r", "AA", "" }) {
                GroupFavorite f = favorite(++id, "x", nullptr);
                f.set_rating(letter);
                list.push_back(f);
            }
            return favorites(list);
        }(),
        { "followedRoomsReceived" },
        [](const QVector<Emission>& e) {
            std::vector<int> ratings;
            for (const RoomInfoModel& r : e[0].args[0].value<QVector<RoomInfoModel>>())
                ratings.push_back(r.rating);
            EXPECT_EQ(ratings, (std::vector<int> { 2, 0, 1, 0, 0, 0, 0 }));
        } });
    rows.push_back({ "followed rooms: an undeclared level reads as none", Svr_GroupFavoritesList,
        favouriteWithUndeclaredLevel(), { "followedRoomsReceived" }, [](const QVector<Emission>& e) {
            const auto rooms = e[0].args[0].value<QVector<RoomInfoModel>>();
            ASSERT_EQ(rooms.size(), 1);
            EXPECT_EQ(rooms[0].notificationLevel, int(RoomNotificationLevel::None));
        } });
    rows.push_back({ "followed rooms: an empty list is still reported", Svr_GroupFavoritesList, favorites({}),
        { "followedRoomsReceived" },
        [](const QVector<Emission>& e) { EXPECT_TRUE(roomsText(e[0].args[0]).empty()); } });
    // Field 2 holds a sub-message that ends inside its first field.
    rows.push_back({ "followed rooms: a malformed element drops the whole list", Svr_GroupFavoritesList,
        eventBytes(SvrMsg(), Svr_GroupFavoritesList) + std::string("\x12\x02\x12\x05", 4), none, nullptr });

    // ---- recently visited (the public half emits nothing; the two steps have tests of their own)
    rows.push_back({ "recently visited, public half: nothing emitted", Svr_GetGroupRecentlyVisited,
        publicVisits({ publicVisit(5, "Lobby", "G", 1700000000000) }), none, nullptr });
    {
        SvrPrivateGroupRecentlyVisited full = privateVisit(71, "Den", "tok-71");
        full.set_owner_nickname("Owner");
        full.set_owner_uid(4242);
        full.set_visited_at(1700000000123);
        full.set_int_7(3);
        rows.push_back({ "recently visited: public rooms first, then private ones",
            Svr_GetPrivateGroupRecentlyVisited, privateVisits({ full, privateVisit(72, "Nook", "tok-72") }),
            { "recentlyVisitedRoomsReceived" },
            [](const QVector<Emission>& e) {
                const std::vector<std::string> expected {
                    "t5 name='Lobby' owner=none nick='' pic=none rating=1 level=0 token=none "
                    "visited=1700000000000",
                    "t6 name='Hall' owner=none nick='' pic=none rating=0 level=0 token=none",
                    "p71 name='Den' owner=4242 nick='Owner' pic=none rating=0 level=0 token='tok-71' "
                    "visited=1700000000123",
                    "p72 name='Nook' owner=none nick='' pic=none rating=0 level=0 token='tok-72'",
                };
                EXPECT_EQ(roomsText(e[0].args[0]), expected);
                for (const RoomInfoModel& r : e[0].args[0].value<QVector<RoomInfoModel>>())
                    expectUntouched(r);
            },
            [](GatewayRig& rig) {
                rig.deliver(publicVisits({ publicVisit(5, "Lobby", "R", 1700000000000),
                    publicVisit(6, "Hall", "x", std::nullopt) }));
            } });
    }
    rows.push_back({ "recently visited: an empty private half alone reports an empty list",
        Svr_GetPrivateGroupRecentlyVisited, privateVisits({}), { "recentlyVisitedRoomsReceived" },
        [](const QVector<Emission>& e) { EXPECT_TRUE(roomsText(e[0].args[0]).empty()); } });
    {
        SvrGetPrivateGroupRecentlyVisited m;
        m.add_rooms()->set_group_name("no id, no token");
        m.set_type(Svr_GetPrivateGroupRecentlyVisited);
        rows.push_back({ "recently visited: an element missing a required field drops the list",
            Svr_GetPrivateGroupRecentlyVisited, m.SerializePartialAsString(), none, nullptr });
    }

    // ---- administered rooms (the own user arrives first)
    {
        SvrGroupIAdmin ob = administered(5, "Mine", "OB");
        ob.set_image_name("mine.png");
        ob.set_join_token("not-read");
        SvrGroupIAdmin op = administered(71, "Den", "OP");
        op.set_join_token("tok-71");
        op.set_int_6(8);
        rows.push_back({ "administered rooms: owned public, owned private, others", Svr_GroupsIAdminList,
            administeredList({ ob, op, administered(7, "Theirs", "BO"), administered(8, "B", "B"),
                administered(9, "Plain", nullptr) }),
            { "administeredRoomsReceived" },
            [](const QVector<Emission>& e) {
                const std::vector<std::string> expected {
                    "t5 name='Mine' owner=1001 nick='me' pic='mine.png' rating=0 level=0 token=none",
                    "p71 name='Den' owner=1001 nick='me' pic='' rating=0 level=0 token='tok-71'",
                    "t7 name='Theirs' owner=none nick='' pic='' rating=0 level=0 token=none",
                    "t8 name='B' owner=none nick='' pic='' rating=0 level=0 token=none",
                    "t9 name='Plain' owner=none nick='' pic='' rating=0 level=0 token=none",
                };
                EXPECT_EQ(roomsText(e[0].args[0]), expected);
                for (const RoomInfoModel& r : e[0].args[0].value<QVector<RoomInfoModel>>())
                    expectUntouched(r);
            },
            [](GatewayRig& rig) { rig.deliver(myInfoWithRooms(1001, "me")); } });
    }
    rows.push_back({ "administered rooms: before the own user is known, owned rooms have no owner",
        Svr_GroupsIAdminList, administeredList({ administered(5, "Mine", "OB") }),
        { "administeredRoomsReceived" }, [](const QVector<Emission>& e) {
            EXPECT_EQ(roomsText(e[0].args[0]),
                (std::vector<std::string> {
                    "t5 name='Mine' owner=none nick='' pic='' rating=0 level=0 token=none" }));
        } });
    rows.push_back({ "administered rooms: an own user without nickname gives an empty owner nickname",
        Svr_GroupsIAdminList, administeredList({ administered(5, "Mine", "OB") }),
        { "administeredRoomsReceived" },
        [](const QVector<Emission>& e) {
            EXPECT_EQ(roomsText(e[0].args[0]),
                (std::vector<std::string> {
                    "t5 name='Mine' owner=1001 nick='' pic='' rating=0 level=0 token=none" }));
        },
        [](GatewayRig& rig) { rig.deliver(myInfoWithRooms(1001, nullptr)); } });
    rows.push_back({ "administered rooms: an empty list is still reported", Svr_GroupsIAdminList,
        administeredList({}), { "administeredRoomsReceived" },
        [](const QVector<Emission>& e) { EXPECT_TRUE(roomsText(e[0].args[0]).empty()); } });

    // ---- unread counts
    rows.push_back(
        { "unread counts: activity reports each room's last activity first", Svr_RoomUnreadCountChanged,
            unreadCounts(SvrRoomUnreadCountChanged::Activity,
                { unread(5, false, 3, "present", nullptr), unread(71, true, 1, nullptr, "present") }),
            { "roomLastActiveChanged", "roomLastActiveChanged", "roomUnreadCountChanged" },
            [](const QVector<Emission>& e) {
                EXPECT_EQ(roomIdText(e[0].args[0].value<RoomId>()), "t5");
                EXPECT_EQ(roomIdText(e[1].args[0].value<RoomId>()), "p71");
                for (int i = 0; i < 2; ++i) {
                    const QDateTime at = e[i].args[1].toDateTime();
                    EXPECT_EQ(at.timeSpec(), Qt::UTC);
                    EXPECT_LE(qAbs(at.secsTo(QDateTime::currentDateTimeUtc())), 60);
                }
                EXPECT_EQ(unreadsText(e[2].args[0]),
                    (std::vector<std::string> { "t5 n=3 mention", "p71 n=1 conditional" }));
            } });
    rows.push_back({ "unread counts: markers compared exactly; other reasons report only the list",
        Svr_RoomUnreadCountChanged,
        unreadCounts(SvrRoomUnreadCountChanged::Unsubscribed,
            { unread(1, false, 0, "Present", "present "), unread(2, false, 7, "", "PRESENT") }),
        { "roomUnreadCountChanged" }, [](const QVector<Emission>& e) {
            EXPECT_EQ(unreadsText(e[0].args[0]), (std::vector<std::string> { "t1 n=0", "t2 n=7" }));
        } });
    {
        SvrRoomUnreadCountChanged m;
        m.add_unread_counts()->set_unread_count(4);
        rows.push_back({ "unread counts: an element without room reads as public room 0, no reason as 0",
            Svr_RoomUnreadCountChanged, eventBytes(m, Svr_RoomUnreadCountChanged),
            { "roomUnreadCountChanged" }, [](const QVector<Emission>& e) {
                EXPECT_EQ(unreadsText(e[0].args[0]), (std::vector<std::string> { "t0 n=4" }));
            } });
    }
    rows.push_back({ "unread counts: an empty list is still reported", Svr_RoomUnreadCountChanged,
        unreadCounts(SvrRoomUnreadCountChanged::Activity, {}), { "roomUnreadCountChanged" },
        [](const QVector<Emission>& e) { EXPECT_TRUE(unreadsText(e[0].args[0]).empty()); } });

    // ---- followed room online, follower changes
    {
        SvrGroupOpenedNotifyFollower m;
        m.set_group_id(300);
        m.set_table_id(5);
        m.set_group_name("Lobby \xE2\x9C\x93");
        rows.push_back({ "followed room online: table and group id, name", Svr_GroupOpenedNotifyFollower,
            eventBytes(m, Svr_GroupOpenedNotifyFollower), { "followedRoomGoesOnline" },
            [](const QVector<Emission>& e) {
                EXPECT_EQ(roomIdText(e[0].args[0].value<RoomId>()), "g300 t5");
                EXPECT_EQ(e[0].args[1].toString(), QString::fromUtf8("Lobby \xE2\x9C\x93"));
            } });
        rows.push_back(
            { "followed room online: absent fields read as zero and empty", Svr_GroupOpenedNotifyFollower,
                eventBytes(SvrGroupOpenedNotifyFollower(), Svr_GroupOpenedNotifyFollower),
                { "followedRoomGoesOnline" }, [](const QVector<Emission>& e) {
                    EXPECT_EQ(roomIdText(e[0].args[0].value<RoomId>()), "g0 t0");
                    EXPECT_EQ(e[0].args[1].toString(), QString());
                } });
    }
    for (bool following : { true, false }) {
        SvrUserFollowedRoom m;
        m.set_group_id(300);
        m.set_uid(42);
        m.set_followed(following);
        rows.push_back({ following ? "member follows a room" : "member unfollows a room",
            Svr_UserFollowedRoom, eventBytes(m, Svr_UserFollowedRoom), { "followerChangedReceived" },
            [following](const QVector<Emission>& e) {
                const auto d = e[0].args[0].value<RoomFollowerChangedData>();
                EXPECT_EQ(roomIdText(d.roomId), "g300");
                EXPECT_EQ(d.userId, 42);
                EXPECT_EQ(d.isFollowing, following);
            } });
    }

    // ---- notification-level answers
    struct LevelCase
    {
        const char* label;
        std::string bytes;
        std::string expected;
    };
    const std::vector<LevelCase> levelCases {
        { "level answer: public room, all", levelAnswer(5, nullptr, GroupNotificationLevel_All, nullptr),
            "table=5 token=none error=none level=2" },
        { "level answer: private room, mentions only",
            levelAnswer(std::nullopt, "tok", GroupNotificationLevel_Mention_Only, nullptr),
            "table=none token='tok' error=none level=1" },
        { "level answer: explicit none", levelAnswer(0, "", GroupNotificationLevel_None, nullptr),
            "table=0 token='' error=none level=0" },
        { "level answer: refusal with an error text", levelAnswer(5, nullptr, std::nullopt, "not followed"),
            "table=5 token=none error='not followed' level=none" },
        { "level answer: an empty error text is no error",
            levelAnswer(5, nullptr, GroupNotificationLevel_All, ""),
            "table=5 token=none error=none level=2" },
        { "level answer: nothing present", levelAnswer(std::nullopt, nullptr, std::nullopt, nullptr),
            "table=none token=none error=none level=none" },
    };
    for (const LevelCase& c : levelCases) {
        const std::string expected = c.expected;
        rows.push_back({ c.label, Svr_GroupUpdateNotificationLevel, c.bytes,
            { "roomUpdateNotificationLevelDataRecieved" }, [expected](const QVector<Emission>& e) {
                EXPECT_EQ(levelText(e[0].args[0].value<RoomUpdateNotificationLevelData>()), expected);
            } });
    }
    return rows;
}

RegisterInboundRows roomListRowsRegistered(&roomListRows);

using RoomListRequest = testsupport::OutboundCase<BvlibGateway>;
using RoomListRequestBytes = testsupport::OutboundTest<BvlibGateway>;

std::vector<RoomListRequest> roomListRequests()
{
    const RoomId table = RoomId::fromTableId(1234);
    RoomId groupOnly = RoomId::fromGroupId(77);
    return {
        { "follow by token", [](BvlibGateway& g) { g.groupFavoriteAddByJoinToken(QStringLiteral("tok")); },
            unhex("08 60 1A 03 74 6F 6B 20 00") },
        { "follow by room", [table](BvlibGateway& g) { g.groupFavoriteAdd(table); },
            unhex("08 60 10 D2 09 20 00") },
        { "follow a room without table id", [groupOnly](BvlibGateway& g) { g.groupFavoriteAdd(groupOnly); },
            unhex("08 60 10 00 20 00") },
        { "unfollow by token",
            [](BvlibGateway& g) { g.groupFavoriteRemoveByJoinToken(QStringLiteral("tok")); },
            unhex("08 61 1A 03 74 6F 6B") },
        { "unfollow by room", [](BvlibGateway& g) { g.groupFavoriteRemove(RoomId::fromTableId(5)); },
            unhex("08 61 10 05") },
        { "level mentions only",
            [](BvlibGateway& g) {
                g.groupUpdateNotificationLevel(RoomId::fromTableId(5), RoomNotificationLevel::MentionsOnly);
            },
            unhex("08 C9 01 10 05 20 00") },
        { "level all",
            [](BvlibGateway& g) {
                g.groupUpdateNotificationLevel(RoomId::fromTableId(5), RoomNotificationLevel::All);
            },
            unhex("08 C9 01 10 05 20 14") },
        { "level none",
            [](BvlibGateway& g) {
                g.groupUpdateNotificationLevel(RoomId::fromTableId(5), RoomNotificationLevel::None);
            },
            unhex("08 C9 01 10 05 20 0A") },
        { "level out of range",
            [](BvlibGateway& g) {
                g.groupUpdateNotificationLevel(RoomId::fromTableId(5), static_cast<RoomNotificationLevel>(7));
            },
            unhex("08 C9 01 10 05 20 0A") },
        { "level by token",
            [](BvlibGateway& g) {
                g.groupUpdateNotificationLevelByJoinToken(QStringLiteral("tok"), RoomNotificationLevel::All);
            },
            unhex("08 C9 01 1A 03 74 6F 6B 20 14") },
        { "recently visited", [](BvlibGateway& g) { g.getRoomsRecentlyVisited(); }, unhex("08 66") },
        { "clear recently visited", [](BvlibGateway& g) { g.clearGroupsRecentlyVisited(); },
            unhex("08 9B 01") },
    };
}

TEST_P(RoomListRequestBytes, SendsExactlyItsBytes)
{
    testsupport::expectSendsExactly(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Requests, RoomListRequestBytes, ::testing::ValuesIn(roomListRequests()),
    testsupport::rowNamedBy(&RoomListRequest::label));

TEST(RoomListRequests, JoinTokensGoOutAsUtf8)
{
    testsupport::OutboundRecorder<BvlibGateway> out;
    out.gateway.groupFavoriteAddByJoinToken(QString::fromUtf8("t\xC3\xB6k"));
    ASSERT_EQ(out.sent.size(), 1u);
    CliGroupFavoriteAdd m;
    ASSERT_TRUE(m.ParseFromString(out.sent[0]));
    EXPECT_EQ(m.join_token(), "t\xC3\xB6k");
    EXPECT_FALSE(m.has_table_id());
}

class RecentlyVisitedRooms : public ::testing::Test
{
protected:
    std::vector<std::vector<std::string>> reported() const
    {
        std::vector<std::vector<std::string>> out;
        for (const Emission& e : rig_.recorder.emissions) {
            EXPECT_EQ(e.signal, QByteArray("recentlyVisitedRoomsReceived"));
            std::vector<std::string> ids;
            for (const RoomInfoModel& r : e.args[0].value<QVector<RoomInfoModel>>())
                ids.push_back(roomIdText(r.id));
            out.push_back(ids);
        }
        return out;
    }

    GatewayRig rig_;
};

TEST_F(RecentlyVisitedRooms, PublicHalfAsksForThePrivateHalfAtOnce)
{
    rig_.deliver(
        publicVisits({ publicVisit(5, "Lobby", "G", 1), publicVisit(6, "Hall", "G", std::nullopt) }));
    EXPECT_TRUE(rig_.recorder.emissions.isEmpty());
    ASSERT_EQ(rig_.sent.size(), 1u);
    EXPECT_EQ(hex(rig_.sent[0]), "08 86 01");

    rig_.deliver(privateVisits({ privateVisit(71, "Den", "tok") }));
    EXPECT_EQ(reported(), (std::vector<std::vector<std::string>> { { "t5", "t6", "p71" } }));
    EXPECT_EQ(rig_.sent.size(), 1u); // the private half asks for nothing
}

TEST_F(RecentlyVisitedRooms, ARepeatedPrivateHalfReplacesThePreviousPrivateRooms)
{
    rig_.deliver(publicVisits({ publicVisit(5, "Lobby", "G", 1), publicVisit(6, "Hall", "G", 2) }));
    rig_.deliver(privateVisits({ privateVisit(71, "Den", "tok-71") }));
    rig_.deliver(privateVisits({ privateVisit(72, "Nook", "tok-72") }));
    rig_.deliver(privateVisits({}));
    EXPECT_EQ(reported(),
        (std::vector<std::vector<std::string>> {
            { "t5", "t6", "p71" }, { "t5", "t6", "p72" }, { "t5", "t6" } }));
}

TEST_F(RecentlyVisitedRooms, ANewPublicHalfStartsTheListAfresh)
{
    rig_.deliver(publicVisits({ publicVisit(5, "Lobby", "G", 1) }));
    rig_.deliver(privateVisits({ privateVisit(71, "Den", "tok-71") }));
    rig_.deliver(publicVisits({ publicVisit(9, "New", "G", 3) }));
    rig_.deliver(privateVisits({ privateVisit(72, "Nook", "tok-72") }));
    EXPECT_EQ(reported(), (std::vector<std::vector<std::string>> { { "t5", "p71" }, { "t9", "p72" } }));
    EXPECT_EQ(rig_.sent.size(), 2u);
}

TEST_F(RecentlyVisitedRooms, ClearingTheServerListKeepsWhatTheGatewayHolds)
{
    rig_.deliver(publicVisits({ publicVisit(5, "Lobby", "G", 1) }));
    rig_.gateway.clearGroupsRecentlyVisited();
    rig_.deliver(privateVisits({}));
    EXPECT_EQ(reported(), (std::vector<std::vector<std::string>> { { "t5" } }));
}

TEST_F(RecentlyVisitedRooms, AMalformedPublicHalfAsksForNothingAndKeepsTheOldList)
{
    rig_.deliver(publicVisits({ publicVisit(5, "Lobby", "G", 1) }));
    rig_.sent.clear();
    SvrGetGroupRecentlyVisited broken;
    broken.add_rooms()->set_table_id(8); // name and rating are required
    broken.set_type(Svr_GetGroupRecentlyVisited);
    rig_.deliver(broken.SerializePartialAsString());
    EXPECT_TRUE(rig_.sent.empty());
    EXPECT_TRUE(rig_.recorder.emissions.isEmpty());
    rig_.deliver(privateVisits({}));
    EXPECT_EQ(reported(), (std::vector<std::vector<std::string>> { { "t5" } }));
}

} // namespace
