/*
 * Defines the defaulted destructors of both conversation interfaces, the recent list and the
 * unread counts.
 */
#include "domain/im/RecentConversationsRepository.h"
#include "domain/im/UnreadConversations.h"

namespace brevont::domain::im {

RecentConversationsRepository::~RecentConversationsRepository() = default;
UnreadConversations::~UnreadConversations() = default;

} // namespace brevont::domain::im
