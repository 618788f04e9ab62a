#pragma once

#include "core/autoupdate/Checker.h"
#include "core/autoupdate/FeedFetcher.h"
#include "core/autoupdate/InstallFlag.h"
#include "core/autoupdate/VersionNumber.h"

#include <memory>

namespace core::autoupdate {

class LinuxCheckerPrivate;

class PendingUpdateStore;
class UpdateVerifier;

// The checker of this platform: it never downloads or runs an installer. A check reads the
// signed feed; a newer, correctly signed version is announced once with newVersionAvailable so
// the user can be sent to the download page. A pending record found at start is verified (and
// cleared when anything fails to match) but never executed.
class LinuxChecker : public Checker
{
    Q_OBJECT

public:
    LinuxChecker(UpdateVerifier verifier, PendingUpdateStore store, InstallFlag installFlag,
        QObject* parent = nullptr);
    ~LinuxChecker() override;

    int installPendingUpdate() override;
    void checkForUpdates() override;
    void setRouter(core::Router* router) override;
    void setFeedUrlSource(FeedUrlSource source) override;
    void shutdown() override;
    void restartToInstall() override;

    void setFeedFetcher(FeedFetcher fetcher);
    core::Router* router() const;

    // The version last announced with newVersionAvailable; invalid before the first.
    VersionNumber availableVersion() const;

private:
    std::unique_ptr<LinuxCheckerPrivate> d;
};

} // namespace core::autoupdate
