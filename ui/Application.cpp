/*
 * Builds the program's user interface around two windows, sign-in and main, keeps it running and
 * takes it down again. The constructor works in dependency order: translator and language, then
 * the two window controllers, then the session, menus and signed-in interface that refer to them.
 * ApplicationPrivate holds this state and reacts to session signals, and its currentWindow decides
 * which window notices, show, hide and toggle apply to. The destructor follows an order of its
 * own, in which users of a window go before the window and shared services after it.
 */
#include "ui/Application.h"
#include "ui/Application_p.h"
#include "ui/helpers/WindowFront.h"

#include "core/Core.h"
#include "core/languages/Languages.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/session/VersionChangeChecker.h"
#include "core/web/LocalServer.h"
#include "diduda/WindowPlacement.h"
#include "diduda/animation/BaseAnimated.h"
#include "domain/session/ApplicationUsersRepository.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/ApplicationMenus.h"
#include "ui/AuthWindowController.h"
#include "ui/MainWindowController.h"
#include "ui/ads/Manager.h"
#include "ui/main/MainWidgetController.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/AboutWidget.h"
#include "ui/widgets/EmojiPopup.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/LayeredWidgetKV.h"
#include "ui/zez/MessageBoxes.h"
#include "ui/widgets/WebViewLayeredWidget.h"
#include "ui/web/WebCastWidget.h"
#include "ui/web/WebViewPages.h"
#include "ui/zez/VoiceOfGod.h"
#include "ui/zez/UserAttention.h"

#include <QApplication>
#include <QDebug>
#include <QEventLoop>
#include <QLocale>
#include <QMenu>
#include <QTimer>
#include <QTranslator>

namespace ui {

namespace {

// Not an owning pointer. It is set early in the constructor, so code called from there can already
// use instance(), and cleared in the destructor before the windows go.
Application* theApplication = nullptr;

// The UI language's translator: one for the life of the process, never removed or replaced.
QTranslator* processTranslator()
{
    // Held by pointer, so no static destructor runs for it at exit, and it stays valid for
    // QCoreApplication even after the Application object is gone.
    static QTranslator* const translator = new QTranslator;
    return translator;
}

int uiLanguageOfSystem(QLocale::Language language)
{
    // Only the language counts, not the country: Portuguese of Brazil and of Portugal give the
    // same result. A language without a case, such as Japanese, becomes English.
    switch (language) {
    case QLocale::Arabic:
        return core::Arabic;
    case QLocale::Dutch:
        return core::Dutch;
    case QLocale::French:
        return core::French;
    case QLocale::German:
        return core::German;
    case QLocale::Italian:
        return core::Italian;
    case QLocale::Portuguese:
        return core::Portuguese;
    case QLocale::Spanish:
        return core::Spanish;
    case QLocale::Swedish:
        return core::Swedish;
    case QLocale::Vietnamese:
        return core::Vietnamese;
    default:
        return core::English;
    }
}

bool isSupportedLanguage(int language)
{
    // A code is supported when the conversion gives it back unchanged.
    return core::toSupportedLanguage(language) == language;
}

core::Core* services()
{
    // May be null, in which case the helpers below return null as well; their callers must be
    // ready for that.
    return core::Core::instance();
}

brevont::domain::SettingsRepository* settingsRepository()
{
    return services() ? services()->applicationSettingsRepository() : nullptr;
}

core::Router* router()
{
    return services() ? services()->router() : nullptr;
}

core::SessionState* sessionState()
{
    return services() ? services()->sessionState() : nullptr;
}

core::SessionController* sessionController()
{
    return services() ? services()->sessionController() : nullptr;
}

// The open exit question, found among the layered widgets by its kind.
QWidget* openExitQuestion()
{
    for (zez::LayeredWidget* widget : zez::LayeredWidget::allLayeredWidgets()) {
        // Visibility is tested too, so a question that is hidden but still listed is not taken for
        // the open one.
        if (widget && widget->property("boxKind").toString() == QLatin1String("exit") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

ApplicationPrivate::ApplicationPrivate(Application* q)
    : q(q)
{
}

void ApplicationPrivate::initLanguage(const std::function<QLocale::Language()>& systemLanguage)
{
    brevont::domain::SettingsRepository* store = settingsRepository();
    int language = core::English;
    if (store) {
        const int stored = store->language();
        // -1 means that no language was chosen yet. The system's language is then mapped and
        // stored, so the next start finds a choice: a German system stores core::German. A stored
        // code is converted for use but not written back, and without a repository English is
        // used.
        if (stored == -1) {
            language = uiLanguageOfSystem(systemLanguage ? systemLanguage() : QLocale::system().language());
            store->setLanguageId(language);
        } else {
            language = core::toSupportedLanguage(stored);
        }
    }
    loadLanguage(language);
}

namespace {

// Each catalogue says which way its language reads ("RTL" or "LTR") as the answer to the toolkit's own
// question, asked with the toolkit's comment, which the catalogue must repeat.
const char* const kLayoutDirectionText[] = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

// Set at once, so windows built right after the language loaded already read its way.
void applyLayoutDirectionOfCatalogue()
{
    // Without a translation, translate() returns the source text itself, which is not "RTL", so an
    // empty translator gives left-to-right.
    const bool rightToLeft = QCoreApplication::translate("QGuiApplication", kLayoutDirectionText[0], kLayoutDirectionText[1])
        == QLatin1String("RTL");
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

} // namespace

void ApplicationPrivate::loadLanguage(int language)
{
    if (!isSupportedLanguage(language))
        return;
    // Set before the file is tried, so the chosen language stays current even when loading fails;
    // sayLanguageNotLoaded compares with it later.
    core::setCurrentLanguage(language);
    const QString file = languageFile ? languageFile(language) : core::languageFilePath(language);
    // A missing or broken file leaves the translator empty: the texts stay in their source language,
    // and the user who chose another one is told why.
    const bool loaded = translator->load(file, QString(), QString(), QString());
    // Must follow the load, as the direction is looked up in the catalogue just read. It also runs
    // after a failed load, which resets the layout to left-to-right.
    applyLayoutDirectionOfCatalogue();
    if (loaded)
        return;
    qWarning() << "No translation loaded for UI language" << language << "from" << file;
    if (language == core::English)
        return;
    // A value of 0 or more means a notice is already waiting in the event loop. A second failure
    // then only replaces the code: if French and then German fail before the loop runs, one notice
    // appears, for German.
    const bool queued = languageNotLoaded >= 0;
    languageNotLoaded = language;
    if (!queued)
        QTimer::singleShot(0, this, &ApplicationPrivate::sayLanguageNotLoaded);
}

void ApplicationPrivate::sayLanguageNotLoaded()
{
    const int language = languageNotLoaded;
    // Cleared before the early returns, so a later failure can queue a notice again.
    languageNotLoaded = -1;
    // Only the language still chosen is worth a word.
    if (language < 0 || language != core::currentLanguage())
        return;
    QWidget* window = currentWindow();
    if (!window) {
        qWarning() << "No window to tell that UI language" << language << "is missing";
        return;
    }
    zez::showSomethingWentWrong(QCoreApplication::translate("General",
                                    "%1 could not be loaded: the texts stay in English.")
                                    .arg(core::languageNativeName(language)),
        window);
}

void ApplicationPrivate::initSession()
{
    core::SessionState* state = sessionState();
    if (!state)
        return;
    // A delayed raise planned at sign-in must not bring the main window up after the user has
    // signed out.
    connect(state, &core::SessionState::loggedOut, this, [this] { bringToFrontTimer.stop(); });
    connect(state, &core::SessionState::loggedIn, this, &ApplicationPrivate::onLoggedIn);

    core::Core* locator = services();
    const std::shared_ptr<brevont::domain::ApplicationUsersRepository> accounts
        = locator ? locator->applicationUsersRepository() : nullptr;
    if (accounts) {
        // Queued: the window the card goes over may be on its way up.
        connect(accounts.get(), &brevont::domain::ApplicationUsersRepository::passwordsNotKept, this,
            &ApplicationPrivate::sayPasswordsNotKept, Qt::QueuedConnection);
        // The signal may have been emitted before this connection existed, so the state is asked
        // for as well. If both paths fire, passwordsNotKeptSaid keeps it to one notice.
        if (accounts->passwordsUnkept())
            QTimer::singleShot(0, this, &ApplicationPrivate::sayPasswordsNotKept);
    }
}

void ApplicationPrivate::sayPasswordsNotKept()
{
    if (passwordsNotKeptSaid)
        return;
    QWidget* window = currentWindow();
    if (!window) {
        qWarning() << "No window to tell that the keyring keeps no passwords";
        return;
    }
    // Set only once a window is there to show the notice, so an attempt without one leaves the
    // next signal free to try again.
    passwordsNotKeptSaid = true;
    zez::showSomethingWentWrong(QCoreApplication::translate("Authentication",
                                    "The system keyring is locked or not running: saved passwords "
                                    "cannot be read or remembered until it is available again."),
        window);
}

void ApplicationPrivate::onLoggedIn()
{
    core::Core* locator = services();
    core::autologin::VersionChangeChecker* versions = locator ? locator->versionChangeChecker() : nullptr;
    // The window is raised at sign-in only during the first run after an install, and only as the
    // router's settings say.
    if (!versions || !versions->isFirstRunAfterInstall() || !router())
        return;
    if (router()->topmostAfterLogin())
        helpers::bringWindowToFrontOnTop(q->mainWindow());
    const int delaySec = router()->topmostAfterLoginDelayedSec();
    // Stops a timer left from an earlier sign-in. The delay is in seconds and the timer takes
    // milliseconds, so 5 becomes 5000, and 0 means no delayed raise.
    bringToFrontTimer.stop();
    if (delaySec != 0)
        bringToFrontTimer.start(delaySec * 1000);
}

QWidget* ApplicationPrivate::currentWindow() const
{
    // The sign-in window wins while it is shown. Otherwise the main window is returned even if
    // hidden, so callers must test visibility themselves.
    if (authWindowController && authWindowController->isWindowShown())
        return authWindowController->window();
    return mainWindowController ? mainWindowController->window() : nullptr;
}

void ApplicationPrivate::notifyVisibility()
{
    if (!visibilityListener)
        return;
    QWidget* window = currentWindow();
    visibilityListener(window && window->isVisible());
}

Application::Application(ApplicationOptions options)
    : d(std::make_unique<ApplicationPrivate>(this))
{
    d->quit = std::move(options.quit);
    d->languageFile = std::move(options.languageFile);
    // The timer is a member of the private object, which is destroyed before the QObject base
    // deletes its children, so having a parent does not get it deleted twice.
    d->bringToFrontTimer.setParent(this);
    d->bringToFrontTimer.setObjectName(QStringLiteral("bringToFrontTimer"));
    d->translator = processTranslator();
    theApplication = this;
    helpers::setApplicationShell(this);
    // Every window the program opens without a place of its own gets one by its kind.
    diduda::placeEveryNewWindow();
    zez::LayeredWidgetKV::setSources(settingsRepository(), sessionState());
    // Installed before initLanguage, because the layout direction is asked through
    // QCoreApplication::translate, which consults installed translators only.
    QCoreApplication::installTranslator(d->translator);
    diduda::createAnimationDriver();

    // Comes before any window is built, so their texts and direction are right from the start. A
    // failure notice waits for the event loop, when there is a window to show it over.
    d->initLanguage(options.systemLanguage);

    ads::Manager::init(sessionState(), router());
    d->skinManager = new style::SkinManager(this, settingsRepository());
    // Built at its first showing: building it renders every emoji.
    widgets::EmojiPopup::setSharedFactory([this] { return emojiPopup(); });

    // Every card nobody asked for waits for the user by one clock of their input, kept from the
    // first window on.
    zez::UserAttention::instance();
    d->authWindowController = new AuthWindowController(this, options.startMinimized);
    d->mainWindowController = new MainWindowController(this);
    d->authWindowController->setNextWindow(d->mainWindowController->window());

    // Optional, and created after both windows because it is handed pointers to them; the
    // destructor deletes it before them for the same reason.
    if (options.voiceOfGodInteractor) {
        d->voiceOfGod = new zez::VoiceOfGod(options.voiceOfGodInteractor, sessionState());
        d->voiceOfGod->setAuthWindow(d->authWindowController->window());
        d->voiceOfGod->setMainWindow(d->mainWindowController->window());
        d->voiceOfGod->setPageOpener(
            [](const QUrl& url, QWidget* host) { widgets::WebViewLayeredWidget::openUrl(url, host); });
        d->voiceOfGod->setHiddenPageOpener(&widgets::web::openHiddenPage);
        d->voiceOfGod->setSliderPageOpener(
            [](const QUrl& url, const QSize& size) -> QWidget* { return sliders::WebCastWidget::open(url, size); });
    }

    connect(&d->bringToFrontTimer, &QTimer::timeout, d.get(), [this] {
        // Stopping it here makes the repeating timer fire once per start.
        d->bringToFrontTimer.stop();
        helpers::bringWindowToFrontOnTop(mainWindow());
    });
    d->initSession();
    // The menus, the tray and the handler of the menus' application commands.
    initMenusAndTray(*this, services() ? services()->roomManager() : nullptr);
    // The signed-in interface inside the main window, built once for the program's life.
    TaskbarManager* taskbar = initTaskbar(*this);
    auto* mainWidgetController = new MainWidgetController(taskbar);
    d->mainWindowController->setMainWidgetController(mainWidgetController);
    d->mainWindowController->setMainWidget(mainWidgetController->mainWidget());
    d->mainWindowController->setReconnectOverlay(
        [controller = QPointer<MainWidgetController>(mainWidgetController)] {
            if (controller)
                controller->showReconnectWidget();
        });

    // Queued, so the listener hears the settled state. When one window hides and the other shows
    // in the same pass, both calls run afterwards and report true, with no false in between.
    connect(d->authWindowController, &AuthWindowController::authWindowVisibleChanged, d.get(),
        &ApplicationPrivate::notifyVisibility, Qt::QueuedConnection);
    connect(d->mainWindowController, &MainWindowController::mainWindowVisibleChanged, d.get(),
        &ApplicationPrivate::notifyVisibility, Qt::QueuedConnection);

    if (services() && services()->httpServer()) {
        connect(services()->httpServer().get(), &core::web::LocalServer::otlLoginRequested, d.get(), [this] {
            core::SessionState* state = sessionState();
            // Only a signed-out user is shown the sign-in window; during a session the request is
            // ignored here.
            if (state && !state->isLoggedIn() && d->authWindowController)
                helpers::bringWindowToFrontOnTop(d->authWindowController->window());
        });
    }
    if (d->voiceOfGod) {
        connect(d->voiceOfGod, &zez::VoiceOfGod::logoutRequested, d.get(), [] {
            core::SessionController* controller = sessionController();
            if (controller && controller->isLoggedIn())
                controller->logout();
        });
    }
    connect(qApp, &QApplication::focusChanged, d.get(), [](QWidget*, QWidget* now) {
        // A widget can receive focus inside the program while another program is active;
        // activating its window makes the keyboard follow.
        if (now && QGuiApplication::applicationState() != Qt::ApplicationActive)
            now->activateWindow();
    });
}

Application::~Application()
{
    diduda::placeEveryNewWindow(false);
    // The icon goes before the menu it may still refer to. Pointers are nulled after deletion, so
    // methods that test them, such as currentWindow, find null during the rest of the teardown.
    delete d->trayIcon;
    d->trayIcon = nullptr;
    delete d->trayMenu;
    d->trayMenu = nullptr;
    delete d->voiceOfGod;
    d->voiceOfGod = nullptr;
    // The factory captures this object, so it is withdrawn before the popup and the object go.
    widgets::EmojiPopup::setSharedFactory({});
    theApplication = nullptr;
    zez::LayeredWidgetKV::setSources(nullptr, nullptr);
    helpers::setApplicationShell(nullptr);
    delete d->mainWindowController;
    d->mainWindowController = nullptr;
    delete d->authWindowController;
    d->authWindowController = nullptr;
    // The popup has no parent widget, so deleting the windows does not delete it and it is
    // released here.
    d->emojiPopup.reset();
    // After the windows, so their ad views leave a live manager and their animations a live driver.
    ads::Manager::shutdown();
    diduda::destroyAnimationDriver();
    delete d->systemMenuHandler;
    d->systemMenuHandler = nullptr;
    delete d->systemMenu;
    d->systemMenu = nullptr;
    // Connections made with the private object as their context end here, and queued calls to it
    // are dropped.
    d.reset();
}

Application* Application::instance()
{
    return theApplication;
}

QWidget* Application::mainWindow() const
{
    return d->mainWindowController ? d->mainWindowController->window() : nullptr;
}

QWidget* Application::currentWindow() const
{
    return d->currentWindow();
}

style::SkinManager* Application::skinManager() const
{
    return d->skinManager;
}

widgets::EmojiPopup* Application::emojiPopup() const
{
    // Created at the first request and then shared by later callers, who must not delete it.
    if (!d->emojiPopup)
        d->emojiPopup = std::make_unique<widgets::EmojiPopup>(nullptr);
    return d->emojiPopup.get();
}

AuthWindowController* Application::authWindowController() const
{
    return d->authWindowController;
}

MainWindowController* Application::mainWindowController() const
{
    return d->mainWindowController;
}

void Application::setLanguage(int language)
{
    // Applies the language only. The choice is not written to the settings here, and an
    // unsupported code changes nothing.
    d->loadLanguage(language);
}

bool Application::requestQuit()
{
    core::Router* config = router();
    // With a local configuration the program quits without asking.
    if (config && config->hasLocalConfig()) {
        quit();
        return true;
    }
    if (d->quitQuestionOpen) {
        // A nested question would nest another event loop: show the open one instead.
        if (QWidget* question = openExitQuestion()) {
            question->window()->raise();
            question->window()->activateWindow();
            question->raise();
        }
        return false;
    }
    d->quitQuestionOpen = true;
    bool quitting = false;
    // The local loop makes this call wait for the answer while the program keeps handling events.
    // A second quit request can therefore arrive in the meantime, which is what quitQuestionOpen
    // catches.
    QEventLoop loop;
    duzi::base::Reply<bool>* reply = askExitConfirmation(d->currentWindow());
    // The loop is the connection's context, so the lambda cannot run after the locals it refers to
    // are gone. A question closed without an answer has no value and counts as no.
    connect(reply, &duzi::base::BaseReply::ready, &loop, [reply, &quitting, &loop] {
        quitting = reply->hasValue() && reply->value();
        loop.quit();
    });
    loop.exec();
    // The object may have been destroyed while the loop ran. The destructor clears theApplication,
    // so the flag is written only if this object is still the current one.
    if (theApplication == this)
        d->quitQuestionOpen = false;
    if (quitting)
        quit();
    return quitting;
}

void Application::showCurrentWindow()
{
    helpers::bringWindowToFrontOnTop(d->currentWindow());
}

void Application::hideCurrentWindow()
{
    if (QWidget* window = d->currentWindow())
        window->hide();
}

void Application::toggleCurrentWindow()
{
    QWidget* window = d->currentWindow();
    if (!window)
        return;
    // Qt counts a minimized window as visible, so toggling hides it instead of restoring it.
    if (window->isVisible())
        window->hide();
    else
        helpers::bringWindowToFrontOnTop(window);
}

void Application::showAboutWindow()
{
    showAboutWidget(d->currentWindow());
}

void Application::quit()
{
    // A quit function given in the options replaces the normal end of the event loop.
    if (d->quit)
        d->quit();
    else
        QCoreApplication::quit();
}

void Application::setSystemMenu(QObject* systemMenu, QMenu* menu)
{
    // Takes ownership of the object passed in and deletes the previous one. The comparison keeps a
    // repeated call with the same object from deleting what is about to be stored.
    if (d->systemMenu != systemMenu)
        delete d->systemMenu;
    d->systemMenu = systemMenu;
    if (d->mainWindowController)
        d->mainWindowController->setSystemMenu(menu);
}

void Application::setSystemMenuHandler(QObject* handler)
{
    if (d->systemMenuHandler != handler)
        delete d->systemMenuHandler;
    d->systemMenuHandler = handler;
}

void Application::setTray(QObject* trayIcon, QObject* trayMenu)
{
    // Both objects become owned here. They are compared separately, so one can be replaced while
    // the other is passed in again.
    if (d->trayIcon != trayIcon)
        delete d->trayIcon;
    if (d->trayMenu != trayMenu)
        delete d->trayMenu;
    d->trayIcon = trayIcon;
    d->trayMenu = trayMenu;
}

void Application::setApplicationVisibilityListener(std::function<void(bool)> listener)
{
    d->visibilityListener = std::move(listener);
    // The new listener is called at once with the present state and need not wait for a change. An
    // empty listener ends the reports.
    d->notifyVisibility();
}

} // namespace ui
