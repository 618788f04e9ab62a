/*
 * Finds the matched text in the table copied at construction with one lookup, falling back to the
 * text itself.
 */
#include "duzi/parser/MappedReplacer.h"

namespace duzi::parser {

MappedReplacer::MappedReplacer(const QMap<QString, QString>& table)
    : table_(table)
{
}

QString MappedReplacer::operator()(const QString& text, const QVector<QVariant>& /*arguments*/) const
{
    const auto it = table_.constFind(text);
    return it == table_.constEnd() ? text : it.value();
}

} // namespace duzi::parser
