#include "core/im/Manager.h"
#include "core/im/Manager_p.h"

#include "core/IZul.h"
#include "core/Zul.h"
#include "core/managers/ZulManager.h"
#include "domain/im/RecentConversationsRepository.h"
#include "domain/im/UnreadConversations.h"
#include "duzi/base/Reply.h"

namespace core::im {

using brevont::domain::UserId;
using brevont::domain::im::RecentConversationsRepository;

ManagerPrivate::ManagerPrivate(Manager* q, managers::ZulManager* zulManager,
    std::shared_ptr<RecentConversationsRepository> recentConversations,
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations)
    : q(q)
    , zulManager(zulManager)
    , recentConversations(std::move(recentConversations))
    , unreadConversations(std::move(unreadConversations))
{
}

void ManagerPrivate::touchConversation(UserId userId, const QDateTime& time)
{
    if (!zulManager)
        return;
    if (auto* zul = qobject_cast<Zul*>(zulManager->findZul(userId).data()))
        zul->setLastConversationTime(time);
}

void ManagerPrivate::onRecentConversationsInitialized()
{
    QVector<int> missing;
    for (const UserId userId : recentConversations->userIds()) {
        if (zulManager && zulManager->findZul(userId))
            touchConversation(userId, recentConversations->conversation(userId).timestamp);
        else
            missing.append(userId);
    }
    if (missing.isEmpty() || !zulManager)
        return;
    for (auto* reply : zulManager->queryUsers(missing)) {
        reply->subscribe(this, [this](duzi::base::Reply<int>* answer) {
            if (!answer->hasValue())
                return;
            const UserId userId = answer->value();
            touchConversation(userId, recentConversations->conversation(userId).timestamp);
        });
    }
}

void ManagerPrivate::onRecentConversationsAdded(const QVector<UserId>& userIds)
{
    for (const UserId userId : userIds) {
        const int count = recentConversations->conversation(userId).unreadCount;
        if (count > 0)
            unreadConversations->setUnreadCount(userId, count);
    }
}

void ManagerPrivate::onRecentConversationChanged(UserId userId)
{
    const int count = recentConversations->conversation(userId).unreadCount;
    if (count != 0)
        unreadConversations->setUnreadCount(userId, count);
    else
        unreadConversations->markRead(userId);
}

void ManagerPrivate::onRecentConversationRemoved(UserId userId)
{
    unreadConversations->markRead(userId);
}

void ManagerPrivate::onRecentConversationsCleared()
{
    for (const UserId userId : unreadConversations->usersWithUnread()) {
        if (IZul::isRegularUserId(userId))
            unreadConversations->markRead(userId);
    }
}

Manager::Manager(managers::ZulManager* zulManager,
    std::shared_ptr<RecentConversationsRepository> recentConversations,
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations)
    : d(std::make_unique<ManagerPrivate>(
        this, zulManager, std::move(recentConversations), std::move(unreadConversations)))
{
    if (!d->recentConversations || !d->unreadConversations)
        return;
    auto* recents = d->recentConversations.get();
    connect(recents, &RecentConversationsRepository::initialized, d.get(),
        &ManagerPrivate::onRecentConversationsInitialized);
    connect(
        recents, &RecentConversationsRepository::added, d.get(), &ManagerPrivate::onRecentConversationsAdded);
    connect(recents, &RecentConversationsRepository::changed, d.get(),
        &ManagerPrivate::onRecentConversationChanged);
    connect(recents, &RecentConversationsRepository::removed, d.get(),
        &ManagerPrivate::onRecentConversationRemoved);
    connect(recents, &RecentConversationsRepository::cleared, d.get(),
        &ManagerPrivate::onRecentConversationsCleared);
}

Manager::~Manager() = default;

} // namespace core::im
