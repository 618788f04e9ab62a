/*
 * Carries settings keyed by kind into a parse; a kind without its own replacer uses its
 * sequence's.
 */
#pragma once

#include "duzi/parser/Replacer.h"

#include <QMap>
#include <QStringList>

namespace duzi::parser {

// Per-call settings of Parser::parse.
struct ParseOptions
{
    QMap<int, QStringList> words;
    QMap<int, Replacer> replacers;
    QMap<int, QVector<QVariant>> arguments;
    bool wholeWords = false;
};

} // namespace duzi::parser
