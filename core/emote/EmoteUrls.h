#pragma once

#include <QString>
#include <QUrl>

namespace duzi::emojione {
class Emoji;
} // namespace duzi::emojione

// Emoji and stickers in rich text, as URLs of the client's own scheme:
// "emote://emoji?codepoint=1f600" and "emote://sticker?name=smile.png".
namespace core::emote {

QString urlScheme();
QString emojiUrl(const duzi::emojione::Emoji& emoji);
QString emojiUrlForCode(const QString& codepoint);
QString stickerUrl(const QString& name);
bool isEmojiUrl(const QUrl& url);
bool isEmojiUrl(const QString& url);
bool isStickerUrl(const QUrl& url);
bool isStickerUrl(const QString& url);
// Empty for anything but an emoji URL with the item.
QString emojiCodepoint(const QUrl& url);
QString emojiCodepoint(const QString& url);
// Empty for anything but a sticker URL with the item.
QString stickerName(const QUrl& url);
QString stickerName(const QString& url);

} // namespace core::emote
