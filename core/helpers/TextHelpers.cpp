#include "core/helpers/TextHelpers.h"

#include "duzi/parser/NothingReplacer.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/Parser.h"
#include "duzi/parser/ParserFactory.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QUrlQuery>

namespace core::helpers {

namespace {

QString renderStatusPass(
    const QString& text, const std::set<int>& kinds, const duzi::parser::ParseOptions& options)
{
    duzi::parser::ParserFactory* factory = duzi::parser::parserFactory();
    if (!factory)
        return text;
    return factory->parser(kinds)->parse(text, options)->render();
}

QString statusLineToHtml(const QString& line, const QColor& linkColor, const QSize& emojiSize, bool emojiFlag)
{
    using namespace duzi::parser;
    // Links are matched in every pass so the other kinds leave them alone; only the last pass turns
    // them into anchors.
    ParseOptions keepLinks;
    keepLinks.replacers[Link] = NothingReplacer();

    QString html = renderStatusPass(line, { Typography, Link }, keepLinks);
    html = renderStatusPass(html, { AsciiEmoji, Link }, keepLinks);

    ParseOptions emoji = keepLinks;
    QVector<QVariant> emojiArguments { emojiFlag };
    if (emojiSize.isValid())
        emojiArguments << emojiSize.width() << emojiSize.height();
    emoji.arguments[Emoji] = emojiArguments;
    html = renderStatusPass(html, { Emoji, Link }, emoji);

    ParseOptions anchors;
    anchors.arguments[Link] = { linkColor.isValid() ? linkColor.name(QColor::HexArgb) : QString() };
    return renderStatusPass(html, { Link }, anchors);
}

} // namespace

QString chatTextToHtml(
    const QString& text, const QColor& linkColor, const QSize& emojiSize, bool emojiFlag)
{
    // Line by line: once a break has become "<br>", a link right before it would run into the
    // markup in the next pass and lose its anchor.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\n|\\r"));
    QStringList lines;
    for (const QString& line : text.split(lineBreak))
        lines << statusLineToHtml(line, linkColor, emojiSize, emojiFlag);
    return lines.join(QStringLiteral("<br>"));
}

QString wrapPreWrapParagraph(const QString& html)
{
    return QStringLiteral("<style> p { white-space: pre-wrap; } </style><p>") + html + QStringLiteral("</p>");
}

QUrl withQueryItem(const QUrl& url, const QPair<QString, QString>& item)
{
    QUrlQuery query(url);
    query.addQueryItem(item.first, item.second);
    QUrl result = url;
    result.setQuery(query);
    return result;
}

QString readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << QStringLiteral("Unable to open ") + path;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

bool isGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace core::helpers
