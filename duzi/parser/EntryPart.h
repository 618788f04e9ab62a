#pragma once

#include "duzi/parser/Replacer.h"

namespace duzi {
namespace parser {

// One match: positions count UTF-16 code units of the parsed text, end inclusive.
struct EntryPart
{
    EntryPart() = default;
    EntryPart(int kind, const QString& text, const QVector<QVariant>& arguments, int start, int end,
        const Replacer& replacer)
        : kind(kind)
        , text(text)
        , arguments(arguments)
        , start(start)
        , end(end)
        , replacer(replacer)
    {
    }

    int kind = 0;
    QString text;
    QVector<QVariant> arguments;
    int start = 0;
    int end = -1;
    Replacer replacer;
};

} // namespace parser
} // namespace duzi
