// Feeds arbitrary text to the chat-text parser (links, typography, highlights, emoji, text emoji,
// link icons, HTML entities), with the small emoji catalogue of the parser's tests.
//
// Input layout: byte 0 picks the entry kinds (one bit each) and bit 7 the whole-word rule;
// byte 1 picks the encoding (even: UTF-8, odd: UTF-16, little-endian, unpaired halves kept);
// the rest is the text. A room line is at most a few thousand characters: -max_len keeps it there.

#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EntryPart.h"
#include "duzi/parser/NothingReplacer.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/Parser.h"
#include "duzi/parser/ParserFactory.h"
#include "fuzz/SourceTree.h"

#include <QSize>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    static duzi::emojione::EmojiStorage catalogue(sourceTreePath(QStringLiteral("tests/duzi/parser/fixture")) + QLatin1Char('/'));
    if (catalogue.allTexts().isEmpty())
        std::abort(); // the harness no longer finds its catalogue
    // The pictures are not what is tested; a short tag per emoji stands for them.
    duzi::parser::createParserFactory(&catalogue, [](duzi::emojione::Emoji* emoji, const QSize& size, bool) {
        return QStringLiteral("[%1:%2]").arg(emoji->unicode()).arg(size.width());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace duzi::parser;
    if (size < 2)
        return 0;
    std::set<int> kinds;
    for (int kind = Link; kind <= HtmlEntity; ++kind)
        if (data[0] & (1 << kind))
            kinds.insert(kind);
    const char* bytes = reinterpret_cast<const char*>(data + 2);
    const int length = int(size - 2);
    const QString text = (data[1] & 1)
        ? QString(reinterpret_cast<const QChar*>(QByteArray(bytes, length & ~1).constData()), length / 2)
        : QString::fromUtf8(bytes, length);

    ParseOptions options;
    options.wholeWords = (data[0] & 0x80) != 0;
    // Highlight words as the word highlighter gives them: the user's few words, lower case. A
    // parser keeps every word it is given, so they come from a fixed list, as from the settings.
    static const QStringList highlightWords { QStringLiteral("hello"), QStringLiteral("ann"),
        QStringLiteral("x-p"), QStringLiteral("www"), QStringLiteral("\u00e9t\u00e9") };
    options.words.insert(Highlight, highlightWords);
    options.replacers.insert(Highlight, NothingReplacer());
    options.arguments[Emoji] = { false, 20, 20 };
    options.arguments[Link] = { QStringLiteral("#ff0000") };

    const std::unique_ptr<ParseResult> result = parserFactory()->parser(kinds)->parse(text, options);
    // Matches lie inside the text (kinds may match the same span).
    for (const EntryPart& part : result->matches()) {
        if (part.start < 0 || part.end >= text.size() || part.start > part.end)
            std::abort();
    }
    (void)result->render();
    return 0;
}
