/*
 * Exercises the proxy that shows a two-level tree as one flat list, in which each group row is
 * followed by its items. The tests change the source model and then compare both the proxy's
 * signals and its resulting rows with hand-computed flat positions. From the fixture the list
 * starts as A 0, a1 1, a2 2, B 3, b1 4, and the numbers expected below build on that. Several
 * tests also look at when a signal is sent, because views rely on the old row count until the
 * announcement is over.
 */
#include "TreeModelFixture.h"

#include <QItemSelectionModel>

using namespace testmodels;
using duzi::models::TreeToListProxyModel;

using TreeToListProxyModelTest = TreeModelFixture;

namespace {

// An empty group still takes up one row. Here the tester is attached before any row exists, so it
// also follows the growth from nothing.
TEST(TreeToListProxyModelEmpty, EmptySourceAndEmptyGroup)
{
    // Declared first so that it outlives the tester and sees all of its messages.
    ModelTesterGuard guard;
    NamedTreeModel model;
    TreeToListProxyModel proxy(&model);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(proxy.rowCount(), 0);
    model.appendItems({ group("E", {}) });
    EXPECT_EQ(rowsOf(proxy), QStringList { "E" });
    model.appendItems({ new NamedItem("e1") }, model.groupAt(0));
    EXPECT_EQ(rowsOf(proxy), (QStringList { "E", "e1" }));
}

TEST_F(TreeToListProxyModelTest, ShowsEachGroupFollowedByItsItems)
{
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "A", "a1", "a2", "B", "b1" }));
    // Flat row 3 comes after A and its two items, so it is the second top-level row of the source.
    EXPECT_EQ(proxy_->mapToSource(proxy_->index(3, 0)), model_->index(1, 0));
    EXPECT_EQ(proxy_->mapToSource(proxy_->index(4, 0)), model_->index(0, 0, model_->index(1, 0)));
    EXPECT_EQ(proxy_->mapFromSource(model_->index(0, 0, model_->index(1, 0))).row(), 4);
    EXPECT_EQ(proxy_->mapFromSource(model_->index(1, 0)).row(), 3);
    EXPECT_FALSE(proxy_->mapToSource(QModelIndex()).isValid());
    EXPECT_FALSE(proxy_->mapFromSource(QModelIndex()).isValid());

    const QModelIndex row0 = proxy_->index(0, 0);
    // The proxy has a single level and a single column: any valid parent, row 5 of five rows, or
    // column 1 gives an invalid index.
    EXPECT_FALSE(proxy_->index(0, 0, row0).isValid());
    EXPECT_FALSE(proxy_->parent(proxy_->index(4, 0)).isValid());
    EXPECT_EQ(proxy_->rowCount(row0), 0); // a list: no row has children
    EXPECT_FALSE(proxy_->hasChildren(row0));
    EXPECT_FALSE(proxy_->index(5, 0).isValid());
    EXPECT_FALSE(proxy_->index(0, 1).isValid());
}

TEST_F(TreeToListProxyModelTest, ItemsAppendedToAGroupAreAnnouncedBeforeTheSourceChanges)
{
    QList<int> announced;
    int sourceCountAtAnnouncement = -1;
    // A handler is used instead of a signal spy because the source has to be inspected at the
    // moment of the announcement.
    QObject::connect(proxy_.get(), &QAbstractItemModel::rowsAboutToBeInserted,
        [&](const QModelIndex& parent, int first, int last) {
            EXPECT_FALSE(parent.isValid());
            announced << first << last;
            sourceCountAtAnnouncement = B()->childCount();
        });
    model_->appendItems({ new NamedItem("b2"), new NamedItem("b3") }, B());
    EXPECT_EQ(announced, (QList<int> { 5, 6 })); // h(B) = 3, one item before
    // A count of 1 means that B still held just b1, so the proxy announced its rows while the
    // source was only announcing its own.
    EXPECT_EQ(sourceCountAtAnnouncement, 1);
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "A", "a1", "a2", "B", "b1", "b2", "b3" }));
}

// The source's announcement names only top-level rows, not how many items a new group brings, so
// the flat range can be known only once the group is in place. Inserted at source row 1, C lands
// where B was, at flat row 3, and its three items extend the range to 6.
TEST_F(TreeToListProxyModelTest, AGroupWithItemsIsAnnouncedAsOneInsertionAfterTheSourceChanged)
{
    QList<int> announced;
    QObject::connect(proxy_.get(), &QAbstractItemModel::rowsAboutToBeInserted,
        [&](const QModelIndex&, int first, int last) {
            // Both row counts are taken during the announcement, to show that the proxy keeps
            // reporting its old size although the source has already grown.
            announced << first << last << model_->rowCount() << proxy_->rowCount();
        });
    QSignalSpy inserted(proxy_.get(), &QAbstractItemModel::rowsInserted);

    model_->insertItems({ group("C", { "c1", "c2", "c3" }) }, 1);

    // Source already holds three groups, the list still shows five rows.
    EXPECT_EQ(announced, (QList<int> { 2 + 1, 3 + 3, 3, 5 }));
    // One signal for the header and its items together; a separate signal for each item would fail
    // here.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(rangeOf(inserted.at(0)), (QList<int> { 3, 6 }));
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "A", "a1", "a2", "C", "c1", "c2", "c3", "B", "b1" }));
}

TEST_F(TreeToListProxyModelTest, RemovingAGroupRemovesItsItemsRows)
{
    QSignalSpy removed(proxy_.get(), &QAbstractItemModel::rowsRemoved);
    model_->removeItem(A());
    ASSERT_EQ(removed.count(), 1);
    // A with a1 and a2 occupies rows 0 to 2, and all three leave in one signal.
    EXPECT_EQ(rangeOf(removed.at(0)), (QList<int> { 0, 2 }));
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "B", "b1" }));

    // B has moved up to group row 0, so this is b1, now at flat row 1.
    model_->removeItem(model_->itemAt(0, 0));
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(rangeOf(removed.at(1)), (QList<int> { 1, 1 }));
}

// A move, unlike a removal followed by an insertion, lets persistent indexes and selections follow
// the item.
TEST_F(TreeToListProxyModelTest, MovingAnItemToAnotherGroupIsAFlatMove)
{
    QSignalSpy moved(proxy_.get(), &QAbstractItemModel::rowsAboutToBeMoved);
    model_->moveItemToParent(model_->itemAt(0, 0), B());
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 1);
    EXPECT_EQ(moved.at(0).at(2).toInt(), 1);
    // Argument 4 is the destination, counted before the move: B is at 3 and b1 at 4, so the end of
    // B is 5.
    EXPECT_EQ(moved.at(0).at(4).toInt(), 5);
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "A", "a2", "B", "b1", "a1" }));

    // The item was appended to B behind b1, which makes it item 1 there. Moving it back appends it
    // behind a2, so the original order does not return.
    model_->moveItemToParent(model_->itemAt(1, 1), A()); // and back, upward
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "A", "a2", "a1", "B", "b1" }));
}

// Covers both directions. Moving C to the front carries two flat rows upward as one move; moving
// it to 3, one past the last group, carries them back to the end.
TEST_F(TreeToListProxyModelTest, MovingAGroupMovesItsItemsAlong)
{
    model_->appendItems({ group("C", { "c1" }) });
    QSignalSpy moved(proxy_.get(), &QAbstractItemModel::rowsMoved);
    ASSERT_TRUE(model_->moveGroup(2, 0));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "C", "c1", "A", "a1", "a2", "B", "b1" }));
    ASSERT_TRUE(model_->moveGroup(0, 3));
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "A", "a1", "a2", "B", "b1", "C", "c1" }));
}

TEST_F(TreeToListProxyModelTest, DataChangesReachTheFlatRow)
{
    QSignalSpy changed(proxy_.get(), &QAbstractItemModel::dataChanged);
    model_->rename(model_->itemAt(1, 0), "b1*");
    ASSERT_EQ(changed.count(), 1);
    // First and last changed index are the same, because b1 alone changed, and the roles are
    // passed on as sent.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), proxy_->index(4, 0));
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), proxy_->index(4, 0));
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { Qt::DisplayRole });
    EXPECT_EQ(proxy_->index(4, 0).data().toString(), "b1*");
}

// Reversing both levels gives B 0, b1 1, A 2, a2 3, a1 4, so each index must find its item at a
// new row and not stay on its old number.
TEST_F(TreeToListProxyModelTest, PersistentIndexesFollowALayoutChangeAndVanishWithTheirRows)
{
    const QPersistentModelIndex a2(proxy_->index(2, 0));
    const QPersistentModelIndex b(proxy_->index(3, 0));
    const QPersistentModelIndex b1(proxy_->index(4, 0));

    model_->reverseAll();
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "B", "b1", "A", "a2", "a1" }));
    EXPECT_EQ(a2.row(), 3);
    EXPECT_EQ(b.row(), 0);
    EXPECT_EQ(b1.row(), 1);
    EXPECT_EQ(a2.data().toString(), "a2");

    // A layout change in which a2 disappears.
    model_->relayout(
        [](duzi::models::TreeItem* item) { return static_cast<NamedItem*>(item)->name == "a2"; });
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "A", "a1", "B", "b1" }));
    EXPECT_FALSE(a2.isValid());
    EXPECT_EQ(b1.data().toString(), "b1");

    // The second reversal put B back at group row 1, so B() finds the right group again.
    model_->removeItem(B());
    EXPECT_FALSE(b.isValid());
    EXPECT_FALSE(b1.isValid());
}

TEST_F(TreeToListProxyModelTest, ASelectionSurvivesALayoutChange)
{
    // One range A..a2: the selection model keeps its rows through indexes it makes on the announcement.
    QItemSelectionModel selection(proxy_.get());
    selection.select(QItemSelection(proxy_->index(0, 0), proxy_->index(2, 0)), QItemSelectionModel::Select);
    // NoUpdate sets the current row without adding it to the selection, so the two can be checked
    // separately.
    selection.setCurrentIndex(proxy_->index(4, 0), QItemSelectionModel::NoUpdate);

    model_->reverseAll(); // B, b1, A, a2, a1

    QStringList selected;
    for (const QModelIndex& index : selection.selectedIndexes())
        selected << index.data().toString();
    // Only membership matters, as the order of the selected indexes may differ after the change.
    // Sorting puts the uppercase A first.
    selected.sort();
    EXPECT_EQ(selected, (QStringList { "A", "a1", "a2" }));
    EXPECT_EQ(selection.currentIndex().data().toString(), "b1");
}

TEST_F(TreeToListProxyModelTest, ResetsFollowTheSourceAndANewSourceResetsTheList)
{
    QSignalSpy reset(proxy_.get(), &QAbstractItemModel::modelReset);
    model_->clearAll();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(proxy_->rowCount(), 0);

    NamedTreeModel other;
    other.appendItems({ group("X", { "x1" }) });
    // A different source counts as one more reset, whatever rows the two models hold.
    proxy_->setSourceModel(&other);
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "X", "x1" }));

    QSignalSpy inserted(proxy_.get(), &QAbstractItemModel::rowsInserted);
    model_->appendItems({ group("old", {}) }); // the former source no longer reaches the list
    EXPECT_EQ(inserted.count(), 0);
    other.appendItems({ new NamedItem("x2") }, other.groupAt(0));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "X", "x1", "x2" }));

    proxy_->setSourceModel(&other); // same source: nothing
    EXPECT_EQ(reset.count(), 2);
    // `other` is destroyed at the end of this body, before the teardown, so the proxy goes back to
    // the fixture's model first.
    proxy_->setSourceModel(model_.get());
}

} // namespace
