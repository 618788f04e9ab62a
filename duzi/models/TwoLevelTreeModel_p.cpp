#include "duzi/models/TwoLevelTreeModel_p.h"

#include "duzi/models/TreeItem.h"

namespace duzi::models {

TwoLevelTreeModelPrivate::TwoLevelTreeModelPrivate(TwoLevelTreeModel* model)
    : q(model)
    , root(std::make_unique<TreeItem>())
{
}

TwoLevelTreeModelPrivate::~TwoLevelTreeModelPrivate() = default;

bool TwoLevelTreeModelPrivate::isGroup(const TreeItem* item) const
{
    return item && item->parent == root.get() && item->row() >= 0;
}

bool TwoLevelTreeModelPrivate::contains(const TreeItem* item) const
{
    if (!item || !item->parent || item->row() < 0)
        return false;
    return item->parent == root.get() || isGroup(item->parent);
}

} // namespace duzi::models
