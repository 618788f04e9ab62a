// The picker's two views over a small two-level model and a counting delegate: the bar that opens
// a widget per visible entry, and the grid laid out in groups or flat.

#include "core/models/EmojiStickerTypes.h"
#include "ui/widgets/BaseItemDelegate.h"
#include "ui/widgets/ImageGroupView.h"
#include "ui/widgets/ListViewDelegatable.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

using namespace core::models;

// Puts the grid and the bar over a standard item model whose top rows are groups and whose child
// rows are items. The delegate names each widget after its model entry and counts how many it
// makes, so a test can read what is on show and whether widgets are used again. Each fixture's
// build() fills the model, connects model, delegate and selection to the view and shows it. Layout
// and scrolling may finish on later turns of the event loop, so most checks first wait, up to this
// long.
constexpr int kViewsWaitMs = 5000;

// Titles 100 x 28, items 40 x 40, shop entries take no room (the emoji delegate's sizes at 96 DPI).
class CountingPickerDelegate : public ui::widgets::BaseItemDelegate
{
public:
    // Mutable because the delegate makes its widgets in a const method. It counts widgets ever
    // made; the number alive now comes from liveItemWidgetCount().
    mutable int created = 0;

protected:
    QWidget* createItemWidget(const QModelIndex&, QWidget* parent) const override
    {
        ++created;
        return new QWidget(parent);
    }
    void connectItemWidget(QWidget*, const QModelIndex&) const override {}
    void disconnectItemWidget(QWidget*) const override {}
    void updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>&) const override
    {
        // The object name ties a widget to its entry, and shownWidgetNames() and the tests search
        // by it. A widget used again for another entry is renamed here.
        if (widget)
            widget->setObjectName(index.data(NameRole).toString());
    }
    void setItemWidgetSelected(QWidget* widget, const QModelIndex&, bool selected) const override
    {
        // Kept as a property so that a test can read from the widget whether it was told of its
        // selection.
        widget->setProperty("selected", selected);
    }
    QSize itemSizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Kinds other than title and item get an empty size.
        switch (itemWidgetKind(index)) {
        case EmojiCategoryTitle:
            return QSize(100, 28);
        case EmojiItem:
            return QSize(40, 40);
        default:
            return QSize(0, 0);
        }
    }
    int itemWidgetKind(const QModelIndex& index) const override { return index.data(ItemTypeRole).toInt(); }
};

QStandardItem* pickerViewsGroup(const QString& name, int items)
{
    // The group has no owner until the caller appends it to a model, which then owns it and its
    // children. Children are named after it: "smile" with 2 items gives smile_0 and smile_1.
    auto* group = new QStandardItem;
    group->setData(int(EmojiCategoryTitle), ItemTypeRole);
    group->setData(name, NameRole);
    for (int i = 0; i < items; ++i) {
        auto* item = new QStandardItem;
        item->setData(int(EmojiItem), ItemTypeRole);
        item->setData(QStringLiteral("%1_%2").arg(name).arg(i), NameRole);
        group->appendRow(item);
    }
    return group;
}

// The widgets the view shows now, by object name.
QStringList shownWidgetNames(QWidget* viewport)
{
    // Hidden and unnamed children are skipped, so a widget held back for later use does not count
    // as shown. Sorting makes the result independent of the order in which the widgets were
    // created.
    QStringList names;
    for (QWidget* child : viewport->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->objectName().isEmpty())
            names << child->objectName();
    }
    names.sort();
    return names;
}

class ImageGroupViewTest : public ::testing::Test
{
protected:
    void build(const QVector<QPair<QString, int>>& groups, int columns, QSize size = QSize(340, 300))
    {
        for (const auto& group : groups)
            model.appendRow(pickerViewsGroup(group.first, group.second));
        view.resize(size);
        view.setColumnCount(columns);
        view.setVerticalSpacing(2);
        view.setModel(&model);
        view.setDelegate(&delegate);
        selection = new QItemSelectionModel(&model, &view);
        view.setSelectionModel(selection);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QRect rectOf(const QString& group, int item = -1) const
    {
        // Without an item number this is the rectangle of the group's title. Tests read an invalid
        // rectangle as an entry that is not laid out.
        const QModelIndex g = model.index(rowOf(group), 0);
        return view.visualRect(item < 0 ? g : model.index(item, 0, g));
    }
    int rowOf(const QString& group) const
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data(NameRole).toString() == group)
                return row;
        }
        // An unknown name gives row -1, for which the model returns an invalid index.
        return -1;
    }
    int scrollValue() const { return view.verticalScrollBar()->value(); }

    // Model and delegate are declared before the view, so they are destroyed after it and the view
    // never holds dead pointers to them. The selection model is a child of the view.
    QStandardItemModel model;
    CountingPickerDelegate delegate;
    ui::widgets::ImageGroupView view;
    QItemSelectionModel* selection = nullptr;
};

TEST_F(ImageGroupViewTest, GroupHeightCountsTitleRowsAndSpacings)
{
    build({ { "smile", 17 }, { "one", 1 }, { "eight", 8 }, { "none", 0 } }, 8);
    const struct {
        QString group;
        int rows;
    } cases[] = { { "smile", 3 }, { "one", 1 }, { "eight", 1 }, { "none", 0 } };
    for (const auto& c : cases) {
        // 2 above the title, 28 for it, and 40 + 2 for each row. 17 items in 8 columns need 3
        // rows: 2 + 28 + 3 * 42 = 156. A group without items takes no height at all, not even for
        // its title.
        const int expected = c.rows ? 2 + 28 + c.rows * (40 + 2) : 0;
        EXPECT_EQ(view.groupHeight(model.index(rowOf(c.group), 0)), expected) << c.group.toStdString();
    }
    // The third row of smile: items 16 and 17 of a 17-item group start at column 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(rectOf("smile", 16).isValid()); }, kViewsWaitMs));
    EXPECT_EQ(rectOf("smile", 16).topLeft(), QPoint(0, 2 + 28 + 2 * 42));
}

TEST_F(ImageGroupViewTest, ChoosingTheLastGroupScrollsItsTitleToTheTop)
{
    build({ { "big", 64 }, { "small", 3 } }, 8);
    const int bigHeight = view.groupHeight(model.index(0, 0));
    selection->select(model.index(1, 0), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return (scrollValue()) == (bigHeight); }, kViewsWaitMs)) << "scrollValue()";
    ASSERT_TRUE(QTest::qWaitFor([&] { return (rectOf("small").top()) == (0); }, kViewsWaitMs)) << "rectOf(\"small\").top()";
    // The two groups are 366 and 72 high, 438 together, so a plain range for a view of 300 would
    // end at 138. It has to reach 366, or the last group's title could never come to the top.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), bigHeight);
}

TEST_F(ImageGroupViewTest, ScrollingSelectsTheGroupAtTheTopWithoutJumping)
{
    build({ { "a", 64 }, { "b", 64 }, { "c", 64 } }, 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(selection->isSelected(model.index(0, 0))); }, kViewsWaitMs));
    // 10 pixels into the second group, past its title's top: 366 + 10 = 376.
    const int target = view.groupHeight(model.index(0, 0)) + 10;
    view.verticalScrollBar()->setValue(target);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(selection->isSelected(model.index(1, 0))); }, kViewsWaitMs));
    EXPECT_EQ(selection->selectedIndexes().size(), 1);
    // Selecting a group normally scrolls to its title. A selection that came from scrolling must
    // not do so, or the view would jump back from 376 to 366.
    EXPECT_EQ(scrollValue(), target);
}

TEST_F(ImageGroupViewTest, FlatModeRunsItemsOnAcrossGroups)
{
    build({ { "a", 5 }, { "empty", 0 }, { "b", 18 } }, 5, QSize(340, 100));
    view.setGrouped(false);
    // 23 items in rows of 5: 5 rows of 40, the view shows 100.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (view.verticalScrollBar()->maximum()) == (5 * 42 - 100); }, kViewsWaitMs)) << "view.verticalScrollBar()->maximum()";
    // a ends a row exactly: b starts the next one; no titles.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (rectOf("b", 0).topLeft()) == (QPoint(0, 42)); }, kViewsWaitMs)) << "rectOf(\"b\", 0).topLeft()";
    EXPECT_FALSE(rectOf("a").isValid());
    EXPECT_FALSE(rectOf("b").isValid());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(rectOf("b", 17).isValid()); }, kViewsWaitMs));
    // The last item is number 22 of all, counted from 0 across the groups, and 22 % 5 = 2 puts it
    // in the third column.
    EXPECT_EQ(rectOf("b", 17).left(), 2 * 40);
    EXPECT_LE(rectOf("b", 17).bottom(), 100);
}

TEST_F(ImageGroupViewTest, AnEmptyFirstGroupShowsNothing)
{
    build({ { "recent", 0 }, { "smile", 4 } }, 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return (rectOf("smile").top()) == (0); }, kViewsWaitMs)) << "rectOf(\"smile\").top()";
    // The empty group leaves no gap either: the wait above already found the next group's title at
    // 0.
    EXPECT_FALSE(rectOf("recent").isValid());
    EXPECT_FALSE(shownWidgetNames(view.viewport()).contains(QStringLiteral("recent")));
}

TEST_F(ImageGroupViewTest, OnlyAViewportAndARowOfWidgetsLive)
{
    build({ { "a", 400 }, { "b", 400 } }, 8);
    // 300 / 42 gives 7 full rows; 2 more allow for rows cut at the edges, times 8 items, plus 2
    // titles: 74 widgets.
    const int perViewport = (300 / 42 + 2) * 8 + 2;
    for (int step = 0; step < 40; ++step) {
        // Steps of 120 pixels, less than a view's height, so the pages overlap. The last steps ask
        // for more than the 4260 pixels of content, and the scroll bar holds them at its maximum.
        view.verticalScrollBar()->setValue(step * 24 * 5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(view.openItemCount() > 0); }, kViewsWaitMs));
        QCoreApplication::processEvents();
        EXPECT_LE(delegate.liveItemWidgetCount(), perViewport) << step;
    }
    // 800 items are in the model, so a view that made new widgets while scrolling would soon pass
    // this bound of 90.
    EXPECT_LE(delegate.created, perViewport + 16) << "released widgets are used again";
}

TEST_F(ImageGroupViewTest, AfterAResetNothingShowsUntilRowsCome)
{
    build({ { "a", 4 } }, 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(rectOf("a").isValid()); }, kViewsWaitMs));
    model.clear();
    QCoreApplication::processEvents();
    // The reset must let go of the open items at once, since their indexes no longer mean
    // anything. The group added next shows that the view still follows the model afterwards.
    EXPECT_EQ(view.openItemCount(), 0);
    model.appendRow(pickerViewsGroup(QStringLiteral("z"), 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(rectOf("z", 1).isValid()); }, kViewsWaitMs));
}

TEST_F(ImageGroupViewTest, InsertedRowsMoveEveryWidgetToItsNewPlace)
{
    build({ { "a", 4 }, { "b", 4 } }, 8);
    // Reads where the widget really is, not what visualRect() works out, so a widget left at its
    // old place is noticed. (-1, -1) means that none is shown by that name.
    const auto widgetAt = [this](const QString& name) {
        for (QWidget* child : view.viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && child->objectName() == name)
                return child->geometry().topLeft();
        }
        return QPoint(-1, -1);
    };
    const int rowTop = 2 + 28;
    ASSERT_TRUE(QTest::qWaitFor([&] { return widgetAt("a_3") == QPoint(3 * 40, rowTop); }, kViewsWaitMs));
    auto* fresh = new QStandardItem;
    fresh->setData(int(EmojiItem), ItemTypeRole);
    fresh->setData(QStringLiteral("a_new"), NameRole);
    // Both inserts happen before the event loop runs again, so the view has to cope with a shift
    // inside a group and a shift of the groups together.
    model.item(0)->insertRow(0, fresh);
    model.insertRow(0, pickerViewsGroup(QStringLiteral("top"), 1));
    const int topHeight = 2 + 28 + 42;
    // a_3 moves one column to the right because of the new first item, and down by the new group's
    // 72: from (120, 30) to (160, 102).
    ASSERT_TRUE(QTest::qWaitFor([&] { return widgetAt("a_3") == QPoint(4 * 40, topHeight + rowTop); }, kViewsWaitMs))
        << "a_3 at " << widgetAt("a_3").x() << "," << widgetAt("a_3").y();
    EXPECT_EQ(widgetAt("a_new"), QPoint(0, topHeight + rowTop));
    EXPECT_EQ(widgetAt("top_0"), QPoint(0, rowTop));
    // The group a now has 5 items but still a single row, so b starts at 72 + 72 = 144 and its
    // first item at 174.
    EXPECT_EQ(widgetAt("b_0"), QPoint(0, topHeight + view.groupHeight(model.index(1, 0)) + rowTop));
    EXPECT_EQ(view.indexAt(QPoint(4 * 40 + 1, topHeight + rowTop + 1)).data(NameRole).toString(), "a_3");
}

TEST_F(ImageGroupViewTest, AnItemWhoseDataChangeGivesItANewSizeIsLaidOutAtThatSize)
{
    build({ { "a", 4 } }, 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rectOf("a", 1).size() == QSize(40, 40); }, kViewsWaitMs));
    // The new kind makes the delegate report 100 x 28 instead of 40 x 40 for an entry that is
    // already laid out.
    model.item(0)->child(1)->setData(int(EmojiCategoryTitle), ItemTypeRole);
    view.setLeftMargin(1);
    // The margin gives the wait something to see: item 2 moves from 80 to 81. It also shows that
    // columns keep their step of 40, although item 1 is now 100 wide.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rectOf("a", 2).left() == 1 + 2 * 40; }, kViewsWaitMs));
    EXPECT_EQ(rectOf("a", 1).size(), QSize(100, 28));
    EXPECT_EQ(rectOf("a", 2).size(), QSize(40, 40));
}

TEST_F(ImageGroupViewTest, ZeroColumnsAreClamped)
{
    build({ { "a", 3 } }, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(rectOf("a", 2).isValid()); }, kViewsWaitMs));
    // In one column each item begins a row, so the third is at the left edge as well.
    EXPECT_EQ(rectOf("a", 2).left(), 0) << "one column";
}

// Sizes for the bar: every entry 40 x 40.
class BarDelegate : public CountingPickerDelegate
{
protected:
    QSize itemSizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(40, 40); }
};

class ListViewDelegatableTest : public ::testing::Test
{
protected:
    void build(int entries, int width = 300)
    {
        // Numbers are padded to two digits, so sorting the names keeps the order of the rows: g02
        // comes before g10.
        for (int i = 0; i < entries; ++i)
            model.appendRow(pickerViewsGroup(QStringLiteral("g%1").arg(i, 2, 10, QLatin1Char('0')), 1));
        bar.resize(width, 50);
        bar.setModel(&model);
        bar.setDelegate(&delegate);
        selection = new QItemSelectionModel(&model, &bar);
        bar.setSelectionModel(selection);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }

    // Same order as in the grid's fixture: the bar goes first, then its delegate and model.
    QStandardItemModel model;
    BarDelegate delegate;
    ui::widgets::ListViewDelegatable bar;
    QItemSelectionModel* selection = nullptr;
};

TEST_F(ListViewDelegatableTest, FewEntriesAllGetAWidget)
{
    build(3);
    // 3 entries of 40 take 120 of the 300 pixels, so none of them is out of view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (shownWidgetNames(bar.viewport())) == ((QStringList { "g00", "g01", "g02" })); }, kViewsWaitMs)) << "shownWidgetNames(bar.viewport())";
}

TEST_F(ListViewDelegatableTest, ScrollingHandsWidgetsOverOneForOne)
{
    BarDelegate& sized = delegate;
    build(40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(shownWidgetNames(bar.viewport()).contains(QStringLiteral("g00"))); }, kViewsWaitMs));
    const int before = sized.liveItemWidgetCount();
    // 40 is the width of one entry, so the first one leaves on the left as another comes in on the
    // right.
    bar.horizontalScrollBar()->setValue(40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!shownWidgetNames(bar.viewport()).contains(QStringLiteral("g00"))); }, kViewsWaitMs));
    QStringList names = shownWidgetNames(bar.viewport());
    // removeDuplicates() returns how many names it removed; 0 means that no entry is shown by two
    // widgets.
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_LE(sized.liveItemWidgetCount(), before + 1);
    EXPECT_TRUE(names.contains(QStringLiteral("g01")));
}

TEST_F(ListViewDelegatableTest, ClickSelectsOnceAndArrowsOnlyScroll)
{
    build(40);
    QSignalSpy changes(selection, &QItemSelectionModel::selectionChanged);
    const QModelIndex second = model.index(1, 0);
    // The click position is taken from the entry's rectangle, so the entry has to be laid out
    // first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(bar.visualRect(second).isValid()); }, kViewsWaitMs));
    QTest::mouseClick(bar.viewport(), Qt::LeftButton, {}, bar.visualRect(second).center());
    EXPECT_TRUE(selection->isSelected(second));
    EXPECT_EQ(changes.count(), 1);
    QTest::mouseClick(bar.viewport(), Qt::LeftButton, {}, bar.visualRect(second).center());
    EXPECT_EQ(changes.count(), 1) << "the selected entry again changes nothing";

    const QModelIndex current = bar.currentIndex();
    const int value = bar.horizontalScrollBar()->value();
    QTest::keyClick(&bar, Qt::Key_Right);
    // The right arrow moves the bar by one step and leaves the current entry alone, where an
    // ordinary item view would move on to the next entry.
    EXPECT_EQ(bar.horizontalScrollBar()->value(), value + bar.horizontalScrollBar()->singleStep());
    EXPECT_EQ(bar.currentIndex(), current);
}

TEST_F(ListViewDelegatableTest, SelectionElsewhereScrollsTheEntryIntoView)
{
    build(40);
    // Selected through the selection model, not by a click on the bar. Entry 30 starts at 1200,
    // far outside the 300 pixels shown, so the bar has to scroll to it by itself.
    selection->select(model.index(30, 0), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(shownWidgetNames(bar.viewport()).contains(QStringLiteral("g30"))); }, kViewsWaitMs));
    // The widget is opened after the selection was made, so it must be told of it on opening.
    for (QWidget* child : bar.viewport()->findChildren<QWidget*>(QStringLiteral("g30")))
        EXPECT_TRUE(child->property("selected").toBool());
}

TEST_F(ListViewDelegatableTest, DataChangesOfHiddenRowsMakeNoWidgets)
{
    BarDelegate& sized = delegate;
    build(40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(sized.liveItemWidgetCount() > 0); }, kViewsWaitMs));
    const int created = sized.created;
    // The last of 40 entries starts at 1560 and has no widget. Its change must not make one, and
    // its new name must not turn up on a widget that belongs to another entry.
    model.item(39)->setData(QStringLiteral("renamed"), NameRole);
    QCoreApplication::processEvents();
    EXPECT_EQ(sized.created, created);
    EXPECT_FALSE(shownWidgetNames(bar.viewport()).contains(QStringLiteral("renamed")));
}

} // namespace
