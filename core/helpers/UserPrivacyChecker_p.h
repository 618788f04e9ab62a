#pragma once

#include "domain/UserId.h"
#include "duzi/base/Reply.h"
#include "duzi/cache/ExpirationController.h"
#include "duzi/cache/ICache.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QSharedPointer>

#include <memory>

namespace brevont::domain {
class ServerGateway;
class SettingsRepository;
} // namespace brevont::domain
namespace core {
class SessionState;
} // namespace core

namespace core::helpers {

class UserPrivacyChecker;

class UserPrivacyCheckerPrivate : public QObject
{
public:
    explicit UserPrivacyCheckerPrivate(UserPrivacyChecker* q);

    void onPrivacyCheckResultReceived(brevont::domain::UserId userId, bool isPrivacyEnabled);
    void onLoggedIn(bool afterReconnect);
    void onLoggedOut();
    void onConnectionLost();
    void load();
    void save();
    // Pending checks end without a value: their answers belong to a session that is over.
    void failPendingChecks();

    UserPrivacyChecker* q;
    QMap<brevont::domain::UserId, QDateTime> usersICanIm;
    QMap<brevont::domain::UserId, duzi::base::Reply<bool>*> pendingChecks;
    QSharedPointer<duzi::cache::ICache<bool>> answerCache;
    int usersICanImMaxAgeDays = 60;
    std::shared_ptr<brevont::domain::SettingsRepository> settings;
    std::shared_ptr<SessionState> sessionState;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    duzi::cache::ExpirationController::Clock clock;
};

} // namespace core::helpers
