#include "TreeModelFixture.h"

#include <QItemSelectionModel>

using namespace testmodels;
using duzi::models::TreeToListProxyModel;

using TreeToListProxyModelTest = TreeModelFixture;

namespace {

TEST(TreeToListProxyModelEmpty, EmptySourceAndEmptyGroup)
{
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
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "A", "a1", "a2", "B", "b1" }));
    EXPECT_EQ(proxy->mapToSource(proxy->index(3, 0)), model->index(1, 0));
    EXPECT_EQ(proxy->mapToSource(proxy->index(4, 0)), model->index(0, 0, model->index(1, 0)));
    EXPECT_EQ(proxy->mapFromSource(model->index(0, 0, model->index(1, 0))).row(), 4);
    EXPECT_EQ(proxy->mapFromSource(model->index(1, 0)).row(), 3);
    EXPECT_FALSE(proxy->mapToSource(QModelIndex()).isValid());
    EXPECT_FALSE(proxy->mapFromSource(QModelIndex()).isValid());

    const QModelIndex row0 = proxy->index(0, 0);
    EXPECT_FALSE(proxy->index(0, 0, row0).isValid());
    EXPECT_FALSE(proxy->parent(proxy->index(4, 0)).isValid());
    EXPECT_EQ(proxy->rowCount(row0), 0); // a list: no row has children
    EXPECT_FALSE(proxy->hasChildren(row0));
    EXPECT_FALSE(proxy->index(5, 0).isValid());
    EXPECT_FALSE(proxy->index(0, 1).isValid());
}

TEST_F(TreeToListProxyModelTest, ItemsAppendedToAGroupAreAnnouncedBeforeTheSourceChanges)
{
    QList<int> announced;
    int sourceCountAtAnnouncement = -1;
    QObject::connect(proxy.get(), &QAbstractItemModel::rowsAboutToBeInserted,
        [&](const QModelIndex& parent, int first, int last) {
            EXPECT_FALSE(parent.isValid());
            announced << first << last;
            sourceCountAtAnnouncement = B()->childCount();
        });
    model->appendItems({ new NamedItem("b2"), new NamedItem("b3") }, B());
    EXPECT_EQ(announced, (QList<int> { 5, 6 })); // h(B) = 3, one item before
    EXPECT_EQ(sourceCountAtAnnouncement, 1);
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "A", "a1", "a2", "B", "b1", "b2", "b3" }));
}

TEST_F(TreeToListProxyModelTest, AGroupWithItemsIsAnnouncedAsOneInsertionAfterTheSourceChanged)
{
    QList<int> announced;
    QObject::connect(proxy.get(), &QAbstractItemModel::rowsAboutToBeInserted,
        [&](const QModelIndex&, int first, int last) {
            announced << first << last << model->rowCount() << proxy->rowCount();
        });
    QSignalSpy inserted(proxy.get(), &QAbstractItemModel::rowsInserted);

    model->insertItems({ group("C", { "c1", "c2", "c3" }) }, 1);

    // Source already holds three groups, the list still shows five rows.
    EXPECT_EQ(announced, (QList<int> { 2 + 1, 3 + 3, 3, 5 }));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(rangeOf(inserted.at(0)), (QList<int> { 3, 6 }));
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "A", "a1", "a2", "C", "c1", "c2", "c3", "B", "b1" }));
}

TEST_F(TreeToListProxyModelTest, RemovingAGroupRemovesItsItemsRows)
{
    QSignalSpy removed(proxy.get(), &QAbstractItemModel::rowsRemoved);
    model->removeItem(A());
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(rangeOf(removed.at(0)), (QList<int> { 0, 2 }));
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "B", "b1" }));

    model->removeItem(model->itemAt(0, 0));
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(rangeOf(removed.at(1)), (QList<int> { 1, 1 }));
}

TEST_F(TreeToListProxyModelTest, MovingAnItemToAnotherGroupIsAFlatMove)
{
    QSignalSpy moved(proxy.get(), &QAbstractItemModel::rowsAboutToBeMoved);
    model->moveItemToParent(model->itemAt(0, 0), B());
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 1);
    EXPECT_EQ(moved.at(0).at(2).toInt(), 1);
    EXPECT_EQ(moved.at(0).at(4).toInt(), 5);
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "A", "a2", "B", "b1", "a1" }));

    model->moveItemToParent(model->itemAt(1, 1), A()); // and back, upward
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "A", "a2", "a1", "B", "b1" }));
}

TEST_F(TreeToListProxyModelTest, MovingAGroupMovesItsItemsAlong)
{
    model->appendItems({ group("C", { "c1" }) });
    QSignalSpy moved(proxy.get(), &QAbstractItemModel::rowsMoved);
    ASSERT_TRUE(model->moveGroup(2, 0));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "C", "c1", "A", "a1", "a2", "B", "b1" }));
    ASSERT_TRUE(model->moveGroup(0, 3));
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "A", "a1", "a2", "B", "b1", "C", "c1" }));
}

TEST_F(TreeToListProxyModelTest, DataChangesReachTheFlatRow)
{
    QSignalSpy changed(proxy.get(), &QAbstractItemModel::dataChanged);
    model->rename(model->itemAt(1, 0), "b1*");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), proxy->index(4, 0));
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), proxy->index(4, 0));
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { Qt::DisplayRole });
    EXPECT_EQ(proxy->index(4, 0).data().toString(), "b1*");
}

TEST_F(TreeToListProxyModelTest, PersistentIndexesFollowALayoutChangeAndVanishWithTheirRows)
{
    const QPersistentModelIndex a2(proxy->index(2, 0));
    const QPersistentModelIndex b(proxy->index(3, 0));
    const QPersistentModelIndex b1(proxy->index(4, 0));

    model->reverseAll();
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "B", "b1", "A", "a2", "a1" }));
    EXPECT_EQ(a2.row(), 3);
    EXPECT_EQ(b.row(), 0);
    EXPECT_EQ(b1.row(), 1);
    EXPECT_EQ(a2.data().toString(), "a2");

    // A layout change in which a2 disappears.
    model->relayout([](duzi::models::TreeItem* item) { return static_cast<NamedItem*>(item)->name == "a2"; });
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "A", "a1", "B", "b1" }));
    EXPECT_FALSE(a2.isValid());
    EXPECT_EQ(b1.data().toString(), "b1");

    model->removeItem(B());
    EXPECT_FALSE(b.isValid());
    EXPECT_FALSE(b1.isValid());
}

TEST_F(TreeToListProxyModelTest, ASelectionSurvivesALayoutChange)
{
    // One range A..a2: the selection model keeps its rows through indexes it makes on the announcement.
    QItemSelectionModel selection(proxy.get());
    selection.select(QItemSelection(proxy->index(0, 0), proxy->index(2, 0)), QItemSelectionModel::Select);
    selection.setCurrentIndex(proxy->index(4, 0), QItemSelectionModel::NoUpdate);

    model->reverseAll(); // B, b1, A, a2, a1

    QStringList selected;
    for (const QModelIndex& index : selection.selectedIndexes())
        selected << index.data().toString();
    selected.sort();
    EXPECT_EQ(selected, (QStringList { "A", "a1", "a2" }));
    EXPECT_EQ(selection.currentIndex().data().toString(), "b1");
}

TEST_F(TreeToListProxyModelTest, ResetsFollowTheSourceAndANewSourceResetsTheList)
{
    QSignalSpy reset(proxy.get(), &QAbstractItemModel::modelReset);
    model->clearAll();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(proxy->rowCount(), 0);

    NamedTreeModel other;
    other.appendItems({ group("X", { "x1" }) });
    proxy->setSourceModel(&other);
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "X", "x1" }));

    QSignalSpy inserted(proxy.get(), &QAbstractItemModel::rowsInserted);
    model->appendItems({ group("old", {}) }); // the former source no longer reaches the list
    EXPECT_EQ(inserted.count(), 0);
    other.appendItems({ new NamedItem("x2") }, other.groupAt(0));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(rowsOf(*proxy), (QStringList { "X", "x1", "x2" }));

    proxy->setSourceModel(&other); // same source: nothing
    EXPECT_EQ(reset.count(), 2);
    proxy->setSourceModel(model.get());
}

} // namespace
