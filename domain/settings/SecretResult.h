#pragma once

#include <QMetaType>
#include <QString>

namespace brevont::domain {

// Outcome of an operation on the system secret store.
enum class SecretStatus {
    Ok, // done; for a read, secret holds the value
    NotFound, // nothing stored under that name
    Unavailable, // no secret service could be reached: nothing was stored
    Denied, // the secret service refused (locked keyring, user said no): nothing was stored
    NoCurrentUser, // a per-user secret asked for while no user is signed in: nothing was done
};

struct SecretResult
{
    SecretStatus status = SecretStatus::Unavailable;
    QString secret; // reads only

    bool ok() const { return status == SecretStatus::Ok; }
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::SecretResult)
