#pragma once

#include <QSortFilterProxyModel>

#include <memory>

namespace core::models {

class StickerSortFilterModelPrivate;

// Narrows the emoji or sticker page to a search text: stickers match through their pack (name,
// display name, tags), emoji one by one (name, keywords); the recent group hides while searching.
// Sorting keeps the source order.
class StickerSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit StickerSortFilterModel(QAbstractItemModel* source, QObject* parent = nullptr);
    ~StickerSortFilterModel() override;

    void setFilterText(const QString& text);
    QString filterText() const;
    // No group has a single item left.
    bool hasNoResults() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::unique_ptr<StickerSortFilterModelPrivate> d;
};

} // namespace core::models
