// The widget-per-item delegate base: recycling per kind, the idle clean-up on a hand-driven clock,
// selection mirroring, and widgets that went away with their view.

#include "ui/widgets/BaseItemDelegate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <memory>

namespace {

// Each row's kind is stored under this role, apart from the display text, so a test can give two
// rows the same kind and different names.
constexpr int kDelegateKindRole = Qt::UserRole + 1;

// One recorded updateItemWidget call. The row is copied out as a number because a QModelIndex is
// not meant to be kept; widget is null when the changed row has no live widget.
struct DelegateUpdate
{
    QWidget* widget;
    int row;
    QVector<int> roles;
};

// Stands in for a real delegate and records what the base asks of it. The overrides are const, so
// the counters and the log are mutable, and the tests read or reset them directly between steps.
class RecordingItemDelegate : public ui::widgets::BaseItemDelegate
{
public:
    mutable int created = 0;
    mutable int connected = 0;
    mutable int disconnected = 0;
    mutable std::vector<DelegateUpdate> updates;

    // Counts real constructions. A recycled widget does not pass through here, so an unchanged
    // count after a hand-out proves reuse.
    QWidget* createItemWidget(const QModelIndex&, QWidget* parent) const override
    {
        ++created;
        return new QWidget(parent);
    }
    void connectItemWidget(QWidget*, const QModelIndex&) const override { ++connected; }
    void disconnectItemWidget(QWidget*) const override { ++disconnected; }
    // Null has to be accepted, because the base also reports changes of rows without a widget. The
    // display text goes into the object name, which lets a test see whose data a widget was last
    // filled with.
    void updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const override
    {
        updates.push_back({ widget, index.row(), roles });
        if (widget)
            widget->setObjectName(index.data().toString());
    }
    // The state is kept as a dynamic property. One that was not set yields an invalid QVariant,
    // which toBool() reads as false.
    void setItemWidgetSelected(QWidget* widget, const QModelIndex&, bool selected) const override
    {
        widget->setProperty("selected", selected);
    }
    // The height depends on the row, so a size hint taken from the wrong index shows up: row 4
    // gives 20 + 4 = 24.
    QSize itemSizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return QSize(100, 20 + index.row());
    }
    int itemWidgetKind(const QModelIndex& index) const override
    {
        return index.data(kDelegateKindRole).toInt();
    }
};

// Members are destroyed in reverse order, so the delegate goes first, while the viewport holding
// its live widgets, the model and the clock value still exist. Keep the delegate last when adding
// members.
class BaseItemDelegateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Rows 0 to 3 share kind 3 and can swap widgets, row 4 is alone with kind 4, and row 5 has
        // -1, the kind under which widgets unknown to the delegate are cached.
        const int kinds[] = { 3, 3, 3, 3, 4, -1 };
        for (int kind : kinds) {
            // rowCount() is read before the append, so the names run from row0 to row5 and match
            // the row numbers.
            auto* item = new QStandardItem(QStringLiteral("row%1").arg(model.rowCount()));
            item->setData(kind, kDelegateKindRole);
            model.appendRow(item);
        }
        // The clock reads the member at each call, so assigning to now moves the delegate's time
        // without waiting.
        delegate.setClock([this] { return now; });
    }

    QWidget* handOut(int row) { return delegate.createEditor(&viewport, {}, model.index(row, 0)); }
    // The index is invalid on purpose: what the delegate needs to know about a returned widget has
    // to come from the widget pointer.
    void handBack(QWidget* widget) { delegate.destroyEditor(widget, QModelIndex()); }

    qint64 now = 100000;
    QStandardItemModel model;
    QWidget viewport;
    RecordingItemDelegate delegate;
};

// The cache works as a stack within a kind. first and then second are handed back, so row 2
// receives second and row 3 receives first.
TEST_F(BaseItemDelegateTest, RecyclesLatestReleasedWidgetOfTheSameKindFirst)
{
    QWidget* first = handOut(0);
    QWidget* second = handOut(1);
    EXPECT_EQ(delegate.created, 2);
    EXPECT_EQ(first->parentWidget(), &viewport);
    handBack(first);
    handBack(second);
    EXPECT_EQ(first->parentWidget(), nullptr);
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(delegate.cachedItemWidgetCount(), 2);

    EXPECT_EQ(handOut(2), second);
    EXPECT_EQ(handOut(3), first);
    EXPECT_EQ(first->parentWidget(), &viewport);
    EXPECT_EQ(first->objectName(), "row3") << "a recycled widget is refilled";
    // An empty role list stands for a complete refill, as opposed to a change of particular roles.
    EXPECT_TRUE(delegate.updates.back().roles.isEmpty());
    EXPECT_EQ(delegate.created, 2);

    QWidget* otherKind = handOut(4);
    EXPECT_NE(otherKind, first);
    EXPECT_EQ(delegate.created, 3);
    // Connecting happens at each hand-out, recycled or new, hence 5 for rows 0 to 4. Disconnecting
    // happens at each return, hence 2.
    EXPECT_EQ(delegate.connected, 5);
    EXPECT_EQ(delegate.disconnected, 2);
    EXPECT_EQ(delegate.liveItemWidgetCount(), 3);
}

TEST_F(BaseItemDelegateTest, ForeignWidgetIsCachedUnderKindMinusOne)
{
    auto* foreign = new QWidget(&viewport);
    handBack(foreign);
    EXPECT_EQ(delegate.cachedItemWidgetCount(), 1);
    // The cache is not empty here, yet row 0 needs kind 3 and must not get the foreign widget; row
    // 5 with kind -1 does.
    QWidget* kind3 = handOut(0);
    EXPECT_NE(kind3, foreign);
    EXPECT_EQ(handOut(5), foreign);

    auto* second = new QWidget;
    QPointer<QWidget> guard(second);
    handBack(second);
    // The widget came back at 100000, so it has been idle for 7000 ms, beyond the limit of 6000.
    now = 107000;
    delegate.purgeIdleItemWidgets();
    EXPECT_TRUE(guard.isNull()) << "never reused, so the clean-up deletes it";
}

TEST_F(BaseItemDelegateTest, PurgesWidgetsIdleForMoreThanSixSecondsAndStopsTheTimer)
{
    EXPECT_FALSE(delegate.isCleanupTimerActive());
    QPointer<QWidget> early = handOut(0);
    QPointer<QWidget> late = handOut(1);
    handBack(early);
    EXPECT_TRUE(delegate.isCleanupTimerActive());
    now = 103000;
    handBack(late);

    // Milliseconds count: one past the six seconds is enough.
    struct Tick
    {
        qint64 ms;
        bool earlyAlive;
        bool lateAlive;
        bool timerActive;
    };
    // early is returned at 100000 and late at 103000. At exactly 6000 ms idle a widget stays, one
    // millisecond later it goes. The timer runs on until the last cached widget is gone, at
    // 109001.
    const Tick ticks[] = {
        { 106000, true, true, true },
        { 106001, false, true, true },
        { 109000, false, true, true },
        { 109001, false, false, false },
    };
    for (const Tick& tick : ticks) {
        now = tick.ms;
        // Called directly, since the real timer would need a running event loop and real time.
        delegate.purgeIdleItemWidgets();
        EXPECT_EQ(!early.isNull(), tick.earlyAlive) << tick.ms;
        EXPECT_EQ(!late.isNull(), tick.lateAlive) << tick.ms;
        EXPECT_EQ(delegate.isCleanupTimerActive(), tick.timerActive) << tick.ms;
    }
    EXPECT_EQ(delegate.cachedItemWidgetCount(), 0);
}

TEST_F(BaseItemDelegateTest, CleanupTimerFiresEveryTwoSeconds)
{
    // The timer is reached as a child object of the delegate, which has no accessor for it in
    // these tests.
    auto* timer = delegate.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    handBack(handOut(0));
    EXPECT_EQ(timer->interval(), 2000);
    EXPECT_FALSE(timer->isSingleShot());
}

// The lists promise that nothing stays parked ten seconds after scrolling stops, whatever the phase
// of the clean-up ticks when the widget was handed back.
TEST_F(BaseItemDelegateTest, ParkedWidgetsGoSixToEightSecondsAfterTheirLastUse)
{
    auto* timer = delegate.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    // The lag is the time between the return that starts the timer and the return of the watched
    // widget. With 1999 the tick at 8000 finds it idle for 6001 ms and deletes it; with 2000 that
    // tick sees exactly 6000, so it lasts until 10000, which is 8000 ms after its return.
    for (const qint64 lag : { 0, 1, 999, 1999, 2000, 3500 }) {
        SCOPED_TRACE(lag);
        QWidget* first = handOut(0);
        QPointer<QWidget> parked = handOut(1);
        const qint64 start = now;
        handBack(first);
        ASSERT_TRUE(delegate.isCleanupTimerActive());
        now = start + lag;
        handBack(parked);
        qint64 gone = -1;
        // The tick limit ends the loop if the widget is not deleted; gone then stays -1 and the
        // lower bound below fails.
        for (int tick = 1; tick < 20 && gone < 0; ++tick) {
            now = start + qint64(tick) * timer->interval();
            delegate.purgeIdleItemWidgets();
            if (parked.isNull())
                gone = now - (start + lag);
        }
        EXPECT_GT(gone, 6000);
        EXPECT_LE(gone, 8000);
        EXPECT_FALSE(delegate.isCleanupTimerActive());
        now += 1000;
    }
}

// updateSelection takes the newly selected and the newly deselected ranges, as a selection model
// reports them. The delegate remembers them per row, so a widget handed out later still gets the
// right state.
TEST_F(BaseItemDelegateTest, MirrorsSelectionOntoLiveAndLaterWidgets)
{
    QWidget* live = handOut(0);
    const QItemSelection rows01(model.index(0, 0), model.index(1, 0));
    delegate.updateSelection(rows01, {});
    EXPECT_TRUE(live->property("selected").toBool());

    QWidget* later = handOut(1);
    EXPECT_TRUE(later->property("selected").toBool()) << "selected before the widget existed";
    handBack(later);
    EXPECT_EQ(handOut(1), later);
    EXPECT_TRUE(later->property("selected").toBool()) << "a recycled widget too";
    EXPECT_FALSE(handOut(2)->property("selected").toBool());

    // Selected twice, deselected once: still selected.
    delegate.updateSelection(QItemSelection(model.index(0, 0), model.index(0, 0)), {});
    delegate.updateSelection({}, QItemSelection(model.index(0, 0), model.index(0, 0)));
    handBack(live);
    EXPECT_TRUE(handOut(0)->property("selected").toBool());
    // Row 0 was selected twice, so this second deselection is the one that clears it.
    delegate.updateSelection({}, QItemSelection(model.index(0, 0), model.index(0, 0)));
    handBack(handOut(0));
    EXPECT_FALSE(handOut(0)->property("selected").toBool());
}

TEST_F(BaseItemDelegateTest, DataChangesReachTheLiveWidgetOrNone)
{
    QWidget* live = handOut(1);
    // Handing out the widget already logged a fill, which would shift the indexes checked below.
    delegate.updates.clear();
    delegate.itemDataChanged(model.index(1, 0), { Qt::DisplayRole });
    delegate.itemDataChanged(model.index(2, 0), {});
    ASSERT_EQ(delegate.updates.size(), 2u);
    EXPECT_EQ(delegate.updates[0].widget, live);
    EXPECT_EQ(delegate.updates[0].roles, QVector<int> { Qt::DisplayRole });
    EXPECT_EQ(delegate.updates[1].widget, nullptr);
    EXPECT_EQ(delegate.updates[1].row, 2);
}

TEST_F(BaseItemDelegateTest, ClearDropsEveryWidgetAndStopsTheTimer)
{
    QPointer<QWidget> live = handOut(0);
    QPointer<QWidget> cached = handOut(1);
    handBack(cached);
    delegate.updateSelection(QItemSelection(model.index(0, 0), model.index(0, 0)), {});
    // Row 0 has a live widget and row 1 a cached one, so both stores are covered by one call.
    delegate.clearItemWidgets();
    // Out of sight and out of the view at once; deleted on the next turn of the event loop, so a row
    // whose own click switched the model returns into a live widget.
    ASSERT_FALSE(live.isNull());
    EXPECT_FALSE(live->isVisible());
    EXPECT_EQ(live->parent(), nullptr);
    // No event loop runs in the test, so the deferred deletions have to be delivered by hand
    // before the pointers can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(live.isNull());
    EXPECT_TRUE(cached.isNull());
    EXPECT_EQ(delegate.liveItemWidgetCount(), 0);
    EXPECT_EQ(delegate.cachedItemWidgetCount(), 0);
    EXPECT_FALSE(delegate.isCleanupTimerActive());
    EXPECT_TRUE(handOut(0)->property("selected").toBool()) << "the selection survives";
}

TEST_F(BaseItemDelegateTest, SizeHintAndGeometryComeFromTheItem)
{
    QStyleOptionViewItem option;
    EXPECT_EQ(delegate.sizeHint(option, model.index(4, 0)), QSize(100, 24));
    QWidget* widget = handOut(0);
    option.rect = QRect(0, 40, 100, 20);
    delegate.updateEditorGeometry(widget, option, model.index(0, 0));
    EXPECT_EQ(widget->geometry(), QRect(0, 40, 100, 20));
}

// Widgets deleted with their view must not be touched again (run under AddressSanitizer).
TEST_F(BaseItemDelegateTest, WidgetsFreedWithTheirViewAreNotUsedLater)
{
    auto view = std::make_unique<QListView>();
    view->setModel(&model);
    // A view does not take ownership of its delegate, so the fixture's delegate outlives the view
    // destroyed below.
    view->setItemDelegate(&delegate);
    for (int row = 0; row < model.rowCount(); ++row)
        view->openPersistentEditor(model.index(row, 0));
    ASSERT_EQ(delegate.liveItemWidgetCount(), model.rowCount());
    QItemSelectionModel* selection = view->selectionModel();
    selection->select(model.index(0, 0), QItemSelectionModel::Select);
    view.reset();

    // Closing down the view may have disconnected widgets. From here on a count above zero would
    // mean that a deleted widget was passed to disconnectItemWidget.
    delegate.disconnected = 0;
    delegate.updates.clear();
    delegate.itemDataChanged(model.index(0, 0), {});
    ASSERT_EQ(delegate.updates.size(), 1u);
    EXPECT_EQ(delegate.updates[0].widget, nullptr);
    delegate.updateSelection(QItemSelection(model.index(1, 0), model.index(1, 0)), {});
    delegate.clearItemWidgets();
    EXPECT_EQ(delegate.disconnected, 0);
    EXPECT_EQ(delegate.liveItemWidgetCount(), 0);
}

} // namespace
