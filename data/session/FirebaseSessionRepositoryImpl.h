#pragma once

#include "core/session/FederatedSession.h"
#include "domain/session/FirebaseSessionRepository.h"

#include <memory>

namespace core {
class Router;
} // namespace core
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

    // Over the platform's kit, configured as the router says (makeSignInKit).
    explicit FirebaseSessionRepositoryImpl(const core::Router& router, QObject* parent = nullptr);
    explicit FirebaseSessionRepositoryImpl(std::shared_ptr<platform::authkit::Auth> kit,
        int timeoutMs = defaultTimeoutMs, QObject* parent = nullptr);
    // Finishes the operations still open, with an error.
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

    // Stops the kit's threads; `main` calls it at shutdown. No answer can come any more, so the
    // operations still open finish here, with an error.
    void shutdown();

private:
    std::unique_ptr<FirebaseSessionRepositoryImplPrivate> d;
};

// The login type a Firebase ID token names in its identities.
domain::LoginType loginTypeOfFirebaseToken(const QString& token);

} // namespace brevont::data
