/*
 * Serves the room browser's category tree as a two-level item model, with categories at the top
 * and their subcategories below. load() asks for the tree and builds rows for the subcategories
 * that have rooms and pass the adult filter; later count changes update, remove or insert single
 * subcategory rows. An index carries a CategoryNode pointer, which works because nodes sit behind
 * shared pointers and keep their address when a vector shifts. Records are shared with the tree
 * rather than copied, so counts are read from them and not stored here.
 */
#include "ui/rooms/models/CategoriesModel.h"

#include "core/Core.h"
#include "core/rooms/IFilter.h"
#include "core/rooms/RoomBrowser.h"
#include "core/session/SessionState.h"

#include <QVector>

#include <algorithm>

namespace ui::rooms::models {

using CategoryRecord = brevont::domain::RoomCategoryTree::Category;

// One row: a category (no parent) or one of its subcategories.
struct CategoryNode
{
    // Raw, because the parent owns this node through children; a shared pointer back would form a
    // cycle.
    CategoryNode* parent = nullptr;
    QSharedPointer<CategoryRecord> data;
    QVector<QSharedPointer<CategoryNode>> children;
};

class CategoriesModelPrivate : public QObject
{
public:
    void onCategoryTreeLoaded(const brevont::domain::RoomCategoryTree& tree, bool delivered, duzi::base::Reply<bool>* reply);
    void onRoomCountChanged(int categoryId, int subcategoryId, int count);
    void insertSubcategory(int categoryId, int subcategoryId);
    bool shownSubcategory(int categoryId, const CategoryRecord& sub) const;

    // Each node has a record, as null ones are skipped when nodes are made. A category enters with
    // at least one child but stays when its last child is removed.
    QVector<QSharedPointer<CategoryNode>> categories;
    core::rooms::RoomBrowser* roomBrowser = nullptr;
    CategoriesModel* q = nullptr;
};

CategoriesModel::CategoriesModel(QObject* parent)
    : QAbstractItemModel(parent)
    , d(std::make_unique<CategoriesModelPrivate>())
{
    d->q = this;
    auto* core = core::Core::instance();
    d->roomBrowser = core ? core->roomBrowser() : nullptr;
    if (d->roomBrowser)
        connect(d->roomBrowser, &core::rooms::RoomBrowser::roomCountChanged, d.get(),
            [this](int categoryId, int subcategoryId, int count) { d->onRoomCountChanged(categoryId, subcategoryId, count); });
    // The browser drops its tree with the connection; counts of its next tree would reach records
    // this model no longer shares, so the rows go too.
    if (auto* state = core ? core->sessionState() : nullptr)
        connect(state, &core::SessionState::connectionLost, d.get(), [this] { clear(); });
}

CategoriesModel::~CategoriesModel() = default;

duzi::base::Reply<bool>* CategoriesModel::load()
{
    clear();
    auto* reply = new duzi::base::Reply<bool>();
    if (!d->roomBrowser) {
        reply->setValue(false);
        reply->finishLater();
        return reply;
    }
    // Until the tree comes: a load still waiting when the model goes goes with it.
    reply->setParent(d.get());
    d->roomBrowser->categories()->subscribe(
        d.get(), [this, reply](duzi::base::Reply<brevont::domain::RoomCategoryTree>* tree) {
            d->onCategoryTreeLoaded(tree->value(), tree->hasValue(), reply);
        });
    return reply;
}

// Needs a room browser; load() subscribes to the tree only when there is one.
bool CategoriesModelPrivate::shownSubcategory(int categoryId, const CategoryRecord& sub) const
{
    return sub.roomCount != 0 && roomBrowser->adultFilter()->acceptsSubcategory(categoryId, sub.id);
}

void CategoriesModelPrivate::onCategoryTreeLoaded(
    const brevont::domain::RoomCategoryTree& tree, bool delivered, duzi::base::Reply<bool>* reply)
{
    // Built aside, so the model changes in one bracketed insert. If the filter accepts all, a
    // category with subcategory counts 0, 4 and 0 is kept with one child; with 0, 0 and 0 it is
    // dropped.
    QVector<QSharedPointer<CategoryNode>> kept;
    for (const QSharedPointer<CategoryRecord>& category : tree.categories) {
        if (!category || !roomBrowser->adultFilter()->acceptsCategory(category->id))
            continue;
        auto node = QSharedPointer<CategoryNode>::create();
        node->data = category;
        for (const QSharedPointer<CategoryRecord>& sub : category->subcategories) {
            if (!sub || !shownSubcategory(category->id, *sub))
                continue;
            auto child = QSharedPointer<CategoryNode>::create();
            child->parent = node.data();
            child->data = sub;
            node->children.append(child);
        }
        if (!node->children.isEmpty())
            kept.append(node);
    }
    // An empty result must not reach beginInsertRows(), whose last row would be -1.
    if (!kept.isEmpty()) {
        // load() has already cleared, but two loads may overlap: the second tree then replaces the
        // first one's rows instead of adding to them.
        q->clear();
        q->beginInsertRows(QModelIndex(), 0, kept.size() - 1);
        categories = kept;
        q->endInsertRows();
    }
    // Tells whether a tree came, not whether it gave rows: a delivered tree with everything
    // filtered out still answers true.
    reply->setValue(delivered);
    reply->finishLater();
}

void CategoriesModel::clear()
{
    if (d->categories.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, d->categories.size() - 1);
    d->categories.clear();
    endRemoveRows();
}

QModelIndex CategoriesModel::categoryIndex(int categoryId) const
{
    for (int row = 0; row < d->categories.size(); ++row) {
        if (d->categories.at(row)->data->id == categoryId)
            return createIndex(row, 0, d->categories.at(row).data());
    }
    return QModelIndex();
}

QModelIndex CategoriesModel::subcategoryIndex(const QModelIndex& categoryIndex, int subcategoryId) const
{
    // An index of another model would carry a foreign pointer that the cast below misreads. A
    // subcategory index passes, but its node has no children, so nothing is found.
    if (!categoryIndex.isValid() || categoryIndex.model() != this)
        return QModelIndex();
    const auto* node = static_cast<CategoryNode*>(categoryIndex.internalPointer());
    for (int row = 0; row < node->children.size(); ++row) {
        if (node->children.at(row)->data->id == subcategoryId)
            return createIndex(row, 0, node->children.at(row).data());
    }
    return QModelIndex();
}

void CategoriesModel::refreshRoomCounts(int categoryId)
{
    if (d->roomBrowser)
        d->roomBrowser->refreshRoomCounts(categoryId);
}

// Weighs the new count against whether the row is shown: a shown row with count 3 is announced as
// changed, with 0 it is removed, and a hidden one with 3 goes to insertSubcategory(). A category
// without a row is passed over.
void CategoriesModelPrivate::onRoomCountChanged(int categoryId, int subcategoryId, int count)
{
    const QModelIndex category = q->categoryIndex(categoryId);
    if (!category.isValid())
        return;
    const QModelIndex sub = q->subcategoryIndex(category, subcategoryId);
    if (sub.isValid() && count != 0) {
        // The empty role list means that any role may have changed; data() reads the count from
        // the shared record.
        emit q->dataChanged(sub, sub, {});
    } else if (sub.isValid()) {
        auto* node = static_cast<CategoryNode*>(category.internalPointer());
        q->beginRemoveRows(category, sub.row(), sub.row());
        node->children.removeAt(sub.row());
        q->endRemoveRows();
        // Sent after endRemoveRows(), so receivers see the finished model, and by id because the
        // index no longer stands for that row.
        emit q->subcategoryRemoved(categoryId, subcategoryId);
    } else if (count != 0) {
        insertSubcategory(categoryId, subcategoryId);
    }
}

void CategoriesModelPrivate::insertSubcategory(int categoryId, int subcategoryId)
{
    const QModelIndex category = q->categoryIndex(categoryId);
    if (!category.isValid() || q->subcategoryIndex(category, subcategoryId).isValid())
        return;
    auto* node = static_cast<CategoryNode*>(category.internalPointer());
    const auto& list = node->data->subcategories;
    const auto found = std::find_if(
        list.begin(), list.end(), [subcategoryId](const auto& s) { return s && s->id == subcategoryId; });
    if (found == list.end() || !roomBrowser->adultFilter()->acceptsSubcategory(categoryId, subcategoryId))
        return;
    // The new row follows the rows already shown for the subcategories before it in the list, so it
    // can never land past the end of the rows, whatever the counts of the records say.
    int row = 0;
    // For a list A, B, C, D with A and D shown, inserting C counts A but not B and gives row 1,
    // between A and D.
    for (auto it = list.begin(); it != found; ++it) {
        const int id = (*it)->id;
        row += std::any_of(node->children.begin(), node->children.end(),
            [id](const auto& child) { return child->data->id == id; });
    }
    auto child = QSharedPointer<CategoryNode>::create();
    child->parent = node;
    child->data = *found;
    q->beginInsertRows(category, row, row);
    node->children.insert(row, child);
    q->endInsertRows();
}

// hasIndex() checks row and column against rowCount() and columnCount(), which keeps at(row) in
// range. A subcategory as parent has no rows and gives an invalid index.
QModelIndex CategoriesModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    if (parent.isValid()) {
        auto* node = static_cast<CategoryNode*>(parent.internalPointer());
        if (row >= node->children.size())
            return QModelIndex();
        return createIndex(row, column, node->children.at(row).data());
    }
    return createIndex(row, column, d->categories.at(row).data());
}

QModelIndex CategoriesModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    const auto* node = static_cast<CategoryNode*>(index.internalPointer());
    if (!node->parent)
        return QModelIndex();
    // Nodes do not store their row, so the parent's is found by comparing node addresses.
    for (int row = 0; row < d->categories.size(); ++row) {
        if (d->categories.at(row).data() == node->parent)
            return createIndex(row, 0, node->parent);
    }
    return QModelIndex();
}

int CategoriesModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return d->categories.size();
    // By the item model convention, only column 0 has children.
    if (parent.column() != 0)
        return 0;
    return static_cast<CategoryNode*>(parent.internalPointer())->children.size();
}

int CategoriesModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant CategoriesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const auto* node = static_cast<CategoryNode*>(index.internalPointer());
    const bool isSub = node->parent != nullptr;
    switch (role) {
    case Qt::DisplayRole:
    case CategoryNameRole:
        return node->data->name;
    case IsSubcategoryRole:
        return isSub;
    case RoomCountRole:
        // A category gives an invalid QVariant, not a sum over its subcategories.
        return isSub ? QVariant(node->data->roomCount) : QVariant();
    case CategoryIdRole:
        return node->data->id;
    case CategoryIsAdultRole:
        // A subcategory reports its category's flag; the flag in its own record is not read.
        return isSub ? node->parent->data->isAdult : node->data->isAdult;
    default:
        return QVariant();
    }
}

} // namespace ui::rooms::models
