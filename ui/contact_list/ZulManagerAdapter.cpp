#include "ui/contact_list/ZulManagerAdapter.h"
#include "ui/contact_list/ZulManagerAdapter_p.h"

#include "core/IZul.h"
#include "core/managers/ZulManager.h"

namespace ui::contact_list {

namespace {

bool isOnlineZul(const core::IZul& zul)
{
    return zul.isZul() && static_cast<int>(zul.status()) != 0;
}

bool isOfflineZul(const core::IZul& zul)
{
    return zul.isZul() && static_cast<int>(zul.status()) == 0;
}

} // namespace

QSharedPointer<core::IZul> sharedZul(const std::shared_ptr<core::IZul>& zul)
{
    if (!zul)
        return {};
    return QSharedPointer<core::IZul>(zul.get(), [keep = zul](core::IZul*) mutable { keep.reset(); });
}

ZulManagerAdapterPrivate::ZulManagerAdapterPrivate(ZulManagerAdapter* q, core::managers::ZulManager* manager)
    : q(q)
    , zulManager(manager)
{
}

void ZulManagerAdapterPrivate::fillFromManager()
{
    QVector<qint32> ids;
    for (const auto& zul : zulManager->users())
        ids.append(zul->userId());
    onZulsAdded(ids);
}

void ZulManagerAdapterPrivate::onZulsAdded(const QVector<qint32>& buddies)
{
    QSet<brevont::domain::UserId> addedRecent;
    QSet<brevont::domain::UserId> addedOnline;
    QSet<brevont::domain::UserId> addedOffline;
    for (const qint32 id : buddies) {
        const auto zul = sharedZul(zulManager->findZul(id));
        if (!zul)
            continue;
        if (zul->isRecent())
            addedRecent.insert(id);
        if (isOnlineZul(*zul))
            addedOnline.insert(id);
        else if (isOfflineZul(*zul))
            addedOffline.insert(id);
        connect(zul.data(), &core::IZul::changed, this, &ZulManagerAdapterPrivate::onZulChanged,
            Qt::UniqueConnection);
        connect(zul.data(), &core::IZul::roleChanged, this, &ZulManagerAdapterPrivate::onZulChanged,
            Qt::UniqueConnection);
    }
    if (!addedRecent.isEmpty()) {
        recent.unite(addedRecent);
        emit q->recentUsersAdded(addedRecent);
    }
    if (!addedOnline.isEmpty()) {
        online.unite(addedOnline);
        emit q->onlineUsersAdded(addedOnline);
    }
    if (!addedOffline.isEmpty()) {
        offline.unite(addedOffline);
        emit q->offlineUsersAdded(addedOffline);
    }
}

void ZulManagerAdapterPrivate::onZulRemoved(int userId)
{
    const QSet<brevont::domain::UserId> one { userId };
    if (recent.remove(userId))
        emit q->recentUsersRemoved(one);
    if (online.remove(userId))
        emit q->onlineUsersRemoved(one);
    if (offline.remove(userId))
        emit q->offlineUsersRemoved(one);
}

void ZulManagerAdapterPrivate::onZulChanged(int userId)
{
    const auto zul = sharedZul(zulManager->findZul(userId));
    if (!zul)
        return;
    const brevont::domain::UserId id = zul->userId();
    const bool isRecent = zul->isRecent();
    const bool isOnline = isOnlineZul(*zul);
    const bool isOffline = isOfflineZul(*zul);
    const bool addRecent = isRecent && !recent.contains(id);
    const bool removeRecent = !isRecent && recent.contains(id);
    const bool addOnline = isOnline && !online.contains(id);
    const bool removeOnline = !isOnline && online.contains(id);
    const bool addOffline = isOffline && !offline.contains(id);
    const bool removeOffline = !isOffline && offline.contains(id);
    const QSet<brevont::domain::UserId> one { id };
    if (addRecent) {
        recent.insert(id);
        emit q->recentUsersAdded(one);
    }
    if (removeRecent) {
        recent.remove(id);
        emit q->recentUsersRemoved(one);
    }
    if (addOnline) {
        online.insert(id);
        emit q->onlineUsersAdded(one);
    }
    if (removeOnline) {
        online.remove(id);
        emit q->onlineUsersRemoved(one);
    }
    if (addOffline) {
        offline.insert(id);
        emit q->offlineUsersAdded(one);
    }
    if (removeOffline) {
        offline.remove(id);
        emit q->offlineUsersRemoved(one);
    }
}

ZulManagerAdapter::ZulManagerAdapter(core::managers::ZulManager* zulManager)
    : d(std::make_unique<ZulManagerAdapterPrivate>(this, zulManager))
{
    // Without a contact manager (a window shown before the core exists) the sets stay empty.
    if (!zulManager)
        return;
    connect(zulManager, &core::managers::ZulManager::buddiesAdded, d.get(),
        &ZulManagerAdapterPrivate::onZulsAdded);
    connect(zulManager, &core::managers::ZulManager::buddyRemoved, d.get(),
        &ZulManagerAdapterPrivate::onZulRemoved);
    d->fillFromManager();
}

ZulManagerAdapter::~ZulManagerAdapter() = default;

QSet<brevont::domain::UserId> ZulManagerAdapter::recentUsers() const
{
    return d->recent;
}

QSet<brevont::domain::UserId> ZulManagerAdapter::onlineUsers() const
{
    return d->online;
}

QSet<brevont::domain::UserId> ZulManagerAdapter::offlineUsers() const
{
    return d->offline;
}

QSharedPointer<core::IZul> ZulManagerAdapter::zul(brevont::domain::UserId userId) const
{
    if (!d->zulManager)
        return {};
    return sharedZul(d->zulManager->findZul(userId));
}

} // namespace ui::contact_list
