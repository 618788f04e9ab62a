#include "duzi/parser/NothingReplacer.h"

namespace duzi {
namespace parser {

QString NothingReplacer::operator()(const QString& text, const QVector<QVariant>& /*arguments*/) const
{
    return text;
}

} // namespace parser
} // namespace duzi
