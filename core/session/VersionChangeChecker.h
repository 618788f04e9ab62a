#pragma once

#include <QString>

namespace core {
class SessionSettings;
} // namespace core

namespace core::autologin {

// Tells whether this is the first start after an installation or after an update. Decided once,
// at construction, by comparing the stored version of the last run with this program's version;
// then the current version is stored.
class VersionChangeChecker
{
public:
    VersionChangeChecker(SessionSettings* settings, const QString& currentVersion);

    bool isFirstRunAfterInstall() const { return firstRunAfterInstall_; }
    bool isFirstRunAfterUpdate() const { return firstRunAfterUpdate_; }

private:
    bool firstRunAfterInstall_ = false;
    bool firstRunAfterUpdate_ = false;
};

} // namespace core::autologin
