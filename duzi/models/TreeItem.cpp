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
    return parent->children.indexOf(const_cast<TreeItem*>(this));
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
    if (item->parent == this)
        item->parent = nullptr;
    const int row = children.indexOf(item);
    if (row >= 0)
        children.removeAt(row);
}

} // namespace duzi::models
