#pragma once

#include "core/autoupdate/FeedFetcher.h"

#include <QObject>

namespace core {
class Router;
} // namespace core

namespace core::autoupdate {

// The update checker of the start-up. The caller owns and deletes it.
class Checker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Checker() override;

    // 1 when a downloaded and verified installer was found and started (the caller then ends
    // the process with exit code 0); otherwise 0.
    virtual int installPendingUpdate() = 0;
    // Starts a check of the update feed.
    virtual void checkForUpdates() = 0;
    // Keeps the configuration.
    virtual void setRouter(core::Router* router) = 0;
    // Where the feed is read from; without it (or with a non-https address) no check is made.
    virtual void setFeedUrlSource(FeedUrlSource source) = 0;
    virtual void shutdown() = 0;
    // Records the pending installation ("installed_from_aup") and ends the event loop with
    // exit code 1, so that the program restarts.
    virtual void restartToInstall() = 0;

signals:
    // A newer installer is ready (or, where nothing is downloaded, a newer version is offered).
    void newVersionAvailable();
};

} // namespace core::autoupdate
