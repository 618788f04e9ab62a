// The room table: widgets only for the rows in view, wheel scrolling, more rows asked for only when
// a scroll brings the last row into view, and clicks on room rows reported with the room.
#include "ui/rooms/browser/RoomItemDelegate.h"
#include "ui/rooms/browser/RoomsTableView.h"
#include "ui/rooms/browser/RoomsView.h"
#include "ui/rooms/models/ModelItem.h"
#include "ui/rooms/tiles/RoomTiles.h"

#include "domain/RoomId.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace roles = ui::rooms::models;
using brevont::domain::RoomId;

namespace {

// Room rows with ids 500 + row; counts the requests for more rows.
class TableRoomsModel : public QStandardItemModel
{
public:
    explicit TableRoomsModel(int rooms)
    {
        for (int row = 0; row < rooms; ++row)
            appendRoom(row);
    }

    void appendRoom(int row)
    {
        auto* item = new QStandardItem();
        item->setData(int(roles::ModelItem::Room), roles::TypeRole);
        item->setData(QStringLiteral("Room %1").arg(row), roles::TitleRole);
        item->setData(QVariant::fromValue(RoomId::fromTableId(500 + row)), roles::RoomIdRole);
        appendRow(item);
    }

    bool canFetchMore(const QModelIndex&) const override { return more; }
    void fetchMore(const QModelIndex&) override { ++fetches; }

    bool more = true;
    int fetches = 0;
};

void turnRoomTableWheel(QWidget* widget, int notches)
{
    // One notch is 120 units; a negative angle turns the wheel towards the user (scrolls down).
    QWheelEvent event(QPointF(10, 10), widget->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, 120 * notches),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

class RoomsTableViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view.setModel(&model);
        view.setLoading(false);
        view.resize(400, 200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    ui::rooms::RoomsTableView* table() const { return view.table(); }

    // Rows whose tile is shown now, by title.
    QStringList liveTitles() const
    {
        QStringList out;
        for (auto* tile : table()->findChildren<ui::rooms::RoomTiles*>()) {
            if (tile->isVisible())
                out << QString::number(tile->roomId().tableId() - 500);
        }
        out.sort();
        return out;
    }

    TableRoomsModel model { 25 };
    ui::rooms::RoomsView view;
};

TEST_F(RoomsTableViewTest, OnlyRowsInViewHaveWidgetsWhileScrolling)
{
    const int rowHeight = ui::rooms::RoomTiles::defaultSize().height();
    const int inView = 200 / rowHeight + 2;
    QTRY_VERIFY(table()->liveRowCount() > 0);
    EXPECT_LE(table()->liveRowCount(), inView);
    EXPECT_TRUE(liveTitles().contains(QStringLiteral("0")));

    for (int notch = 0; notch < 12; ++notch) {
        turnRoomTableWheel(table(), -1);
        EXPECT_LE(table()->liveRowCount(), inView) << "after notch " << notch;
    }
    // Twelve notches of 40 px move the rows near 480 px into view; the first row is gone.
    EXPECT_EQ(table()->scrollPosition(), 12 * 40);
    EXPECT_FALSE(liveTitles().contains(QStringLiteral("0")));
    EXPECT_TRUE(liveTitles().contains(QString::number(480 / rowHeight)));
}

TEST_F(RoomsTableViewTest, MoreRowsAreAskedForOncePerScrollThatShowsTheLastRow)
{
    QTRY_VERIFY(table()->liveRowCount() > 0);
    // Laying out never asks, even with the model offering more.
    EXPECT_EQ(model.fetches, 0);
    for (int notch = 0; notch < 40 && model.fetches == 0; ++notch)
        turnRoomTableWheel(table(), -1);
    EXPECT_EQ(model.fetches, 1) << "the scroll that brought the last row into view";
    // Each further move with the last row in view asks again; at the very end nothing moves any more.
    table()->setScrollPosition(1 << 20);
    EXPECT_EQ(model.fetches, 2);
    turnRoomTableWheel(table(), -1);
    turnRoomTableWheel(table(), -1);
    EXPECT_EQ(model.fetches, 2);
    // New rows arrive: the last row is now below the view, and the scroll that shows it asks again.
    for (int row = 25; row < 35; ++row)
        model.appendRoom(row);
    turnRoomTableWheel(table(), -1);
    for (int notch = 0; notch < 20 && model.fetches == 2; ++notch)
        turnRoomTableWheel(table(), -1);
    EXPECT_EQ(model.fetches, 3);
}

TEST_F(RoomsTableViewTest, ShortListStaysAtTheTopAndAsksForNothing)
{
    TableRoomsModel shortList { 2 };
    ui::rooms::RoomsView shortView;
    shortView.setModel(&shortList);
    shortView.setLoading(false);
    shortView.resize(400, 300);
    shortView.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shortView));
    QTRY_COMPARE(shortView.table()->liveRowCount(), 2);
    turnRoomTableWheel(shortView.table(), -3);
    EXPECT_EQ(shortView.table()->scrollPosition(), 0);
    EXPECT_EQ(shortList.fetches, 0);
}

TEST_F(RoomsTableViewTest, RemovedRowsLoseTheirWidgetsAndLoadingRowGetsItsHeight)
{
    QTRY_VERIFY(table()->liveRowCount() > 0);
    model.removeRows(0, 25);
    EXPECT_EQ(table()->liveRowCount(), 0);
    auto* loading = new QStandardItem();
    loading->setData(int(roles::ModelItem::LoadingIndicator), roles::TypeRole);
    model.appendRow(loading);
    QTRY_COMPARE(table()->liveRowCount(), 1);
    auto* row = table()->findChild<QWidget*>(QStringLiteral("RoomTilesLoading_Label"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->parentWidget()->height(), 90);
}

TEST_F(RoomsTableViewTest, PressOnARoomRowReportsTheRoom)
{
    QSignalSpy clicked(&view, &ui::rooms::RoomsView::roomClicked);
    QSignalSpy menu(&view, &ui::rooms::RoomsView::contextMenuRequested);
    QTRY_VERIFY(table()->liveRowCount() > 0);
    ui::rooms::RoomTiles* first = nullptr;
    for (auto* tile : table()->findChildren<ui::rooms::RoomTiles*>()) {
        if (tile->isVisible() && tile->roomId().tableId() == 500)
            first = tile;
    }
    ASSERT_NE(first, nullptr);
    QTest::mousePress(first, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    QTest::mouseRelease(first, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<RoomId>().tableId(), 500);
    QTest::mousePress(first, Qt::RightButton, Qt::NoModifier, QPoint(60, 10));
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).value<RoomId>().tableId(), 500);
}

TEST_F(RoomsTableViewTest, LoadingPageKeepsRowsAndPosition)
{
    QTRY_VERIFY(table()->liveRowCount() > 0);
    turnRoomTableWheel(table(), -2);
    const int position = table()->scrollPosition();
    view.setLoading(true);
    EXPECT_TRUE(view.isLoading());
    view.setLoading(false);
    EXPECT_EQ(table()->scrollPosition(), position);
    view.scrollToTop();
    EXPECT_EQ(table()->scrollPosition(), 0);
}

// A new list while the spinner shows: the old rows' widgets go at the reset, none is made for the
// hidden table, and showing it again fills the new rows from the top.
TEST_F(RoomsTableViewTest, ANewListWhileLoadingStartsAtTheTopWithItsOwnRows)
{
    QTRY_VERIFY(table()->liveRowCount() > 0);
    turnRoomTableWheel(table(), -5);
    ASSERT_GT(table()->scrollPosition(), 0);
    view.setLoading(true);
    view.scrollToTop();
    EXPECT_EQ(table()->scrollPosition(), 0);
    model.clear();
    EXPECT_EQ(table()->liveRowCount(), 0);
    for (int row = 100; row < 130; ++row)
        model.appendRoom(row);
    EXPECT_EQ(table()->liveRowCount(), 0) << "the table is hidden";
    view.setLoading(false);
    QTRY_VERIFY(table()->liveRowCount() > 0);
    EXPECT_EQ(table()->scrollPosition(), 0);
    EXPECT_TRUE(liveTitles().contains(QStringLiteral("100")));
    EXPECT_FALSE(liveTitles().contains(QStringLiteral("0")));
    const int rowHeight = ui::rooms::RoomTiles::defaultSize().height();
    EXPECT_LE(table()->liveRowCount(), 200 / rowHeight + 2);
}

} // namespace
