// Server-pushed announcements the controls send to every signed-in session: the client-version
// check, page requests and the upgrade offer.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "ServerEvents.pb.h"

namespace sim {

// Returns the number of signed-in sessions addressed, so a user with two clients counts twice.
// Connections that have not signed in yet are skipped.
int ChatServer::pushVersionCheck(bool atSignOut, const QString& text)
{
    int n = 0;
    for (const auto& [connection, s] : d->sessions) {
        if (!s.signedIn)
            continue;
        SvrVersionCheck check;
        // 2 asks for the check at sign-out, 1 stands for the other case.
        check.set_strategy(atSignOut ? 2 : 1);
        check.set_message(text.toStdString());
        d->emitEvent(connection, check, Svr_VersionCheck);
        ++n;
    }
    return n;
}

// Addresses every signed-in session, whatever room it is in, and returns how many there were. The
// address and sizes are passed on unchecked.
int ChatServer::pushShowUrl(
    int mode, const QString& url, bool useSson, bool useDefaultBrowser, int width, int height)
{
    int n = 0;
    for (const auto& [connection, s] : d->sessions) {
        if (!s.signedIn)
            continue;
        SvrShowUrlInBrowser show;
        show.set_url(url.toStdString());
        show.set_use_sson(useSson);
        show.set_use_default_browser(useDefaultBrowser);
        show.set_width(width);
        show.set_height(height);
        // Only a number the enum declares is cast and set; any other leaves the mode unset instead
        // of failing the call.
        if (SvrShowUrlMode_IsValid(mode))
            show.set_mode(static_cast<SvrShowUrlMode>(mode));
        d->emitEvent(connection, show, Svr_ShowUrlInBrowser);
        ++n;
    }
    return n;
}

// Works like pushShowUrl, with a browser type in place of the mode; 0 means nobody was signed in.
int ChatServer::pushUpdateNag(const QString& url, int width, int height, int browserType)
{
    int n = 0;
    for (const auto& [connection, s] : d->sessions) {
        if (!s.signedIn)
            continue;
        SvrUpdateNag nag;
        nag.set_url(url.toStdString());
        nag.set_width(width);
        nag.set_height(height);
        // An undeclared browser type is left out, so the message never carries a value outside the
        // enum.
        if (SrvBrowserType_IsValid(browserType))
            nag.set_browser_type(static_cast<SrvBrowserType>(browserType));
        d->emitEvent(connection, nag, Svr_UpdateNag);
        ++n;
    }
    return n;
}

} // namespace sim
