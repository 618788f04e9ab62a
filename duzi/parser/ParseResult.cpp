#include "duzi/parser/ParseResult.h"

#include <algorithm>

namespace duzi {
namespace parser {

class ParseResultPrivate
{
public:
    QString text;
    std::vector<std::shared_ptr<EntryPart>> matches;
};

ParseResult::ParseResult(const QString& text, std::vector<std::shared_ptr<EntryPart>> matches)
    : d(std::make_unique<ParseResultPrivate>())
{
    d->text = text;
    d->matches = std::move(matches);
}

ParseResult::~ParseResult() = default;

const QString& ParseResult::text() const
{
    return d->text;
}

std::vector<std::shared_ptr<EntryPart>> ParseResult::matches() const
{
    return d->matches;
}

QString ParseResult::render()
{
    auto& matches = d->matches;
    const auto byStart = [](const std::shared_ptr<EntryPart>& a, const std::shared_ptr<EntryPart>& b) {
        return a->start < b->start;
    };
    if (matches.size() <= 16) {
        // Stable too, and without the buffer std::stable_sort allocates: a chat line has a few entries.
        for (std::size_t i = 1; i < matches.size(); ++i) {
            for (std::size_t j = i; j > 0 && byStart(matches[j], matches[j - 1]); --j)
                std::swap(matches[j], matches[j - 1]);
        }
    } else {
        std::stable_sort(matches.begin(), matches.end(), byStart);
    }

    const QString& text = d->text;
    const int length = text.size();
    QString out;
    out.reserve(length + 64 * int(matches.size()));
    int p = 0;
    for (const auto& part : matches) {
        const int s = part->start;
        const int e = std::min(part->end, length - 1);
        // An entry inside text already written (a repeated span) is skipped, never written twice.
        if (s < p || e < s)
            continue;
        if (s != p)
            out.append(text.midRef(p, s - p));
        out.append(part->replacer ? part->replacer(part->text, part->arguments) : part->text);
        p = e + 1;
    }
    if (p < length)
        out.append(text.midRef(p));
    return out;
}

} // namespace parser
} // namespace duzi
