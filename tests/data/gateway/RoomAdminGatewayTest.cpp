// Room administration: every admin request compared byte for byte, and the console data,
// admin-list answers, history clearing and removal events through the inbound table.

#include "data/gateway/BvlibGateway.h"
#include "tests/data/gateway/GatewayHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/RoomText.h"
#include "tests/support/TestNames.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace gatewaytest;
using namespace brevont::domain;
using brevont::data::BvlibGateway;
using namespace std::string_literals;
using testsupport::boolText;
using testsupport::roomText;

using RoomAdminRequest = testsupport::OutboundCase<BvlibGateway>;
using RoomAdminConsoleOutbound = testsupport::OutboundTest<BvlibGateway>;
using RoomAdminMemberOutbound = testsupport::OutboundTest<BvlibGateway>;
using RoomAdminListOutbound = testsupport::OutboundTest<BvlibGateway>;

namespace {

// Each room has just one kind of id, so a request that needs the other kind shows what it sends in
// its place. Both ids exceed 127 and take two varint bytes, low seven bits first, with the high
// bit marking that more follows: 1234 is 9 * 128 + 82, and 82 with the high bit set is D2,
// followed by 09.
const RoomId room = RoomId::fromGroupId(1234); // D2 09
const RoomId publicRoom = RoomId::fromTableId(7001); // D9 36
// Protobuf sign-extends a negative int32 to 64 bits before writing it as a varint. At seven bits
// per byte that takes ten bytes, so -1 becomes nine FF and a closing 01. A length prefix around
// such a value has to count all ten.
const std::string minusOne = "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"s;
// Differs from -1 only in the lowest seven bits: for -10 they are 76 hex, and the continuation bit
// turns that into F6.
const std::string minusTen = "\xF6\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"s;

// Rows hold a label, one gateway call and the complete bytes that call must send. The s suffix on
// the literals matters: it keeps the full length, while a plain literal converted to std::string
// ends at the first zero byte, so "\x08\x0E\x10\x00" would lose its last byte.
std::vector<RoomAdminRequest> roomAdminConsoleRequests()
{
    // The room goes in field 2, and a room without a group id is sent as an explicit 0 instead of
    // being left out. Request codes above 127 take two bytes themselves (192 is C0 01), which
    // shifts what follows. For newcomers the argument and the wire are opposites: true, meaning
    // restrict, sends 0. Featured modes other than 1 and 2 fall back to the standard value. The
    // whisper's length counts UTF-8 bytes, so two characters give 03.
    return {
        { "console data", [](BvlibGateway& g) { g.adminGetGroupInfo(room); }, "\x08\x0E\x10\xD2\x09"s },
        { "console data for a room without a group id",
            [](BvlibGateway& g) { g.adminGetGroupInfo(publicRoom); }, "\x08\x0E\x10\x00"s },
        { "close the room", [](BvlibGateway& g) { g.adminCloseGroup(room); }, "\x08\x0B\x10\xD2\x09"s },
        { "protected mode: enabled, days in 2, minutes in 3, no timer",
            [](BvlibGateway& g) {
                // The parameter record holds minutes before days, the wire holds days before
                // minutes. {true, 30, 7} becomes a nested field 4 of six bytes: 08 01 for the
                // switch, 10 07 for seven days, 18 1E for thirty minutes. Swapped numbers would
                // still form a valid request, so the two values must differ for the row to notice.
                g.adminProtectedMode(room, RoomProtectedModeParams { true, 30, 7 });
            },
            "\x08\x7F\x10\xD2\x09\x22\x06\x08\x01\x10\x07\x18\x1E"s },
        { "protected mode passes any integers through",
            [](BvlibGateway& g) {
                // False and 0 are written out, and -1 is not clamped. The nested length is 0F, or
                // 15: two bytes for the switch, two for the days, then one tag and ten value bytes
                // for the minutes. Incoming console data behaves differently, since a negative
                // limit there reads as 0.
                g.adminProtectedMode(room, RoomProtectedModeParams { false, -1, 0 });
            },
            "\x08\x7F\x10\xD2\x09\x22\x0F\x08\x00\x10\x00\x18"s + minusOne },
        { "microphone time limit without protected mode",
            [](BvlibGateway& g) { g.adminMicTimerDuration(room, 90); }, "\x08\x7F\x10\xD2\x09\x28\x5A"s },
        { "featured mode 1 is the webcam", [](BvlibGateway& g) { g.adminFeaturedContentMode(room, 1); },
            "\x08\x0C\x10\xD2\x09\x18\x02"s },
        { "featured mode 2 is YouTube", [](BvlibGateway& g) { g.adminFeaturedContentMode(room, 2); },
            "\x08\x0C\x10\xD2\x09\x18\x04"s },
        { "featured mode 0 is standard", [](BvlibGateway& g) { g.adminFeaturedContentMode(room, 0); },
            "\x08\x0C\x10\xD2\x09\x18\x01"s },
        { "featured mode 3 is standard", [](BvlibGateway& g) { g.adminFeaturedContentMode(room, 3); },
            "\x08\x0C\x10\xD2\x09\x18\x01"s },
        { "featured mode -1 is standard", [](BvlibGateway& g) { g.adminFeaturedContentMode(room, -1); },
            "\x08\x0C\x10\xD2\x09\x18\x01"s },
        { "featured host", [](BvlibGateway& g) { g.adminFeaturedHostUID(room, 1001); },
            "\x08\x0D\x10\xD2\x09\x18\xE9\x07"s },
        { "restrict newcomers sends 0", [](BvlibGateway& g) { g.adminNewUserGetsMike(room, true); },
            "\x08\x6C\x10\xD2\x09\x18\x00"s },
        { "let newcomers speak sends 1", [](BvlibGateway& g) { g.adminNewUserGetsMike(room, false); },
            "\x08\x6C\x10\xD2\x09\x18\x01"s },
        { "red-dot video on", [](BvlibGateway& g) { g.adminRedDotVideoMode(room, true); },
            "\x08\x10\x10\xD2\x09\x18\x01"s },
        { "red-dot video off", [](BvlibGateway& g) { g.adminRedDotVideoMode(room, false); },
            "\x08\x10\x10\xD2\x09\x18\x00"s },
        { "red-dot text on", [](BvlibGateway& g) { g.adminRedDotTextMode(room, true); },
            "\x08\x0F\x10\xD2\x09\x18\x01"s },
        { "red-dot text off", [](BvlibGateway& g) { g.adminRedDotTextMode(room, false); },
            "\x08\x0F\x10\xD2\x09\x18\x00"s },
        { "new members may not speak", [](BvlibGateway& g) { g.disableNewMemberGetsMike(room); },
            "\x08\x36\x10\xD2\x09\x18\x00"s },
        { "new members may speak", [](BvlibGateway& g) { g.enableNewMemberGetsMike(room); },
            "\x08\x36\x10\xD2\x09\x18\x01"s },
        { "clear the history", [](BvlibGateway& g) { g.adminClearHistory(room); },
            "\x08\xBC\x01\x10\xD2\x09"s },
        { "keep history on", [](BvlibGateway& g) { g.adminUpdateUseHistory(room, true); },
            "\x08\xC0\x01\x10\xD2\x09\x18\x01"s },
        { "keep history off", [](BvlibGateway& g) { g.adminUpdateUseHistory(room, false); },
            "\x08\xC0\x01\x10\xD2\x09\x18\x00"s },
        { "admin whisper in UTF-8",
            [](BvlibGateway& g) { g.groupAdminWhisper(room, QStringLiteral("h\u00e9")); },
            "\x08\xC2\x01\x10\xD2\x09\x1A\x03h\xC3\xA9"s },
        { "remove every raised hand", [](BvlibGateway& g) { g.groupVoiceRemoveHands(room); },
            "\x08\x3C\x10\xD2\x09"s },
    };
}

// The three outbound fixtures are aliases of one type; their separate names give each request
// table its own suite. A further table needs its own TEST_P and instantiation, or its rows are
// never run.
TEST_P(RoomAdminConsoleOutbound, SendsExactlyItsBytes)
{
    testsupport::expectSendsExactly(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Requests, RoomAdminConsoleOutbound, ::testing::ValuesIn(roomAdminConsoleRequests()),
    testsupport::rowNamedBy(&RoomAdminRequest::label));

// Requests about one member mostly carry the room in field 2 and the user in field 3, but the
// bounce and the bounce reason carry them the other way round. Both ids take two bytes, so a
// mix-up would give a well-formed request of the same length that only the comparison of exact
// bytes reveals.
std::vector<RoomAdminRequest> roomAdminMemberRequests()
{
    // The name bob is spelled in hex because an escape takes in as many hex digits as follow:
    // "\x03b" would be one character. Queue codes turn into a signed step in field 4: 0 gives 1, 1
    // gives -1, 2 gives 10 and 3 gives -10. The last two stand for top and bottom, so the wire
    // value is not the code that was passed in.
    return {
        { "take the microphone", [](BvlibGateway& g) { g.groupVoiceRemoveMikeOwner(room, 1001); },
            "\x08\x3D\x10\xD2\x09\x18\xE9\x07"s },
        { "give the microphone", [](BvlibGateway& g) { g.groupVoiceNewMikeOwner(room, 1001); },
            "\x08\x3B\x10\xD2\x09\x18\xE9\x07"s },
        { "bounce puts the user first", [](BvlibGateway& g) { g.groupBounceUID(room, 1001); },
            "\x08\x25\x10\xE9\x07\x18\xD2\x09"s },
        { "un-bounce", [](BvlibGateway& g) { g.adminUnbounceMember(room, 1001); },
            "\x08\x12\x10\xD2\x09\x18\xE9\x07"s },
        { "bounce reason puts the user first",
            [](BvlibGateway& g) { g.groupComplain(room, 1001, QStringLiteral("sp\u00e4m")); },
            "\x08\x26\x10\xE9\x07\x18\xD2\x09\x22\x05sp\xC3\xA4m"s },
        { "ban a nickname", [](BvlibGateway& g) { g.banNickname(room, QStringLiteral("bob")); },
            "\x08\x0A\x10\xD2\x09\x1A\x03\x62\x6F\x62"s },
        { "un-ban", [](BvlibGateway& g) { g.adminUnbanMember(room, 1001); },
            "\x08\x11\x10\xD2\x09\x18\xE9\x07"s },
        { "mute a member", [](BvlibGateway& g) { g.groupVoiceAdminMuteRequest(room, 1001); },
            "\x08\x97\x01\x10\xD2\x09\x18\xE9\x07"s },
        { "withdraw a member's microphone request",
            [](BvlibGateway& g) { g.groupVoiceAdminCancelMikeRequest(room, 1001); },
            "\x08\x65\x10\xD2\x09\x18\xE9\x07"s },
        { "delete all of a member's messages",
            [](BvlibGateway& g) { g.groupAdminDeleteAllMessagesFromUser(room, 1001); },
            "\x08\xBF\x01\x10\xD2\x09\x18\xE9\x07"s },
        { "queue code 0 moves up one", [](BvlibGateway& g) { g.updateWaitingListPosition(room, 1001, 0); },
            "\x08\xCD\x01\x10\xD2\x09\x18\xE9\x07\x20\x01"s },
        { "queue code 1 moves down one", [](BvlibGateway& g) { g.updateWaitingListPosition(room, 1001, 1); },
            "\x08\xCD\x01\x10\xD2\x09\x18\xE9\x07\x20"s + minusOne },
        { "queue code 2 moves to the top",
            [](BvlibGateway& g) { g.updateWaitingListPosition(room, 1001, 2); },
            "\x08\xCD\x01\x10\xD2\x09\x18\xE9\x07\x20\x0A"s },
        { "queue code 3 moves to the bottom",
            [](BvlibGateway& g) { g.updateWaitingListPosition(room, 1001, 3); },
            "\x08\xCD\x01\x10\xD2\x09\x18\xE9\x07\x20"s + minusTen },
    };
}

TEST_P(RoomAdminMemberOutbound, SendsExactlyItsBytes)
{
    testsupport::expectSendsExactly(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Requests, RoomAdminMemberOutbound, ::testing::ValuesIn(roomAdminMemberRequests()),
    testsupport::rowNamedBy(&RoomAdminRequest::label));

// Changes to the admin list share one request code and differ in the action number in field 2,
// from 1 to 7. They address the room by its table id in field 3, unlike the other tables, which
// use the group id; hence publicRoom here. A room that has only a group id sends 0.
std::vector<RoomAdminRequest> roomAdminListRequests()
{
    // The two settings rows end after the room: the member field is absent altogether, not sent as
    // 0.
    return {
        { "add an admin", [](BvlibGateway& g) { g.addAdmin(publicRoom, 1001); },
            "\x08\x6F\x10\x01\x18\xD9\x36\x20\xE9\x07"s },
        { "add an admin in a room without a table id", [](BvlibGateway& g) { g.addAdmin(room, 1001); },
            "\x08\x6F\x10\x01\x18\x00\x20\xE9\x07"s },
        { "add a super-admin", [](BvlibGateway& g) { g.addSuperadmin(publicRoom, 1001); },
            "\x08\x6F\x10\x02\x18\xD9\x36\x20\xE9\x07"s },
        { "remove an admin", [](BvlibGateway& g) { g.removeAdmin(publicRoom, 1001); },
            "\x08\x6F\x10\x03\x18\xD9\x36\x20\xE9\x07"s },
        { "promote to super-admin", [](BvlibGateway& g) { g.promoteSuperadmin(publicRoom, 1001); },
            "\x08\x6F\x10\x04\x18\xD9\x36\x20\xE9\x07"s },
        { "demote a super-admin", [](BvlibGateway& g) { g.demoteSuperadmin(publicRoom, 1001); },
            "\x08\x6F\x10\x05\x18\xD9\x36\x20\xE9\x07"s },
        { "allow super-admins to manage admins names no member",
            [](BvlibGateway& g) { g.setSuperAdminsCanManageAdmins(publicRoom, true); },
            "\x08\x6F\x10\x06\x18\xD9\x36"s },
        { "disallow it", [](BvlibGateway& g) { g.setSuperAdminsCanManageAdmins(publicRoom, false); },
            "\x08\x6F\x10\x07\x18\xD9\x36"s },
    };
}

TEST_P(RoomAdminListOutbound, SendsExactlyItsBytes)
{
    testsupport::expectSendsExactly(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Requests, RoomAdminListOutbound, ::testing::ValuesIn(roomAdminListRequests()),
    testsupport::rowNamedBy(&RoomAdminRequest::label));

// Codes just outside the valid range 0 to 3, and one far outside, must leave one log line and no
// request.
TEST(RoomAdminOutbound, UnknownQueueCodeIsLoggedAndNotSent)
{
    // One recorder serves all codes, so whatever an earlier miss had sent would still be there
    // when the valid request is counted at the end.
    testsupport::OutboundRecorder<BvlibGateway> out;
    for (int code : { 4, -1, 100 }) {
        SCOPED_TRACE(code);
        // A new capture per code keeps the exact comparison below meaningful: with a shared one
        // the second code would find two messages. The string is a Qt logging rule that turns on
        // debug output for the category.
        testsupport::LogCapture log(QStringLiteral("data.gateway.debug=true"));
        out.gateway.updateWaitingListPosition(room, 1001, code);
        EXPECT_TRUE(out.sent.empty());
        EXPECT_EQ(
            log.messages(), QStringList { QStringLiteral("updateWaitingListPosition: unknown action") });
    }
    // The table stays usable after misses.
    out.gateway.updateWaitingListPosition(room, 1001, 2);
    // The assertion stops the test before out.sent[0] is read from an empty list. A count of
    // exactly one also shows that the three misses sent nothing.
    ASSERT_EQ(out.sent.size(), 1u);
    EXPECT_EQ(hex(out.sent[0]), hex("\x08\xCD\x01\x10\xD2\x09\x18\xE9\x07\x20\x0A"s));
}

// ---- inbound

QString roomAdminArgText(const QVariant& v)
{
    // Turns one signal argument into text by comparing its meta type with the types these events
    // use. The texts are compared literally with the expected descriptions, so a change of format
    // here has to be repeated in the rows.
    const int type = v.userType();
    if (type == qMetaTypeId<RoomId>())
        return roomText(v.value<RoomId>());
    // An absent flag prints as none, which keeps it apart from a flag that is present and false.
    if (type == qMetaTypeId<std::optional<bool>>()) {
        const auto b = v.value<std::optional<bool>>();
        return b ? boolText(*b) : QStringLiteral("none");
    }
    // Prints in the order switch, minutes, days, so {true,30,7} means thirty minutes and seven
    // days.
    if (type == qMetaTypeId<RoomProtectedModeParams>()) {
        const auto p = v.value<RoomProtectedModeParams>();
        return QStringLiteral("{%1,%2,%3}")
            .arg(boolText(p.enabled))
            .arg(p.minutesInRoom)
            .arg(p.accountAgeDays);
    }
    // Entries read id:nickname:level, joined by single spaces in list order, so a reordered list
    // fails as well as a wrong entry. An empty list prints as [].
    if (type == qMetaTypeId<std::vector<admin::AdminUserInfo>>()) {
        QStringList items;
        for (const auto& a : v.value<std::vector<admin::AdminUserInfo>>())
            items << QStringLiteral("%1:%2:%3").arg(a.userId).arg(a.nickname).arg(a.level);
        return QLatin1Char('[') + items.join(QLatin1Char(' ')) + QLatin1Char(']');
    }
    if (type == qMetaTypeId<std::vector<admin::UserInfo>>()) {
        QStringList items;
        for (const auto& u : v.value<std::vector<admin::UserInfo>>())
            items << QStringLiteral("%1:%2").arg(u.userId).arg(u.nickname);
        return QLatin1Char('[') + items.join(QLatin1Char(' ')) + QLatin1Char(']');
    }
    // The three removal records differ in type but print alike. The signal name in front tells
    // them apart, and the last part is the reason for a ban or bounce and the message for a kick.
    // The two-argument form of arg fills both places in one pass, so a percent sign in the text is
    // left alone.
    if (type == qMetaTypeId<YouWereBannedData>()) {
        const auto d = v.value<YouWereBannedData>();
        return QStringLiteral("{%1,'%2'}").arg(roomText(d.roomId), d.reason);
    }
    if (type == qMetaTypeId<YouWereBouncedData>()) {
        const auto d = v.value<YouWereBouncedData>();
        return QStringLiteral("{%1,'%2'}").arg(roomText(d.roomId), d.reason);
    }
    if (type == qMetaTypeId<YouWereKickedWithMessageData>()) {
        const auto d = v.value<YouWereKickedWithMessageData>();
        return QStringLiteral("{%1,'%2'}").arg(roomText(d.roomId), d.message);
    }
    // Milliseconds since the epoch do not depend on the time zone of the machine running the test.
    // A valid time at the epoch prints as ms0, which stays distinct from an invalid one.
    if (type == QMetaType::QDateTime) {
        const QDateTime t = v.toDateTime();
        return t.isValid() ? QStringLiteral("ms%1").arg(t.toMSecsSinceEpoch()) : QStringLiteral("invalid");
    }
    // The quotes make an empty text visible, as in adminManagementRequestFailed(t7001,'').
    if (type == QMetaType::QString)
        return QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
    // Numbers and flags print bare, so an int and a 64-bit value with the same number look the
    // same here.
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Bool)
        return v.toString();
    // An argument of a type not handled above yields a text that matches no description, and the
    // failure then names the type. A signal with a new argument type needs its own branch.
    return QStringLiteral("unexpected argument ") + QString::fromLatin1(v.typeName());
}

QString roomAdminEmissionText(const Emission& e)
{
    // Arguments are joined by commas without spaces, the form in which the expected descriptions
    // are written.
    QStringList args;
    for (const QVariant& a : e.args)
        args << roomAdminArgText(a);
    return QString::fromLatin1(e.signal) + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
}

// One event and the signals it must emit, each described in full and in order; the signal
// names are read from the descriptions.
InboundRow roomAdminRow(
    const char* label, int type, std::string bytes, std::vector<std::string> descriptions = {})
{
    InboundRow r;
    r.label = QString::fromLatin1(label);
    r.type = type;
    r.bytes = std::move(bytes);
    // The signal name is the part before the bracket: "addAdminSucceeded(t7001,1001)" gives
    // addAdminSucceeded. Writing it once keeps the name list and the full description from
    // drifting apart.
    for (const std::string& d : descriptions)
        r.expected << QByteArray::fromStdString(d.substr(0, d.find('(')));
    // Without descriptions the row expects no signals at all and needs no check.
    if (!descriptions.empty()) {
        // The descriptions are captured by value because the check runs after this function has
        // returned. It reads one emission per description by index, so there must be at least as
        // many emissions as descriptions.
        r.check = [descriptions](const QVector<Emission>& e) {
            for (size_t i = 0; i < descriptions.size(); ++i)
                EXPECT_EQ(roomAdminEmissionText(e[int(i)]).toStdString(), descriptions[i]);
        };
    }
    return r;
}

SvrAdminGetInfo consoleBase()
{
    // The smallest console event that still parses; the builders below add to it or take from it.
    // Only the webcam flag is false, so exchanging it with either of the other two would show up
    // in the restrictions text.
    SvrAdminGetInfo m;
    m.set_group_id(601);
    m.set_auto_restrict(true);
    m.set_webcam_restrict(false);
    m.set_text_restrict(true);
    m.set_max_ban_count(20);
    m.set_int_7(0);
    return m;
}

std::string fullConsole()
{
    SvrAdminGetInfo m = consoleBase();
    // One admin for each role treated here, plus one with no role. The expected list shows the
    // resulting levels: room admin 1, super-admin 2, then 3 and 4 for the two red roles, owner 10.
    // Bot, regular user and an absent role all come out as 0, yet those entries stay in the list.
    const struct
    {
        int uid;
        const char* nickname;
        std::optional<RoomRole> role;
    } admins[] = {
        { 1001, "amy", RoleRoomAdmin },
        { 1002, "ben", RoleRoomSuperAdmin },
        { 1003, "cat", RoleZulhelpRedAdmin },
        { 1004, "dan", RoleFullRedAdmin },
        { 1005, "eve", RoleRoomOwner },
        { 1006, "bot", RoleBotServer },
        { 1007, "reg", RoleRegularUser },
        { 1008, "no-role", std::nullopt },
    };
    for (const auto& a : admins) {
        auto* e = m.add_admins();
        e->set_uid(a.uid);
        e->set_nickname(a.nickname);
        // Leaves the field unset for the last entry instead of writing a default, which would be a
        // different event.
        if (a.role)
            e->set_role(*a.role);
    }
    auto* bounced = m.add_bounced_members();
    bounced->set_uid(2001);
    // The literal is split because a hex escape reads on through hex digits: with the b attached,
    // B6b would be taken as a single character value.
    bounced->set_nickname("b\xC3\xB6"
                          "b");
    for (int i = 0; i < 2; ++i) {
        auto* banned = m.add_banned_members();
        banned->set_uid(3001 + i);
        banned->set_nickname(i ? "zed" : "yan");
    }
    // Limit 12 holds the days and limit 13 the minutes, which gives {true,30,7} in the emitted
    // record. The permission flags below are set in another order than their signals are expected,
    // so the row in roomAdminRows fixes the order of emission on its own.
    m.set_protected_mode(true);
    m.set_protected_mode_limit_12(7);
    m.set_protected_mode_limit_13(30);
    m.set_bool_15(true);
    m.set_super_admins_manage_admins(true);
    m.set_presentation_mode_allowed(false);
    m.set_delete_all_messages_allowed(true);
    m.set_clear_history_allowed(false);
    m.set_history_enabled(true);
    m.set_history_mode_change_allowed(false);
    m.set_mic_timer_seconds(90);
    return eventBytes(m, Svr_AdminGetInfo);
}

std::string consoleWithProtectedMode(
    std::optional<bool> enabled, std::optional<int> days, std::optional<int> minutes)
{
    // An empty optional leaves its field out of the event. Any one of the three fields is enough
    // for the protected-mode signal, with the others read as false or 0: minutes of -5 alone give
    // {false,0,0}. With none of them the signal does not appear.
    SvrAdminGetInfo m = consoleBase();
    if (enabled)
        m.set_protected_mode(*enabled);
    if (days)
        m.set_protected_mode_limit_12(*days);
    if (minutes)
        m.set_protected_mode_limit_13(*minutes);
    return eventBytes(m, Svr_AdminGetInfo);
}

std::string consoleMissing(const std::function<void(SvrAdminGetInfo&)>& spoil)
{
    // Builds an event that lacks a required field. The caller's function removes a field or adds
    // an incomplete entry; parsing then fails as a whole, so not even the restrictions are
    // emitted.
    SvrAdminGetInfo m = consoleBase();
    spoil(m);
    // Set by hand, after the caller's change, so that the event still carries its type.
    m.set_type(Svr_AdminGetInfo);
    // The partial form writes the message without insisting on its required fields, which the
    // ordinary serialization calls demand.
    return m.SerializePartialAsString();
}

// What the lists contribute when the event has no entries: they are still announced, empty,
// followed by the ban limit of 20 from consoleBase.
const std::vector<std::string> emptyLists = {
    "adminsListReceived(g601,[])",
    "bouncedUsersListReceived(g601,[])",
    "bannedUsersListReceived(g601,[])",
    "maxBanCountReceived(g601,20)",
};

// Places the given signals between the restrictions and the lists, where the protected-mode signal
// belongs. An empty argument gives five descriptions: the restrictions and the four fixed ones.
std::vector<std::string> withRestrictionsAnd(std::vector<std::string> middle)
{
    std::vector<std::string> all { "restrictionsDataReceived(g601,true,false,true)" };
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), emptyLists.begin(), emptyLists.end());
    return all;
}

std::string managementAnswer(Response response, bool success, const char* error = "")
{
    // The user id is set for every answer, although the allow and disallow signals report only the
    // room. On success the answer value picks the signal; on failure the one failure signal
    // carries the error text whatever the value, even for the invalid answer.
    SvrGroupAdminManagementResponse m;
    m.set_response(response);
    m.set_table_id(7001);
    m.set_uid(1001);
    m.set_success(success);
    m.set_error_text(error);
    return eventBytes(m, Svr_GroupAdminManagementResponse);
}

// An answer whose value the schema does not declare: the parser keeps it aside and the required
// answer value counts as missing.
std::string managementAnswerWithUndeclaredValue()
{
    SvrGroupAdminManagementResponse m;
    m.set_type(Svr_GroupAdminManagementResponse);
    m.set_table_id(7001);
    m.set_uid(1001);
    m.set_success(true);
    m.set_error_text("");
    // Appends field 2 as a varint with the value 9. Appending works because protobuf accepts
    // fields in any order, and raw bytes are used because the generated setter is meant for
    // declared values only.
    return m.SerializePartialAsString() + "\x10\x09"s;
}

std::string historyCleared(const char* messageId, const char* timestamp)
{
    // The message id and the time travel as text and arrive as numbers, the time in milliseconds.
    // The id 123456789012 does not fit in 32 bits, so the row also guards the width of the
    // conversion. Text that is not a number becomes 0, and the signal is still emitted with ms0.
    SvrAdminClearHistory m;
    m.set_group_id(602);
    m.set_uid(1001);
    m.set_message_id(messageId);
    m.set_timestamp(timestamp);
    return eventBytes(m, Svr_AdminClearHistory);
}

std::string messagesDeleted(int uid)
{
    // The member's id decides whether anything is emitted: 1010 is reported with the admin's id
    // and nickname, while 0 and -3 yield nothing.
    SvrGroupAdminDeleteAllMessagesFromUserOut m;
    m.set_group_id(603);
    m.set_uid(uid);
    m.set_admin_uid(1002);
    m.set_admin_nickname("mod");
    return eventBytes(m, Svr_GroupAdminDeleteAllMessagesFromUserOut);
}

std::string removed(std::optional<int> uid, std::optional<std::string> kind)
{
    // One event stands for three outcomes. An exact "ban" or "bounce" together with a non-zero uid
    // gives the ban or bounce signal, whose reason is the admin's nickname. Everything else is a
    // kick and carries the message: an absent or empty kind, different case, a trailing space, or
    // a uid that is 0 or absent. A uid of -7 counts as non-zero.
    SvrGroupBounceUID m;
    if (uid)
        m.set_uid(*uid);
    m.set_group_id(604);
    m.set_message("You were removed");
    m.set_admin_nickname("mod");
    m.set_string_6("not read");
    if (kind)
        m.set_action(*kind);
    return eventBytes(m, Svr_GroupBounceUid);
}

std::vector<InboundRow> roomAdminRows()
{
    // The first row lists all signals in order, so moving one emission breaks it even when the
    // values stay right. The last two rows show that an incomplete event is dropped entirely, also
    // when the gap is inside a single admin entry.
    std::vector<InboundRow> rows {
        roomAdminRow("console data in full, permissions in the console's order", Svr_AdminGetInfo,
            fullConsole(),
            {
                "restrictionsDataReceived(g601,true,false,true)",
                "protectedModeDataReceived(g601,{true,30,7})",
                "adminsListReceived(g601,[1001:amy:1 1002:ben:2 1003:cat:3 1004:dan:4 1005:eve:10 1006:bot:0 "
                "1007:reg:0 1008:no-role:0])",
                "bouncedUsersListReceived(g601,[2001:b\xC3\xB6"
                "b])",
                "bannedUsersListReceived(g601,[3001:yan 3002:zed])",
                "maxBanCountReceived(g601,20)",
                "isAllowedSuperAdminsToManageAdminsReceived(g601,true)",
                "isPresentationModeAllowedReceived(g601,false)",
                "isClearRoomHistoryAllowedReceived(g601,false)",
                "isHistoryModeChangeAllowedReceived(g601,false)",
                "isDeleteAllMessagesFromUserAllowedReceived(g601,true)",
                "isRoomHistoryEnabledReceived(g601,true)",
                "micTimerDurationReceived(g601,90)",
            }),
        roomAdminRow("console data with only its required fields still lists", Svr_AdminGetInfo,
            consoleWithProtectedMode(std::nullopt, std::nullopt, std::nullopt), withRestrictionsAnd({})),
        roomAdminRow("protected mode: negative minutes and absent days read as 0", Svr_AdminGetInfo,
            consoleWithProtectedMode(std::nullopt, std::nullopt, -5),
            withRestrictionsAnd({ "protectedModeDataReceived(g601,{false,0,0})" })),
        roomAdminRow("protected mode: only the switch", Svr_AdminGetInfo,
            consoleWithProtectedMode(false, std::nullopt, std::nullopt),
            withRestrictionsAnd({ "protectedModeDataReceived(g601,{false,0,0})" })),
        roomAdminRow("protected mode: days 0 and minutes 12", Svr_AdminGetInfo,
            consoleWithProtectedMode(true, 0, 12),
            withRestrictionsAnd({ "protectedModeDataReceived(g601,{true,12,0})" })),
        roomAdminRow("console data without a restriction flag emits nothing", Svr_AdminGetInfo,
            consoleMissing([](SvrAdminGetInfo& m) { m.clear_webcam_restrict(); })),
        roomAdminRow("console data with an admin lacking a nickname emits nothing", Svr_AdminGetInfo,
            consoleMissing([](SvrAdminGetInfo& m) { m.add_admins()->set_uid(1001); })),
    };

    // The signal text serves both as the row's label and as its description. The last two answers
    // change a setting of the room, so their signals name no member.
    const struct
    {
        Response response;
        const char* signal;
    } successes[] = {
        { Response_AddAdmin, "addAdminSucceeded(t7001,1001)" },
        { Response_AddSuperadmin, "addSuperAdminSucceeded(t7001,1001)" },
        { Response_RemoveAdmin, "removeAdminSucceeded(t7001,1001)" },
        { Response_PromoteSuperadmin, "promoteToSuperAdminSucceeded(t7001,1001)" },
        { Response_DemoteSuperadmin, "demoteSuperAdminSucceeded(t7001,1001)" },
        { Response_AllowSuperAdminsToManageAdmins, "allowSuperAdminsToManageAdminsSucceeded(t7001)" },
        { Response_DisallowSuperAdminsToManageAdmins, "disallowSuperAdminsToManageAdminsSucceeded(t7001)" },
    };
    for (const auto& s : successes)
        rows.push_back(roomAdminRow(
            s.signal, Svr_GroupAdminManagementResponse, managementAnswer(s.response, true), { s.signal }));

    const std::vector<InboundRow> more {
        roomAdminRow("admin-list answer 'invalid' with success emits nothing",
            Svr_GroupAdminManagementResponse, managementAnswer(Response_Invalid, true)),
        roomAdminRow("admin-list answer with an undeclared value emits nothing",
            Svr_GroupAdminManagementResponse, managementAnswerWithUndeclaredValue()),
        roomAdminRow("admin-list failure", Svr_GroupAdminManagementResponse,
            managementAnswer(Response_AddAdmin, false, "not allowed"),
            { "adminManagementRequestFailed(t7001,'not allowed')" }),
        roomAdminRow("admin-list failure of an invalid answer is reported too",
            Svr_GroupAdminManagementResponse, managementAnswer(Response_Invalid, false, ""),
            { "adminManagementRequestFailed(t7001,'')" }),
        roomAdminRow("history cleared", Svr_AdminClearHistory,
            historyCleared("123456789012", "1700000000000"),
            { "roomChatHistoryCleared(g602,1001,ms1700000000000,123456789012)" }),
        roomAdminRow("history cleared with texts that are not numbers", Svr_AdminClearHistory,
            historyCleared("abc", "soon"), { "roomChatHistoryCleared(g602,1001,ms0,0)" }),
        roomAdminRow("all messages of a member deleted", Svr_GroupAdminDeleteAllMessagesFromUserOut,
            messagesDeleted(1010), { "allMessagesFromUserDeleted(g603,1010,1002,'mod')" }),
        roomAdminRow("deletion for user 0 emits nothing", Svr_GroupAdminDeleteAllMessagesFromUserOut,
            messagesDeleted(0)),
        roomAdminRow("deletion for a negative user emits nothing", Svr_GroupAdminDeleteAllMessagesFromUserOut,
            messagesDeleted(-3)),
        roomAdminRow(
            "banned", Svr_GroupBounceUid, removed(1001, "ban"s), { "youWereBannedReceived({g604,'mod'})" }),
        roomAdminRow("bounced", Svr_GroupBounceUid, removed(1001, "bounce"s),
            { "youWereBouncedReceived({g604,'mod'})" }),
        roomAdminRow("'Ban' is not a ban", Svr_GroupBounceUid, removed(1001, "Ban"s),
            { "youWereKickedWithMessageReceived({g604,'You were removed'})" }),
        roomAdminRow("a bounce with field 2 zero is a kick", Svr_GroupBounceUid, removed(0, "bounce"s),
            { "youWereKickedWithMessageReceived({g604,'You were removed'})" }),
        roomAdminRow("a ban without field 2 is a kick", Svr_GroupBounceUid, removed(std::nullopt, "ban"s),
            { "youWereKickedWithMessageReceived({g604,'You were removed'})" }),
        roomAdminRow("no kind is a kick", Svr_GroupBounceUid, removed(1001, std::nullopt),
            { "youWereKickedWithMessageReceived({g604,'You were removed'})" }),
        roomAdminRow("an empty kind is a kick", Svr_GroupBounceUid, removed(1001, ""s),
            { "youWereKickedWithMessageReceived({g604,'You were removed'})" }),
        roomAdminRow("'bounce ' with a space is a kick", Svr_GroupBounceUid, removed(-7, "bounce "s),
            { "youWereKickedWithMessageReceived({g604,'You were removed'})" }),
        roomAdminRow("a negative field 2 counts as non-zero", Svr_GroupBounceUid, removed(-7, "ban"s),
            { "youWereBannedReceived({g604,'mod'})" }),
    };
    // Joins the hand-written rows to those made in the loop, giving one table for the registration
    // below.
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// The constructor receives the function, not a finished table. Objects in one source file are
// initialized in order of definition, so emptyLists is already built when this runs.
RegisterInboundRows roomAdminRowsRegistered(&roomAdminRows);

// The logged number is the answer's own value, 4 for a removed admin. It is not the action number
// of the request, which is 3 in the bytes of removeAdmin, so the two numberings must not be mixed.
TEST(RoomAdminInbound, FailedAdminListActionIsLoggedWithItsAnswerValue)
{
    GatewayRig rig;
    testsupport::LogCapture log(QStringLiteral("data.gateway.debug=true"));
    rig.deliver(managementAnswer(Response_RemoveAdmin, false, "no rights"));
    // Looks for the line among all messages, so other debug output during delivery does not
    // matter; on failure the whole log is printed.
    EXPECT_TRUE(log.messages().contains(QStringLiteral("AdminManagement command(4) failed: no rights")))
        << log.messages().join(QLatin1Char('|')).toStdString();
}

} // namespace
