#include "ui/main/DailyCheckinStreakController.h"
#include "duzi/base/Clock.h"
#include "ui/main/DailyCheckinStreakController_p.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/pages/PageServices.h"
#include "ui/zez/UserAttention.h"

#include <QDate>
#include <QTimer>

namespace ui {

DailyCheckinStreakControllerPrivate::DailyCheckinStreakControllerPrivate(DailyCheckinStreakController* q,
    QWidget* parentWidget, DailyCheckinStreakController::CheckInRequest request)
    : parentWidget(parentWidget)
    , q(q)
    , request(std::move(request))
{
}

void DailyCheckinStreakControllerPrivate::onRouterChanged()
{
    routerReady = true;
    if (shown)
        return;
    requestCheckIn();
}

void DailyCheckinStreakControllerPrivate::onLoggedIn()
{
    if (shown)
        return;
    requestCheckIn();
}

void DailyCheckinStreakControllerPrivate::onLoggedOut()
{
    shown = false;
    awaitingLoginKey = false;
    if (overlay) {
        // Closed by the sign-out, not by the user: the next sign-in today may show it again.
        disconnect(overlay, &ui::zez::LayeredWidget::finished, this, nullptr);
        overlay->close();
    }
}

void DailyCheckinStreakControllerPrivate::requestCheckIn()
{
    core::Core* locator = core::Core::instance();
    if (!routerReady || !locator || !locator->sessionState() || !locator->sessionState()->isLoggedIn()
        || !locator->router() || !locator->router()->dailyCheckInEnabled()) {
        return;
    }
    // The service names the user by the login key in the address: without it the request fails.
    if (core::MyUserInfo* me = locator->myUserInfo(); me && me->loginKey().isEmpty()) {
        awaitingLoginKey = true;
        return;
    }
    awaitingLoginKey = false;
    duzi::base::Reply<bool>* reply = nullptr;
    if (request)
        reply = request();
    else if (locator->webServices())
        reply = locator->webServices()->dailyCheckIn();
    if (!reply)
        return;
    reply->subscribe(this, [this](duzi::base::Reply<bool>* answer) {
        // An answer that arrives after a sign-out belongs to a session that is over.
        core::SessionState* session
            = core::Core::instance() ? core::Core::instance()->sessionState() : nullptr;
        if (answer->hasValue() && answer->value() && session && session->isLoggedIn())
            showOverlay();
    });
}

void DailyCheckinStreakControllerPrivate::showOverlay()
{
    if (!parentWidget || overlay)
        return;
    core::Core* locator = core::Core::instance();
    auto* settings = pages::pageSettings();
    // A card the user closed today does not come back today, whatever the program's next start.
    if (settings && settings->dailyCheckInClosedOn() == duzi::base::currentDate().toString(Qt::ISODate))
        return;
    const bool multiWindow = settings && settings->multiWindowMode();
    overlay = new widgets::DailyCheckinStreakWidget(!multiWindow);
    overlay->setOpaquePaint(false);
    overlay->load(locator->router()->dailyCheckInPageUrl());
    shown = true;
    connect(overlay, &widgets::DailyCheckinStreakWidget::ready, this, [this] {
        QTimer::singleShot(100, this, [this] {
            if (!parentWidget || !overlay)
                return;
            // Nobody asked for it: it waits its turn with the program's other such cards, for the
            // user to leave keys and mouse alone and to be busy with nothing.
            zez::UserAttention::instance()->requestSlot(this, 0, [this]() -> QWidget* {
                if (!parentWidget || !overlay)
                    return nullptr;
                overlay->showOver(parentWidget);
                cardOnScreen = true;
                emit q->cardShown();
                return overlay;
            });
        });
    });
    connect(overlay, &ui::zez::LayeredWidget::finished, this, [this] {
        if (!cardOnScreen)
            return;
        if (auto* closedIn = pages::pageSettings())
            closedIn->setDailyCheckInClosedOn(duzi::base::currentDate().toString(Qt::ISODate));
    });
    connect(overlay, &QObject::destroyed, this, [this] {
        if (!cardOnScreen)
            return;
        cardOnScreen = false;
        emit q->cardClosed();
    });
}

DailyCheckinStreakController::DailyCheckinStreakController(QWidget* parentWidget, CheckInRequest request)
    : d(std::make_unique<DailyCheckinStreakControllerPrivate>(this, parentWidget, std::move(request)))
{
    if (core::Router* router = pages::pageRouter())
        connect(router, &core::Router::changed, d.get(), [this] { d->onRouterChanged(); });
    if (core::SessionState* session = pages::pageSession()) {
        connect(session, &core::SessionState::loggedIn, d.get(), [this] { d->onLoggedIn(); });
        connect(session, &core::SessionState::loggedOut, d.get(), [this] { d->onLoggedOut(); });
    }
    core::Core* locator = core::Core::instance();
    if (core::MyUserInfo* me = locator ? locator->myUserInfo() : nullptr) {
        connect(me, &core::MyUserInfo::changed, d.get(), [this] {
            if (d->awaitingLoginKey && !d->shown)
                d->requestCheckIn();
        });
    }
}

DailyCheckinStreakController::~DailyCheckinStreakController()
{
    // The card is a window of its own, made without a parent: shown or still waiting its turn, it
    // goes with the window it was for.
    if (d->overlay) {
        QObject::disconnect(d->overlay, nullptr, d.get(), nullptr);
        delete d->overlay.data();
    }
}

bool DailyCheckinStreakController::isCardShown() const
{
    return d->cardOnScreen;
}

} // namespace ui
