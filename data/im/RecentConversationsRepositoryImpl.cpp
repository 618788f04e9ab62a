/*
 * Mirrors the service's recent conversations in a map keyed by partner id and tells listeners
 * about changes by signal. Gateway events reach the private object, which updates the map first
 * and then emits through the repository; the const readers only look into that map. Delete
 * requests travel the other way: they go to the gateway and leave the map alone until its event
 * comes back. A lost connection or a logout empties the map and rearms the one-time initialized
 * signal.
 */
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/im/RecentConversationsRepositoryImpl_p.h"

#include "core/IZul.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"

#include <QString>

#include <algorithm>

namespace brevont::data::im {

using brevont::domain::UserId;
using brevont::domain::im::RecentConversation;

RecentConversationsRepositoryImplPrivate::RecentConversationsRepositoryImplPrivate(
    RecentConversationsRepositoryImpl* q, std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<core::MyUserInfo> myUserInfo)
    : q(q)
    , gateway(std::move(gateway))
    , myUserInfo(std::move(myUserInfo))
{
}

UserId RecentConversationsRepositoryImplPrivate::ownId() const
{
    // 0 stands for a missing own user, so callers need no null check.
    return myUserInfo ? myUserInfo->uid() : 0;
}

void RecentConversationsRepositoryImplPrivate::onReceived(const QVector<RecentConversation>& received)
{
    QVector<UserId> added;
    for (const auto& conversation : received) {
        const UserId userId = RecentConversationsRepositoryImpl::partnerOf(conversation.imId, ownId());
        if (!core::IZul::isRegularUserId(userId))
            continue;
        auto it = conversations.find(userId);
        if (it != conversations.end()) {
            *it = conversation;
            emit q->changed(userId);
        } else {
            conversations.insert(userId, conversation);
            // New partners are gathered and announced together after the loop, when the whole
            // batch is in the map. A partner listed twice in one batch is added once and then also
            // reported as changed, before the added signal.
            added.append(userId);
        }
    }
    if (!added.isEmpty())
        emit q->added(added);
    // An empty batch counts too: the first one after construction or a reset ends the initial
    // wait. The signal comes last, so listeners then find the batch in place.
    if (!initialized) {
        initialized = true;
        emit q->initialized();
    }
}

void RecentConversationsRepositoryImplPrivate::onDeleted(const QString& imId)
{
    const UserId userId = RecentConversationsRepositoryImpl::partnerOf(imId, ownId());
    if (conversations.remove(userId) > 0)
        emit q->removed(userId);
}

void RecentConversationsRepositoryImplPrivate::onCleared()
{
    conversations.clear();
    emit q->cleared();
}

void RecentConversationsRepositoryImplPrivate::reset()
{
    // Lowered so that the first batch of the next session emits initialized again.
    initialized = false;
    onCleared();
}

RecentConversationsRepositoryImpl::RecentConversationsRepositoryImpl(
    std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<core::SessionState> sessionState,
    std::shared_ptr<core::MyUserInfo> myUserInfo)
    : d(std::make_unique<RecentConversationsRepositoryImplPrivate>(this, std::move(gateway), std::move(myUserInfo)))
{
    if (d->gateway) {
        auto* gw = d->gateway.get();
        // The private object is the receiver, so the connections end with it even if the gateway
        // lives on.
        connect(gw, &brevont::domain::ServerGateway::recentConversationsReceived, d.get(),
            &RecentConversationsRepositoryImplPrivate::onReceived);
        connect(gw, &brevont::domain::ServerGateway::recentConversationDeleted, d.get(),
            &RecentConversationsRepositoryImplPrivate::onDeleted);
        connect(gw, &brevont::domain::ServerGateway::recentConversationsCleared, d.get(),
            &RecentConversationsRepositoryImplPrivate::onCleared);
    }
    if (sessionState) {
        connect(sessionState.get(), &core::SessionState::connectionLost, d.get(),
            &RecentConversationsRepositoryImplPrivate::reset);
        connect(sessionState.get(), &core::SessionState::loggedOut, d.get(),
            &RecentConversationsRepositoryImplPrivate::reset);
    }
}

RecentConversationsRepositoryImpl::~RecentConversationsRepositoryImpl() = default;

RecentConversation RecentConversationsRepositoryImpl::conversation(UserId userId) const
{
    // An unknown partner yields a default-constructed record; contains() tells the two cases
    // apart.
    return d->conversations.value(userId);
}

bool RecentConversationsRepositoryImpl::contains(UserId userId) const
{
    return d->conversations.contains(userId);
}

QVector<UserId> RecentConversationsRepositoryImpl::userIds() const
{
    return d->conversations.keys().toVector();
}

QString RecentConversationsRepositoryImpl::conversationId(int userId, int otherUserId)
{
    // Sorting the two ids gives the same text whichever participant asks, and quint32 keeps a sign
    // from spreading into the upper half. Users 7 and 5 give 5 * 4294967296 + 7 = 21474836487.
    const quint64 low = quint32(std::min(userId, otherUserId));
    const quint64 high = quint32(std::max(userId, otherUserId));
    return QString::number((low << 32) + high);
}

UserId RecentConversationsRepositoryImpl::partnerOf(const QString& imId, UserId ownId)
{
    bool ok = false;
    const quint64 id = imId.toULongLong(&ok);
    if (!ok)
        return 0;
    const auto smaller = static_cast<UserId>(quint32(id >> 32));
    const auto larger = static_cast<UserId>(quint32(id & 0xffffffffu));
    // Undoes conversationId(): 21474836487 gives 5 for own id 7, and 7 for own id 5. If the own id
    // is neither half, the larger one is returned.
    return larger == ownId ? smaller : larger;
}

void RecentConversationsRepositoryImpl::deleteConversation(int userId)
{
    // The own id is half of the conversation id, so nothing is sent without the user information.
    if (d->gateway && d->myUserInfo)
        d->gateway->imDeleteConversation(conversationId(d->myUserInfo->uid(), userId));
}

void RecentConversationsRepositoryImpl::deleteAllConversations()
{
    if (d->gateway)
        d->gateway->imDeleteAllConversations();
}

} // namespace brevont::data::im
