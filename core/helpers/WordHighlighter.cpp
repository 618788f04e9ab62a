#include "core/helpers/WordHighlighter.h"
#include "core/helpers/WordHighlighter_p.h"

#include "domain/settings/SettingsRepository.h"
#include "duzi/parser/EntryPart.h"
#include "duzi/parser/NothingReplacer.h"
#include "duzi/parser/ParseOptions.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/Parser.h"
#include "duzi/parser/ParserFactory.h"

#include <QSet>

namespace core::helpers {

WordHighlighterPrivate::WordHighlighterPrivate(
    WordHighlighter* q, brevont::domain::SettingsRepository* settingsRepository)
    : q(q)
    , settings(settingsRepository)
{
}

WordHighlighterPrivate::~WordHighlighterPrivate() = default;

bool WordHighlighterPrivate::rebuild()
{
    duzi::parser::ParserFactory* factory = duzi::parser::parserFactory();
    if (!factory)
        return false;
    if (!emojiParser)
        emojiParser = factory->createParser({ duzi::parser::Emoji });
    // A parser keeps every word it was given: a changed list needs a new one.
    highlightParser = factory->createParser({ duzi::parser::Link, duzi::parser::Highlight });
    return true;
}

QStringList WordHighlighterPrivate::loadWords() const
{
    QSet<QString> words;
    if (!settings)
        return {};
    for (const QString& entry : settings->wordsToHighlightInRoom()) {
        const QString word = entry.toLower();
        if (word.size() < 2)
            continue;
        // Words with an emoji in them are never highlighted.
        if (!emojiParser->parse(word)->matches().empty())
            continue;
        words.insert(word);
    }
    return words.values();
}

WordHighlighter::WordHighlighter(brevont::domain::SettingsRepository* settings)
    : d(std::make_unique<WordHighlighterPrivate>(this, settings))
{
}

WordHighlighter::~WordHighlighter() = default;

WordHighlighter::HighlightResult WordHighlighter::highlight(const QString& text)
{
    HighlightResult result;
    QStringList words;
    if (d->dirty) {
        if (!d->rebuild())
            return result;
        words = d->loadWords();
        d->dirty = false;
    }
    if (!d->highlightParser)
        return result;
    duzi::parser::ParseOptions options;
    options.words.insert(duzi::parser::Highlight, words);
    options.replacers.insert(duzi::parser::Highlight, duzi::parser::NothingReplacer());
    options.wholeWords = true;
    const auto parsed = d->highlightParser->parse(text, options);
    for (const duzi::parser::EntryPart& part : parsed->matches()) {
        if (part.kind != duzi::parser::Highlight)
            continue;
        if (result.word.isEmpty())
            result.word = part.text;
        result.parts.append(std::make_shared<duzi::parser::EntryPart>(part));
    }
    return result;
}

QStringList WordHighlighter::words() const
{
    QStringList list;
    if (!d->settings)
        return list;
    for (const QString& word : d->settings->wordsToHighlightInRoom())
        list << word.trimmed();
    return list;
}

void WordHighlighter::setWords(const QStringList& words)
{
    QStringList trimmed;
    for (const QString& word : words)
        trimmed << word.trimmed();
    if (d->settings)
        d->settings->setWordsToHighlightInRoom(trimmed);
    d->dirty = true;
}

} // namespace core::helpers
