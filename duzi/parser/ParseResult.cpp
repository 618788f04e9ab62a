#include "duzi/parser/ParseResult.h"

#include "duzi/parser/KindReplacers.h"

#include <QSize>

#include <algorithm>

namespace duzi::parser {

ParseResult::ParseResult(const QString& text, std::vector<EntryPart> matches)
    : text_(text)
    , matches_(std::move(matches))
{
}

ParseResult::~ParseResult() = default;

const QString& ParseResult::text() const
{
    return text_;
}

const std::vector<EntryPart>& ParseResult::matches() const
{
    for (EntryPart& part : matches_)
        fillText(part);
    return matches_;
}

void ParseResult::fillText(EntryPart& part) const
{
    if (part.text.isNull())
        part.text = text_.mid(part.start, part.end - part.start + 1);
}

QString ParseResult::render()
{
    auto& matches = matches_;
    const auto byStart = [](const EntryPart& a, const EntryPart& b) { return a.start < b.start; };
    if (matches.size() <= 16) {
        // Stable too, and without the buffer std::stable_sort allocates: a chat line has a few entries.
        for (std::size_t i = 1; i < matches.size(); ++i) {
            for (std::size_t j = i; j > 0 && byStart(matches[j], matches[j - 1]); --j)
                std::swap(matches[j], matches[j - 1]);
        }
    } else {
        std::stable_sort(matches.begin(), matches.end(), byStart);
    }

    const QString& text = text_;
    const int length = text.size();
    QString out;
    // An emoji picture URL is about 70 units, a link anchor about twice its text.
    out.reserve(length + 96 * int(matches.size()));
    // The emoji form of the last arguments seen: every emoji of one parse shares one argument list.
    const QVariant* formArguments = nullptr;
    EmojiForm form;
    int p = 0;
    for (auto& part : matches) {
        const int s = part.start;
        const int e = std::min(part.end, length - 1);
        // An entry inside text already written (a repeated span) is skipped, never written twice.
        if (s < p || e < s)
            continue;
        if (s != p)
            out.append(text.midRef(p, s - p));
        if (part.kind == Emoji && part.keyword >= 0 && isEmojiImageReplacer(part.replacer)) {
            if (!formArguments || part.arguments.constData() != formArguments) {
                form = emojiForm(part.arguments);
                formArguments = part.arguments.constData();
            }
            const QStringView matched = part.text.isNull()
                ? QStringView(text).mid(part.start, part.end - part.start + 1)
                : QStringView(part.text);
            appendEmojiImage(out, matched, part.keyword, form);
        } else {
            fillText(part);
            out.append(part.replacer ? part.replacer(part.text, part.arguments) : part.text);
        }
        p = e + 1;
    }
    if (p < length)
        out.append(text.midRef(p));
    return out;
}

} // namespace duzi::parser
