#pragma once

#include "duzi/parser/Replacer.h"

namespace duzi::parser {

// Fills a template: the matched text takes the lowest-numbered place marker, then each argument in
// turn takes the lowest one left. Markers without an argument stay as written.
class TemplateReplacer
{
public:
    explicit TemplateReplacer(const QString& templateText);
    QString operator()(const QString& text, const QVector<QVariant>& arguments) const;

private:
    QString template_;
};

} // namespace duzi::parser
