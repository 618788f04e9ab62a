// Private messages and conversations: inbound rows for the table test, the requests of the
// matching operations, and the log lines and state they leave behind.

#include "tests/data/gateway/GatewayHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/TestNames.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QUrl>

#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

using namespace gatewaytest;
namespace im = brevont::domain::im;
using brevont::data::BvlibGateway;
using brevont::domain::ChatlogImage;
using brevont::domain::ServerMessageId;
using testsupport::unhex;

namespace {

// Milliseconds since the epoch. The last three digits are not zero, so a conversion that dropped
// to whole seconds would fail the comparisons.
const qint64 kSentAt = 1700000000123;

// Base message that the rows below adjust. Time and message id travel as text, and no colour is
// set, so a row that leaves the colour alone must expect std::nullopt for it. A row that wants a
// field absent has to clear it again.
SvrInstantMessage instantMessage(const std::string& body)
{
    SvrInstantMessage m;
    m.set_uid(501);
    m.set_nickname("alice");
    m.set_text(body);
    m.set_timestamp(std::to_string(kSentAt));
    m.set_message_id("42");
    return m;
}

// Builds a check for the fixed sender and time of instantMessage() plus the three values that
// vary. The closure copies its arguments because it runs long after the row builder has returned.
// It reads e[0] directly and relies on the table test calling it only when the expected signal was
// emitted.
EmissionCheck textMessageIs(
    const QString& text, std::optional<ServerMessageId> id, std::optional<QColor> color)
{
    return [=](const Emissions& e) {
        const auto data = e[0].args[0].value<im::IncomingTextMessageData>();
        EXPECT_EQ(data.senderId, 501);
        EXPECT_EQ(data.senderNickname, QStringLiteral("alice"));
        EXPECT_EQ(data.timestamp, QDateTime::fromMSecsSinceEpoch(kSentAt));
        // QDateTime equality compares the instant and not the time zone, so a UTC value would pass
        // the line above; the local form needs its own check.
        EXPECT_EQ(data.timestamp.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(data.text, text);
        EXPECT_EQ(data.messageId, id);
        EXPECT_EQ(data.color, color);
    };
}

// Result events share one shape: result, im id, message id.
template <typename M>
std::string resultEvent(SvrMsgType type, const std::string& result, const std::string& messageId)
{
    // Works for any message type with these three setters. The conversation id is 2^32 + 5, so
    // code that squeezed it into 32 bits would turn it into 5 and fail the text comparison in
    // imAndId().
    M m;
    m.set_result(result);
    m.set_im_id("4294967301");
    m.set_message_id(messageId);
    return eventBytes(m, type);
}

// The conversation id is compared as text and the message id as a number, matching how the signals
// carry them. Expects both as the first two arguments of the first emission.
EmissionCheck imAndId(const QString& imId, ServerMessageId id)
{
    return [=](const Emissions& e) {
        EXPECT_EQ(e[0].args[0].toString(), imId);
        EXPECT_EQ(e[0].args[1].value<ServerMessageId>(), id);
    };
}

// For signals where the conversation id is the first argument. Any further arguments go unchecked.
EmissionCheck onlyImId(const QString& imId)
{
    return [=](const Emissions& e) { EXPECT_EQ(e[0].args[0].toString(), imId); };
}

// Builds the inbound rows for this area. Each row holds a label, the event type, the serialized
// event, the signals expected in order, and an optional check of their arguments. An empty signal
// list means the event must be swallowed silently. The bytes are produced while the row is pushed,
// so a message object may be changed afterwards and used again for the next row without touching
// earlier ones.
std::vector<InboundRow> instantMessageRows()
{
    std::vector<InboundRow> rows;
    const QColor green(0, 255, 0);

    // One handler serves all three event types.
    for (const SvrMsgType type : { Svr_InstantMessage, Svr_InstantMessageWData, Svr_MessageJson }) {
        // The padding, including the newline, must be gone from the delivered text while the space
        // between the words stays: the check expects exactly "hello there".
        SvrInstantMessage m = instantMessage("  hello there \n");
        m.set_text_color("#00FF00");
        rows.push_back({ QStringLiteral("text message, type %1").arg(int(type)), int(type),
            eventBytes(m, type), { "instantTextMessageReceived" },
            textMessageIs(QStringLiteral("hello there"), ServerMessageId(42), green) });
    }
    // Three spaces trim down to nothing, and the gateway treats that as no message at all. The log
    // line this leaves is tested separately below.
    rows.push_back({ "blank message is dropped", Svr_InstantMessage,
        eventBytes(instantMessage("   "), Svr_InstantMessage), {}, nullptr });
    rows.push_back({ "message without text is dropped", Svr_MessageJson,
        eventBytes(SvrInstantMessage(), Svr_MessageJson), {}, nullptr });

    // Message ids: only values above zero count.
    for (const auto& id : std::vector<std::pair<const char*, std::optional<std::string>>> {
             { "zero", std::string("0") }, { "negative", std::string("-5") }, { "absent", std::nullopt },
             { "not a number", std::string("12ab") } }) {
        // None of these ids stops the message: it still arrives, only with no id attached. "12ab"
        // guards against a parser that accepts leading digits, which would report 12.
        SvrInstantMessage m = instantMessage("hi");
        // The base message already carries id 42, so the absent case has to clear the field;
        // merely not setting it would test the normal path.
        if (id.second)
            m.set_message_id(*id.second);
        else
            m.clear_message_id();
        rows.push_back({ QStringLiteral("message id %1 gives none").arg(QLatin1String(id.first)),
            Svr_InstantMessage, eventBytes(m, Svr_InstantMessage), { "instantTextMessageReceived" },
            textMessageIs(QStringLiteral("hi"), std::nullopt, std::nullopt) });
    }
    {
        SvrInstantMessage m = instantMessage("big id");
        // This is 2^53 + 1, the first whole number a double cannot hold. A detour through floating
        // point would come back as 9007199254740992.
        m.set_message_id("9007199254740993");
        rows.push_back({ "message id beyond 2^53 keeps every digit", Svr_InstantMessage,
            eventBytes(m, Svr_InstantMessage), { "instantTextMessageReceived" },
            textMessageIs(QStringLiteral("big id"), ServerMessageId(9007199254740993LL), std::nullopt) });
    }

    // Colour: only a valid colour name counts.
    for (const char* name : { "not-a-colour", "" }) {
        SvrInstantMessage m = instantMessage("colour");
        // A colour that cannot be parsed does not cost the message: text and id are still
        // expected, with the colour left out instead of replaced by a default.
        m.set_text_color(name);
        rows.push_back({ QStringLiteral("invalid colour '%1' gives none").arg(QLatin1String(name)),
            Svr_InstantMessage, eventBytes(m, Svr_InstantMessage), { "instantTextMessageReceived" },
            textMessageIs(QStringLiteral("colour"), ServerMessageId(42), std::nullopt) });
    }
    {
        SvrInstantMessage m = instantMessage("named");
        // Names are accepted as well as the #RRGGBB form used in the first rows, and both end up
        // as the same kind of QColor.
        m.set_text_color("red");
        rows.push_back({ "colour by name", Svr_InstantMessage, eventBytes(m, Svr_InstantMessage),
            { "instantTextMessageReceived" },
            textMessageIs(QStringLiteral("named"), ServerMessageId(42), QColor(255, 0, 0)) });
    }
    {
        SvrInstantMessage m = instantMessage("when?");
        // A bad time falls back to 0 milliseconds, a valid date, and the message still gets
        // through. The missed call further down behaves differently: there a bad time gives an
        // invalid QDateTime.
        m.set_timestamp("yesterday");
        rows.push_back({ "time that is not a number reads the epoch", Svr_InstantMessage,
            eventBytes(m, Svr_InstantMessage), { "instantTextMessageReceived" }, [](const Emissions& e) {
                const auto data = e[0].args[0].value<im::IncomingTextMessageData>();
                EXPECT_EQ(data.timestamp, QDateTime::fromMSecsSinceEpoch(0));
            } });
    }

    // Stickers.
    rows.push_back({ "sticker message", Svr_InstantMessage,
        eventBytes(instantMessage(" <pembed id=\"12\" name=\"smile\"/> "), Svr_InstantMessage),
        { "instantStickerMessageReceived" }, [](const Emissions& e) {
            // The sticker arrives in an ordinary text event; the markup in the text decides which
            // signal is raised. The blanks around the markup must not prevent that. The name comes
            // from the name attribute, and the id attribute is not compared here.
            const auto data = e[0].args[0].value<im::IncomingStickerMessageData>();
            EXPECT_EQ(data.senderId, 501);
            EXPECT_EQ(data.senderNickname, QStringLiteral("alice"));
            EXPECT_EQ(data.timestamp, QDateTime::fromMSecsSinceEpoch(kSentAt));
            EXPECT_EQ(data.stickerName, QStringLiteral("smile"));
            EXPECT_EQ(data.messageId, std::optional<ServerMessageId>(42));
        } });
    // The tag match is case-sensitive. Markup that is not recognised falls through to the text
    // signal with its full source, so the user would see the raw tag.
    rows.push_back({ "sticker markup in upper case is text", Svr_InstantMessage,
        eventBytes(instantMessage("<PEMBED id=\"12\" name=\"smile\"/>"), Svr_InstantMessage),
        { "instantTextMessageReceived" },
        textMessageIs(
            QStringLiteral("<PEMBED id=\"12\" name=\"smile\"/>"), ServerMessageId(42), std::nullopt) });
    // Recognition and reading of attributes are separate steps: the opening tag alone is enough
    // for the sticker signal, while an attribute without its closing quote yields nothing instead
    // of the rest of the text.
    rows.push_back({ "sticker without closing quote has an empty name", Svr_InstantMessage,
        eventBytes(instantMessage("<pembed id=\"12\" name=\"smile"), Svr_InstantMessage),
        { "instantStickerMessageReceived" }, [](const Emissions& e) {
            EXPECT_EQ(e[0].args[0].value<im::IncomingStickerMessageData>().stickerName, QString());
        } });

    // Images.
    rows.push_back({ "image message", Svr_InstantMessageWData,
        eventBytes(instantMessage("<pimage uid=\"9\" src=\"https://img.test/full.png\" "
                                  "thumbnail=\"https://img.test/small.png\" uuid=\"6f1c-22\"/>"),
            Svr_InstantMessageWData),
        { "instantImageMessageReceived" }, [](const Emissions& e) {
            // As with stickers, the text and not the event type marks an image: this row uses the
            // event with data, the next one the plain event.
            const auto data = e[0].args[0].value<im::IncomingImageMessageData>();
            EXPECT_EQ(data.senderId, 501);
            EXPECT_EQ(data.senderNickname, QStringLiteral("alice"));
            EXPECT_EQ(data.messageId, std::optional<ServerMessageId>(42));
            // The lines below dereference the image, so a null one must end the check here. ASSERT
            // returns from the lambda only, which is why the lambda has to return void.
            ASSERT_TRUE(data.image);
            EXPECT_EQ(data.image->imageUrl, QUrl(QStringLiteral("https://img.test/full.png")));
            EXPECT_EQ(data.image->thumbnailUrl, QUrl(QStringLiteral("https://img.test/small.png")));
            EXPECT_EQ(data.image->uuid, QStringLiteral("6f1c-22"));
            // The markup gives no dimensions, so this size is one the receiving side fills in, not
            // something read from the message.
            EXPECT_EQ(data.image->size, QSize(240, 240));
        } });
    // The source address lacks its closing quote and the other two attributes are missing
    // altogether. The signal is still raised and the image object still exists, with all three
    // values empty.
    rows.push_back({ "image markup with values missing gives empty values", Svr_InstantMessage,
        eventBytes(instantMessage("<pimage uid=\"9\" src=\"https://img.test/x.png"), Svr_InstantMessage),
        { "instantImageMessageReceived" }, [](const Emissions& e) {
            const auto data = e[0].args[0].value<im::IncomingImageMessageData>();
            // Even with nothing readable in the markup the image must be there, and the checks
            // below depend on it.
            ASSERT_TRUE(data.image);
            EXPECT_TRUE(data.image->imageUrl.isEmpty());
            EXPECT_TRUE(data.image->thumbnailUrl.isEmpty());
            EXPECT_TRUE(data.image->uuid.isEmpty());
        } });

    // Send confirmations.
    {
        SvrInstantMessageConfirm m;
        m.set_uid(77);
        m.set_client_message_id(31);
        // The server's id does not fit into 32 bits, so it proves the wide type survives. The
        // client id above is an ordinary small number.
        m.set_message_id("9000000001");
        m.set_success(true);
        rows.push_back({ "instant message confirmed", Svr_InstantMessageConfirm,
            eventBytes(m, Svr_InstantMessageConfirm), { "instantMessageConfirmed" }, [](const Emissions& e) {
                EXPECT_EQ(e[0].args[0].toInt(), 77);
                EXPECT_EQ(e[0].args[1].value<brevont::domain::ClientMessageId>(), 31);
                EXPECT_EQ(e[0].args[2].value<ServerMessageId>(), 9000000001LL);
            } });
        // As a 32-bit pattern this equals the unsigned value 3000000000, since 3000000000 -
        // 4294967296 = -1294967296. It must come out negative, not widened to the unsigned number.
        m.set_client_message_id(-1294967296); // the server's field is signed 32-bit, like the id
        m.set_success(false);
        // The third argument changes with the outcome: a confirmation carries the server's message
        // id, a refusal carries this text.
        m.set_error_text("user blocks you");
        rows.push_back(
            { "instant message refused", Svr_InstantMessageConfirm, eventBytes(m, Svr_InstantMessageConfirm),
                { "instantMessageUnconfirmed" }, [](const Emissions& e) {
                    EXPECT_EQ(e[0].args[0].toInt(), 77);
                    EXPECT_EQ(e[0].args[1].value<brevont::domain::ClientMessageId>(), -1294967296);
                    EXPECT_EQ(e[0].args[2].toString(), QStringLiteral("user blocks you"));
                } });
        // A missing flag counts as false. The error text from the row above is still set, but only
        // the choice of signal is tested, so there is no check.
        m.clear_success();
        rows.push_back({ "confirmation without its accepted flag is a refusal", Svr_InstantMessageConfirm,
            eventBytes(m, Svr_InstantMessageConfirm), { "instantMessageUnconfirmed" }, nullptr });
    }

    // Edit and delete results: only "accepted", case included, is success.
    struct ResultCase
    {
        // The first two fields go into the event as they are; id is what the message id text must
        // parse to, and success selects the signal.
        const char* result;
        const char* messageId;
        ServerMessageId id;
        bool success;
    };
    // The comparison is exact: "Accepted" and "accepted " with a trailing blank are both failures.
    // The ids show another rule: -7 keeps its sign here, although a negative id on a text message
    // counts as none, and "x1" reads as 0.
    for (const ResultCase& c :
        { ResultCase { "accepted", "88", 88, true }, ResultCase { "Accepted", "88", 88, false },
            ResultCase { "accepted ", "-7", -7, false }, ResultCase { "denied", "x1", 0, false } }) {
        const QString suffix
            = QStringLiteral(" '%1' id %2").arg(QLatin1String(c.result), QLatin1String(c.messageId));
        // Every case is used twice, once for edits and once for deletes, so both handlers are held
        // to the same rules. Changing a case changes both.
        rows.push_back({ "edit result" + suffix, Svr_ImMessageEditResult,
            resultEvent<SvrImMessageEditResult>(Svr_ImMessageEditResult, c.result, c.messageId),
            { c.success ? "editInstantMessageSucceeded" : "editInstantMessageFailed" },
            imAndId(QStringLiteral("4294967301"), c.id) });
        rows.push_back({ "delete result" + suffix, Svr_ImMessageDeleteResult,
            resultEvent<SvrImMessageDeleteResult>(Svr_ImMessageDeleteResult, c.result, c.messageId),
            { c.success ? "deleteInstantMessageSucceeded" : "deleteInstantMessageFailed" },
            imAndId(QStringLiteral("4294967301"), c.id) });
    }

    // Updates, link previews and reports.
    {
        SvrImMessageUpdate m;
        m.set_im_id("4294967301");
        // The JSON is handed on as text, character for character; the gateway is not expected to
        // parse or reformat it.
        m.set_message_json("{\"id\":\"88\",\"text\":\"edited\"}");
        rows.push_back({ "message updated", Svr_ImMessageUpdate, eventBytes(m, Svr_ImMessageUpdate),
            { "instantMessageUpdated" }, [](const Emissions& e) {
                EXPECT_EQ(e[0].args[0].toString(), QStringLiteral("4294967301"));
                EXPECT_EQ(e[0].args[1].toString(), QStringLiteral("{\"id\":\"88\",\"text\":\"edited\"}"));
            } });
        // With the JSON gone the event must raise no signal, not an update with an empty body.
        m.clear_message_json();
        rows.push_back({ "message update without its text is dropped", Svr_ImMessageUpdate,
            incompleteEventBytes(m, Svr_ImMessageUpdate), {}, nullptr });
    }
    {
        SvrImUrlMetadataUpdated m;
        m.set_im_id("4294967301");
        // A negative id is passed through with its sign here. The reports below turn a negative id
        // into 0, so the two handlers cannot share one parsing rule.
        m.set_message_id("-12");
        m.set_metadata_json("{\"title\":\"t\"}");
        rows.push_back(
            { "link preview updated", Svr_ImUrlMetadataUpdated, eventBytes(m, Svr_ImUrlMetadataUpdated),
                { "instantMessageUrlMetadataUpdated" }, [](const Emissions& e) {
                    EXPECT_EQ(e[0].args[0].toString(), QStringLiteral("4294967301"));
                    EXPECT_EQ(e[0].args[1].value<ServerMessageId>(), -12);
                    EXPECT_EQ(e[0].args[2].toString(), QStringLiteral("{\"title\":\"t\"}"));
                } });
    }
    // A report is passed on even when its id is unusable; the id then reads 0. The first case is
    // larger than 32 bits and must arrive whole.
    for (const auto& c : std::vector<std::pair<const char*, ServerMessageId>> {
             { "123456789012", 123456789012LL }, { "-3", 0 }, { "", 0 } }) {
        SvrImMessageReported m;
        m.set_im_id("4294967301");
        m.set_message_id(c.first);
        rows.push_back({ QStringLiteral("message reported, id '%1'").arg(QLatin1String(c.first)),
            Svr_ImMessageReported, eventBytes(m, Svr_ImMessageReported), { "imMessageReported" },
            imAndId(QStringLiteral("4294967301"), c.second) });
    }

    // Recent conversations.
    {
        SvrConversations m;
        // The first conversation sets every field the check reads, the second only two, which
        // shows what the defaults look like after conversion.
        SvrIm* first = m.add_conversations();
        first->set_uint_1(11);
        first->set_uint_2(22);
        first->set_timestamp(std::to_string(kSentAt));
        first->set_string_4("last words");
        // 2^31 + 2, just past the signed 32-bit range; the id stays text all the way.
        first->set_im_id("2147483650");
        first->set_string_6("555");
        first->set_unread_count(3);
        first->set_pending_acceptance(true);
        SvrIm* second = m.add_conversations();
        second->set_im_id("4294967301");
        // Text that is not a number becomes message id 0, while the conversation itself stays in
        // the list.
        second->set_string_6("n/a");
        rows.push_back({ "recent conversations", Svr_Conversations, eventBytes(m, Svr_Conversations),
            { "recentConversationsReceived" }, [](const Emissions& e) {
                const auto list = e[0].args[0].value<QVector<im::RecentConversation>>();
                // Both entries are indexed below, so a wrong size has to stop the check at once.
                ASSERT_EQ(list.size(), 2);
                EXPECT_EQ(list[0].imId, QStringLiteral("2147483650"));
                EXPECT_EQ(list[0].unreadCount, 3);
                EXPECT_TRUE(list[0].pendingAcceptance);
                EXPECT_EQ(list[0].value1, 11);
                EXPECT_EQ(list[0].value2, 22);
                EXPECT_EQ(list[0].lastMessageId, 555);
                EXPECT_EQ(list[0].timestamp, QDateTime::fromMSecsSinceEpoch(kSentAt));
                EXPECT_EQ(list[0].text, QStringLiteral("last words"));
                EXPECT_EQ(list[1].imId, QStringLiteral("4294967301"));
                EXPECT_EQ(list[1].unreadCount, 0);
                EXPECT_FALSE(list[1].pendingAcceptance);
                EXPECT_EQ(list[1].lastMessageId, 0);
                // A conversation without a time gets an invalid QDateTime, not the epoch. Code
                // that shows or sorts by this value has to allow for that.
                EXPECT_FALSE(list[1].timestamp.isValid());
                EXPECT_EQ(list[1].text, QString());
            } });
        // An empty list is news too: the signal must still be raised, carrying an empty vector,
        // instead of the event being dropped.
        rows.push_back({ "recent conversations, empty list", Svr_Conversations,
            eventBytes(SvrConversations(), Svr_Conversations), { "recentConversationsReceived" },
            [](const Emissions& e) {
                EXPECT_TRUE(e[0].args[0].value<QVector<im::RecentConversation>>().isEmpty());
            } });
    }
    {
        SvrConversationDelete m;
        m.set_im_id("4294967301");
        rows.push_back(
            { "conversation deleted", Svr_ConversationDelete, eventBytes(m, Svr_ConversationDelete),
                { "recentConversationDeleted" }, onlyImId(QStringLiteral("4294967301")) });
    }
    // clear has three states, because the server may leave the flag out; absent must behave like
    // false.
    struct DeleteCase
    {
        const char* result;
        std::optional<bool> clear;
        const char* signal;
    };
    // Two independent choices pick the signal. The flag selects between clearing everything and
    // deleting one conversation, the result between confirmed and unconfirmed. So "Accepted" with
    // true gives the clear signal in its unconfirmed form, as only lower-case "accepted" counts.
    for (const DeleteCase& c : { DeleteCase { "accepted", true, "recentConversationsClearConfirmed" },
             DeleteCase { "accepted", false, "recentConversationDeleteConfirmed" },
             DeleteCase { "accepted", std::nullopt, "recentConversationDeleteConfirmed" },
             DeleteCase { "Accepted", true, "recentConversationsClearUnconfirmed" },
             DeleteCase { "Accepted", std::nullopt, "recentConversationDeleteUnconfirmed" },
             DeleteCase { "failed", false, "recentConversationDeleteUnconfirmed" } }) {
        SvrConversationDeleteConfirm m;
        m.set_im_id("4294967301");
        m.set_result(c.result);
        // The field is touched only when the case has a value, so the nullopt rows really send an
        // event without it.
        if (c.clear)
            m.set_all_conversations(*c.clear);
        rows.push_back({ QStringLiteral("conversation delete result '%1' clear %2")
                             .arg(QLatin1String(c.result),
                                 c.clear ? QString::number(*c.clear) : QStringLiteral("absent")),
            Svr_ConversationDeleteConfirm, eventBytes(m, Svr_ConversationDeleteConfirm), { c.signal },
            onlyImId(QStringLiteral("4294967301")) });
    }
    rows.push_back({ "conversations cleared", Svr_ConversationsClear,
        eventBytes(SvrConversationsClear(), Svr_ConversationsClear), { "recentConversationsCleared" },
        nullptr });
    {
        SvrConversationCleaned m;
        m.set_im_id("4294967301");
        rows.push_back(
            { "history cleared for me", Svr_ConversationCleaned, eventBytes(m, Svr_ConversationCleaned),
                { "imChatHistoryClearedForMe" }, onlyImId(QStringLiteral("4294967301")) });
    }

    // Clearing for both sides.
    for (const auto& c : std::vector<std::tuple<ActionCleanFor, const char*, QList<QByteArray>>> {
             { Action_Clean_for_all, "accepted", { "imChatHistoryClearForBothConfirmed" } },
             { Action_Clean_for_all, "not_allowed", { "imChatHistoryClearForBothUnconfirmed" } },
             { Action_Clean_for_me, "accepted", {} }, { Action_Clean_for_me, "not_allowed", {} } }) {
        // Only the action that cleans for all raises a signal, confirmed or not depending on the
        // result. The result of cleaning for one side is silent, even when it was refused.
        SvrImControlHistoryResult m;
        m.set_action(std::get<0>(c));
        m.set_im_id("4294967301");
        m.set_result(std::get<1>(c));
        const QString result = QLatin1String(std::get<1>(c));
        rows.push_back(
            { QStringLiteral("clear history result action %1 '%2'").arg(int(std::get<0>(c))).arg(result),
                Svr_ImControlHistoryResult, eventBytes(m, Svr_ImControlHistoryResult), std::get<2>(c),
                [result](const Emissions& e) {
                    // A loop instead of e[0], because the table test also runs this check for the
                    // rows that expect no emission, where there is nothing to index.
                    for (const Emission& one : e) {
                        EXPECT_EQ(one.args[0].toString(), QStringLiteral("4294967301"));
                        // The result text is compared only if the signal has a second argument,
                        // which lets one check serve both the confirmed and the unconfirmed
                        // signal.
                        if (one.args.size() > 1) {
                            EXPECT_EQ(one.args[1].toString(), result);
                        }
                    }
                } });
    }
    {
        SvrImHistoryAction m;
        // The event tells that the history was cleared, whereas the result rows above answer a
        // request. Again only the action for all is passed on.
        m.set_action(Action_Clean_for_all);
        m.set_im_id("4294967301");
        m.set_uid(5);
        m.set_message_id("777");
        m.set_timestamp(std::to_string(kSentAt));
        rows.push_back({ "history cleared for both", Svr_ImHistoryAction, eventBytes(m, Svr_ImHistoryAction),
            { "imChatHistoryClearedForBoth" }, [](const Emissions& e) {
                EXPECT_EQ(e[0].args[0].toString(), QStringLiteral("4294967301"));
                EXPECT_EQ(e[0].args[1].toInt(), 5);
                EXPECT_EQ(e[0].args[2].value<ServerMessageId>(), 777);
                EXPECT_EQ(e[0].args[3].toDateTime(), QDateTime::fromMSecsSinceEpoch(kSentAt));
            } });
        // Everything except the action stays as in the row above, so the silence can only come
        // from the action.
        m.set_action(Action_Clean_for_me);
        rows.push_back({ "history action for one side emits nothing", Svr_ImHistoryAction,
            eventBytes(m, Svr_ImHistoryAction), {}, nullptr });
        // The action goes back to the one that normally emits; otherwise the missing time would
        // not be what is being tested.
        m.set_action(Action_Clean_for_all);
        m.clear_timestamp();
        rows.push_back({ "history action without its time is dropped", Svr_ImHistoryAction,
            incompleteEventBytes(m, Svr_ImHistoryAction), {}, nullptr });
    }

    // The chat-history token.
    struct TokenCase
    {
        const char* label;
        // A null token or error means the field is left out of the event.
        const char* token;
        const char* error;
        // The trailing underscore matters: Qt defines signals as a macro unless its keywords are
        // switched off, so the plain word cannot serve as a member name.
        QList<QByteArray> signals_;
    };
    // Token and error are judged separately, not as either-or. When both are present both signals
    // are expected, the token first, so a listener can see a failure right after a token.
    for (const TokenCase& c : { TokenCase { "token and error", "tok-1", "partial",
                                    { "imChatHistoryTokenReceived", "imChatHistoryTokenRequestFailed" } },
             TokenCase { "token only", "tok-1", nullptr, { "imChatHistoryTokenReceived" } },
             TokenCase { "error only", "", "no service", { "imChatHistoryTokenRequestFailed" } },
             TokenCase { "neither", nullptr, "", {} } }) {
        SvrHistoryServiceTokenRequestOut m;
        // A null pointer must not reach the string setter, and skipping it is also what makes the
        // field absent.
        if (c.token)
            m.set_token(c.token);
        if (c.error)
            m.set_error_text(c.error);
        // QLatin1String accepts a null pointer and gives an empty string, so the conversion needs
        // no guard like the setters above.
        const QString token = QLatin1String(c.token);
        const QString error = QLatin1String(c.error);
        rows.push_back({ QStringLiteral("history token: %1").arg(QLatin1String(c.label)),
            Svr_HistoryServiceTokenRequestOut, eventBytes(m, Svr_HistoryServiceTokenRequestOut), c.signals_,
            [token, error](const Emissions& e) {
                // One check covers zero, one or two emissions. The signal name decides whether the
                // argument is compared with the token or with the error.
                for (const Emission& one : e) {
                    if (one.signal == "imChatHistoryTokenReceived")
                        EXPECT_EQ(one.args[0].toString(), token);
                    else
                        EXPECT_EQ(one.args[0].toString(), error);
                }
            } });
    }

    // Missed call.
    {
        SvrOneToOneCallMissed m;
        m.set_sender_uid(501);
        m.set_receiver_uid(77);
        m.set_message_id("31337");
        // This event sends its time as ISO text in UTC, not as a count of milliseconds. The
        // fraction .089 must be read as 89 milliseconds.
        m.set_timestamp("2026-03-04T05:06:07.089Z");
        rows.push_back({ "missed call", Svr_OneToOneCallMissed, eventBytes(m, Svr_OneToOneCallMissed),
            { "oneToOneCallMissed" }, [](const Emissions& e) {
                EXPECT_EQ(e[0].args[0].toInt(), 501);
                EXPECT_EQ(e[0].args[1].toInt(), 77);
                EXPECT_EQ(e[0].args[2].value<ServerMessageId>(), 31337);
                const QDateTime when = e[0].args[3].toDateTime();
                // Compares the instant against UTC; the next line then requires that the value was
                // converted to local time.
                EXPECT_EQ(when, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC));
                EXPECT_EQ(when.timeSpec(), Qt::LocalTime);
            } });
        // The call is still reported, but with an invalid time. Falling back to the epoch, as text
        // messages do, would fail this row.
        m.set_timestamp("soon");
        rows.push_back({ "missed call with an unreadable time", Svr_OneToOneCallMissed,
            eventBytes(m, Svr_OneToOneCallMissed), { "oneToOneCallMissed" },
            [](const Emissions& e) { EXPECT_FALSE(e[0].args[3].toDateTime().isValid()); } });
    }
    return rows;
}

// Hands the factory to the shared registry while static objects are being set up. The rows
// themselves are built later, when the table test calls the factory. Without this object none of
// the rows above would run.
RegisterInboundRows instantMessageRowsRegistered(&instantMessageRows);

// Gives the expected messages that are built step by step the same form as those made by the
// lambdas below.
template <typename M> std::string serialized(M m)
{
    return m.SerializeAsString();
}

using InstantMessageRequest = testsupport::OutboundCase<BvlibGateway>;
using InstantMessageRequests = testsupport::OutboundTest<BvlibGateway>;
using InstantMessageKnownBytes = testsupport::OutboundTest<BvlibGateway>;

TEST(InstantMessageGatewayInbound, BlankMessageIsLoggedAndDropped)
{
    GatewayRig rig;
    // Has to exist before the event is delivered, with debug output enabled for the category;
    // otherwise the line would not be captured.
    testsupport::LogCapture log(QStringLiteral("data.gateway.debug=true"));
    rig.deliver(eventBytes(instantMessage(" \t "), Svr_InstantMessage));
    EXPECT_TRUE(rig.recorder.emissions.isEmpty());
    // contains() on the list compares whole entries, so the wording must match to the last dot.
    // 501 is the uid that instantMessage() sets.
    EXPECT_TRUE(log.messages().contains(QStringLiteral("Received empty message from UID: 501. Ignoring..")))
        << log.text().toStdString();
}

TEST(InstantMessageGatewayInbound, ReportedMessageIsLoggedWithItsIds)
{
    GatewayRig rig;
    testsupport::LogCapture log(QStringLiteral("data.gateway.debug=true"));
    SvrImMessageReported m;
    m.set_im_id("4294967301");
    m.set_message_id("88");
    rig.deliver(eventBytes(m, Svr_ImMessageReported));
    ASSERT_EQ(rig.recorder.names(), QStringList { QStringLiteral("imMessageReported") });
    // Keeps only lines that mention the handler, so other debug output does not disturb the count.
    // The size is asserted because lines[0] is read next.
    const QStringList lines = log.messages().filter(QStringLiteral("onImMessageReported"));
    ASSERT_EQ(lines.size(), 1) << log.text().toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("4294967301")));
    // The digits 88 do not occur in the conversation id, so that id alone cannot satisfy this
    // check.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("88")));
}

// The failure event is given a request type and a text but no upload signature, so the gateway
// must work out from its own state which upload it belongs to. With two pending, the one started
// last is named.
TEST(InstantMessageGatewayInbound, UploadFailureNamesTheLatestPendingUpload)
{
    GatewayRig rig;
    SvrEventFailed failed;
    failed.set_request_type(Cli_WebFileTransferV2);
    failed.set_text("upload refused");

    rig.gateway.webFileTransferV2(77, QStringLiteral("sig-first"), 1);
    rig.gateway.webFileTransferV2(77, QStringLiteral("sig-second"), 2);
    // Drops whatever starting the uploads may have emitted, so that only the reaction to the
    // failure is examined.
    rig.recorder.clear();
    rig.deliver(eventBytes(failed, Svr_EventFailed));

    QStringList named;
    for (const Emission& e : rig.recorder.emissions) {
        // Other signals raised by the failure are allowed; the test concerns only which upload the
        // image error names.
        if (e.signal == "imageSendError")
            named << e.args[0].toString();
    }
    // Comparing the whole list also requires that the error is raised once and that the first
    // upload is not reported along with it.
    EXPECT_EQ(named, QStringList { QStringLiteral("sig-second") });
}

// Pairs each gateway call with the bytes it must send. The expected bytes come from the generated
// message classes, so these cases pin which fields are filled and with what. They do not pin field
// numbers; the hand-written bytes further down do that.
std::vector<InstantMessageRequest> instantMessageRequests()
{
    // A null client id or colour leaves the field out. That differs from setting it to an empty
    // text, which would add bytes and break the exact comparison.
    auto instant = [](int target, const char* body, const char* clientId, const char* color) {
        CliInstantMessage m;
        m.set_type(Cli_InstantMessage);
        m.set_target_uid(target);
        m.set_text(body);
        if (clientId)
            m.set_client_message_id(clientId);
        if (color)
            m.set_font_color(color);
        return m.SerializeAsString();
    };
    // Message ids are passed as text because that is how the request carries them; the call under
    // test takes a number and has to format it.
    auto edit = [](const char* imId, const char* id, const char* body) {
        CliEditIm m;
        m.set_type(Cli_EditIm);
        m.set_im_id(imId);
        m.set_message_id(id);
        m.set_text(body);
        return m.SerializeAsString();
    };
    auto remove = [](const char* imId, const char* id) {
        CliDeleteIm m;
        m.set_type(Cli_DeleteIm);
        m.set_im_id(imId);
        m.set_message_id(id);
        return m.SerializeAsString();
    };
    auto control = [](ActionCleanFor action, const char* imId) {
        CliImControlHistory m;
        m.set_type(Cli_ImControlHistory);
        m.set_action(action);
        m.set_im_id(imId);
        return m.SerializeAsString();
    };
    CliWebFileTransferV2 upload;
    upload.set_type(Cli_WebFileTransferV2);
    upload.set_transfer_option(1);
    upload.set_destination_kind(WebFileTransfer_InstantMessage);
    upload.set_destination_id(77);
    upload.set_upload_signature("sig=abc/123");
    // The client id is text in this request too, although the gateway method takes a number.
    upload.set_client_message_id("2000000000");
    CliImDeleteConversation deleteConversation;
    deleteConversation.set_type(Cli_ImDeleteConversation);
    deleteConversation.set_im_id("4294967301");
    CliImDeleteAllConversations deleteAll;
    // Apart from its type this request has no content, so nothing else is set.
    deleteAll.set_type(Cli_ImDeleteAllConversations);

    return {
        { "text with red and client id",
            [](BvlibGateway& g) {
                // The accented letter must leave as the two UTF-8 bytes C3 A9, whatever form it
                // had inside the QString. The colour must be written as upper-case #RRGGBB.
                g.sendInstantTextMessage(77, QStringLiteral("héllo"), QColor(Qt::red), 2000000000);
            },
            instant(77, "h\xC3\xA9llo", "2000000000", "#FF0000") },
        { "text with a mixed colour",
            [](BvlibGateway& g) {
                // The green part, 0x0c, needs its leading zero: unpadded it would give "#ABCDE",
                // one digit short.
                g.sendInstantTextMessage(77, QStringLiteral("x"), QColor(0xab, 0x0c, 0xde), 5u);
            },
            instant(77, "x", "5", "#AB0CDE") },
        { "text without colour",
            [](BvlibGateway& g) { g.sendInstantTextMessage(77, QStringLiteral("x"), std::nullopt, 5u); },
            instant(77, "x", "5", nullptr) },
        { "text without client id",
            [](BvlibGateway& g) {
                g.sendInstantTextMessage(77, QStringLiteral("x"), QColor(Qt::blue), std::nullopt);
            },
            instant(77, "x", nullptr, "#0000FF") },
        { "empty text is still sent",
            [](BvlibGateway& g) { g.sendInstantTextMessage(77, QString(), std::nullopt, std::nullopt); },
            instant(77, "", nullptr, nullptr) },
        { "sticker",
            [](BvlibGateway& g) {
                // Stickers have no request of their own. They go out as an ordinary text message
                // whose body is the markup that the inbound rows above recognise.
                g.sendInstantStickerMessage(77, QStringLiteral("12"), QStringLiteral("smile"), 9u);
            },
            instant(77, "<pembed id=\"12\" name=\"smile\"/>", "9", nullptr) },
        { "image upload",
            [](BvlibGateway& g) { g.webFileTransferV2(77, QStringLiteral("sig=abc/123"), 2000000000); },
            serialized(upload) },
        { "edit",
            [](BvlibGateway& g) { g.editIm(QStringLiteral("4294967301"), 88, QStringLiteral("new words")); },
            edit("4294967301", "88", "new words") },
        { "edit with a negative id keeps its sign",
            [](BvlibGateway& g) { g.editIm(QStringLiteral("1"), -5, QStringLiteral("t")); },
            edit("1", "-5", "t") },
        { "delete", [](BvlibGateway& g) { g.deleteIm(QStringLiteral("4294967301"), 9007199254740993LL); },
            remove("4294967301", "9007199254740993") },
        { "delete with a negative id keeps its sign",
            [](BvlibGateway& g) { g.deleteIm(QStringLiteral("1"), -5); }, remove("1", "-5") },
        { "delete conversation",
            [](BvlibGateway& g) { g.imDeleteConversation(QStringLiteral("4294967301")); },
            serialized(deleteConversation) },
        { "delete all conversations", [](BvlibGateway& g) { g.imDeleteAllConversations(); },
            serialized(deleteAll) },
        { "clear for me", [](BvlibGateway& g) { g.imClearHistoryForMe(QStringLiteral("4294967301")); },
            control(Action_Clean_for_me, "4294967301") },
        { "clear for both", [](BvlibGateway& g) { g.imClearHistoryForBoth(QStringLiteral("4294967301")); },
            control(Action_Clean_for_all, "4294967301") },
    };
}

// Shares its body with the known-bytes test at the end; the difference lies only in where the
// expected bytes come from.
TEST_P(InstantMessageRequests, SendsExactlyItsBytes)
{
    testsupport::expectSendsExactly(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Requests, InstantMessageRequests, ::testing::ValuesIn(instantMessageRequests()),
    testsupport::rowNamedBy(&InstantMessageRequest::label));

// Here the expected bytes are written by hand instead of being serialized, so a changed field
// number or type value in the schema fails here even if the suite above still agrees. Keep the
// cases small enough to check by eye. Longer text in a case also needs a new length byte in front
// of it, because protobuf stores the length ahead of each string.
std::vector<InstantMessageRequest> instantMessageKnownBytes()
{
    return {
        // type 3, uid 7, text "<pembed id="12" name="smile"/>", client id "9"
        { "sticker",
            [](BvlibGateway& g) {
                g.sendInstantStickerMessage(7, QStringLiteral("12"), QStringLiteral("smile"), 9u);
            },
            unhex("08 03 10 07 1A 1E") + "<pembed id=\"12\" name=\"smile\"/>" + unhex("22 01 39") },
        { "red text",
            [](BvlibGateway& g) {
                // No client id is given, so the expected bytes end with the colour, which travels
                // as text and not as a number.
                g.sendInstantTextMessage(7, QStringLiteral("a"), QColor(255, 0, 0), std::nullopt);
            },
            unhex("08 03 10 07 1A 01 61 2A 07 23 46 46 30 30 30 30") },
        { "delete all", [](BvlibGateway& g) { g.imDeleteAllConversations(); }, unhex("08 C7 01") },
        { "clear for me", [](BvlibGateway& g) { g.imClearHistoryForMe(QStringLiteral("5")); },
            unhex("08 C6 01 10 01 1A 01 35") },
        { "clear for both", [](BvlibGateway& g) { g.imClearHistoryForBoth(QStringLiteral("5")); },
            unhex("08 C6 01 10 00 1A 01 35") },
        { "delete with -5", [](BvlibGateway& g) { g.deleteIm(QStringLiteral("5"), -5); },
            unhex("08 C3 01 12 01 35 1A 02 2D 35") },
    };
}

// This fixture name and InstantMessageRequests are aliases of one type. GoogleTest goes by the
// name written in the macro, so each still forms a suite with its own list of cases.
TEST_P(InstantMessageKnownBytes, SendsExactlyItsBytes)
{
    testsupport::expectSendsExactly(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Requests, InstantMessageKnownBytes, ::testing::ValuesIn(instantMessageKnownBytes()),
    testsupport::rowNamedBy(&InstantMessageRequest::label));

} // namespace
