/*
 * Keeps a room's queue as a vector that is sorted by request time after each insertion or update,
 * so a place in the queue is just the index plus one. Users are told apart by uid. Changes are
 * reported through changed(), and lookups read the vector as it stands.
 */
#include "core/rooms/WaitingListImpl.h"
#include "core/rooms/WaitingListImpl_p.h"

#include "core/rooms/IMember.h"

#include <algorithm>

namespace core::rooms {

WaitingListImpl::WaitingListImpl()
    : d(std::make_unique<WaitingListImplPrivate>(this))
{
}

WaitingListImpl::~WaitingListImpl() = default;

bool WaitingListImpl::isEmpty() const
{
    return d->entries.empty();
}

bool WaitingListImpl::contains(int userId) const
{
    return position(userId) != -1;
}

int WaitingListImpl::position(int userId) const
{
    for (std::size_t i = 0; i < d->entries.size(); ++i) {
        if (d->entries[i].member->uid() == userId)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

std::vector<QSharedPointer<IMember>> WaitingListImpl::entries() const
{
    std::vector<QSharedPointer<IMember>> members;
    members.reserve(d->entries.size());
    for (const auto& e : d->entries)
        members.push_back(e.member);
    return members;
}

void WaitingListImpl::addOrUpdate(const QSharedPointer<IMember>& member, qint64 requestTime)
{
    auto it = std::find_if(d->entries.begin(), d->entries.end(),
        [&](const WaitingListImplPrivate::Entry& e) { return e.member->uid() == member->uid(); });
    // A known user keeps the one entry and gets only a new time, so no uid is queued twice.
    if (it == d->entries.end())
        d->entries.push_back({ member, requestTime });
    else
        it->requestTime = requestTime;
    // The sort is stable, so equal times keep their order. With A at 100, B at 200 and C at 200,
    // moving A to 300 gives B, C, A.
    std::stable_sort(d->entries.begin(), d->entries.end(),
        [](const WaitingListImplPrivate::Entry& a, const WaitingListImplPrivate::Entry& b) {
            return a.requestTime < b.requestTime;
        });
    emit changed();
}

void WaitingListImpl::remove(int userId)
{
    const auto before = d->entries.size();
    d->entries.erase(std::remove_if(d->entries.begin(), d->entries.end(),
                         [&](const WaitingListImplPrivate::Entry& e) { return e.member->uid() == userId; }),
        d->entries.end());
    // An unknown user changes nothing, so no signal goes out; clear() signals even for an empty
    // queue.
    if (d->entries.size() != before)
        emit changed();
}

void WaitingListImpl::clear()
{
    d->entries.clear();
    emit changed();
}

} // namespace core::rooms
