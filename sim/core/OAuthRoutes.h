#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class AuthKitService;
class Recorder;

class OAuthRoutesPrivate;

// The three outside identity providers and their redirect pages, and a browser that follows
// their redirects: GET /oauth/google/auth, POST /oauth/google/token, GET /oauth/apple/authorize,
// GET /oauth/facebook/dialog, GET /_auth/apple, GET /_auth/facebook, POST /sim/browser/visit, and
// the download tracker GET /reg/ControllerServlet (recorded as "download tracker").
// The person at the browser is the provider's identity chosen with setIdentity.
class OAuthRoutes
{
public:
    OAuthRoutes(AuthKitService& kit, Recorder& recorder, std::function<QString()> baseUrl);
    ~OAuthRoutes();

    void installRoutes(httplib::Server& server);
    // providerId "google.com", "apple.com" or "facebook.com".
    void setIdentity(const QString& providerId, const QString& subject, const QString& email);
    // Pages that act in the browser: the visitor answers true (with the outcome) for a page it runs.
    using PageVisitor
        = std::function<bool(const QString& url, const QString& origin, int* status, QString* body)>;
    void setPageVisitor(PageVisitor visitor);

private:
    std::unique_ptr<OAuthRoutesPrivate> d;
};

} // namespace sim
