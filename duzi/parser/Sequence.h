#pragma once

#include "duzi/parser/Replacer.h"

#include <QStringList>

namespace duzi::parser {

// One entry kind compiled: its literal keywords and its replacer. Never changed once built.
struct Sequence
{
    int kind = 0;
    QStringList keywords;
    Replacer replacer;
};

} // namespace duzi::parser
