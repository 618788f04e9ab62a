// Chat-text parser and keyword automaton throughput.
//
// 1. 10 000 generated chat lines (fixed seed) to display text with every display kind (links and
//    e-mail, typography, highlights, emoji, ASCII smileys), against a baseline that only escapes the
//    text and runs one regular expression for links.
// 2. The keyword automaton with 2 000 keywords over 1 Mi and 4 Mi characters of text.
// A summary with the ratios, measured in the same run, is printed at the end.

#include "duzi/parser/Parser.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EmojiImageHtml.h"
#include "duzi/parser/KeywordAutomaton.h"
#include "duzi/parser/LinkDetection.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/ParserFactory.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace duzi::parser;

namespace {

constexpr unsigned kSeed = 20261216;
constexpr int kLineCount = 10000;
constexpr int kKeywordCount = 2000;

// Small deterministic helpers (std distributions differ between library versions).
struct Rng
{
    // Every Rng starts from the same seed, so the chat corpus and the automaton data each have a
    // sequence of their own: changing the draws of one leaves the other as it was.
    std::mt19937 engine { kSeed };
    // Gives 0 to n - 1; n must not be 0, since it is the divisor.
    unsigned below(unsigned n) { return unsigned(engine() % n); }
    bool chance(unsigned percent) { return below(100) < percent; }
};

const QStringList& latinWords()
{
    static const QStringList words = QStringLiteral(
        "hello there how are you doing today i think we should meet later the room was great what about "
        "music tonight yes no maybe sure thanks see you soon lol that is funny really nice picture check "
        "this out my friend please wait a moment going home now good night morning everyone welcome back "
        "song video stream chat voice camera mic sound loud quiet party game play win lose again")
                                         .split(QLatin1Char(' '));
    return words;
}

const QStringList& cyrillicWords()
{
    static const QStringList words = QString::fromUtf8(
        "привет как дела что нового хорошо спасибо пока до встречи сегодня вечером музыка комната друг")
                                         .split(QLatin1Char(' '));
    return words;
}

// Used twice: generateLines() plants these words and displayOptions() gives the same list to the
// parser, so a planted word is one the highlighter looks for.
const QStringList& highlightWords()
{
    static const QStringList words = QStringLiteral(
        "alice bob carol dave erin frank grace heidi ivan judy mallory niaj olivia peggy rupert sybil "
        "trent victor walter zoe")
                                         .split(QLatin1Char(' '));
    return words;
}

const QStringList& linkForms()
{
    // The forms differ in what a detector has to cope with: a scheme or none, a port, a query, a
    // numeric host. The ampersand in the second one is already an HTML entity when links are
    // looked for, since the parser pass and the baseline both escape the line first.
    static const QStringList links = {
        QStringLiteral("http://example.com"),
        QStringLiteral("https://www.example.org/path/to/page?id=42&lang=en"),
        QStringLiteral("www.youtube.com/watch?v=dQw4w9WgXcQ"),
        QStringLiteral("example.net/a/b"),
        QStringLiteral("https://news.example.co.uk/story/123-some-title"),
        QStringLiteral("ftp://files.example.com/pub/file.zip"),
        QStringLiteral("shop.example.de"),
        QStringLiteral("http://192.168.0.1:8080/admin"),
    };
    return links;
}

const QStringList& mailForms()
{
    static const QStringList mails = { QStringLiteral("alice@example.com"),
        QStringLiteral("bob.smith@mail.example.org"), QStringLiteral("support-team@example.net") };
    return mails;
}

const QStringList& smileys()
{
    static const QStringList s
        = { QStringLiteral(":)"), QStringLiteral(":-)"), QStringLiteral(":D"), QStringLiteral(";)"),
              QStringLiteral(":P"), QStringLiteral(":("), QStringLiteral("<3"), QStringLiteral(":p") };
    return s;
}

// The order of the draws is part of the corpus. Adding, dropping or moving one shifts those that
// follow, so the lines, and the figures or dumps taken from them, can no longer be compared with
// earlier ones.
QStringList generateLines(const QStringList& emojiTexts)
{
    Rng rng;
    QStringList lines;
    lines.reserve(kLineCount);
    for (int i = 0; i < kLineCount; ++i) {
        const int target = 5 + int(rng.below(296)); // 5 to 300 UTF-16 units
        const bool cyrillic = rng.chance(10);
        const bool withLink = rng.chance(30);
        const bool withMail = rng.chance(5);
        // The chance is drawn before the list is tested, so an empty emoji list does not skip that
        // draw, but it does skip the one for the count, which gives 1 to 5.
        const int emojiCount = (rng.chance(40) && !emojiTexts.isEmpty()) ? 1 + int(rng.below(5)) : 0;
        const bool withSmiley = rng.chance(10);
        const bool withHighlight = rng.chance(20);
        const bool withTypography = rng.chance(10);

        QStringList pieces;
        int length = 0;
        auto add = [&](const QString& piece) {
            pieces.append(piece);
            length += piece.size() + 1;
        };
        // Only words count towards the target, each with its joining space, and the last may
        // overshoot it: with target 5, "you" brings length to 4 and a second "you" to 8, and the
        // joined text has 7 units. Links, emoji and the rest come on top, so a line can exceed
        // 300.
        while (length < target) {
            // A Cyrillic line still takes about three words in ten from the Latin list, which
            // gives lines of mixed script. For other lines the && skips the draw.
            const QStringList& words = cyrillic && rng.chance(70) ? cyrillicWords() : latinWords();
            add(words.at(int(rng.below(unsigned(words.size())))));
        }
        auto insertAt = [&](const QString& piece) {
            // The + 1 makes the position after the last piece possible as well. The caller has
            // already chosen the piece, so its draw comes before this one.
            pieces.insert(int(rng.below(unsigned(pieces.size() + 1))), piece);
        };
        if (withLink)
            insertAt(linkForms().at(int(rng.below(unsigned(linkForms().size())))));
        if (withMail)
            insertAt(mailForms().at(int(rng.below(unsigned(mailForms().size())))));
        for (int e = 0; e < emojiCount; ++e)
            insertAt(emojiTexts.at(int(rng.below(unsigned(emojiTexts.size())))));
        if (withSmiley)
            insertAt(smileys().at(int(rng.below(unsigned(smileys().size())))));
        if (withHighlight)
            insertAt(highlightWords().at(int(rng.below(unsigned(highlightWords().size())))));
        if (withTypography)
            insertAt(rng.chance(50) ? QStringLiteral("--") : QStringLiteral("<<quoted>>"));
        QString line = pieces.join(QLatin1Char(' '));
        if (rng.chance(5))
            line += QStringLiteral("\r\nsecond line");
        lines.append(line);
    }
    return lines;
}

// The storage must outlive the parser factory, which is handed a plain pointer to it. At the end
// of a run main() destroys the factory before it returns, while this static data still exists.
struct ChatFixture
{
    std::unique_ptr<duzi::emojione::EmojiStorage> storage;
    QStringList lines;
    qint64 units = 0;
};

// The first call also creates the global parser factory, so chat() has to come before
// parserFactory() is used; each caller here keeps that order. Later calls return the same fixture.
ChatFixture& chat()
{
    static ChatFixture fixture = [] {
        ChatFixture f;
        f.storage = std::make_unique<duzi::emojione::EmojiStorage>();
        createParserFactory(f.storage.get(), emojiImageHtml);
        f.lines = generateLines(f.storage->allTexts());
        for (const QString& l : f.lines)
            f.units += l.size();
        return f;
    }();
    return fixture;
}

const std::set<int> displayKinds { Link, Typography, Highlight, Emoji, AsciiEmoji };

// The flag changes only the first Emoji argument, so the two variants differ in how emoji are
// written and in nothing else that is set here.
ParseOptions displayOptions(bool inlineImages)
{
    ParseOptions options;
    options.words[Highlight] = highlightWords();
    options.wholeWords = true;
    options.arguments[Highlight] = { QStringLiteral("#FFF3A0") };
    options.arguments[Emoji] = { inlineImages, 20, 20 };
    options.arguments[Link] = { QStringLiteral("#1E88E5") };
    return options;
}

// The parser pass: escape, parse, render, as the chat widgets do.
qint64 runParser(Parser& parser, const QStringList& lines, const ParseOptions& options)
{
    qint64 size = 0;
    for (const QString& line : lines)
        size += parser.parse(line.toHtmlEscaped(), options)->render().size();
    return size;
}

// The baseline: escaping and one regular expression that turns links into anchors.
const QRegularExpression& baselineLinkExpression()
{
    static const QRegularExpression expression = [] {
        // An optional scheme, one to ten labels ending in dots, a last label of 2 to 22 letters,
        // then an optional port and path. It has no notion of mail or numeric hosts: a mail
        // address with a dot before the @ gives two links, one on each side, and a host of four
        // numbers gives none, as its last label has no letters.
        QRegularExpression e(QStringLiteral(
            "(?:[a-zA-Z]+://)?(?:[A-Za-z0-9\\-_]+\\.){1,10}[A-Za-z]{2,22}(?::\\d+)?(?:/[^\\s]*)?"));
        e.optimize();
        return e;
    }();
    return expression;
}

qint64 runBaseline(const QStringList& lines)
{
    const QRegularExpression& expression = baselineLinkExpression();
    qint64 size = 0;
    for (const QString& line : lines) {
        const QString escaped = line.toHtmlEscaped();
        QString out;
        out.reserve(escaped.size() + 64);
        // p marks the end of what has been copied. If a line's only link covers units 4 to 19, the
        // four units before it are copied, then the anchor is written, p becomes 19, and the rest
        // follows after the loop. Without a match p stays 0 and that last append copies the whole
        // line.
        int p = 0;
        auto it = expression.globalMatch(escaped);
        while (it.hasNext()) {
            const auto m = it.next();
            out += escaped.midRef(p, m.capturedStart() - p);
            out += QStringLiteral("<a href=\"%1\">%1</a>").arg(m.captured());
            p = m.capturedEnd();
        }
        out += escaped.midRef(p);
        size += out.size();
    }
    return size;
}

void BM_ChatLines_Parser(benchmark::State& state)
{
    ChatFixture& f = chat();
    auto parser = parserFactory()->createParser(displayKinds);
    const ParseOptions options = displayOptions(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(runParser(*parser, f.lines, options));
    state.SetItemsProcessed(state.iterations() * f.lines.size());
    // units counts UTF-16 code units of two bytes each, taken before escaping.
    state.SetBytesProcessed(state.iterations() * f.units * 2);
    state.SetLabel(
        state.range(0) ? "lines/s, every kind, inline emoji images" : "lines/s, every kind, emoji URLs");
}
BENCHMARK(BM_ChatLines_Parser)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ChatLines_LinksOnly(benchmark::State& state)
{
    ChatFixture& f = chat();
    auto parser = parserFactory()->parser({ Link });
    for (auto _ : state)
        benchmark::DoNotOptimize(runParser(*parser, f.lines, ParseOptions()));
    state.SetItemsProcessed(state.iterations() * f.lines.size());
    state.SetLabel("lines/s, links alone");
}
BENCHMARK(BM_ChatLines_LinksOnly)->Unit(benchmark::kMillisecond);

void BM_ChatLines_Baseline(benchmark::State& state)
{
    ChatFixture& f = chat();
    for (auto _ : state)
        benchmark::DoNotOptimize(runBaseline(f.lines));
    state.SetItemsProcessed(state.iterations() * f.lines.size());
    state.SetBytesProcessed(state.iterations() * f.units * 2);
    state.SetLabel("lines/s, baseline: escape + one link expression");
}
BENCHMARK(BM_ChatLines_Baseline)->Unit(benchmark::kMillisecond);

// --- keyword automaton -------------------------------------------------------------------------

struct AutomatonFixture
{
    std::vector<std::u16string> keywords;
    std::u16string text1;
    std::u16string text4;
};

std::u16string randomWord(Rng& rng, unsigned minLength, unsigned maxLength)
{
    // Both ends are included: 3 and 10 give 3 + below(8), so 3 to 10 letters. maxLength must not
    // be less than minLength, or the unsigned subtraction wraps.
    const unsigned length = minLength + rng.below(maxLength - minLength + 1);
    std::u16string w;
    for (unsigned i = 0; i < length; ++i)
        w.push_back(char16_t(u'a' + rng.below(26)));
    return w;
}

std::u16string automatonText(Rng& rng, const std::vector<std::u16string>& keywords, std::size_t units)
{
    std::u16string text;
    // The 16 spare units cover the overshoot: the last round starts at units - 1 at most and adds
    // a word of up to 10 letters and a separator, which makes units + 10 before the cut, so the
    // text need not be reallocated as it grows.
    text.reserve(units + 16);
    while (text.size() < units) {
        // About one word in ten is a keyword, sometimes capitalised or glued to a neighbour.
        if (rng.chance(10)) {
            // A copy, so that the capital below does not change the keyword list. The arithmetic
            // relies on keywords being non-empty and made of a to z, as randomWord() makes them.
            std::u16string k = keywords[rng.below(unsigned(keywords.size()))];
            if (rng.chance(20))
                k[0] = char16_t(k[0] - u'a' + u'A');
            text += k;
        } else {
            text += randomWord(rng, 1, 9);
        }
        text.push_back(rng.chance(10) ? u',' : u' ');
    }
    text.resize(units);
    return text;
}

AutomatonFixture& automatonData()
{
    static AutomatonFixture fixture = [] {
        AutomatonFixture f;
        Rng rng;
        while (f.keywords.size() < std::size_t(kKeywordCount))
            f.keywords.push_back(randomWord(rng, 3, 10));
        // Both texts draw on the same generator in turn, so the 4 Mi text is a text of its own and
        // not the 1 Mi one extended.
        f.text1 = automatonText(rng, f.keywords, std::size_t(1) << 20);
        f.text4 = automatonText(rng, f.keywords, std::size_t(4) << 20);
        return f;
    }();
    return fixture;
}

std::unique_ptr<KeywordAutomaton> parserAutomaton()
{
    auto automaton = std::make_unique<KeywordAutomaton>();
    int kind = 0;
    for (const auto& k : automatonData().keywords)
        automaton->insert(k, kind++ % 7);
    // As the parser configures it.
    automaton->setAllowOverlaps(false);
    automaton->setCaseInsensitive(true);
    automaton->setBoundaryTest(isWordSeparator);
    // Work that only a first search does is paid for here, before the automaton reaches a timed
    // loop.
    automaton->search(u"warm up");
    return automaton;
}

void BM_KeywordAutomaton(benchmark::State& state)
{
    auto automaton = parserAutomaton();
    const std::u16string& text = state.range(0) == 1 ? automatonData().text1 : automatonData().text4;
    // Into a vector kept across searches, as the parser does.
    std::vector<KeywordAutomaton::Hit> found;
    for (auto _ : state) {
        automaton->search(text.data(), text.size(), found);
        benchmark::DoNotOptimize(found.data());
    }
    const std::size_t hits = found.size();
    // One "byte" here is one character (UTF-16 code unit), so MB/s reads as million characters/s.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["hits"] = double(hits);
    state.SetLabel("2000 keywords, MB = 2^20 characters");
}
BENCHMARK(BM_KeywordAutomaton)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_KeywordAutomaton_Build(benchmark::State& state)
{
    for (auto _ : state) {
        // Declared inside the loop, so an iteration covers construction, 2,000 insertions, one
        // short search and destruction.
        KeywordAutomaton automaton;
        for (const auto& k : automatonData().keywords)
            automaton.insert(k, 2);
        automaton.search(u"x");
        benchmark::DoNotOptimize(automaton.nodeCount());
    }
}
BENCHMARK(BM_KeywordAutomaton_Build)->Unit(benchmark::kMicrosecond);

// Ten thousand overlapping hits ("-" x 10001, keyword "--"): the overlap removal stays n log n.
void BM_OverlapRemoval(benchmark::State& state)
{
    KeywordAutomaton automaton;
    // A text of n dashes holds this keyword at n - 1 places, each overlapping the next. Case and
    // boundary settings stay at their defaults, unlike in parserAutomaton().
    automaton.insert(u"--", 1);
    automaton.setAllowOverlaps(false);
    const std::u16string text(std::size_t(state.range(0)), u'-');
    std::vector<KeywordAutomaton::Hit> found;
    for (auto _ : state) {
        automaton.search(text.data(), text.size(), found);
        benchmark::DoNotOptimize(found.data());
    }
    // Complexity() needs n for its fit. The sizes grow about fourfold: n log n then predicts about
    // 4.6 times the time from 10001 to 40001, a quadratic pass about 16 times.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OverlapRemoval)
    ->Arg(10001)
    ->Arg(40001)
    ->Arg(160001)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

// --- summary -------------------------------------------------------------------------------------

// Thread CPU time: the machine running these is shared, and wall time counts the waits.
double threadSeconds()
{
    timespec ts {};
    // Counts the calling thread only; work handed to other threads would not show up in the
    // result.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

template <typename F> double bestSeconds(int runs, F&& f)
{
    // A start value far above real timings, so the first run replaces it; with runs at 0 it would
    // be returned as it is. The minimum is kept because interference from other work tends to add
    // time, not remove it.
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const double begin = threadSeconds();
        f();
        best = std::min(best, threadSeconds() - begin);
    }
    return best;
}

void printSummary()
{
    ChatFixture& f = chat();
    auto parser = parserFactory()->createParser(displayKinds);
    const ParseOptions urls = displayOptions(false);
    const ParseOptions images = displayOptions(true);
    // Interleaved rounds, so that the load of the machine falls on all three alike.
    double parserUrls = 1e30;
    double parserImages = 1e30;
    double baseline = 1e30;
    double escapeOnly = 1e30;
    double escapeLinks = 1e30;
    double linksParser = 1e30;
    auto linkParser = parserFactory()->parser({ Link });
    runParser(*parser, f.lines, urls);
    runParser(*parser, f.lines, images);
    for (int round = 0; round < 10; ++round) {
        parserUrls = std::min(parserUrls, bestSeconds(1, [&] { runParser(*parser, f.lines, urls); }));
        parserImages = std::min(parserImages, bestSeconds(1, [&] { runParser(*parser, f.lines, images); }));
        baseline = std::min(baseline, bestSeconds(1, [&] { runBaseline(f.lines); }));
        escapeOnly = std::min(escapeOnly, bestSeconds(1, [&] {
            for (const QString& l : f.lines)
                benchmark::DoNotOptimize(l.toHtmlEscaped().size());
        }));
        // Includes the escaping, so the cost of link detection alone is the difference from
        // escapeOnly.
        escapeLinks = std::min(escapeLinks, bestSeconds(1, [&] {
            for (const QString& l : f.lines)
                benchmark::DoNotOptimize(findLinks(l.toHtmlEscaped()).size());
        }));
        linksParser
            = std::min(linksParser, bestSeconds(1, [&] { runParser(*linkParser, f.lines, ParseOptions()); }));
    }
    std::printf("\nSummary (best thread CPU time of several runs, same run)\n");
    std::printf("  chat lines: %d lines, %lld UTF-16 units\n", kLineCount, static_cast<long long>(f.units));
    // The fraction is baseline time over parser time, which is relative speed: with 0.05 s for the
    // baseline and 0.1 s for the parser it prints 100000 lines/s and 0.500, half as fast.
    std::printf("  parser, every kind, emoji URLs:   %10.0f lines/s (%.3f of baseline)\n",
        kLineCount / parserUrls, baseline / parserUrls);
    std::printf("  parser, every kind, inline emoji: %10.0f lines/s (%.3f of baseline)\n",
        kLineCount / parserImages, baseline / parserImages);
    std::printf("  baseline, escape + link regex:    %10.0f lines/s\n", kLineCount / baseline);
    std::printf(
        "  parts: escape alone %.0f lines/s, escape + link detection %.0f lines/s (%.3f of baseline), "
        "parser with links alone %.0f lines/s (%.3f of baseline)\n",
        kLineCount / escapeOnly, kLineCount / escapeLinks, baseline / escapeLinks, kLineCount / linksParser,
        baseline / linksParser);

    auto automaton = parserAutomaton();
    AutomatonFixture& a = automatonData();
    std::vector<KeywordAutomaton::Hit> found;
    const double t1 = bestSeconds(15, [&] { automaton->search(a.text1.data(), a.text1.size(), found); });
    const double t4 = bestSeconds(15, [&] { automaton->search(a.text4.data(), a.text4.size(), found); });
    auto raw = parserAutomaton();
    raw->setAllowOverlaps(true);
    std::size_t rawHits = 0;
    const double r1 = bestSeconds(15, [&] {
        raw->search(a.text1.data(), a.text1.size(), found);
        // Saved here because the 4 MB runs below reuse found.
        rawHits = found.size();
    });
    const double r4 = bestSeconds(15, [&] { raw->search(a.text4.data(), a.text4.size(), found); });
    std::printf(
        "  keyword automaton, overlaps kept: 1 MB %.2f ms (%.0f MB/s, %zu hits), 4 MB %.2f ms, ratio %.2f\n",
        r1 * 1e3, 1.0 / r1, rawHits, r4 * 1e3, r4 / r1);
    // The texts are exactly 1 and 4 times 2^20 characters, so dividing 1 or 4 by the seconds gives
    // MB/s: 4 MB in 0.02 s is 200. A time ratio near 4 means that the cost grows in line with the
    // length.
    std::printf("  keyword automaton, %d keywords: 1 MB %.2f ms (%.0f MB/s), 4 MB %.2f ms (%.0f MB/s), "
                "4 MB / 1 MB time %.2f (MB = 2^20 characters)\n",
        kKeywordCount, t1 * 1e3, 1.0 / t1, t4 * 1e3, 4.0 / t4, t4 / t1);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set wins, so the bench runs without a display unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Writes every display text of the corpus (both emoji forms) and every link range, then stops: two
    // builds' files compare byte for byte when an optimisation must not change any result.
    const QString dumpPath = qEnvironmentVariable("BENCH_PARSER_DUMP");
    if (!dumpPath.isEmpty()) {
        std::FILE* out = std::fopen(dumpPath.toLocal8Bit().constData(), "wb");
        if (!out)
            return 1;
        ChatFixture& f = chat();
        auto parser = parserFactory()->createParser(displayKinds);
        auto linkParser = parserFactory()->parser({ Link });
        // The corpus is written twice, with emoji URLs first and inline images second, which makes
        // 20,000 records.
        for (const bool images : { false, true }) {
            const ParseOptions options = displayOptions(images);
            for (const QString& line : f.lines) {
                const QString escaped = line.toHtmlEscaped();
                QString record = parser->parse(escaped, options)->render();
                record += QChar(0x1F) + linkParser->parse(escaped)->render();
                for (const auto& range : findLinks(escaped))
                    record += QStringLiteral("\x1F%1,%2").arg(range.first).arg(range.second);
                const QByteArray bytes = record.toUtf8() + '\n';
                std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out);
            }
        }
        std::fclose(out);
        destroyParserFactory();
        return 0;
    }
    // QApplication and then Initialize() take their own options out of argv, so what is left for
    // the check below is unknown to both and ends the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (qEnvironmentVariableIsEmpty("BENCH_NO_SUMMARY"))
        printSummary();
    destroyParserFactory();
    return 0;
}
