#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class World;

class SignUpServicePrivate;

// The legacy web service's sign-up checks and the first-run one-time-login page:
//   GET /ws/mobile/UserWS.isNickAvailable/NAME   free (code 0); a fixture user's name or a
//                                                reserved one: code -1 with a suggestion; a
//                                                refused one: code 3 with the service's message
//   GET /ws/mobile/UserWS.isGDPRAvail            whether the data-protection consent applies
//   GET /ws/mobile/UserWS.sendGDPRConsent/UID/y|n/y|n   the consent (recorded by its path)
//   GET /pages/kv_otl_webpage?local_p=PORT       a page that asks the client's local server
//                                                "/isRunning", then hands it "/otl?token=T"
// Knobs (control words "gdpr", "nick-delay", "nick-fail", "kv-otl"): the consent switch, a delay
// and an HTTP failure per nickname, and the user the one-time-login page signs in.
class SignUpService
{
public:
    // mintOtlToken: a one-time login token for a nickname (empty for an unknown one).
    SignUpService(World& world, std::function<QString(const QString&)> mintOtlToken);
    ~SignUpService();
    SignUpService(const SignUpService&) = delete;
    SignUpService& operator=(const SignUpService&) = delete;

    // Before the pages' catch-all route.
    void installRoutes(httplib::Server& server);
    // What the sim browser does on the one-time-login page, with the page's origin as the caller:
    // the status and body of the last call to the client.
    bool visitKvOtlPage(const QString& pageUrl, const QString& origin, int* status, QString* body);

    // "gdpr on|off", "nick-delay NAME MS", "nick-fail NAME on|off", "kv-otl NAME". What it did,
    // or "error: ...".
    QString control(const QString& verb, const QString& argument);

    // The service's verdict for a nickname: 0 free, -1 taken (with `suggestion`), other codes
    // refused (with `message`). Registration uses the same verdicts.
    static int verdictFor(const World& world, const QString& nickname, QString* suggestion, QString* message);

private:
    std::unique_ptr<SignUpServicePrivate> d;
};

} // namespace sim
