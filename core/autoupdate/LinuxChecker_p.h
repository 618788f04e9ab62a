#pragma once

#include "core/autoupdate/LinuxChecker.h"
#include "core/autoupdate/PendingUpdateStore.h"
#include "core/autoupdate/UpdateVerifier.h"

namespace core::autoupdate {

class LinuxCheckerPrivate
{
public:
    LinuxCheckerPrivate(UpdateVerifier v, PendingUpdateStore s, InstallFlag f);

    UpdateVerifier verifier;
    PendingUpdateStore store;
    InstallFlag installFlag;
    FeedUrlSource feedUrlSource;
    FeedFetcher fetcher;
    core::Router* router = nullptr;
    VersionNumber announced;
    // Only the answer to the latest check counts; an older one arriving late is dropped.
    quint64 generation = 0;
};

} // namespace core::autoupdate
