#pragma once

#include "domain/session/AutoLoginRepository.h"

#include <memory>

namespace brevont::domain {
class ApplicationUsersRepository;
class SettingsRepository;
} // namespace brevont::domain
namespace core {
class Router;
} // namespace core

namespace brevont::data {

class AutoLoginRepositoryImplPrivate;

class AutoLoginRepositoryImpl final : public domain::AutoLoginRepository
{
    Q_OBJECT

public:
    // The router is not owned and may be null (then auto-login is never allowed).
    AutoLoginRepositoryImpl(std::shared_ptr<domain::ApplicationUsersRepository> accounts,
        std::shared_ptr<domain::SettingsRepository> settings, core::Router* router,
        QObject* parent = nullptr);
    ~AutoLoginRepositoryImpl() override;

    int canAutoLogin() const override;
    domain::UserLoginParams lastUser() const override;
    int lastLoggedUid() const override;
    void setAutoLoginType(int type) override;
    void disableAutoLogin() override;

private:
    std::unique_ptr<AutoLoginRepositoryImplPrivate> d;
};

} // namespace brevont::data
