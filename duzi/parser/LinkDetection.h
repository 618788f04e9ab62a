#pragma once

#include <QtCore/QStringList>

#include <utility>
#include <vector>

class QString;

namespace duzi::emojione {
class EmojiStorage;
}

namespace duzi::parser {

// (start, last) in UTF-16 code units of the text, last inclusive.
using LinkRange = std::pair<int, int>;

// Web links and e-mail addresses in plain text: ascending, never overlapping. A typed emoticon of
// the catalogue that ends a word after an address ("example.com;)") is left out of it; without a
// catalogue the parser factory's serves, and without either no emoticon is known.
std::vector<LinkRange> findLinks(const QString& text);
std::vector<LinkRange> findLinks(const QString& text, const duzi::emojione::EmojiStorage* emoticons);

// True when the text starts with one of the link schemes followed by "://" (case-insensitive).
bool hasKnownScheme(const QString& text);

// Fills the scheme and top-level domain hash sets; does nothing once they are filled.
void initTopLevelDomains();

// The recognised top-level domains, in their fixed order.
const QStringList& knownTopLevelDomains();

// A character of an e-mail address's name part: ASCII letters, digits, "-", "_" and ".".
bool isMailNameChar(QChar c);

} // namespace duzi::parser
