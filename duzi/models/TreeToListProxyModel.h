#pragma once

#include <QAbstractProxyModel>
#include <memory>

namespace duzi::models {

class TreeToListProxyModelPrivate;

// Shows a two-level model as a flat list: each group's own row followed by the rows of its items.
class TreeToListProxyModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    explicit TreeToListProxyModel(QAbstractItemModel* sourceModel, QObject* parent = nullptr);
    ~TreeToListProxyModel() override;

    void setSourceModel(QAbstractItemModel* sourceModel) override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;

    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;

private:
    friend class TreeToListProxyModelPrivate;
    std::unique_ptr<TreeToListProxyModelPrivate> d;
};

} // namespace duzi::models
