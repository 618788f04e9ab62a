/*
 * Turns the link-preview JSON of a message into a UrlMetadata record. Raw text enters through
 * parseJsonDataToUrlMetadata, which checks that it is an array and passes it to parseUrlMetadata,
 * where the fields are picked out. Fields that are missing or of the wrong type stay empty and do
 * not fail the parse.
 */
#include "domain/chathistory/UrlMetadata.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

namespace brevont::domain {

std::optional<UrlMetadata> parseUrlMetadata(const QJsonArray& array)
{
    if (array.isEmpty())
        return std::nullopt;
    // An element that is not an object becomes an empty one here, so [5] yields a preview with
    // empty fields, not nullopt.
    const QJsonObject last = array.last().toObject();
    UrlMetadata metadata;
    const QJsonValue url = last.value(QLatin1String("url"));
    if (url.isString())
        metadata.url = QUrl(url.toString(), QUrl::TolerantMode);
    const QJsonValue favicon = last.value(QLatin1String("faviconUrl"));
    if (favicon.isString())
        metadata.faviconUrl = favicon.toString();
    const QJsonValue tags = last.value(QLatin1String("ogTags"));
    if (tags.isArray()) {
        for (const QJsonValue& tag : tags.toArray()) {
            const QJsonObject object = tag.toObject();
            const QJsonValue name = object.value(QLatin1String("name"));
            const QJsonValue value = object.value(QLatin1String("value"));
            if (!tag.isObject() || !name.isString() || !value.isString())
                continue;
            const QString key = name.toString();
            // When a name repeats, the later tag wins: og:title "A" followed by og:title "B"
            // leaves the title "B".
            if (key == QLatin1String("og:title"))
                metadata.title = value.toString();
            else if (key == QLatin1String("og:description"))
                metadata.description = value.toString();
            else if (key == QLatin1String("og:site_name"))
                metadata.siteName = value.toString();
        }
    }
    return metadata;
}

std::optional<UrlMetadata> parseJsonDataToUrlMetadata(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Only unparsable text gives a null document; {} gets past this test and is stopped by the
    // array test below.
    if (document.isNull()) {
        qWarning() << "parseJsonDataToUrlMetadata: Invalid JSON document.";
        return std::nullopt;
    }
    if (!document.isArray()) {
        qWarning() << "parseJsonDataToUrlMetadata: Expected a JSON array for URL metadata.";
        return std::nullopt;
    }
    return parseUrlMetadata(document.array());
}

} // namespace brevont::domain
