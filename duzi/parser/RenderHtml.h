#pragma once

#include "duzi/parser/ParseOptions.h"

#include <set>

namespace duzi::parser {

class Parser;

// HTML display text from plain (unescaped) chat text: the text is escaped first, so nothing outside
// the entries can become markup, and HTML entities stay escaped (the HtmlEntity kind is not applied).
// Callers that give words at parse time use a parser of their own.
QString renderHtml(Parser& parser, const QString& plainText, const ParseOptions& options = ParseOptions());
// The same with the factory's shared parser of these kinds.
QString renderHtml(
    const QString& plainText, const std::set<int>& kinds, const ParseOptions& options = ParseOptions());

} // namespace duzi::parser
