/*
 * Filters a room's waiting list into the queue the member list shows. Changes of the list, of an
 * entry's restricted state and of the presentation mode all lead to refresh(), which rebuilds both
 * vectors and then emits changed(). Lookups read only the filtered vector, so a position counts
 * shown entries.
 */
#include "ui/rooms/member_list/MicQueueProxy.h"
#include "ui/rooms/member_list/MicQueueProxy_p.h"

#include "core/rooms/IMember.h"
#include "core/rooms/WaitingList.h"

#include <algorithm>

namespace ui::rooms::member_list {

using core::rooms::IMember;

MicQueueProxyPrivate::MicQueueProxyPrivate(MicQueueProxy* q, QSharedPointer<core::rooms::WaitingList> list)
    : q(q)
    , waitingList(std::move(list))
{
}

void MicQueueProxyPrivate::refresh()
{
    std::vector<QSharedPointer<IMember>> current;
    if (waitingList)
        current = waitingList->entries();
    current.erase(std::remove(current.begin(), current.end(), nullptr), current.end());
    auto holds = [](const std::vector<QSharedPointer<IMember>>& list, const IMember* m) {
        return std::any_of(list.begin(), list.end(), [m](const auto& e) { return e.data() == m; });
    };
    for (const auto& entry : current) {
        // The second test gives an entry that is listed twice only one watch.
        if (!holds(allEntries, entry.data()) && !restrictionWatches.contains(entry.data()))
            restrictionWatches.insert(entry.data(),
                connect(entry.data(), &IMember::restrictedChanged, this, [this] { refresh(); }));
    }
    // Runs while allEntries still holds the old shared pointers, so the entries being unwatched
    // are alive.
    for (const auto& entry : allEntries) {
        if (!holds(current, entry.data()))
            QObject::disconnect(restrictionWatches.take(entry.data()));
    }
    allEntries = std::move(current);
    shownEntries = allEntries;
    // With A and C restricted and B not, the queue A, B, C shows as A, C, and C moves from
    // position 3 to 2.
    if (presentationMode)
        shownEntries.erase(std::remove_if(shownEntries.begin(), shownEntries.end(),
                               [](const auto& m) { return !m->isRestricted(); }),
            shownEntries.end());
    emit q->changed();
}

MicQueueProxy::MicQueueProxy(QSharedPointer<core::rooms::WaitingList> waitingList, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MicQueueProxyPrivate>(this, std::move(waitingList)))
{
    if (d->waitingList)
        connect(d->waitingList.data(), &core::rooms::WaitingList::changed, d.get(), [this] { d->refresh(); });
    // A list built for a room whose queue is already filled shows that queue at once.
    d->refresh();
}

MicQueueProxy::~MicQueueProxy() = default;

bool MicQueueProxy::contains(int userId) const
{
    return position(userId).has_value();
}

// Gives nullopt for a user who is waiting but filtered out, as for one who is not waiting at all.
std::optional<int> MicQueueProxy::position(int userId) const
{
    for (std::size_t i = 0; i < d->shownEntries.size(); ++i)
        if (d->shownEntries[i]->uid() == userId)
            return int(i) + 1;
    return std::nullopt;
}

std::vector<QSharedPointer<IMember>> MicQueueProxy::entries() const
{
    return d->shownEntries;
}

void MicQueueProxy::setPresentationMode(bool on)
{
    if (d->presentationMode == on)
        return;
    d->presentationMode = on;
    d->refresh();
}

bool MicQueueProxy::isPresentationMode() const
{
    return d->presentationMode;
}

} // namespace ui::rooms::member_list
