/*
 * Fills the service structs for the main view's parts from the core singleton. Plain fields are
 * set once and stay as the struct initialises them when there is no core, so the core must exist
 * before a factory is called for them to be filled. Lambdas that need the core look it up on each
 * call and answer with a neutral value, such as false, 0, an empty string or null, when the core
 * or the manager they need is absent. The factories nest: the lambdas that create the popup
 * manager, the window and the menu call the factory for its services at the moment of creation.
 */
#include "ui/main/MainServices.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/gifts/FlairManager.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/analytics/Analytics.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Pixmaps.h"
#include "ui/helpers/ApplicationShell.h"
#include "ui/helpers/Dpi.h"
#include "ui/url/UrlOpener.h"

namespace ui {

widgets::CoachPopupControllerServices coachPopupControllerServicesFromLocator()
{
    widgets::CoachPopupControllerServices s;
    s.mainWindow = []() -> QWidget* {
        helpers::ApplicationShell* shell = helpers::applicationShell();
        return shell ? shell->mainWindow() : nullptr;
    };
    s.autoPublishWebcamUndecided = [] {
        core::Core* c = core::Core::instance();
        return c && c->myUserInfo() && c->myUserInfo()->autoPublishWebcamUndecided();
    };
    // The condition covers both the core and its room manager, so when either is missing the
    // caller gets a null session pointer and must expect it.
    s.findSession = [](const core::rooms::Id& id) {
        core::Core* c = core::Core::instance();
        return c && c->roomManager() ? c->roomManager()->findSession(id)
                                     : QSharedPointer<core::rooms::Session>();
    };
    // The manager's own services are read here, when the popup manager is made, so a core that
    // appears after this struct was filled is still picked up.
    s.createManager = [](QWidget* mainWindow) {
        return new CoachPopupManager(mainWindow, nullptr, coachPopupManagerServicesFromLocator());
    };
    return s;
}

CoachPopupManagerServices coachPopupManagerServicesFromLocator()
{
    CoachPopupManagerServices s;
    if (core::Core* c = core::Core::instance()) {
        s.settings = c->applicationSettingsRepository();
        s.sessionState = c->sessionState();
    }
    return s;
}

AddZulControllerServices addZulControllerServicesFromLocator()
{
    AddZulControllerServices s;
    if (core::Core* c = core::Core::instance())
        s.sessionState = c->sessionState();
    // The window is made when first shown; it reads the locator then.
    s.createWindow = [] { return new widgets::AddZulWidget(nullptr, addZulSearchServicesFromLocator()); };
    s.createMenu
        = [](QObject* parent) { return new AddZulContextMenu(parent, addZulMenuServicesFromLocator()); };
    return s;
}

AddZulMenuServices addZulMenuServicesFromLocator()
{
    AddZulMenuServices s;
    s.ownUserId = [] {
        core::Core* c = core::Core::instance();
        return c && c->myUserInfo() ? c->myUserInfo()->uid() : 0;
    };
    s.isBlocked = [](brevont::domain::UserId userId) {
        core::Core* c = core::Core::instance();
        return c && c->blockedUsers() && c->blockedUsers()->isBlocked(userId);
    };
    return s;
}

widgets::AddZulSearchServices addZulSearchServicesFromLocator()
{
    widgets::AddZulSearchServices s;
    if (core::Core* c = core::Core::instance()) {
        s.zulManager = c->zulManager();
        s.userInfoQuery = c->userInfoQuery();
        // Passed as a bare pointer, which shares no ownership: the repository must outlive its use
        // through these services.
        s.pictures = c->userProfilePictureRepository().get();
    }
    return s;
}

LeftPanelServices leftPanelServicesFromLocator()
{
    LeftPanelServices s;
    if (core::Core* c = core::Core::instance()) {
        s.sessionState = c->sessionState();
        s.myUserInfo = c->myUserInfo();
    }
    s.mainPropsBtnEnabled = [] {
        core::Core* c = core::Core::instance();
        return c && c->router() && c->router()->mainPropsBtnEnabled();
    };
    // Set outside the core check, so the switch is there without a core too.
    s.developerPanel = developerPanelSwitch();
    return s;
}

MyUserServices myUserServicesFromLocator()
{
    MyUserServices s;
    core::Core* c = core::Core::instance();
    if (c) {
        s.myUserInfo = c->myUserInfo();
        s.sessionState = c->sessionState();
        s.roomManager = c->roomManager();
        s.settings = c->applicationSettingsRepository();
    }
    s.roomCount = [] {
        core::Core* core = core::Core::instance();
        return core && core->roomManager() ? core->roomManager()->sessionCount() : 0;
    };
    s.broadcastRoomName = [] {
        core::Core* core = core::Core::instance();
        return core && core->roomManager() ? core->roomManager()->broadcastRoomName() : QString();
    };
    s.requestFlairIcon = [](const QString& name, const QSize& size) -> duzi::base::Reply<QPixmap>* {
        core::Core* core = core::Core::instance();
        // Null means that no request was started; a caller must check for it before using the
        // reply.
        if (!core || !core->flairManager())
            return nullptr;
        return core->flairManager()->requestIcon(name, core::gifts::FlairManager::iconSizeFor(size));
    };
    s.upgradeSubscriptionUrl = [](const QString& ref) {
        core::Core* core = core::Core::instance();
        return core && core->router() ? core->router()->upgradeSubscriptionUrl(ref) : QUrl();
    };
    s.reportUpgradePageOpened = [](int source) {
        core::Core* core = core::Core::instance();
        if (core && core->analytics())
            core->analytics()->upgradePageOpened(source);
    };
    s.openUrl = [](const QUrl& url) { url::openUrl(url, brevont::domain::LinkOrigin::Program); };
    // The users' picture repository: its default tile at once, the real picture once it is loaded.
    // Without one (tests without a core) the grey tile with initials.
    s.profilePicture = [](int userId, const QString& nickname, const QSize& size) {
        core::Core* core = core::Core::instance();
        if (const auto pictures = core ? core->userProfilePictureRepository() : nullptr) {
            // A null pixmap falls through to the tile below instead of being returned.
            const QPixmap picture = pictures->profilePicture(userId, nickname, size).pixmap;
            if (!picture.isNull())
                return picture;
        }
        // The tile is made in device pixels and then told its ratio, so it is drawn at the asked
        // size and stays sharp. The nickname "maxine" gives the initials "MA", a one-letter
        // nickname gives one letter, and when the initials cannot be drawn the plain grey tile is
        // returned.
        QPixmap base(helpers::toDevicePixels(size));
        base.setDevicePixelRatio(helpers::devicePixelRatio());
        base.fill(QColor("#A6B1BD"));
        const QPixmap initials = initialsPixmap(base, nickname.left(2).toUpper());
        return initials.isNull() ? base : initials;
    };
    // The connection ends when the context or the repository is destroyed. Without a repository an
    // empty connection is returned, which tests false. Ids arrive as UserId and are converted to
    // int for the callback.
    s.subscribeProfilePictureChanged = [](QObject* context, std::function<void(int userId)> changed) {
        core::Core* core = core::Core::instance();
        const auto pictures = core ? core->userProfilePictureRepository() : nullptr;
        if (!pictures)
            return QMetaObject::Connection();
        return QObject::connect(pictures.get(), &brevont::domain::UserProfilePictureRepository::profilePictureChanged,
            context, [changed = std::move(changed)](brevont::domain::UserId userId) { changed(int(userId)); });
    };
    return s;
}

} // namespace ui
