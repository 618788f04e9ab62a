/*
 * Keeps a set of muted user ids; a user's notifications are allowed unless the id is in it.
 */
#include "ui/im/ImNotificationFilter.h"
#include "ui/im/ImNotificationFilter_p.h"

namespace ui::im {

ImNotificationFilter::ImNotificationFilter()
    : d(std::make_unique<ImNotificationFilterPrivate>(this))
{
}

ImNotificationFilter::~ImNotificationFilter() = default;

bool ImNotificationFilter::isNotificationAllowed(int userId) const
{
    return !d->mutedUsers.contains(userId);
}

void ImNotificationFilter::muteUser(int userId)
{
    // A set holds an id once, so one unmuteUser undoes repeated mutes.
    d->mutedUsers.insert(userId);
}

void ImNotificationFilter::unmuteUser(int userId)
{
    d->mutedUsers.remove(userId);
}

void ImNotificationFilter::clear()
{
    d->mutedUsers.clear();
}

} // namespace ui::im
