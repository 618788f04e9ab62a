/*
 * Hands the text straight back; Parser uses it as fallback replacer.
 */
#include "duzi/parser/NothingReplacer.h"

namespace duzi::parser {

QString NothingReplacer::operator()(const QString& text, const QVector<QVariant>& /*arguments*/) const
{
    return text;
}

} // namespace duzi::parser
