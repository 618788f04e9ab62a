#pragma once

#include "platform/authkit/Auth.h"

namespace brevont::platform::authkit {

class ServiceAuthPrivate;

// The kit over the identity provider's HTTP interface, with one worker thread for its calls.
class ServiceAuth final : public Auth
{
public:
    ServiceAuth(const QByteArray& optionsJson, const QString& userFile);
    ~ServiceAuth() override;

    User currentUser() const override;
    void signInWithCredential(const Credential& credential, UserCompletion done) override;
    void signInWithCustomToken(const QByteArray& token, UserCompletion done) override;
    void idToken(const User& user, bool forceRefresh, TokenCompletion done) override;
    void signOut() override;
    void shutdown() override;

private:
    std::unique_ptr<ServiceAuthPrivate> d;
};

} // namespace brevont::platform::authkit
