/*
 * Shows registration reminders as in-app notifications and opens the registration link when one is
 * clicked. Once the router's bootstrap is done, start() reads the delays and runs a timer; each
 * tick calls check(), which asks UserAttention for a turn when enough time has passed, and the
 * granted turn calls showReminder(). The ids of shown notifications are kept so that
 * onNotificationActivated() can tell them from others of the shared slider manager. Known users
 * prevent the start, and a sign-in stops the timer.
 */
#include "ui/registration/RegistrationNagController.h"
#include "ui/registration/RegistrationNagController_p.h"

#include "core/RegistrationReminderTexts.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "domain/deeplinks/DeepLinkUtils.h"
#include "domain/session/ApplicationUsersRepository.h"
#include "duzi/display/Pixmaps.h"
#include "ui/helpers/Dpi.h"
#include "ui/sliders/Manager.h"
#include "ui/url/UrlOpener.h"
#include "ui/zez/UserAttention.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>

namespace ui {
namespace {

// Counts from the first call in the process, which itself returns about 0. The values are useful
// for differences and do not tell the time of day.
qint64 steadyClockMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

RegistrationNagControllerPrivate::RegistrationNagControllerPrivate(RegistrationNagController* q,
    core::Router* router, core::SessionState* sessionState,
    std::shared_ptr<brevont::domain::ApplicationUsersRepository> users,
    std::shared_ptr<ui::sliders::Manager> sliders, std::shared_ptr<brevont::domain::DeepLinkUtils> deepLinks,
    RegistrationNagController::Environment environment)
    : q(q)
    , router(router)
    , sessionState(sessionState)
    , users(std::move(users))
    , sliders(std::move(sliders))
    , deepLinks(std::move(deepLinks))
    , environment(std::move(environment))
{
    // The parameter has the member's name and has been moved from, so this-> is needed to reach
    // the filled copy. The default clock must be set before createdMs is read below, because
    // calling an empty std::function throws.
    if (!this->environment.monotonicMs)
        this->environment.monotonicMs = steadyClockMs;
    texts = core::registrationReminderTexts(QLocale::system().language());
    checkIntervalMs = this->environment.checkIntervalMs;
    createdMs = this->environment.monotonicMs();
}

void RegistrationNagControllerPrivate::start()
{
    // Returns before anything is connected or started, so no reminder can follow from this call. A
    // null repository counts as no known users.
    if (users && !users->users().isEmpty()) {
        qDebug() << "Found already existing nicknames. No nags will be shown.";
        return;
    }
    // Read here and not in the constructor, because start() runs after the bootstrap. The router
    // is not null here: the constructor schedules start() only when there is one.
    delayBeforeFirstSec = router->regNagDelayBeforeFirstSec();
    delayBetweenLatterSec = router->regNagDelayBetweenLatterSec();
    // A negative value would turn into a huge unsigned number in the casts below, -1 into
    // 4294967295 seconds, and the user would hardly ever count as idle.
    const int idleSec = qMax(0, router->regNagIdleSec());
    idleMonitor.reset();
    idleMonitor = environment.idleSource
        ? std::make_unique<duzi::base::IdleMonitor>(environment.idleSource, static_cast<quint32>(idleSec))
        : std::make_unique<duzi::base::IdleMonitor>(static_cast<quint32>(idleSec));
    idleMonitor->setPollInterval(environment.idlePollMs);
    timer.setInterval(checkIntervalMs);
    connect(&timer, &QTimer::timeout, this, &RegistrationNagControllerPrivate::check);
    if (sessionState)
        connect(sessionState, &core::SessionState::loggedIn, &timer, &QTimer::stop);
    if (sliders) {
        connect(sliders.get(), &ui::sliders::Manager::notificationActivated, this,
            &RegistrationNagControllerPrivate::onNotificationActivated);
    }
    timer.start();
}

void RegistrationNagControllerPrivate::check()
{
    // A skipped tick leaves lastShownMs alone, so an overdue reminder is tried again at the first
    // tick after the user returns.
    if (idleMonitor && idleMonitor->isIdle()) {
        qDebug() << "Skipping check because of the idle";
        return;
    }
    const qint64 now = environment.monotonicMs();
    // Whole seconds since the last reminder, or since construction before the first. With a first
    // delay of 90 s and ticks at 60 s and 120 s after construction, 60 is too early and the
    // reminder is asked for at 120.
    const qint64 elapsed = (now - lastShownMs.value_or(createdMs)) / 1000;
    const qint64 delay = lastShownMs ? delayBetweenLatterSec : delayBeforeFirstSec;
    if (elapsed < delay || !sliders || texts.isEmpty())
        return;
    // lastShownMs changes only when the reminder is shown, so without this test every tick during
    // the wait would ask for one more turn.
    if (waitingTicket && zez::UserAttention::instance()->isWaiting(waitingTicket))
        return;
    qDebug() << "Showing another notification because" << elapsed << "seconds have elapsed";
    // It comes when the user leaves keys and mouse alone and is busy with nothing, after the other
    // cards nobody asked for.
    const int ticket = zez::UserAttention::instance()->requestSlot(this, 0, [this]() -> QWidget* {
        waitingTicket = 0;
        showReminder();
        return nullptr;
    });
    // If the callback ran inside requestSlot, it has already cleared the field, and storing the
    // ticket unchecked would mark a finished turn as waiting.
    waitingTicket = zez::UserAttention::instance()->isWaiting(ticket) ? ticket : 0;
}

void RegistrationNagControllerPrivate::showReminder()
{
    // Tested again because the user may have signed in while the turn was waited for. The test for
    // empty texts also keeps the modulo below from dividing by zero.
    if (!sliders || texts.isEmpty() || (sessionState && sessionState->isLoggedIn()))
        return;
    // From now on check() measures from this moment and uses the delay between later reminders.
    lastShownMs = environment.monotonicMs();
    const QPixmap icon
        = circularPixmap(renderSvgPixmap(QStringLiteral(":/resources/images/common/brevont-blue-icon.svg"),
            ui::helpers::dpiScaledSize(QSize(44, 44)), Qt::transparent));
    // Three texts are shown in the order 0, 1, 2, 0. The counter is unsigned, so even after it
    // wraps the index cannot be negative.
    const QString text = texts.at(static_cast<int>(counter % static_cast<unsigned int>(texts.size())));
    ++counter;
    ownSliderIds.append(sliders->showNotification(QStringLiteral("Brevont"), text, icon, QPixmap()));
}

void RegistrationNagControllerPrivate::onNotificationActivated(int sliderId, bool activated)
{
    if (!activated)
        return;
    // The manager reports activations of other notifications too, and those must not open the
    // registration.
    if (!ownSliderIds.contains(sliderId)) {
        qDebug() << "Notification" << sliderId << "activated, but this is not ours ID.";
        return;
    }
    if (!deepLinks)
        return;
    openRegistration(deepLinks->registrationLink(
        brevont::domain::RegistrationBrowserType::Embedded, QStringLiteral("application")));
}

void RegistrationNagControllerPrivate::openRegistration(const QUrl& link)
{
    if (environment.openLink) {
        environment.openLink(link);
        return;
    }
    // The program's own link runs in process: through the desktop's scheme handler it would need a
    // second start of the program, which a fresh installation may not even be registered for.
    url::openUrl(link, brevont::domain::LinkOrigin::Program);
}

RegistrationNagController::RegistrationNagController(core::Router* router, core::SessionState* sessionState,
    std::shared_ptr<brevont::domain::ApplicationUsersRepository> users,
    std::shared_ptr<ui::sliders::Manager> sliders, std::shared_ptr<brevont::domain::DeepLinkUtils> deepLinks)
    : RegistrationNagController(
        router, sessionState, std::move(users), std::move(sliders), std::move(deepLinks), Environment())
{
}

RegistrationNagController::RegistrationNagController(core::Router* router, core::SessionState* sessionState,
    std::shared_ptr<brevont::domain::ApplicationUsersRepository> users,
    std::shared_ptr<ui::sliders::Manager> sliders, std::shared_ptr<brevont::domain::DeepLinkUtils> deepLinks,
    Environment environment)
    : d(std::make_unique<RegistrationNagControllerPrivate>(this, router, sessionState, std::move(users),
        std::move(sliders), std::move(deepLinks), std::move(environment)))
{
    // Without a router or its observer, start() is never scheduled. The bootstrap may finish after
    // this controller is gone, hence the guarded pointer in the callback.
    if (router && router->bootstrapObserver()) {
        QPointer<RegistrationNagControllerPrivate> alive(d.get());
        router->bootstrapObserver()->runWhenBootstrapped([alive] {
            if (alive)
                alive->start();
        });
    }
}

RegistrationNagController::~RegistrationNagController() = default;

} // namespace ui
