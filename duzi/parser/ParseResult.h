#pragma once

#include "duzi/parser/EntryPart.h"

#include <memory>
#include <vector>

namespace duzi::parser {

// The matches of one parse and the text they were found in; needs nothing from the parser.
class ParseResult
{
public:
    ParseResult(const QString& text, std::vector<EntryPart> matches);
    ~ParseResult();
    ParseResult(const ParseResult&) = delete;
    ParseResult& operator=(const ParseResult&) = delete;

    const QString& text() const;
    const std::vector<EntryPart>& matches() const;
    // The text with every entry replaced by its replacer's output; sorts the stored matches by start.
    // Text outside the entries is copied unchanged. Of overlapping entries the first in that order wins.
    QString render();

private:
    // Entries found by keyword carry no copy of their text until it is needed.
    void fillText(EntryPart& part) const;

    // Held directly, not behind a private part: one result is made per chat line shown.
    QString text_;
    mutable std::vector<EntryPart> matches_;
};

} // namespace duzi::parser
