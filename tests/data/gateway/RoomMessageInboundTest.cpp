// Room chat events: how each line is classified and what its record carries, and the answers
// to the own sends, edits and deletes.

#include "tests/data/gateway/GatewayHarness.h"
#include "tests/support/RoomText.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <string>

using namespace gatewaytest;
using testsupport::roomText;
using namespace brevont::domain;

namespace {

// A missing number prints as "-", which no digit string can equal, so a row can tell "no number"
// apart from a number that was read as 0. The chat line rows rely on this: the inputs "0", "12ab"
// and "-4" must all end as "-".
QString messageIdText(const std::optional<ServerMessageId>& id)
{
    return id ? QString::number(*id) : QStringLiteral("-");
}

// The quotes make outer spaces and empty strings visible in an expected text: ' Be nice ' differs
// from 'Be nice', and '' differs from an absent value. Quotes inside the text are not escaped, so
// the result is for comparing and cannot be parsed back.
QString quoted(const QString& s)
{
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// One emission as "signal(arg,arg,...)", with records spelled out member by member.
QString roomMessageEmissionText(const Emission& e)
{
    // Collects the printed arguments in emission order. A record adds several entries, so its
    // members end up at the same level as plain arguments, separated by the same commas.
    QStringList out;
    for (const QVariant& v : e.args) {
        // Ids of custom types are assigned when they are registered at run time, so the type is
        // matched by a chain of comparisons instead of a switch.
        const int type = v.userType();
        if (type == qMetaTypeId<RoomId>()) {
            // The room prints as a letter and its number, such as g1234, t77 or p78 in the rows
            // below, so a wrong kind of room fails a row just as a wrong number does.
            out << roomText(v.value<RoomId>());
        } else if (type == qMetaTypeId<std::optional<RoomId>>()) {
            const auto r = v.value<std::optional<RoomId>>();
            // The bare word marks an empty optional, as in the mention that carries neither a
            // table id nor a group id.
            out << (r ? roomText(*r) : QStringLiteral("noroom"));
        } else if (type == qMetaTypeId<std::optional<QString>>()) {
            const auto s = v.value<std::optional<QString>>();
            // An absent text prints without quotes, so it cannot be mistaken for a present text,
            // which is always quoted, even if that text were the word notext itself.
            out << (s ? quoted(*s) : QStringLiteral("notext"));
        } else if (type == QMetaType::QString) {
            // Plain strings need their own branch ahead of the fallback, which would print them
            // without quotes and lose the difference between text and numbers.
            out << quoted(v.toString());
        } else if (type == qMetaTypeId<IncomingTextMessageData>()) {
            const auto d = v.value<IncomingTextMessageData>();
            // The colour is printed by name(), which gives lower-case hex digits. That is why the
            // row sending "#12ABCD" expects #12abcd. An absent colour prints as nocolor and still
            // takes its place in the list.
            out << roomText(d.roomId) << QString::number(d.senderId) << quoted(d.text)
                << (d.color ? d.color->name() : QStringLiteral("nocolor")) << messageIdText(d.messageId);
        } else if (type == qMetaTypeId<IncomingStickerMessageData>()) {
            const auto d = v.value<IncomingStickerMessageData>();
            // A sticker record is printed without a colour, so the row that sends "#FF0000" with a
            // sticker expects just the name and the number: 'smile',77.
            out << roomText(d.roomId) << QString::number(d.senderId) << quoted(d.stickerName)
                << messageIdText(d.messageId);
        } else if (type == qMetaTypeId<IncomingWhisperMessageData>()) {
            const auto d = v.value<IncomingWhisperMessageData>();
            // No message number is printed for a whisper, so the private whisper sent with number
            // "5" expects nothing after its addressee. The flag is spelled as a word to keep the
            // expected text readable.
            out << roomText(d.roomId) << QString::number(d.senderId) << quoted(d.text)
                << (d.isAdminWhisper ? QStringLiteral("admins") : QStringLiteral("me"));
        } else if (type == qMetaTypeId<IncomingSystemMessageData>()) {
            const auto d = v.value<IncomingSystemMessageData>();
            // The sender is not part of this text. The loop over server senders can therefore
            // expect the same string for each id.
            out << roomText(d.roomId) << quoted(d.text) << messageIdText(d.messageId);
        } else if (type == qMetaTypeId<IncomingWelcomeMessageData>()) {
            const auto d = v.value<IncomingWelcomeMessageData>();
            out << roomText(d.roomId) << quoted(d.text) << messageIdText(d.messageId);
        } else if (type == qMetaTypeId<RoomStatusMessageData>()) {
            const auto d = v.value<RoomStatusMessageData>();
            // Status text is compared exactly as it was emitted; its row expects the outer spaces
            // to survive, unlike the room lines.
            out << roomText(d.roomId) << quoted(d.text);
        } else {
            // Numbers and booleans land here, giving 88 or true. A type that QVariant cannot
            // convert gives an empty string, so a new record type needs a branch above; otherwise
            // its argument shows up as a blank between commas.
            out << v.toString();
        }
    }
    // Arguments are joined without a space after the comma, and expected texts must be written the
    // same way. With no arguments the result is the signal name and an empty pair of brackets.
    return QString::fromLatin1(e.signal) + QLatin1Char('(') + out.join(QLatin1Char(',')) + QLatin1Char(')');
}

// A row whose single emission must read exactly as described (or none when signal is null).
InboundRow roomMessageRow(
    const char* label, int type, std::string bytes, const char* signal, const char* description)
{
    // Hands over the formatter as a function pointer, so the expected description is compared with
    // the text built above. Rows that expect silence pass null for both signal and description.
    return describedRow(label, type, std::move(bytes), &roomMessageEmissionText, signal, description);
}

// Builds the bytes of one room line in group 1234, hence the g1234 in the expected texts.
// Arguments that are null leave their field unset, which is a different input from an empty
// string.
std::string groupIm(int uid, const std::string& text, const char* unreadField5 = nullptr)
{
    SvrGroupIM m;
    m.set_group_id(1234);
    m.set_uid(uid);
    m.set_text(text);
    if (unreadField5)
        m.set_string_5(unreadField5);
    // Filled in on each line so that a reader picking up this field by mistake would put "ignored"
    // into an emission and break the row.
    m.set_string_6("ignored");
    return eventBytes(m, Svr_GroupIM);
}

// The message number travels as text, which lets rows send values that are not valid numbers, such
// as "12ab". Number and colour may each be left out on their own.
std::string jsonOut(
    int uid, const std::string& text, const char* messageId = nullptr, const char* color = nullptr)
{
    SvrGroupMsgJsonOut m;
    m.set_group_id(1234);
    m.set_uid(uid);
    m.set_text(text);
    if (messageId)
        m.set_message_id(messageId);
    // The test is on the pointer, not the content: null leaves the colour unset, while "" sends a
    // colour that is present but empty. Both are expected to end as nocolor.
    if (color)
        m.set_text_color(color);
    m.set_string_6("ignored");
    return eventBytes(m, Svr_GroupMsgJsonOut);
}

// The body has two spaces in front and one behind, and its row expects ' meet at noon'. One space
// on each side thus belongs to the frame and the rest is kept, so a whisper body taken from a
// frame is not trimmed. Changing the spacing here changes what that row proves.
const char* const kPrivateFrame = "***** Private Whisper from: bob *****\n  meet at noon \n*** End";
// Here the body has exactly one space on each side, both taken by the frame, which leaves 'help
// me'. The same text is also sent from server sender 10, where it must stay whole.
const char* const kAdminFrame = "@@@ Whisper to Admins from: bob @@@\n help me \n@@@ End Admin Whisper";

std::vector<InboundRow> roomLineRows()
{
    // The rows pin the order of the decisions. The sender id comes first: id 28 with sticker
    // markup and id 10 with a whisper frame both give system messages with the markup intact. For
    // members, a frame counts as a whisper only when complete. In "\n \n" the opening newline and
    // space and the closing space and newline would have to share one space, so that line stays
    // plain text.
    std::vector<InboundRow> rows {
        // Svr_GroupIM: no number, no colour, no whisper frames.
        roomMessageRow("room line: member text is trimmed", Svr_GroupIM, groupIm(500, "  hello there \n"),
            "textMessageReceived", "textMessageReceived(g1234,500,'hello there',nocolor,-)"),
        roomMessageRow("room line: field 5 is not a message number", Svr_GroupIM, groupIm(500, "hi", "77"),
            "textMessageReceived", "textMessageReceived(g1234,500,'hi',nocolor,-)"),
        roomMessageRow("room line: UTF-8 text", Svr_GroupIM, groupIm(500, "gr\xC3\xBC\xC3\x9F"),
            "textMessageReceived", "textMessageReceived(g1234,500,'gr\xC3\xBC\xC3\x9F',nocolor,-)"),
        roomMessageRow("room line: sticker", Svr_GroupIM, groupIm(500, " <pembed id=\"12\" name=\"wave\"/> "),
            "stickerMessageReceived", "stickerMessageReceived(g1234,500,'wave',-)"),
        roomMessageRow("room line: sticker markup without a name", Svr_GroupIM,
            groupIm(500, "<pembed id=\"12\"/>"), "stickerMessageReceived",
            "stickerMessageReceived(g1234,500,'',-)"),
        roomMessageRow("room line: sticker name without its closing quote", Svr_GroupIM,
            groupIm(500, "<pembed id=\"12\" name=\"wa"), "stickerMessageReceived",
            "stickerMessageReceived(g1234,500,'',-)"),
        roomMessageRow("room line: sticker markup is case-sensitive", Svr_GroupIM,
            groupIm(500, "<PEMBED id=\"12\" name=\"w\"/>"), "textMessageReceived",
            "textMessageReceived(g1234,500,'<PEMBED id=\"12\" name=\"w\"/>',nocolor,-)"),
        roomMessageRow("room line: sender 28 with sticker markup is the server's", Svr_GroupIM,
            groupIm(28, "<pembed id=\"1\" name=\"x\"/>"), "systemMessageReceived",
            "systemMessageReceived(g1234,'<pembed id=\"1\" name=\"x\"/>',-)"),
        roomMessageRow("room line: sender -2 welcomes", Svr_GroupIM, groupIm(-2, " Welcome! "),
            "welcomeMessageReceived", "welcomeMessageReceived(g1234,'Welcome!',-)"),
        roomMessageRow("room line: a whisper frame is plain text here", Svr_GroupIM,
            groupIm(500, kPrivateFrame), "textMessageReceived",
            "textMessageReceived(g1234,500,'***** Private Whisper from: bob *****\n  meet at noon \n*** "
            "End',nocolor,-)"),

        // Svr_GroupMsgJsonOut: number, colour and whisper frames as well.
        roomMessageRow("chat line: number and colour", Svr_GroupMsgJsonOut,
            jsonOut(500, " hi ", "9007199254740993", "#12ABCD"), "textMessageReceived",
            "textMessageReceived(g1234,500,'hi',#12abcd,9007199254740993)"),
        roomMessageRow("chat line: number 0 is no number", Svr_GroupMsgJsonOut, jsonOut(500, "hi", "0"),
            "textMessageReceived", "textMessageReceived(g1234,500,'hi',nocolor,-)"),
        roomMessageRow("chat line: a number that is not decimal text", Svr_GroupMsgJsonOut,
            jsonOut(500, "hi", "12ab"), "textMessageReceived",
            "textMessageReceived(g1234,500,'hi',nocolor,-)"),
        roomMessageRow("chat line: a negative number", Svr_GroupMsgJsonOut, jsonOut(500, "hi", "-4"),
            "textMessageReceived", "textMessageReceived(g1234,500,'hi',nocolor,-)"),
        roomMessageRow("chat line: not a colour name", Svr_GroupMsgJsonOut,
            jsonOut(500, "hi", "8", "#12GG00"), "textMessageReceived",
            "textMessageReceived(g1234,500,'hi',nocolor,8)"),
        roomMessageRow("chat line: an empty colour", Svr_GroupMsgJsonOut, jsonOut(500, "hi", "8", ""),
            "textMessageReceived", "textMessageReceived(g1234,500,'hi',nocolor,8)"),
        roomMessageRow("chat line: sticker keeps its number", Svr_GroupMsgJsonOut,
            jsonOut(500, "<pembed id=\"3\" name=\"smile\"/>", "77", "#FF0000"), "stickerMessageReceived",
            "stickerMessageReceived(g1234,500,'smile',77)"),
        roomMessageRow("chat line: private whisper", Svr_GroupMsgJsonOut,
            jsonOut(500, kPrivateFrame, "5", "#FF0000"), "whisperMessageReceived",
            "whisperMessageReceived(g1234,500,' meet at noon',me)"),
        roomMessageRow("chat line: whisper to admins", Svr_GroupMsgJsonOut, jsonOut(500, kAdminFrame),
            "whisperMessageReceived", "whisperMessageReceived(g1234,500,'help me',admins)"),
        roomMessageRow("chat line: whisper frame without its end marker", Svr_GroupMsgJsonOut,
            jsonOut(500, "***** Private Whisper from: bob *****\n hi \n*** Fin"), "textMessageReceived",
            "textMessageReceived(g1234,500,'***** Private Whisper from: bob *****\n hi \n*** "
            "Fin',nocolor,-)"),
        roomMessageRow("chat line: whisper frame without inner markers", Svr_GroupMsgJsonOut,
            jsonOut(500, "***** Private Whisper from: bob *** End"), "textMessageReceived",
            "textMessageReceived(g1234,500,'***** Private Whisper from: bob *** End',nocolor,-)"),
        roomMessageRow("chat line: whisper frame with its inner markers overlapping", Svr_GroupMsgJsonOut,
            jsonOut(500, "@@@ Whisper to Admins from: x\n \n@@@ End Admin Whisper"), "textMessageReceived",
            "textMessageReceived(g1234,500,'@@@ Whisper to Admins from: x\n \n@@@ End Admin "
            "Whisper',nocolor,-)"),
        roomMessageRow("chat line: whisper frame from a server sender", Svr_GroupMsgJsonOut,
            jsonOut(10, kAdminFrame, "6"), "systemMessageReceived",
            "systemMessageReceived(g1234,'@@@ Whisper to Admins from: bob @@@\n help me \n@@@ End Admin "
            "Whisper',6)"),
        roomMessageRow("chat line: welcome keeps its number", Svr_GroupMsgJsonOut, jsonOut(-2, "Hello", "9"),
            "welcomeMessageReceived", "welcomeMessageReceived(g1234,'Hello',9)"),
        roomMessageRow("chat line: a member id next to the reserved ones", Svr_GroupMsgJsonOut,
            jsonOut(3, "hi"), "textMessageReceived", "textMessageReceived(g1234,3,'hi',nocolor,-)"),
    };
    // Every reserved sender id, and 0 and below, is the server speaking.
    for (int sender : { -7, -1, 0, 1, 2, 10, 11, 28 }) {
        // The id goes into the label, as in "chat line: sender -7 is the server", so a failure
        // names the sender concerned.
        const std::string label = "chat line: sender " + std::to_string(sender) + " is the server";
        // Each sender must give a trimmed text and keep its number 4. Id -2 is missing from the
        // list because it leads to a welcome message, and 3 is tested above as an ordinary member.
        InboundRow r = roomMessageRow(label.c_str(), Svr_GroupMsgJsonOut, jsonOut(sender, " notice ", "4"),
            "systemMessageReceived", "systemMessageReceived(g1234,'notice',4)");
        rows.push_back(r);
    }
    return rows;
}

// The addressee can be left out to test an event that must produce no emission. The bytes are made
// with incompleteEventBytes, unlike the other builders here, because the message may lack that
// field.
std::string whisper(std::optional<SvrGroupWhisper::WhisperTarget> target, const std::string& text)
{
    SvrGroupWhisper m;
    if (target)
        m.set_target(*target);
    m.set_group_id(55);
    m.set_uid(321);
    m.set_text(text);
    m.set_string_6("x");
    return incompleteEventBytes(m, Svr_GroupWhisper);
}

// Both message numbers are text on the wire, so rows can send "x17" or a value just past the
// 32-bit limit. Each part can be omitted separately.
std::string confirm(
    const char* clientId, const char* serverId, std::optional<bool> success, const char* error)
{
    SvrGroupMsgConfirm m;
    m.set_group_id(1234);
    if (clientId)
        m.set_client_message_id(clientId);
    if (serverId)
        m.set_message_id(serverId);
    // This tests whether a verdict was given, not its value, so false is written explicitly. An
    // explicit false and a missing verdict are different inputs, and the rows expect
    // messageUnconfirmed for both.
    if (success)
        m.set_success(*success);
    if (error)
        m.set_error_text(error);
    return eventBytes(m, Svr_GroupMsgConfirm);
}

// Edits, deletes and admin deletes share this one answer; the action text and the success flag
// select the signal. The new text and the error text are both filled in whatever the outcome, so a
// row also shows that the right one was taken: 'new words' on success of an edit, 'Too late to
// edit' on failure.
std::string historyAnswer(const char* action, bool success)
{
    SvrGroupUpdateChatHistoryMsgOut m;
    m.set_group_id(1234);
    // This is 2^53 + 1, the first whole number a double cannot hold. If the number passed through
    // a double it would come out as 9007199254740992 and the rows would fail.
    m.set_message_id("9007199254740993");
    m.set_text("  new words ");
    m.set_success(success);
    m.set_action(action);
    m.set_error_text("Too late to edit");
    return eventBytes(m, Svr_GroupUpdateChatHistoryMsgOut);
}

// Tells a room about a change to message 88. The action alone picks the signal, and its letter
// case matters: "edit" gives messageUpdated, while "EDIT" must give nothing.
std::string relay(const char* action)
{
    SvrGroupRelayUpdatedMsg m;
    m.set_group_id(1234);
    m.set_message_id("88");
    // The 9 appears in no expected text, so a reader that mistook it for the message number or
    // another argument would be noticed.
    m.set_int_4(9);
    m.set_text(" changed ");
    m.set_action(action);
    return eventBytes(m, Svr_GroupRelayUpdatedMsg);
}

// Either room id may be missing, both may be present, and the rows cover which one is used: 5 with
// 6 gives t5, 6 alone gives g6, and neither gives noroom while the mention is still emitted.
std::string mention(std::optional<int> tableId, std::optional<int> groupId, const char* joinToken)
{
    SvrGroupMention m;
    if (tableId)
        m.set_table_id(*tableId);
    if (groupId)
        m.set_group_id(*groupId);
    m.set_string_4("unused");
    m.set_nickname("carol");
    m.set_uid(42);
    // The outer spaces are deliberate input: the rows expect ' @me look ' unchanged, so mention
    // text is not trimmed.
    m.set_text(" @me look ");
    m.set_message_id("1001");
    // Null leaves the token unset and "" sends an empty one. The rows expect notext in both cases,
    // so an empty token counts as none.
    if (joinToken)
        m.set_join_token(joinToken);
    return eventBytes(m, Svr_GroupMention);
}

// Works for any message that has a room reference and a message number, here reports and link
// previews. The message is taken by value, so the caller's prepared one stays unchanged and can be
// used for several rows. The type is passed separately and has to match M.
template <typename M>
std::string referenced(
    M m, SvrMsgType type, std::optional<std::pair<int, RoomID::Visibility>> room, const char* id)
{
    // Calling mutable_room_id creates the nested message, so it must not be touched when the
    // reference is meant to be absent. The rows for that case expect the room to read as t0.
    if (room) {
        m.mutable_room_id()->set_id(room->first);
        // Visibility decides the letter in the expected text: Public 77 becomes t77 and Private 78
        // becomes p78.
        m.mutable_room_id()->set_visibility(room->second);
    }
    m.set_message_id(id);
    return eventBytes(m, type);
}

// Covers the events that are not ordinary room lines: whispers with their own event, answers to
// sends and edits, relayed changes, mentions, status, reports and link previews.
std::vector<InboundRow> answerRows()
{
    // The messages prepared here hold the fields special to their type. For the report and the
    // link preview, referenced() adds the room and number for each row; the status message is
    // complete and is serialised as it is.
    SvrRoomUrlMetadataUpdated metadata;
    metadata.set_metadata_json("{\"title\":\"x\"}");
    SvrRoomMessageReported report;
    report.set_string_4("unused");
    SvrGroupStaticMessage status;
    status.set_group_id(1234);
    status.set_int_3(7);
    status.set_text(" Be nice ");
    // Unreadable numbers print as 0 in these rows, not as "-": client numbers "2147483648" and
    // "x17", and reported or previewed message numbers "-3" and "nope". Client numbers are signed
    // 32-bit, so 2147483647 and -5 pass unchanged, while the server's are wider, as 4294967296
    // shows.
    std::vector<InboundRow> rows {
        roomMessageRow("whisper event to me", Svr_GroupWhisper, whisper(SvrGroupWhisper::ToMe, "  psst "),
            "whisperMessageReceived", "whisperMessageReceived(g55,321,'psst',me)"),
        roomMessageRow("whisper event to the admins", Svr_GroupWhisper,
            whisper(SvrGroupWhisper::ToAllAdmins, "help"), "whisperMessageReceived",
            "whisperMessageReceived(g55,321,'help',admins)"),
        roomMessageRow("whisper event without its addressee", Svr_GroupWhisper, whisper(std::nullopt, "help"),
            nullptr, nullptr),

        roomMessageRow("send confirmed", Svr_GroupMsgConfirm,
            confirm("17", "9007199254740993", true, nullptr), "messageConfirmed",
            "messageConfirmed(g1234,17,9007199254740993)"),
        roomMessageRow("send confirmed for the largest client number", Svr_GroupMsgConfirm,
            confirm("2147483647", "5", true, nullptr), "messageConfirmed", "messageConfirmed(g1234,2147483647,5)"),
        roomMessageRow("send confirmed for a negative client number", Svr_GroupMsgConfirm,
            confirm("-5", "5", true, nullptr), "messageConfirmed", "messageConfirmed(g1234,-5,5)"),
        roomMessageRow("a client number beyond 32 bits reads as 0", Svr_GroupMsgConfirm,
            confirm("2147483648", "5", true, nullptr), "messageConfirmed", "messageConfirmed(g1234,0,5)"),
        roomMessageRow("send refused", Svr_GroupMsgConfirm, confirm("17", nullptr, false, "Flood control"),
            "messageUnconfirmed", "messageUnconfirmed(g1234,17,'Flood control')"),
        roomMessageRow("send answer without a verdict is a refusal", Svr_GroupMsgConfirm,
            confirm("x17", nullptr, std::nullopt, nullptr), "messageUnconfirmed",
            "messageUnconfirmed(g1234,0,'')"),

        roomMessageRow("edit succeeded", Svr_GroupUpdateChatHistoryMsgOut, historyAnswer("edit", true),
            "editRoomMessageSucceeded", "editRoomMessageSucceeded(g1234,9007199254740993,'new words')"),
        roomMessageRow("edit failed", Svr_GroupUpdateChatHistoryMsgOut, historyAnswer("edit", false),
            "editRoomMessageFailed", "editRoomMessageFailed(g1234,9007199254740993,'Too late to edit')"),
        roomMessageRow("delete succeeded", Svr_GroupUpdateChatHistoryMsgOut, historyAnswer("delete", true),
            "deleteRoomMessageSucceeded", "deleteRoomMessageSucceeded(g1234,9007199254740993,false)"),
        roomMessageRow("admin delete succeeded", Svr_GroupUpdateChatHistoryMsgOut,
            historyAnswer("adminDelete", true), "deleteRoomMessageSucceeded",
            "deleteRoomMessageSucceeded(g1234,9007199254740993,true)"),
        roomMessageRow("delete failed", Svr_GroupUpdateChatHistoryMsgOut, historyAnswer("delete", false),
            "deleteRoomMessageFailed", "deleteRoomMessageFailed(g1234,9007199254740993,'Too late to edit')"),
        roomMessageRow("admin delete failed", Svr_GroupUpdateChatHistoryMsgOut,
            historyAnswer("adminDelete", false), "deleteRoomMessageFailed",
            "deleteRoomMessageFailed(g1234,9007199254740993,'Too late to edit')"),
        roomMessageRow("history answer: action in other letter case", Svr_GroupUpdateChatHistoryMsgOut,
            historyAnswer("Delete", true), nullptr, nullptr),
        roomMessageRow("history answer: unknown action", Svr_GroupUpdateChatHistoryMsgOut,
            historyAnswer("inappropriate", true), nullptr, nullptr),

        roomMessageRow("relay: edit", Svr_GroupRelayUpdatedMsg, relay("edit"), "messageUpdated",
            "messageUpdated(g1234,88,'changed')"),
        roomMessageRow("relay: delete", Svr_GroupRelayUpdatedMsg, relay("delete"), "messageDeleted",
            "messageDeleted(g1234,88,false)"),
        roomMessageRow("relay: admin delete", Svr_GroupRelayUpdatedMsg, relay("adminDelete"),
            "messageDeleted", "messageDeleted(g1234,88,true)"),
        roomMessageRow("relay: flagged", Svr_GroupRelayUpdatedMsg, relay("inappropriate"),
            "messageFlaggedAsInappropriate", "messageFlaggedAsInappropriate(g1234,88)"),
        roomMessageRow(
            "relay: action in other letter case", Svr_GroupRelayUpdatedMsg, relay("EDIT"), nullptr, nullptr),

        roomMessageRow("mention: table id wins over group id", Svr_GroupMention, mention(5, 6, "tok"),
            "roomMentionRecieved", "roomMentionRecieved(t5,'tok',42,'carol',' @me look ',1001)"),
        roomMessageRow("mention: group id", Svr_GroupMention, mention(std::nullopt, 6, ""),
            "roomMentionRecieved", "roomMentionRecieved(g6,notext,42,'carol',' @me look ',1001)"),
        roomMessageRow("mention: no room", Svr_GroupMention, mention(std::nullopt, std::nullopt, nullptr),
            "roomMentionRecieved", "roomMentionRecieved(noroom,notext,42,'carol',' @me look ',1001)"),

        roomMessageRow("status message", Svr_GroupStaticMessage, eventBytes(status, Svr_GroupStaticMessage),
            "statusMessageReceived", "statusMessageReceived(g1234,' Be nice ')"),

        roomMessageRow("report in a public room", Svr_RoomMessageReported,
            referenced(report, Svr_RoomMessageReported, std::make_pair(77, RoomID::Public), "12"),
            "roomMessageReported", "roomMessageReported(t77,12)"),
        roomMessageRow("report in a private room", Svr_RoomMessageReported,
            referenced(report, Svr_RoomMessageReported, std::make_pair(78, RoomID::Private), "4294967296"),
            "roomMessageReported", "roomMessageReported(p78,4294967296)"),
        roomMessageRow("report without a room reference", Svr_RoomMessageReported,
            referenced(report, Svr_RoomMessageReported, std::nullopt, "-3"), "roomMessageReported",
            "roomMessageReported(t0,0)"),

        roomMessageRow("link preview in a private room", Svr_RoomUrlMetadataUpdated,
            referenced(metadata, Svr_RoomUrlMetadataUpdated, std::make_pair(9, RoomID::Private), "31"),
            "roomMessageUrlMetadataUpdated", "roomMessageUrlMetadataUpdated(p9,31,'{\"title\":\"x\"}')"),
        roomMessageRow("link preview without a room reference", Svr_RoomUrlMetadataUpdated,
            referenced(metadata, Svr_RoomUrlMetadataUpdated, std::nullopt, "nope"),
            "roomMessageUrlMetadataUpdated", "roomMessageUrlMetadataUpdated(t0,0,'{\"title\":\"x\"}')"),
    };
    return rows;
}

// Joins both lists into one, room lines first. A new group of rows has to be appended here to be
// registered with the rest.
std::vector<InboundRow> roomMessageRows()
{
    std::vector<InboundRow> rows = roomLineRows();
    std::vector<InboundRow> more = answerRows();
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// The constructor of this object runs during static initialisation, so the rows are registered
// without an explicit call. It receives the function, not a finished list. Nothing else refers to
// the object, so a linker may drop it if this code is placed in a static library.
RegisterInboundRows roomMessageRowsRegistered(&roomMessageRows);

// The rows again, on their own, so that this area can be run alone.

} // namespace
