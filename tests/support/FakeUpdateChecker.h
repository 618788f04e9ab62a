#pragma once

// An update checker for tests: announces a new version when told and counts restart requests.

#include "core/autoupdate/Checker.h"

namespace testsupport {

class FakeUpdateChecker : public core::autoupdate::Checker
{
public:
    int installPendingUpdate() override { return 0; }
    void checkForUpdates() override { }
    void setRouter(core::Router*) override { }
    void setFeedUrlSource(core::autoupdate::FeedUrlSource) override { }
    void shutdown() override { }
    void restartToInstall() override { ++restarts; }

    void announce() { emit newVersionAvailable(); }

    int restarts = 0;
};

} // namespace testsupport
