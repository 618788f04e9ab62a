#pragma once

#include "core/helpers/WordHighlighter.h"

namespace duzi::parser {
class Parser;
} // namespace duzi::parser

namespace core::helpers {

class WordHighlighterPrivate : public QObject
{
public:
    WordHighlighterPrivate(WordHighlighter* q, brevont::domain::SettingsRepository* settings);
    ~WordHighlighterPrivate() override;

    // False when the process has no chat-text parser (nothing is highlighted then).
    bool rebuild();
    QStringList loadWords() const;

    WordHighlighter* q;
    brevont::domain::SettingsRepository* settings;
    std::unique_ptr<duzi::parser::Parser> emojiParser;
    std::unique_ptr<duzi::parser::Parser> highlightParser;
    bool dirty = true;
};

} // namespace core::helpers
