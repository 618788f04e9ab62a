// Decoding the chat-history service's JSON.

#include "data/chathistory/ChatHistoryFormat.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ctime>

namespace chathistoryformattest {

using namespace brevont::data;
using brevont::domain::ChatHistoryEventType;
using brevont::domain::ChatHistoryRevisionAction;

// Text that is not JSON gives a null document and raises no error; the tests use that to hand the
// parsers unusable input.
QJsonDocument jsonDocument(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text));
}

// A document that holds no object yields an empty one, so the parser then sees every field as
// missing.
QJsonObject jsonObject(const char* text)
{
    return jsonDocument(text).object();
}

TEST(ChatHistoryFormat, BlockCursorsAndPartial)
{
    // The sign of a cursor is dropped: "-123" is read as 123.
    auto block = parseChatHistoryBlock(jsonDocument(
        R"({"previousMessage": "-123", "nextMessage": "456", "messages": [], "partial": true})"));
    EXPECT_EQ(block->previousMessage, 123);
    EXPECT_EQ(block->nextMessage, 456);
    EXPECT_FALSE(block->median);
    EXPECT_TRUE(block->messages.empty());
    EXPECT_TRUE(block->partial);

    // Cursors are accepted only as strings, whereas a message id may also be a plain number, as
    // the 5 here shows. The entry 1 is no object but still yields a message, with id 0, so the
    // count matches the array.
    block = parseChatHistoryBlock(
        jsonDocument(R"({"nextMessage": 456, "median": "300", "messages": [1, {"id": 5}]})"));
    EXPECT_FALSE(block->nextMessage) << "a number is not the service's form";
    EXPECT_EQ(block->median, 300);
    ASSERT_EQ(block->messages.size(), 2u);
    EXPECT_EQ(block->messages[0].id, 0);
    EXPECT_EQ(block->messages[1].id, 5);

    // An array, a null document and empty text all give a block with default values, so callers
    // get something to read in each case.
    for (const char* notABlock : { "[]", "not json", "" }) {
        block = parseChatHistoryBlock(jsonDocument(notABlock));
        EXPECT_FALSE(block->previousMessage);
        EXPECT_TRUE(block->messages.empty());
        EXPECT_FALSE(block->partial);
    }
}

TEST(ChatHistoryFormat, MessageFields)
{
    // Mixes the forms the service uses: ids and times as strings or numbers, and attributes as
    // JSON text inside a string. Of the two links the last is taken, and of the two titles
    // likewise the last. A description that is not a string and the stray 7 are passed over.
    auto m = parseChatHistoryMessage(jsonObject(R"({"id": "456", "timestamp": 1700000000000,
        "user": {"uid": 1002, "nick": "bob"},
        "message": {"message": "hi", "attributes": "{\"color\":\"#ff0000\"}"},
        "event": {"event": "SendVgift", "user": {"uid": 7, "nick": "x"}, "attributes": "{\"vgift_id\":12}"},
        "revision": {"action": "edit", "timestamp": "1700000001000"},
        "meta": "phishing",
        "urlMetadata": [{"url": "https://a.test"}, {"url": "https://b.test", "faviconUrl": "https://b.test/f.ico",
            "ogTags": [{"name": "og:title", "value": "One"}, {"name": "og:title", "value": "Two"},
                       {"name": "og:site_name", "value": "B"}, {"name": "og:description", "value": 5}, 7]}]})"));
    EXPECT_EQ(m.id, 456);
    EXPECT_EQ(m.timestamp.toMSecsSinceEpoch(), 1700000000000);
    ASSERT_TRUE(m.user);
    EXPECT_EQ(m.user->uid, 1002);
    EXPECT_EQ(m.user->nick, QStringLiteral("bob"));
    EXPECT_EQ(m.text, QStringLiteral("hi"));
    EXPECT_EQ(m.color, QColor(Qt::red));
    ASSERT_TRUE(m.event);
    EXPECT_EQ(m.event->type, ChatHistoryEventType::SendVgift);
    EXPECT_EQ(m.event->user->uid, 7);
    // Event attributes are kept as the raw text; only the message's own attributes are searched
    // for a colour.
    EXPECT_EQ(m.event->attributes, QStringLiteral("{\"vgift_id\":12}"));
    ASSERT_TRUE(m.revision);
    EXPECT_EQ(m.revision->action, ChatHistoryRevisionAction::Edit);
    EXPECT_EQ(m.revision->timestamp.toMSecsSinceEpoch(), 1700000001000);
    EXPECT_FALSE(m.revision->editor);
    EXPECT_TRUE(m.flagged);
    ASSERT_TRUE(m.urlMetadata);
    EXPECT_EQ(m.urlMetadata->url, QUrl("https://b.test"));
    EXPECT_EQ(m.urlMetadata->title, QStringLiteral("Two"));
    EXPECT_EQ(m.urlMetadata->siteName, QStringLiteral("B"));
    EXPECT_TRUE(m.urlMetadata->description.isEmpty());

    // The sparse counterpart. A message object without text still gives a text, an empty one,
    // while the event's empty attributes count as absent and an unlisted event name becomes Other.
    m = parseChatHistoryMessage(jsonObject(R"({"id": 7, "message": {"attributes": "{\"color\":\"#ff0000\"}"},
        "event": {"event": "Unknown", "attributes": ""}, "meta": "other"})"));
    EXPECT_EQ(m.timestamp.toMSecsSinceEpoch(), 0) << "the epoch without a timestamp";
    EXPECT_EQ(m.text, QString()) << "present though missing";
    EXPECT_TRUE(m.text.has_value());
    EXPECT_EQ(m.color, QColor(Qt::red));
    EXPECT_EQ(m.event->type, ChatHistoryEventType::Other);
    EXPECT_FALSE(m.event->attributes);
    EXPECT_FALSE(m.event->user);
    EXPECT_FALSE(m.flagged);
    EXPECT_FALSE(m.user);
    EXPECT_FALSE(m.urlMetadata);

    m = parseChatHistoryMessage(
        jsonObject(R"({"message": {"message": "x", "attributes": "[1]"}, "meta": "feedback"})"));
    EXPECT_FALSE(m.color) << "attributes that are no object";
    // "feedback" flags a message just as "phishing" does above; the value "other" does not.
    EXPECT_TRUE(m.flagged);
    m = parseChatHistoryMessage(jsonObject(R"({"message": {"attributes": "{\"color\":\"nocolour\"}"}})"));
    // Any string under "color" counts as a colour being present, even one that names none. Code
    // using it must check isValid() as well as presence.
    ASSERT_TRUE(m.color);
    EXPECT_FALSE(m.color->isValid());
}

TEST(ChatHistoryFormat, NumbersBeyondTheirRangeCountAsMissing)
{
    // Converting them was undefined: a time of 1.7e57 came out as the earliest moment there is.
    auto m = parseChatHistoryMessage(jsonObject(R"({"id": 1e300, "timestamp": 1.7e57,
        "user": {"uid": 1e300, "nick": "ann"}, "revision": {"action": "edit", "timestamp": -1e40}})"));
    // 1e300 fits no integer type, so the id falls back to 0, the same value a missing id gets.
    // Times out of range fall back to the epoch, and the user and revision objects themselves are
    // kept.
    EXPECT_EQ(m.id, 0);
    EXPECT_EQ(m.timestamp.toMSecsSinceEpoch(), 0);
    ASSERT_TRUE(m.user);
    EXPECT_EQ(m.user->uid, 0);
    ASSERT_TRUE(m.revision);
    EXPECT_EQ(m.revision->timestamp.toMSecsSinceEpoch(), 0);
    // A whole id wider than an int is no user either; the largest ones that fit stay.
    m = parseChatHistoryMessage(
        jsonObject(R"({"user": {"uid": 4294967296}, "timestamp": 9007199254740992})"));
    EXPECT_EQ(m.user->uid, 0);
    // 9007199254740992 is 2 to the power of 53, up to which a double holds every whole number
    // exactly, so it must come through unchanged.
    EXPECT_EQ(m.timestamp.toMSecsSinceEpoch(), 9007199254740992LL);
    m = parseChatHistoryMessage(jsonObject(R"({"user": {"uid": 2147483647}})"));
    EXPECT_EQ(m.user->uid, 2147483647);
}

TEST(ChatHistoryFormat, EventAndRevisionTables)
{
    // Names must match exactly, including case: "sendvgift" becomes Other. The two names ending in
    // OutEvent map to types without that ending.
    const struct
    {
        const char* word;
        ChatHistoryEventType type;
    } events[] = { { "SendVgiftToRoomOutEvent", ChatHistoryEventType::SendVgiftToRoom },
        { "SendVgiftGroupNotifyOutEvent", ChatHistoryEventType::SendVgiftGroupNotify },
        { "SendVgift", ChatHistoryEventType::SendVgift },
        { "history_cleared", ChatHistoryEventType::HistoryCleared },
        { "OneToOneCallMissed", ChatHistoryEventType::OneToOneCallMissed },
        { "sendvgift", ChatHistoryEventType::Other } };
    for (const auto& row : events) {
        QJsonObject event;
        event.insert(QStringLiteral("event"), QString::fromLatin1(row.word));
        EXPECT_EQ(chatHistoryEventType(event), row.type) << row.word;
    }
    // An event without a name is treated like an unknown one.
    EXPECT_EQ(chatHistoryEventType(QJsonObject()), ChatHistoryEventType::Other);
    // Revision actions are case-sensitive too, so "Edit" is not an edit but Other.
    const struct
    {
        const char* word;
        ChatHistoryRevisionAction action;
    } actions[] = { { "delete", ChatHistoryRevisionAction::Delete },
        { "adminDelete", ChatHistoryRevisionAction::AdminDelete },
        { "gdprDelete", ChatHistoryRevisionAction::GdprDelete }, { "edit", ChatHistoryRevisionAction::Edit },
        { "Edit", ChatHistoryRevisionAction::Other } };
    for (const auto& row : actions) {
        QJsonObject revision;
        revision.insert(QStringLiteral("action"), QString::fromLatin1(row.word));
        EXPECT_EQ(chatHistoryRevisionAction(revision), row.action) << row.word;
    }
}

TEST(ChatHistoryFormat, MarkerAndPushedPreviews)
{
    // Mentions may mix numbers and strings, so 7 and "8" both end up as integers, in their
    // original order.
    auto marker = parseChatHistoryMarker(
        jsonDocument(R"({"result": "found", "messageId": "42", "amount": 3, "mentions": [7, "8"]})"));
    EXPECT_TRUE(marker->found);
    EXPECT_EQ(marker->messageId, 42);
    EXPECT_EQ(marker->amount, 3);
    EXPECT_EQ(marker->mentions, (std::vector<qint64> { 7, 8 }));
    // Any fields left out take their defaults: no message id, and an amount of 0.
    marker = parseChatHistoryMarker(jsonDocument(R"({"result": "none"})"));
    EXPECT_FALSE(marker->found);
    EXPECT_FALSE(marker->messageId);
    EXPECT_EQ(marker->amount, 0);

    // Pushed previews must come as an array with something in it; an object, an empty array and
    // broken text all give no preview.
    EXPECT_FALSE(parseJsonDataToUrlMetadata("{}"));
    EXPECT_FALSE(parseJsonDataToUrlMetadata("[]"));
    EXPECT_FALSE(parseJsonDataToUrlMetadata("not json"));
    const auto preview = parseJsonDataToUrlMetadata(R"([{}])");
    ASSERT_TRUE(preview) << "present even when every field is empty";
    EXPECT_TRUE(preview->url.isEmpty());
}

// Global because Qt takes the message handler as a plain function pointer, which cannot carry a
// reference to a local list.
QStringList pushedPreviewWarnings;

// Keeps warnings only. While it is installed it stands in for the previous handler, so other
// messages are dropped.
void recordPushedPreviewWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        pushedPreviewWarnings << text;
}

// A pushed preview that is no array says which way it is wrong; an empty array is no fault.
TEST(ChatHistoryFormat, PushedPreviewsWarnOnlyWhenTheyAreNoArray)
{
    // A null warning means that nothing may be logged at all.
    const struct
    {
        const char* bytes;
        const char* warning;
    } rows[] = {
        { "{}", "parseJsonDataToUrlMetadata: Expected a JSON array for URL metadata." },
        { "not json", "parseJsonDataToUrlMetadata: Invalid JSON document." },
        { "[]", nullptr },
        { R"([{"url":"https://a.test"}])", nullptr },
    };
    for (const auto& row : rows) {
        pushedPreviewWarnings.clear();
        // Installed around the one parser call and taken out before the expectations, so that only
        // messages from the parser are collected.
        const QtMessageHandler previous = qInstallMessageHandler(recordPushedPreviewWarning);
        const auto preview = parseJsonDataToUrlMetadata(QByteArray(row.bytes));
        qInstallMessageHandler(previous);
        // Derives the expected result from the input: only the row starting with "[{" has an entry
        // to make a preview from.
        EXPECT_EQ(preview.has_value(), QByteArray(row.bytes).startsWith("[{")) << row.bytes;
        // Compares the whole list, so a second warning for the same input would fail as well.
        EXPECT_EQ(pushedPreviewWarnings,
            row.warning ? QStringList { QString::fromLatin1(row.warning) } : QStringList())
            << row.bytes;
    }
}

// The colour of a message's attributes, read without a second JSON parser where the text is the
// plain form, and by the parser otherwise: both must agree with what the parser alone finds.
TEST(ChatHistoryFormat, AttributeColoursAgreeWithTheJsonParser)
{
    const char* const attributes[] = { R"({"color":"#00ff00"})", R"( { "color" : "#00ff00" } )",
        R"({"font":"serif","color":"#0000ff","bold":true,"size":12.5e1})", R"({"color":""})",
        R"({"color":12})", R"({"color":null})", R"({"other":"#00ff00"})", R"({})",
        R"({"color":"#ff0000","color":"#0000ff"})", R"({"color":"#ff\u0030000"})",
        R"({"co\u006cor":"#ff0000"})", R"({"nested":{"color":"#ff0000"}})",
        R"({"list":[1,2],"color":"#ff0000"})", R"({"color":"#ff0000",})", R"({"color":"#ff0000"} x)",
        R"({"x":1abc,"color":"#ff0000"})", R"({"x":01,"color":"#ff0000"})", R"({"x":-,"color":"#ff0000"})",
        R"({"color":"#ff0000")", R"({"color" "#ff0000"})", R"(["color","#ff0000"])", "", "   ", "nocolour",
        R"({"color":"nocolour"})", "{\"color\":\"#ff\t0000\"}", R"({"color":"#FF8800","x":false,"y":-0.5})" };
    for (const char* text : attributes) {
        SCOPED_TRACE(text);
        // Wraps the text as a string inside a message, the way the service sends it, so the
        // decoder meets it in its usual place.
        QJsonObject message { { "message", QJsonObject { { "attributes", QString::fromUtf8(text) } } } };
        const auto decoded = parseChatHistoryMessage(message).color;
        const QJsonDocument alone = QJsonDocument::fromJson(QByteArray(text));
        const QJsonValue color = alone.object().value(QLatin1String("color"));
        // The reference result: a colour exists only if the text parses to an object whose "color"
        // is a string. An empty string therefore counts as present, while 12 and null do not.
        const std::optional<QColor> expected = alone.isObject() && color.isString()
            ? std::optional<QColor>(QColor(color.toString()))
            : std::nullopt;
        ASSERT_EQ(decoded.has_value(), expected.has_value());
        if (decoded) {
            EXPECT_EQ(decoded->name(), expected->name());
        }
    }
}

// Dates are local date-times however the process names its zone: with TZ unset the decoder still
// gives the local time the C library gives for the same instant.
TEST(ChatHistoryFormat, TimesAreLocalWithTheZoneVariableUnset)
{
    const QByteArray saved = qgetenv("TZ");
    // Stored apart from the value because qgetenv gives an empty array both for an unset variable
    // and for one set to nothing.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    // The variable belongs to the whole process, so later tests would see the last zone tried.
    // tzset() makes the C library take up the restored value.
    const auto restore = [&] {
        if (hadZone)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
    };
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile here. The null row stands for the variable being unset.
    for (const char* zone : { static_cast<const char*>(nullptr), "Europe/Berlin", "America/New_York" }) {
        SCOPED_TRACE(zone ? zone : "unset");
        if (zone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        // localtime_r need not read the variable again by itself, so the expected values could
        // otherwise come from the previous zone.
        tzset();
        // One time as a number, one as a string, one missing. The first two fall at midnight UTC,
        // the second 123 ms past it, in winter and in summer: Berlin is one hour ahead for the
        // first and two for the second, and in New York both still belong to the day before.
        const auto block = parseChatHistoryBlock(jsonDocument(R"({"messages": [
            {"id": "1", "timestamp": 1767225600000},
            {"id": "2", "timestamp": "1782864000123", "revision": {"action": "edit", "timestamp": 1782867600000}},
            {"id": "3"}]})"));
        ASSERT_EQ(block->messages.size(), 3u);
        const qint64 expected[] = { 1767225600000, 1782864000123, 0 };
        for (size_t i = 0; i < 3; ++i) {
            const QDateTime& at = block->messages[i].timestamp;
            // The missing time must be local as well, not only the ones that were parsed.
            EXPECT_EQ(at.timeSpec(), Qt::LocalTime);
            EXPECT_EQ(at.toMSecsSinceEpoch(), expected[i]);
            // Splits the instant for the C library, which counts whole seconds: 1782864000123
            // becomes 1782864000, and the remaining 123 goes back in as milliseconds below.
            const time_t seconds = time_t(expected[i] / 1000);
            tm local {};
            ASSERT_TRUE(localtime_r(&seconds, &local));
            // tm counts years from 1900 and months from 0, hence the two corrections.
            EXPECT_EQ(at.date(), QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
            EXPECT_EQ(at.time(), QTime(local.tm_hour, local.tm_min, local.tm_sec, int(expected[i] % 1000)));
        }
        ASSERT_TRUE(block->messages[1].revision);
        EXPECT_EQ(block->messages[1].revision->timestamp.toMSecsSinceEpoch(), 1782867600000);
        EXPECT_EQ(block->messages[1].revision->timestamp.timeSpec(), Qt::LocalTime);
    }
    restore();
}

} // namespace chathistoryformattest
