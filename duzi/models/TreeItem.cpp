#include "duzi/models/TreeItem.h"

namespace duzi::models {

TreeItem::~TreeItem()
{
    for (TreeItem* item : qAsConst(children))
        delete item;
    children.clear();
}

int TreeItem::row() const
{
    if (!parent)
        return 0;
    // Big groups are searched once; after that the last row found, or a neighbour of it when a
    // sibling came or went above, answers at once.
    const QVector<TreeItem*>& siblings = parent->children;
    for (const int guess : { rowHint_, rowHint_ + 1, rowHint_ - 1 }) {
        if (guess >= 0 && guess < siblings.size() && siblings.at(guess) == this) {
            rowHint_ = guess;
            return guess;
        }
    }
    rowHint_ = siblings.indexOf(const_cast<TreeItem*>(this));
    return rowHint_;
}

TreeItem* TreeItem::child(int row) const
{
    if (row < 0 || row >= children.size())
        return nullptr;
    return children.at(row);
}

int TreeItem::childCount() const
{
    return children.size();
}

void TreeItem::appendChild(TreeItem* item)
{
    item->parent = this;
    children.append(item);
}

void TreeItem::insertChild(TreeItem* item, int row)
{
    item->parent = this;
    children.insert(qBound(0, row, children.size()), item);
}

void TreeItem::removeChild(TreeItem* item)
{
    const int row = item->parent == this ? item->row() : children.indexOf(item);
    if (item->parent == this)
        item->parent = nullptr;
    if (row >= 0)
        children.removeAt(row);
}

} // namespace duzi::models
