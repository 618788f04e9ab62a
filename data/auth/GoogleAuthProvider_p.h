#pragma once

#include "data/auth/GoogleAuthProvider.h"

#include <QString>
#include <QUrl>

namespace brevont::data {

struct GoogleAuthProviderPrivate
{
    bool loadConfiguration();

    GoogleAuthProvider::LocalServer server;
    core::web::WebServices* webServices = nullptr;
    std::function<QByteArray()> configText;
    quint16 port = 0;
    QUrl authUrl;
    QUrl tokenUrl;
    QString redirectBase;
    QString redirectUrl;
    QString clientId;
    // A secret of the deployment: never logged, never in a URL.
    QString clientSecret;
    // The PKCE verifier of the sign-in waiting for its code; empty when none waits.
    QString codeVerifier;
    GoogleAuthProvider* q = nullptr;
};

} // namespace brevont::data
