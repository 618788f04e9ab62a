#pragma once

#include "duzi/parser/KeywordAutomaton.h"
#include "duzi/parser/ParseOptions.h"

#include <QMap>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

namespace duzi::parser {

class Parser;
struct Sequence;

class ParserPrivate
{
public:
    explicit ParserPrivate(Parser* q)
        : q(q)
    {
    }

    // The replacer and arguments of one kind for one call, looked up once.
    struct KindSetup
    {
        QVector<QVariant> arguments;
        Replacer replacer;
    };

    // Per-call lookups of the common kinds in a small array, any other kind in a map.
    struct Setups
    {
        KindSetup known[7];
        bool filled[7] = {};
        QMap<int, KindSetup> other;
    };

    const KindSetup& setup(int kind, const ParseOptions& options, Setups& cache) const;

    Parser* q;
    QMap<int, std::shared_ptr<Sequence>> sequences;
    KeywordAutomaton automaton;
    // The word lists of the last call: callers give the same list on every call, and a list that
    // shares its data with the last one holds no new word.
    QMap<int, QStringList> lastWords;
    std::vector<KeywordAutomaton::Hit> hits; // reused by every search
    std::vector<int> kindsAtSpan; // reused likewise
    // Automaton keyword number -> position in its kind's fixed keyword list, -1 for words given later.
    std::vector<int> keywordPosition;
    Setups setups;
    QMap<int, QVector<QVariant>> setupArguments;
    QMap<int, Replacer> setupReplacers;
};

} // namespace duzi::parser
