/*
 * Checks the parent and child bookkeeping of a tree item without any model around it: how an
 * item's row is derived from its parent's list, and who destroys whom. A counter shared by several
 * items shows exactly when each destructor runs.
 */
#include "NamedTreeModel.h"

using duzi::models::TreeItem;
using testmodels::NamedItem;

namespace {

TEST(TreeItem, RowReflectsHowTheParentListsTheItem)
{
    TreeItem parent;
    auto* a = new NamedItem("a");
    auto* b = new NamedItem("b");
    EXPECT_EQ(a->row(), 0); // no parent yet
    parent.appendChild(a);
    parent.insertChild(b, 0);
    EXPECT_EQ(b->row(), 0);
    EXPECT_EQ(a->row(), 1);
    EXPECT_EQ(a->parent, &parent);
    EXPECT_EQ(parent.child(1), a);
    EXPECT_EQ(parent.child(2), nullptr);
    EXPECT_EQ(parent.child(-1), nullptr);
    EXPECT_EQ(parent.childCount(), 2);

    // The row comes from the parent's list and not from the parent pointer alone, so a one-sided
    // claim yields -1.
    NamedItem stray("stray");
    stray.parent = &parent; // claims a parent that does not list it
    EXPECT_EQ(stray.row(), -1);
    // Withdrawn before the stack objects go away, so no destructor meets a parent that does not
    // list the item.
    stray.parent = nullptr;
}

TEST(TreeItem, RemoveChildKeepsTheItemAndDestroyingAParentDestroysItsChildren)
{
    int destroyed = 0;
    auto* parent = new NamedItem("p", &destroyed);
    auto* a = new NamedItem("a", &destroyed);
    auto* b = new NamedItem("b", &destroyed);
    parent->appendChild(a);
    parent->appendChild(b);

    // Removal hands ownership back to the caller, which is why `a` needs its own delete at the
    // end.
    parent->removeChild(a);
    EXPECT_EQ(a->parent, nullptr);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(destroyed, 0);
    parent->removeChild(a); // absent: nothing happens
    EXPECT_EQ(parent->childCount(), 1);

    delete parent;
    EXPECT_EQ(destroyed, 2); // the parent and b
    delete a;
    EXPECT_EQ(destroyed, 3);
}

} // namespace
