/*
 * Forwards emoticon replacement to the parser library and URL reading to the emoji URL helpers,
 * adding no rules of its own.
 */
#include "core/emote/Emoticons.h"

#include "core/emote/EmoteUrls.h"
#include "duzi/parser/EmojiImageHtml.h"

namespace core::emote {

QString replaceEmoticons(const QString& text, const duzi::emojione::EmojiStorage* catalogue)
{
    return duzi::parser::asciiEmoticonsToEmoji(text, catalogue);
}

QString emojiCodeFromUrl(const QString& url)
{
    return emojiCodepoint(url);
}

} // namespace core::emote
