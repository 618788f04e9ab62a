#pragma once

#include "core/session/SessionSettings.h"

#include <memory>

namespace brevont::domain {
class ApplicationUsersRepository;
class SettingsRepository;
} // namespace brevont::domain

namespace core {

// SessionSettings over the application's settings store. The store has no member for the last
// program version that ran; that one value lives under "last_run_version" in the same
// application settings (QSettings with the application's organisation and name).
class SettingsRepositorySessionSettings : public SessionSettings
{
public:
    explicit SettingsRepositorySessionSettings(std::shared_ptr<brevont::domain::SettingsRepository> settings);
    ~SettingsRepositorySessionSettings() override;

    void setCurrentUserId(int userId) override;
    int lastLoggedUid() const override;
    void setLastLoggedUid(int userId) override;
    int userIdForNickname(const QString& nickname) const override;
    void setUserIdForNickname(const QString& nickname, int userId) override;
    // Once set, accounts are saved through the accounts repository, whose list is the one written.
    void setAccountsRepository(std::shared_ptr<brevont::domain::ApplicationUsersRepository> accounts);
    void saveAccount(const brevont::domain::UserLoginParams& account) override;
    int language() const override;
    int userOnlineStatus() const override;
    int userDefaultOnlineStatus() const override;
    std::optional<bool> autoPublishWebcamInRoom() const override;
    QString lastRunVersion() const override;
    void setLastRunVersion(const QString& version) override;

private:
    std::shared_ptr<brevont::domain::SettingsRepository> settings_;
    std::shared_ptr<brevont::domain::ApplicationUsersRepository> accounts_;
};

} // namespace core
