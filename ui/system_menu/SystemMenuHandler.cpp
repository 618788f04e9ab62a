/*
 * Carries out the commands chosen in the menus. onMenuEvent() switches on the event's type and
 * either emits a signal for the window's owner, calls one of the given services, or opens a web
 * page through open(). The services are optional: a missing one makes its command do nothing, yet
 * the event still counts as accepted.
 */
#include "ui/system_menu/SystemMenuHandler.h"
#include "ui/system_menu/SystemMenuHandler_p.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/analytics/Analytics.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/url/UrlOpener.h"

#include <QApplication>
#include <QUrl>
#include <QWidget>

namespace ui {

namespace {

using namespace ui::menu_events;

// The place of the click, for the upgrade page's statistics; and the analytics source of the menu.
const QString kUpgradeReferrer = QStringLiteral("kvsysosx");
constexpr int kUpgradeAnalyticsSource = 9;

} // namespace

SystemMenuHandlerPrivate::SystemMenuHandlerPrivate(SystemMenuHandler* q, SystemMenuHandler::Services given)
    : q(q)
    , services(std::move(given))
{
    // Tests the member, since the parameter has been moved from by now. After this openUrl is
    // always set, so open() calls it without a check.
    if (!services.openUrl)
        services.openUrl = [](const QUrl& url) { url::openUrl(url, brevont::domain::LinkOrigin::Program); };
}

// An empty address is dropped here, so the menu cases need not test what the router returns.
void SystemMenuHandlerPrivate::open(const QUrl& url) const
{
    if (!url.isEmpty())
        services.openUrl(url);
}

// Without an own-user object the address is returned unchanged, and the page opens without a key.
QUrl SystemMenuHandlerPrivate::withLoginKey(const QUrl& url) const
{
    // The key is only ever put into the service's own pages (the own-user object checks the host).
    return services.myUserInfo ? services.myUserInfo->urlWithLoginKey(url) : url;
}

SystemMenuHandler::SystemMenuHandler(Services services)
    : d(std::make_unique<SystemMenuHandlerPrivate>(this, std::move(services)))
{
}

SystemMenuHandler::~SystemMenuHandler() = default;

// Each handled case accepts the event before looking at its services, so acceptance means the
// command is known here, not that it had an effect.
void SystemMenuHandler::onMenuEvent(MenuEvent* event)
{
    const Services& s = d->services;
    core::Router* router = s.router;
    switch (event->type()) {
    case FullScreen: {
        event->setAccepted(true);
        // Both the function and the window it returns may be null.
        QWidget* window = s.mainWindow ? s.mainWindow() : nullptr;
        if (!window)
            return;
        // Switches between maximised and normal size; the window system's real full-screen state
        // is not used.
        if (window->windowState().testFlag(Qt::WindowMaximized))
            window->showNormal();
        else
            window->showMaximized();
        return;
    }
    case HideApplication:
        event->setAccepted(true);
        // Only announced: hiding, showing and the about window are left to whoever is connected to
        // these signals.
        emit hideApplicationRequested();
        return;
    case ShowApplication:
        event->setAccepted(true);
        emit showApplicationRequested();
        return;
    case About:
        event->setAccepted(true);
        emit showAboutWidgetRequested();
        return;
    case LogOut:
        event->setAccepted(true);
        if (s.logout)
            s.logout();
        return;
    case CloseActiveWindow:
        // Null when no window of this application is active, for example while another program has
        // the focus.
        event->setAccepted(true);
        if (QWidget* active = QApplication::activeWindow())
            active->close();
        return;
    case Exit:
        event->setAccepted(true);
        if (s.requestQuit)
            s.requestQuit();
        return;
    case UpgradeAccount:
        event->setAccepted(true);
        if (router)
            d->open(router->upgradeSubscriptionUrl(kUpgradeReferrer));
        // Independent of the router, so the command is counted even if no page could be opened.
        if (s.analytics)
            s.analytics->upgradePageOpened(kUpgradeAnalyticsSource);
        return;
    case CreateNickname:
        event->setAccepted(true);
        if (router)
            d->open(router->signUpUrl(QString()));
        return;
    case EditProfile:
        event->setAccepted(true);
        if (router)
            d->open(router->editProfileUrl());
        return;
    case ChangeStatus:
        event->setAccepted(true);
        // The cast gives null for an event that has this type but is not a StatusMenuEvent; the
        // status then stays as it is.
        if (auto* statusEvent = dynamic_cast<StatusMenuEvent*>(event); statusEvent && s.myUserInfo)
            s.myUserInfo->setStatus(statusEvent->status());
        return;
    case SupportSite:
        event->setAccepted(true);
        if (router)
            d->open(router->supportUrl());
        return;
    case ReportBug:
        event->setAccepted(true);
        // This page and the password reset below are the only ones opened through withLoginKey();
        // the others get the router's address as it is.
        if (router)
            d->open(d->withLoginKey(router->reportBugUrl()));
        return;
    case ResetPassword:
        event->setAccepted(true);
        if (router)
            d->open(d->withLoginKey(router->resetPasswordUrl()));
        return;
    case EditMyRoom:
        event->setAccepted(true);
        if (router)
            d->open(router->editMyRoomUrl());
        return;
    case MyAccount:
        event->setAccepted(true);
        // Needs both services, because the profile address is built from the user's own nickname.
        if (router && s.myUserInfo)
            d->open(router->userFullProfileUrl(s.myUserInfo->nickname()));
        return;
    case MyBrevontPage:
        event->setAccepted(true);
        if (router)
            d->open(router->mptUrl());
        return;
    // An unknown type keeps the accepted state it arrived with, so the sender can tell that it was
    // not handled here.
    default:
        return;
    }
}

} // namespace ui
