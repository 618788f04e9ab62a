#pragma once

#include "domain/auth/OpenAuthProvider.h"

#include <memory>

namespace core {
class Router;
} // namespace core

namespace brevont::data {

class FacebookAuthProviderPrivate;

// Facebook log-in in the browser; the answer comes back as the deep link "facebook_redirect".
class FacebookAuthProvider final : public domain::OpenAuthProvider
{
    Q_OBJECT

public:
    explicit FacebookAuthProvider(core::Router* router, QObject* parent = nullptr);
    ~FacebookAuthProvider() override;

    void authenticate() override;
    bool isWaiting() const;

private:
    std::unique_ptr<FacebookAuthProviderPrivate> d;
};

} // namespace brevont::data
