#pragma once

#include <QString>

namespace core {

// Where each sign-in request reports who signs in (the QoS manager).
class SessionQos
{
public:
    virtual ~SessionQos() = default;
    virtual void setUserId(int userId) = 0;
    virtual void setNickname(const QString& nickname) = 0;
};

} // namespace core
