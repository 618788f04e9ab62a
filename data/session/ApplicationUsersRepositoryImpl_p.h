#pragma once

#include "domain/settings/SecretResult.h"
#include "domain/settings/UserLoginParams.h"

#include <QObject>
#include <QSet>
#include <QVector>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace brevont::data {

class ApplicationUsersRepositoryImpl;

class ApplicationUsersRepositoryImplPrivate : public QObject
{
public:
    ApplicationUsersRepositoryImplPrivate(
        ApplicationUsersRepositoryImpl* q, std::shared_ptr<domain::SettingsRepository> settings);

    void loadPasswords();
    // Writes the list, with the accounts another run of the program has stored meanwhile. Only
    // passwords given in this run and not yet written go to the secret store.
    void store();
    void noteSecretResult(const domain::SecretResult& result);

    ApplicationUsersRepositoryImpl* q;
    std::shared_ptr<domain::SettingsRepository> settings;
    QVector<domain::UserLoginParams> users;
    // Case-folded nicknames whose remembered password was given since the last write.
    QSet<QString> unwrittenPasswords;
    int pendingPasswords = 0;
    bool passwordsLoaded = false;
    bool passwordsUnkept = false;
};

} // namespace brevont::data
