#pragma once

#include "domain/auth/OpenAuthProvider.h"

#include <functional>
#include <memory>

namespace core::web {
class WebServices;
} // namespace core::web

namespace brevont::data {

struct GoogleAuthProviderPrivate;

// Google sign-in for installed programs: the browser brings the code to the local HTTP server,
// and the code is exchanged for an ID token.
class GoogleAuthProvider final : public domain::OpenAuthProvider
{
    Q_OBJECT

public:
    // The local HTTP server as the provider needs it.
    struct LocalServer
    {
        std::function<quint16()> port;
        std::function<bool()> isRunning;
        // The state the redirect must carry for the next code; empty: none.
        std::function<void(const QString&)> expectState;
    };

    // configText gives the OAuth client configuration (":/resources/login/google_oauth.json" or
    // its replacement), read at the first sign-in.
    GoogleAuthProvider(LocalServer server, core::web::WebServices* webServices,
        std::function<QByteArray()> configText, QObject* parent = nullptr);
    ~GoogleAuthProvider() override;

    void authenticate() override;

public slots:
    // The local server's googleCodeRecieved: exchanges the code of the waiting sign-in.
    void exchangeCode(const QString& code);

private:
    std::unique_ptr<GoogleAuthProviderPrivate> d;
};

} // namespace brevont::data
