#pragma once

#include "domain/settings/UserLoginParams.h"

#include <QObject>
#include <QVector>

namespace brevont::domain {

// The accounts that signed in on this machine, with the passwords their owners asked to remember.
class ApplicationUsersRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ApplicationUsersRepository() override = default;

    virtual void addUser(const UserLoginParams& user) = 0;
    virtual void clear() = 0;
    virtual QVector<int> userIds() const = 0;
    virtual QVector<UserLoginParams> users() const = 0;
    virtual void setUserIdForNickname(const QString& nickname, int userId) = 0;
    virtual int userIdForNickname(const QString& nickname) const = 0;
    virtual QString nicknameForUserId(int userId) const = 0;
    virtual void setLastLoggedUid(int userId) = 0;
    virtual int lastLoggedUid() const = 0;
    // Whether the remembered passwords were read from the secret store (once, at start).
    virtual bool passwordsLoaded() const = 0;
    // Whether the secret store refused or was missing for a remembered password in this run.
    virtual bool passwordsUnkept() const = 0;

signals:
    void userAdded(const brevont::domain::UserLoginParams& user);
    void userRemoved(const QString& nickname);
    void cleared();
    // The remembered passwords are in users() from now on.
    void passwordsReady();
    // Once a run: the secret store (locked or gone) could not give or keep a remembered password.
    void passwordsNotKept();
};

} // namespace brevont::domain
