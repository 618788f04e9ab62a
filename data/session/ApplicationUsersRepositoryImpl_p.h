#pragma once

#include "domain/settings/UserLoginParams.h"

#include <QObject>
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
    // Writes the list, with the accounts another run of the program has stored meanwhile.
    void store();

    ApplicationUsersRepositoryImpl* q;
    std::shared_ptr<domain::SettingsRepository> settings;
    QVector<domain::UserLoginParams> users;
    int pendingPasswords = 0;
    bool passwordsLoaded = false;
};

} // namespace brevont::data
