/*
 * Builds the keyword list and replacer of an entry kind on first request, assembles kinds into
 * parsers, and keeps the HTML of emoji pictures. Both parser() and createParser() go through
 * sequence(), so parsers share the compiled kinds. Compiling the emoji kind also fills the flat
 * keyword table that appendEmojiHtmlAt() checks positions against; until then it falls back to the
 * hashed emojiHtml(). The two HTML stores have separate budgets and are emptied whole, not entry
 * by entry. Nothing here locks.
 */
#include "duzi/parser/ParserFactory.h"

#include "duzi/parser/ParserFactory_p.h"

#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/KindReplacers.h"
#include "duzi/parser/MappedReplacer.h"
#include "duzi/parser/Parser.h"
#include "duzi/parser/Sequence.h"
#include "duzi/parser/TemplateReplacer.h"

#include <QHash>
#include <QMap>
#include <QSize>

#include <algorithm>
#include <vector>

namespace duzi::parser {

namespace {

// Owned by the create and destroy functions below; null outside their span, so users of
// parserFactory() check it, as renderHtml does.
ParserFactory* instance = nullptr;

} // namespace

// Returns null for a kind it does not know. Link and Highlight get no keywords here, and without a
// catalogue the two emoji kinds have a replacer but no keywords.
std::shared_ptr<Sequence> ParserFactoryPrivate::build(int kind) const
{
    auto sequence = std::make_shared<Sequence>();
    sequence->kind = kind;
    switch (kind) {
    case Link:
        sequence->replacer = linkAnchor;
        break;
    case Typography:
        sequence->keywords = typographyTable().keys();
        // The replacers of the fixed tables and templates refer to process-wide instances, so
        // that every match's copy of the replacer costs no allocation.
        sequence->replacer = [](const QString& text, const QVector<QVariant>& arguments) {
            static const MappedReplacer replacer(typographyTable());
            return replacer(text, arguments);
        };
        break;
    case Highlight:
        sequence->replacer = [](const QString& text, const QVector<QVariant>& arguments) {
            static const TemplateReplacer replacer(highlightTemplate());
            return replacer(text, arguments);
        };
        break;
    case Emoji:
        if (catalogue)
            sequence->keywords = catalogue->allTexts();
        sequence->replacer = emojiImageReplacer;
        break;
    case AsciiEmoji:
        if (catalogue) {
            for (const QString& alias : catalogue->allAsciiAliases()) {
                // An alias the catalogue cannot resolve to an emoji never becomes a keyword.
                if (catalogue->emojiByAsciiAlias(alias))
                    sequence->keywords.append(alias);
            }
        }
        sequence->replacer = asciiEmojiReplacer;
        break;
    case LinkIcon:
        // Starts with a raw angle bracket, which toHtmlEscaped turns into an entity, so in text
        // escaped by renderHtml this cannot match what a user typed.
        sequence->keywords = QStringList { QStringLiteral("<a href=") };
        sequence->replacer = [](const QString& text, const QVector<QVariant>& arguments) {
            static const TemplateReplacer replacer(linkIconTemplate());
            return replacer(text, arguments);
        };
        break;
    case HtmlEntity:
        sequence->keywords = htmlEntityTable().keys();
        sequence->replacer = [](const QString& text, const QVector<QVariant>& arguments) {
            static const MappedReplacer replacer(htmlEntityTable());
            return replacer(text, arguments);
        };
        break;
    default:
        return nullptr;
    }
    return sequence;
}

// The catalogue is not owned and must outlive the factory. A null catalogue or an empty renderer
// is accepted: lookups then find no emoji, or no HTML.
ParserFactory::ParserFactory(duzi::emojione::EmojiStorage* catalogue, EmojiRenderer renderer)
    : d(std::make_unique<ParserFactoryPrivate>())
{
    d->catalogue = catalogue;
    d->renderer = std::move(renderer);
}

// Defined here because deleting d needs the complete ParserFactoryPrivate, which the public header
// only declares.
ParserFactory::~ParserFactory() = default;

// A null result is not stored, so an unknown kind goes through build() on each request.
std::shared_ptr<Sequence> ParserFactory::sequence(int kind)
{
    auto it = d->sequences.find(kind);
    if (it != d->sequences.end())
        return it.value();
    auto built = d->build(kind);
    if (built) {
        d->sequences.insert(kind, built);
        // Stores n keywords as n + 1 offsets: lengths 2, 1 and 4 give 0, 2, 3, 7, so keyword 1 is
        // the unit at 2. The order must stay that of the keyword list, since callers pass
        // positions in it.
        if (kind == Emoji) {
            d->emojiChars.clear();
            d->emojiOffsets.assign(1, 0);
            for (const QString& text : built->keywords) {
                d->emojiChars += text;
                d->emojiOffsets.push_back(d->emojiChars.size());
            }
        }
    }
    return built;
}

// The set yields kinds in ascending order without duplicates, and unknown ones are dropped
// silently. Only the parser is new; its sequences are shared with other parsers.
std::unique_ptr<Parser> ParserFactory::createParser(const std::set<int>& kinds)
{
    std::vector<std::shared_ptr<Sequence>> list;
    for (const int kind : kinds) {
        if (auto s = sequence(kind))
            list.push_back(std::move(s));
    }
    // The constructor is private and open to this class as a friend, so make_unique could not call
    // it.
    return std::unique_ptr<Parser>(new Parser(list));
}

// Keyed by the set as requested and held until the factory goes. Words given to a parse stay in
// the parser, so here they would reach its other users too.
std::shared_ptr<Parser> ParserFactory::parser(const std::set<int>& kinds)
{
    auto it = d->parsers.find(kinds);
    if (it != d->parsers.end())
        return it.value();
    std::shared_ptr<Parser> created(createParser(kinds));
    d->parsers.insert(kinds, created);
    return created;
}

duzi::emojione::EmojiStorage* ParserFactory::catalogue() const
{
    return d->catalogue;
}

const EmojiRenderer& ParserFactory::emojiRenderer() const
{
    return d->renderer;
}

QString ParserFactory::emojiHtml(const QString& text, const QSize& size, bool inlineImage)
{
    const ParserFactoryPrivate::HtmlKey key { text, size.width(), size.height(), inlineImage };
    const auto it = d->emojiHtml.constFind(key);
    if (it != d->emojiHtml.constEnd())
        return it.value();
    duzi::emojione::Emoji* emoji = emojiByText(text);
    // A failed lookup is not stored, so it is tried again on the next call.
    if (!emoji || !d->renderer)
        return QString();
    const QString html = d->renderer(emoji, size, inlineImage);
    // Bounded by the text it holds, not by the number of entries: the URL form of the whole catalogue
    // fits and stops being rendered again after every clear, while inline images (large) still
    // cannot grow it past the budget.
    constexpr qsizetype kBudgetUnits = qsizetype(1) << 22;
    // With 4,194,000 units held, 500 more would pass the 4,194,304 allowed, so everything goes and
    // the count restarts at 500. The entry cap covers HTML too short to use up the budget.
    if (d->emojiHtmlUnits + html.size() > kBudgetUnits || d->emojiHtml.size() >= 32768) {
        d->emojiHtml.clear();
        d->emojiHtmlUnits = 0;
    }
    d->emojiHtml.insert(key, html);
    d->emojiHtmlUnits += html.size();
    return html;
}

bool ParserFactory::appendEmojiHtmlAt(
    QString& out, int keyword, QStringView text, const QSize& size, bool inlineImage)
{
    const std::vector<int>& offsets = d->emojiOffsets;
    // Three keywords make four offsets, so position 2 passes and 3 does not. The text is compared
    // as well, because a position of -1 or one from another list must not pick a wrong picture.
    const bool known = keyword >= 0 && std::size_t(keyword) + 1 < offsets.size()
        && QStringView(d->emojiChars)
                .mid(offsets[std::size_t(keyword)],
                    offsets[std::size_t(keyword) + 1] - offsets[std::size_t(keyword)])
            == text;
    if (!known) {
        const QString html = emojiHtml(text.toString(), size, inlineImage);
        if (html.isEmpty())
            return false;
        out += html;
        return true;
    }
    const std::size_t index = std::size_t(keyword);
    const std::size_t count = offsets.size() - 1;
    ParserFactoryPrivate::HtmlForm* form = nullptr;
    for (auto& f : d->forms) {
        if (f.size == size && f.inlineImage == inlineImage) {
            form = &f;
            break;
        }
    }
    if (!form) {
        // Callers use one or two forms; a caller cycling through sizes starts the tables over.
        if (d->forms.size() >= 8) {
            d->forms.clear();
            d->formUnits = 0;
        }
        d->forms.push_back({ size, inlineImage, {}, {} });
        // Taken after push_back, which may move the elements.
        form = &d->forms.back();
    }
    // A new form has no spans yet; length -1 marks each keyword as not rendered.
    if (form->spans.size() != count)
        form->spans.assign(count, { 0, -1 });
    // Length 0 means rendered with no result, which is remembered so the attempt is not repeated.
    if (form->spans[index].second < 0) {
        duzi::emojione::Emoji* emoji = emojiByText(text.toString());
        const QString html = emoji && d->renderer ? d->renderer(emoji, size, inlineImage) : QString();
        // Bounded by the text held, as emojiHtml is: inline images are large.
        constexpr qsizetype kBudgetUnits = qsizetype(1) << 22;
        // Empties the current form too, but leaves the vector's elements in place, so the form
        // pointer stays valid and the new span starts at 0.
        if (d->formUnits + html.size() > kBudgetUnits) {
            for (auto& f : d->forms) {
                std::fill(f.spans.begin(), f.spans.end(), std::pair<int, int>(0, -1));
                f.chars.clear();
            }
            d->formUnits = 0;
        }
        // Must come before the append, as the start is the old length: 120 units held and 80 new
        // give (120, 80). Offsets stay right when the buffer is reallocated; pointers would not.
        form->spans[index] = { form->chars.size(), html.size() };
        form->chars += html;
        d->formUnits += html.size();
    }
    const auto& span = form->spans[index];
    if (span.second == 0)
        return false;
    out.append(form->chars.constData() + span.first, span.second);
    return true;
}

// Fills the index on the first call with a catalogue, from a const method, hence the mutable
// members.
duzi::emojione::Emoji* ParserFactory::emojiByText(const QString& text) const
{
    if (!d->catalogue)
        return nullptr;
    if (!d->emojiIndexed) {
        // The catalogue never changes after loading, so its texts can be indexed once.
        const QStringList texts = d->catalogue->allTexts();
        d->emojiIndex.reserve(texts.size());
        for (const QString& t : texts)
            d->emojiIndex.insert(t, d->catalogue->emojiByText(t));
        // A flag of its own, so that an empty catalogue is not indexed again on every call.
        d->emojiIndexed = true;
    }
    return d->emojiIndex.value(text, nullptr);
}

// A second call replaces the factory, and pointers obtained earlier from parserFactory() become
// invalid.
void createParserFactory(duzi::emojione::EmojiStorage* catalogue, EmojiRenderer renderer)
{
    delete instance;
    instance = new ParserFactory(catalogue, std::move(renderer));
}

// May be called twice or without a factory, since deleting null does nothing.
void destroyParserFactory()
{
    delete instance;
    instance = nullptr;
}

ParserFactory* parserFactory()
{
    return instance;
}

} // namespace duzi::parser
