#pragma once

#include <QString>

class QSize;

namespace duzi::emojione {
class Emoji;
class EmojiStorage;
} // namespace duzi::emojione

namespace duzi::parser {

// The HTML image element of one emoji: with inlineImage its picture drawn at size as a PNG data URI,
// otherwise an "emote://emoji" URL naming it by its code. Width and height only for a valid size.
QString emojiImageHtml(duzi::emojione::Emoji* emoji, const QSize& size, bool inlineImage);

// Typed emoticons (":)") of a copied text as the emoji they stand for. An emoticon is taken only
// when its first occurrence stands between spaces or the text's ends; then all of its occurrences
// are. Without a catalogue the parser factory's is used; without either the text is unchanged.
QString asciiEmoticonsToEmoji(const QString& text, const duzi::emojione::EmojiStorage* catalogue = nullptr);

} // namespace duzi::parser
