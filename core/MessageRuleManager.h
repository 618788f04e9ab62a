#pragma once

#include <QObject>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core {

struct MessageRuleManagerPrivate;

// Caps how often a server-pushed message under a rule is shown to the signed-in user: one counter
// per rule in that user's settings, so counts survive restarts and stay per account. GUI thread only.
class MessageRuleManager : public QObject
{
    Q_OBJECT

public:
    explicit MessageRuleManager(std::shared_ptr<brevont::domain::SettingsRepository> settings);
    ~MessageRuleManager() override;

    // A limit of 0 means no limit.
    bool canShow(int rule, int limit) const;
    void markShown(int rule);

private:
    std::unique_ptr<MessageRuleManagerPrivate> d;
};

} // namespace core
