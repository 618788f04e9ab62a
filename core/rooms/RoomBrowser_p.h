#pragma once

#include "core/rooms/RoomBrowser.h"
#include "core/rooms/RoomListFilters.h"
#include "duzi/base/Reply.h"

#include <QHash>
#include <QVector>

#include <memory>
#include <vector>

namespace core::rooms {

class RoomBrowserPrivate : public QObject
{
public:
    ~RoomBrowserPrivate() override;

    // An answer that waits here until it completes; one still waiting when the browser goes fails.
    template <typename T> duzi::base::Reply<T>* newResult()
    {
        auto* result = new duzi::base::Reply<T>();
        result->setParent(this);
        return result;
    }

    RoomBrowser* q = nullptr;
    Router* router = nullptr;
    bool chunkSizeWarned = false;
    std::unique_ptr<AdultFilter> adultFilter;
    std::unique_ptr<RestrictedFilter> restrictedFilter;
    // Top-level categories of the last tree received; empty means not loaded.
    std::vector<QSharedPointer<brevont::domain::RoomCategoryTree::Category>> categoryCache;
    // Bumped at sign-out and connection loss: answers asked for before are not kept.
    quint64 generation = 0;
    // Tree requests in the order sent; an answer older than the one in the cache does not replace it.
    quint64 treeRequestsSent = 0;
    quint64 treeInCache = 0;

    // Rating exclusion of the room lists: "NR", "N" or none.
    QString excludeRating() const;
    void updateRoomCount(int categoryId, int subcategoryId, int count);
    void dropCategoryCache();

    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<brevont::domain::RoomDirectoryGateway> directory;
    QVector<QSharedPointer<IInfo>> known;
    QHash<int, QString> joinTokens;
    std::shared_ptr<brevont::domain::RoomJoinTokenRepository> joinTokenRepository;
    // The followed rooms as the service last listed them.
    QVector<brevont::domain::RoomId> favorites;
    // The rooms the user owns or administers, as the service last listed them.
    QVector<brevont::domain::RoomId> administered;
    // Public rooms made from those lists and not yet described by the directory.
    QVector<brevont::domain::RoomId> listedOnly;
};

} // namespace core::rooms
