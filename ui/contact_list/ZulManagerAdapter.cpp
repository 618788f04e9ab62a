/*
 * Keeps three sets of user ids in step with the contact manager and announces what enters or
 * leaves them. Ids come in through onZulsAdded(), which also subscribes to the contact's change
 * signals; later changes pass through onZulChanged() to applyChanges(), either at once or gathered
 * in heldChanges during sign-in. Each set is updated before its signal goes out, so a slot that
 * reads the adapter already sees the new membership. The recent set is independent of the other
 * two, so one user can be both recent and online.
 */
#include "ui/contact_list/ZulManagerAdapter.h"
#include "ui/contact_list/ZulManagerAdapter_p.h"

#include "core/IZul.h"
#include "core/managers/ZulManager.h"

#include <QTimer>

#include <utility>

namespace ui::contact_list {

namespace {

// Status 0 counts as offline and every other value as online. A user for whom isZul() is false
// fails both tests, so it belongs to neither section but can still be recent.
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
    // The deleter never deletes the object; it holds a copy of the shared_ptr and releases that
    // instead. Each call builds a separate QSharedPointer count over the same object, and the
    // object lives at least until the last of them is gone.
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
        // A user can be reported more than once, for instance by the initial fill and again by
        // buddiesAdded. The unique connection keeps one change from being handled twice, and it
        // works only with member function slots, not with lambdas.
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
    // remove() returns true only if the id was in the set, so sections that did not hold the user
    // stay silent.
    if (recent.remove(userId))
        emit q->recentUsersRemoved(one);
    if (online.remove(userId))
        emit q->onlineUsersRemoved(one);
    if (offline.remove(userId))
        emit q->offlineUsersRemoved(one);
}

void ZulManagerAdapterPrivate::onZulChanged(int userId)
{
    // The sign-in's starting states are a burst of one change per contact: taken together, on the
    // next turn or when the burst ends, each section changes once instead of once per contact.
    if (zulManager->receivesSignInStates()) {
        // The set folds repeated changes of one contact into a single entry; the state is read
        // later, in applyChanges(), so only the latest one counts.
        heldChanges.insert(userId);
        if (!heldChangesScheduled) {
            heldChangesScheduled = true;
            QTimer::singleShot(0, this, &ZulManagerAdapterPrivate::applyHeldChanges);
        }
        return;
    }
    applyChanges({ userId });
}

void ZulManagerAdapterPrivate::applyHeldChanges()
{
    // Runs from the timer or from signInStatesEnded, whichever comes first; the later call finds
    // the set empty and does nothing.
    heldChangesScheduled = false;
    // The member is emptied before any signal is sent, so a change that a slot triggers meanwhile
    // lands in a fresh set and is not lost.
    if (!heldChanges.isEmpty())
        applyChanges(std::exchange(heldChanges, {}));
}

// Compares each contact's present state with the stored sets and collects only the differences.
// With user 7 in online and its status now 0, 7 goes into removeOnline and addOffline, giving
// onlineUsersRemoved and then offlineUsersAdded. In the other direction onlineUsersAdded comes
// before offlineUsersRemoved, so for a moment 7 is in both sets.
void ZulManagerAdapterPrivate::applyChanges(const QSet<int>& userIds)
{
    // Every decision is taken before any set changes.
    QSet<brevont::domain::UserId> addRecent, removeRecent, addOnline, removeOnline, addOffline, removeOffline;
    for (const int userId : userIds) {
        const auto zul = sharedZul(zulManager->findZul(userId));
        // A held contact may have left the manager before the batch is applied; there is then no
        // state to compare, and onZulRemoved() deals with its memberships.
        if (!zul)
            continue;
        const brevont::domain::UserId id = zul->userId();
        const bool isRecent = zul->isRecent();
        const bool isOnline = isOnlineZul(*zul);
        const bool isOffline = isOfflineZul(*zul);
        if (isRecent && !recent.contains(id))
            addRecent.insert(id);
        if (!isRecent && recent.contains(id))
            removeRecent.insert(id);
        if (isOnline && !online.contains(id))
            addOnline.insert(id);
        if (!isOnline && online.contains(id))
            removeOnline.insert(id);
        if (isOffline && !offline.contains(id))
            addOffline.insert(id);
        if (!isOffline && offline.contains(id))
            removeOffline.insert(id);
    }
    if (!addRecent.isEmpty()) {
        recent.unite(addRecent);
        emit q->recentUsersAdded(addRecent);
    }
    if (!removeRecent.isEmpty()) {
        recent.subtract(removeRecent);
        emit q->recentUsersRemoved(removeRecent);
    }
    if (!addOnline.isEmpty()) {
        online.unite(addOnline);
        emit q->onlineUsersAdded(addOnline);
    }
    if (!removeOnline.isEmpty()) {
        online.subtract(removeOnline);
        emit q->onlineUsersRemoved(removeOnline);
    }
    if (!addOffline.isEmpty()) {
        offline.unite(addOffline);
        emit q->offlineUsersAdded(addOffline);
    }
    if (!removeOffline.isEmpty()) {
        offline.subtract(removeOffline);
        emit q->offlineUsersRemoved(removeOffline);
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
    connect(zulManager, &core::managers::ZulManager::signInStatesEnded, d.get(),
        &ZulManagerAdapterPrivate::applyHeldChanges);
    // Signals sent during this fill reach no listener, since nobody can have connected to the
    // adapter yet. Its users have to read the three sets once after construction and follow the
    // signals from there.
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
    // The adapter can exist without a manager. The private slots need no such test, because they
    // are connected only when there is one.
    if (!d->zulManager)
        return {};
    return sharedZul(d->zulManager->findZul(userId));
}

} // namespace ui::contact_list
