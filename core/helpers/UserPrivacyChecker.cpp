#include "core/helpers/UserPrivacyChecker.h"

#include "core/helpers/UserPrivacyChecker_p.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Clock.h"
#include "duzi/cache/MemoryCache.h"

#include <QCoreApplication>

#include <utility>

namespace core::helpers {

namespace {

constexpr quint64 kPrivacyAnswerLifetimeSeconds = 15;
constexpr int kPrivacyAnswerCacheCapacity = 100;
constexpr int kPrivacyAnswerSweepMs = 30000;

} // namespace

UserPrivacyCheckerPrivate::UserPrivacyCheckerPrivate(UserPrivacyChecker* q)
    : q(q)
{
}

void UserPrivacyCheckerPrivate::onPrivacyCheckResultReceived(
    brevont::domain::UserId userId, bool isPrivacyEnabled)
{
    const bool allowed = !isPrivacyEnabled;
    // An answer that arrives with no session cache (after a drop) is not kept there.
    if (answerCache)
        answerCache->insert(QString::number(userId), allowed, kPrivacyAnswerLifetimeSeconds);
    if (allowed)
        usersICanIm.insert(userId, duzi::base::currentDateTime());
    if (auto* reply = pendingChecks.take(userId)) {
        reply->setValue(allowed);
        reply->finishLater();
    }
}

void UserPrivacyCheckerPrivate::onLoggedIn(bool afterReconnect)
{
    answerCache
        = duzi::cache::createMemoryCache<bool>(kPrivacyAnswerCacheCapacity, kPrivacyAnswerSweepMs, clock);
    if (!afterReconnect)
        load();
}

void UserPrivacyCheckerPrivate::load()
{
    usersICanIm = settings ? settings->usersICanIm() : QMap<int, QDateTime>();
    const QDateTime oldest = duzi::base::currentDateTime().addDays(-usersICanImMaxAgeDays);
    for (auto it = usersICanIm.begin(); it != usersICanIm.end();) {
        if (it.value() < oldest)
            it = usersICanIm.erase(it);
        else
            ++it;
    }
}

void UserPrivacyCheckerPrivate::save()
{
    if (!settings)
        return;
    settings->clearUsersICanIm();
    settings->setUsersICanIm(usersICanIm);
}

void UserPrivacyCheckerPrivate::failPendingChecks()
{
    const auto pending = std::exchange(pendingChecks, {});
    for (auto* reply : pending)
        reply->finishLater();
}

void UserPrivacyCheckerPrivate::onLoggedOut()
{
    save();
    usersICanIm.clear();
    answerCache.reset();
    // The next account must not inherit this one's checks.
    failPendingChecks();
}

void UserPrivacyCheckerPrivate::onConnectionLost()
{
    answerCache.reset();
    failPendingChecks();
}

UserPrivacyChecker::UserPrivacyChecker(std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<SessionState> sessionState, std::shared_ptr<brevont::domain::SettingsRepository> settings,
    duzi::cache::ExpirationController::Clock clock)
    : d(new UserPrivacyCheckerPrivate(this))
{
    d->gateway = std::move(gateway);
    d->sessionState = std::move(sessionState);
    d->settings = std::move(settings);
    d->clock = std::move(clock);
    if (d->gateway) {
        connect(d->gateway.get(), &brevont::domain::ServerGateway::privacyCheckResultReceived, d.get(),
            &UserPrivacyCheckerPrivate::onPrivacyCheckResultReceived);
    }
    if (d->sessionState) {
        connect(
            d->sessionState.get(), &SessionState::loggedIn, d.get(), &UserPrivacyCheckerPrivate::onLoggedIn);
        connect(d->sessionState.get(), &SessionState::loggedOut, d.get(), [this] { d->onLoggedOut(); });
        connect(d->sessionState.get(), &SessionState::connectionLost, d.get(),
            &UserPrivacyCheckerPrivate::onConnectionLost);
    }
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, d.get(), [this] {
            if (d->settings && d->settings->hasCurrentUser())
                d->save();
        });
    }
}

UserPrivacyChecker::~UserPrivacyChecker()
{
    d->failPendingChecks();
}

duzi::base::Reply<bool>* UserPrivacyChecker::canIm(brevont::domain::UserId userId)
{
    if (d->usersICanIm.contains(userId)) {
        auto* reply = new duzi::base::Reply<bool>();
        reply->setValue(true);
        reply->finishLater();
        return reply;
    }
    const QString key = QString::number(userId);
    // No cache before the first sign-in or after a drop: nothing is known.
    if (d->answerCache && d->answerCache->contains(key)) {
        if (const std::optional<bool> allowed = d->answerCache->value(key)) {
            auto* reply = new duzi::base::Reply<bool>();
            reply->setValue(*allowed);
            reply->finishLater();
            return reply;
        }
    }
    if (auto* pending = d->pendingChecks.value(userId))
        return pending;
    auto* reply = new duzi::base::Reply<bool>();
    d->pendingChecks.insert(userId, reply);
    if (d->gateway)
        d->gateway->privacyCheck(userId);
    return reply;
}

void UserPrivacyChecker::addUserICanIm(brevont::domain::UserId userId)
{
    if (!d->usersICanIm.contains(userId))
        d->usersICanIm.insert(userId, duzi::base::currentDateTime());
}

} // namespace core::helpers
