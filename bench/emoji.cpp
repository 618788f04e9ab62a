// Inline emoji pictures: rendering + PNG + Base64 per emoji, cold against the per-(code, size,
// ratio) cache, with a cached pixmap copy as the floor. Also the catalogue's start-up load against
// a bare parse of the same JSON, and hits of the SVG pixmap cache on downloaded documents. Before the
// benchmarks, the compiled-in catalogue is checked for consistency (every tab's count equals its categories'
// totals, every picture loads).

#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiImageCache.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/svg/CachedSvgPixmap.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPixmap>
#include <QSvgRenderer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>

using duzi::emojione::Emoji;
using duzi::emojione::EmojiImageCache;
using duzi::emojione::EmojiStorage;

namespace {

const QSize emojiSize(20, 20);

EmojiStorage& catalogue()
{
    static EmojiStorage storage;
    return storage;
}

// A spread of different pictures, as in a busy chat: 64 emoji from the first tab.
const QList<Emoji*>& sample()
{
    static const QList<Emoji*> list = catalogue().emojisOfTab(0).mid(0, 64);
    return list;
}

QString imageHtml(const QString& data)
{
    // One pass over the data: chained arg() calls would copy the Base64 text once per call.
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\">")
        .arg(data, QString::number(emojiSize.width()), QString::number(emojiSize.height()));
}

void BM_InlineEmojiCold(benchmark::State& state)
{
    EmojiImageCache cache;
    int i = 0;
    for (auto _ : state) {
        cache.clear();
        const Emoji& e = *sample().at(i++ % sample().size());
        benchmark::DoNotOptimize(imageHtml(cache.pngBase64(e, emojiSize, 1.0)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InlineEmojiCold);

void BM_InlineEmojiWarm(benchmark::State& state)
{
    EmojiImageCache cache;
    for (const Emoji* e : sample())
        cache.pngBase64(*e, emojiSize, 1.0);
    int i = 0;
    for (auto _ : state) {
        const Emoji& e = *sample().at(i++ % sample().size());
        benchmark::DoNotOptimize(imageHtml(cache.pngBase64(e, emojiSize, 1.0)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InlineEmojiWarm);

// Floor: fetching an already rendered pixmap from a map and copying it.
void BM_BaselineCachedPixmapCopy(benchmark::State& state)
{
    QMap<QString, QPixmap> pixmaps;
    for (const Emoji* e : sample())
        pixmaps.insert(e->unicode(), e->pixmap(emojiSize, 1.0));
    int i = 0;
    for (auto _ : state) {
        const Emoji& e = *sample().at(i++ % sample().size());
        QPixmap copy = pixmaps.value(e.unicode());
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BaselineCachedPixmapCopy);

void BM_CatalogueLoad(benchmark::State& state)
{
    for (auto _ : state) {
        EmojiStorage storage;
        benchmark::DoNotOptimize(storage.tabCount());
    }
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);

void BM_BaselineJsonParse(benchmark::State& state)
{
    QFile file(QStringLiteral(":/emoji/emoji.json"));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes).object().size());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_BaselineJsonParse)->Unit(benchmark::kMillisecond);

// SVG pixmap cache, data form: hits over 200 distinct 20 KB documents (downloaded badge icons).
const QVector<QByteArray>& svgDocuments()
{
    static const QVector<QByteArray> docs = [] {
        QVector<QByteArray> out;
        for (int i = 0; i < 200; ++i) {
            QByteArray doc = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">";
            while (doc.size() < 20000)
                doc += "<rect x=\"1\" y=\"1\" width=\"3\" height=\"3\" fill=\"#"
                    + QByteArray::number(0x100000 + i, 16) + "\"/>";
            doc += "<!-- " + QByteArray::number(i) + " --></svg>"; // documents differ only at the end
            out << doc;
        }
        return out;
    }();
    return docs;
}

void BM_SvgDataCacheHit(benchmark::State& state)
{
    for (const QByteArray& doc : svgDocuments())
        cachedSvgDataPixmap(doc, 20, Qt::transparent);
    int i = 0;
    for (auto _ : state) {
        QPixmap p = cachedSvgDataPixmap(svgDocuments().at(i++ % 200), 20, Qt::transparent);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_SvgDataCacheHit);

// The same hits through an ordered map keyed by the whole document decoded as text.
void BM_SvgDataWholeTextKeyHit(benchmark::State& state)
{
    std::map<QString, QVector<QPixmap>> cache;
    for (const QByteArray& doc : svgDocuments())
        cache[QString::fromUtf8(doc)].append(QPixmap(40, 20));
    int i = 0;
    for (auto _ : state) {
        const auto it = cache.find(QString::fromUtf8(svgDocuments().at(i++ % 200)));
        QPixmap p = it->second.first();
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_SvgDataWholeTextKeyHit);

// The generated data: each tab holds exactly its categories' emoji, the skin tones none, the
// lookups the parser depends on work, and every picture loads.
bool checkCatalogue()
{
    const EmojiStorage& storage = catalogue();
    std::map<QString, int> perCategory;
    int unreadable = 0;
    for (const QString& text : storage.allTexts()) {
        const Emoji* e = storage.emojiByText(text);
        ++perCategory[e->category()];
        if (!QSvgRenderer(e->imagePath()).isValid()) {
            std::printf("picture does not load: %s\n", qPrintable(e->imagePath()));
            ++unreadable;
        }
    }
    const std::map<QString, QStringList> tabCategories = {
        { QStringLiteral("smile"), { QStringLiteral("people"), QStringLiteral("foods") } },
        { QStringLiteral("nature"), { QStringLiteral("nature"), QStringLiteral("activity") } },
        { QStringLiteral("symbols"), { QStringLiteral("symbols") } },
        { QStringLiteral("travel"), { QStringLiteral("travel"), QStringLiteral("flags") } },
        { QStringLiteral("objects"), { QStringLiteral("objects") } },
    };
    bool ok = storage.tabCount() == 5 && unreadable == 0;
    int inTabs = 0;
    for (int t = 0; t < storage.tabCount(); ++t) {
        const QString name = storage.tabName(t);
        int expected = 0;
        for (const QString& c : tabCategories.at(name))
            expected += perCategory[c];
        const QList<Emoji*> emojis = storage.emojisOfTab(t);
        std::set<int> orders;
        for (const Emoji* e : emojis)
            orders.insert(e->order());
        const bool sorted = std::is_sorted(emojis.begin(), emojis.end(),
            [](const Emoji* a, const Emoji* b) { return a->order() < b->order(); });
        std::printf("tab %d %-8s %4d emoji (categories total %4d)%s\n", t, qPrintable(name),
            int(emojis.size()), expected, sorted && int(orders.size()) == emojis.size() ? "" : " NOT SORTED");
        ok = ok && emojis.size() == expected && sorted;
        inTabs += emojis.size();
    }
    const int total = storage.allTexts().size();
    std::printf("%d emoji, %d in tabs, %d modifiers, %d ASCII smileys\n", total, inTabs,
        perCategory["modifier"], int(storage.allAsciiAliases().size()));
    ok = ok && inTabs + perCategory["modifier"] == total && perCategory["modifier"] == 5;
    const Emoji* first = storage.emojisOfTab(0).value(0);
    ok = ok && first && first->name() == QLatin1String("grinning face") && first->order() == 1;
    const Emoji* smile = storage.emojiByAsciiAlias(QStringLiteral(":)"));
    ok = ok && smile && smile == storage.emojiByAsciiAlias(QStringLiteral(":-)"))
        && smile->unicode() == QLatin1String("1f604");
    ok = ok && storage.emojiByUnicode(QStringLiteral("0023-20e3"))
        && storage.emojiByUnicode(QStringLiteral("1f1fa-1f1f8"));
    std::printf("catalogue check: %s\n", ok ? "ok" : "FAILED");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!checkCatalogue())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
