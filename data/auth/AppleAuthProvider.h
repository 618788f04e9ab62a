#pragma once

#include "domain/auth/OpenAuthProvider.h"

#include <memory>

namespace core {
class Router;
} // namespace core

namespace brevont::data {

class AppleAuthProviderPrivate;

// Sign in with Apple in the browser; the answer comes back as the deep link "apple_redirect".
class AppleAuthProvider final : public domain::OpenAuthProvider
{
    Q_OBJECT

public:
    explicit AppleAuthProvider(core::Router* router, QObject* parent = nullptr);
    ~AppleAuthProvider() override;

    void authenticate() override;
    // Whether a sign-in started here still waits for its answer.
    bool isWaiting() const;

private:
    std::unique_ptr<AppleAuthProviderPrivate> d;
};

} // namespace brevont::data
