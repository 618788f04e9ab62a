/*
 * Implements SessionSettings mostly by passing each call on to the shared settings repository. The
 * nickname lookup also limits its result to the interface's range, and the last run version goes
 * to QSettings directly. Saving an account takes one of two routes: the accounts repository is
 * empty after construction and arrives through its setter, so saveAccount has to work before and
 * after that.
 */
#include "core/session/SettingsRepositorySessionSettings.h"

#include "domain/session/ApplicationUsersRepository.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"

#include <QSettings>

namespace core {

namespace {
const char lastRunVersionKey[] = "last_run_version";
} // namespace

SettingsRepositorySessionSettings::SettingsRepositorySessionSettings(
    std::shared_ptr<brevont::domain::SettingsRepository> settings)
    : settings_(std::move(settings))
{
}

SettingsRepositorySessionSettings::~SettingsRepositorySessionSettings() = default;

void SettingsRepositorySessionSettings::setCurrentUserId(int userId)
{
    settings_->setCurrentUserId(userId);
}
int SettingsRepositorySessionSettings::lastLoggedUid() const
{
    return settings_->lastLoggedUid();
}
void SettingsRepositorySessionSettings::setLastLoggedUid(int userId)
{
    settings_->setLastLoggedUid(userId);
}

int SettingsRepositorySessionSettings::userIdForNickname(const QString& nickname) const
{
    // The interface promises 0 for an unknown nickname, so a negative answer such as -1 becomes 0,
    // while an id such as 42 passes unchanged.
    return qMax(0, settings_->userIdForNickname(nickname));
}

void SettingsRepositorySessionSettings::setUserIdForNickname(const QString& nickname, int userId)
{
    settings_->setUserIdForNickname(nickname, userId);
}

void SettingsRepositorySessionSettings::setAccountsRepository(
    std::shared_ptr<brevont::domain::ApplicationUsersRepository> accounts)
{
    accounts_ = std::move(accounts);
}

void SettingsRepositorySessionSettings::saveAccount(const brevont::domain::UserLoginParams& account)
{
    // The routes exclude each other: with an accounts repository set, the list is not written from
    // here as well.
    if (accounts_) {
        accounts_->addUser(account);
        return;
    }
    QVector<brevont::domain::UserLoginParams> accounts = settings_->savedAccounts();
    bool replaced = false;
    for (auto& saved : accounts) {
        // Case does not matter: saving "Anna" over a stored "anna" replaces that entry, spelling
        // included, instead of adding a second one.
        if (saved.nickname.compare(account.nickname, Qt::CaseInsensitive) == 0) {
            saved = account;
            replaced = true;
        }
    }
    if (!replaced)
        accounts.append(account);
    // The reply completes and deletes itself; a failed secret write only loses "remember".
    settings_->setSavedAccounts(accounts);
}

int SettingsRepositorySessionSettings::language() const
{
    return settings_->language();
}
int SettingsRepositorySessionSettings::userOnlineStatus() const
{
    return settings_->userOnlineStatus();
}
int SettingsRepositorySessionSettings::userDefaultOnlineStatus() const
{
    return settings_->userDefaultOnlineStatus();
}

std::optional<bool> SettingsRepositorySessionSettings::autoPublishWebcamInRoom() const
{
    return settings_->autoPublishWebcamInRoom();
}

QString SettingsRepositorySessionSettings::lastRunVersion() const
{
    // A default-constructed QSettings relies on the application's organisation and name being set
    // before. A missing key gives an empty string, which VersionChangeChecker takes for a first
    // run.
    return QSettings().value(QLatin1String(lastRunVersionKey)).toString();
}

void SettingsRepositorySessionSettings::setLastRunVersion(const QString& version)
{
    QSettings().setValue(QLatin1String(lastRunVersionKey), version);
}

} // namespace core
