/*
 * Turns a text into entries by running link detection first and then a keyword automaton over the
 * stretches between the links, so no keyword match lies in or across a link. The constructor loads
 * the keywords of the sequences, and each parse may add more words, which stay for later calls.
 * Replacers and arguments are looked up per kind, cached, and stored in every entry, so the result
 * can render without the parser. Parsing changes the automaton, caches and scratch vectors, so
 * calls on one Parser must not overlap.
 */
#include "duzi/parser/Parser.h"

#include "duzi/parser/Parser_p.h"

#include "duzi/parser/LinkDetection.h"
#include "duzi/parser/NothingReplacer.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/Sequence.h"

#include <QMap>

namespace duzi::parser {

namespace {

std::u16string toU16(const QString& s)
{
    // The explicit length keeps embedded nulls, and surrogate pairs stay two units.
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), std::size_t(s.size()));
}

} // namespace

// Picks a kind's replacer in order: a non-empty one from the options, the sequence's own, then
// NothingReplacer, so the replacer is never empty. The reference points into the cache and is dead
// once the cache is reset.
const ParserPrivate::KindSetup& ParserPrivate::setup(
    int kind, const ParseOptions& options, Setups& cache) const
{
    // Kinds 0 to 6 index the cache's arrays directly; any other kind, negative ones included, goes
    // through the map.
    const bool small = kind >= 0 && kind < 7;
    if (small && cache.filled[kind])
        return cache.known[kind];
    if (!small) {
        auto it = cache.other.find(kind);
        if (it != cache.other.end())
            return it.value();
    }
    KindSetup s;
    s.arguments = options.arguments.value(kind);
    const auto r = options.replacers.constFind(kind);
    if (r != options.replacers.constEnd() && r.value()) {
        s.replacer = r.value();
    } else {
        const auto seq = sequences.constFind(kind);
        if (seq != sequences.constEnd() && seq.value()->replacer)
            s.replacer = seq.value()->replacer;
        else
            s.replacer = NothingReplacer();
    }
    if (!small)
        return cache.other.insert(kind, s).value();
    cache.known[kind] = std::move(s);
    cache.filled[kind] = true;
    return cache.known[kind];
}

Parser::Parser(const std::vector<std::shared_ptr<Sequence>>& sequences)
    : d(std::make_unique<ParserPrivate>(this))
{
    for (const auto& sequence : sequences) {
        // Of several sequences with one kind, the last one wins.
        if (sequence)
            d->sequences[sequence->kind] = sequence;
    }
    for (auto it = d->sequences.constBegin(); it != d->sequences.constEnd(); ++it) {
        const QStringList& keywords = it.value()->keywords;
        for (int i = 0; i < keywords.size(); ++i) {
            const std::size_t before = d->automaton.keywordCount();
            d->automaton.insert(toU16(keywords.at(i)), it.key());
            // A position is stored only when the insert raised the keyword count, which keeps this
            // vector indexed by keyword number even if the automaton takes no new entry.
            if (d->automaton.keywordCount() != before)
                d->keywordPosition.push_back(i);
        }
    }
    d->automaton.setAllowOverlaps(false);
    d->automaton.setCaseInsensitive(true);
    d->automaton.setBoundaryTest(isWordSeparator);
}

Parser::~Parser() = default;

std::set<int> Parser::kinds() const
{
    std::set<int> result;
    for (auto it = d->sequences.constBegin(); it != d->sequences.constEnd(); ++it)
        result.insert(it.key());
    return result;
}

std::unique_ptr<ParseResult> Parser::parse(const QString& text, const ParseOptions& options)
{
    KeywordAutomaton& automaton = d->automaton;
    for (auto it = options.words.constBegin(); it != options.words.constEnd(); ++it) {
        QStringList& last = d->lastWords[it.key()];
        // Passing the same shared list again skips the whole word loop; an equal but separately
        // built list is walked, and the contains check stops repeats.
        if (it.value().isSharedWith(last))
            continue;
        last = it.value();
        for (const QString& word : it.value()) {
            if (word.isEmpty())
                continue;
            const std::u16string keyword = toU16(word);
            if (!automaton.contains(keyword, it.key())) {
                automaton.insert(keyword, it.key());
                // Words from the options have no place in a sequence's keyword list, so they get
                // -1, which also keeps render from taking its emoji picture shortcut for them.
                d->keywordPosition.resize(automaton.keywordCount(), -1);
            }
        }
    }
    automaton.setWholeWordsOnly(options.wholeWords);

    // The lookups depend on the argument and replacer maps only: a call with the same maps as the
    // last one (callers keep one ParseOptions) reuses them. The kept copies hold the maps' data, so
    // shared data always means the same contents.
    if (!options.arguments.isSharedWith(d->setupArguments)
        || !options.replacers.isSharedWith(d->setupReplacers)) {
        d->setups = ParserPrivate::Setups();
        d->setupArguments = options.arguments;
        d->setupReplacers = options.replacers;
    }
    ParserPrivate::Setups& setups = d->setups;
    std::vector<EntryPart> parts;
    std::vector<LinkRange> links;
    // Links are sought only if a sequence of that kind was given. Their entries precede all
    // keyword entries, so the list is not ordered by start until render sorts it.
    if (d->sequences.contains(Link)) {
        links = findLinks(text);
        const auto& link = d->setup(Link, options, setups);
        parts.reserve(links.size());
        for (const auto& span : links) {
            parts.emplace_back(Link, text.mid(span.first, span.second - span.first + 1), link.arguments,
                span.first, span.second, link.replacer);
        }
    }

    const char16_t* data = reinterpret_cast<const char16_t*>(text.utf16());
    const int length = text.size();
    // Searches the half-open range from start to end. Hits count from the segment's start, so it
    // is added back: in "see a.com :)" the link is 4 to 8, the second segment starts at 9, and a
    // hit at 1 to 2 becomes 10 to 11.
    auto searchSegment = [&](int start, int end) {
        if (end <= start)
            return;
        auto& hits = d->hits;
        automaton.search(data + start, std::size_t(end - start), hits);
        // At most one entry per hit: one allocation instead of the vector's doublings.
        parts.reserve(parts.size() + hits.size());
        // Hits with one span stand next to each other; a span found again for the same kind (folded
        // keywords such as ":P" and ":p") adds nothing.
        unsigned spanStart = 0;
        unsigned spanEnd = 0;
        std::vector<int>& kindsAtSpan = d->kindsAtSpan;
        const std::vector<int>& keywordPosition = d->keywordPosition;
        kindsAtSpan.clear();
        for (const auto& hit : hits) {
            // An empty kind list marks the first hit, so the initial zero span is never compared.
            // Different kinds on one span each get an entry.
            if (kindsAtSpan.empty() || hit.start != spanStart || hit.end != spanEnd) {
                spanStart = hit.start;
                spanEnd = hit.end;
                kindsAtSpan.clear();
            } else if (std::find(kindsAtSpan.begin(), kindsAtSpan.end(), hit.kind) != kindsAtSpan.end()) {
                continue;
            }
            kindsAtSpan.push_back(hit.kind);
            const auto& setup = d->setup(hit.kind, options, setups);
            const int s = start + int(hit.start);
            const int e = start + int(hit.end);
            const int position = hit.number < keywordPosition.size() ? keywordPosition[hit.number] : -1;
            // The text is cut out by the result when asked for: most entries render without a copy.
            parts.emplace_back(hit.kind, QString(), setup.arguments, s, e, setup.replacer, position);
        }
    };

    if (automaton.keywordCount() != 0) {
        int p = 0;
        for (const auto& span : links) {
            // Skips a span that is reversed or starts before the end of the last one, so segments
            // never overlap.
            if (span.first < p || span.second < span.first)
                continue;
            searchSegment(p, span.first);
            p = span.second + 1;
        }
        searchSegment(p, length);
    }

    automaton.setWholeWordsOnly(false);
    return std::make_unique<ParseResult>(text, std::move(parts));
}

} // namespace duzi::parser
