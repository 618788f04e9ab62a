// The tree of room categories on its own: rows stacked in model order with the children of the
// expanded ones, heights measured once per row, nothing kept for rows that are gone, wheel
// scrolling, and clicks given by the mouse.
#include "ui/rooms/browser/RoomsTreeView.h"
#include "ui/widgets/BaseItemDelegate.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int HeightRole = Qt::UserRole + 1;

// Labels showing the row's text, as tall as the row's height role says; counts the measurements.
class TreeTestDelegate : public ui::widgets::BaseItemDelegate
{
public:
    mutable std::map<QString, int> measured;

protected:
    QWidget* createItemWidget(const QModelIndex&, QWidget* parent) const override
    {
        return new QLabel(parent);
    }
    void connectItemWidget(QWidget*, const QModelIndex&) const override { }
    void disconnectItemWidget(QWidget*) const override { }
    void updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>&) const override
    {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(index.data().toString());
    }
    void setItemWidgetSelected(QWidget*, const QModelIndex&, bool) const override { }
    QSize itemSizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        ++measured[index.data().toString()];
        return QSize(100, index.data(HeightRole).toInt());
    }
    int itemWidgetKind(const QModelIndex&) const override { return 0; }
};

QStandardItem* treeRow(const QString& text, int height)
{
    auto* item = new QStandardItem(text);
    item->setData(height, HeightRole);
    return item;
}

// Top rows "T<i>" 30 px high; each has `children` rows "T<i>/<j>" 20 px high.
void fillTree(QStandardItemModel& model, int tops, int children)
{
    for (int i = 0; i < tops; ++i) {
        auto* top = treeRow(QStringLiteral("T%1").arg(i), 30);
        for (int j = 0; j < children; ++j)
            top->appendRow(treeRow(QStringLiteral("T%1/%2").arg(i).arg(j), 20));
        model.appendRow(top);
    }
}

void turnTreeWheel(QWidget* widget, int notches)
{
    // One notch is 120 units; a negative angle scrolls down.
    QWheelEvent event(QPointF(10, 10), widget->mapToGlobal(QPoint(10, 10)), QPoint(),
        QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

class RoomsTreeViewTest : public ::testing::Test
{
protected:
    void show(int tops, int children, int height = 150)
    {
        fillTree(model, tops, children);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        view.resize(200, height);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(view.liveRowCount() > 0);
    }

    // The rows that have a widget on screen now, by text, with their rectangles in the view.
    std::map<QString, QRect> shownRows() const
    {
        std::map<QString, QRect> rows;
        for (auto* label : view.findChildren<QLabel*>()) {
            if (label->isVisible())
                rows[label->text()] = QRect(label->mapTo(&view, QPoint(0, 0)), label->size());
        }
        return rows;
    }

    QLabel* rowWidget(const QString& text) const
    {
        for (auto* label : view.findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == text)
                return label;
        }
        return nullptr;
    }

    int topOf(const QString& text) const
    {
        const auto rows = shownRows();
        const auto it = rows.find(text);
        return it == rows.end() ? -1 : it->second.y();
    }

    QModelIndex top(int row) const { return model.index(row, 0); }

    QStandardItemModel model;
    TreeTestDelegate delegate;
    ui::rooms::RoomsTreeView view;
};

TEST_F(RoomsTreeViewTest, RowsStackInOrderWithTheChildrenOfExpandedRowsOnly)
{
    show(3, 2);
    EXPECT_EQ(view.liveRowCount(), 3);
    EXPECT_EQ(topOf("T0"), 0);
    EXPECT_EQ(topOf("T1"), 30);
    EXPECT_EQ(topOf("T2"), 60);
    EXPECT_EQ(shownRows().at("T0").height(), 30);

    view.expand(top(1));
    EXPECT_TRUE(view.isExpanded(top(1)));
    EXPECT_EQ(view.liveRowCount(), 5);
    EXPECT_EQ(topOf("T1/0"), 60);
    EXPECT_EQ(topOf("T1/1"), 80);
    EXPECT_EQ(shownRows().at("T1/1").height(), 20);
    EXPECT_EQ(topOf("T2"), 100);
    // A visible row expanded: nothing scrolls.
    EXPECT_EQ(view.scrollPosition(), 0);

    view.collapse(top(1));
    EXPECT_FALSE(view.isExpanded(top(1)));
    QTRY_COMPARE(view.liveRowCount(), 3);
    EXPECT_EQ(topOf("T1/0"), -1);
    EXPECT_EQ(topOf("T2"), 60);
    // Collapsing again, or collapsing a row never expanded, changes nothing.
    view.collapse(top(1));
    view.collapse(top(0));
    EXPECT_EQ(view.liveRowCount(), 3);
    EXPECT_EQ(view.expandedRowCount(), 0);
}

TEST_F(RoomsTreeViewTest, HeightsAreMeasuredOnceAndAgainWhenTheirRowChanges)
{
    show(3, 0);
    view.resize(200, 160);
    turnTreeWheel(&view, -1);
    QTRY_COMPARE(view.liveRowCount(), 3);
    EXPECT_EQ(delegate.measured, (std::map<QString, int> { { "T0", 1 }, { "T1", 1 }, { "T2", 1 } }));
    EXPECT_EQ(view.measuredRowCount(), 3);

    model.item(0)->setData(50, HeightRole);
    EXPECT_EQ(delegate.measured.at("T0"), 2);
    EXPECT_EQ(delegate.measured.at("T1"), 1);
    // The taller first row pushes the others down.
    QTRY_COMPARE(topOf("T1"), 50);
    EXPECT_EQ(shownRows().at("T0").height(), 50);
    EXPECT_EQ(topOf("T2"), 80);
}

// Rows taken away, or the whole model reset, leave nothing behind in the view: no widget, no kept
// height, no expanded entry, however often the categories are rebuilt.
enum class Rebuild { RemoveRows, ResetModel };

class RoomsTreeViewRebuild : public RoomsTreeViewTest, public ::testing::WithParamInterface<Rebuild>
{
};

INSTANTIATE_TEST_SUITE_P(Rebuilds, RoomsTreeViewRebuild,
    ::testing::Values(Rebuild::RemoveRows, Rebuild::ResetModel),
    [](const auto& info) { return info.param == Rebuild::RemoveRows ? "RemoveRows" : "ResetModel"; });

TEST_P(RoomsTreeViewRebuild, LeavesNothingOfTheRowsThatWent)
{
    show(3, 2);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        view.expand(top(1));
        ASSERT_EQ(view.liveRowCount(), 5);
        if (GetParam() == Rebuild::RemoveRows) {
            model.removeRows(0, model.rowCount());
        } else {
            model.clear();
        }
        EXPECT_EQ(view.expandedRowCount(), 0);
        EXPECT_EQ(view.measuredRowCount(), 0);
        QTRY_COMPARE(view.liveRowCount(), 0);
        EXPECT_TRUE(shownRows().empty());
        fillTree(model, 3, 2);
        QTRY_COMPARE(view.liveRowCount(), 3);
        EXPECT_EQ(view.measuredRowCount(), 3);
    }
    // One top row with its children goes while expanded.
    view.expand(top(1));
    ASSERT_EQ(view.measuredRowCount(), 5);
    model.removeRow(1);
    EXPECT_EQ(view.expandedRowCount(), 0);
    EXPECT_EQ(view.measuredRowCount(), 2);
    QTRY_COMPARE(view.liveRowCount(), 2);
    EXPECT_EQ(topOf("T2"), 30);
    EXPECT_EQ(topOf("T1/0"), -1);
}

TEST_F(RoomsTreeViewTest, AReleaseOverARowReportsItWhereverThePressWas)
{
    show(3, 2);
    view.expand(top(0));
    QSignalSpy clicked(&view, &ui::rooms::RoomsTreeView::clicked);

    // A left click on the row's own widget reaches the view.
    QLabel* child = rowWidget("T0/1");
    ASSERT_NE(child, nullptr);
    QTest::mouseClick(child, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<QModelIndex>(), model.index(1, 0, top(0)));

    // Pressed below the rows, released with the right button over the second top row.
    QTest::mousePress(&view, Qt::RightButton, Qt::NoModifier, QPoint(20, 140));
    QTest::mouseRelease(&view, Qt::RightButton, Qt::NoModifier, QPoint(20, topOf("T1") + 5));
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(1).at(0).value<QModelIndex>(), top(1));

    // Released below the last row: nothing.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 140));
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(RoomsTreeViewTest, WheelScrollsAndOnlyRowsNearTheViewHaveWidgets)
{
    show(40, 0);
    // The band reaches 300 px below the 150 px view: rows starting above 450 px.
    EXPECT_EQ(view.liveRowCount(), 15);
    turnTreeWheel(&view, 1);
    EXPECT_EQ(view.scrollPosition(), 0);
    for (int notch = 0; notch < 15; ++notch)
        turnTreeWheel(&view, -1);
    EXPECT_EQ(view.scrollPosition(), 15 * 40);
    // The first rows left the band (more than 300 px above the view), later ones came in.
    QTRY_VERIFY(!rowWidget("T0") && rowWidget("T30"));
    EXPECT_EQ(topOf("T20"), 20 * 30 - 600);
    EXPECT_LE(view.liveRowCount(), 26);
    // Past the end the scroll bar holds the position at its maximum.
    for (int notch = 0; notch < 60; ++notch)
        turnTreeWheel(&view, -1);
    const int end = view.scrollPosition();
    EXPECT_GT(end, 40 * 30 - 150 - 40);
    turnTreeWheel(&view, -1);
    EXPECT_EQ(view.scrollPosition(), end);
    QTRY_VERIFY(rowWidget("T39") != nullptr);
}

TEST_F(RoomsTreeViewTest, ExpandingARowBelowTheViewBringsItToTheTop)
{
    show(20, 2);
    view.expand(top(10));
    EXPECT_EQ(view.scrollPosition(), 300);
    QTRY_COMPARE(topOf("T10"), 0);
    EXPECT_EQ(topOf("T10/0"), 30);
    view.scrollToTop();
    EXPECT_EQ(view.scrollPosition(), 0);
    QTRY_COMPARE(topOf("T0"), 0);
}

} // namespace
