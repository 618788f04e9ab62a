/*
 * Supplies the defaulted virtual destructor for the unread counts interface.
 */
#include "domain/im/UnreadConversations.h"

namespace brevont::domain::im {

UnreadConversations::~UnreadConversations() = default;

} // namespace brevont::domain::im
