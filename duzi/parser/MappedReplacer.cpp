#include "duzi/parser/MappedReplacer.h"

namespace duzi {
namespace parser {

MappedReplacer::MappedReplacer(const QMap<QString, QString>& table)
    : m_table(table)
{
}

QString MappedReplacer::operator()(const QString& text, const QVector<QVariant>& /*arguments*/) const
{
    const auto it = m_table.constFind(text);
    return it == m_table.constEnd() ? text : it.value();
}

} // namespace parser
} // namespace duzi
