#pragma once

#include <QString>

namespace duzi::emojione {
class EmojiStorage;
} // namespace duzi::emojione

namespace core::emote {

// Typed text shortcuts (":)") as the emoji they stand for: a shortcut counts when its first
// occurrence stands alone (start or after a space, end or before a space); then every occurrence
// is replaced. Case-sensitive. Without a catalogue the program's one is used.
QString replaceEmoticons(const QString& text, const duzi::emojione::EmojiStorage* catalogue = nullptr);

// The emoji's code ("1f44d-1f3fd") of an emoji picture URL; empty for any other URL.
QString emojiCodeFromUrl(const QString& url);

} // namespace core::emote
