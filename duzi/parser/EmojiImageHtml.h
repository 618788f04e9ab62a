#pragma once

#include <QString>

#include <vector>

class QSize;

namespace duzi::emojione {
class Emoji;
class EmojiStorage;
} // namespace duzi::emojione

namespace duzi::parser {

// The HTML image element of one emoji: with inlineImage its picture drawn at size as a PNG data URI,
// otherwise an "emote://emoji" URL naming it by its code. Width and height only for a valid size.
QString emojiImageHtml(duzi::emojione::Emoji* emoji, const QSize& size, bool inlineImage);

// One typed emoticon of a text and the emoji it stands for; start and length in UTF-16 code units.
struct EmoticonSpan
{
    int start = 0;
    int length = 0;
    const duzi::emojione::Emoji* emoji = nullptr;
};

// The typed emoticons of a text to show as emoji, ascending. An emoticon is taken only when its
// first occurrence stands between spaces, line breaks or the text's ends; then all of its
// occurrences are, except those inside an address (a link, or a word with "scheme://"): an
// address is never cut.
std::vector<EmoticonSpan> emoticonSpans(const QString& text, const duzi::emojione::EmojiStorage& catalogue);

// Typed emoticons (":)") of a copied text as the emoji they stand for, by emoticonSpans. Without a
// catalogue the parser factory's is used; without either the text is unchanged.
QString asciiEmoticonsToEmoji(const QString& text, const duzi::emojione::EmojiStorage* catalogue = nullptr);

} // namespace duzi::parser
