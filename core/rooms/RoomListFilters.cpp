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

class AdultFilterPrivate : public QObject
{
public:
    AdultFilter* q = nullptr;
    MyUserInfo* myUserInfo = nullptr;
    Router* router = nullptr;
    bool enabled = true;
    bool available = true;

    bool inForce() const { return !available || enabled; }

    void set(bool newEnabled, bool newAvailable)
    {
        if (newEnabled == enabled && newAvailable == available)
            return;
        enabled = newEnabled;
        available = newAvailable;
        emit q->changed();
    }
};

AdultFilter::AdultFilter(SessionState* sessionState, MyUserInfo* myUserInfo, Router* router)
    : d(std::make_unique<AdultFilterPrivate>())
{
    d->q = this;
    d->myUserInfo = myUserInfo;
    d->router = router;
    if (router && router->isAdultContentDisabled()) {
        // Disabled by the installation: in force and out of the user's reach for good.
        d->enabled = false;
        d->available = false;
        return;
    }
    if (myUserInfo) {
        d->available = myUserInfo->adultRoomsAllowed();
        connect(myUserInfo, &MyUserInfo::adultRoomsAllowedChanged, d.get(),
            [this] { d->set(d->enabled, d->myUserInfo->adultRoomsAllowed()); });
    }
    if (sessionState)
        connect(sessionState, &SessionState::loggedOut, d.get(), [this] { d->set(true, true); });
}

AdultFilter::~AdultFilter() = default;

bool AdultFilter::accepts(int categoryId, int subcategoryId, const int& rating) const
{
    if (!d->inForce())
        return true;
    if (categoryId == kAdultCategory && !d->available)
        return false;
    if (isAdultSubcategory(categoryId, subcategoryId))
        return false;
    return rating != kRatingAdult;
}

bool AdultFilter::acceptsCategory(int categoryId) const
{
    return !(categoryId == kAdultCategory && !d->available);
}

bool AdultFilter::acceptsSubcategory(int categoryId, int subcategoryId) const
{
    if (!d->inForce())
        return true;
    if (categoryId == kAdultCategory && !d->available)
        return false;
    return !isAdultSubcategory(categoryId, subcategoryId);
}

void AdultFilter::setEnabled(bool enabled)
{
    d->set(enabled, d->available);
}

bool AdultFilter::isEnabled() const
{
    return d->available ? d->enabled : true;
}

bool AdultFilter::isAvailable() const
{
    return d->available;
}

class RestrictedFilterPrivate : public QObject
{
public:
    RestrictedFilter* q = nullptr;
    MyUserInfo* myUserInfo = nullptr;
    bool enabled = false;
    bool available = true;

    void set(bool newEnabled, bool newAvailable)
    {
        if (newEnabled == enabled && newAvailable == available)
            return;
        enabled = newEnabled;
        available = newAvailable;
        emit q->changed();
    }
};

RestrictedFilter::RestrictedFilter(SessionState* sessionState, MyUserInfo* myUserInfo)
    : d(std::make_unique<RestrictedFilterPrivate>())
{
    d->q = this;
    d->myUserInfo = myUserInfo;
    if (myUserInfo) {
        d->available = myUserInfo->restrictedRoomsAllowed();
        connect(myUserInfo, &MyUserInfo::restrictedRoomsAllowedChanged, d.get(),
            [this] { d->set(d->enabled, d->myUserInfo->restrictedRoomsAllowed()); });
    }
    if (sessionState)
        connect(sessionState, &SessionState::loggedOut, d.get(), [this] { d->set(false, true); });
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

void RestrictedFilter::setEnabled(bool enabled)
{
    d->set(enabled, d->available);
}

bool RestrictedFilter::isEnabled() const
{
    return d->available ? d->enabled : true;
}

bool RestrictedFilter::isAvailable() const
{
    return d->available;
}

} // namespace core::rooms
