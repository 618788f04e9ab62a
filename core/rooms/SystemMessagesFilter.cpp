/*
 * Decides whether a room notice is shown by turning its type code into a category bit and testing
 * that bit against the user's filter mask. The mask lives in the private object and is 0 until the
 * settings announce a user or setFilter stores another value. setFilter also writes the mask back
 * and signals the change, while a user switch only replaces it.
 */
#include "core/rooms/SystemMessagesFilter.h"

#include "core/rooms/SystemMessagesFilter_p.h"
#include "domain/settings/SettingsRepository.h"

#include <utility>

namespace core::rooms {

namespace {

using NoticeCategory = std::pair<int, int>;

// Notice type code and its category, in ascending category order.
constexpr NoticeCategory noticeCategoryTable[] = {
    { 1, SystemMessagesFilter::SomeoneViewsMyWebcam },
    { 2, SystemMessagesFilter::SomeoneViewsMyWebcam },
    { 3, SystemMessagesFilter::SomeoneViewsMyWebcam },
    { 0, SystemMessagesFilter::SomeoneStartsWebcam },
    { 4, SystemMessagesFilter::SomeoneEntersRoom },
    { 5, SystemMessagesFilter::SomeoneExitsRoom },
    { 8, SystemMessagesFilter::SomeoneFollowsRoom },
};

int categoryOfNotice(int noticeType)
{
    // Type code 0 has an entry of its own (category 2), so a result of 0 only means that the code,
    // such as 6, is not listed.
    for (const NoticeCategory& entry : noticeCategoryTable) {
        if (entry.first == noticeType)
            return entry.second;
    }
    return 0;
}

} // namespace

SystemMessagesFilterPrivate::SystemMessagesFilterPrivate(
    SystemMessagesFilter* q, brevont::domain::SettingsRepository* settings)
    : q(q)
    , settings(settings)
{
}

// A category of 0 counts as set only while nothing at all is enabled.
bool SystemMessagesFilterPrivate::testCategory(int category) const
{
    // With a mask of 5 (1 + 4), category 4 gives 5 & 4 == 4 and passes, while category 8 gives 0
    // and fails.
    return (filter & category) == category && (category != 0 || filter == 0);
}

void SystemMessagesFilterPrivate::onCurrentUserSpecified()
{
    if (settings)
        filter = settings->roomSystemMessagesFilter();
}

SystemMessagesFilter::SystemMessagesFilter(brevont::domain::SettingsRepository* settings)
    : QObject(nullptr)
    , d(std::make_unique<SystemMessagesFilterPrivate>(this, settings))
{
    if (settings) {
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            &SystemMessagesFilterPrivate::onCurrentUserSpecified);
    }
}

SystemMessagesFilter::~SystemMessagesFilter() = default;

SystemMessagesFilter::Categories SystemMessagesFilter::filter() const
{
    return Categories(d->filter);
}

void SystemMessagesFilter::setFilter(Categories categories)
{
    const int value = int(categories);
    if (value == d->filter)
        return;
    // Stored before the signal, because a listener may call isShown from its slot and must get the
    // new answer.
    d->filter = value;
    if (d->settings)
        d->settings->setRoomSystemMessagesFilter(value);
    emit filterChanged();
}

bool SystemMessagesFilter::testFlag(Category category) const
{
    return d->testCategory(category);
}

bool SystemMessagesFilter::isShown(int noticeType) const
{
    return d->testCategory(categoryOfNotice(noticeType));
}

} // namespace core::rooms
