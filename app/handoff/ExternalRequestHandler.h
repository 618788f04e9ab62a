#pragma once

#include "domain/deeplinks/LinkOrigin.h"

#include <QString>

#include <functional>

class QUrl;

namespace handoff {

// What another program can ask of the running client (a second start's command line, a file-open
// event): switch to a local configuration file, or run a deep link. Both can change who the
// client talks to or sign it in, so the switch is always confirmed by the user, and links go to the
// executor as another program's, whose word table takes sign-in links only while the client
// waits for them.
struct ExternalRequestActions
{
    // The deep-link executor's execute.
    std::function<void(const QUrl&, brevont::domain::LinkOrigin)> executeDeepLink;
    // The developer repository's switch to a configuration file (restarts the program).
    std::function<void(const QString&)> openConfigFile;
    // Asks the user before the switch; true means go ahead. Without it nothing is switched.
    std::function<bool(const QString&)> confirmConfigFile;
};

class ExternalRequestHandler
{
public:
    explicit ExternalRequestHandler(ExternalRequestActions actions);

    // Asks first; switches only when the user agrees.
    void openConfigFile(const QString& path) const;
    // Hands the link to the executor as another program's.
    void executeDeepLink(const QUrl& url) const;

private:
    ExternalRequestActions actions_;
};

} // namespace handoff
