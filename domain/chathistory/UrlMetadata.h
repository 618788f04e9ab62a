#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace brevont::domain {

// The link preview of a message, as the service describes the page its link points to.
struct UrlMetadata
{
    QUrl url;
    QString faviconUrl;
    QString siteName;
    QString title;
    QString description;
};

// The preview of a URL-metadata array: only its last element counts; an empty array gives none.
std::optional<UrlMetadata> parseUrlMetadata(const QJsonArray& array);
// The same from JSON text pushed by the chat server; text that is not a JSON array gives none and a
// warning. The chat log core reads pushed previews through this, so it lives beside the record.
std::optional<UrlMetadata> parseJsonDataToUrlMetadata(const QByteArray& json);

} // namespace brevont::domain
