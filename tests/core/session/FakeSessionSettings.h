#pragma once

#include "core/session/SessionSettings.h"

#include <QMap>
#include <QVector>

namespace sessiontest {

class FakeSessionSettings : public core::SessionSettings
{
public:
    void setCurrentUserId(int userId) override { currentUserId = userId; }
    int lastLoggedUid() const override { return lastUid; }
    void setLastLoggedUid(int userId) override { lastUid = userId; }
    int userIdForNickname(const QString& nickname) const override { return userIds.value(nickname, 0); }
    void setUserIdForNickname(const QString& nickname, int userId) override { userIds[nickname] = userId; }
    void saveAccount(const brevont::domain::UserLoginParams& account) override
    {
        savedAccounts.append(account);
    }
    int language() const override { return languageValue; }
    int userOnlineStatus() const override { return onlineStatus; }
    int userDefaultOnlineStatus() const override { return defaultOnlineStatus; }
    std::optional<bool> autoPublishWebcamInRoom() const override { return autoPublish; }
    QString lastRunVersion() const override { return lastVersion; }
    void setLastRunVersion(const QString& version) override
    {
        lastVersion = version;
        ++versionWrites;
    }

    int currentUserId = -1;
    int lastUid = 0;
    QMap<QString, int> userIds;
    QVector<brevont::domain::UserLoginParams> savedAccounts;
    int languageValue = 0;
    int onlineStatus = 1;
    int defaultOnlineStatus = 0;
    std::optional<bool> autoPublish;
    QString lastVersion;
    int versionWrites = 0;
};

} // namespace sessiontest
