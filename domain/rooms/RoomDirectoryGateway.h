#pragma once

#include "domain/RoomId.h"
#include "domain/gateway/RoomListRecords.h"
#include "domain/rooms/RoomCategoryTree.h"
#include "duzi/base/Reply.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <vector>

namespace brevont::domain {

// Sort orders of the directory's room lists; the gateway sends them as words.
enum class RoomDirectorySort : int {
    Relevance = 0,
    Member = 1,
    Achievement = 2,
    Video = 3,
};

// The room directory service's REST client, as the room directory core calls it. Every result
// completes on a later turn of the event loop.
class RoomDirectoryGateway : public QObject
{
    Q_OBJECT

public:
    using Categories = std::vector<QSharedPointer<RoomCategoryTree::Category>>;

    using QObject::QObject;
    ~RoomDirectoryGateway() override;

    // The whole category tree, virtual categories left out; empty when the service fails.
    virtual duzi::base::Reply<RoomCategoryTree>* categories() = 0;
    // The subcategories of one category, without parents; empty when the service fails.
    virtual duzi::base::Reply<Categories>* category(int categoryId) = 0;
    // The directory's records of the rooms with these table ids, in answer order. Completes without a
    // value when the list is empty or the service does not answer "ok".
    virtual duzi::base::Reply<std::vector<RoomInfoModel>>* roomsByIds(const std::vector<RoomId>& ids) = 0;
    // Active rooms whose names match the term. `sort` is a RoomDirectorySort; `excludeRating` is "NR",
    // "N" or empty; `empty` asks for rooms without members too.
    virtual duzi::base::Reply<std::vector<RoomId>>* searchRooms(
        const QString& term, int sort, const QString& excludeRating, bool empty) = 0;
    // Active rooms of one subcategory, by the same rules.
    virtual duzi::base::Reply<std::vector<RoomId>>* subcategoryRooms(
        int categoryId, int subCategoryId, int sort, const QString& excludeRating, bool empty) = 0;
};

} // namespace brevont::domain
