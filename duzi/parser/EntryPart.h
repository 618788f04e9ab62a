#pragma once

#include "duzi/parser/Replacer.h"

namespace duzi::parser {

// One match: positions count UTF-16 code units of the parsed text, end inclusive.
struct EntryPart
{
    EntryPart() = default;
    EntryPart(int kind, const QString& text, const QVector<QVariant>& arguments, int start, int end,
        const Replacer& replacer, int keyword = -1)
        : kind(kind)
        , text(text)
        , arguments(arguments)
        , start(start)
        , end(end)
        , replacer(replacer)
        , keyword(keyword)
    {
    }

    int kind = 0;
    QString text;
    QVector<QVariant> arguments;
    int start = 0;
    int end = -1;
    Replacer replacer;
    // Position of the matched keyword in its kind's fixed keyword list; -1 for links and for words
    // given at parse time. Lets the emoji kind look its HTML up by position instead of by text.
    int keyword = -1;
};

} // namespace duzi::parser
