#pragma once

#include <QVector>

namespace duzi::models {

// A node of a two-level tree: the invisible root, a group or an item. Owns its children.
class TreeItem
{
public:
    TreeItem() = default;
    virtual ~TreeItem();

    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    // 0 without a parent, -1 when the parent does not list this item.
    int row() const;
    TreeItem* child(int row) const;
    int childCount() const;

    void appendChild(TreeItem* item);
    void insertChild(TreeItem* item, int row);
    // Takes the first occurrence out of the list without destroying it.
    void removeChild(TreeItem* item);

    TreeItem* parent = nullptr; // not owning
    QVector<TreeItem*> children; // owned, in row order

private:
    mutable int rowHint_ = -1;
};

} // namespace duzi::models
