/*
 * Decides which categories, subcategories and rooms the directory shows, through two filters that
 * share one pair of values: the user's switch and whether he may use it. Settings changes,
 * sign-out and the user's own switching go through setState(), which announces a change; the
 * accept methods then read the pair.
 */
#include "core/rooms/RoomListFilters.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"

namespace core::rooms {

namespace {

constexpr int kAdultCategory = 9999;
constexpr int kAdultSubcategory = 800;
constexpr int kRatingRestricted = 1;
constexpr int kRatingAdult = 2;

bool isAdultSubcategory(int categoryId, int subcategoryId)
{
    return (categoryId == 2900 || categoryId == 2910) && subcategoryId == kAdultSubcategory;
}

} // namespace

IFilter::~IFilter() = default;

SwitchableFilter::SwitchableFilter(bool enabled, bool available)
    : enabled_(enabled)
    , available_(available)
{
}

void SwitchableFilter::setState(bool enabled, bool available)
{
    if (enabled == enabled_ && available == available_)
        return;
    // Both values are stored before the signal, so a slot sees the new pair together.
    enabled_ = enabled;
    available_ = available;
    emit changed();
}

void SwitchableFilter::setEnabled(bool enabled)
{
    setState(enabled, available_);
}

// A filter the user may not switch is in force whatever the switch says: enabled false with
// available false gives true.
bool SwitchableFilter::isEnabled() const
{
    return available_ ? enabled_ : true;
}

bool SwitchableFilter::isAvailable() const
{
    return available_;
}

class AdultFilterPrivate : public QObject
{
public:
    MyUserInfo* myUserInfo = nullptr;
};

namespace {

bool adultContentDisabled(Router* router)
{
    return router && router->isAdultContentDisabled();
}

} // namespace

AdultFilter::AdultFilter(SessionState* sessionState, MyUserInfo* myUserInfo, Router* router)
    // Disabled by the installation: in force and out of the user's reach for good.
    : SwitchableFilter(!adultContentDisabled(router), !adultContentDisabled(router))
    , d(std::make_unique<AdultFilterPrivate>())
{
    d->myUserInfo = myUserInfo;
    // Nothing is connected from here on, so availability stays false and setEnabled(false) cannot
    // lift the filter.
    if (adultContentDisabled(router))
        return;
    if (myUserInfo) {
        // Starts switched on; later changes of the permission keep the switch as the user left it.
        setState(true, myUserInfo->adultRoomsAllowed());
        connect(myUserInfo, &MyUserInfo::adultRoomsAllowedChanged, d.get(),
            [this] { setState(switchedOn(), d->myUserInfo->adultRoomsAllowed()); });
    }
    if (sessionState)
        connect(sessionState, &SessionState::loggedOut, d.get(), [this] { setState(true, true); });
}

AdultFilter::~AdultFilter() = default;

// When the filter is off, everything passes. When it is on, category 2900 with subcategory 800 is
// refused at any rating, and a rating of 2 is refused in any category.
bool AdultFilter::accepts(int categoryId, int subcategoryId, const int& rating) const
{
    if (!isEnabled())
        return true;
    if (categoryId == kAdultCategory && !isAvailable())
        return false;
    if (isAdultSubcategory(categoryId, subcategoryId))
        return false;
    return rating != kRatingAdult;
}

// Depends on the permission alone: category 9999 stays listed for a user who may see it, even
// while the filter is on.
bool AdultFilter::acceptsCategory(int categoryId) const
{
    return !(categoryId == kAdultCategory && !isAvailable());
}

bool AdultFilter::acceptsSubcategory(int categoryId, int subcategoryId) const
{
    if (!isEnabled())
        return true;
    if (categoryId == kAdultCategory && !isAvailable())
        return false;
    return !isAdultSubcategory(categoryId, subcategoryId);
}

class RestrictedFilterPrivate : public QObject
{
public:
    MyUserInfo* myUserInfo = nullptr;
};

RestrictedFilter::RestrictedFilter(SessionState* sessionState, MyUserInfo* myUserInfo)
    : SwitchableFilter(false, myUserInfo ? myUserInfo->restrictedRoomsAllowed() : true)
    , d(std::make_unique<RestrictedFilterPrivate>())
{
    d->myUserInfo = myUserInfo;
    if (myUserInfo) {
        connect(myUserInfo, &MyUserInfo::restrictedRoomsAllowedChanged, d.get(),
            [this] { setState(switchedOn(), d->myUserInfo->restrictedRoomsAllowed()); });
    }
    // Sign-out returns to the state without a user: filter off and free to switch.
    if (sessionState)
        connect(sessionState, &SessionState::loggedOut, d.get(), [this] { setState(false, true); });
}

RestrictedFilter::~RestrictedFilter() = default;

bool RestrictedFilter::accepts(int, int, const int& rating) const
{
    if (!isEnabled())
        return true;
    return rating != kRatingRestricted;
}

bool RestrictedFilter::acceptsCategory(int) const
{
    return true;
}

bool RestrictedFilter::acceptsSubcategory(int, int) const
{
    return true;
}

} // namespace core::rooms
