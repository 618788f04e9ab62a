/*
 * Keeps the block list in step with the server. block() and unblock() only send requests; the list
 * changes when the gateway's signals reach the private object, which updates the map first and
 * then emits changed() and the per-user signal. Nicknames wait in pendingBlocks between request
 * and confirmation, since the confirmation carries only the id.
 */
#include "core/BlockedUsers.h"

#include "core/BlockedUsers_p.h"
#include "domain/ServerGateway.h"

#include <QtDebug>

namespace core {

using brevont::domain::ServerGateway;
using brevont::domain::UserId;

BlockedUsers::BlockedUsers(std::shared_ptr<ServerGateway> gateway)
    : d(std::make_unique<BlockedUsersPrivate>(this))
{
    d->gateway = std::move(gateway);
    // Without a gateway the object still works, but nothing ever fills the list.
    if (!d->gateway)
        return;
    connect(d->gateway.get(), &ServerGateway::blockedUsersListReceived, d.get(),
        &BlockedUsersPrivate::onListReceived);
    connect(d->gateway.get(), &ServerGateway::userBlocked, d.get(), &BlockedUsersPrivate::onBlockConfirmed);
    connect(
        d->gateway.get(), &ServerGateway::userUnblocked, d.get(), &BlockedUsersPrivate::onUnblockConfirmed);
}

// Defined here because the unique_ptr needs the complete BlockedUsersPrivate to delete it.
BlockedUsers::~BlockedUsers() = default;

void BlockedUsers::block(UserId userId, const QString& nickname)
{
    if (d->blocked.count(userId)) {
        qWarning() << "UID(" << userId << ") already blocked";
        return;
    }
    if (d->gateway)
        d->gateway->adminBlockUID(userId);
    // A second request before the confirmation replaces the nickname.
    d->pendingBlocks[userId] = nickname;
}

void BlockedUsers::unblock(UserId userId)
{
    if (!d->blocked.count(userId)) {
        qWarning() << "UID(" << userId << ") already unblocked";
        return;
    }
    if (d->gateway)
        d->gateway->removeBlock(userId);
}

bool BlockedUsers::isBlocked(UserId userId) const
{
    return d->blocked.count(userId) > 0;
}

bool BlockedUsers::isEmpty() const
{
    return d->blocked.empty();
}

std::map<UserId, QString> BlockedUsers::users() const
{
    return d->blocked;
}

void BlockedUsers::clear()
{
    // A confirmation arriving after the sign-out belongs to the old account.
    d->pendingBlocks.clear();
    if (d->blocked.empty())
        return;
    std::map<UserId, QString> former;
    // The map is emptied before any signal goes out, so a slot that calls isBlocked() already gets
    // false.
    former.swap(d->blocked);
    emit changed();
    for (const auto& entry : former)
        emit userUnblocked(entry.first);
}

void BlockedUsersPrivate::onListReceived(const std::vector<std::pair<UserId, QString>>& list)
{
    // Merges: known ids take the new nickname, and ids not in the list stay.
    for (const auto& entry : list)
        blocked[entry.first] = entry.second;
    emit q->changed();
    // Iterates over a copy, because a slot may change the map while the signals go out.
    const std::map<UserId, QString> now = blocked;
    for (const auto& entry : now)
        emit q->userBlocked(entry.first);
}

void BlockedUsersPrivate::onBlockConfirmed(UserId userId)
{
    if (blocked.count(userId)) {
        qWarning() << "UID(" << userId << ") already blocked";
        return;
    }
    auto pending = pendingBlocks.find(userId);
    // Blocks not requested here, or forgotten by clear(), end here and leave the list as it is.
    if (pending == pendingBlocks.end()) {
        qWarning() << "Couldn't find nickname for blocked zul";
        return;
    }
    blocked[userId] = pending->second;
    pendingBlocks.erase(pending);
    qDebug() << "UID(" << userId << ") blocked";
    emit q->changed();
    emit q->userBlocked(userId);
}

void BlockedUsersPrivate::onUnblockConfirmed(UserId userId)
{
    auto it = blocked.find(userId);
    if (it == blocked.end()) {
        qWarning() << "UID(" << userId << ") is not blocked";
        return;
    }
    blocked.erase(it);
    qDebug() << "UID(" << userId << ") unblocked";
    emit q->changed();
    emit q->userUnblocked(userId);
}

} // namespace core
