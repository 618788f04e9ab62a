#pragma once

#include <QString>

#include <functional>

class QUrl;

namespace handoff {

// What another program can ask of the running client (a second start's command line, a file-open
// event): switch to a local configuration file, or run a deep link. Both can change who the
// client talks to or sign it in, so the switch is always confirmed by the user and sign-in links
// are taken only while the client waits for them.
struct ExternalRequestActions
{
    // The deep-link executor's execute.
    std::function<void(const QUrl&)> executeDeepLink;
    // The developer repository's switch to a configuration file (restarts the program).
    std::function<void(const QString&)> openConfigFile;
    // Asks the user before the switch; true means go ahead. Without it nothing is switched.
    std::function<bool(const QString&)> confirmConfigFile;
    // True while the sign-in flow waits for a link with this command word ("login", "ctk",
    // "apple_redirect", ...). Without it every sign-in link from outside is refused.
    std::function<bool(const QString&)> awaitsSignIn;
};

class ExternalRequestHandler
{
public:
    explicit ExternalRequestHandler(ExternalRequestActions actions);

    // Asks first; switches only when the user agrees.
    void openConfigFile(const QString& path) const;
    // Runs the link unless it is a sign-in link nobody waits for.
    void executeDeepLink(const QUrl& url) const;

    // "login", "ctk" and every word ending in "_redirect".
    static bool isSignInWord(const QString& word);

private:
    ExternalRequestActions actions_;
};

} // namespace handoff
