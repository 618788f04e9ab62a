#pragma once

#include "core/rooms/IInfo.h"
#include "ui/rooms/models/MyRoomsTypes.h"

#include <QAbstractItemModel>
#include <QSharedPointer>
#include <QVector>

#include <memory>

namespace brevont::domain {
class RoomProfilePictureRepository;
} // namespace brevont::domain

namespace ui::rooms::models {

class MyRoomsModelPrivate;

// The user's own, administered, followed and recently visited rooms as one flat list: a header row
// per group, then the group's rooms. It splits, filters and orders what it is given; it never asks.
class MyRoomsModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    using Infos = QVector<QSharedPointer<core::rooms::IInfo>>;

    explicit MyRoomsModel(
        std::shared_ptr<brevont::domain::RoomProfilePictureRepository> pictures, QObject* parent = nullptr);
    ~MyRoomsModel() override;

    // Each setter changes nothing when given the same info objects in the same order.
    void setAdministeredRooms(const Infos& rooms);
    void setFollowedRooms(const Infos& rooms);
    void setRecentlyVisitedRooms(const Infos& rooms);
    Infos administeredRooms() const;
    Infos followedRooms() const;
    Infos recentlyVisitedRooms() const;

    void setFilterState(int groupType, int filterState);
    void setGroupMinimized(int groupType, bool minimized);
    int groupRow(int groupType) const;
    void refreshGroup(int groupType);

    // True when a goes before b in the administered and followed groups.
    static bool compareRooms(const core::rooms::IInfo& a, const core::rooms::IInfo& b);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    friend class MyRoomsModelPrivate;
    std::unique_ptr<MyRoomsModelPrivate> d;
};

} // namespace ui::rooms::models
