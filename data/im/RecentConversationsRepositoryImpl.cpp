#include "data/im/RecentConversationsRepositoryImpl.h"

#include "core/session/MyUserInfo.h"
#include "domain/ServerGateway.h"

#include <QString>

#include <algorithm>

namespace brevont::data::im {

RecentConversationsRepositoryImpl::RecentConversationsRepositoryImpl(
    std::shared_ptr<brevont::domain::ServerGateway> gateway, core::SessionState*,
    core::MyUserInfo* myUserInfo)
    : gateway_(std::move(gateway))
    , myUserInfo_(myUserInfo)
{
}

RecentConversationsRepositoryImpl::~RecentConversationsRepositoryImpl() = default;

QString RecentConversationsRepositoryImpl::conversationId(int userId, int otherUserId)
{
    const quint64 low = quint32(std::min(userId, otherUserId));
    const quint64 high = quint32(std::max(userId, otherUserId));
    return QString::number((low << 32) + high);
}

void RecentConversationsRepositoryImpl::deleteConversation(int userId)
{
    if (gateway_ && myUserInfo_)
        gateway_->imDeleteConversation(conversationId(myUserInfo_->uid(), userId));
}

void RecentConversationsRepositoryImpl::deleteAllConversations()
{
    if (gateway_)
        gateway_->imDeleteAllConversations();
}

} // namespace brevont::data::im
