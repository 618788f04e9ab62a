/*
 * Keeps the ignored user ids in an ordered in-memory set and reports single changes to it. add()
 * and remove() emit only when the set really changed, and those signals drive notifyWatchers(),
 * which tells the watchers registered under that id. Bulk changes through load() and clear() emit
 * nothing, so watchers do not hear of them.
 */
#include "core/rooms/IgnoreList.h"

#include "core/rooms/IgnoreList_p.h"
#include "domain/gateway/GatewayMetaTypes.h"
#include "domain/settings/SettingsRepository.h"

namespace core::rooms {

IgnoreList::IgnoreList(std::shared_ptr<brevont::domain::SettingsRepository> settings)
    : QObject(nullptr)
    , d(std::make_unique<IgnoreListPrivate>(this, std::move(settings)))
{
    // The signals carry the user id under its domain name, also across queued connections.
    brevont::domain::registerGatewayMetaTypes();
}

IgnoreList::~IgnoreList() = default;

void IgnoreList::add(brevont::domain::UserId userId)
{
    if (!d->ignored.insert(userId).second)
        return;
    emit userIgnored(userId);
}

void IgnoreList::remove(brevont::domain::UserId userId)
{
    if (d->ignored.erase(userId) == 0)
        return;
    emit userUnignored(userId);
}

bool IgnoreList::contains(brevont::domain::UserId userId) const
{
    return d->ignored.count(userId) > 0;
}

std::set<int> IgnoreList::ignoredUsers() const
{
    return d->ignored;
}

void IgnoreList::load()
{
    // Cleared before the settings are tested: without settings the set ends up empty instead of
    // keeping earlier ids.
    d->ignored.clear();
    if (!d->settings)
        return;
    for (int userId : d->settings->ignoredUsers())
        d->ignored.insert(userId);
}

void IgnoreList::save()
{
    if (d->settings)
        d->settings->setIgnoredUsers(std::vector<int>(d->ignored.begin(), d->ignored.end()));
}

void IgnoreList::clear()
{
    d->ignored.clear();
}

void IgnoreList::addWatcher(brevont::domain::UserId userId, Watcher* watcher)
{
    if (!watcher)
        return;
    // Connected once, with the first watcher; a second pair of connections would tell every
    // watcher twice.
    if (!d->watchersConnected) {
        d->watchersConnected = true;
        connect(this, &IgnoreList::userIgnored, d.get(), [this](int uid) { d->notifyWatchers(uid, true); });
        connect(
            this, &IgnoreList::userUnignored, d.get(), [this](int uid) { d->notifyWatchers(uid, false); });
    }
    d->watchers.insert(userId, watcher);
}

void IgnoreList::removeWatcher(brevont::domain::UserId userId, Watcher* watcher)
{
    d->watchers.remove(userId, watcher);
}

void IgnoreListPrivate::notifyWatchers(int userId, bool isIgnored)
{
    // A watcher may remove others (or itself) while it is told.
    const QList<IgnoreList::Watcher*> snapshot = watchers.values(userId);
    // The list is a copy, so removals cannot upset the loop. The contains() test skips a watcher
    // removed since the copy was made, whose pointer may already be dangling.
    for (IgnoreList::Watcher* w : snapshot) {
        if (watchers.contains(userId, w))
            w->ignoredStateChanged(userId, isIgnored);
    }
}

} // namespace core::rooms
