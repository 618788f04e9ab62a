#include "duzi/parser/TemplateReplacer.h"

namespace duzi::parser {

namespace {

// The same markers QString::arg looks for ("%n" or "%Ln", n one or two digits); checked first so
// that a surplus argument changes nothing instead of logging a warning.
bool hasPlaceMarker(const QString& s)
{
    const QChar* c = s.constData();
    const QChar* end = c + s.size();
    while (c != end) {
        if (*c++ != QLatin1Char('%'))
            continue;
        if (c == end)
            break;
        if (*c == QLatin1Char('L') && ++c == end)
            break;
        if (c->digitValue() != -1)
            return true;
    }
    return false;
}

QString substituteOnce(const QString& s, const QString& value)
{
    return hasPlaceMarker(s) ? s.arg(value) : s;
}

} // namespace

TemplateReplacer::TemplateReplacer(const QString& templateText)
    : template_(templateText)
{
}

QString TemplateReplacer::operator()(const QString& text, const QVector<QVariant>& arguments) const
{
    QString result = substituteOnce(template_, text);
    for (const QVariant& argument : arguments)
        result = substituteOnce(result, argument.toString());
    return result;
}

} // namespace duzi::parser
