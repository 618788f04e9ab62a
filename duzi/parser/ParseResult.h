#pragma once

#include "duzi/parser/EntryPart.h"

#include <memory>
#include <vector>

namespace duzi {
namespace parser {

class ParseResultPrivate;

// The matches of one parse and the text they were found in; needs nothing from the parser.
class ParseResult
{
public:
    ParseResult(const QString& text, std::vector<std::shared_ptr<EntryPart>> matches);
    ~ParseResult();
    ParseResult(const ParseResult&) = delete;
    ParseResult& operator=(const ParseResult&) = delete;

    const QString& text() const;
    std::vector<std::shared_ptr<EntryPart>> matches() const;
    // The text with every entry replaced by its replacer's output; sorts the stored matches by start.
    // Text outside the entries is copied unchanged. Of overlapping entries the first in that order wins.
    QString render();

private:
    std::unique_ptr<ParseResultPrivate> d;
};

} // namespace parser
} // namespace duzi
