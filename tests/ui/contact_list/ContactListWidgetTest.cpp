#include "ui/contact_list/ContactListWidget.h"
#include "ui/contact_list/ContactListItemDelegate.h"
#include "ui/contact_list/ContactListItems.h"

#include <QCursor>
#include <QEnterEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace ui::contact_list;

namespace {

// Rows of 14 pixels (spacers) in a list 100 pixels high.
struct ListFixture
{
    explicit ListFixture(int rows)
    {
        for (int i = 0; i < rows; ++i)
            model->appendRow(spacerRow());
        list.setItemDelegate(delegate);
        list.resize(250, 100);
        list.show();
        list.setModel(model);
        QCoreApplication::processEvents();
    }

    static QStandardItem* spacerRow()
    {
        auto* item = new QStandardItem;
        item->setData(QVariant::fromValue(SpacerItem), ItemTypeRole);
        return item;
    }

    void wheel(int notches)
    {
        QWheelEvent event(QPointF(10, 10), list.mapToGlobal(QPoint(10, 10)), QPoint(),
            QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&list, &event);
    }

    int rowTop(int row) const
    {
        QWidget* widget = list.rowWidget(row);
        return widget ? widget->y() : -9999;
    }

    std::shared_ptr<QStandardItemModel> model = std::make_shared<QStandardItemModel>();
    std::shared_ptr<ContactListItemDelegate> delegate = std::make_shared<ContactListItemDelegate>();
    ContactListWidget list;
};

TEST(ContactListWidgetTest, AnEmptyModelHasNoRowsAndShortContentStaysAtTheTop)
{
    ListFixture empty(0);
    EXPECT_TRUE(empty.list.liveRows().isEmpty());
    EXPECT_EQ(empty.list.anchorMode(), ContactListWidget::Top);

    ListFixture few(3);
    EXPECT_EQ(few.list.liveRows(), QVector<int>({ 0, 1, 2 }));
    few.wheel(-5);
    EXPECT_EQ(few.list.anchorMode(), ContactListWidget::Top);
    EXPECT_EQ(few.rowTop(0), 0);
}

TEST(ContactListWidgetTest, WheelScrollsThirtyPixelsANotchAndStopsAtTheEnds)
{
    ListFixture f(30);
    // Live rows: those in view and at most one beyond.
    EXPECT_EQ(f.list.liveRows().size(), 8);
    f.wheel(1);
    EXPECT_EQ(f.list.anchorMode(), ContactListWidget::Top);
    f.wheel(-1);
    EXPECT_EQ(f.list.anchorMode(), ContactListWidget::Row);
    EXPECT_EQ(f.list.anchorRow(), 2);
    EXPECT_EQ(f.list.anchorOffset(), 2);
    EXPECT_EQ(f.rowTop(2), -2);
    f.wheel(-20);
    EXPECT_EQ(f.list.anchorMode(), ContactListWidget::Bottom);
    EXPECT_EQ(f.rowTop(29), 100 - 14);
    f.wheel(-1);
    EXPECT_EQ(f.rowTop(29), 100 - 14);
    f.wheel(20);
    EXPECT_EQ(f.list.anchorMode(), ContactListWidget::Top);
    EXPECT_EQ(f.rowTop(0), 0);
}

TEST(ContactListWidgetTest, TheAnchorHoldsTheViewWhileRowsComeAndGo)
{
    struct Step
    {
        const char* name;
        std::function<void(ListFixture&)> act;
        int mode;
        int anchorRow;
        int offset;
    };
    const QVector<Step> steps {
        { "scroll into the middle", [](ListFixture& f) { f.wheel(-3); }, ContactListWidget::Row, 6, 6 },
        { "three rows inserted above",
            [](ListFixture& f) {
                f.model->insertRows(0, 3);
                for (int i = 0; i < 3; ++i)
                    f.model->setItem(i, ListFixture::spacerRow());
            },
            ContactListWidget::Row, 9, 6 },
        { "block holding the anchor removed", [](ListFixture& f) { f.model->removeRows(8, 3); },
            ContactListWidget::Row, 7, 6 },
        { "block from the top removed", [](ListFixture& f) { f.model->removeRows(0, 9); },
            ContactListWidget::Top, -1, 0 },
        { "scroll to the end", [](ListFixture& f) { f.wheel(-30); }, ContactListWidget::Bottom, -1, 0 },
        { "rows appended at the end", [](ListFixture& f) { f.model->appendRow(ListFixture::spacerRow()); },
            ContactListWidget::Bottom, -1, 0 },
        { "width changes", [](ListFixture& f) { f.list.resize(300, 100); }, ContactListWidget::Bottom, -1,
            0 },
    };
    ListFixture f(30);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(f);
        QCoreApplication::processEvents();
        EXPECT_EQ(f.list.anchorMode(), step.mode);
        EXPECT_EQ(f.list.anchorRow(), step.anchorRow);
        EXPECT_EQ(f.list.anchorOffset(), step.offset);
        if (step.mode == ContactListWidget::Row) {
            EXPECT_EQ(f.rowTop(step.anchorRow), -step.offset);
        }
        if (step.mode == ContactListWidget::Bottom) {
            EXPECT_EQ(f.rowTop(f.model->rowCount() - 1), 100 - 14);
        }
    }
    EXPECT_EQ(f.list.rowWidget(f.model->rowCount() - 1)->width(), 300);
}

// The row the pointer rests on stays under it while rows come, go or move above it (new
// conversations, sections, counts), so that a click meant for it lands on it; once the pointer
// leaves, a short list closes up again. Without the pointer on the list the rows move as before.
TEST(ContactListWidgetTest, TheRowUnderThePointerStaysUnderItWhileRowsChangeAbove)
{
    const auto insertAbove = [](ListFixture& f) {
        for (int i = 0; i < 3; ++i)
            f.model->insertRow(0, ListFixture::spacerRow());
    };
    struct Case
    {
        const char* name;
        int rows;
        int scrolled; // wheel notches down first
        bool pointerOnList;
        std::function<void(ListFixture&)> change;
        int rowBefore; // the row under the pointer's spot before the change, and after it
        int rowAfter;
    };
    const Case cases[] = {
        { "three rows inserted above, at the top", 30, 0, true, insertAbove, 3, 6 },
        { "three rows inserted above, scrolled", 30, 2, true, insertAbove, 6, 9 },
        { "two rows above removed, scrolled", 30, 2, true, [](ListFixture& f) { f.model->removeRows(0, 2); }, 6, 4 },
        { "three rows inserted above in a short list", 2, 0, true, insertAbove, 1, 4 },
        { "without the pointer the row moves down", 30, 0, false, insertAbove, 3, 6 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListFixture f(c.rows);
        // The pointer elsewhere, as a list shown under it may have been told otherwise.
        QCursor::setPos(f.list.mapToGlobal(QPoint(f.list.width() + 50, 0)));
        QEvent away(QEvent::Leave);
        QCoreApplication::sendEvent(&f.list, &away);
        if (c.scrolled)
            f.wheel(-c.scrolled);
        QCoreApplication::processEvents();
        const int top = f.rowTop(c.rowBefore);
        const QPoint spot(20, top + 7);
        if (c.pointerOnList) {
            QCursor::setPos(f.list.mapToGlobal(spot));
            QEnterEvent enter(spot, spot, f.list.mapToGlobal(spot));
            QCoreApplication::sendEvent(&f.list, &enter);
        }
        c.change(f);
        QCoreApplication::processEvents();
        const int expected = c.pointerOnList ? top : top + 3 * 14;
        EXPECT_EQ(f.rowTop(c.rowAfter), expected) << "the row now " << c.rowAfter << " at " << f.rowTop(c.rowAfter);
        if (c.pointerOnList && c.rows < 5) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&f.list, &leave);
            QCoreApplication::processEvents();
            EXPECT_EQ(f.rowTop(0), 0) << "closed up once the pointer left; mode " << f.list.anchorMode() << " row "
                                      << f.list.anchorRow() << " offset " << f.list.anchorOffset();
        }
    }
}

// The row kept under a pointer that stands still is the one shown hovered (its tint, its hover
// buttons), and none other: a row made under the pointer for a moment while the list re-anchored
// keeps no hover.
TEST(ContactListWidgetTest, TheRowKeptUnderThePointerIsTheOneShownHovered)
{
    struct Case
    {
        const char* name;
        int scrolled; // wheel notches down first
        int hovered; // the row under the pointer, and where rows come or go
        int at;
        int inserted; // rows inserted at `at`; negative: removed from it
    };
    const Case cases[] = {
        { "a row inserted right above, at the top", 0, 3, 3, 1 },
        { "three rows inserted right above, at the top", 0, 3, 3, 3 },
        { "a row inserted right above, scrolled", 2, 7, 7, 1 },
        { "rows inserted at the top", 0, 3, 0, 3 },
        { "the row right above removed, scrolled", 2, 7, 6, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListFixture f(30);
        if (c.scrolled)
            f.wheel(-c.scrolled);
        QCoreApplication::processEvents();
        // A real pointer, come from outside and then still: the toolkit's own enter and leave reach
        // the rows, and nothing more comes from it once the rows change.
        QCursor::setPos(f.list.mapToGlobal(QPoint(f.list.width() + 50, 0)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.list.underMouse(); }, 5000));
        const QPoint spot(20, f.rowTop(c.hovered) + 7);
        QWidget* row = f.list.rowWidget(c.hovered);
        ASSERT_TRUE(row);
        QCursor::setPos(f.list.mapToGlobal(spot));
        ASSERT_TRUE(QTest::qWaitFor([&] { return row->underMouse(); }, 5000));
        const int y = row->y();
        if (c.inserted > 0) {
            for (int i = 0; i < c.inserted; ++i)
                f.model->insertRow(c.at, ListFixture::spacerRow());
        } else {
            f.model->removeRows(c.at, -c.inserted);
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const int now = c.hovered + c.inserted;
        ASSERT_EQ(f.list.rowWidget(now), row);
        EXPECT_EQ(row->y(), y);
        EXPECT_TRUE(row->underMouse()) << "the held row lost its hover";
        for (int live : f.list.liveRows()) {
            if (live != now)
                EXPECT_FALSE(f.list.rowWidget(live)->underMouse()) << "row " << live << " hovered too";
        }
        // Away again, for the lists shown after this one.
        QCursor::setPos(f.list.mapToGlobal(QPoint(f.list.width() + 50, 0)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.list.underMouse(); }, 5000));
    }
}

TEST(ContactListWidgetTest, AResetDropsEveryRowWidgetAndStartsAtTheTop)
{
    ListFixture f(30);
    f.wheel(-3);
    QPointer<QWidget> first = f.list.rowWidget(f.list.liveRows().first());
    f.model->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(f.list.liveRows().isEmpty());
    EXPECT_EQ(f.list.anchorMode(), ContactListWidget::Top);
}

// Counts the rows measured.
class MeasureCountingDelegate : public ContactListItemDelegate
{
public:
    mutable int measured = 0;

protected:
    QSize itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++measured;
        return ContactListItemDelegate::itemSizeHint(option, index);
    }
};

// Rows of two heights, sorted by a key, shown whole in a list 300 pixels high.
TEST(ContactListWidgetTest, RowSizesFollowTheirRowsThroughResortsInsertsAndRemovals)
{
    constexpr int keyRole = Qt::UserRole + 90;
    auto source = std::make_shared<QStandardItemModel>();
    const auto addRow = [&source](int kind, int key) {
        auto* item = new QStandardItem;
        item->setData(QVariant::fromValue(ContactListModelItemType(kind)), ItemTypeRole);
        item->setData(key, keyRole);
        source->appendRow(item);
    };
    // Keys 0..6; the text rows (38 px) at keys 1 and 5, the others spacers (14 px).
    for (int key = 0; key < 7; ++key)
        addRow(key == 1 || key == 5 ? TextItem : SpacerItem, key);
    auto proxy = std::make_shared<QSortFilterProxyModel>();
    proxy->setSourceModel(source.get());
    proxy->setSortRole(keyRole);
    proxy->sort(0, Qt::AscendingOrder);
    auto delegate = std::make_shared<MeasureCountingDelegate>();
    ContactListWidget list;
    list.setItemDelegate(delegate);
    list.resize(250, 300);
    list.show();
    list.setModel(proxy);
    QCoreApplication::processEvents();

    // Every live row stacked at the heights of its own kind.
    const auto expectStacked = [&](const char* step) {
        SCOPED_TRACE(step);
        int y = 0;
        ASSERT_EQ(list.liveRows().size(), proxy->rowCount());
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const bool text = itemTypeOf(proxy->index(row, 0).data(ItemTypeRole)) == TextItem;
            QWidget* widget = list.rowWidget(row);
            ASSERT_TRUE(widget) << row;
            EXPECT_EQ(widget->y(), y) << row;
            EXPECT_EQ(widget->height(), text ? 38 : 14) << row;
            y += widget->height();
        }
    };
    expectStacked("sorted up");
    const int measuredOnce = delegate->measured;

    proxy->sort(0, Qt::DescendingOrder);
    QCoreApplication::processEvents();
    expectStacked("sorted down");
    source->item(1)->setData(10, keyRole);
    QCoreApplication::processEvents();
    expectStacked("a text row re-sorted to the top");
    EXPECT_EQ(delegate->measured, measuredOnce) << "a re-sort measures no row again";

    addRow(TextItem, 3);
    source->removeRow(0);
    QCoreApplication::processEvents();
    expectStacked("a text row added, a spacer removed");
    EXPECT_EQ(delegate->measured, measuredOnce + 1) << "only the new row is measured";
}

} // namespace
