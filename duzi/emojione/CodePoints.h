#pragma once

class QString;

namespace duzi::emojione {

// "1f1fa-1f1f8" -> the characters of those code points (UTF-16, surrogate pairs above U+FFFF).
// Any part that is not hexadecimal, or empty (a stray "-"), makes the whole result empty.
QString codePointsToText(const QString& codePoints);

} // namespace duzi::emojione
