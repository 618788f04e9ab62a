#pragma once

// A room directory gateway whose answers the test gives, in the order it chooses. Room records are
// answered at once (on the next turn) from `rooms`; trees, categories and room lists wait in
// `pending…` until the test answers them.

#include "domain/rooms/RoomDirectoryGateway.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class FakeRoomDirectoryGateway : public brevont::domain::RoomDirectoryGateway
{
public:
    using Tree = brevont::domain::RoomCategoryTree;
    using RoomIds = std::vector<brevont::domain::RoomId>;

    // One room-list request as the gateway was asked it.
    struct ListRequest
    {
        QString term;
        int categoryId = 0;
        int subCategoryId = 0;
        int sort = 0;
        QString excludeRating;
        bool empty = false;
    };

    ~FakeRoomDirectoryGateway() override
    {
        for (auto* r : pendingTrees)
            r->finishLater();
        for (auto* r : pendingCategories)
            r->finishLater();
        for (auto* r : pendingLists)
            r->finishLater();
    }

    duzi::base::Reply<Tree>* categories() override
    {
        auto* reply = new duzi::base::Reply<Tree>();
        pendingTrees.append(reply);
        return reply;
    }

    duzi::base::Reply<Categories>* category(int categoryId) override
    {
        categoryAsked.append(categoryId);
        auto* reply = new duzi::base::Reply<Categories>();
        pendingCategories.append(reply);
        return reply;
    }

    duzi::base::Reply<std::vector<brevont::domain::RoomInfoModel>>* roomsByIds(const RoomIds& ids) override
    {
        QStringList tables;
        for (const brevont::domain::RoomId& id : ids)
            tables << QString::number(id.tableId());
        asked << tables.join(QLatin1Char(','));
        auto* reply = new duzi::base::Reply<std::vector<brevont::domain::RoomInfoModel>>();
        if (stallRecords) {
            // As the service's gateway holds a request that waits: it goes with the gateway.
            reply->setParent(this);
            return reply;
        }
        if (!fails) {
            std::vector<brevont::domain::RoomInfoModel> found;
            for (const brevont::domain::RoomId& id : ids) {
                if (rooms.contains(id.tableId()))
                    found.push_back(rooms.value(id.tableId()));
            }
            reply->setValue(found);
        }
        reply->finishLater();
        return reply;
    }

    duzi::base::Reply<RoomIds>* searchRooms(
        const QString& term, int sort, const QString& excludeRating, bool empty) override
    {
        listRequests.append(ListRequest { term, 0, 0, sort, excludeRating, empty });
        return newList();
    }

    duzi::base::Reply<RoomIds>* subcategoryRooms(
        int categoryId, int subCategoryId, int sort, const QString& excludeRating, bool empty) override
    {
        listRequests.append(ListRequest { QString(), categoryId, subCategoryId, sort, excludeRating, empty });
        return newList();
    }

    // Answers the tree request at `index` (in the order sent).
    void answerTree(int index, const Tree& tree)
    {
        auto* reply = pendingTrees.takeAt(index);
        reply->setValue(tree);
        reply->finishLater();
    }

    void answerCategory(int index, const Categories& subcategories)
    {
        auto* reply = pendingCategories.takeAt(index);
        reply->setValue(subcategories);
        reply->finishLater();
    }

    void answerList(int index, const RoomIds& ids)
    {
        auto* reply = pendingLists.takeAt(index);
        reply->setValue(ids);
        reply->finishLater();
    }

    QVector<duzi::base::Reply<Tree>*> pendingTrees;
    QVector<duzi::base::Reply<Categories>*> pendingCategories;
    QVector<duzi::base::Reply<RoomIds>*> pendingLists;
    QVector<int> categoryAsked;
    QVector<ListRequest> listRequests;
    // The table ids of every roomsByIds request, joined with ",".
    QStringList asked;
    QHash<int, brevont::domain::RoomInfoModel> rooms;
    bool fails = false;
    // Room records are never answered.
    bool stallRecords = false;

private:
    duzi::base::Reply<RoomIds>* newList()
    {
        auto* reply = new duzi::base::Reply<RoomIds>();
        pendingLists.append(reply);
        return reply;
    }
};

// A two-level tree: categories of `ids`, each with subcategories id*10+1 and id*10+2 of count 1 and 2.
inline brevont::domain::RoomCategoryTree makeDirectoryTree(const std::vector<int>& ids)
{
    using Category = brevont::domain::RoomCategoryTree::Category;
    brevont::domain::RoomCategoryTree tree;
    for (int id : ids) {
        auto category = QSharedPointer<Category>::create();
        category->id = id;
        category->name = QStringLiteral("Category %1").arg(id);
        for (int n = 1; n <= 2; ++n) {
            auto sub = QSharedPointer<Category>::create();
            sub->id = id * 10 + n;
            sub->roomCount = n;
            sub->name = QStringLiteral("Sub %1").arg(sub->id);
            sub->parent = category;
            category->subcategories.push_back(sub);
        }
        tree.categories.push_back(category);
    }
    return tree;
}
