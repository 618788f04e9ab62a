#pragma once

#include "domain/settings/UserLoginParams.h"

#include <QObject>

namespace brevont::domain {

// Whether and how the client signs in by itself at start: 0 not, 1 with the last account's
// remembered password, 2 with the federated session the sign-in kit kept.
class AutoLoginRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AutoLoginRepository() override = default;

    virtual int canAutoLogin() const = 0;
    virtual UserLoginParams lastUser() const = 0;
    virtual int lastLoggedUid() const = 0;
    virtual void setAutoLoginType(int type) = 0;
    virtual void disableAutoLogin() = 0;
};

} // namespace brevont::domain
