/*
 * Runs the sign-in window: session signals choose between its sign-in and offline pages, bring it
 * up, or send it away after a login. The hide after a login can be delayed until the next window
 * is exposed on screen, so `shown` is the logical state and may be false while the window is still
 * visible. One event filter serves both the window's own show, hide and close events and that
 * delayed hide. Construction goes from window to pages to developer panel to session connections,
 * and the pages need the window while the panel needs the pages.
 */
#include "ui/AuthWindowController.h"
#include "ui/AuthWindowController_p.h"

#include "core/Core.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/utils/EventSpy.h"
#include "diduda/DefaultWindowContainer.h"
#include "diduda/WindowPlacement.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/Application.h"
#include "ui/auth/AuthWidgetController.h"
#include "ui/devconsole/DeveloperConsoleActivator.h"
#include "ui/devconsole/DeveloperConsolePanelWidget.h"
#include "ui/devconsole/DeveloperPanelSwitch.h"
#include "ui/helpers/WindowFront.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

namespace ui {

namespace {

// The values are positions in the page stack: the sign-in page is added first and the offline page
// is inserted at 1, so the numbers and those two calls must change together.
enum SignInWindowPage : int {
    SignInPages = 0,
    OfflinePage = 1,
};

} // namespace

AuthWindowControllerPrivate::AuthWindowControllerPrivate(AuthWindowController* q)
    : q(q)
{
}

// The filter comes off before the delete, so events sent while the window is torn down do not
// reach a controller that is itself being destroyed.
AuthWindowControllerPrivate::~AuthWindowControllerPrivate()
{
    if (window) {
        window->removeEventFilter(this);
        delete window;
    }
}

void AuthWindowControllerPrivate::createWindow()
{
    window = new diduda::DefaultWindowContainer;
    window->setWindowTitle(QCoreApplication::translate("General", "Brevont"));
    window->setFixedSize(signInWindowSize());
    // Where no window manager places it, a window given no place opens at the screen's corner.
    diduda::placeOnOwner(window, nullptr);
    window->installEventFilter(this);
}

void AuthWindowControllerPrivate::createPages()
{
    pages = new QStackedWidget;
    pages->setFixedSize(signInWindowSize());
    pages->addWidget(signInPage);
    pages->setCurrentIndex(SignInPages);
    window->setWidget(pages);
}

void AuthWindowControllerPrivate::createDeveloperConsolePanel()
{
    auto* panel = new widgets::DeveloperConsolePanelWidget(pages);
    developerPanel = panel;
    // Centred at the top edge, 45 % as wide as the pages.
    auto* resizes = new brevont::utils::EventSpy(pages, QEvent::Resize, pages);
    // A stack 1000 pixels wide gives a panel of 450; its centre is x = 499, so the panel starts at
    // 499 - 225 = 274.
    connect(resizes, &brevont::utils::EventSpy::received, panel, [panel, stack = pages](QEvent* event) {
        const int width = static_cast<int>(static_cast<QResizeEvent*>(event)->size().width() * 0.45);
        panel->setFixedWidth(width);
        panel->move(stack->rect().center().x() - width / 2, 0);
    });
    auto* activator = new SubsequentMouseClickActivator(pages);
    // The gesture flips the flag as it stands: the panel may start shown (a configuration file).
    connect(activator, &DeveloperConsoleActivator::activated, this, [](bool) {
        const DeveloperPanelSwitch& panelSwitch = developerPanelSwitch();
        if (panelSwitch.setVisible)
            panelSwitch.setVisible(!(panelSwitch.isVisible && panelSwitch.isVisible()));
    });
    // Any function of the switch may be empty. Without `isVisible` the panel starts hidden. The
    // click gesture only sets the switch; the panel itself follows through the subscription below.
    const DeveloperPanelSwitch& panelSwitch = developerPanelSwitch();
    panel->setVisible(panelSwitch.isVisible && panelSwitch.isVisible());
    if (panelSwitch.subscribe)
        panelSwitch.subscribe(panel, [panel](bool visible) { panel->setVisible(visible); });
}

// The session state and the session controller are tested separately, so the signals of one are
// connected even when the other is missing. Both can report the same logout; the second report
// finds `shown` already true and does not raise the window again.
void AuthWindowControllerPrivate::connectSession()
{
    core::Core* services = core::Core::instance();
    if (!services)
        return;
    if (core::SessionState* state = services->sessionState()) {
        connect(state, &core::SessionState::loggedIn, this, &AuthWindowControllerPrivate::hideWindow);
        // The user's own windows open as soon as the user is known, a moment before the sign-in
        // window goes: they make no room for it.
        if (brevont::domain::SettingsRepository* settings = services->applicationSettingsRepository())
            connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, this,
                [this] { diduda::markPassing(window); });
        // A failed sign-in after a dropped connection ends the session without the controller's
        // loggedOut; the main window hides then, so the sign-in window must come back.
        connect(state, &core::SessionState::loggedOut, this, [this] {
            selectPage(SignInPages);
            showWindow();
        });
    }
    core::SessionController* session = services->sessionController();
    if (!session)
        return;
    using core::SessionController;
    // The page is chosen before the window is shown, here and in the handlers below, so the window
    // does not come up with the page left from earlier.
    connect(session, &SessionController::loggedOut, this, [this] {
        selectPage(SignInPages);
        showWindow();
    });
    connect(session, &SessionController::connectingToBrevont, this, [this] {
        selectPage(SignInPages);
        showWindow();
    });
    connect(session, &SessionController::phoneVerificationRequested, this, [this] {
        selectPage(SignInPages);
        showWindow();
    });
    connect(session, &SessionController::serverMaintenance, this, [this] {
        selectPage(OfflinePage);
        showWindow();
    });
    connect(session, &SessionController::bootstrapFail, this, [this] {
        selectPage(OfflinePage);
        showWindow();
    });
    // These two only change the page: a hidden window stays hidden.
    connect(session, &SessionController::loggingInFailed, this, [this] { selectPage(SignInPages); });
    connect(session, &SessionController::secretQuestion, this, [this] { selectPage(SignInPages); });
}

void AuthWindowControllerPrivate::selectPage(int page)
{
    if (!pages)
        return;
    // The offline page joins the stack on its first outage.
    if (page == OfflinePage && !offlinePage && authWidgetController) {
        offlinePage = authWidgetController->offlineServerWidget();
        if (offlinePage)
            pages->insertWidget(OfflinePage, offlinePage);
    }
    // If no offline widget could be had, index 1 does not exist; QStackedWidget ignores it and the
    // current page stays.
    pages->setCurrentIndex(page);
}

void AuthWindowControllerPrivate::showWindow()
{
    // Cancels a hide that still waits for the next window, so a logout right after a login is not
    // followed by a late hide.
    hidePending = false;
    // Done before the `shown` test, because the mark can be set while `shown` is still true:
    // currentUserSpecified sets it ahead of the login, and a sign-in that then fails must clear
    // it.
    diduda::markPassing(window, false);
    if (shown)
        return;
    shown = true;
    helpers::bringWindowToFrontOnTop(window);
    authWidgetController->setWindowShown(true);
}

void AuthWindowControllerPrivate::hideWindow()
{
    if (!shown)
        return;
    // Dropped at once, even if the window stays on screen for a while, so callers of
    // isWindowShown() already count it as gone.
    shown = false;
    authWidgetController->setWindowShown(false);
    // On its way out: the windows opening now make no room for it.
    diduda::markPassing(window);
    // Building and painting the main window takes a while: hiding now would leave nothing on
    // screen meanwhile, so the sign-in window keeps its signing-in page until then.
    if (window && window->isVisible() && nextWindow) {
        hidePending = true;
        // Checked directly as well as on events, since the next window may already be exposed and
        // might send no further expose event.
        hideOnceTheNextWindowIsExposed();
        return;
    }
    if (window)
        window->hide();
}

// Reached directly and through queued calls, so the state may have changed since the call was
// posted; a window shown again in between is left alone.
void AuthWindowControllerPrivate::hideOnceTheNextWindowIsExposed()
{
    if (!hidePending || shown)
        return;
    watchNextWindowHandle();
    const bool exposed = nextWindow && nextWindow->isVisible() && nextWindow->windowHandle()
        && nextWindow->windowHandle()->isExposed();
    // Keeps waiting only while there is a next window. Once that is gone there is nothing to wait
    // for, and the hide goes ahead.
    if (!exposed && nextWindow)
        return;
    hidePending = false;
    if (window)
        window->hide();
}

// Expose events go to the QWindow, not to the QWidget, and the handle is null until the native
// window is created. It is therefore looked up again at several points, and the filter moves along
// when the handle differs.
void AuthWindowControllerPrivate::watchNextWindowHandle()
{
    QWindow* handle = nextWindow ? nextWindow->windowHandle() : nullptr;
    if (handle == watchedHandle)
        return;
    if (watchedHandle)
        watchedHandle->removeEventFilter(this);
    watchedHandle = handle;
    if (handle)
        handle->installEventFilter(this);
}

bool AuthWindowControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // A filter sees an event before its target does, so hiding directly on the expose would come
    // before the next window has painted; the queued call lets it paint first. False is returned
    // so that the next window still gets its events.
    if (hidePending && (watched == nextWindow || (watchedHandle && watched == watchedHandle))) {
        // The native window exists from the show on; the expose paints it, then the sign-in
        // window goes on the next turn.
        if (event->type() == QEvent::Show)
            watchNextWindowHandle();
        else if (event->type() == QEvent::Expose)
            QMetaObject::invokeMethod(this, [this] { hideOnceTheNextWindowIsExposed(); }, Qt::QueuedConnection);
        return false;
    }
    if (watched != window)
        return false;
    switch (event->type()) {
    // Reported from the real events, so the signal also covers the delayed hide, which comes later
    // than the change of `shown`.
    case QEvent::Show:
    case QEvent::Hide:
        emit q->authWindowVisibleChanged();
        return false;
    // The window does not close by itself: the event is swallowed and the application decides
    // whether to quit. Once quitting is agreed the filter is removed, so further close events do
    // not ask again. The window is tested after requestQuit() because it may be gone by the time
    // the answer comes.
    case QEvent::Close: {
        event->ignore();
        Application* app = Application::instance();
        if (app && app->requestQuit() && window)
            window->removeEventFilter(this);
        return true;
    }
    default:
        return false;
    }
}

AuthWindowController::AuthWindowController(QObject* parent, bool startMinimized)
    : QObject(parent)
    , d(std::make_unique<AuthWindowControllerPrivate>(this))
{
    core::Core* services = core::Core::instance();
    d->authWidgetController
        = new auth::AuthWidgetController(services ? services->sessionController() : nullptr, this);
    d->signInPage = d->authWidgetController->authWidget();
    d->createWindow();
    d->createPages();
    d->createDeveloperConsolePanel();
    d->connectSession();
    if (!startMinimized) {
        d->window->show();
        d->window->raise();
        // Activation waits for the next turn of the event loop, after show() and raise() have been
        // issued. With `this` as context the timer is dropped if the controller goes first.
        QTimer::singleShot(0, this, [this] {
            if (d->window)
                d->window->activateWindow();
        });
    }
}

// Defined here, where the private class is complete, as the unique_ptr needs to delete it.
AuthWindowController::~AuthWindowController() = default;

QWidget* AuthWindowController::window() const
{
    return d->window;
}

// The old window loses its filter before the new one gets it, so only the current next window can
// end a pending hide. Null is allowed and also releases the watched handle. A window that already
// has a native handle is watched from this call on.
void AuthWindowController::setNextWindow(QWidget* window)
{
    if (d->nextWindow)
        d->nextWindow->removeEventFilter(d.get());
    d->nextWindow = window;
    if (window)
        window->installEventFilter(d.get());
    d->watchNextWindowHandle();
}

bool AuthWindowController::isWindowShown() const
{
    return d->shown;
}

// Without a page stack the answer is the sign-in page.
int AuthWindowController::currentPage() const
{
    return d->pages ? d->pages->currentIndex() : SignInPages;
}

} // namespace ui
