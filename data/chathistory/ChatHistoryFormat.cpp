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
    if (value.isDouble())
        return duzi::utils::wholeNumber(value.toDouble()).value_or(0);
    if (!value.isString())
        return 0;
    bool ok = false;
    const qint64 number = value.toString().toLongLong(&ok, 10);
    return ok ? number : 0;
}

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

QDateTime chatHistoryMoment(const QJsonValue& value)
{
    return QDateTime::fromMSecsSinceEpoch(chatHistoryInt64(value), Qt::LocalTime);
}

} // namespace

ChatHistoryEventType chatHistoryEventType(const QJsonValue& event)
{
    static const QHash<QString, ChatHistoryEventType> types {
        { QStringLiteral("SendVgiftToRoomOutEvent"), ChatHistoryEventType::SendVgiftToRoom },
        { QStringLiteral("SendVgiftGroupNotifyOutEvent"), ChatHistoryEventType::SendVgiftGroupNotify },
        { QStringLiteral("SendVgift"), ChatHistoryEventType::SendVgift },
        { QStringLiteral("history_cleared"), ChatHistoryEventType::HistoryCleared },
        { QStringLiteral("OneToOneCallMissed"), ChatHistoryEventType::OneToOneCallMissed },
    };
    const QJsonValue name = event.toObject().value(QLatin1String("event"));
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
    return actions.value(name.toString(), ChatHistoryRevisionAction::Other);
}

std::optional<domain::UrlMetadata> parseMessageUrlMetadata(const QJsonObject& message)
{
    const QJsonValue value = message.value(QLatin1String("urlMetadata"));
    if (!value.isArray())
        return std::nullopt;
    return parseUrlMetadata(value.toArray());
}

domain::ChatHistoryMessage parseChatHistoryMessage(const QJsonObject& object)
{
    domain::ChatHistoryMessage message;
    message.id = chatHistoryInt64(object.value(QLatin1String("id")));
    if (object.contains(QLatin1String("user")))
        message.user = chatHistoryUserOf(object.value(QLatin1String("user")));
    if (object.contains(QLatin1String("message"))) {
        const QJsonObject text = object.value(QLatin1String("message")).toObject();
        message.text = text.value(QLatin1String("message")).toString();
        const QJsonValue attributes = text.value(QLatin1String("attributes"));
        if (attributes.isString()) {
            const QJsonDocument parsed = QJsonDocument::fromJson(attributes.toString().toUtf8());
            const QJsonValue color = parsed.object().value(QLatin1String("color"));
            if (parsed.isObject() && color.isString())
                message.color = QColor(color.toString());
        }
    }
    if (object.contains(QLatin1String("event"))) {
        const QJsonValue eventValue = object.value(QLatin1String("event"));
        const QJsonObject event = eventValue.toObject();
        domain::ChatHistoryEvent decoded;
        decoded.type = chatHistoryEventType(eventValue);
        if (event.contains(QLatin1String("user")))
            decoded.user = chatHistoryUserOf(event.value(QLatin1String("user")));
        const QString attributes = event.value(QLatin1String("attributes")).toString();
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
        message.flagged = meta == QLatin1String("feedback") || meta == QLatin1String("phishing");
    }
    message.urlMetadata = parseMessageUrlMetadata(object);
    return message;
}

std::shared_ptr<domain::ChatHistoryBlock> parseChatHistoryBlock(const QJsonDocument& document)
{
    auto block = std::make_shared<domain::ChatHistoryBlock>();
    if (!document.isObject())
        return block;
    const QJsonObject object = document.object();
    block->previousMessage = chatHistoryCursor(object.value(QLatin1String("previousMessage")), true);
    block->nextMessage = chatHistoryCursor(object.value(QLatin1String("nextMessage")), false);
    for (const QJsonValue& message : object.value(QLatin1String("messages")).toArray())
        block->messages.push_back(parseChatHistoryMessage(message.toObject()));
    block->median = chatHistoryCursor(object.value(QLatin1String("median")), false);
    block->partial = object.value(QLatin1String("partial")).toBool(false);
    return block;
}

std::shared_ptr<domain::ChatHistoryMarker> parseChatHistoryMarker(const QJsonDocument& document)
{
    auto marker = std::make_shared<domain::ChatHistoryMarker>();
    const QJsonObject object = document.object();
    marker->found = object.value(QLatin1String("result")).toString() == QLatin1String("found");
    if (object.contains(QLatin1String("messageId")))
        marker->messageId = chatHistoryInt64(object.value(QLatin1String("messageId")));
    if (object.contains(QLatin1String("amount")))
        marker->amount = duzi::utils::jsonInt(object.value(QLatin1String("amount")));
    for (const QJsonValue& id : object.value(QLatin1String("mentions")).toArray())
        marker->mentions.push_back(chatHistoryInt64(id));
    return marker;
}

} // namespace brevont::data
