#pragma once

#include "domain/session/ApplicationUsersRepository.h"

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace brevont::data {

class ApplicationUsersRepositoryImplPrivate;

// The saved accounts in memory, written through the settings store after each change and at the
// end; remembered passwords come from the secret store once, right after construction.
class ApplicationUsersRepositoryImpl final : public domain::ApplicationUsersRepository
{
    Q_OBJECT

public:
    explicit ApplicationUsersRepositoryImpl(
        std::shared_ptr<domain::SettingsRepository> settings, QObject* parent = nullptr);
    ~ApplicationUsersRepositoryImpl() override;

    void addUser(const domain::UserLoginParams& user) override;
    void clear() override;
    QVector<int> userIds() const override;
    QVector<domain::UserLoginParams> users() const override;
    void setUserIdForNickname(const QString& nickname, int userId) override;
    int userIdForNickname(const QString& nickname) const override;
    QString nicknameForUserId(int userId) const override;
    void setLastLoggedUid(int userId) override;
    int lastLoggedUid() const override;
    bool passwordsLoaded() const override;
    bool passwordsUnkept() const override;

private:
    std::unique_ptr<ApplicationUsersRepositoryImplPrivate> d;
};

} // namespace brevont::data
