/*
 * Keeps the signed-in user's sticker packs in step with the list of owned pack ids. A sign-in or a
 * user info reload runs reload(), which compares the names, requests new packs from the manager
 * and drops those no longer owned. Each answer reaches packReady(), which takes over the pack and
 * announces the additions once no reply is pending. Signing out clears it all, and answers that
 * come later are ignored.
 */
#include "core/emote/StickersStorage.h"

#include "core/emote/Sticker.h"
#include "core/emote/StickerManager.h"
#include "core/emote/StickerManifest.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"

namespace core::emote {

// With held [a, b] and owned [b, c] the result is c added, a removed, b kept.
QList<PackChange> diffPackNames(const QStringList& held, const QStringList& owned)
{
    QList<PackChange> changes;
    for (const QString& name : owned) {
        if (!held.contains(name))
            changes.append({ name, PackChangeKind::Added });
    }
    for (const QString& name : held)
        changes.append({ name, owned.contains(name) ? PackChangeKind::Kept : PackChangeKind::Removed });
    return changes;
}

class StickersStoragePrivate : public QObject
{
public:
    StickersStoragePrivate(StickersStorage* q, brevont::domain::SettingsRepository* settings,
        StickerManager* stickerManager, MyUserInfo* myUserInfo)
        : q(q)
        , settings(settings)
        , stickerManager(stickerManager)
        , myUserInfo(myUserInfo)
    {
    }

    void reload();
    void packReady(StickerManager::PackReply* reply);
    void signedOut();
    int readCount() const { return settings ? settings->readStickerPacksCount() : -1; }

    StickersStorage* q;
    brevont::domain::SettingsRepository* settings;
    StickerManager* stickerManager;
    MyUserInfo* myUserInfo;
    // Owned names as of the last reload. A name is listed before its pack arrives, so another
    // reload in the meantime sees it as kept and does not request it twice.
    QStringList packNames;
    // Packs that have arrived; each is a child of this object and is deleted with it.
    QList<StickerPack*> heldPacks;
    // The packs in heldPacks that stickerPacksAdded has not announced yet.
    QList<StickerPack*> addedPacks;
    // Replies still awaited. packReady() ignores a reply that is not in this list.
    QList<StickerManager::PackReply*> pendingReplies;
};

void StickersStoragePrivate::reload()
{
    const QStringList owned = myUserInfo ? myUserInfo->stickerPackIds() : QStringList();
    const QList<PackChange> changes = diffPackNames(packNames, owned);
    // Rebuilt below in the order of the changes: held [a, b] and owned [b, c] end as [c, b], new
    // names first.
    packNames.clear();
    // -1 means no count is stored yet. Storing the current size makes the packs owned at that
    // moment count as read.
    if (settings && settings->readStickerPacksCount() == -1)
        settings->setReadStickerPacksCount(owned.size());
    QList<QString> removed;
    for (const PackChange& change : changes) {
        packNames.append(change.packName);
        if (change.kind == PackChangeKind::Added) {
            if (!stickerManager)
                continue;
            StickerManager::PackReply* reply = stickerManager->requestStickerPack(change.packName);
            pendingReplies.append(reply);
            connect(reply, &duzi::base::BaseReply::ready, this, [this, reply] { packReady(reply); });
        } else if (change.kind == PackChangeKind::Removed) {
            packNames.removeAll(change.packName);
            const auto held = std::find_if(heldPacks.begin(), heldPacks.end(),
                [&change](const StickerPack* pack) { return pack->packName() == change.packName; });
            if (held == heldPacks.end())
                continue;
            StickerPack* pack = *held;
            removed.append(pack->packName());
            heldPacks.erase(held);
            // A pack can be dropped before its batch is announced; left in this list, it would
            // reach stickerPacksAdded as a dangling pointer.
            addedPacks.erase(std::remove_if(addedPacks.begin(), addedPacks.end(),
                                 [&change](const StickerPack* p) { return p->packName() == change.packName; }),
                addedPacks.end());
            pack->setParent(nullptr);
            // Deletion waits for the event loop, so the pack still exists while directly connected
            // receivers handle stickerPacksRemoved below.
            pack->deleteLater();
        }
    }
    // Names only packs that had arrived; a pack dropped while its reply was pending is not
    // reported.
    if (!removed.isEmpty())
        emit q->stickerPacksRemoved(removed);
}

void StickersStoragePrivate::packReady(StickerManager::PackReply* reply)
{
    if (!pendingReplies.removeOne(reply))
        return;
    StickerPack* pack = reply->hasValue() ? reply->value() : nullptr;
    // The name may have left the list while the request ran. Such a pack is not adopted and stays
    // with its reply.
    if (pack && packNames.contains(pack->packName())) {
        // The pack comes as a child of the reply and would be deleted with it, so it needs a new
        // parent.
        pack->setParent(this);
        addedPacks.append(pack);
        heldPacks.append(pack);
        if (packNames.size() != readCount())
            emit q->stickerPacksReadStateChanged();
    }
    // Runs for failed answers too: if the last of three replies brings no pack, the two that
    // arrived are still announced.
    if (!pendingReplies.isEmpty() || addedPacks.isEmpty())
        return;
    // The list is emptied before the signal, so a receiver that triggers another reload starts a
    // fresh batch.
    const QList<StickerPack*> added = std::exchange(addedPacks, {});
    emit q->stickerPacksAdded(added);
}

void StickersStoragePrivate::signedOut()
{
    // Sent before the packs are deleted, so directly connected receivers can let go of their
    // pointers first.
    emit q->stickerPacksRemoved(QList<QString>(packNames));
    qDeleteAll(std::exchange(heldPacks, {}));
    addedPacks.clear();
    packNames.clear();
    // Requests already running are not cancelled; forgetting their replies is what keeps an old
    // user's packs out of the next session.
    pendingReplies.clear();
}

StickersStorage::StickersStorage(StickerManager* stickerManager, MyUserInfo* myUserInfo, SessionState* sessionState,
    brevont::domain::SettingsRepository* settings)
    : QObject(nullptr)
    , d(std::make_unique<StickersStoragePrivate>(this, settings, stickerManager, myUserInfo))
{
    // Lets Qt copy the signal's argument by type name, which queued connections need.
    qRegisterMetaType<QList<core::emote::StickerPack*>>("QList<core::emote::StickerPack*>");
    if (sessionState) {
        // The private object is the context, so these connections end when it is destroyed.
        connect(sessionState, &SessionState::loggedIn, d.get(), [this] { d->reload(); });
        connect(sessionState, &SessionState::loggedOut, d.get(), [this] { d->signedOut(); });
    }
    if (myUserInfo)
        connect(myUserInfo, &MyUserInfo::reloaded, d.get(), [this] { d->reload(); });
    if (stickerManager) {
        connect(stickerManager, &StickerManager::stickerPackDownloadStarted, this,
            &StickersStorage::stickerPackDownloadStarted);
        connect(stickerManager, &StickerManager::stickerPackDownloadFinished, this,
            &StickersStorage::stickerPackDownloadFinished);
        connect(stickerManager, &StickerManager::stickerDownloaded, this, &StickersStorage::stickerDownloaded);
    }
}

StickersStorage::~StickersStorage() = default;

bool StickersStorage::hasPack(const QString& packName) const
{
    return std::any_of(d->heldPacks.cbegin(), d->heldPacks.cend(),
        [&packName](const StickerPack* pack) { return pack->packName() == packName; });
}

bool StickersStorage::hasUnreadPacks() const
{
    // Compares counts, not names: 4 names against a stored count of 3 means unread packs. Without
    // settings the stored count is -1, which no size equals.
    return d->packNames.size() != d->readCount();
}

void StickersStorage::markPacksRead()
{
    if (d->settings)
        d->settings->setReadStickerPacksCount(d->packNames.size());
    emit stickerPacksReadStateChanged();
}

StickerPack* StickersStorage::packAt(int index) const
{
    if (index < 0 || index >= d->packNames.size())
        return nullptr;
    const QString& name = d->packNames.at(index);
    for (StickerPack* pack : d->heldPacks) {
        if (pack->packName() == name)
            return pack;
    }
    // The name is owned, but its pack is still on its way or could not be built.
    return nullptr;
}

int StickersStorage::packCount() const
{
    return d->heldPacks.size();
}

bool StickersStorage::isLoading() const
{
    return d->heldPacks.isEmpty() || !d->pendingReplies.isEmpty();
}

} // namespace core::emote
