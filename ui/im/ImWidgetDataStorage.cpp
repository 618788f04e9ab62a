/*
 * Forwards each call to one map in the private object.
 */
#include "ui/im/ImWidgetDataStorage.h"
#include "ui/im/ImWidgetDataStorage_p.h"

namespace ui::im {

ImWidgetDataStorage::ImWidgetDataStorage()
    : d(std::make_unique<ImWidgetDataStoragePrivate>(this))
{
}

// Defaulted here, where the private class is complete, as the unique_ptr needs to delete it.
ImWidgetDataStorage::~ImWidgetDataStorage() = default;

ImWidgetData ImWidgetDataStorage::data(brevont::domain::UserId userId) const
{
    return d->data.value(userId);
}

void ImWidgetDataStorage::setData(brevont::domain::UserId userId, const ImWidgetData& data)
{
    d->data.insert(userId, data);
}

void ImWidgetDataStorage::clear()
{
    d->data.clear();
}

} // namespace ui::im
