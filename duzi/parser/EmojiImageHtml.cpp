#include "duzi/parser/EmojiImageHtml.h"

#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiImageCache.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/LinkDetection.h"
#include "duzi/parser/ParserFactory.h"

#include <QSize>

#include <QRegularExpression>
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

// What each character of the text has become while the emoticons are taken.
enum class Mark : char { Text, Address, Emoticon };

// Links, and words with a scheme the link detection does not know ("file:///x").
void markAddresses(
    const QString& text, const duzi::emojione::EmojiStorage& catalogue, std::vector<Mark>& marks)
{
    for (const LinkRange& link : findLinks(text, &catalogue)) {
        for (int i = link.first; i <= link.second && i < int(marks.size()); ++i)
            marks[size_t(i)] = Mark::Address;
    }
    if (!text.contains(QLatin1String("://")))
        return;
    static const QRegularExpression schemeWord(
        QStringLiteral(R"((?<![A-Za-z0-9+.\-])[A-Za-z][A-Za-z0-9+.\-]*://\S*)"));
    QRegularExpressionMatchIterator words = schemeWord.globalMatch(text);
    while (words.hasNext()) {
        const QRegularExpressionMatch word = words.next();
        // A link found above ends where link detection said, an emoticon after it left out.
        if (marks[size_t(word.capturedStart())] == Mark::Address)
            continue;
        for (int i = word.capturedStart(); i < word.capturedEnd(); ++i)
            marks[size_t(i)] = Mark::Address;
    }
}

// The next occurrence of the emoticon from `from` that an earlier, longer emoticon did not take.
int nextOccurrence(const QString& text, const QString& emoticon, int from, const std::vector<Mark>& marks)
{
    for (int at = text.indexOf(emoticon, from, Qt::CaseSensitive); at >= 0;
         at = text.indexOf(emoticon, at + 1, Qt::CaseSensitive)) {
        const auto first = marks.begin() + at;
        if (std::none_of(first, first + emoticon.size(), [](Mark m) { return m == Mark::Emoticon; }))
            return at;
    }
    return -1;
}

} // namespace

std::vector<EmoticonSpan> emoticonSpans(const QString& text, const duzi::emojione::EmojiStorage& catalogue)
{
    std::vector<EmoticonSpan> spans;
    // Nothing to replace; an empty edit box must not load the whole catalogue.
    if (text.isEmpty())
        return spans;
    std::vector<Mark> marks(size_t(text.size()), Mark::Text);
    // Looked for only once the text holds an emoticon: most lines hold none.
    bool addressesMarked = false;
    // A neighbour already shown as an emoji is no space; for an emoticon outside any address, the
    // end of an address is ("example.com;)").
    bool outsideAddresses = true;
    const auto apart = [&](int i) {
        return (outsideAddresses && marks[size_t(i)] == Mark::Address)
            || (marks[size_t(i)] != Mark::Emoticon && standsApart(text.at(i)));
    };
    QStringList emoticons = catalogue.allAsciiAliases();
    // UTF-16 order: "':)" comes before ":)" and wins over it.
    std::sort(emoticons.begin(), emoticons.end());
    for (const QString& emoticon : qAsConst(emoticons)) {
        if (emoticon.isEmpty() || !text.contains(emoticon, Qt::CaseSensitive))
            continue;
        const duzi::emojione::Emoji* emoji = catalogue.emojiByAsciiAlias(emoticon);
        if (!emoji)
            continue;
        if (!addressesMarked) {
            markAddresses(text, catalogue, marks);
            addressesMarked = true;
        }
        const int first = nextOccurrence(text, emoticon, 0, marks);
        if (first < 0)
            continue;
        const int after = first + emoticon.size();
        outsideAddresses = std::none_of(marks.begin() + first, marks.begin() + after,
            [](Mark m) { return m == Mark::Address; });
        if ((first > 0 && !apart(first - 1)) || (after < text.size() && !apart(after)))
            continue;
        for (int at = first; at >= 0; at = nextOccurrence(text, emoticon, at + emoticon.size(), marks)) {
            const auto begin = marks.begin() + at;
            const auto end = begin + emoticon.size();
            if (std::any_of(begin, end, [](Mark m) { return m == Mark::Address; }))
                continue;
            std::fill(begin, end, Mark::Emoticon);
            spans.push_back({ at, int(emoticon.size()), emoji });
        }
    }
    std::sort(spans.begin(), spans.end(),
        [](const EmoticonSpan& a, const EmoticonSpan& b) { return a.start < b.start; });
    return spans;
}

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
    const std::vector<EmoticonSpan> spans = emoticonSpans(text, *catalogue);
    if (spans.empty())
        return text;
    QString result;
    result.reserve(text.size());
    int from = 0;
    for (const EmoticonSpan& span : spans) {
        result += text.midRef(from, span.start - from);
        result += span.emoji->text();
        from = span.start + span.length;
    }
    result += text.midRef(from);
    return result;
}

} // namespace duzi::parser
