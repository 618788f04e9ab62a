#pragma once

#include <QString>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core::autoupdate {

class Checker;

// The platform's update checker, owned by the caller. It trusts only feeds signed with the
// built-in key and offering a version newer than currentVersion ("a.b.c.d"). settings holds the
// "installed_from_aup" flag and must outlive the checker; it may be null (no flag is kept).
// The feed address is given later with Checker::setFeedUrlSource, once the configuration exists.
Checker* createUpdateChecker(brevont::domain::SettingsRepository* settings, const QString& currentVersion);

} // namespace core::autoupdate
