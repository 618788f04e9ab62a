/*
 * Drives the main window from the session's signals. Signing in builds a geometry controller for
 * the current window mode, restores the saved geometry and brings the window to the front; signing
 * out, maintenance and failures take both away again. The shown flag follows the session and not
 * the screen: a window closed to the tray still counts as shown. An event filter on the window
 * reports visibility, holds the width within its limit and turns a close into hiding or
 * minimizing. The constructor must create the window and the idle monitor before it connects the
 * session, since the slots use both.
 */
#include "ui/MainWindowController.h"
#include "ui/MainWindowController_p.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "diduda/WindowContainer.h"
#include "diduda/WindowGeometryController.h"
#include "diduda/WindowPlacement.h"
#include "domain/im/UnreadConversations.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/IdleMonitor.h"
#include "duzi/display/Pixmaps.h"
#include "ui/Application.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/WindowFront.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <QTimer>

namespace ui {

namespace {

// Limits and starting size of one window mode, already scaled for the screen's DPI.
struct WindowSizes
{
    QSize minimum;
    QSize maximum;
    QSize size;
};

// QWIDGETSIZE_MAX stays unscaled: scaled, it would pass Qt's own limit.
QSize scaledLimit(const QSize& size)
{
    // Each side is decided by itself: for 245 x QWIDGETSIZE_MAX the width is scaled while the
    // height stays at Qt's limit.
    const QSize scaled = helpers::dpiScaledSize(size);
    return { size.width() == QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled.width(),
        size.height() == QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled.height() };
}

// With several windows, the main window is a narrow column: minimum and maximum width are both
// 245, so only the height can change, from 600 upwards, starting at 655. With a single window it
// starts at 1200 x 710, can shrink to 1112 x 655 and has no upper limit. All values are before
// scaling.
WindowSizes windowSizes(bool multiWindow)
{
    if (multiWindow)
        return { scaledLimit({ 245, 600 }), scaledLimit({ 245, QWIDGETSIZE_MAX }),
            scaledLimit({ 245, 655 }) };
    return { scaledLimit({ 1112, 655 }), scaledLimit({ QWIDGETSIZE_MAX, QWIDGETSIZE_MAX }),
        scaledLimit({ 1200, 710 }) };
}

// May be null, so the callers in this file check it before they ask for a service.
core::Core* processCore()
{
    return core::Core::instance();
}

brevont::domain::SettingsRepository* applicationSettings()
{
    return processCore() ? processCore()->applicationSettingsRepository() : nullptr;
}

bool usesLocalConfig()
{
    core::Router* router = processCore() ? processCore()->router() : nullptr;
    return router && router->hasLocalConfig();
}

} // namespace

MainWindowControllerPrivate::MainWindowControllerPrivate(MainWindowController* q, MainWindowOptions options)
    : q(q)
    , options(std::move(options))
{
}

MainWindowControllerPrivate::~MainWindowControllerPrivate()
{
    delete geometryController;
    if (window) {
        window->removeEventFilter(this);
        delete window;
    }
}

// Without settings the answer is false, which gives the single-window sizes and a maximizable
// window.
bool MainWindowControllerPrivate::multiWindowMode() const
{
    return applicationSettings() && applicationSettings()->multiWindowMode();
}

void MainWindowControllerPrivate::createWindow()
{
    window = new diduda::WindowContainer;
    window->setObjectName(QStringLiteral("MainWindow"));
    // The colour can change after the window is gone, as the connection hangs on this object and
    // not on the window; hence the null check.
    const auto applyColor = [this](const QColor& color) {
        if (!window)
            return;
        window->setHeaderColor(color);
        window->setBorderColor(color);
    };
    // Applied once by hand, because the signal connected next reports only later changes.
    applyColor(headerColor.color());
    connect(&headerColor, &style::SkinDependentColor::changed, this, applyColor);
    window->setTitlePixmap(renderSvgPixmap(QStringLiteral(":/resources/images/common/brevont_logo_win.svg"),
                               helpers::dpiScaledSize(QSize(70, 21)), Qt::transparent),
        helpers::dpiScaledY(6));
    window->setWindowTitle(QCoreApplication::translate("General", "Brevont"));
    window->setMenu(nullptr);
    window->installEventFilter(this);
}

// The limits are fixed when the controller is made, so a new one is needed for each sign-in and
// each mode switch. An earlier one must be deleted first: assigning over the pointer would leave
// it alive on the same window. The settings are looked up at each save, which is skipped when
// there are none.
void MainWindowControllerPrivate::createGeometryController()
{
    const WindowSizes sizes = windowSizes(multiWindowMode());
    geometryController
        = new diduda::WindowGeometryController(window, { sizes.minimum, sizes.maximum, sizes.size },
            diduda::WindowGeometryController::Cascade, [](const QByteArray& geometry) {
                if (brevont::domain::SettingsRepository* store = applicationSettings())
                    store->setMainWindowGeometry(geometry);
            });
}

void MainWindowControllerPrivate::connectSession()
{
    core::SessionState* state = processCore() ? processCore()->sessionState() : nullptr;
    if (state) {
        using core::SessionState;
        connect(state, &SessionState::loggedIn, this, &MainWindowControllerPrivate::onLoggedIn);
        connect(state, &SessionState::loggedOut, this, &MainWindowControllerPrivate::onLoggedOut);
        connect(state, &SessionState::serverMaintenance, this, &MainWindowControllerPrivate::hideWindow);
        connect(state, &SessionState::bootstrapFail, this, &MainWindowControllerPrivate::hideWindow);
        // A lost connection keeps the window, unlike the other interruptions here, and puts the
        // overlay over it. While signed out there is nothing to cover.
        connect(state, &SessionState::connectionLost, this, [this] {
            if (shown && showReconnectOverlay)
                showReconnectOverlay();
        });
        connect(
            state, &SessionState::phoneVerificationRequested, this, &MainWindowControllerPrivate::hideWindow);
        connect(state, &SessionState::loggingInFailed, this, &MainWindowControllerPrivate::hideWindow);
    }
    if (brevont::domain::SettingsRepository* store = applicationSettings()) {
        connect(store, &brevont::domain::SettingsRepository::multiWindowModeChanged, this,
            &MainWindowControllerPrivate::onWindowModeChanged);
    }
}

// Runs the showing part only on the change from hidden to shown. A second sign-in signal without a
// sign-out in between leaves the window as it is, even in the tray, and only refreshes the idle
// timeout.
void MainWindowControllerPrivate::onLoggedIn()
{
    if (!shown && window) {
        // Set before the window appears, so that a listener of mainWindowVisibleChanged already
        // gets true from isWindowShown.
        shown = true;
        createGeometryController();
        window->setMaximizable(!multiWindowMode());
        geometryController->restoreGeometry(
            applicationSettings() ? applicationSettings()->mainWindowGeometry() : QByteArray());
        helpers::bringWindowToFrontOnTop(window);
    }
    core::Router* router = processCore() ? processCore()->router() : nullptr;
    // The lower bound matters because of the unsigned cast: -1 would otherwise turn into
    // 4294967295 seconds.
    if (router)
        idleMonitor->setIdleTimeout(static_cast<quint32>(qMax(0, router->idleMonitorTimeoutInSeconds())));
}

// Also clears the badge, so the count of the user who left does not stay on the taskbar; the
// timeout goes back to the 0 it had before sign-in.
void MainWindowControllerPrivate::onLoggedOut()
{
    hideWindow();
    idleMonitor->setIdleTimeout(0);
    setOverlayCount(0);
}

// Does nothing when already hidden, so several failure signals in a row are harmless. The flag
// falls before the window hides, so listeners of the visibility signal see the new state.
void MainWindowControllerPrivate::hideWindow()
{
    if (!shown)
        return;
    shown = false;
    // The pointer is a QPointer and turns null here; the next sign-in makes a new controller.
    delete geometryController;
    if (window)
        window->hide();
}

// Swaps the size limits of a window in use. While signed out nothing is needed, because the next
// sign-in reads the mode afresh.
void MainWindowControllerPrivate::onWindowModeChanged()
{
    if (!shown || !window)
        return;
    // Only the maximized bit is cleared; a minimized window stays minimized. It must go before the
    // geometry is saved, since saveGeometry records it and the restore below would bring it back
    // in a mode that may not allow it.
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    const QByteArray geometry = window->saveGeometry();
    const QPoint place = window->pos();
    // The old controller, with the old mode's limits, has to be gone before its successor takes
    // over the window.
    delete geometryController;
    createGeometryController();
    window->setMaximizable(!multiWindowMode());
    geometryController->restoreGeometry(geometry);
    // The window keeps its place through the switch, also where the windows of the mode left
    // behind still stand at it as they go; only the screen's edge moves it.
    if (window->pos() != place) {
        window->move(place);
        diduda::fitInsideAvailableArea(window);
    }
}

// Mirrors the idle state into the user's automatic away flag, provided the setting asks for it.
// The flag is written only when it differs, so a repeated report of the same state causes no
// second change.
void MainWindowControllerPrivate::onIdleStateChanged(bool idle)
{
    brevont::domain::SettingsRepository* store = applicationSettings();
    core::MyUserInfo* me = processCore() ? processCore()->myUserInfo() : nullptr;
    if (!store || !me || !store->setStatusAwayAfterInactivity())
        return;
    if (idle && !me->isAutoAway())
        me->setAutoAway(true);
    else if (!idle && me->isAutoAway())
        me->setAutoAway(false);
}

// Brings a window that is wider than its maximum back to it and leaves the height alone. In the
// multi-window mode that maximum is the scaled 245.
void MainWindowControllerPrivate::clampWidth()
{
    if (window && window->width() > window->maximumWidth())
        window->resize(window->maximumWidth(), window->height());
}

// Before a receiver is set, counts are dropped and not kept for later.
void MainWindowControllerPrivate::setOverlayCount(int count)
{
    if (overlayCount)
        overlayCount(count);
}

bool MainWindowControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        // Put off to the next turn of the event loop, so the window is not resized from within its
        // own resize event. With the window as context, the call is dropped if the window dies
        // first.
        QTimer::singleShot(0, window, [this] { clampWidth(); });
        return false;
    case QEvent::Show:
    // Covers hiding to the tray as well as hiding at sign-out; both reach listeners through the
    // same signal.
    case QEvent::Hide:
        emit q->mainWindowVisibleChanged();
        return false;
    case QEvent::Close: {
        // Ignoring the event and returning true below keep the window's own close handling from
        // running, so the window survives.
        event->ignore();
        if (usesLocalConfig()) {
            if (Application* app = Application::instance())
                app->quit();
            else
                QCoreApplication::quit();
        }
        // A function given in the options takes precedence over Qt's answer, including when it
        // says no.
        const bool trayAvailable
            = options.trayAvailable ? options.trayAvailable() : QSystemTrayIcon::isSystemTrayAvailable();
        // Hidden without a tray to bring it back, the window would be lost until a second start.
        if (trayAvailable)
            window->hide();
        else
            window->showMinimized();
        return true;
    }
    default:
        return false;
    }
}

MainWindowController::MainWindowController(QObject* parent, MainWindowOptions options)
    : QObject(parent)
    , d(std::make_unique<MainWindowControllerPrivate>(this, std::move(options)))
{
    d->createWindow();
    // The timeout of 0 stands until sign-in sets the one from the router.
    d->idleMonitor = d->options.idleTimeSource
        ? new duzi::base::IdleMonitor(d->options.idleTimeSource, 0, d.get())
        : new duzi::base::IdleMonitor(0, d.get());
    d->idleMonitor->setPollInterval(d->options.idlePollIntervalMs);
    connect(d->idleMonitor, &duzi::base::IdleMonitor::idleStateChanged, d.get(),
        &MainWindowControllerPrivate::onIdleStateChanged);
    if (const auto unread = processCore() ? processCore()->unreadConversations() : nullptr) {
        connect(unread.get(), &brevont::domain::im::UnreadConversations::unreadConversationsCountChanged, this,
            &MainWindowController::onUnreadConversationsCountChanged);
    }
    d->connectSession();
}

// Deletes the window while this object is still whole. The filter comes off first, so the hide
// event of a dying window emits nothing. Both pointers are null afterwards, which leaves the
// private part's destructor nothing to delete twice.
MainWindowController::~MainWindowController()
{
    delete d->geometryController;
    if (d->window) {
        d->window->removeEventFilter(d.get());
        delete d->window;
    }
}

QWidget* MainWindowController::window() const
{
    return d->window;
}

void MainWindowController::setSystemMenu(QMenu* menu)
{
    if (d->window)
        d->window->setMenu(menu);
}

// The content is remembered even if the window is already gone; only the handover to the window is
// skipped then.
void MainWindowController::setMainWidget(QWidget* widget)
{
    d->mainWidget = widget;
    if (d->window)
        d->window->setWidget(widget);
}

QWidget* MainWindowController::mainWidget() const
{
    return d->mainWidget;
}

void MainWindowController::setMainWidgetController(QObject* controller)
{
    // Resetting a unique_ptr to the pointer it already holds would delete the object and keep the
    // dangling address, so the same controller is left alone.
    if (d->mainWidgetController.get() != controller)
        d->mainWidgetController.reset(controller);
}

QObject* MainWindowController::mainWidgetController() const
{
    return d->mainWidgetController.get();
}

void MainWindowController::setReconnectOverlay(std::function<void()> show)
{
    d->showReconnectOverlay = std::move(show);
}

void MainWindowController::setTaskbarOverlayCount(std::function<void(int)> setCount)
{
    d->overlayCount = std::move(setCount);
}

bool MainWindowController::isWindowShown() const
{
    return d->shown;
}

void MainWindowController::onUnreadConversationsCountChanged(uint count)
{
    // Capped before the cast: 3000000000 becomes 2147483647 and not a negative badge count.
    d->setOverlayCount(static_cast<int>(qMin<uint>(count, INT_MAX)));
}

} // namespace ui
