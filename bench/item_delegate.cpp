// Scrolling a 10,000-row list of three row kinds through the item-widget delegate: the time spent
// handing widgets out and back per visible-row change, against a delegate that creates and deletes
// a widget every time, in the same run. Recycling must cost at most 0.3 of that.
#include "ui/widgets/BaseItemDelegate.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kRows = 10000;
constexpr int kRowHeight = 24;
constexpr int kVisibleRows = 30;
constexpr int kRowsPerScrollStep = 3;

class ThreeKindModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kRows; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return QStringLiteral("Row %1").arg(index.row());
        if (role == Qt::UserRole)
            return index.row() % 3;
        return {};
    }
};

// Rows shaped like the client's: a name with buttons, two stacked lines, a check with a button.
QWidget* makeRowWidget(int kind, QWidget* parent)
{
    auto* row = new QWidget(parent);
    if (kind == 1) {
        auto* layout = new QVBoxLayout(row);
        layout->setContentsMargins(4, 0, 4, 0);
        layout->addWidget(new QLabel(row));
        layout->addWidget(new QLabel(row));
        return row;
    }
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(new QLabel(row), 1);
    if (kind == 0)
        layout->addWidget(new QPushButton(QStringLiteral("Open"), row));
    else
        layout->addWidget(new QCheckBox(row));
    layout->addWidget(new QPushButton(QStringLiteral("More"), row));
    return row;
}

void fillRowWidget(QWidget* widget, const QModelIndex& index)
{
    if (auto* label = widget->findChild<QLabel*>())
        label->setText(index.data().toString());
}

class RecyclingRowDelegate : public ui::widgets::BaseItemDelegate
{
protected:
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent) const override
    {
        return makeRowWidget(itemWidgetKind(index), parent);
    }
    void connectItemWidget(QWidget*, const QModelIndex&) const override { }
    void disconnectItemWidget(QWidget*) const override { }
    void updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>&) const override
    {
        if (widget)
            fillRowWidget(widget, index);
    }
    void setItemWidgetSelected(QWidget* widget, const QModelIndex&, bool selected) const override
    {
        widget->setProperty("selected", selected);
    }
    QSize itemSizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(300, kRowHeight);
    }
    int itemWidgetKind(const QModelIndex& index) const override { return index.data(Qt::UserRole).toInt(); }
};

// The baseline: a new widget for every row that scrolls in, deleted when it scrolls out.
class CreateDeleteRowDelegate : public QAbstractItemDelegate
{
public:
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override { }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(300, kRowHeight);
    }
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        QWidget* widget = makeRowWidget(index.data(Qt::UserRole).toInt(), parent);
        fillRowWidget(widget, index);
        widget->setProperty("selected", false);
        return widget;
    }
    void destroyEditor(QWidget* editor, const QModelIndex&) const override { delete editor; }
};

// A list view that keeps a widget over every visible row, as the client's widget lists do, and
// times only the delegate's hand-out and hand-back.
class WidgetRowsView : public QListView
{
public:
    explicit WidgetRowsView(QAbstractItemDelegate* delegate)
    {
        setUniformItemSizes(true);
        setVerticalScrollMode(ScrollPerItem);
        setModel(&model_);
        setItemDelegate(delegate);
        resize(320, kVisibleRows * kRowHeight + 2 * frameWidth());
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { syncWidgets(); });
    }
    ~WidgetRowsView() override
    {
        for (auto& [row, widget] : widgets_)
            itemDelegate()->destroyEditor(widget, model_.index(row, 0));
    }

    // One pass from top to bottom; returns nanoseconds spent in the delegate and the cycles.
    std::pair<qint64, int> scrollThrough()
    {
        nanos_ = 0;
        cycles_ = 0;
        verticalScrollBar()->setValue(0);
        syncWidgets();
        const int last = verticalScrollBar()->maximum();
        // Each wheel step is one turn of the event loop, which handles what the step posted.
        for (int value = 0; value <= last; value += kRowsPerScrollStep) {
            verticalScrollBar()->setValue(value);
            QCoreApplication::processEvents();
        }
        return { nanos_, cycles_ };
    }

private:
    void syncWidgets()
    {
        const QModelIndex top = indexAt(QPoint(1, 1));
        if (!top.isValid())
            return;
        const int first = top.row();
        const int end = std::min(kRows, first + kVisibleRows);
        QElapsedTimer timer;
        for (auto it = widgets_.begin(); it != widgets_.end();) {
            if (it->first < first || it->first >= end) {
                timer.start();
                itemDelegate()->destroyEditor(it->second, model_.index(it->first, 0));
                nanos_ += timer.nsecsElapsed();
                ++cycles_;
                it = widgets_.erase(it);
            } else {
                ++it;
            }
        }
        QStyleOptionViewItem option;
        for (int row = first; row < end; ++row) {
            if (widgets_.count(row))
                continue;
            const QModelIndex index = model_.index(row, 0);
            option.rect = visualRect(index);
            // A view shows what it is handed, so showing (polish included) counts as hand-out.
            timer.start();
            QWidget* widget = itemDelegate()->createEditor(viewport(), option, index);
            itemDelegate()->updateEditorGeometry(widget, option, index);
            widget->show();
            nanos_ += timer.nsecsElapsed();
            widgets_[row] = widget;
        }
    }

    ThreeKindModel model_;
    std::map<int, QWidget*> widgets_;
    qint64 nanos_ = 0;
    int cycles_ = 0;
};

// Nanoseconds per hand-out plus hand-back over one scroll pass.
template <typename Delegate> double cycleNanos()
{
    Delegate delegate;
    WidgetRowsView view(&delegate);
    view.show();
    QCoreApplication::processEvents();
    view.scrollThrough(); // warm-up: the recycling delegate's cache fills here
    const auto [nanos, cycles] = view.scrollThrough();
    return cycles ? double(nanos) / cycles : 0.0;
}

void BM_RecyclingDelegateScroll(benchmark::State& state)
{
    double perCycle = 0;
    for (auto _ : state) {
        perCycle = cycleNanos<RecyclingRowDelegate>();
        state.SetIterationTime(perCycle / 1e9);
    }
    state.counters["us_per_cycle"] = perCycle / 1e3;
}
BENCHMARK(BM_RecyclingDelegateScroll)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

void BM_BaselineCreateDeleteScroll(benchmark::State& state)
{
    double perCycle = 0;
    for (auto _ : state) {
        perCycle = cycleNanos<CreateDeleteRowDelegate>();
        state.SetIterationTime(perCycle / 1e9);
    }
    state.counters["us_per_cycle"] = perCycle / 1e3;
}
BENCHMARK(BM_BaselineCreateDeleteScroll)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The figure asked for, median of five runs each.
int printRatio()
{
    std::vector<double> recycling, baseline;
    for (int run = 0; run < 5; ++run) {
        recycling.push_back(cycleNanos<RecyclingRowDelegate>());
        baseline.push_back(cycleNanos<CreateDeleteRowDelegate>());
    }
    const double r = medianOf(recycling), b = medianOf(baseline);
    std::printf("item delegate: %.2f us per hand-out+hand-back recycling, %.2f us creating and deleting; "
                "ratio %.3f (target <= 0.3)\n",
        r / 1e3, b / 1e3, r / b);
    return r / b <= 0.3 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const int result = printRatio();
    benchmark::Shutdown();
    return result;
}
