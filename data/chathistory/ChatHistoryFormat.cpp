/*
 * Turns the JSON of the chat history into domain objects: a block of messages with its paging
 * cursors, or a marker with its mentions. The block parser hands each array entry to the message
 * parser, which in turn uses the small readers for ids, users, moments, events and revisions.
 * Broken input raises no error: a missing or mistyped value becomes a default such as 0, an unset
 * optional or the Other type. A message's colour sits in a JSON text inside the JSON, so it is
 * read by a quick scan first and by the full parser only when the scan is unsure.
 */
#include "data/chathistory/ChatHistoryFormat.h"
#include "duzi/utils/JsonNumbers.h"

#include <QColor>
#include <QHash>

namespace brevont::data {

using domain::ChatHistoryEventType;
using domain::ChatHistoryRevisionAction;

namespace {

// A number or a string of decimal digits, as the service writes its ids; anything else is 0.
qint64 chatHistoryInt64(const QJsonValue& value)
{
    // A JSON number passes through a double, so ids above 2^53 are exact only when written as
    // strings.
    if (value.isDouble())
        return duzi::utils::wholeNumber(value.toDouble()).value_or(0);
    if (!value.isString())
        return 0;
    bool ok = false;
    // Text with other characters, or a number beyond 64 bits, clears ok and so ends as 0.
    const qint64 number = value.toString().toLongLong(&ok, 10);
    return ok ? number : 0;
}

// Keeps "no cursor" apart from "unreadable cursor": an absent, empty or non-string value, a JSON
// number included, gives no value, while text that is not a number gives 0. With dropMinus, "-120"
// is read as 120; without it, as -120.
std::optional<qint64> chatHistoryCursor(const QJsonValue& value, bool dropMinus)
{
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    QString text = value.toString();
    if (dropMinus)
        text.remove(QLatin1Char('-'));
    bool ok = false;
    const qint64 id = text.toLongLong(&ok, 10);
    return ok ? id : 0;
}

domain::ChatHistoryUser chatHistoryUserOf(const QJsonValue& value)
{
    const QJsonObject user = value.toObject();
    return domain::ChatHistoryUser { duzi::utils::jsonInt(user.value(QLatin1String("uid"))),
        user.value(QLatin1String("nick")).toString() };
}

// The value counts milliseconds since the Unix epoch. A missing or unreadable one counts as 0, so
// the result is a valid date at the epoch, not an invalid QDateTime.
QDateTime chatHistoryMoment(const QJsonValue& value)
{
    return QDateTime::fromMSecsSinceEpoch(chatHistoryInt64(value), Qt::LocalTime);
}

// What reading a message's attributes found.
enum class AttributeScan { Read, Unsure };

// A JSON number as the grammar has it: -?(0|[1-9]d*)(.d+)?([eE][+-]?d+)?
bool isJsonNumber(QStringView word)
{
    qsizetype i = 0;
    const qsizetype n = word.size();
    // Moves past a run of digits and returns its length, so 0 means a required digit is missing.
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && word[i] >= u'0' && word[i] <= u'9')
            ++i;
        return i - from;
    };
    if (i < n && word[i] == u'-')
        ++i;
    // A leading zero stands alone: for "01" the index stops at 1 of 2, and the comparison at the
    // end refuses the word.
    if (i < n && word[i] == u'0')
        ++i;
    else if (digits() == 0)
        return false;
    if (i < n && word[i] == u'.') {
        ++i;
        if (digits() == 0)
            return false;
    }
    if (i < n && (word[i] == u'e' || word[i] == u'E')) {
        ++i;
        if (i < n && (word[i] == u'+' || word[i] == u'-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    // The whole word must be used up: "-1.5e3" reaches the end, while "1.5x" stops at the x.
    return i == n;
}

// The colour of a message's attributes, which the service writes as a flat JSON object of strings,
// numbers and flags (`{"color":"#RRGGBB"}`). Reads that form in place, without a second JSON parse
// per message: `seen` when the colour is there, `text` when it is a string. Answers Unsure for
// anything else (escapes, nesting, a repeated colour, broken text), which the full parser reads.
AttributeScan scanAttributeColor(const QString& attributes, bool* seen, QStringView* text)
{
    // A single cursor moves forward through the text and never back. The view handed out points
    // into the attributes string, so it is usable only while that string lives unchanged. After
    // Unsure both outputs may be half filled and must be ignored.
    const QChar* at = attributes.constData();
    const QChar* const end = at + attributes.size();
    const auto skipBlanks = [&] {
        while (at != end && (*at == u' ' || *at == u'\t' || *at == u'\n' || *at == u'\r'))
            ++at;
    };
    // A string without escapes, from its opening quote; false when it is not one.
    const auto readString = [&](QStringView* out) {
        if (at == end || *at != u'"')
            return false;
        const QChar* const start = ++at;
        while (at != end && *at != u'"') {
            // JSON allows no raw control characters in a string, and an escape would make the view
            // differ from the real value, so both go to the full parser.
            if (*at == u'\\' || at->unicode() < 0x20)
                return false;
            ++at;
        }
        if (at == end)
            return false;
        *out = QStringView(start, at - start);
        ++at;
        return true;
    };
    skipBlanks();
    if (at == end || *at != u'{')
        return AttributeScan::Unsure;
    ++at;
    skipBlanks();
    // The empty object is settled here because the loop below demands a key on each turn; that
    // also makes a trailing comma, as in {"a":1,}, Unsure.
    if (at != end && *at == u'}') {
        ++at;
        skipBlanks();
        return at == end ? AttributeScan::Read : AttributeScan::Unsure;
    }
    for (;;) {
        QStringView key;
        skipBlanks();
        if (!readString(&key))
            return AttributeScan::Unsure;
        skipBlanks();
        if (at == end || *at != u':')
            return AttributeScan::Unsure;
        ++at;
        skipBlanks();
        if (at == end)
            return AttributeScan::Unsure;
        const bool isColor = key == u"color";
        // The scan does not choose between two colours; the full parser decides which one counts.
        if (isColor && *seen)
            return AttributeScan::Unsure;
        if (*at == u'"') {
            QStringView value;
            if (!readString(&value))
                return AttributeScan::Unsure;
            if (isColor)
                *text = value;
        } else {
            const QChar* const start = at;
            // Collects a bare word of ASCII characters. A nested object or array starts with a
            // character outside this set, so the word stays empty, fails the number check and ends
            // as Unsure.
            while (at != end && at->unicode() < 0x80
                && (at->isLetterOrNumber() || *at == u'-' || *at == u'+' || *at == u'.'))
                ++at;
            const QStringView word(start, at - start);
            if (word != u"true" && word != u"false" && word != u"null" && !isJsonNumber(word))
                return AttributeScan::Unsure;
        }
        *seen = *seen || isColor;
        skipBlanks();
        // The text ended after a value without its closing brace.
        if (at == end)
            return AttributeScan::Unsure;
        if (*at == u',') {
            ++at;
            continue;
        }
        if (*at != u'}')
            return AttributeScan::Unsure;
        ++at;
        break;
    }
    skipBlanks();
    // Only blanks may follow the closing brace; anything else means the text is not one plain
    // object.
    return at == end ? AttributeScan::Read : AttributeScan::Unsure;
}

std::optional<QColor> attributeColor(const QString& attributes)
{
    bool seen = false;
    QStringView text;
    if (scanAttributeColor(attributes, &seen, &text) == AttributeScan::Read) {
        // A null view means the colour was a number, flag or null. An empty string gives a view
        // that is empty but not null, so it goes on to QColor and yields an invalid colour, just
        // as the full parser's path does.
        if (!seen || text.isNull())
            return std::nullopt;
        return QColor(text.toString());
    }
    // The slow path starts afresh from the whole text and uses nothing the scan left behind. Text
    // that does not parse gives a null document and so no colour.
    const QJsonDocument parsed = QJsonDocument::fromJson(attributes.toUtf8());
    const QJsonValue color = parsed.object().value(QLatin1String("color"));
    if (parsed.isObject() && color.isString())
        return QColor(color.toString());
    return std::nullopt;
}

} // namespace

ChatHistoryEventType chatHistoryEventType(const QJsonValue& event)
{
    // Built once, on the first call. Names match whole and case-sensitively, so "SendVgift" does
    // not catch the longer names that begin with it.
    static const QHash<QString, ChatHistoryEventType> types {
        { QStringLiteral("SendVgiftToRoomOutEvent"), ChatHistoryEventType::SendVgiftToRoom },
        { QStringLiteral("SendVgiftGroupNotifyOutEvent"), ChatHistoryEventType::SendVgiftGroupNotify },
        { QStringLiteral("SendVgift"), ChatHistoryEventType::SendVgift },
        { QStringLiteral("history_cleared"), ChatHistoryEventType::HistoryCleared },
        { QStringLiteral("OneToOneCallMissed"), ChatHistoryEventType::OneToOneCallMissed },
    };
    const QJsonValue name = event.toObject().value(QLatin1String("event"));
    // An event that is no object, or has no name, looks up an empty string and also ends as Other.
    return types.value(name.toString(), ChatHistoryEventType::Other);
}

ChatHistoryRevisionAction chatHistoryRevisionAction(const QJsonValue& revision)
{
    static const QHash<QString, ChatHistoryRevisionAction> actions {
        { QStringLiteral("delete"), ChatHistoryRevisionAction::Delete },
        { QStringLiteral("adminDelete"), ChatHistoryRevisionAction::AdminDelete },
        { QStringLiteral("gdprDelete"), ChatHistoryRevisionAction::GdprDelete },
        { QStringLiteral("edit"), ChatHistoryRevisionAction::Edit },
    };
    const QJsonValue name = revision.toObject().value(QLatin1String("action"));
    // An unknown or missing action still yields a revision, of type Other, so the message keeps
    // the mark that it was revised.
    return actions.value(name.toString(), ChatHistoryRevisionAction::Other);
}

std::optional<domain::UrlMetadata> parseMessageUrlMetadata(const QJsonObject& message)
{
    const QJsonValue value = message.value(QLatin1String("urlMetadata"));
    // An absent or non-array value stays unset, while an empty array is still passed on to be
    // parsed.
    if (!value.isArray())
        return std::nullopt;
    return parseUrlMetadata(value.toArray());
}

domain::ChatHistoryMessage parseChatHistoryMessage(const QJsonObject& object)
{
    domain::ChatHistoryMessage message;
    message.id = chatHistoryInt64(object.value(QLatin1String("id")));
    // The presence of the key decides, not its content: a null user still sets the field, read
    // from an empty object.
    if (object.contains(QLatin1String("user")))
        message.user = chatHistoryUserOf(object.value(QLatin1String("user")));
    if (object.contains(QLatin1String("message"))) {
        const QJsonObject text = object.value(QLatin1String("message")).toObject();
        message.text = text.value(QLatin1String("message")).toString();
        const QJsonValue attributes = text.value(QLatin1String("attributes"));
        // The attributes arrive as a string holding JSON; an object placed here directly is
        // ignored and leaves the colour unset.
        if (attributes.isString())
            message.color = attributeColor(attributes.toString());
    }
    if (object.contains(QLatin1String("event"))) {
        const QJsonValue eventValue = object.value(QLatin1String("event"));
        const QJsonObject event = eventValue.toObject();
        domain::ChatHistoryEvent decoded;
        decoded.type = chatHistoryEventType(eventValue);
        if (event.contains(QLatin1String("user")))
            decoded.user = chatHistoryUserOf(event.value(QLatin1String("user")));
        const QString attributes = event.value(QLatin1String("attributes")).toString();
        // Attributes that are empty or not a string leave the field unset, so a reader never meets
        // an empty text there.
        if (event.contains(QLatin1String("attributes")) && !attributes.isEmpty())
            decoded.attributes = attributes;
        message.event = decoded;
    }
    if (object.contains(QLatin1String("revision"))) {
        const QJsonValue revision = object.value(QLatin1String("revision"));
        message.revision = domain::ChatHistoryRevision { chatHistoryRevisionAction(revision),
            chatHistoryMoment(revision.toObject().value(QLatin1String("timestamp"))), std::nullopt };
    }
    message.timestamp = chatHistoryMoment(object.value(QLatin1String("timestamp")));
    if (object.contains(QLatin1String("meta"))) {
        const QString meta = object.value(QLatin1String("meta")).toString();
        // Just these two exact values flag the message; any other leaves it unflagged.
        message.flagged = meta == QLatin1String("feedback") || meta == QLatin1String("phishing");
    }
    message.urlMetadata = parseMessageUrlMetadata(object);
    return message;
}

std::shared_ptr<domain::ChatHistoryBlock> parseChatHistoryBlock(const QJsonDocument& document)
{
    auto block = std::make_shared<domain::ChatHistoryBlock>();
    // The caller gets an empty block, never a null pointer, when the document is not an object.
    if (!document.isObject())
        return block;
    const QJsonObject object = document.object();
    // The minus is dropped for this cursor alone; the next and median cursors keep their sign.
    block->previousMessage = chatHistoryCursor(object.value(QLatin1String("previousMessage")), true);
    block->nextMessage = chatHistoryCursor(object.value(QLatin1String("nextMessage")), false);
    // Messages keep the order of the array. An entry that is not an object is not skipped but
    // becomes a message with id 0.
    for (const QJsonValue& message : object.value(QLatin1String("messages")).toArray())
        block->messages.push_back(parseChatHistoryMessage(message.toObject()));
    block->median = chatHistoryCursor(object.value(QLatin1String("median")), false);
    block->partial = object.value(QLatin1String("partial")).toBool(false);
    return block;
}

std::shared_ptr<domain::ChatHistoryMarker> parseChatHistoryMarker(const QJsonDocument& document)
{
    auto marker = std::make_shared<domain::ChatHistoryMarker>();
    // A document that is no object gives an empty one here, so the marker comes back as not found
    // and without mentions.
    const QJsonObject object = document.object();
    marker->found = object.value(QLatin1String("result")).toString() == QLatin1String("found");
    if (object.contains(QLatin1String("messageId")))
        marker->messageId = chatHistoryInt64(object.value(QLatin1String("messageId")));
    if (object.contains(QLatin1String("amount")))
        marker->amount = duzi::utils::jsonInt(object.value(QLatin1String("amount")));
    // An unreadable mention is kept as 0, so the list is as long as the array.
    for (const QJsonValue& id : object.value(QLatin1String("mentions")).toArray())
        marker->mentions.push_back(chatHistoryInt64(id));
    return marker;
}

} // namespace brevont::data
