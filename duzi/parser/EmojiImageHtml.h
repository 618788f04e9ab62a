#pragma once

#include <QString>

class QSize;

namespace duzi::emojione {
class Emoji;
} // namespace duzi::emojione

namespace duzi::parser {

// The HTML image element of one emoji: with inlineImage its picture drawn at size as a PNG data URI,
// otherwise an "emote://emoji" URL naming it by its code. Width and height only for a valid size.
QString emojiImageHtml(duzi::emojione::Emoji* emoji, const QSize& size, bool inlineImage);

} // namespace duzi::parser
