#pragma once

#include "ui/rooms/models/ModelItem.h"
#include "ui/rooms/models/Paginator.h"
#include "ui/rooms/models/RoomsModel.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QVector>

#include <optional>

namespace core::rooms {
class RoomBrowser;
} // namespace core::rooms

namespace ui::rooms::models {

class RoomsModelPrivate : public QObject
{
public:
    void clear();
    void setRoomIds(const std::vector<brevont::domain::RoomId>& ids);
    void fetchNextChunk();
    void onChunkLoaded(Paginator* requester, bool hasValue, const QVector<QSharedPointer<core::rooms::IInfo>>& infos);
    void appendLoadingItem();
    void removeLastItem();
    void appendInfos(const QVector<QSharedPointer<core::rooms::IInfo>>& infos);
    void appendItem(const QSharedPointer<core::rooms::IInfo>& info);
    void watch(core::rooms::IInfo* info);
    void onInfoChanged(core::rooms::IInfo* info);
    void onInfoChanged(const brevont::domain::RoomId& roomId);

    QPointer<Paginator> paginator;
    std::optional<int> categoryId;
    std::optional<int> subcategoryId;
    QString searchTerm;
    brevont::domain::RoomSortCriteria sortCriteria = brevont::domain::RoomSortCriteria::Relevance;
    bool filterEmptyRooms = false;
    QVector<QSharedPointer<ModelItem>> items;
    // The rows of each listed room's information; rows only ever go at the end or all at once.
    QHash<core::rooms::IInfo*, QVector<int>> rowsOfInfo;
    QSet<core::rooms::IInfo*> watched;
    core::rooms::RoomBrowser* roomBrowser = nullptr;
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> pictures;
    RoomsModel* q = nullptr;
    // Bumped by every list request: the answer of an older one changes nothing.
    quint64 listGeneration = 0;
};

} // namespace ui::rooms::models
