#pragma once

// The session's outside pieces a test client does without: no quality reporting, and sign-in by
// nickname and password only.

#include "core/session/FederatedSession.h"
#include "core/session/SessionQos.h"

namespace e2etest {

class QosOfNobody : public core::SessionQos
{
public:
    void setUserId(int) override { }
    void setNickname(const QString&) override { }
};

class NicknameSignInOnly : public core::FederatedSession
{
public:
    brevont::domain::LoginType loginType() const override
    {
        return brevont::domain::LoginType::NicknamePassword;
    }
    QString token() const override { return QString(); }
};

} // namespace e2etest
