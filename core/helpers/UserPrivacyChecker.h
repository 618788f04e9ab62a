#pragma once

#include "domain/UserId.h"
#include "duzi/cache/ExpirationController.h"

#include <QObject>

#include <memory>

namespace brevont::domain {
class ServerGateway;
class SettingsRepository;
} // namespace brevont::domain
namespace core {
class SessionState;
} // namespace core
namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::helpers {

class UserPrivacyCheckerPrivate;

// Whether the signed-in user may send private messages to a user: from the users known to accept
// them (kept per account for 60 days), then recent server answers (15 s), then one merged server
// check per user. Every reply completes on a later event-loop turn.
class UserPrivacyChecker : public QObject
{
    Q_OBJECT

public:
    UserPrivacyChecker(std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<SessionState> sessionState,
        std::shared_ptr<brevont::domain::SettingsRepository> settings,
        duzi::cache::ExpirationController::Clock clock = duzi::cache::ExpirationController::Clock());
    ~UserPrivacyChecker() override;

    // True when messaging is allowed. A check the session ends before its answer finishes without a value.
    duzi::base::Reply<bool>* canIm(brevont::domain::UserId userId);
    void addUserICanIm(brevont::domain::UserId userId);

private:
    std::unique_ptr<UserPrivacyCheckerPrivate> d;
};

} // namespace core::helpers
