// One keystroke at the end of a room edit box holding 10,000 characters with 5 coloured mentions,
// the colours drawn again as the controller does on the first change of a burst, against the same
// keystroke in a plain QTextEdit with the same text, in the same run. Target: at most 2x.
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTypingTextLength = 10000;
constexpr int kTypingMentions = 5;
constexpr int kTypingKeys = 100;

struct TypingRange
{
    int from;
    int to;
};

QString typingText(std::vector<TypingRange>* mentions)
{
    QString text;
    const int gap = kTypingTextLength / (kTypingMentions + 1);
    for (int m = 0; m < kTypingMentions; ++m) {
        while (text.size() < (m + 1) * gap)
            text += QStringLiteral("lorem ipsum dolor sit amet ");
        const int from = int(text.size());
        text += QStringLiteral("@member%1 ").arg(m);
        mentions->push_back({ from, int(text.size()) - 1 });
    }
    while (text.size() < kTypingTextLength)
        text += QLatin1Char('x');
    return text.left(kTypingTextLength);
}

void typeOneKey(QWidget* target, QWidget* paintTarget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
    paintTarget->repaint();
}

// Seconds per keystroke in the room edit box, colours redrawn each time.
double editBoxKeystroke()
{
    std::vector<TypingRange> mentions;
    const QString text = typingText(&mentions);
    QWidget window;
    window.resize(600, 200);
    auto* box = new ui::rooms::RoomEditMessageWidget(&window);
    box->setGeometry(0, 80, 600, 120);
    window.show();
    box->setText(text);
    auto* field = static_cast<QTextEdit*>(box->editField());
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kTypingKeys; ++i) {
        typeOneKey(field, field->viewport());
        const int length = int(box->plainText().size());
        box->highlightRange(0, length, QColor(0x1A, 0x1D, 0x1F, 229), Qt::white);
        for (const TypingRange& r : mentions)
            box->highlightRange(r.from, r.to, QColor(0x18, 0x95, 0xD2), QColor(0xE9, 0xF5, 0xFB));
    }
    return double(timer.nsecsElapsed()) / 1e9 / kTypingKeys;
}

// The edit field's width and font in the box, so that both edits lay out the same lines.
struct TypingField
{
    int width = 0;
    QFont font;
};

TypingField editBoxField()
{
    QWidget window;
    window.resize(600, 200);
    auto* box = new ui::rooms::RoomEditMessageWidget(&window);
    box->setGeometry(0, 80, 600, 120);
    window.show();
    QApplication::processEvents();
    return { box->editField()->width(), box->editField()->font() };
}

// Seconds per keystroke in a plain QTextEdit of the same text, width and font.
double plainKeystroke()
{
    static const TypingField field = editBoxField();
    std::vector<TypingRange> mentions;
    const QString text = typingText(&mentions);
    QWidget window;
    window.resize(600, 200);
    auto* edit = new QTextEdit(&window);
    edit->setGeometry(0, 80, field.width, 120);
    edit->setFont(field.font);
    window.show();
    edit->setPlainText(text);
    edit->moveCursor(QTextCursor::End);
    edit->setFocus();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kTypingKeys; ++i)
        typeOneKey(edit, edit->viewport());
    return double(timer.nsecsElapsed()) / 1e9 / kTypingKeys;
}

void BM_EditBoxKeystroke(benchmark::State& state)
{
    double perKey = 0;
    for (auto _ : state) {
        perKey = editBoxKeystroke();
        state.SetIterationTime(perKey);
    }
    state.counters["ms_per_key"] = perKey * 1e3;
}
BENCHMARK(BM_EditBoxKeystroke)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BaselinePlainTextEditKeystroke(benchmark::State& state)
{
    double perKey = 0;
    for (auto _ : state) {
        perKey = plainKeystroke();
        state.SetIterationTime(perKey);
    }
    state.counters["ms_per_key"] = perKey * 1e3;
}
BENCHMARK(BM_BaselinePlainTextEditKeystroke)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

double typingMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printTypingRatio()
{
    std::vector<double> box, plain;
    for (int run = 0; run < 5; ++run) {
        box.push_back(editBoxKeystroke());
        plain.push_back(plainKeystroke());
    }
    const double b = typingMedian(box), p = typingMedian(plain);
    std::printf("edit box keystroke, 10000 characters, 5 mentions: %.2f ms; plain QTextEdit %.2f ms; "
                "ratio %.2f (target <= 2)\n",
        b * 1e3, p * 1e3, b / p);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    QDirIterator fonts(
        QStringLiteral(":/fonts"), { QStringLiteral("*.ttf") }, QDir::Files, QDirIterator::Subdirectories);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printTypingRatio();
    benchmark::Shutdown();
    return 0;
}
