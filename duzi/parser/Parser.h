#pragma once

#include "duzi/parser/ParseOptions.h"

#include <memory>
#include <set>
#include <vector>

namespace duzi::parser {

class ParseResult;
class ParserFactory;
class ParserPrivate;
struct Sequence;

// Finds the entries of its kinds in chat text. Not copied; GUI thread only (parse changes it).
class Parser
{
public:
    ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Words given here stay with the parser for the rest of its life; a word it already holds for
    // that kind is not added again.
    std::unique_ptr<ParseResult> parse(const QString& text, const ParseOptions& options = ParseOptions());

    std::set<int> kinds() const;

private:
    explicit Parser(const std::vector<std::shared_ptr<Sequence>>& sequences);
    friend class ParserFactory;
    std::unique_ptr<ParserPrivate> d;
};

} // namespace duzi::parser
