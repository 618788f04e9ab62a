#pragma once

#include <QDateTime>

#include <functional>

namespace ui::contact_list {

// The local time the contact list filters and labels recent conversations by; tests set their own.
QDateTime contactListNow();
// An empty function restores the system clock.
void setContactListClock(std::function<QDateTime()> clock);

} // namespace ui::contact_list
