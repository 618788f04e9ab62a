/*
 * Keeps two process-wide lists for videos a grid could not place: weak references to marked
 * viewers, and pairs of room and user that wait for a cell. Waiting entries stay in arrival order.
 * A change to them is announced through the one GridPlaceWaiters object after the list is updated,
 * so a receiver that reads it back sees the new state.
 */
#include "ui/video/GridOverflow.h"

#include "core/video/Viewer.h"

#include <algorithm>
#include <vector>

namespace ui::video {

namespace {

std::vector<std::weak_ptr<core::video::Viewer>>& marked()
{
    static std::vector<std::weak_ptr<core::video::Viewer>> overflow;
    return overflow;
}

struct Waiting
{
    core::rooms::Id roomId;
    int userId;
};

QVector<Waiting>& waiting()
{
    static QVector<Waiting> users;
    return users;
}

} // namespace

GridPlaceWaiters* GridPlaceWaiters::instance()
{
    static GridPlaceWaiters waiters;
    return &waiters;
}

void waitForGridPlace(const core::rooms::Id& roomId, int userId)
{
    // A repeated request keeps the place of the first one and announces nothing.
    for (const Waiting& one : qAsConst(waiting())) {
        if (one.userId == userId && one.roomId == roomId)
            return;
    }
    waiting().append({ roomId, userId });
    emit GridPlaceWaiters::instance()->changed(roomId);
}

QVector<int> usersWaitingForGridPlace(const core::rooms::Id& roomId)
{
    QVector<int> users;
    for (const Waiting& one : qAsConst(waiting())) {
        if (one.roomId == roomId)
            users.append(one.userId);
    }
    return users;
}

QVector<int> takeWaitingForGridPlace(const core::rooms::Id& roomId, const QVector<int>& candidates)
{
    QVector<int> taken;
    auto& all = waiting();
    // A user named twice in the candidates is taken once, as the first match is erased before the
    // next search.
    for (int userId : candidates) {
        const auto found = std::find_if(all.begin(), all.end(),
            [&](const Waiting& one) { return one.userId == userId && one.roomId == roomId; });
        if (found != all.end()) {
            all.erase(found);
            taken.append(userId);
        }
    }
    if (!taken.isEmpty())
        emit GridPlaceWaiters::instance()->changed(roomId);
    return taken;
}

void forgetWaitingForGridPlace(const core::rooms::Id& roomId)
{
    auto& all = waiting();
    const auto gone
        = std::remove_if(all.begin(), all.end(), [&](const Waiting& one) { return one.roomId == roomId; });
    if (gone == all.end())
        return;
    all.erase(gone, all.end());
    emit GridPlaceWaiters::instance()->changed(roomId);
}

void markGridOverflow(const std::shared_ptr<core::video::Viewer>& viewer)
{
    auto& overflow = marked();
    // Purging here keeps the list from filling up with viewers that ended without being taken.
    overflow.erase(std::remove_if(overflow.begin(), overflow.end(), [](const auto& weak) { return weak.expired(); }),
        overflow.end());
    if (viewer)
        overflow.push_back(viewer);
}

bool takeGridOverflow(const std::shared_ptr<core::video::Viewer>& viewer)
{
    auto& overflow = marked();
    // An expired reference locks to null, so without the test of `viewer` a null argument would
    // match it.
    const auto found = std::find_if(overflow.begin(), overflow.end(),
        [&viewer](const auto& weak) { return viewer && weak.lock() == viewer; });
    if (found == overflow.end())
        return false;
    overflow.erase(found);
    return true;
}

} // namespace ui::video
