#pragma once

#include "duzi/parser/Replacer.h"

#include <QMap>

namespace duzi::parser {

// Replaces a text found in its table by the table's value (exact, case-sensitive); anything else
// comes back unchanged. Arguments are ignored.
class MappedReplacer
{
public:
    explicit MappedReplacer(const QMap<QString, QString>& table);
    QString operator()(const QString& text, const QVector<QVariant>& arguments) const;

private:
    QMap<QString, QString> table_;
};

} // namespace duzi::parser
