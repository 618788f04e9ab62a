#pragma once

#include <QObject>
#include <memory>

namespace duzi::models {

class TreeItem;
class TwoLevelTreeModel;

class TwoLevelTreeModelPrivate : public QObject
{
    Q_OBJECT

public:
    explicit TwoLevelTreeModelPrivate(TwoLevelTreeModel* model);
    ~TwoLevelTreeModelPrivate() override;

    // True when the item hangs (listed by its parent) under this model's root, at depth 1 or 2.
    bool contains(const TreeItem* item) const;
    bool isGroup(const TreeItem* item) const;

    TwoLevelTreeModel* q;
    std::unique_ptr<TreeItem> root;
};

} // namespace duzi::models
