#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <set>

class QSize;

namespace duzi::emojione {
class Emoji;
class EmojiStorage;
} // namespace duzi::emojione

namespace duzi::parser {

class Parser;
struct Sequence;
class ParserFactoryPrivate;

// The HTML of one emoji picture: (emoji, size, inline image).
using EmojiRenderer = std::function<QString(duzi::emojione::Emoji*, const QSize&, bool)>;

// Compiles each entry kind once and each set of kinds once into a shared parser.
class ParserFactory
{
public:
    ~ParserFactory();
    ParserFactory(const ParserFactory&) = delete;
    ParserFactory& operator=(const ParserFactory&) = delete;

    // The shared parser of exactly these kinds, built on first request.
    std::shared_ptr<Parser> parser(const std::set<int>& kinds);
    // A new parser of these kinds for one owner (for callers that give words at parse time).
    std::unique_ptr<Parser> createParser(const std::set<int>& kinds);

    duzi::emojione::EmojiStorage* catalogue() const;
    const EmojiRenderer& emojiRenderer() const;
    // The catalogue's emoji of exactly this text, or null; hashed, since every emoji match asks.
    duzi::emojione::Emoji* emojiByText(const QString& text) const;
    // The renderer's HTML for the emoji of this text; the same few emoji repeat across messages,
    // so the HTML is kept per (text, size, inline flag). Empty when the text is no emoji.
    QString emojiHtml(const QString& text, const QSize& size, bool inlineImage);
    // The same for the emoji kind's keyword at this position of its list (text as matched), appended
    // to out; false, with nothing appended, when there is none. Kept per position, so a repeated emoji
    // costs no hashing of its text. Falls back to emojiHtml when the position does not hold this text.
    bool appendEmojiHtmlAt(QString& out, int keyword, QStringView text, const QSize& size, bool inlineImage);

private:
    ParserFactory(duzi::emojione::EmojiStorage* catalogue, EmojiRenderer renderer);
    std::shared_ptr<Sequence> sequence(int kind);

    friend void createParserFactory(duzi::emojione::EmojiStorage*, EmojiRenderer);
    std::unique_ptr<ParserFactoryPrivate> d;
};

// The process-wide factory: created once at start-up, destroyed at shutdown.
void createParserFactory(duzi::emojione::EmojiStorage* catalogue, EmojiRenderer renderer);
void destroyParserFactory();
ParserFactory* parserFactory();

} // namespace duzi::parser
