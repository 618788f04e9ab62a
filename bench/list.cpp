// The widget library's list with real row widgets (big rooms' member lists) against a QListView
// with uniform item sizes over the same texts, in the same run.
#include "diduda/List.h"
#include "diduda/ListItem.h"
#include "diduda/PlainText.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QWheelEvent>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace {

constexpr int kRowHeight = 28;
// At 28 pixels a row, 600 pixels hold 21 full rows and part of another, so with 500 or 5000 rows
// nearly the whole list lies outside the view.
const QSize kListSize(260, 600);

// Bytes in allocated blocks as glibc counts them. One reading means little; callers subtract a
// reading taken before building from one taken while the list is still alive.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Texts depend on the index alone, so both kinds of list get the same ones: 0, 7 and 14 are
// "talkative", 1 to 6 "quiet".
QStringList memberNames(int count)
{
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("member_%1 the %2").arg(i).arg(i % 7 ? "quiet" : "talkative");
    return names;
}

// A member row: one label over the row's width.
class MemberRow : public diduda::ListItem
{
public:
    // The label is a child of the row, so Qt deletes it with the row and text_ is a plain pointer
    // that must not be deleted here.
    explicit MemberRow(const QString& name)
        : text_(new diduda::PlainText(name, this))
    {
        setFixedHeight(kRowHeight);
    }

protected:
    // There is no layout object; the label is placed by hand with 8 pixels free on each side. A
    // row 260 wide puts it at x 8 with width 244.
    void resizeEvent(QResizeEvent*) override { text_->setGeometry(8, 0, width() - 16, height()); }

private:
    diduda::PlainText* text_;
};

// The rows come back without a parent, so the caller has to pass them on to something that deletes
// them.
QVector<QWidget*> makeRows(const QStringList& names)
{
    QVector<QWidget*> rows;
    rows.reserve(names.size());
    for (const QString& name : names)
        rows << new MemberRow(name);
    return rows;
}

// The list is shown while empty and filled afterwards. Running the event loop before returning
// handles the posted layout and paint work, so it doesn't spill into the caller's measurement.
std::unique_ptr<diduda::List> shownList(const QStringList& names)
{
    auto list = std::make_unique<diduda::List>(Qt::Vertical);
    list->resize(kListSize);
    list->show();
    list->insertItems(makeRows(names), 0);
    QApplication::processEvents();
    return list;
}

// The view doesn't own the model. Callers declare the model first, so it is destroyed after the
// view.
std::unique_ptr<QListView> shownListView(QStringListModel* model)
{
    auto view = std::make_unique<QListView>();
    view->setUniformItemSizes(true);
    // Makes the scroll bar count pixels instead of rows, which the 30-pixel steps of the wheel
    // baseline rely on.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setModel(model);
    view->resize(kListSize);
    view->show();
    QApplication::processEvents();
    return view;
}

// The event carries an angle and no pixel distance, as from an ordinary mouse wheel: 120 is one
// notch, and a negative angle scrolls down. sendEvent delivers it directly, so the target has
// handled it on return.
void sendWheelNotch(QWidget* target, int angle)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// Times insertItems alone; creating the list and rows and destroying them happen with the clock
// paused.
void BM_ListInsertItems(benchmark::State& state)
{
    const QStringList names = memberNames(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<diduda::List>(Qt::Vertical);
        list->resize(kListSize);
        list->show();
        QVector<QWidget*> rows = makeRows(names);
        state.ResumeTiming();
        list->insertItems(rows, 0);
        state.PauseTiming();
        list.reset();
        // The clock must be running again when the loop asks for its next iteration.
        state.ResumeTiming();
    }
    state.counters["rows"] = double(names.size());
}
BENCHMARK(BM_ListInsertItems)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_BaselineListViewSetModel(benchmark::State& state)
{
    const QStringList names = memberNames(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QStringListModel model;
        QListView view;
        view.setUniformItemSizes(true);
        view.resize(kListSize);
        view.show();
        state.ResumeTiming();
        model.setStringList(names);
        view.setModel(&model);
        // A list view puts its layout off until later; calling it here brings that work inside the
        // timed part.
        view.doItemsLayout();
    }
}
BENCHMARK(BM_BaselineListViewSetModel)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// One wheel notch (30 pixels) and the repaint it causes; notches alternate so the list stays in range.
void BM_ListWheelStep(benchmark::State& state)
{
    auto list = shownList(memberNames(int(state.range(0))));
    // Four notches down first, so that the alternating steps have room above and below and don't
    // stop at the top edge.
    sendWheelNotch(list.get(), -120 * 4);
    int direction = -1;
    for (auto _ : state) {
        sendWheelNotch(list.get(), 120 * direction);
        // repaint draws before it returns, whereas update would leave the drawing to an event loop
        // that doesn't run here.
        list->repaint();
        direction = -direction;
    }
}
BENCHMARK(BM_ListWheelStep)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_BaselineListViewWheelStep(benchmark::State& state)
{
    QStringListModel model(memberNames(int(state.range(0))));
    auto view = shownListView(&model);
    QScrollBar* bar = view->verticalScrollBar();
    // Starts away from the top: the steps then go from 120 to 90 and back to 120, and none is
    // clamped at 0.
    bar->setValue(120);
    int direction = -1;
    for (auto _ : state) {
        bar->setValue(bar->value() + 30 * direction);
        view->viewport()->repaint();
        direction = -direction;
    }
}
BENCHMARK(BM_BaselineListViewWheelStep)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Heap bytes a row costs once shown: rows, records and the laid-out labels; with the second argument
// set every row has been painted once, as scrolling through the whole list would do.
void BM_ListBytesPerRow(benchmark::State& state)
{
    const QStringList names = memberNames(int(state.range(0)));
    const bool painted = state.range(1) != 0;
    double perRow = 0;
    for (auto _ : state) {
        // Read after the names exist, so their own storage is not charged to the rows.
        const size_t before = heapInUse();
        auto list = shownList(names);
        // With the second argument 0 the loop ends at once. Otherwise grab draws each row, even
        // those outside the view, and the returned picture is dropped immediately.
        for (int i = 0; painted && i < list->count(); ++i)
            list->item(i)->grab();
        perRow = double(heapInUse() - before) / names.size();
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_row"] = perRow;
}
// Each pair is the row count and whether to paint. The counter is a memory reading, not an
// average, so one iteration gives it.
BENCHMARK(BM_ListBytesPerRow)
    ->Args({ 5000, 0 })
    ->Args({ 5000, 1 })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The list's own share: rows without a label.
void BM_ListBytesPerBareRow(benchmark::State& state)
{
    const int count = int(state.range(0));
    double perRow = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        auto list = std::make_unique<diduda::List>(Qt::Vertical);
        list->resize(kListSize);
        list->show();
        QVector<QWidget*> rows;
        for (int i = 0; i < count; ++i) {
            auto* row = new diduda::ListItem;
            row->setFixedHeight(kRowHeight);
            rows << row;
        }
        list->insertItems(rows, 0);
        QApplication::processEvents();
        perRow = double(heapInUse() - before) / count;
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_row"] = perRow;
}
BENCHMARK(BM_ListBytesPerBareRow)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The model is built after the first reading and so counts towards the row cost, but it shares the
// strings of names, which were allocated earlier.
void BM_BaselineListViewBytesPerRow(benchmark::State& state)
{
    const QStringList names = memberNames(int(state.range(0)));
    double perRow = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        auto model = std::make_unique<QStringListModel>(names);
        auto view = shownListView(model.get());
        perRow = double(heapInUse() - before) / names.size();
    }
    state.counters["bytes_per_row"] = perRow;
}
BENCHMARK(BM_BaselineListViewBytesPerRow)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // QApplication loads its platform plugin while being constructed, so the variable has to be
    // set before it. A value given by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Needs the application object, and runs before the benchmarks so that their text is laid out
    // with these fonts. With none in the resources the loop does nothing.
    QDirIterator fonts(
        QStringLiteral(":/fonts"), { QStringLiteral("*.ttf") }, QDir::Files, QDirIterator::Subdirectories);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
