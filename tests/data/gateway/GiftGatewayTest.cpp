// Gifts and the room status events: requests compared byte for byte, events through the
// inbound table with every argument checked.

#include "data/gateway/BvlibGateway.h"
#include "tests/data/gateway/GatewayHarness.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace gatewaytest;
using namespace brevont::domain;
using brevont::data::BvlibGateway;
using namespace std::string_literals;

namespace {

// The expected bytes are protobuf wire format. Each field starts with its number times 8 plus the
// wire type, so 08 is field 1 as a varint and 2A is field 5 with a length. Varints put the low
// seven bits first: 1001 is E9 07, since 0x69 + 7 * 128 = 1001. The second byte is the request
// type, 4A for the three ways of sending a gift and 78 for removing an icon.
TEST(GiftOutbound, EachOperationSendsExactlyItsBytes)
{
    const RoomId room = RoomId::fromGroupId(1234); // D2 09
    // A negative int32 is sign-extended to 64 bits before it is written as a varint, so it takes
    // ten bytes instead of five.
    const std::string minusOne = "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"s;
    // The low seven bits of -99 are 29, or 1D; with the continuation bit set that gives the first
    // byte 9D.
    const std::string minus99 = "\x9D\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"s;
    const struct
    {
        const char* label;
        std::function<void(BvlibGateway&)> call;
        // Built from std::string literals because some requests contain zero bytes, at which a
        // plain C string would end. A text's length counts UTF-8 bytes: the single letter in the
        // member case is written as 02 C3 A9. Zero numbers and empty texts are expected on the
        // wire too, such as 10 00 for a room that has only a table id.
        std::string expected;
    } cases[] = {
        { "to a user: no room as -1 in ten bytes",
            [](BvlibGateway& g) { g.sendVgift(1001, 12, QStringLiteral("hi")); },
            "\x08\x4A\x10"s + minusOne + "\x18\xE9\x07\x20\x0C\x2A\x02hi"s },
        { "to a user with an empty text still writes the text",
            [](BvlibGateway& g) { g.sendVgift(1001, 12, QString()); },
            "\x08\x4A\x10"s + minusOne + "\x18\xE9\x07\x20\x0C\x2A\x00"s },
        { "to the room: receiver -99 in ten bytes",
            [&](BvlibGateway& g) { g.sendVgiftToRoom(room, 12, QStringLiteral("hi")); },
            "\x08\x4A\x10\xD2\x09\x18"s + minus99 + "\x20\x0C\x2A\x02hi"s },
        { "to the room of a room id without a group id",
            [](BvlibGateway& g) { g.sendVgiftToRoom(RoomId::fromTableId(7), 0, QString()); },
            "\x08\x4A\x10\x00\x18"s + minus99 + "\x20\x00\x2A\x00"s },
        { "to a member in the room",
            [&](BvlibGateway& g) { g.sendVgiftToUserInRoom(room, 1001, 12, QStringLiteral("\u00e9")); },
            "\x08\x4A\x10\xD2\x09\x18\xE9\x07\x20\x0C\x2A\x02\xC3\xA9"s },
        { "remove an icon: gift 2, user 3, room 4",
            [](BvlibGateway& g) { g.removeVgiftIcon(1234, 1001, 12); },
            "\x08\x78\x10\x0C\x18\xE9\x07\x20\xD2\x09"s },
        { "remove an icon with zeros writes every field", [](BvlibGateway& g) { g.removeVgiftIcon(0, 0, 0); },
            "\x08\x78\x10\x00\x18\x00\x20\x00"s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Declared before the gateway, whose sink refers to it, so that it is destroyed after the
        // gateway.
        std::vector<std::string> sent;
        BvlibGateway gateway([&sent](const std::string& b) { sent.push_back(b); });
        c.call(gateway);
        // Exactly one request per call. A failure here ends the whole test, which also keeps the
        // line below from reading an empty list.
        ASSERT_EQ(sent.size(), 1u);
        // Compared as hexadecimal text so that a mismatch shows readable bytes.
        EXPECT_EQ(hex(sent[0]), hex(c.expected));
    }
}

// Every id that is present gets its own prefix, so an unexpected extra one shows up in the
// comparison: group 501 alone reads "g501", together with table 7 it would read "t7+g501".
QString roomText(const RoomId& r)
{
    QStringList parts;
    if (r.hasTableId())
        parts << QStringLiteral("t%1").arg(r.tableId());
    if (r.hasGroupId())
        parts << QStringLiteral("g%1").arg(r.groupId());
    if (r.hasPrivateId())
        parts << QStringLiteral("p%1").arg(r.privateId());
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char('+'));
}

// Keeps a present zero apart from an absent value: credits of 0 read "0", missing credits read
// "none".
template <typename T> QString optionalText(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v).toString() : QStringLiteral("none");
}

QString flag(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Turns one recorded argument into the text used in the expected descriptions. The ids of custom
// types are obtained at run time, hence the chain of comparisons instead of a switch. A signal
// with a new argument type needs a branch here, otherwise its rows fail with the "unexpected
// argument" text from the end.
QString argText(const QVariant& v)
{
    const int type = v.userType();
    if (type == qMetaTypeId<RoomId>())
        return roomText(v.value<RoomId>());
    if (type == qMetaTypeId<std::optional<qint32>>())
        return optionalText(v.value<std::optional<qint32>>());
    if (type == qMetaTypeId<MemberVgiftStatusChangedData>()) {
        const auto d = v.value<MemberVgiftStatusChangedData>();
        return QStringLiteral("{%1,%2,%3}").arg(roomText(d.roomId)).arg(d.userId).arg(d.vgiftId);
    }
    if (type == qMetaTypeId<FeaturedModeChangedData>()) {
        const auto d = v.value<FeaturedModeChangedData>();
        // The two presenter values go into a single arg() call, which replaces both markers in one
        // pass. A percent sign followed by a digit in a name is then not taken for another marker.
        return QStringLiteral("{%1,%2,%3,%4}")
            .arg(roomText(d.roomId))
            .arg(d.featuredMode)
            .arg(optionalText(d.presenterId), optionalText(d.presenterName));
    }
    if (type == qMetaTypeId<RoomAchievementLevelChangedData>()) {
        const auto d = v.value<RoomAchievementLevelChangedData>();
        return QStringLiteral("{%1,%2}").arg(roomText(d.roomId)).arg(d.level);
    }
    if (type == qMetaTypeId<RestrictionTypeChangeData>()) {
        const auto d = v.value<RestrictionTypeChangeData>();
        // Flag 4 comes before flag 2. The rows expect the red-dot text mode in the first place and
        // the video mode in the second, so the order must match reddot().
        return QStringLiteral("{%1,%2,%3}")
            .arg(roomText(d.roomId), flag(d.restrictionFlag4), flag(d.restrictionFlag2));
    }
    // The quotes make an empty string visible as '' and tell a text from a number.
    if (type == QMetaType::QString)
        return QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
    // 32-bit and 64-bit numbers print alike, so user ids and the longer message ids share this
    // branch.
    if (type == QMetaType::Int || type == QMetaType::LongLong)
        return v.toString();
    return QStringLiteral("unexpected argument ") + QString::fromLatin1(v.typeName());
}

// Yields one line for the whole signal, for example
// giftConfirmationReceived(1005,16,40,9000000000123). Comparing that line checks the name, the
// number of arguments, their order and their values at once.
QString describe(const Emission& e)
{
    QStringList args;
    for (const QVariant& a : e.args)
        args << argText(a);
    return QString::fromLatin1(e.signal) + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
}

// One event and the single signal it must emit (none when signal is null), described in full.
InboundRow row(const char* label, int type, std::string bytes, const char* signal = nullptr,
    const char* description = nullptr)
{
    InboundRow r;
    r.label = QString::fromLatin1(label);
    r.type = type;
    r.bytes = std::move(bytes);
    // Without a signal both the expected list and the check stay empty, which is how a row states
    // that the event must cause nothing.
    if (signal) {
        r.expected = { QByteArray(signal) };
        // Copied so that the check owns its text. A description must be given along with a signal,
        // since a std::string cannot be made from null. Both sides are compared as UTF-8, so the
        // check mark in the gift message is written as its three bytes.
        const std::string want = description;
        r.check = [want](const QVector<Emission>& e) { EXPECT_EQ(describe(e[0]).toStdString(), want); };
    }
    return r;
}

// The message id travels as text and is expected as a number: "9000000000123" needs more than 32
// bits, while "abc" and an empty id read as 0. Without credits the field is left out, which must
// differ from credits of 0. The timestamp is set but does not appear in the expected signal.
std::string giftToUser(bool withCredits, int credits, const char* messageId)
{
    SvrSendVgift m;
    m.set_group_id(501);
    m.set_vgift_id(12);
    m.set_duration(30);
    m.set_sender_uid(1001);
    m.set_message_text("for you \xE2\x9C\x93");
    m.set_sender_nickname("bob");
    m.set_vgift_name("Rose");
    if (withCredits)
        m.set_vgift_credits(credits);
    m.set_message_id(messageId);
    m.set_timestamp("1700000000000");
    return eventBytes(m, Svr_SendVgift);
}

// Fills two extra fields, string_2 and int_7, with values that must not turn up in the signal. The
// fields are also set in a different order from the signal's arguments, and their values differ,
// so a mix-up becomes visible.
std::string giftToRoom()
{
    SvrSendVgiftToRoom m;
    m.set_string_2("ignored");
    m.set_group_id(502);
    m.set_message_text("for all");
    m.set_sender_nickname("carol");
    m.set_int_7(99);
    m.set_vgift_id(14);
    m.set_sender_uid(1002);
    m.set_vgift_name("Cake");
    m.set_timestamp("1700000000001");
    m.set_vgift_credits(250);
    m.set_message_id("77");
    return eventBytes(m, Svr_SendVgiftToRoom);
}

// Sender 1003 and receiver 1004 have different names, so swapping them would be noticed; the
// signal lists the receiver first. The credits of -5 and the id "-42" make sure that the sign
// survives.
std::string giftToMember(bool withCredits)
{
    SvrSendVgiftGroupNotify m;
    m.set_group_id(503);
    m.set_sender_uid(1003);
    m.set_receiver_uid(1004);
    m.set_vgift_id(15);
    m.set_vgift_name("Star");
    m.set_sender_nickname("dave");
    m.set_receiver_nickname("erin");
    if (withCredits)
        m.set_vgift_credits(-5);
    m.set_timestamp("1700000000002");
    m.set_message_id("-42");
    return eventBytes(m, Svr_SendVgiftGroupNotify);
}

// The signal is expected to carry the receiver, the gift, the credits and the message id. Group
// 504 and the timestamp are sent along but are not part of it.
std::string confirmation(bool withCredits)
{
    SvrSendVgiftConfirmation m;
    m.set_receiver_uid(1005);
    m.set_group_id(504);
    m.set_vgift_id(16);
    if (withCredits)
        m.set_vgift_credits(40);
    m.set_message_id("9000000000123");
    m.set_timestamp("1700000000003");
    return eventBytes(m, Svr_SendVgiftConfirmation);
}

// The gift id is 12 whatever the flag says. With the flag false the expected id is 0, so the flag
// decides and not the presence of an id. The values in int_3 and int_4 must not show up in the
// signal.
std::string vgiftStatus(bool hasGift, bool withUid = true)
{
    SvrVGiftStatusChange m;
    m.set_group_id(505);
    m.set_int_3(1);
    m.set_int_4(2);
    if (withUid)
        m.set_uid(1006);
    m.set_has_vgift(hasGift);
    m.set_vgift_id(12);
    // Without its required user the event can only be written partially.
    m.set_type(Svr_VgiftStatusChange);
    return m.SerializePartialAsString();
}

// Each nullopt leaves its field out. The rows expect source 2 to become mode 1, source 4 to become
// mode 2, and both source 3 and an absent source to become 0. A presenter id of 0 or -4 reads as
// none and 77 is kept; an empty name reads as none too.
std::string featured(
    std::optional<int> source, std::optional<int> hostId, std::optional<std::string> hostName)
{
    SvrGroupFeaturedContent m;
    m.set_group_id(506);
    if (hostId)
        m.set_featured_host_uid(*hostId);
    if (hostName)
        m.set_featured_host_name(*hostName);
    // The cast lets the rows name the source by its wire number.
    if (source)
        m.set_featured_content_mode(static_cast<FeaturedContentMode>(*source));
    return eventBytes(m, Svr_GroupFeaturedContent);
}

// A setting that is left out is expected to read as false, so a video value alone gives
// {g507,false,true}.
std::string reddot(std::optional<bool> text, std::optional<bool> video)
{
    SvrReddotSettingsChange m;
    m.set_group_id(507);
    if (text)
        m.set_reddot_text_mode(*text);
    if (video)
        m.set_reddot_video_mode(*video);
    return eventBytes(m, Svr_ReddotSettingsChange);
}

// A null pointer leaves the upload id out, an empty string writes it as present but empty. Neither
// may emit a signal, as there is then no upload to assign the images to.
std::string imageAnswer(const char* uuid)
{
    SvrWebFileTransferV2Out m;
    m.set_image_url("https://img.example/full.jpg");
    m.set_thumbnail_url("https://img.example/thumb.jpg");
    m.set_int_7(3);
    if (uuid)
        m.set_uuid(uuid);
    return eventBytes(m, Svr_WebFileTransferV2Out);
}

std::vector<InboundRow> giftRows()
{
    SvrGroupAchievementLevelChange level;
    level.set_group_id(508);
    level.set_achievement_level(7);
    // This message and the featured content one below each lack a field and are serialized with
    // SerializePartialAsString(), which skips the check for required fields. They bypass
    // eventBytes(), so their type has to be set by hand.
    SvrGroupAchievementLevelChange levelWithoutValue;
    levelWithoutValue.set_type(Svr_GroupAchievementLevelChange);
    levelWithoutValue.set_group_id(508);
    SvrGroupFeaturedContent featuredWithoutRoom;
    featuredWithoutRoom.set_type(Svr_GroupFeaturedContent);
    featuredWithoutRoom.set_featured_content_mode(WebCam);

    // Each handled event appears with its full form and with its edge cases, such as absent
    // credits, a missing user or an absent mode. Rows that end after the bytes expect silence.
    return {
        row("gift to the user", Svr_SendVgift, giftToUser(true, 7, "9000000000123"), "giftReceived",
            "giftReceived(g501,12,'Rose',1001,'bob','for you \xE2\x9C\x93',30,7,9000000000123)"),
        row("gift to the user without credits and with a non-numeric id", Svr_SendVgift,
            giftToUser(false, 0, "abc"), "giftReceived",
            "giftReceived(g501,12,'Rose',1001,'bob','for you \xE2\x9C\x93',30,none,0)"),
        row("gift to the user with credits 0 present", Svr_SendVgift, giftToUser(true, 0, ""), "giftReceived",
            "giftReceived(g501,12,'Rose',1001,'bob','for you \xE2\x9C\x93',30,0,0)"),
        row("gift to the room takes the room from field 3", Svr_SendVgiftToRoom, giftToRoom(),
            "giftToRoomReceived", "giftToRoomReceived(g502,14,'Cake',1002,'carol','for all',250,77)"),
        row("gift to a member of the room", Svr_SendVgiftGroupNotify, giftToMember(true),
            "giftToUserInRoomReceived",
            "giftToUserInRoomReceived(g503,1004,'erin',15,'Star',1003,'dave',-5,-42)"),
        row("gift to a member without credits", Svr_SendVgiftGroupNotify, giftToMember(false),
            "giftToUserInRoomReceived",
            "giftToUserInRoomReceived(g503,1004,'erin',15,'Star',1003,'dave',none,-42)"),
        row("gift confirmation", Svr_SendVgiftConfirmation, confirmation(true), "giftConfirmationReceived",
            "giftConfirmationReceived(1005,16,40,9000000000123)"),
        row("gift confirmation without credits", Svr_SendVgiftConfirmation, confirmation(false),
            "giftConfirmationReceived", "giftConfirmationReceived(1005,16,none,9000000000123)"),
        row("member shows a gift", Svr_VgiftStatusChange, vgiftStatus(true),
            "memberVgiftStatusChangedReceived", "memberVgiftStatusChangedReceived({g505,1006,12})"),
        row("member's gift flag false hides the gift id", Svr_VgiftStatusChange, vgiftStatus(false),
            "memberVgiftStatusChangedReceived", "memberVgiftStatusChangedReceived({g505,1006,0})"),
        row("member gift status without its user emits nothing", Svr_VgiftStatusChange,
            vgiftStatus(true, false)),
        row("room achievement level", Svr_GroupAchievementLevelChange,
            eventBytes(level, Svr_GroupAchievementLevelChange), "achievementLevelChangedReceived",
            "achievementLevelChangedReceived({g508,7})"),
        row("room achievement level without the level emits nothing", Svr_GroupAchievementLevelChange,
            levelWithoutValue.SerializePartialAsString()),
        row("webcam presentation with presenter 0 and an empty name", Svr_GroupFeaturedContent,
            featured(2, 0, std::string()), "featuredModeChangedReceived",
            "featuredModeChangedReceived({g506,1,none,none})"),
        row("YouTube with its presenter", Svr_GroupFeaturedContent, featured(4, 77, "frank"),
            "featuredModeChangedReceived", "featuredModeChangedReceived({g506,2,77,frank})"),
        row("current talker counts as standard", Svr_GroupFeaturedContent, featured(3, -4, std::nullopt),
            "featuredModeChangedReceived", "featuredModeChangedReceived({g506,0,none,none})"),
        row("absent mode reads as standard", Svr_GroupFeaturedContent,
            featured(std::nullopt, std::nullopt, "gina"), "featuredModeChangedReceived",
            "featuredModeChangedReceived({g506,0,none,gina})"),
        row("featured content without its room emits nothing", Svr_GroupFeaturedContent,
            featuredWithoutRoom.SerializePartialAsString()),
        row("red-dot text on, video off", Svr_ReddotSettingsChange, reddot(true, false),
            "restrictionTypeChangeDataReceived", "restrictionTypeChangeDataReceived({g507,true,false})"),
        row("red-dot video on, text absent", Svr_ReddotSettingsChange, reddot(std::nullopt, true),
            "restrictionTypeChangeDataReceived", "restrictionTypeChangeDataReceived({g507,false,true})"),
        row("image upload answer", Svr_WebFileTransferV2Out, imageAnswer("up-1"), "imageSent",
            "imageSent('up-1','https://img.example/full.jpg','https://img.example/thumb.jpg')"),
        row("image upload answer without an upload id emits nothing", Svr_WebFileTransferV2Out,
            imageAnswer(nullptr)),
        row("image upload answer with an empty upload id emits nothing", Svr_WebFileTransferV2Out,
            imageAnswer("")),
    };
}

// Constructing this object adds giftRows to the shared list before the tests run. Without it these
// rows would compile but never be tried.
RegisterInboundRows registered(&giftRows);

} // namespace
