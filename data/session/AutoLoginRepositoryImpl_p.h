#pragma once

#include <memory>

namespace brevont::domain {
class ApplicationUsersRepository;
class SettingsRepository;
} // namespace brevont::domain
namespace core {
class Router;
} // namespace core

namespace brevont::data {

class AutoLoginRepositoryImplPrivate
{
public:
    std::shared_ptr<domain::ApplicationUsersRepository> accounts;
    std::shared_ptr<domain::SettingsRepository> settings;
    core::Router* router = nullptr;
};

} // namespace brevont::data
