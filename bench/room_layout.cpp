// The room window's two hot paths of its own widgets, each against a stock Qt form in the same run:
// opening the whisper menu over 2,000 members and one filter key there, against a QListView over a
// QSortFilterProxyModel with a prefix filter; and one drag step of the double splitter between a
// 500-row list and a text pane, against a QSplitter holding the same panes.
#include "WidgetBench.h"
#include "ui/widgets/CustomDoubleSplitter.h"
#include "ui/widgets/WhisperMenuWidget.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStringListModel>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int memberCount = 2000;

QStringList memberNames()
{
    QStringList names;
    for (int i = 0; i < memberCount; ++i)
        names << QStringLiteral("%1member%2").arg(QChar(u'a' + (i * 7) % 26)).arg(i);
    return names;
}

std::vector<ui::widgets::WhisperMenuWidget::Item> memberItems()
{
    std::vector<ui::widgets::WhisperMenuWidget::Item> items;
    int id = 1;
    for (const QString& name : memberNames())
        items.push_back({ name, QColor("#333333"), id++ });
    return items;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Seconds for one opening (items, show, first layout) and for one filter key, over `runs` runs.
std::pair<double, double> whisperMenuTimes(int runs)
{
    QWidget host;
    ui::widgets::WhisperMenuWidget menu(&host);
    menu.retranslate();
    menu.setContentSize(QSize(200, 196));
    const auto items = memberItems();
    qint64 open = 0, key = 0;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        timer.start();
        menu.setItems(items, true);
        menu.showAt(QPoint(100, 100));
        settle();
        open += timer.nsecsElapsed();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("b"));
        timer.start();
        menu.eventFilter(menu.contentWidget(), &press);
        settle();
        key += timer.nsecsElapsed();
        menu.hide();
        settle();
    }
    return { double(open) / 1e9 / runs, double(key) / 1e9 / runs };
}

std::pair<double, double> proxyListTimes(int runs)
{
    const QStringList names = memberNames();
    qint64 open = 0, key = 0;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        timer.start();
        QStringListModel model;
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
        model.setStringList(QStringList(QStringLiteral("All Admins")) + names);
        proxy.sort(0);
        QListView view;
        view.setUniformItemSizes(true);
        view.setModel(&proxy);
        view.resize(200, 196);
        view.show();
        settle();
        open += timer.nsecsElapsed();
        timer.start();
        proxy.setFilterRegularExpression(
            QRegularExpression(QStringLiteral("^b"), QRegularExpression::CaseInsensitiveOption));
        settle();
        key += timer.nsecsElapsed();
    }
    return { double(open) / 1e9 / runs, double(key) / 1e9 / runs };
}

// Seconds per drag step for either splitter holding a 500-row list and a text pane.
template <typename Move> double dragStepTime(QWidget& splitter, Move move, int steps)
{
    splitter.resize(1000, 600);
    splitter.show();
    settle();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < steps; ++i) {
        move(300 + (i % 200));
        settle();
    }
    return double(timer.nsecsElapsed()) / 1e9 / steps;
}

QListWidget* rowsPane()
{
    auto* list = new QListWidget;
    for (int i = 0; i < 500; ++i)
        list->addItem(QStringLiteral("Row %1").arg(i));
    return list;
}

QTextEdit* textPane()
{
    auto* text = new QTextEdit;
    text->setPlainText(QString(QStringLiteral("Some chat text in the pane. ")).repeated(200));
    return text;
}

double customSplitterStep(int steps)
{
    ui::widgets::CustomDoubleHSplitter splitter;
    splitter.setFirstWidget(rowsPane());
    splitter.setSecondWidget(textPane());
    return dragStepTime(
        splitter, [&splitter](int pos) { splitter.setSeparatorPos(pos); }, steps);
}

double qtSplitterStep(int steps)
{
    QSplitter splitter;
    splitter.addWidget(rowsPane());
    splitter.addWidget(textPane());
    return dragStepTime(
        splitter,
        [&splitter](int pos) {
            splitter.setSizes({ pos, 1000 - pos });
        },
        steps);
}

void BM_WhisperMenuOpen(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(whisperMenuTimes(1).first);
}
BENCHMARK(BM_WhisperMenuOpen)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ProxyListOpen(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(proxyListTimes(1).first);
}
BENCHMARK(BM_ProxyListOpen)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_CustomSplitterDragStep(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(customSplitterStep(50) * 50);
}
BENCHMARK(BM_CustomSplitterDragStep)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_QSplitterDragStep(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(qtSplitterStep(50) * 50);
}
BENCHMARK(BM_QSplitterDragStep)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The figures asked for, as ratios to the stock forms.
void printRatios()
{
    // The menu lives on between openings; the first opening builds its rows.
    const auto menu = whisperMenuTimes(5);
    const auto proxy = proxyListTimes(5);
    const double custom = customSplitterStep(200);
    const double stock = qtSplitterStep(200);
    std::printf("whisper menu: open %.2f ms (list view %.2f ms, ratio %.2f, target <= 10); "
                "filter key %.2f ms (list view %.2f ms, ratio %.2f, target <= 5)\n",
        menu.first * 1e3, proxy.first * 1e3, menu.first / proxy.first, menu.second * 1e3, proxy.second * 1e3,
        menu.second / proxy.second);
    std::printf("splitter drag step: %.2f ms (QSplitter %.2f ms, ratio %.2f, target <= 1.5)\n", custom * 1e3,
        stock * 1e3, custom / stock);
}

} // namespace

int main(int argc, char** argv)
{
    return widgetbench::runGuiBenchmarks(argc, argv, [] {
        printRatios();
    });
}
