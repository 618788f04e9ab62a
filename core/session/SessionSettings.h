#pragma once

#include "domain/settings/UserLoginParams.h"

#include <QString>

#include <optional>

namespace core {

// The few stored values the session, the own-user object and the version check read and write.
// SettingsRepositorySessionSettings provides them over the settings store.
class SessionSettings
{
public:
    virtual ~SessionSettings() = default;

    virtual void setCurrentUserId(int userId) = 0;
    virtual int lastLoggedUid() const = 0;
    virtual void setLastLoggedUid(int userId) = 0;
    virtual int userIdForNickname(const QString& nickname) const = 0; // 0 when unknown
    virtual void setUserIdForNickname(const QString& nickname, int userId) = 0;
    // Adds the account or replaces the saved one with the same nickname.
    virtual void saveAccount(const brevont::domain::UserLoginParams& account) = 0;

    virtual int language() const = 0;
    virtual int userOnlineStatus() const = 0;
    virtual int userDefaultOnlineStatus() const = 0;

    virtual std::optional<bool> autoPublishWebcamInRoom() const = 0;

    // The program version that ran last; empty before the first run.
    virtual QString lastRunVersion() const = 0;
    virtual void setLastRunVersion(const QString& version) = 0;
};

} // namespace core
