#pragma once

// The core services the shell reads through the locator, with the session driven by hand: a real
// session controller and state over a recording gateway, a configuration without a server, and a
// settings repository that keeps the few keys the shell reads and writes.

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/session/VersionChangeChecker.h"
#include "support/DesktopScreenArea.h"
#include "domain/config/LocalConfigSource.h"
#include "support/RecordingServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/ui/shell/ShellSettings.h"
#include "ui/Application.h"

#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace shelltest {

// A local configuration file in use: every close quits without asking.
class ShellLocalConfig : public brevont::domain::LocalConfigSource
{
public:
    std::optional<QString> configFilePath() const override { return QStringLiteral("local.brevontkv"); }
    QJsonObject contents() const override
    {
        return { { QStringLiteral("bootstrap"), QJsonObject { { QStringLiteral("x"), 1 } } } };
    }
    bool hasConfig() const override { return true; }
};

struct ShellServices
{
    bool localConfig = false;
    bool firstRunAfterInstall = false;
    QJsonObject bootstrap;
    // Further services of a test's own, added before the locator is published.
    std::function<void(core::Core::Services&)> more;
};

class ShellFixture : public ::testing::Test
{
protected:
    void TearDown() override
    {
        app_.reset();
        core::Core::destroy();
    }

    void publish(const ShellServices& wanted = {})
    {
        gateway_ = std::make_shared<testsupport::RecordingServerGateway>();
        sessionSettings_ = std::make_shared<sessiontest::FakeSessionSettings>();
        if (!wanted.firstRunAfterInstall)
            sessionSettings_->lastVersion = QStringLiteral("1.0.0.0");
        versions_ = std::make_unique<core::autologin::VersionChangeChecker>(
            sessionSettings_.get(), QStringLiteral("1.0.0.0"));
        controller_
            = std::make_unique<core::SessionController>(sessionSettings_.get(), nullptr, gateway_, nullptr);
        state_ = std::make_unique<core::SessionState>(controller_.get());
        me_ = std::make_unique<core::MyUserInfo>(gateway_, sessionSettings_);
        router_ = std::make_unique<core::Router>(
            wanted.localConfig ? std::make_shared<ShellLocalConfig>() : nullptr, nullptr, nullptr, nullptr);
        if (!wanted.bootstrap.isEmpty())
            router_->setRuntimeOverride({ { QStringLiteral("bootstrap"), wanted.bootstrap } });
        core::Core::init();
        core::Core::Services services;
        services.applicationSettingsRepository = &settings_;
        services.router = router_.get();
        services.sessionController = controller_.get();
        services.sessionState = state_.get();
        services.myUserInfo = me_.get();
        services.versionChangeChecker = versions_.get();
        if (wanted.more)
            wanted.more(services);
        core::Core::instance()->publish(std::move(services));
    }

    ui::Application* startShell(ui::ApplicationOptions options = {})
    {
        // Quitting outside the test's event loop would end every later one at once.
        options.quit = [this] { ++quits_; };
        app_ = std::make_unique<ui::Application>(options);
        return app_.get();
    }

    void signIn() { emit controller_->loggedIn(false, QStringLiteral("alice")); }
    void signOut()
    {
        emit controller_->loggedOut(brevont::domain::LogoutReason::ServerDisconnect, QString());
    }

    testsupport::DesktopScreenArea desktop_;
    ShellSettings settings_;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_;
    std::shared_ptr<sessiontest::FakeSessionSettings> sessionSettings_;
    std::unique_ptr<core::autologin::VersionChangeChecker> versions_;
    std::unique_ptr<core::SessionController> controller_;
    std::unique_ptr<core::SessionState> state_;
    std::unique_ptr<core::MyUserInfo> me_;
    std::unique_ptr<core::Router> router_;
    std::unique_ptr<ui::Application> app_;
    int quits_ = 0;
};

} // namespace shelltest
