/*
 * Keeps the set of users found by a directory search and turns the manager's events into added and
 * removed signals. While the search is active, text changes restart a single-shot timer whose
 * timeout runs the search; searchInDirectory searches at once and makes it active. Results do not
 * come back from the search call: they arrive as buddies whose isSearchResult() is true, or
 * through a later role change. Emptying the text ends the active state until searchInDirectory is
 * called again.
 */
#include "ui/contact_list/ContactListGlobalSearch.h"
#include "ui/contact_list/ContactListGlobalSearch_p.h"

#include "core/IZul.h"
#include "core/managers/ZulManager.h"

#include <QDebug>

namespace ui::contact_list {

namespace {

constexpr int searchDelayMs = 1000;

} // namespace

void ContactListGlobalSearchPrivate::onSearchTimeout()
{
    if (!searchText.isEmpty() && zulManager)
        zulManager->search(searchText);
}

void ContactListGlobalSearchPrivate::onZulsAdded(const QVector<qint32>& buddies)
{
    QSet<brevont::domain::UserId> batch;
    for (const qint32 id : buddies) {
        const auto zul = zulManager->findZul(id);
        if (!zul)
            continue;
        if (zul->isSearchResult())
            batch.insert(id);
        // Watched whether a result or not, since a role change can make the user one later. The
        // unique connection keeps a user reported twice from being handled twice.
        connect(zul.data(), &core::IZul::roleChanged, this, &ContactListGlobalSearchPrivate::onZulRoleChanged,
            Qt::UniqueConnection);
    }
    if (batch.isEmpty())
        return;
    results.unite(batch);
    emit q->globalSearchResultsAdded(batch);
}

void ContactListGlobalSearchPrivate::onZulRemoved(int userId)
{
    // remove() is false for a user who was not a result, so ordinary removals are not announced.
    if (!results.remove(userId))
        return;
    emit q->globalSearchResultsRemoved({ userId });
}

void ContactListGlobalSearchPrivate::onZulRoleChanged(int userId)
{
    const auto zul = zulManager->findZul(userId);
    if (!zul)
        return;
    // Signals only a real change: a new role that leaves the user's place in the results as it was
    // emits nothing.
    if (zul->isSearchResult() && !results.contains(userId)) {
        results.insert(userId);
        emit q->globalSearchResultsAdded({ userId });
    } else if (!zul->isSearchResult() && results.remove(userId)) {
        emit q->globalSearchResultsRemoved({ userId });
    }
}

ContactListGlobalSearch::ContactListGlobalSearch(core::managers::ZulManager* zulManager)
    : d(std::make_unique<ContactListGlobalSearchPrivate>(this))
{
    d->zulManager = zulManager;
    // Under the search object, so that what waits to be searched can be seen from outside.
    d->timer.setParent(this);
    d->timer.setObjectName(QStringLiteral("directorySearchDelay"));
    d->timer.setInterval(searchDelayMs);
    d->timer.setSingleShot(true);
    connect(&d->timer, &QTimer::timeout, d.get(), &ContactListGlobalSearchPrivate::onSearchTimeout);
    if (!zulManager)
        return;
    connect(zulManager, &core::managers::ZulManager::buddiesAdded, d.get(),
        &ContactListGlobalSearchPrivate::onZulsAdded);
    connect(zulManager, &core::managers::ZulManager::buddyRemoved, d.get(),
        &ContactListGlobalSearchPrivate::onZulRemoved);
    connect(zulManager, &core::managers::ZulManager::searchFinished, this,
        &ContactListGlobalSearch::searchInBrevontDirectoryFinished);
    // A failure also ends in the finished signal, so whoever began waiting at the started signal
    // is released.
    connect(zulManager, &core::managers::ZulManager::searchFailed, this, [this] {
        qWarning().noquote() << "[ContactList] directory search failed";
        emit searchInBrevontDirectoryFinished();
    });
}

// d, with the timer in it, goes before the QObject base does, so the timer has left its parent's
// child list before the children are deleted.
ContactListGlobalSearch::~ContactListGlobalSearch() = default;

void ContactListGlobalSearch::setSearchText(const QString& text)
{
    if (text == d->searchText)
        return;
    d->searchText = text;
    if (!d->active)
        return;
    if (d->zulManager)
        d->zulManager->clearSearchResults();
    if (!text.isEmpty()) {
        // Restarts a running timer: texts set at 0, 400 and 700 ms lead to one search, at 1700 ms.
        d->timer.start();
        return;
    }
    d->active = false;
    d->timer.stop();
}

void ContactListGlobalSearch::searchInDirectory()
{
    emit searchInBrevontDirectoryStarted();
    d->active = true;
    if (!d->searchText.isEmpty() && d->zulManager)
        d->zulManager->search(d->searchText);
}

bool ContactListGlobalSearch::isActive() const
{
    return d->active;
}

QSet<brevont::domain::UserId> ContactListGlobalSearch::results() const
{
    return d->results;
}

} // namespace ui::contact_list
