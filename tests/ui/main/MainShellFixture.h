/*
 * Builds the services a main window test runs on and publishes them through the core locator. The
 * fields are created first, the constructor's callback hands them to the locator, and then the
 * event bus and the deep link executor are set up; the destructor takes this down again in a fixed
 * order. Tests feed input through the gateway's signals or the managers, let the event loop run
 * with settle(), and compare the plain lists in which the recorders keep calls, reports and links.
 */
#pragma once

// The composition root against the locator's services: the shell's settings and session, a real
// room manager and contact manager over a recording gateway, a recording analytics back end, the
// event bus, and the desktop's URL handlers replaced by a recorder.

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/im/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/session/MyUserInfo.h"
#include "domain/analytics/Analytics.h"
#include "support/RecordingMediaGateway.h"
#include "support/ShellServices.h"
#include "support/UrlOpenRecorder.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/url/UrlOpener.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace mainshelltest {

// Keeps each report as one line with its source, so openings can be compared in order:
// homeOpened(23) becomes "home 23".
class RecordingAnalytics : public brevont::domain::analytics::Analytics
{
public:
    void homeOpened(int source) override { events << QStringLiteral("home %1").arg(source); }
    void rewardsOpened(int source) override { events << QStringLiteral("rewards %1").arg(source); }
    void upgradePageOpened(int source) override { events << QStringLiteral("upgrade %1").arg(source); }
    QStringList events;
};

// The directory resolves the tokens it is told about.
class TokenRoomBrowser : public core::rooms::RoomBrowser
{
public:
    duzi::base::Reply<brevont::domain::RoomId>* resolveJoinToken(const QString& token) override
    {
        auto* reply = new duzi::base::Reply<brevont::domain::RoomId>();
        // An unknown token leaves the reply without a value, which its subscribers see as a failed
        // lookup.
        if (tokens.contains(token))
            reply->setValue(tokens.value(token));
        reply->finishLater();
        return reply;
    }
    QHash<QString, brevont::domain::RoomId> tokens;
};

class MainShellServices
{
public:
    MainShellServices()
        : services([this](core::Core::Services& s) {
            s.roomManager = rooms;
            s.zulManager = zuls;
            s.analytics = analytics;
            s.roomBrowser = directory;
            s.userInfoQuery = userInfo;
            s.mediaGateway = media;
            s.blockedUsers = blocked;
            // Given as a raw pointer; the shared pointer in this class stays the owner.
            s.myUserInfo = me.get();
            s.imManager = ims;
        })
    {
        // A bus that already exists is used as it is. The flag makes the destructor tear down only
        // a bus made here.
        if (!core::events::Bus::isInitialized()) {
            core::events::Bus::init();
            ownsBus = true;
        }
        // The executor captures this object, so the destructor has to replace it before the object
        // is gone.
        ui::url::setDeepLinkExecutor([this](const QUrl& url, brevont::domain::LinkOrigin origin) {
            deepLinks.append(url);
            deepLinkOrigins.append(origin);
        });
    }
    ~MainShellServices()
    {
        // Room sessions go later; let them go while their services still exist.
        core::Core::destroy();
        // The locator held a reference too, so the manager can go only after Core::destroy(). The
        // forced deferred deletes then remove its sessions while the gateways, which are fields,
        // are still there.
        rooms.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::url::setDeepLinkExecutor({});
        if (ownsBus)
            core::events::Bus::teardown();
    }

    // Lets replies and zero-delay timers run.
    static void settle()
    {
        // Handling one event can post another, as when a reply finishes and starts the next step,
        // so a single round would not be enough.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    core::rooms::ManagerServices roomServices() const
    {
        // Runs while the rooms field is being initialised and reads the media field, which
        // therefore has to be declared above it.
        auto s = core::rooms::ManagerServices::fromCore();
        s.session.mediaGateway = media;
        return s;
    }

    // Fields are made before the locator publishes them.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>();
    std::shared_ptr<testsupport::ShellSettings> roomSettings = std::make_shared<testsupport::ShellSettings>();
    std::shared_ptr<core::rooms::Manager> rooms = std::make_shared<core::rooms::Manager>(
        nullptr, gateway, QSharedPointer<core::rooms::IgnoreList>::create(roomSettings), roomServices());
    std::shared_ptr<core::helpers::UserInfoQuery> userInfo
        = std::make_shared<core::helpers::UserInfoQuery>(nullptr, gateway);
    std::shared_ptr<core::managers::ZulManager> zuls
        = std::make_shared<core::managers::ZulManager>(gateway, userInfo.get());
    std::shared_ptr<core::BlockedUsers> blocked = std::make_shared<core::BlockedUsers>(gateway);
    std::shared_ptr<core::MyUserInfo> me
        = std::make_shared<core::MyUserInfo>(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
    // Built from the contacts, the user's details and the blocked list, so it has to come after
    // all three.
    std::shared_ptr<core::im::Manager> ims = std::make_shared<core::im::Manager>(
        zuls.get(), me.get(), nullptr, nullptr, nullptr, blocked, nullptr, nullptr, nullptr, gateway);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<TokenRoomBrowser> directory = std::make_shared<TokenRoomBrowser>();
    testsupport::ShellServices services;
    // The schemes whose links are recorded instead of reaching the desktop.
    testsupport::UrlOpenRecorder urls { { QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("file") } };
    QVector<QUrl> deepLinks;
    QVector<brevont::domain::LinkOrigin> deepLinkOrigins;
    bool ownsBus = false;
};

} // namespace mainshelltest
