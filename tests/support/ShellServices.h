/*
 * Builds real session and router objects over in-memory settings and a recording gateway, then
 * hands raw pointers to them to the global Core. Code under test reads its settings through that
 * Core, while the test holds the same objects as public members and changes them directly. Session
 * events are raised by emitting the signals themselves, so no sign-in exchange has to run first. A
 * fixture must outlive whatever still uses the pointers it published.
 */
#pragma once

// The few services the main window's page and banner controllers take from the locator: a
// settings store that keeps the window mode, geometries and flags in memory, a session whose
// sign-in and sign-out a test drives, and a configuration a test can override. Publishes them in
// the locator for the fixture's lifetime.

#include "core/Core.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingServerGateway.h"

#include <QJsonObject>

#include <functional>
#include <memory>

namespace testsupport {

// Getters return plain public fields, so a test can preset a value before the code under test
// reads it. Assigning a field emits nothing.
class ShellSettings : public NullSettingsRepository
{
public:
    bool multiWindowMode() const override { return multiWindow; }
    int startingPage() const override { return starting; }
    bool privateRoomsAlwaysShowVideoPreview() const override { return privateRoomPreview; }
    QString dcvr() const override { return discoverVariant; }
    void setMultiWindowMode(bool enabled) override
    {
        // Setting the current value again is silent: with multiWindow false, setting false emits
        // nothing, while setting true emits once.
        if (enabled == multiWindow)
            return;
        // Stored before the signal, so a directly connected slot that calls multiWindowMode()
        // reads the new value.
        multiWindow = enabled;
        emit multiWindowModeChanged();
    }
    QByteArray roomBrowserWidgetGeometry() const override { return roomBrowserGeometry; }
    void setRoomBrowserWidgetGeometry(const QByteArray& bytes) override { roomBrowserGeometry = bytes; }
    QByteArray homePageWidgetGeometry() const override { return homeGeometry; }
    void setHomePageWidgetGeometry(const QByteArray& bytes) override { homeGeometry = bytes; }
    QByteArray leaderboardPageWidgetGeometry() const override { return leaderboardGeometry; }
    void setLeaderboardPageWidgetGeometry(const QByteArray& bytes) override { leaderboardGeometry = bytes; }
    bool propsDashboardWasOpened() const override { return dashboardOpened; }
    void setPropsDashboardWasOpened(bool opened) override { dashboardOpened = opened; }

    bool multiWindow = false;
    int starting = 0;
    bool privateRoomPreview = false;
    QString discoverVariant;
    QByteArray roomBrowserGeometry;
    QByteArray homeGeometry;
    QByteArray leaderboardGeometry;
    bool dashboardOpened = false;
    int qtWebEngineProfileCacheVersion() const override { return webProfileCacheVersion; }
    void setQtWebEngineProfileCacheVersion(int version) override { webProfileCacheVersion = version; }
    int webProfileCacheVersion = 0;
    bool doubleClickToDetachIm() const override { return doubleClickDetaches; }
    bool doubleClickDetaches = false;
    QString dailyCheckInClosedOn() const override { return checkInClosedOn; }
    void setDailyCheckInClosedOn(const QString& day) override { checkInClosedOn = day; }
    QString checkInClosedOn;
    int chatlogFontSizePx() const override { return chatFontPx; }
    int chatFontPx = 0;
};

class ShellServices
{
public:
    // `more` adds services of a test's own before they are published.
    explicit ShellServices(const std::function<void(core::Core::Services&)>& more = {})
    {
        // The members are already constructed here, since their initialisers run before this body.
        // Core has to exist before instance() is used to publish.
        core::Core::init();
        core::Core::Services services;
        services.applicationSettingsRepository = settings.get();
        services.router = &router;
        services.sessionController = &controller;
        services.sessionState = &state;
        // Runs after the four assignments, so a test can replace one of these services as well as
        // add others. Whatever it adds stays the test's to keep alive.
        if (more)
            more(services);
        core::Core::instance()->publish(services);
    }
    // This body runs before the members are destroyed, so Core is torn down while the objects it
    // was given still exist.
    ~ShellServices() { core::Core::destroy(); }
    // The published pointers lead to this object's own members; a copy would have different ones.
    ShellServices(const ShellServices&) = delete;
    ShellServices& operator=(const ShellServices&) = delete;

    void signIn() { emit controller.loggedIn(false, QStringLiteral("alice")); }
    void signOut() { emit controller.loggedOut(brevont::domain::LogoutReason::ServerDisconnect, QString()); }
    // The settings scope of a newly signed-in user is ready.
    void specifyUser() { emit settings->currentUserSpecified(); }
    void bootstrap(const QJsonObject& bootstrapSection)
    {
        // The override goes in before the observer is told, so whatever reacts to
        // setBootstrapped() can already find the section under the "bootstrap" key.
        router.setRuntimeOverride(QJsonObject { { QStringLiteral("bootstrap"), bootstrapSection } });
        router.bootstrapObserver()->setBootstrapped();
    }

    // Declaration order matters from here: sessionSettings takes settings, controller takes
    // sessionSettings and gateway, and state takes controller. Destruction runs in reverse, so
    // each goes before what it points to.
    std::shared_ptr<ShellSettings> settings = std::make_shared<ShellSettings>();
    core::SettingsRepositorySessionSettings sessionSettings { settings };
    std::shared_ptr<RecordingServerGateway> gateway = std::make_shared<RecordingServerGateway>();
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState state { &controller };
    core::Router router { nullptr, nullptr, nullptr, nullptr };
};

} // namespace testsupport
