/*
 * Tests the tree model itself: its indexes, its notifications and its ownership of items. Most of
 * the tests also read the flat proxy, since a wrong or missing notification would leave its rows
 * out of step with the tree. Requests that would break the two-level shape, or that name items the
 * model does not hold, must change nothing and send no signal. The parameterized part at the end
 * covers moves within one group, where the meaning of the destination row is easiest to get wrong.
 */
#include "TreeModelFixture.h"

using namespace testmodels;
using duzi::models::TreeItem;

using TwoLevelTreeModelTest = TreeModelFixture;

namespace {

// The index stores the item pointer, which is how an index leads back to its item. The root has no
// index of its own: it corresponds to the invalid index that stands for the top level.
TEST_F(TwoLevelTreeModelTest, IndexesCarryTheirItemsForTwoLevels)
{
    const QModelIndex b = model_->index(1, 0);
    ASSERT_TRUE(b.isValid());
    EXPECT_EQ(b.internalPointer(), B());
    EXPECT_FALSE(b.parent().isValid());
    const QModelIndex b1 = model_->index(0, 0, b);
    EXPECT_EQ(b1.data().toString(), "b1");
    EXPECT_EQ(b1.parent(), b);
    EXPECT_EQ(model_->rowCount(b), 1);
    EXPECT_EQ(model_->rowCount(), 2);
    // Item 1 of group 0 is a2, so its index is row 1 below A.
    EXPECT_EQ(model_->indexOf(model_->itemAt(0, 1)), model_->index(1, 0, model_->index(0, 0)));
    EXPECT_EQ(model_->indexOf(B()), b);
    EXPECT_FALSE(model_->indexOf(model_->root()).isValid());

    EXPECT_FALSE(model_->index(1, 0, b).isValid()); // B holds one item
    EXPECT_FALSE(model_->index(2, 0).isValid());
    EXPECT_FALSE(model_->index(-1, 0).isValid());
    EXPECT_FALSE(model_->index(0, 1).isValid());
}

TEST_F(TwoLevelTreeModelTest, AppendAndInsertAnnounceTheRowsTheyFill)
{
    QSignalSpy inserted(model_.get(), &QAbstractItemModel::rowsInserted);
    // Kept as a pointer because B() looks up group row 1, which is A once Z has been inserted at
    // the top.
    NamedItem* b = B();
    model_->appendItems({ new NamedItem("b2"), new NamedItem("b3") }, b);
    model_->insertItems({ new NamedItem("a0") }, 0, A());
    model_->insertItems({ group("Z", {}) }, 0);

    ASSERT_EQ(inserted.count(), 3);
    EXPECT_EQ(inserted.at(0).at(0).value<QModelIndex>().internalPointer(), b);
    // B already held b1 at row 0, so the two new items fill rows 1 and 2.
    EXPECT_EQ(rangeOf(inserted.at(0)), (QList<int> { 1, 2 }));
    EXPECT_EQ(rangeOf(inserted.at(1)), (QList<int> { 0, 0 }));
    // An invalid parent index marks the insertion as one of groups.
    EXPECT_FALSE(inserted.at(2).at(0).value<QModelIndex>().isValid());
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "Z", "A", "a0", "a1", "a2", "B", "b1", "b2", "b3" }));
}

TEST_F(TwoLevelTreeModelTest, RemoveDestroysTheItemWithItsChildren)
{
    int destroyed = 0;
    auto* c = new NamedItem("C", &destroyed);
    c->appendChild(new NamedItem("c1", &destroyed));
    model_->appendItems({ c });
    model_->removeItem(c);
    // The counter reaches 2 for C and c1 together, so removing a group leaves no orphaned child
    // behind.
    EXPECT_EQ(destroyed, 2);
    model_->removeItem(model_->itemAt(0, 0));
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "A", "a2", "B", "b1" }));
}

// Each call names an item or target that this model does not list. The two loose items live on the
// stack, so a model that took ownership and deleted them would corrupt memory.
TEST_F(TwoLevelTreeModelTest, ItemsOutsideTheModelAreLeftAlone)
{
    QSignalSpy removed(model_.get(), &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy moved(model_.get(), &QAbstractItemModel::rowsAboutToBeMoved);

    // Claims group A as parent without being listed: its row is -1.
    NamedItem unlisted("x");
    unlisted.parent = A();
    model_->removeItem(&unlisted);
    model_->moveItem(&unlisted, 0);
    model_->moveItemToParent(&unlisted, B());
    // The claim is dropped before the item is destroyed, as group A never listed it.
    unlisted.parent = nullptr;

    NamedItem orphan("o");
    model_->removeItem(&orphan);
    model_->removeItem(nullptr);

    NamedTreeModel other;
    other.appendItems({ group("Q", { "q1" }) });
    model_->removeItem(other.itemAt(0, 0));
    // The reverse case: the item is the model's own, but the target group belongs to another
    // model.
    model_->moveItemToParent(model_->itemAt(0, 0), other.groupAt(0));

    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(other.rowCount(other.index(0, 0)), 1);
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "A", "a1", "a2", "B", "b1" }));
}

// Groups stay at the top level and items directly below them, because the proxy's flat rows are
// computed from exactly these two levels.
TEST_F(TwoLevelTreeModelTest, MovesThatWouldBreakTheTwoLevelsAreRefused)
{
    QSignalSpy moved(model_.get(), &QAbstractItemModel::rowsAboutToBeMoved);
    model_->moveItemToParent(A(), B()); // a group into a group
    model_->moveItemToParent(model_->itemAt(1, 0), model_->itemAt(0, 0)); // an item under an item
    EXPECT_EQ(moved.count(), 0);

    // Inserting under an item would make a third level; the handed-over items are destroyed.
    int destroyed = 0;
    // The caller has given up the pointer by passing it, so a refused item has to be destroyed by
    // the model or it would leak.
    model_->appendItems({ new NamedItem("deep", &destroyed) }, model_->itemAt(0, 0));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "A", "a1", "a2", "B", "b1" }));

    // An item already in the tree, or handed over twice, must not end up owned twice.
    model_->appendItems({ model_->itemAt(0, 0) }, B());
    auto* twice = new NamedItem("b2");
    // The same pointer appears twice in one list, yet b2 must end up as a single row.
    model_->appendItems({ twice, twice }, B());
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "A", "a1", "a2", "B", "b1", "b2" }));
}

TEST_F(TwoLevelTreeModelTest, ClearEmptiesTheModelInsideTheCallersReset)
{
    QSignalSpy reset(proxy_.get(), &QAbstractItemModel::modelReset);
    model_->clearAll();
    EXPECT_EQ(model_->rowCount(), 0);
    EXPECT_EQ(proxy_->rowCount(), 0);
    // Exactly one reset reaches the proxy, so clear() adds none to the one its caller opened.
    EXPECT_EQ(reset.count(), 1);
    model_->appendItems({ group("N", { "n1" }) });
    EXPECT_EQ(rowsOf(*proxy_), (QStringList { "N", "n1" }));
}

// `to` is the row in front of which the item goes, counted before the move. With b1 to b4 at rows
// 0 to 3, moving row 0 to 3 puts b1 in front of b4, at final row 2. Row 4 is the end and 5 is out
// of range.
struct MoveCase
{
    const char* name;
    int from;
    int to;
    QStringList expected; // items of B afterwards
    bool announced;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MoveCase; failures then show the case's name and not its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class TwoLevelTreeModelMove : public TreeModelFixture, public ::testing::WithParamInterface<MoveCase>
{
};

// Signal and effect are checked together: a move that changes nothing must not be announced, and
// an announced one must show in both the tree and the proxy.
TEST_P(TwoLevelTreeModelMove, MoveInsideAGroupAgreesWithItsNotification)
{
    const MoveCase c = GetParam();
    model_->appendItems({ new NamedItem("b2"), new NamedItem("b3"), new NamedItem("b4") }, B());
    QSignalSpy moved(model_.get(), &QAbstractItemModel::rowsMoved);
    QSignalSpy proxyMoved(proxy_.get(), &QAbstractItemModel::rowsMoved);

    model_->moveItem(model_->itemAt(1, c.from), c.to);

    QStringList items;
    for (int r = 0; r < 4; ++r)
        items << model_->itemAt(1, r)->name;
    EXPECT_EQ(items, c.expected);
    EXPECT_EQ(moved.count(), c.announced ? 1 : 0);
    EXPECT_EQ(proxyMoved.count(), c.announced ? 1 : 0);
    EXPECT_EQ(rowsOf(*proxy_), QStringList({ "A", "a1", "a2", "B" }) + c.expected);
}

// Destinations equal to the item's row or the row after it leave the order as it is, so they count
// as no move. Names become part of the test names and have to be unique.
INSTANTIATE_TEST_SUITE_P(Rows, TwoLevelTreeModelMove,
    ::testing::Values(MoveCase { "UpToTheTop", 3, 0, { "b4", "b1", "b2", "b3" }, true },
        MoveCase { "UpByOne", 2, 1, { "b1", "b3", "b2", "b4" }, true },
        MoveCase { "OntoItsOwnRow", 2, 2, { "b1", "b2", "b3", "b4" }, false },
        MoveCase { "OntoTheNextRow", 1, 2, { "b1", "b2", "b3", "b4" }, false },
        MoveCase { "DownBeforeARow", 0, 3, { "b2", "b3", "b1", "b4" }, true },
        MoveCase { "DownToTheEnd", 0, 4, { "b2", "b3", "b4", "b1" }, true },
        MoveCase { "PastTheEnd", 0, 5, { "b1", "b2", "b3", "b4" }, false }),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

} // namespace
