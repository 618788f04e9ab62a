#pragma once

#include "core/session/FederatedSession.h"
#include "domain/session/FirebaseSessionRepository.h"

#include <memory>

namespace brevont::platform::authkit {
class Auth;
} // namespace brevont::platform::authkit

namespace brevont::data {

class FirebaseSessionRepositoryImplPrivate;

// The federated sign-in over the sign-in kit. Lives on the GUI thread; the kit's completions are
// brought back to it.
class FirebaseSessionRepositoryImpl final : public domain::FirebaseSessionRepository,
                                            public core::FederatedSession
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 30000;

    // With no kit given, the platform's kit is made from ":/resources/login/google_services.json".
    explicit FirebaseSessionRepositoryImpl(std::shared_ptr<platform::authkit::Auth> kit = {},
        int timeoutMs = defaultTimeoutMs, QObject* parent = nullptr);
    ~FirebaseSessionRepositoryImpl() override;

    bool isLoggedIn() const override;
    duzi::base::Reply<domain::FirebaseSession>* refreshSession() override;
    void logout() override;
    duzi::base::Reply<domain::FirebaseSession>* loginWithGoogle(const QString& idToken) override;
    duzi::base::Reply<domain::FirebaseSession>* loginWithApple(
        const QString& idToken, const QString& rawNonce) override;
    duzi::base::Reply<domain::FirebaseSession>* loginWithFacebook(const QString& accessToken) override;
    duzi::base::Reply<domain::FirebaseSession>* loginWithCustomToken(const QString& token) override;
    QString displayName() const override;
    QString email() const override;
    QString token() const override;
    domain::LoginType loginType() const override;

    // Stops the kit's threads; `main` calls it at shutdown.
    void shutdown();

private:
    std::unique_ptr<FirebaseSessionRepositoryImplPrivate> d;
};

// The login type a Firebase ID token names in its identities.
domain::LoginType loginTypeOfFirebaseToken(const QString& token);

} // namespace brevont::data
