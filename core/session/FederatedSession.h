#pragma once

#include "domain/session/SessionEnums.h"

#include <QString>

namespace core {

// The federated sign-in session kept by the sign-in kit: its provider and its stored token.
class FederatedSession
{
public:
    virtual ~FederatedSession() = default;
    virtual brevont::domain::LoginType loginType() const = 0;
    // Empty when no token is stored. A credential: never log it.
    virtual QString token() const = 0;
};

} // namespace core
