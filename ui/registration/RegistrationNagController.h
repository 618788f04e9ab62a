#pragma once

#include "duzi/base/IdleMonitor.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace brevont::domain {
class ApplicationUsersRepository;
class DeepLinkUtils;
} // namespace brevont::domain
namespace core {
class Router;
class SessionState;
} // namespace core
namespace ui::sliders {
class Manager;
} // namespace ui::sliders

namespace ui {

class RegistrationNagControllerPrivate;

// Reminds someone who never signed in on this machine to register: while nobody is signed in, an
// in-app notification with a rotating text, first some time after start, then at an interval,
// never while the user is away from the keyboard. Its click opens the registration. Silent for
// good once an account is known or someone signs in.
class RegistrationNagController : public QObject
{
public:
    // What the reminder takes from its surroundings; every field has a working default.
    struct Environment
    {
        // Milliseconds on a clock that never jumps (the wall clock may).
        std::function<qint64()> monotonicMs;
        // Empty: the process-wide source.
        duzi::base::IdleTimeSource idleSource;
        int checkIntervalMs = 60000;
        int idlePollMs = 1000;
        // Opens the registration link. Empty: the interface's one URL opener, which runs the
        // program's own links in process.
        std::function<void(const QUrl&)> openLink;
    };

    RegistrationNagController(core::Router* router, core::SessionState* sessionState,
        std::shared_ptr<brevont::domain::ApplicationUsersRepository> users,
        std::shared_ptr<ui::sliders::Manager> sliders,
        std::shared_ptr<brevont::domain::DeepLinkUtils> deepLinks);
    RegistrationNagController(core::Router* router, core::SessionState* sessionState,
        std::shared_ptr<brevont::domain::ApplicationUsersRepository> users,
        std::shared_ptr<ui::sliders::Manager> sliders,
        std::shared_ptr<brevont::domain::DeepLinkUtils> deepLinks, Environment environment);
    ~RegistrationNagController() override;

private:
    std::unique_ptr<RegistrationNagControllerPrivate> d;
};

} // namespace ui
