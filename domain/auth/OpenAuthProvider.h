#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

namespace brevont::domain {

// A provider's answer: Apple's ID token with the raw nonce of its sign-in, Facebook's access
// token or Google's ID token. Credentials: never log them.
struct OpenAuthCredentials
{
    QString token;
    QByteArray nonce;
};

// One browser sign-in at an outside identity provider.
class OpenAuthProvider : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~OpenAuthProvider() override = default;

    // Opens the provider's page in the browser; the answer comes later as authenticated or error.
    virtual void authenticate() { emit authenticationStarted(); }

signals:
    void authenticationStarted();
    void authenticated(const brevont::domain::OpenAuthCredentials& credentials);
    void error();
};

struct OpenAuthProviders
{
    std::shared_ptr<OpenAuthProvider> google;
    std::shared_ptr<OpenAuthProvider> apple;
    std::shared_ptr<OpenAuthProvider> facebook;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::OpenAuthCredentials)
