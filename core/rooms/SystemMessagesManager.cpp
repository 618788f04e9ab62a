/*
 * Remembers which chat message stands for which notice and asks for its removal when the notice
 * ends or the filter no longer shows it. trackMessage fills the map, removeMessage takes out one
 * key, and a filter change runs all keys through isShown. Both ways out report the ids through
 * messagesRemoveRequested.
 */
#include "core/rooms/SystemMessagesManager.h"
#include "core/rooms/SystemMessagesManager_p.h"

#include "core/rooms/SystemMessagesFilter.h"

namespace core::rooms {

SystemMessagesManagerPrivate::SystemMessagesManagerPrivate(
    SystemMessagesManager* q, SystemMessagesFilter* noticeFilter)
    : q(q)
    , filter(noticeFilter)
{
    if (filter)
        connect(filter.data(), &SystemMessagesFilter::filterChanged, this, [this] { onFilterChanged(); });
}

void SystemMessagesManagerPrivate::onFilterChanged()
{
    if (!filter)
        return;
    std::vector<brevont::domain::ClientMessageId> withdrawn;
    // A copy of the keys, since take changes the map during the loop. Keys sort by notice type, so
    // the ids come out grouped by type.
    const auto keys = notices.keys();
    for (const SystemMessagesManager::NoticeKey& key : keys) {
        if (filter->isShown(key.noticeType))
            continue;
        withdrawn.push_back(notices.take(key));
    }
    if (!withdrawn.empty())
        emit q->messagesRemoveRequested(withdrawn);
}

SystemMessagesManager::SystemMessagesManager(SystemMessagesFilter* filter, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<SystemMessagesManagerPrivate>(this, filter))
{
    qRegisterMetaType<std::vector<brevont::domain::ClientMessageId>>();
}

SystemMessagesManager::~SystemMessagesManager() = default;

void SystemMessagesManager::trackMessage(const NoticeKey& key, brevont::domain::ClientMessageId id)
{
    // QMap::insert would replace the id already stored, so a known key is skipped.
    if (!d->notices.contains(key))
        d->notices.insert(key, id);
}

bool SystemMessagesManager::hasMessage(const NoticeKey& key) const
{
    return d->notices.contains(key);
}

void SystemMessagesManager::removeMessage(const NoticeKey& key)
{
    const auto it = d->notices.constFind(key);
    if (it == d->notices.constEnd())
        return;
    emit messagesRemoveRequested({ it.value() });
    // Removed by key, not by iterator, because a slot may have changed the map during the signal.
    d->notices.remove(key);
}

} // namespace core::rooms
