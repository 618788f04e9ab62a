/*
 * Drives the pages of the sign-in window, from the connecting page to the log-in and sign-up
 * pages. The constructor connects session, providers and timers; widget() builds the container
 * once, and buildPages() sets up the pages when the configuration is there. Session events,
 * configuration changes and the footer's flow then choose the page. pageState is 1 while
 * connecting and 2 once that is over, which keeps a late configuration change from moving a user
 * who is already on another page. showStartPage() picks the page from the flow and
 * pendingLoginType, and setCurrent() does the switching.
 */
#include "ui/auth/AuthPageLoginController.h"
#include "ui/auth/AuthPageLoginController_p.h"

#include "core/Core.h"
#include "core/gifts/GdprConsent.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "diduda/animation/PngAnimation.h"
#include "domain/analytics/Analytics.h"
#include "domain/session/ApplicationUsersRepository.h"
#include "domain/session/AutoLoginRepository.h"
#include "domain/session/OtpValidationRepository.h"
#include "domain/session/PhoneValidationRepository.h"
#include "ui/auth/AuthFlowController.h"
#include "ui/auth/AuthPageLoginEmptyState.h"
#include "ui/auth/AuthPageLoginLoading.h"
#include "ui/auth/AuthPageLoginMethods.h"
#include "ui/auth/AuthPageOops.h"
#include "ui/auth/AuthPageOtpConfirmation.h"
#include "ui/auth/AuthPagePasswordLogin.h"
#include "ui/auth/AuthPageRegisterEmail.h"
#include "ui/auth/AuthPageRegisterMethods.h"
#include "ui/auth/AuthPageRegisterNickname.h"
#include "ui/auth/AuthPageRegisterPhoneEmail.h"
#include "ui/auth/helpers/AuthButton.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::auth {

namespace {

// The message changes every 5 seconds and the wait ends after 105, so about twenty changes come
// before the trouble text.
constexpr int kConnectingTextMs = 5000;
constexpr int kConnectTimeoutMs = 105000;
constexpr int kNicknameCheckMs = 1000;
// A code check unanswered this long counts as refused, so the code can be typed again.
constexpr int kVerifyingGuardMs = 30000;

// The frames' list is read once per process; the animation keeps no playing state of its own.
std::shared_ptr<diduda::animation::Animation> loadingFrames()
{
    static const auto frames = std::make_shared<diduda::animation::PngAnimation>(
        QDir(QStringLiteral(":/resources/images/loading_animation")), 30);
    return frames;
}

} // namespace

AuthPageLoginControllerPrivate::AuthPageLoginControllerPrivate(
    AuthPageLoginController* q, core::SessionController* session)
    : session(session)
    , q(q)
{
    // One check for each start; starting the timer again before the second is over puts the check
    // off.
    nicknameCheckTimer.setSingleShot(true);
    nicknameCheckTimer.setInterval(kNicknameCheckMs);
    // This timer and the next one repeat: whoever leaves the connecting page has to stop both.
    connectingTextTimer.setInterval(kConnectingTextMs);
    connectTimeoutTimer.setInterval(kConnectTimeoutMs);
    verifyingGuardTimer.setSingleShot(true);
    verifyingGuardTimer.setInterval(kVerifyingGuardMs);
    // Without a Core the services stay unset, which is why later code tests them before use.
    if (core::Core* services = core::Core::instance()) {
        autoLoginRepository = services->autoLoginRepository();
        firebaseSessionRepository = services->firebaseSessionRepository();
        openAuthProviders = services->openAuthProviders();
        otpValidationRepository = services->otpValidationRepository();
        usersRepository = services->applicationUsersRepository();
        phoneValidation = services->phoneValidationRepository();
        analytics = services->analytics();
        router = services->router();
        webServices = services->webServices();
    }
    // Takes webServices, so it has to come after the services were fetched.
    gdprConsent = new core::gifts::GdprConsent(webServices, this);
    loadingAnimation = loadingFrames();
}

AuthPageLoginControllerPrivate::~AuthPageLoginControllerPrivate()
{
    // The spies watch pages that may already be gone with their window.
    showSpies.clear();
    // With a parent, the container is deleted by that parent; only one without a parent is deleted
    // here.
    if (container && !container->parent())
        delete container;
}

AuthPageLoginController::AuthPageLoginController(core::SessionController* session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<AuthPageLoginControllerPrivate>(this, session))
{
    using core::SessionController;
    // The private object is the receiver in the session, router and timer connections below, so Qt
    // drops them when it is destroyed.
    AuthPageLoginControllerPrivate* p = d.get();
    if (session) {
        connect(session, &SessionController::loggingInFailed, p,
            [p](brevont::domain::LoginError error, const QString& message) {
                p->onLoggingInFailed(error, message);
            });
        connect(session, &SessionController::loggedIn, p,
            [p](bool afterReconnect) { p->onLoggedIn(afterReconnect); });
        connect(session, &SessionController::loggingIn, p, [p] { p->enterReady(); });
        connect(session, &SessionController::phoneVerificationRequested, p,
            [p](const brevont::domain::Phone& phone) { p->onPhoneVerificationRequested(phone.value()); });
        connect(session, &SessionController::loginCanceled, p,
            [p](brevont::domain::LogoutReason reason) { p->onLoginCanceled(reason); });
        connect(session, &SessionController::loggedOut, p,
            [p](brevont::domain::LogoutReason reason) { p->onLoggedOut(reason); });
        // Skipped while already connecting: showing the page again would restart both timers and
        // begin the messages anew.
        connect(session, &SessionController::connectingToBrevont, p, [p] {
            if (p->pageState != 1)
                p->showConnectingPage();
        });
    }
    if (p->router)
        connect(p->router, &core::Router::changed, p, [p] { p->onConfigurationChanged(); });
    connect(&p->connectTimeoutTimer, &QTimer::timeout, p, [p] { p->onConnectTimeout(); });
    connect(&p->nicknameCheckTimer, &QTimer::timeout, p, [p] { p->checkNicknameAvailability(); });
    // A log-in that succeeded in the meantime is left alone. Otherwise, also without a session,
    // the unanswered check is handled like a refused code with no message.
    connect(&p->verifyingGuardTimer, &QTimer::timeout, p, [p] {
        if (!p->session || !p->session->isLoggedIn())
            p->onOtpValidationFailed(QString());
    });
    QObject* kit = p->firebaseSessionRepository.get();
    // Binds the login type into the slot, so the three providers share one handler. If the
    // provider or the Firebase repository is missing, nothing is connected for it.
    const auto connectProvider = [p, kit](const std::shared_ptr<brevont::domain::OpenAuthProvider>& provider,
                                     brevont::domain::LoginType type) {
        if (!provider || !kit)
            return;
        connect(provider.get(), &brevont::domain::OpenAuthProvider::authenticated, kit,
            [p, type](const brevont::domain::OpenAuthCredentials& credentials) {
                p->onProviderAuthenticated(type, credentials.token, credentials.nonce);
            });
        connect(provider.get(), &brevont::domain::OpenAuthProvider::error, kit, [p] { p->showErrorPage(); });
    };
    connectProvider(p->openAuthProviders.google, brevont::domain::LoginType::Google);
    connectProvider(p->openAuthProviders.apple, brevont::domain::LoginType::Apple);
    connectProvider(p->openAuthProviders.facebook, brevont::domain::LoginType::Facebook);
}

AuthPageLoginController::~AuthPageLoginController() = default;

// Builds on the first call only. Later calls return the same container and ignore their parent
// argument.
QWidget* AuthPageLoginController::widget(QWidget* parent)
{
    if (!d->container) {
        d->buildUi(parent);
        // The pages need the configuration: built now when it is there, else once it arrives.
        if (d->router && d->router->bootstrapObserver()) {
            // The callback may run long after this call. The guarded pointer makes it do nothing
            // if the controller has gone by then.
            QPointer<AuthPageLoginControllerPrivate> guard(d.get());
            d->router->bootstrapObserver()->runWhenBootstrapped([guard] {
                if (guard)
                    guard->buildPages();
            });
        } else {
            d->buildPages();
        }
    }
    return d->container;
}

// Doesn't switch the page itself. It stores a callback, replacing an earlier one, that opens the
// password page when it is run.
void AuthPageLoginController::onSecretQuestionCancelled()
{
    QPointer<AuthPageLoginControllerPrivate> guard(d.get());
    d->_executeAfterLoginCanceled = [guard] {
        if (guard && guard->passwordPage)
            guard->setCurrent(guard->passwordPage);
    };
}

void AuthPageLoginControllerPrivate::buildUi(QWidget* parent)
{
    stack = new QStackedWidget(parent);
    connectingPage = new AuthPageLoginLoading(parent);
    connectingPage->setAnimation(loadingAnimation);
    stack->addWidget(connectingPage);
    // Has to exist before updateFlowWidget() runs below, which needs the footer.
    flowController = std::make_unique<AuthFlowController>(nullptr);
    container = new QWidget(parent);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(stack);
    // Joining the layout makes the footer a child of the container, which then destroys it.
    layout->addWidget(flowController->widget(), 0, Qt::AlignHCenter);
    showConnectingPage();
    // The stack's currentChanged is connected only at the end of this method, so the first update
    // of the footer is called by hand.
    updateFlowWidget();
    if (session)
        connect(connectingPage, &AuthPageLoginLoading::retryRequested, session,
            &core::SessionController::retryLogin);
    connect(&connectingTextTimer, &QTimer::timeout, this, [this] {
        if (connectingPage)
            connectingPage->showNextMessage();
    });
    connect(flowController.get(), &AuthFlowController::flowChanged, this,
        [this](brevont::domain::AuthFlow value) {
            // Cleared first, or showStartPage() would go back to the e-mail or phone page instead
            // of the start page of the new flow.
            pendingLoginType.reset();
            showStartPage();
            if (session)
                emit session->analyticsAuthFlowChanged(value);
        });
    connect(flowController.get(), &AuthFlowController::privacyPolicyRequested, this,
        [this] { openPrivacyPolicy(); });
    connect(flowController.get(), &AuthFlowController::termsRequested, this, [this] { openTerms(); });
    // Keeps the footer in step with every page change, whoever causes it, so callers of
    // setCurrent() need not think of it.
    connect(stack, &QStackedWidget::currentChanged, this, [this] { updateFlowWidget(); });
}

// Runs once, and only after buildUi() has made the stack. A second call returns at once, so no
// signal is connected twice.
void AuthPageLoginControllerPrivate::buildPages()
{
    if (pagesBuilt || !stack)
        return;
    // Set before the first page is chosen: showStartPage() does nothing until then, and the
    // setFlow() call below leads to it.
    pagesBuilt = true;
    using core::SessionController;

    // Each page is made when it is first needed.
    passwordPage.setFactory([this] { return makePasswordPage(); },
        [this](AuthPagePasswordLogin*) {
            // Runs when the password page has been made. Limits and accounts that arrived earlier
            // could not be given to it then, so they are filled in now.
            applyPasswordLimits();
            fillSavedAccounts();
        });
    nicknamePage.setFactory([this] { return makeNicknamePage(); }, {});
    emailOrPhonePage.setFactory([this] { return makeEmailOrPhonePage(); }, {});
    codePage.setFactory([this] { return makeCodePage(); }, {});
    signUpEmailPage.setFactory([this] { return makeSignUpEmailPage(); }, {});
    notRegisteredPage.setFactory([this] { return makeNotRegisteredPage(); }, {});
    signUpMethodsPage.setFactory([this] { return makeSignUpMethodsPage(); }, {});
    logInMethodsPage.setFactory([this] { return makeLogInMethodsPage(); }, {});
    errorPage.setFactory([this] { return makeErrorPage(); }, {});

    if (session) {
        connect(session, &SessionController::firebaseUsersListLoaded, this,
            [this](const QVector<QPair<brevont::domain::UserId, QString>>& accounts, bool ableToRegister,
                bool promptEmail) { onAccountsLoaded(accounts, ableToRegister, promptEmail); });
        connect(session, &SessionController::analyticsRegistrationSuccess, this,
            [this](brevont::domain::UserId userId) { onRegistrationSucceeded(userId); });
        // The constructor connected onLoggedIn() to the same signal earlier. Qt calls slots in the
        // order of connection, so that one runs first.
        connect(session, &SessionController::loggedIn, this, [this] { storeAutoLoginType(); });
        connect(session, &SessionController::loginWithFirebaseFailed, this,
            [this](const QString& message, brevont::domain::OtlTokenForFirebaseTokenError error) {
                onRegistrationFailed(message, error);
            });
    }
    if (otpValidationRepository) {
        using brevont::domain::OtpValidationRepository;
        connect(otpValidationRepository.get(), &OtpValidationRepository::otpRequestFailed, this,
            [this](const QString& message) { showErrorPage(message); });
        connect(otpValidationRepository.get(), &OtpValidationRepository::otpCodeValidated, this,
            [this](const brevont::domain::FirebaseCustomToken& token) { onOtpCodeValidated(token.value()); });
        connect(otpValidationRepository.get(), &OtpValidationRepository::otpValidationFailed, this,
            [this](const QString& message) { onOtpValidationFailed(message); });
    }
    // Remembered passwords arrive from the keyring after the pages are built: the box gets them then.
    if (usersRepository) {
        connect(usersRepository.get(), &brevont::domain::ApplicationUsersRepository::passwordsReady, this,
            [this] { fillSavedAccounts(); });
    }

    if (!usersRepository || usersRepository->users().isEmpty()) {
        // A first run: sign-up; the connecting timers keep running until a log-in starts.
        setCurrent(signUpMethodsPage);
        // The flow starts as Login, so this emits flowChanged. Its slot calls showStartPage(),
        // which picks the same sign-up page again, and tells the session about the flow.
        setFlow(AuthFlow::Registration);
    } else {
        autoLogin();
    }
    // Comes last, when the pages can be made and a first step has been taken.
    emit q->initialized();
}

AuthPagePasswordLogin* AuthPageLoginControllerPrivate::makePasswordPage()
{
    auto* page = new AuthPagePasswordLogin(stack);
    page->setObjectName(QStringLiteral("LoginWidget"));
    stack->addWidget(page);
    connect(page, &AuthPagePasswordLogin::loginRequested, this,
        [this](
            const brevont::domain::UserLoginParams& credentials) { onPasswordLoginRequested(credentials); });
    connect(page, &AuthPagePasswordLogin::resetPasswordButtonRequested, this, [this] {
        core::Core* services = core::Core::instance();
        if (!router)
            return;
        // With user information at hand the address gets a login key; without it the plain address
        // is opened.
        const QUrl url = router->resetPasswordUrl();
        openUrl(services && services->myUserInfo() ? services->myUserInfo()->urlWithLoginKey(url) : url);
    });
    connect(page, &AuthPagePasswordLogin::clearCredentialsRequested, this, [this] {
        if (usersRepository)
            usersRepository->clear();
        // Called with or without a repository, so the page's list of accounts is refreshed in both
        // cases.
        fillSavedAccounts();
    });
    // Log in is enabled only while both fields have text: a nickname with an empty password keeps
    // it disabled.
    connect(page, &AuthPagePasswordLogin::userInputValidationRequested, this,
        [page](const QString& nickname, const QString& password) {
            page->setLoginButtonEnabled(!nickname.isEmpty() && !password.isEmpty());
        });
    // Goes straight to the log-in methods, whatever pendingLoginType holds.
    connect(page, &AuthPagePasswordLogin::backRequested, this, [this] { setCurrent(logInMethodsPage); });
    trackPage(page, report(&brevont::domain::analytics::Analytics::nickPassLoginPageOpened));
    return page;
}

AuthPageRegisterNickname* AuthPageLoginControllerPrivate::makeNicknamePage()
{
    auto* page = new AuthPageRegisterNickname(stack);
    stack->addWidget(page);
    connect(page, &AuthPageRegisterNickname::backRequested, this, [this] { showStartPage(); });
    connect(page, &AuthPageRegisterNickname::nicknameChanged, this,
        [this](const QString& nickname) { onNicknameChanged(nickname); });
    connect(page, &AuthPageRegisterNickname::accepted, this,
        [this](const QString& nickname) { onNicknameAccepted(nickname); });
    connect(page, &AuthPageRegisterNickname::ageAcceptedChanged, this, [this] { onAgeAcceptedChanged(); });
    connect(page, &AuthPageRegisterNickname::termsRequested, this, [this] { openTerms(); });
    connect(page, &AuthPageRegisterNickname::privacyRequested, this, [this] { openPrivacyPolicy(); });
    // A page made late has missed attachAnimations() or detachAnimations(), so it takes the state
    // those left in the flag.
    page->setSpinnerAnimation(animationsAttached ? loadingAnimation : nullptr);
    trackPage(page, report(&brevont::domain::analytics::Analytics::createNickPageOpened));
    return page;
}

AuthPageRegisterPhoneEmail* AuthPageLoginControllerPrivate::makeEmailOrPhonePage()
{
    auto* page = new AuthPageRegisterPhoneEmail(stack);
    stack->addWidget(page);
    // Covers the mode at the time of making; showStartPage() and the method pages set it again
    // later.
    page->setSignUpMode(flow() == AuthFlow::Registration);
    connect(page, &AuthPageRegisterPhoneEmail::emailAccepted, this,
        [this](const QString& email) { onEmailAccepted(email); });
    connect(page, &AuthPageRegisterPhoneEmail::phoneAccepted, this,
        [this](const QString& phone) { onPhoneAccepted(phone); });
    connect(page, &AuthPageRegisterPhoneEmail::emailTabClicked, this, [this] {
        if (analytics)
            analytics->emailLoginPageOpened();
    });
    connect(page, &AuthPageRegisterPhoneEmail::phoneTabClicked, this, [this] {
        if (analytics)
            analytics->phoneLoginPageOpened();
    });
    connect(page, &AuthPageRegisterPhoneEmail::backRequested, this, [this] {
        // Without this, showStartPage() would find Email or Phone still pending and lead right
        // back to this page.
        pendingLoginType.reset();
        showStartPage();
    });
    // What is reported depends on mode and tab: the e-mail tab reports a sign-up or log-in page,
    // the phone tab only a log-in page. A phone tab in sign-up mode reports nothing.
    trackPage(page, [this, page] {
        if (!analytics)
            return;
        const bool signUp = page->isSignUpMode();
        // Tab 1 is the phone tab and tab 0 the e-mail tab, the same numbers showStartPage() uses.
        const bool phoneTab = page->currentTab() == 1;
        if (!phoneTab)
            signUp ? analytics->emailSignUpPageOpened() : analytics->emailLoginPageOpened();
        else if (!signUp)
            analytics->phoneLoginPageOpened();
    });
    return page;
}

AuthPageOtpConfirmation* AuthPageLoginControllerPrivate::makeCodePage()
{
    auto* page = new AuthPageOtpConfirmation(stack);
    stack->addWidget(page);
    connect(page, &AuthPageOtpConfirmation::codeAccepted, this,
        [this](const QString& code) { onCodeAccepted(code); });
    connect(page, &AuthPageOtpConfirmation::resendRequested, this, [this] { onResendRequested(); });
    connect(page, &AuthPageOtpConfirmation::backRequested, this, [this] { onCodePageBack(); });
    connect(page, &AuthPageOtpConfirmation::supportRequested, this, [this] {
        if (router)
            openUrl(router->supportUrl());
    });
    page->setSpinnerAnimation(animationsAttached ? loadingAnimation : nullptr);
    trackPage(page, [this, page] {
        if (!analytics)
            return;
        // Mode 2 is tested first, so a second-factor code is reported as such even when an e-mail
        // or phone log-in is pending. With other login types nothing is reported.
        if (page->mode() == 2)
            analytics->enter2faCodePageOpened();
        else if (pendingLoginType == LoginType::Email)
            analytics->enterEmailCodePageOpened();
        else if (pendingLoginType == LoginType::Phone)
            analytics->enterPhoneCodePageOpened();
    });
    return page;
}

AuthPageRegisterEmail* AuthPageLoginControllerPrivate::makeSignUpEmailPage()
{
    auto* page = new AuthPageRegisterEmail(stack);
    stack->addWidget(page);
    connect(page, &AuthPageRegisterEmail::accepted, this,
        [this](const QString& email) { onSignUpEmailAccepted(email); });
    // Back leads one step back in the sign-up, to the nickname, and not to the start page.
    connect(page, &AuthPageRegisterEmail::backRequested, this, [this] { askConsentAndShowNicknamePage(); });
    page->setSpinnerAnimation(animationsAttached ? loadingAnimation : nullptr);
    trackPage(page, report(&brevont::domain::analytics::Analytics::emailSignUpPageOpened));
    return page;
}

AuthPageLoginEmptyState* AuthPageLoginControllerPrivate::makeNotRegisteredPage()
{
    auto* page = new AuthPageLoginEmptyState(stack);
    stack->addWidget(page);
    connect(page, &AuthPageLoginEmptyState::backRequested, this, [this] { showStartPage(); });
    connect(page, &AuthPageLoginEmptyState::continueRequested, this, [this] { startNicknameSignUp(true); });
    return page;
}

AuthPageRegisterMethods* AuthPageLoginControllerPrivate::makeSignUpMethodsPage()
{
    auto* page = new AuthPageRegisterMethods(stack);
    stack->addWidget(page);
    connect(page, &AuthPageRegisterMethods::emailOrPhoneRequested, this, [this] {
        // The mode is set before the page is shown, because the report on showing it reads
        // isSignUpMode(). The first use of the page here also makes it.
        emailOrPhonePage->setSignUpMode(true);
        setCurrent(emailOrPhonePage);
        emailOrPhonePage->setCurrentTab(0);
        if (session)
            emit session->analyticsSignupWithEmailStarted();
    });
    connect(page, &AuthPageRegisterMethods::googleRequested, this,
        [this] { startFederatedSignIn(LoginType::Google); });
    connect(page, &AuthPageRegisterMethods::facebookRequested, this,
        [this] { startFederatedSignIn(LoginType::Facebook); });
    connect(page, &AuthPageRegisterMethods::appleRequested, this,
        [this] { startFederatedSignIn(LoginType::Apple); });
    using brevont::domain::analytics::Analytics;
    trackPage(page, report(&Analytics::signUpMethodsPageOpened));
    // These connections only count clicks and stand beside the ones above that act on them.
    // Without analytics they are left out and the buttons work the same.
    if (Analytics* a = analytics.get()) {
        connect(
            page, &AuthPageRegisterMethods::emailOrPhoneRequested, a, &Analytics::signUpEmailOrPhoneClicked);
        connect(page, &AuthPageRegisterMethods::facebookRequested, a, &Analytics::signUpFacebookClicked);
        connect(page, &AuthPageRegisterMethods::googleRequested, a, &Analytics::signUpGoogleClicked);
        connect(page, &AuthPageRegisterMethods::appleRequested, a, &Analytics::signUpAppleClicked);
    }
    return page;
}

AuthPageLoginMethods* AuthPageLoginControllerPrivate::makeLogInMethodsPage()
{
    auto* page = new AuthPageLoginMethods(stack);
    stack->addWidget(page);
    connect(page, &AuthPageLoginMethods::nicknameRequested, this, [this] {
        setCurrent(passwordPage);
        if (session)
            emit session->analyticsLoginWithPasswordStarted();
    });
    connect(page, &AuthPageLoginMethods::emailOrPhoneRequested, this, [this] {
        // The same page serves both flows, so the mode left by an earlier sign-up has to be
        // switched back.
        emailOrPhonePage->setSignUpMode(false);
        setCurrent(emailOrPhonePage);
        emailOrPhonePage->setCurrentTab(0);
        if (session)
            emit session->analyticsLoginWithEmailStarted();
    });
    connect(page, &AuthPageLoginMethods::googleRequested, this,
        [this] { startFederatedSignIn(LoginType::Google); });
    connect(page, &AuthPageLoginMethods::facebookRequested, this,
        [this] { startFederatedSignIn(LoginType::Facebook); });
    connect(page, &AuthPageLoginMethods::appleRequested, this,
        [this] { startFederatedSignIn(LoginType::Apple); });
    using brevont::domain::analytics::Analytics;
    trackPage(page, report(&Analytics::logInMethodsPageOpened));
    if (Analytics* a = analytics.get()) {
        connect(page, &AuthPageLoginMethods::nicknameRequested, a, &Analytics::nicknameButtonClicked);
        connect(page, &AuthPageLoginMethods::emailOrPhoneRequested, a, &Analytics::logInEmailOrPhoneClicked);
        connect(page, &AuthPageLoginMethods::facebookRequested, a, &Analytics::logInFacebookClicked);
        connect(page, &AuthPageLoginMethods::googleRequested, a, &Analytics::logInGoogleClicked);
        connect(page, &AuthPageLoginMethods::appleRequested, a, &Analytics::logInAppleClicked);
    }
    return page;
}

AuthPageOops* AuthPageLoginControllerPrivate::makeErrorPage()
{
    auto* page = new AuthPageOops(stack);
    stack->addWidget(page);
    // Back keeps flow and pending type: after a failed phone log-in the user returns to the phone
    // tab.
    connect(page, &AuthPageOops::backRequested, this, [this] { showStartPage(); });
    connect(page, &AuthPageOops::retryRequested, this, [this] {
        // Retry starts over instead: the pending type is dropped and the flow goes to Login, so
        // showStartPage() ends at the log-in methods.
        pendingLoginType.reset();
        setFlow(AuthFlow::Login);
        // Needed when the flow was Login already, since setFlow() then emits no flowChanged and
        // nothing else would leave the error page.
        showStartPage();
    });
    connect(page, &AuthPageOops::websiteRequested, this, [this] {
        if (router)
            openUrl(router->signUpUrl(QString()));
    });
    return page;
}

void AuthPageLoginControllerPrivate::showConnectingPage()
{
    // Marks the wait that onConfigurationChanged() and enterReady() may end.
    pageState = 1;
    setCurrent(connectingPage);
    connectingPage->setAnimation(loadingAnimation);
    // Starting a running timer begins its interval again, so each showing gets the full waiting
    // time.
    connectingTextTimer.start();
    connectTimeoutTimer.start();
    // An earlier timeout may have left the retry button visible and the trouble text in place;
    // both are put back here.
    connectingPage->setRetryVisible(false);
    connectingPage->resetMessages();
    connectingPage->showNextMessage();
}

// Ends the wait, at most once until the connecting page is shown again.
void AuthPageLoginControllerPrivate::enterReady()
{
    if (pageState == 2)
        return;
    pageState = 2;
    // Stopped on leaving, so the timeout can't offer a retry for a wait that is over.
    connectingTextTimer.stop();
    connectTimeoutTimer.stop();
    if (logInMethodsPage)
        setCurrent(logInMethodsPage);
}

void AuthPageLoginControllerPrivate::onConnectTimeout()
{
    // The text timer stops as well, or its next tick would replace the trouble text. The timeout
    // timer repeats and would otherwise report again.
    connectingTextTimer.stop();
    connectTimeoutTimer.stop();
    if (!connectingPage)
        return;
    connectingPage->showConnectionTrouble();
    connectingPage->setRetryVisible(true);
}

// Chooses where a sign-in starts or resumes. A pending Phone or Email type goes back to the shared
// page, on tab 1 or 0; with Google or nothing pending, the flow decides between the sign-up and
// log-in methods.
void AuthPageLoginControllerPrivate::showStartPage()
{
    if (!pagesBuilt)
        return;
    const bool signUp = flow() == AuthFlow::Registration;
    // A page not made yet takes the mode when it is made.
    if (AuthPageRegisterPhoneEmail* page = emailOrPhonePage.ifBuilt())
        page->setSignUpMode(signUp);
    if (pendingLoginType
        && (*pendingLoginType == LoginType::Phone || *pendingLoginType == LoginType::Email)) {
        emailOrPhonePage->setCurrentTab(*pendingLoginType == LoginType::Phone ? 1 : 0);
        setCurrent(emailOrPhonePage);
        return;
    }
    // The two page holders have different types, so both are cast to QWidget* to give the
    // expression one type.
    setCurrent(signUp ? static_cast<QWidget*>(signUpMethodsPage) : static_cast<QWidget*>(logInMethodsPage));
}

void AuthPageLoginControllerPrivate::resetToLogInMethods()
{
    // Comes first, so the connecting timers are stopped before anything else is shown.
    enterReady();
    // If the error page is the current one at this point, this step leaves it there. The built
    // test comes first, so an error page not made yet is neither made nor matched.
    if (!(errorPage.ifBuilt() && currentPage() == errorPage.ifBuilt()) && logInMethodsPage)
        setCurrent(logInMethodsPage);
    setFlow(AuthFlow::Login);
    if (autoLoginRepository)
        autoLoginRepository->disableAutoLogin();
    pendingLoginType.reset();
    // The challenge is looked at before reset(), which comes only after the error page has been
    // shown.
    if (otpValidationRepository && otpValidationRepository->isChallenge()) {
        showErrorPage();
        otpValidationRepository->reset();
    }
    // Ends the Firebase session as well, if there is one, so the next sign-in doesn't start from
    // it.
    if (firebaseSessionRepository && firebaseSessionRepository->isLoggedIn())
        firebaseSessionRepository->logout();
}

// An empty message is replaced by the general one. Title and message are set at each call, so
// neither is left over from an earlier error.
void AuthPageLoginControllerPrivate::showErrorPage(const QString& message)
{
    if (!errorPage)
        return;
    errorPage->setTitle(generalText(QT_TRANSLATE_NOOP("General", "Oops! Something went wrong")));
    errorPage->setMessage(message.isEmpty()
            ? generalText(QT_TRANSLATE_NOOP("General", "We are having issues on our end when trying to log you in."))
            : message);
    setCurrent(errorPage);
}

// Shows the footer on four pages only: both method pages, the e-mail or phone page and the
// password page. On the others, such as the code page, a switch of flow isn't offered.
void AuthPageLoginControllerPrivate::updateFlowWidget()
{
    if (!flowController || !flowController->widget())
        return;
    // The current page is tested for null first: pages not made yet are null too and would
    // otherwise match it.
    QWidget* current = currentPage();
    const bool visible = current
        && (current == signUpMethodsPage.ifBuilt() || current == emailOrPhonePage.ifBuilt()
            || current == logInMethodsPage.ifBuilt() || current == passwordPage.ifBuilt());
    flowController->widget()->setVisible(visible);
    if (!visible)
        return;
    // The flow switch stands below the page: Tab reaches it after the page's own controls, and
    // the window's first Tab goes to the top of the page.
    QWidget* lastOnPage = nullptr;
    // Walks the focus chain from the page until it leaves the page or comes round again, and
    // remembers the last widget Tab can reach. For an edit field, a label and a button, that is
    // the button, and the footer's button is put after it.
    for (QWidget* w = current->nextInFocusChain(); w != current && current->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            lastOnPage = w;
    }
    auto* flowButton = flowController->widget()->findChild<helpers::AuthButton*>();
    // Qt sets a Tab order only between widgets of one window, so the pair is checked first.
    if (lastOnPage && flowButton && lastOnPage->window() == flowButton->window())
        QWidget::setTabOrder(lastOnPage, flowButton);
}

// The page must already be in the stack; each factory adds its own. A null page or stack is
// ignored, and setting the current page again emits no currentChanged.
void AuthPageLoginControllerPrivate::setCurrent(QWidget* page)
{
    if (stack && page)
        stack->setCurrentWidget(page);
}

QWidget* AuthPageLoginControllerPrivate::currentPage() const
{
    return stack ? stack->currentWidget() : nullptr;
}

void AuthPageLoginControllerPrivate::onConfigurationChanged()
{
    if (!pagesBuilt)
        return;
    // The limits follow each configuration change, also when the page is left alone below.
    applyPasswordLimits();
    // Only the connecting page gives way here, and only when no automatic log-in is possible. If
    // one is, its outcome decides the next page.
    if (pageState != 1 || (autoLoginRepository && autoLoginRepository->canAutoLogin() != 0))
        return;
    pageState = 2;
    connectingTextTimer.stop();
    connectTimeoutTimer.stop();
    // A code that was already requested is still expected, so the user goes to the code page and
    // not to the start.
    if (otpValidationRepository && otpValidationRepository->isCodeRequested())
        setCurrent(codePage);
    else
        showStartPage();
}

void AuthPageLoginControllerPrivate::applyPasswordLimits()
{
    // Doesn't make the page just to set limits; the page gets them when it is made.
    AuthPagePasswordLogin* page = passwordPage.ifBuilt();
    if (!page)
        return;
    // Without a router the password limit falls back to 25 characters.
    page->setPasswordMaxLength(router ? router->maxPasswordLength() : 25);
    page->setNicknameMaxLength(core::Router::nicknameMaxLength());
}

void AuthPageLoginControllerPrivate::attachAnimations()
{
    // Remembered for pages made later. The built ones get the frames right here.
    animationsAttached = true;
    if (connectingPage)
        connectingPage->setAnimation(loadingAnimation);
    if (AuthPageRegisterNickname* page = nicknamePage.ifBuilt())
        page->setSpinnerAnimation(loadingAnimation);
    if (AuthPageOtpConfirmation* page = codePage.ifBuilt())
        page->setSpinnerAnimation(loadingAnimation);
    if (AuthPageRegisterEmail* page = signUpEmailPage.ifBuilt())
        page->setSpinnerAnimation(loadingAnimation);
}

void AuthPageLoginControllerPrivate::detachAnimations()
{
    // No frames are made for pages nobody sees while the main window is up.
    animationsAttached = false;
    if (connectingPage)
        connectingPage->setAnimation(nullptr);
    if (AuthPageRegisterNickname* page = nicknamePage.ifBuilt())
        page->setSpinnerAnimation(nullptr);
    if (AuthPageOtpConfirmation* page = codePage.ifBuilt())
        page->setSpinnerAnimation(nullptr);
    if (AuthPageRegisterEmail* page = signUpEmailPage.ifBuilt())
        page->setSpinnerAnimation(nullptr);
}

// Calls the report each time the page gets a Show event, which also comes when its window is shown
// again, not only on a change of page. The spies are kept in showSpies, which the destructor
// clears.
void AuthPageLoginControllerPrivate::trackPage(QWidget* page, std::function<void()> report)
{
    auto spy = std::make_unique<brevont::utils::EventSpy>(page, QEvent::Show);
    connect(spy.get(), &brevont::utils::EventSpy::received, this, [this, report] {
        // The report goes through pageShownCall, not straight to analytics; an empty one is
        // skipped.
        if (report)
            pageShownCall.call(report);
    });
    showSpies.push_back(std::move(spy));
}

std::function<void()> AuthPageLoginControllerPrivate::report(
    void (brevont::domain::analytics::Analytics::*event)())
{
    // Analytics is looked up when the page is shown, not when the report is made, so without it
    // the call does nothing.
    return [this, event] {
        if (analytics)
            (analytics.get()->*event)();
    };
}

brevont::domain::AuthFlow AuthPageLoginControllerPrivate::flow() const
{
    // Before the footer exists the flow counts as Login.
    return flowController ? flowController->flow() : AuthFlow::Login;
}

void AuthPageLoginControllerPrivate::setFlow(AuthFlow value)
{
    if (!flowController)
        return;
    // Every value other than Login means signing up. flowChanged, and with it a change of page,
    // follows only if the flow differs from the current one.
    if (value == AuthFlow::Login)
        flowController->setLoginFlow();
    else
        flowController->setSignUpFlow();
}

// An address with another scheme, such as mailto, or an empty one is dropped without a message.
void AuthPageLoginControllerPrivate::openUrl(const QUrl& url) const
{
    // Addresses come from the configuration: only web pages are handed to the browser.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

} // namespace ui::auth
