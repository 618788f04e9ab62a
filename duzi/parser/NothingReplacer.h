#pragma once

#include "duzi/parser/Replacer.h"

namespace duzi::parser {

// Leaves a match as it is: finds a kind's matches (and shields them from other kinds) unchanged.
class NothingReplacer
{
public:
    QString operator()(const QString& text, const QVector<QVariant>& arguments) const;
};

} // namespace duzi::parser
