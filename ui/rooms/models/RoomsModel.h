#pragma once

#include "domain/rooms/RoomSortCriteria.h"

#include <QAbstractItemModel>

#include <memory>

namespace brevont::domain {
class RoomProfilePictureRepository;
} // namespace brevont::domain

namespace ui::rooms::models {

class RoomsModelPrivate;

// The rooms of one subcategory or one search, in the directory's order, their details fetched a
// chunk at a time as the view asks for more; rooms the room browser's filters refuse are left out.
class RoomsModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The analytics source of a search that is not reported.
    static constexpr int kUnreportedSearchSource = 49;

    explicit RoomsModel(
        std::shared_ptr<brevont::domain::RoomProfilePictureRepository> pictures, QObject* parent = nullptr);
    ~RoomsModel() override;

    void loadCategory(int categoryId, int subcategoryId);
    void search(const QString& term, int analyticsSource);
    // The current search again, else the current subcategory; nothing before either.
    void reload();
    void setSortCriteria(brevont::domain::RoomSortCriteria criteria);
    void setFilterEmptyRoomsEnabled(bool enabled);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    void loadingStarted();
    void loadingFinished();
    // Declared for the controller; a failed or empty search ends in loadError like any list.
    void searchError();
    void loadError();

private:
    friend class RoomsModelPrivate;
    std::unique_ptr<RoomsModelPrivate> d;
};

} // namespace ui::rooms::models
