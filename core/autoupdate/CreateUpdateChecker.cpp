/*
 * Assembles the update checker: a verifier holding the built-in key and running version, the
 * default pending-update store, the install flag and a network reader for the feed.
 */
#include "core/autoupdate/CreateUpdateChecker.h"

#include "core/autoupdate/BuiltInUpdateKey.h"
#include "core/autoupdate/LinuxChecker.h"
#include "core/autoupdate/NetworkFeedFetcher.h"
#include "core/autoupdate/PendingUpdateStore.h"
#include "core/autoupdate/UpdateVerifier.h"
#include "domain/settings/SettingsRepository.h"

#include <QPointer>

namespace core::autoupdate {

Checker* createUpdateChecker(brevont::domain::SettingsRepository* settings, const QString& currentVersion)
{
    // Without settings both functions stay empty, and LinuxChecker tests them before each call.
    InstallFlag flag;
    if (settings) {
        QPointer<brevont::domain::SettingsRepository> store(settings);
        flag.get = [store] { return store && store->installedFromAup(); };
        flag.set = [store](bool installed) {
            if (store)
                store->setInstalledFromAup(installed);
        };
    }
    auto* checker = new LinuxChecker(
        UpdateVerifier(VersionNumber::fromString(currentVersion), builtInUpdatePublicKey()),
        PendingUpdateStore(), std::move(flag));
    // As a child of the checker the fetcher is deleted with it, so the caller has one object to
    // delete.
    auto* fetcher = new NetworkFeedFetcher(UpdateVerifier::kMaxFeedBytes, checker);
    checker->setFeedFetcher(fetcher->fetcher());
    return checker;
}

} // namespace core::autoupdate
