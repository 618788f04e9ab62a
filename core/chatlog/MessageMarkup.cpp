/*
 * Reads formatting, sticker and image markup from message texts by plain string search. Stripping
 * first removes the fixed tags and escape words, then scans once for elements with attributes and
 * copies everything else. The sticker and image readers fetch single values through a shared
 * attribute helper. They do not check which element they are given, so the matching predicate has
 * to be asked first.
 */
#include "core/chatlog/MessageMarkup.h"

#include <QStringList>

namespace core::chatlog {

namespace {

// The value of `name` (with its "=") in one markup element: quoted with either quote, or bare up to
// white space or the end of the element. Empty when the element has no such attribute.
QString markupAttributeValue(const QString& text, const QString& name)
{
    const int at = text.indexOf(name);
    if (at < 0)
        return QString();
    int i = at + name.size();
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    if (i >= text.size())
        return QString();
    const QChar quote = text.at(i);
    if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
        const int closing = text.indexOf(quote, i + 1);
        return closing < 0 ? QString() : text.mid(i + 1, closing - i - 1).trimmed();
    }
    int end = i;
    while (end < text.size() && !text.at(end).isSpace() && text.at(end) != QLatin1Char('>'))
        ++end;
    QString value = text.mid(i, end - i);
    // A bare value can run into the slash of a self-closing element, and that slash is not part of
    // it. A slash that is not directly followed by ">" is kept.
    if (end < text.size() && text.at(end) == QLatin1Char('>') && value.endsWith(QLatin1Char('/')))
        value.chop(1);
    return value;
}

struct StrippedElement
{
    QLatin1String start;
    // Removed with the opening word when the element has no ">".
    int extraWhenUnclosed;
};

} // namespace

QString stripMessageMarkup(const QString& text)
{
    // All markup removed below starts with "<" or a backslash, so a text with neither is returned
    // as it is.
    if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('\\')))
        return text;
    QString stripped = text;
    // The longer form first, so that no backslash of it is left behind.
    stripped.remove(QStringLiteral("\\\\trpar"));
    stripped.remove(QStringLiteral("\\trpar"));
    static const QStringList plainTags { QStringLiteral("</pb>"), QStringLiteral("</pi>"),
        QStringLiteral("</pu>"), QStringLiteral("</pa>"), QStringLiteral("</pfont>"), QStringLiteral("<pb>"),
        QStringLiteral("<pi>"), QStringLiteral("<pu>"), QStringLiteral("<pbr>") };
    for (const QString& tag : plainTags)
        stripped.remove(tag);

    static const StrippedElement elements[] = {
        { QLatin1String("<pa href="), 0 },
        { QLatin1String("<pfont color="), 0 },
        { QLatin1String("<pfont-size="), 0 },
        { QLatin1String("<pembed id="), 1 },
    };
    // Measured from "<" to ">", so the longest element removed has 499 characters with both
    // brackets.
    constexpr int kLongestElement = 498;
    QString out;
    out.reserve(stripped.size());
    int i = 0;
    while (i < stripped.size()) {
        const int lt = stripped.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            out.append(stripped.midRef(i));
            break;
        }
        out.append(stripped.midRef(i, lt - i));
        i = lt;
        const StrippedElement* element = nullptr;
        for (const StrippedElement& candidate : elements) {
            if (stripped.midRef(lt).startsWith(candidate.start)) {
                element = &candidate;
                break;
            }
        }
        if (!element) {
            // This "<" opens none of the listed elements. Only this one character is copied, so
            // that an element starting right behind it is still recognised.
            out.append(QLatin1Char('<'));
            ++i;
            continue;
        }
        const int gt = stripped.indexOf(QLatin1Char('>'), lt);
        if (gt < 0) {
            // Without a ">" only the opening word goes and the rest stays as text. For a sticker
            // that is 11 characters plus 1 extra, so 12. The minimum keeps the position inside a
            // text that ends before the extra character.
            i = std::min(int(stripped.size()), lt + int(element->start.size()) + element->extraWhenUnclosed);
        } else if (gt - lt <= kLongestElement) {
            i = gt + 1;
        } else {
            // Too long to be one of ours: left as text.
            out.append(QLatin1Char('<'));
            ++i;
        }
    }
    return out;
}

bool isEmbedMarkup(const QString& text)
{
    return text.startsWith(QLatin1String("<pembed id="));
}

QString embedMarkupName(const QString& text)
{
    return markupAttributeValue(text, QStringLiteral("name="));
}

bool isImageMarkup(const QString& text)
{
    return text.startsWith(QLatin1String("<pimage uid="));
}

QUrl imageMarkupSource(const QString& text)
{
    // A missing attribute gives an empty URL.
    return QUrl(markupAttributeValue(text, QStringLiteral("src=")));
}

QUrl imageMarkupThumbnail(const QString& text)
{
    return QUrl(markupAttributeValue(text, QStringLiteral("thumbnail=")));
}

QString imageMarkupUuid(const QString& text)
{
    return markupAttributeValue(text, QStringLiteral("uuid="));
}

} // namespace core::chatlog
