#include "duzi/parser/EmojiImageHtml.h"

#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiImageCache.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/ParserFactory.h"

#include <QSize>

#include <QSvgRenderer>
#include <QUrl>
#include <algorithm>

namespace duzi::parser {

namespace {

// Emoji images by code: scheme "emote", host "emoji", query item "codepoint".
const QString emojiUrlPrefix = QStringLiteral("emote://emoji?codepoint=");

} // namespace

QString emojiImageHtml(duzi::emojione::Emoji* emoji, const QSize& size, bool inlineImage)
{
    if (!emoji)
        return QString();
    const bool sized = size.isValid();
    if (inlineImage) {
        // Without a size the picture keeps the one its SVG declares.
        const QSize drawSize = sized ? size : QSvgRenderer(emoji->imagePath()).defaultSize();
        // The same few emoji repeat across messages: their pictures come from the shared cache.
        const QString data = duzi::emojione::EmojiImageCache::instance().pngBase64(*emoji, drawSize);
        if (sized) {
            return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\">")
                .arg(data, QString::number(size.width()), QString::number(size.height()));
        }
        return QStringLiteral("<img src=\"data:image/png;base64,%1\">").arg(data);
    }

    // The code is hexadecimal digits and hyphens: nothing in it needs URL or HTML escaping, but
    // escape anyway should a catalogue ever hold something else.
    const QString code = emoji->unicode();
    const bool plain = std::all_of(code.begin(), code.end(), [](QChar c) {
        const ushort u = c.unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F') || u == '-';
    });
    const QString src = emojiUrlPrefix
        + (plain ? code : QString::fromLatin1(QUrl::toPercentEncoding(code)).toHtmlEscaped());
    if (sized)
        return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" >")
            .arg(src, QString::number(size.width()), QString::number(size.height()));
    return QStringLiteral("<img src=\"%1\">").arg(src);
}

namespace {

// A line break ends a word as a space does: an emoticon alone on its line stands alone.
bool standsApart(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

} // namespace

QString asciiEmoticonsToEmoji(const QString& text, const duzi::emojione::EmojiStorage* catalogue)
{
    // Nothing to replace; an empty edit box must not load the whole catalogue.
    if (text.isEmpty())
        return text;
    if (!catalogue) {
        const ParserFactory* factory = parserFactory();
        catalogue = factory ? factory->catalogue() : nullptr;
    }
    if (!catalogue)
        return text;
    QString result = text;
    QStringList emoticons = catalogue->allAsciiAliases();
    // UTF-16 order: "':)" comes before ":)" and wins over it.
    std::sort(emoticons.begin(), emoticons.end());
    for (const QString& emoticon : qAsConst(emoticons)) {
        if (emoticon.isEmpty() || !text.contains(emoticon, Qt::CaseSensitive))
            continue;
        const duzi::emojione::Emoji* emoji = catalogue->emojiByAsciiAlias(emoticon);
        if (!emoji)
            continue;
        const int at = result.indexOf(emoticon, 0, Qt::CaseSensitive);
        if (at < 0)
            continue;
        const int after = at + emoticon.size();
        if ((at > 0 && !standsApart(result.at(at - 1)))
            || (after < result.size() && !standsApart(result.at(after))))
            continue;
        result.replace(emoticon, emoji->text(), Qt::CaseSensitive);
    }
    return result;
}

} // namespace duzi::parser
