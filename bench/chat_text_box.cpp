// The chat text box against a plain QTextEdit, in the same run:
// - setText and paste of 5,000 characters holding 500 emoji of the compiled-in catalogue, against
//   QTextEdit::setPlainText of the same text (target: at most 15x, one textChanged per call, one
//   picture request per distinct emoji per document);
// - one keystroke at the end of a 2,000-character box, against the same in a plain QTextEdit of the
//   same width and font (target: at most 2x);
// - chatFont over every kind and level, against robotoNormalFontPx(15) alone (target: at most
//   1.5x per call).
#include "WidgetBench.h"
#include "duzi/display/Fonts.h"
#include "duzi/emojione/EmojiStorage.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/widgets/ChatFont.h"
#include "ui/widgets/MessageEditWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QSet>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times the chat box and a plain QTextEdit on the same texts, and the chat font functions on the
// same arguments, so that results can be read as ratios. Each insert or keystroke measurement
// builds a fresh window, lets it settle by showing it and running the event loop, and only then
// starts its timer. The registered benchmarks pass those seconds on as manual time, while
// printBoxRatios calls the same helpers again and compares medians. Both ways share one emoji
// catalogue, built on first use.
constexpr int kBoxTextLength = 5000;
// Must lie between 1 and kBoxTextLength: emojiText divides by it, and a larger value would make
// the spacing 0 and the remainder by it undefined.
constexpr int kBoxEmoji = 500;
// With 500 emoji each picture is used 10 times, so a box that asked once per occurrence would show
// far more requests than distinct names.
constexpr int kBoxDistinctEmoji = 50;
constexpr int kKeystrokeTextLength = 2000;
constexpr int kKeystrokes = 100;

const duzi::emojione::EmojiStorage& benchCatalogue()
{
    // Static because the boxes are given its address, which has to stay valid as long as they
    // live.
    static const duzi::emojione::EmojiStorage storage;
    return storage;
}

// Words with an emoji every tenth character, 5,000 characters in all.
QString emojiText()
{
    QStringList emoji = benchCatalogue().allTexts();
    // Sorted so that the same 50 are picked whatever order the catalogue lists them in.
    std::sort(emoji.begin(), emoji.end());
    emoji = emoji.mid(0, kBoxDistinctEmoji);
    QString text;
    int placed = 0;
    static const QString words = QStringLiteral("lorem ipsum dolor sit amet consectetur ");
    while (text.size() < kBoxTextLength) {
        // The slots are the lengths divisible by 5000 / 500 = 10. A two-unit emoji put in at
        // length 20 makes it 22, words fill up to 30, and the next emoji follows. An emoji that
        // runs past the next multiple of ten would use up that slot. With an empty catalogue the
        // text is words only, and the remainder by zero is never reached.
        if (placed < kBoxEmoji && text.size() % (kBoxTextLength / kBoxEmoji) == 0 && !emoji.isEmpty())
            text += emoji.at(placed++ % emoji.size());
        else
            text += words.at(text.size() % words.size());
    }
    return text;
}

class CountingChatBox : public ui::controls::EmojiTextEdit
{
public:
    QVariant loadResource(int type, const QUrl& name) override
    {
        // Counted before the base class answers, so a request counts whatever comes back.
        ++requests;
        distinct.insert(name.toString());
        return EmojiTextEdit::loadResource(type, name);
    }
    int requests = 0;
    QSet<QString> distinct;
};

struct BoxFigures
{
    // Covers the insert alone, while the request counts below also take in the two drawings.
    double seconds = 0;
    int textChanged = 0;
    int requests = 0;
    int distinct = 0;
};

// The box belongs to the local window, which deletes it on return, so every call starts with a new
// document and counters at zero.
BoxFigures chatBoxInsert(bool paste)
{
    static const QString text = emojiText();
    QWidget window;
    window.resize(600, 200);
    auto* box = new CountingChatBox;
    box->setParent(&window);
    box->setGeometry(0, 0, 600, 112);
    box->setEmojiStorage(&benchCatalogue());
    box->setWordWrap(true);
    window.show();
    QApplication::processEvents();
    // The clipboard is filled ahead of the timer, so only the paste itself is measured.
    if (paste)
        QApplication::clipboard()->setText(text);
    int changes = 0;
    // Connected after the setup, so only signals sent by the insert are counted.
    QObject::connect(box, &QTextEdit::textChanged, [&changes] { ++changes; });
    QElapsedTimer timer;
    timer.start();
    if (paste)
        box->pasteFromClipboard();
    else
        box->setText(text);
    BoxFigures f;
    f.seconds = double(timer.nsecsElapsed()) / 1e9;
    f.textChanged = changes;
    // Drawn twice: the document asks for each picture once.
    box->grab();
    // If the pictures were not kept after the first drawing, this one would raise requests above
    // distinct.
    box->grab();
    f.requests = box->requests;
    f.distinct = box->distinct.size();
    return f;
}

// Uses the same window and edit sizes as chatBoxInsert, so both wrap the text in the same space.
double plainSetPlainText()
{
    static const QString text = emojiText();
    QWidget window;
    window.resize(600, 200);
    auto* edit = new QTextEdit(&window);
    edit->setGeometry(0, 0, 600, 112);
    window.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    edit->setPlainText(text);
    return double(timer.nsecsElapsed()) / 1e9;
}

void BM_ChatBoxSetText(benchmark::State& state)
{
    BoxFigures f;
    for (auto _ : state) {
        f = chatBoxInsert(false);
        state.SetIterationTime(f.seconds);
    }
    state.counters["textChanged"] = f.textChanged;
    // A value of 1 means each picture was asked for once; with no request at all the counter is 0
    // instead of a division by zero.
    state.counters["requests_per_distinct"] = f.distinct ? double(f.requests) / f.distinct : 0;
}
// Manual time leaves out building the window and drawing it. The count is fixed because the
// library would otherwise repeat until the short timed parts add up, paying the untimed setup each
// round.
BENCHMARK(BM_ChatBoxSetText)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ChatBoxPaste(benchmark::State& state)
{
    BoxFigures f;
    for (auto _ : state) {
        f = chatBoxInsert(true);
        state.SetIterationTime(f.seconds);
    }
    state.counters["textChanged"] = f.textChanged;
}
BENCHMARK(BM_ChatBoxPaste)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_BaselinePlainTextEditSetPlainText(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(plainSetPlainText());
}
BENCHMARK(BM_BaselinePlainTextEditSetPlainText)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void chatBoxKey(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    // Runs what the key left in the event queue, so that work is charged to this keystroke.
    QApplication::processEvents();
}

// Seconds per keystroke at the end of a 2,000-character text, the box drawn after each.
double keystroke(bool chatBox)
{
    // The phrase has 27 characters, so 80 copies give 2,160 and the cut leaves exactly 2,000.
    const QString text = QStringLiteral("lorem ipsum dolor sit amet ").repeated(80).left(kKeystrokeTextLength);
    QWidget window;
    window.resize(600, 200);
    QTextEdit* edit = nullptr;
    if (chatBox) {
        auto* box = ui::widgets::createMessageTextEdit(&window);
        box->setEmojiStorage(&benchCatalogue());
        box->setText(text);
        edit = box;
    } else {
        edit = new QTextEdit(&window);
        edit->setFont(robotoNormalFontPt(10));
        edit->setPlainText(text);
    }
    edit->setGeometry(0, 0, 600, 112);
    window.show();
    // Setting the text leaves the cursor at the start, so without this the typing would be
    // measured there.
    edit->moveCursor(QTextCursor::End);
    edit->setFocus();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kKeystrokes; ++i) {
        chatBoxKey(edit);
        // repaint draws at once, whereas update could merge several keystrokes into one drawing.
        edit->viewport()->repaint();
    }
    // A mean over 100 keys, during which the text grows from 2,000 to 2,100 characters.
    return double(timer.nsecsElapsed()) / 1e9 / kKeystrokes;
}

void BM_ChatBoxKeystroke(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(keystroke(true));
}
BENCHMARK(BM_ChatBoxKeystroke)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BaselinePlainTextEditKeystroke(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(keystroke(false));
}
BENCHMARK(BM_BaselinePlainTextEditKeystroke)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ChatFontEveryKindAndLevel(benchmark::State& state)
{
    int kind = 0;
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::widgets::chatFont(kind, level));
        // Level runs through 0 to 6 before kind moves on, so all 37 * 7 = 259 pairs come up before
        // the walk repeats.
        if (++level == 7) {
            level = 0;
            kind = (kind + 1) % 37;
        }
    }
}
BENCHMARK(BM_ChatFontEveryKindAndLevel);

// Takes the same walk as the benchmark above, so the two differ only in the function called.
void BM_ChatFontUncachedEveryKindAndLevel(benchmark::State& state)
{
    int kind = 0;
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::widgets::buildChatFont(kind, level));
        if (++level == 7) {
            level = 0;
            kind = (kind + 1) % 37;
        }
    }
}
BENCHMARK(BM_ChatFontUncachedEveryKindAndLevel);

void BM_BaselineRobotoNormalFontPx15(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(robotoNormalFontPx(15));
}
BENCHMARK(BM_BaselineRobotoNormalFontPx15);

// Takes a copy, so the caller's order is kept. The list must not be empty; 5 values give index 2,
// and an even count would give the upper of the middle two.
double boxMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The loop's own cost is included, and the callable has to keep its result alive or the compiler
// may drop the work.
template <typename F> double nsPerCall(F call)
{
    constexpr int calls = 200000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i)
        call(i);
    return double(timer.nsecsElapsed()) / calls;
}

void printBoxRatios()
{
    std::vector<double> set, paste, plain, key, plainKey;
    BoxFigures last;
    // The three kinds take turns within a run, so a slow spell of the machine falls on all of them
    // rather than on one.
    for (int run = 0; run < 5; ++run) {
        last = chatBoxInsert(false);
        set.push_back(last.seconds);
        paste.push_back(chatBoxInsert(true).seconds);
        plain.push_back(plainSetPlainText());
    }
    for (int run = 0; run < 3; ++run) {
        key.push_back(keystroke(true));
        plainKey.push_back(keystroke(false));
    }
    const double s = boxMedian(set), p = boxMedian(paste), b = boxMedian(plain);
    std::printf("chat box, %d characters with %d emoji: setText %.1f ms, paste %.1f ms; plain setPlainText %.1f ms; "
                "ratios %.1f and %.1f (target <= 15); textChanged per setText %d; picture requests %d for %d "
                "distinct emoji\n",
        kBoxTextLength, kBoxEmoji, s * 1e3, p * 1e3, b * 1e3, s / b, p / b, last.textChanged, last.requests,
        last.distinct);
    const double k = boxMedian(key), pk = boxMedian(plainKey);
    std::printf("keystroke at the end of %d characters: chat box %.2f ms, plain QTextEdit %.2f ms, ratio %.2f "
                "(target <= 2)\n",
        kKeystrokeTextLength, k * 1e3, pk * 1e3, k / pk);
    // 37 and 7 share no factor, so one index reaches every pair once in 259 calls: 36 gives (36,
    // 1), 37 gives (0, 2), and 259 is back at (0, 0).
    const double font = nsPerCall([](int i) { benchmark::DoNotOptimize(ui::widgets::chatFont(i % 37, i % 7)); });
    const double roboto = nsPerCall([](int) { benchmark::DoNotOptimize(robotoNormalFontPx(15)); });
    const double built
        = nsPerCall([](int i) { benchmark::DoNotOptimize(ui::widgets::buildChatFont(i % 37, i % 7)); });
    std::printf("chatFont %.0f ns per call, robotoNormalFontPx(15) %.0f ns, ratio %.2f (target <= 1.5)\n", font,
        roboto, font / roboto);
    std::printf("chatFont uncached %.0f ns per call, ratio %.2f to robotoNormalFontPx(15)\n", built, built / roboto);
}

} // namespace

int main(int argc, char** argv)
{
    return widgetbench::runGuiBenchmarks(argc, argv, [] {
        // Measures anew and takes nothing from the results of the registered benchmarks.
        printBoxRatios();
    });
}
