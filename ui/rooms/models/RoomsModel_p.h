#pragma once

#include "ui/rooms/models/ModelItem.h"
#include "ui/rooms/models/Paginator.h"
#include "ui/rooms/models/RoomsModel.h"

#include <QHash>
#include <QPointer>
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
    // Each watched room information and its first row in the list numbered `generation` (none when
    // that is not the current list); rows only ever go at the end or all at once.
    struct InfoRows
    {
        quint64 generation = 0;
        int firstRow = -1;
    };
    QHash<core::rooms::IInfo*, InfoRows> rowsOfInfo;
    // Further rows of a room the directory listed more than once.
    QMultiHash<core::rooms::IInfo*, int> laterRowsOfInfo;
    // After the two hashes: the rows may hold the last reference to a room information, whose
    // destroyed handler (watch) removes it from them while the model is destroyed.
    QVector<QSharedPointer<ModelItem>> items;
    // Numbers the lists; 0 is no list.
    quint64 rowsGeneration = 1;
    core::rooms::RoomBrowser* roomBrowser = nullptr;
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> pictures;
    RoomsModel* q = nullptr;
    // Bumped by every list request: the answer of an older one changes nothing.
    quint64 listGeneration = 0;
};

} // namespace ui::rooms::models
