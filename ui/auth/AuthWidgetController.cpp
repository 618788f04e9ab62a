/*
 * Drives the sign-in window from the session's signals. The controller builds the login pages and
 * their container at once, while the loading page, the secret-question form and the offline page
 * wait for their first use. Session signals move the container between page 0 and page 1, and a
 * secret question is put into the slider given to the loading page. Start-up, registration and
 * panel-closing decisions are left to free handlers, which act on this object through the
 * callbacks in SignInPageActions. Widgets that have no parent at the end are deleted here.
 */
#include "ui/auth/AuthWidgetController.h"
#include "ui/auth/AuthWidgetController_p.h"

#include "core/CommandLineOptions.h"
#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/SignInEvents.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "core/session/VersionChangeChecker.h"
#include "domain/deeplinks/DeepLinkUtils.h"
#include "domain/session/ApplicationUsersRepository.h"
#include "ui/auth/AuthPageLoading.h"
#include "ui/auth/AuthPageLoginController.h"
#include "ui/auth/AuthSecretWidget.h"
#include "ui/auth/AuthSlider.h"
#include "ui/auth/AuthWidget.h"
#include "ui/auth/OfflineServerWidget.h"
#include "ui/auth/SignInPageHandlers.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace ui {

QSize signInWindowSize()
{
    return ui::helpers::dpiScaledSize(QSize(710, 500));
}

} // namespace ui

namespace ui::auth {

namespace {

// Lets web addresses through and drops the rest: a file: or mailto: address opens nothing, and
// neither does an empty QUrl, whose scheme is empty. QUrl keeps the scheme in lower case, so
// HTTPS: matches as well.
void openInBrowser(const QUrl& url)
{
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

} // namespace

AuthWidgetControllerPrivate::AuthWidgetControllerPrivate(
    AuthWidgetController* q, core::SessionController* session)
    : session(session)
    , q(q)
{
}

AuthWidgetControllerPrivate::~AuthWidgetControllerPrivate()
{
    // Unsubscribing comes first, before the members the event handler uses are torn down; the bus
    // is asked whether it is still up.
    if (core::events::Bus::isInitialized())
        core::events::Bus::unsubscribe(this);
    // Left over when no window took them.
    if (authWidget && !authWidget->parent())
        delete authWidget;
    if (offlineWidget && !offlineWidget->parent())
        delete offlineWidget;
    // A loading page in the stack has either a parent or was deleted along with authWidget above,
    // and then its QPointer is null.
    if (loadingPage && !loadingPage->parent())
        delete loadingPage;
    // Without a loading page nobody took the panel.
    if (slider && !slider->parent())
        delete slider;
}

// Returns the page made earlier, or null once it has been deleted: the flag, not the pointer,
// decides, so a controller makes at most one loading page.
AuthPageLoading* AuthWidgetControllerPrivate::madeLoadingPage()
{
    // Made for the first log-in: the window opens on the sign-in pages.
    if (loadingPageMade || !slider)
        return loadingPage;
    loadingPageMade = true;
    loadingPage = new AuthPageLoading(slider);
    loadingPage->setObjectName(QStringLiteral("LoggingWidget"));
    loadingPage->hide();
    connect(loadingPage, &AuthPageLoading::cancelClicked, this, [this] {
        if (page() != 1)
            return;
        if (session)
            session->logout();
        showPage(0);
        resetSecretQuestion();
    });
    connect(loadingPage, &AuthPageLoading::closingFinished, this,
        [this](AuthPageLoading::SliderReaction reaction) {
            onLoadingPageClosingFinished(actions(), int(reaction));
        });
    if (authWidget)
        authWidget->setLoadingPage(loadingPage);
    return loadingPage;
}

void AuthWidgetControllerPrivate::showPage(int value)
{
    // The page has to exist before the switch; setPage(1) without it records the number and leaves
    // the old page on screen.
    if (value == 1)
        madeLoadingPage();
    if (authWidget)
        authWidget->setPage(value);
}

int AuthWidgetControllerPrivate::page() const
{
    return authWidget ? authWidget->page() : 0;
}

// Empties the question form, so that the next question starts without the old answer or error
// mark.
void AuthWidgetControllerPrivate::resetSecretQuestion(bool closeSlider)
{
    if (secretWidget) {
        secretWidget->setQuestion(QString());
        secretWidget->resetInputState();
        secretWidget->clearAnswer();
    }
    // The panel is closed only on page 1; after showPage(0) this condition is false whatever the
    // argument.
    if (closeSlider && page() == 1 && loadingPage)
        loadingPage->closeSlider();
}

OfflineServerWidget* AuthWidgetControllerPrivate::madeOfflineWidget()
{
    // Made for the first outage or the first caller that places it: most starts never show it.
    if (offlineWidgetMade)
        return offlineWidget;
    offlineWidgetMade = true;
    offlineWidget = new OfflineServerWidget;
    // The session is the receiver, so the connection ends with whichever of the two objects dies
    // first.
    if (session)
        connect(
            offlineWidget, &OfflineServerWidget::retryClicked, session, &core::SessionController::retryLogin);
    return offlineWidget;
}

// Unlike the loading and offline pages, this form has no flag of its own: if it is deleted while
// the slider lives, the next question makes a new one.
AuthSecretWidget* AuthWidgetControllerPrivate::madeSecretWidget()
{
    // Made for the first question: most sign-ins never see it.
    if (secretWidget || !slider)
        return secretWidget;
    secretWidget = new AuthSecretWidget(slider);
    secretWidget->hide();
    connect(secretWidget, &AuthSecretWidget::secretQuestionAnswered, this, [this](const QString& text) {
        if (!text.isEmpty() && session)
            session->sendSecretAnswer(text);
        if (loadingPage) {
            loadingPage->closeSlider();
            loadingPage->setCloseReaction(AuthPageLoading::NoReaction);
        }
    });
    connect(secretWidget, &AuthSecretWidget::secretQuestionCancelled, this,
        [this] { onSecretQuestionCancelled(actions()); });
    connect(secretWidget, &AuthSecretWidget::invalidAnswerLinkActivated, this, [] {
        core::Router* router = core::Core::instance() ? core::Core::instance()->router() : nullptr;
        if (router)
            openInBrowser(router->supportSqsaUrl());
    });
    return secretWidget;
}

void AuthWidgetControllerPrivate::onSecretQuestion(const QString& text, bool isErrorState)
{
    // The tests run left to right, so an empty question makes no widgets, and the loading page
    // exists before the form. The page is made here but not made current: showPage(1) does that,
    // on loggingIn.
    if (text.isEmpty() || !slider || !madeLoadingPage() || !madeSecretWidget())
        return;
    secretWidget->setQuestion(text);
    slider->setWidget(secretWidget);
    if (isErrorState)
        secretWidget->showIncorrectAnswer();
    loadingPage->openSlider();
}

void AuthWidgetControllerPrivate::showRegistration(const QString& actionSource)
{
    // A hidden sign-in window (signed in, or started minimised) keeps its page.
    if (!windowShown)
        return;
    core::Core* services = core::Core::instance();
    const auto users = services ? services->applicationUsersRepository() : nullptr;
    const bool noAccounts = !users || users->users().isEmpty();
    const bool embedded = services && services->router() && services->router()->embeddedRegistrationEnabled();
    // With no stored accounts, embedded registration is enough by itself; otherwise the request
    // must name its source. An empty source with embedded registration off therefore leaves the
    // page alone, and so does a single stored account, whatever the source.
    if (noAccounts && (embedded || !actionSource.isEmpty()))
        showPage(0);
}

// Bundles what the free handlers may do here. The callbacks hold this object by plain pointer, so
// a copy must not be called after the object is gone.
SignInPageActions AuthWidgetControllerPrivate::actions()
{
    SignInPageActions a;
    a.showLoginPageAfterLoginCanceled = [this] {
        if (pageController)
            pageController->onSecretQuestionCancelled();
    };
    a.currentPage = [this] { return page(); };
    a.setPage = [this](int value) { showPage(value); };
    a.logout = [this] {
        if (session)
            session->logout();
    };
    a.resetSecretQuestion = [this] { resetSecretQuestion(); };
    a.showSignInPages = [this](const QString& actionSource) { showRegistration(actionSource); };
    a.openUrl = [](const QUrl& url) { openInBrowser(url); };
    return a;
}

// Collects the start-up facts in one go and leaves the decision to onSignInBootstrapped. Core and
// its services may each be null; the flags they supply then fall back to false and the web page to
// an empty QUrl.
void AuthWidgetControllerPrivate::onBootstrapped()
{
    core::Core* services = core::Core::instance();
    SignInBootstrapFacts facts;
    facts.commandLineUrl = CommandLineOptions(arguments).url();
    const auto deepLinks = services ? services->deepLinkUtils() : nullptr;
    // Without the deep-link helper the host alone decides: a link whose host is exactly "register"
    // counts, one whose host is "open" does not.
    facts.isRegistrationLink = [deepLinks](const QUrl& url) {
        return deepLinks ? deepLinks->isRegistrationLink(url) : url.host() == QLatin1String("register");
    };
    facts.windowShown = windowShown;
    facts.firstRunAfterInstall = services && services->versionChangeChecker()
        && services->versionChangeChecker()->isFirstRunAfterInstall();
    core::Router* router = services ? services->router() : nullptr;
    facts.showKvOtlWebpage = router && router->showKvOtlWebpage();
    facts.kvOtlWebpageUrl = router ? router->kvOtlWebpageUrl() : QUrl();
    onSignInBootstrapped(actions(), facts);
}

void AuthWidgetControllerPrivate::customEvent(QEvent* event)
{
    if (event->type() != core::events::ShowRegistrationPage::kType) {
        QObject::customEvent(event);
        return;
    }
    const auto* request = static_cast<core::events::ShowRegistrationPage*>(event);
    // Copied out because Qt deletes a posted event after delivery, while run may have to wait for
    // the bootstrap.
    const QString actionSource = request->actionSource();
    const bool embedded = request->browserType() == QLatin1String("embedded");
    QPointer<AuthWidgetControllerPrivate> guard(this);
    const auto run = [guard, actionSource, embedded] {
        if (!guard)
            return;
        core::Router* router = core::Core::instance() ? core::Core::instance()->router() : nullptr;
        onShowRegistrationPage(guard->actions(), actionSource, embedded,
            [router](const QString& source) { return router ? router->signUpUrl(source) : QUrl(); });
    };
    // Without an observer there is nothing to wait for, and the request is handled at once.
    core::Router* router = core::Core::instance() ? core::Core::instance()->router() : nullptr;
    if (router && router->bootstrapObserver())
        router->bootstrapObserver()->runWhenBootstrapped(run);
    else
        run();
}

AuthWidgetController::AuthWidgetController(core::SessionController* sessionController, QObject* parent)
    : AuthWidgetController(sessionController, QCoreApplication::arguments(), parent)
{
}

AuthWidgetController::AuthWidgetController(
    core::SessionController* sessionController, const QStringList& arguments, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<AuthWidgetControllerPrivate>(this, sessionController))
{
    AuthWidgetControllerPrivate* p = d.get();
    p->arguments = arguments;
    // Starts without a parent; the loading page is given it later, and the destructor deletes it
    // if it still has none.
    p->slider = new AuthSlider;

    // The page controller is a child of p and goes with it. It comes before the container, whose
    // stack takes over the pages it supplies.
    p->pageController = new AuthPageLoginController(sessionController, p);
    QWidget* pages = p->pageController->widget(nullptr);
    p->authWidget = new AuthWidget(pages, nullptr);
    connect(p->authWidget, &AuthWidget::exitOnKeySequence, p, [] { QCoreApplication::quit(); });
    if (sessionController) {
        using core::SessionController;
        // No page change here, so on page 1 this reset can still close the panel; the handlers
        // below that reset after showPage(0) only clear the form.
        connect(sessionController, &SessionController::loggedIn, p, [p] { p->resetSecretQuestion(); });
        connect(sessionController, &SessionController::loggedOut, p, [p] {
            p->showPage(0);
            p->resetSecretQuestion(false);
        });
        connect(sessionController, &SessionController::loggingIn, p, [p] { p->showPage(1); });
        connect(sessionController, &SessionController::loggingInFailed, p, [p] { p->showPage(0); });
        connect(sessionController, &SessionController::connectingToBrevont, p, [p] {
            p->showPage(0);
            p->resetSecretQuestion(false);
        });
        connect(sessionController, &SessionController::loginWithFirebaseFailed, p, [p] {
            p->showPage(0);
            p->resetSecretQuestion(false);
        });
        connect(sessionController, &SessionController::secretQuestion, p,
            [p](const QString& text, bool isErrorState) { p->onSecretQuestion(text, isErrorState); });
        connect(sessionController, &SessionController::phoneVerificationRequested, p, [p] {
            p->showPage(0);
            p->resetSecretQuestion(false);
        });
    }
    connect(p->pageController, &AuthPageLoginController::initialized, p, [p] { p->showPage(0); });

    if (sessionController) {
        connect(sessionController, &core::SessionController::serverMaintenance, p, [p](const QString& text) {
            if (OfflineServerWidget* offline = p->madeOfflineWidget())
                offline->setMaintenanceText(text);
        });
        // The service could not be reached: the attempt is over (no more "Logging in"), and the
        // offline page says so while the session controller keeps trying.
        connect(sessionController, &core::SessionController::bootstrapFail, p, [p] {
            p->showPage(0);
            p->resetSecretQuestion(false);
            if (OfflineServerWidget* offline = p->madeOfflineWidget())
                offline->setConnectionProblem();
        });
    }

    if (core::events::Bus::isInitialized())
        core::events::Bus::subscribe(p);
    core::Router* router = core::Core::instance() ? core::Core::instance()->router() : nullptr;
    // The callback may still be waiting in the observer when this object is gone; the guard then
    // turns it into a no-op.
    QPointer<AuthWidgetControllerPrivate> guard(p);
    const auto bootstrapped = [guard] {
        if (guard)
            guard->onBootstrapped();
    };
    if (router && router->bootstrapObserver())
        router->bootstrapObserver()->runWhenBootstrapped(bootstrapped);
}

// Defined where the private class is complete, as the unique_ptr needs for deletion.
AuthWidgetController::~AuthWidgetController() = default;

QWidget* AuthWidgetController::authWidget() const
{
    return d->authWidget;
}

QWidget* AuthWidgetController::offlineServerWidget() const
{
    return d->madeOfflineWidget();
}

void AuthWidgetController::setWindowShown(bool shown)
{
    d->windowShown = shown;
}

bool AuthWidgetController::isWindowShown() const
{
    return d->windowShown;
}

} // namespace ui::auth
