/*
 * Writes and reads the URLs that stand for emoji and stickers in rich text. The host tells the two
 * kinds apart and a single query item carries the value. Builders and readers go through the same
 * private helpers, so scheme, host and item names must stay equal on both sides or existing URLs
 * stop being recognised.
 */
#include "core/emote/EmoteUrls.h"

#include "duzi/emojione/Emoji.h"

#include <QUrlQuery>

namespace core::emote {

namespace {

const QString emoteScheme = QStringLiteral("emote");
const QString emoteEmojiHost = QStringLiteral("emoji");
const QString emoteStickerHost = QStringLiteral("sticker");

QString emoteUrl(const QString& host, const QString& item, const QString& value)
{
    QUrl url;
    url.setScheme(emoteScheme);
    url.setHost(host, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(item, value);
    url.setQuery(query);
    return url.toString();
}

bool isEmoteUrlOf(const QUrl& url, const QString& host)
{
    return url.scheme() == emoteScheme && url.host(QUrl::FullyDecoded) == host;
}

QString emoteItem(const QUrl& url, const QString& host, const QString& item)
{
    // A wrong scheme or host and a missing item both end in an empty string, so callers cannot
    // tell them apart.
    if (!isEmoteUrlOf(url, host))
        return QString();
    return QUrlQuery(url.query()).queryItemValue(item);
}

} // namespace

QString urlScheme()
{
    return emoteScheme;
}

QString emojiUrl(const duzi::emojione::Emoji& emoji)
{
    return emojiUrlForCode(emoji.unicode());
}

QString emojiUrlForCode(const QString& codepoint)
{
    return emoteUrl(emoteEmojiHost, QStringLiteral("codepoint"), codepoint);
}

QString stickerUrl(const QString& name)
{
    return emoteUrl(emoteStickerHost, QStringLiteral("name"), name);
}

bool isEmojiUrl(const QUrl& url)
{
    return isEmoteUrlOf(url, emoteEmojiHost);
}

bool isEmojiUrl(const QString& url)
{
    // Tolerant parsing accepts text with small encoding slips, such as a bare space.
    return isEmojiUrl(QUrl(url, QUrl::TolerantMode));
}

bool isStickerUrl(const QUrl& url)
{
    return isEmoteUrlOf(url, emoteStickerHost);
}

bool isStickerUrl(const QString& url)
{
    return isStickerUrl(QUrl(url, QUrl::TolerantMode));
}

QString emojiCodepoint(const QUrl& url)
{
    return emoteItem(url, emoteEmojiHost, QStringLiteral("codepoint"));
}

QString emojiCodepoint(const QString& url)
{
    return emojiCodepoint(QUrl(url, QUrl::TolerantMode));
}

QString stickerName(const QUrl& url)
{
    return emoteItem(url, emoteStickerHost, QStringLiteral("name"));
}

QString stickerName(const QString& url)
{
    return stickerName(QUrl(url, QUrl::TolerantMode));
}

} // namespace core::emote
