#include "app/handoff/LogRedaction.h"

#include "data/deeplinks/ReportedLink.h"

#include <QUrl>

namespace handoff {

namespace {

const QString masked = QStringLiteral("***");

QString describeValue(const QString& value)
{
    if (value.isEmpty())
        return value;
    const QUrl url(value, QUrl::TolerantMode);
    // A scheme of one letter is a drive, not a link.
    if (url.isValid() && url.scheme().size() > 1 && !url.isLocalFile())
        return describeUrl(url);
    return masked;
}

QString describeArgument(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return describeValue(argument);
    const int equals = argument.indexOf(QLatin1Char('='));
    if (equals < 0)
        return argument;
    return argument.left(equals + 1) + describeValue(argument.mid(equals + 1));
}

} // namespace

QString deepLinkWord(const QUrl& url)
{
    QString word = url.host();
    if (word.isEmpty()) {
        const QStringList segments = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!segments.isEmpty())
            word = segments.first();
    }
    return word.toLower();
}

QString describeUrl(const QUrl& url)
{
    return brevont::data::reportedLinkText(url);
}

QString describeArguments(const QStringList& arguments)
{
    QStringList quoted;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        QString text;
        if (i == 0) {
            // The program path, unless a caller put a link in its place.
            const QUrl url(argument, QUrl::TolerantMode);
            const bool link = url.isValid() && url.scheme().size() > 1 && !url.isLocalFile();
            text = link ? describeUrl(url) : argument;
        } else {
            text = describeArgument(argument);
        }
        quoted << QLatin1Char('"') + text + QLatin1Char('"');
    }
    return QLatin1Char('(') + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace handoff
