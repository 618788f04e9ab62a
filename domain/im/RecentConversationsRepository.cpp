/*
 * Supplies the defaulted virtual destructor for the recent conversations interface.
 */
#include "domain/im/RecentConversationsRepository.h"

namespace brevont::domain::im {

RecentConversationsRepository::~RecentConversationsRepository() = default;

} // namespace brevont::domain::im
