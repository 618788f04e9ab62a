#pragma once

// Session settings that store nothing, for tests that need a core::MyUserInfo and feed it through
// a gateway's signals.

#include "core/session/SessionSettings.h"

namespace testsupport {

class NullSessionSettings : public core::SessionSettings
{
public:
    void setCurrentUserId(int) override { }
    int lastLoggedUid() const override { return 0; }
    void setLastLoggedUid(int) override { }
    int userIdForNickname(const QString&) const override { return 0; }
    void setUserIdForNickname(const QString&, int) override { }
    void saveAccount(const brevont::domain::UserLoginParams&) override { }
    int language() const override { return 0; }
    int userOnlineStatus() const override { return 1; }
    int userDefaultOnlineStatus() const override { return 1; }
    std::optional<bool> autoPublishWebcamInRoom() const override { return std::nullopt; }
    QString lastRunVersion() const override { return {}; }
    void setLastRunVersion(const QString&) override { }
};

} // namespace testsupport
