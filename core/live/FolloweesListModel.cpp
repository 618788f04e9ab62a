/*
 * Keeps a sorted copy of the manager's followees and reports changes by row index. The manager's
 * signals drive the private object's slots, but additions and removals are ignored until load()
 * has taken the full list. A view applies the signals one by one, so each index has to fit the
 * rows the view holds at that moment.
 */
#include "core/live/FolloweesListModel.h"

#include "core/live/FolloweesListModel_p.h"
#include "core/live/Manager.h"

#include <QSet>

#include <algorithm>

namespace core::live {

FolloweesListModelPrivate::FolloweesListModelPrivate(FolloweesListModel* q)
    : q(q)
{
}

void FolloweesListModelPrivate::sortRows()
{
    // Stable, so that rows equal but for case never swap behind a mirroring view's back.
    std::stable_sort(rows.begin(), rows.end(), [](const Followee& a, const Followee& b) {
        return a.nickname.compare(b.nickname, Qt::CaseInsensitive) < 0;
    });
}

void FolloweesListModelPrivate::onFolloweesAdded(const QVector<Followee>& batch)
{
    if (!loaded)
        return;
    QSet<int> added;
    for (const auto& followee : batch) {
        // A second entry for the same user in one batch overwrites the row in place. The row has
        // not been announced yet, so the view only hears of the last version.
        if (added.contains(followee.userId)) {
            for (auto& row : rows) {
                if (row.userId == followee.userId)
                    row = followee;
            }
            continue;
        }
        // A followee reported again replaces its row instead of doubling it.
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].userId == followee.userId) {
                // Rows added earlier in this batch stand behind the old ones, so i is still the
                // index the view knows, though it has not been told of the new rows.
                const auto removed = rows.takeAt(i);
                emit q->itemRemoved(i, removed);
                break;
            }
        }
        rows.append(followee);
        added.insert(followee.userId);
    }
    sortRows();
    // Going upwards keeps each index right on arrival: if A and C join B, a view holding B gets A
    // at 0 and then C at 2.
    for (int i = 0; i < rows.size(); ++i) {
        if (added.contains(rows[i].userId))
            emit q->itemsInserted(i, { rows[i] });
    }
}

void FolloweesListModelPrivate::onFolloweeRemoved(int userId)
{
    if (!loaded)
        return;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].userId == userId) {
            const auto removed = rows.takeAt(i);
            emit q->itemRemoved(i, removed);
            return;
        }
    }
}

void FolloweesListModelPrivate::onFolloweesCleared()
{
    // The loaded flag stays set, so later additions are still taken. On a first load() there are
    // no rows and no signal goes out.
    if (rows.isEmpty())
        return;
    rows.clear();
    emit q->cleared();
}

void FolloweesListModelPrivate::onNotificationsChanged(const QVector<Followee>& changed)
{
    // Before load() there are no rows, so nothing happens here. Only the flag is copied; the
    // nickname stays, and with it the sort order.
    for (int i = 0; i < rows.size(); ++i) {
        for (const auto& followee : changed) {
            if (followee.userId != rows[i].userId)
                continue;
            rows[i].notificationsEnabled = followee.notificationsEnabled;
            emit q->itemChanged(i, rows[i]);
        }
    }
}

FolloweesListModel::FolloweesListModel(Manager* manager, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<FolloweesListModelPrivate>(this))
{
    d->manager = manager;
    auto* p = d.get();
    connect(manager, &Manager::followeesAdded, p, &FolloweesListModelPrivate::onFolloweesAdded);
    connect(manager, &Manager::followeeRemoved, p, &FolloweesListModelPrivate::onFolloweeRemoved);
    connect(manager, &Manager::followeesCleared, p, &FolloweesListModelPrivate::onFolloweesCleared);
    connect(manager, &Manager::notificationsChanged, p, &FolloweesListModelPrivate::onNotificationsChanged);
}

FolloweesListModel::~FolloweesListModel() = default;

void FolloweesListModel::load()
{
    // Clearing first makes a view drop its old rows before the whole list arrives at index 0, so
    // loading again does not double them. The insert signal is sent even when the list is empty.
    d->onFolloweesCleared();
    d->loaded = true;
    d->rows = d->manager->followees();
    d->sortRows();
    emit itemsInserted(0, d->rows);
}

QVector<Followee> FolloweesListModel::items() const
{
    return d->rows;
}

Followee FolloweesListModel::item(int index) const
{
    if (index < 0 || index >= d->rows.size())
        return {};
    return d->rows.at(index);
}

} // namespace core::live
