#include "core/MessageRuleManager.h"

#include "domain/settings/SettingsRepository.h"

#include <limits>

namespace core {

struct MessageRuleManagerPrivate
{
    std::shared_ptr<brevont::domain::SettingsRepository> settings;
};

MessageRuleManager::MessageRuleManager(std::shared_ptr<brevont::domain::SettingsRepository> settings)
    : d(std::make_unique<MessageRuleManagerPrivate>(MessageRuleManagerPrivate { std::move(settings) }))
{
}

MessageRuleManager::~MessageRuleManager() = default;

bool MessageRuleManager::canShow(int rule, int limit) const
{
    if (limit == 0)
        return true;
    return d->settings && d->settings->notificationRule(rule) < limit;
}

void MessageRuleManager::markShown(int rule)
{
    if (!d->settings)
        return;
    const int shown = d->settings->notificationRule(rule);
    // Saturates instead of wrapping: a counter at the top stays there, so a limited rule stays closed.
    d->settings->setNotificationRule(rule, shown == std::numeric_limits<int>::max() ? shown : shown + 1);
}

} // namespace core
