/*
 * Supplies the contact list's current time from one replaceable function shared by the whole
 * process, falling back to the real clock while none is set.
 */
#include "ui/contact_list/ContactListClock.h"

#include "duzi/base/Clock.h"

namespace ui::contact_list {

namespace {

std::function<QDateTime()>& clockFunction()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

QDateTime contactListNow()
{
    const auto& clock = clockFunction();
    return clock ? clock() : duzi::base::currentDateTime();
}

void setContactListClock(std::function<QDateTime()> clock)
{
    clockFunction() = std::move(clock);
}

} // namespace ui::contact_list
