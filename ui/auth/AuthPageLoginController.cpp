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

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::auth {

namespace {

constexpr int kConnectingTextMs = 5000;
constexpr int kConnectTimeoutMs = 105000;
constexpr int kNicknameCheckMs = 1000;

QString generalText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

} // namespace

AuthPageLoginControllerPrivate::AuthPageLoginControllerPrivate(
    AuthPageLoginController* owner, core::SessionController* session)
    : session(session)
    , owner(owner)
{
    nicknameCheckTimer.setSingleShot(true);
    nicknameCheckTimer.setInterval(kNicknameCheckMs);
    connectingTextTimer.setInterval(kConnectingTextMs);
    connectTimeoutTimer.setInterval(kConnectTimeoutMs);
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
    gdprConsent = new core::gifts::GdprConsent(webServices, this);
    loadingAnimation = std::make_shared<diduda::animation::PngAnimation>(
        QDir(QStringLiteral(":/resources/images/loading_animation")), 30);
}

AuthPageLoginControllerPrivate::~AuthPageLoginControllerPrivate()
{
    // The spies watch pages that may already be gone with their window.
    showSpies.clear();
    if (container && !container->parent())
        delete container;
}

AuthPageLoginController::AuthPageLoginController(core::SessionController* session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<AuthPageLoginControllerPrivate>(this, session))
{
    using core::SessionController;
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
        connect(session, &SessionController::connectingToBrevont, p, [p] {
            if (p->pageState != 1)
                p->showConnectingPage();
        });
    }
    if (p->router)
        connect(p->router, &core::Router::changed, p, [p] { p->onConfigurationChanged(); });
    connect(&p->connectTimeoutTimer, &QTimer::timeout, p, [p] { p->onConnectTimeout(); });
    connect(&p->nicknameCheckTimer, &QTimer::timeout, p, [p] { p->checkNicknameAvailability(); });
    QObject* kit = p->firebaseSessionRepository.get();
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

QWidget* AuthPageLoginController::widget(QWidget* parent)
{
    if (!d->container) {
        d->buildUi(parent);
        // The pages need the configuration: built now when it is there, else once it arrives.
        if (d->router && d->router->bootstrapObserver()) {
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
    flowController = std::make_unique<AuthFlowController>(nullptr);
    container = new QWidget(parent);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(stack);
    layout->addWidget(flowController->widget(), 0, Qt::AlignHCenter);
    showConnectingPage();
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
            pendingLoginType.reset();
            showStartPage();
            if (session)
                emit session->analyticsAuthFlowChanged(value);
        });
    connect(flowController.get(), &AuthFlowController::privacyPolicyRequested, this,
        [this] { openPrivacyPolicy(); });
    connect(flowController.get(), &AuthFlowController::termsRequested, this, [this] { openTerms(); });
    connect(stack, &QStackedWidget::currentChanged, this, [this] { updateFlowWidget(); });
}

void AuthPageLoginControllerPrivate::buildPages()
{
    if (pagesBuilt || !stack)
        return;
    pagesBuilt = true;
    using core::SessionController;

    passwordPage = new AuthPagePasswordLogin(stack);
    passwordPage->setObjectName(QStringLiteral("LoginWidget"));
    stack->addWidget(passwordPage);
    nicknamePage = new AuthPageRegisterNickname(stack);
    stack->addWidget(nicknamePage);
    connect(nicknamePage, &AuthPageRegisterNickname::backRequested, this, [this] { showStartPage(); });
    connect(nicknamePage, &AuthPageRegisterNickname::nicknameChanged, this,
        [this](const QString& nickname) { onNicknameChanged(nickname); });
    connect(nicknamePage, &AuthPageRegisterNickname::accepted, this,
        [this](const QString& nickname) { onNicknameAccepted(nickname); });
    connect(nicknamePage, &AuthPageRegisterNickname::ageAcceptedChanged, this,
        [this] { onAgeAcceptedChanged(); });
    connect(nicknamePage, &AuthPageRegisterNickname::termsRequested, this, [this] { openTerms(); });
    connect(nicknamePage, &AuthPageRegisterNickname::privacyRequested, this, [this] { openPrivacyPolicy(); });

    emailOrPhonePage = new AuthPageRegisterPhoneEmail(stack);
    stack->addWidget(emailOrPhonePage);
    connect(emailOrPhonePage, &AuthPageRegisterPhoneEmail::emailAccepted, this,
        [this](const QString& email) { onEmailAccepted(email); });
    connect(emailOrPhonePage, &AuthPageRegisterPhoneEmail::phoneAccepted, this,
        [this](const QString& phone) { onPhoneAccepted(phone); });
    connect(emailOrPhonePage, &AuthPageRegisterPhoneEmail::emailTabClicked, this, [this] {
        if (analytics)
            analytics->emailLoginPageOpened();
    });
    connect(emailOrPhonePage, &AuthPageRegisterPhoneEmail::phoneTabClicked, this, [this] {
        if (analytics)
            analytics->phoneLoginPageOpened();
    });
    connect(emailOrPhonePage, &AuthPageRegisterPhoneEmail::backRequested, this, [this] {
        pendingLoginType.reset();
        showStartPage();
    });

    codePage = new AuthPageOtpConfirmation(stack);
    stack->addWidget(codePage);
    connect(codePage, &AuthPageOtpConfirmation::codeAccepted, this,
        [this](const QString& code) { onCodeAccepted(code); });
    connect(codePage, &AuthPageOtpConfirmation::resendRequested, this, [this] { onResendRequested(); });
    connect(codePage, &AuthPageOtpConfirmation::backRequested, this, [this] { onCodePageBack(); });
    connect(codePage, &AuthPageOtpConfirmation::supportRequested, this, [this] {
        if (router)
            openUrl(router->supportUrl());
    });

    signUpEmailPage = new AuthPageRegisterEmail(stack);
    stack->addWidget(signUpEmailPage);
    connect(signUpEmailPage, &AuthPageRegisterEmail::accepted, this,
        [this](const QString& email) { onSignUpEmailAccepted(email); });
    connect(signUpEmailPage, &AuthPageRegisterEmail::backRequested, this,
        [this] { askConsentAndShowNicknamePage(); });

    notRegisteredPage = new AuthPageLoginEmptyState(stack);
    stack->addWidget(notRegisteredPage);
    connect(notRegisteredPage, &AuthPageLoginEmptyState::backRequested, this, [this] { showStartPage(); });
    connect(notRegisteredPage, &AuthPageLoginEmptyState::continueRequested, this,
        [this] { startNicknameSignUp(true); });

    if (session) {
        connect(session, &SessionController::firebaseUsersListLoaded, this,
            [this](const QVector<QPair<brevont::domain::UserId, QString>>& accounts, bool ableToRegister,
                bool promptEmail) { onAccountsLoaded(accounts, ableToRegister, promptEmail); });
        connect(session, &SessionController::analyticsRegistrationSuccess, this,
            [this](brevont::domain::UserId userId) { onRegistrationSucceeded(userId); });
        connect(session, &SessionController::loggedIn, this, [this] { storeAutoLoginType(); });
        connect(session, &SessionController::loginWithFirebaseFailed, this,
            [this](const QString& message, brevont::domain::OtlTokenForFirebaseTokenError error) {
                onRegistrationFailed(message, error);
            });
    }
    connect(passwordPage, &AuthPagePasswordLogin::loginRequested, this,
        [this](
            const brevont::domain::UserLoginParams& credentials) { onPasswordLoginRequested(credentials); });
    connect(passwordPage, &AuthPagePasswordLogin::resetPasswordButtonRequested, this, [this] {
        core::Core* services = core::Core::instance();
        if (!router)
            return;
        const QUrl url = router->resetPasswordUrl();
        openUrl(services && services->myUserInfo() ? services->myUserInfo()->urlWithLoginKey(url) : url);
    });
    connect(passwordPage, &AuthPagePasswordLogin::clearCredentialsRequested, this, [this] {
        if (usersRepository)
            usersRepository->clear();
        fillSavedAccounts();
    });
    connect(passwordPage, &AuthPagePasswordLogin::userInputValidationRequested, this,
        [this](const QString& nickname, const QString& password) {
            if (passwordPage)
                passwordPage->setLoginButtonEnabled(!nickname.isEmpty() && !password.isEmpty());
        });
    connect(passwordPage, &AuthPagePasswordLogin::backRequested, this, [this] {
        if (logInMethodsPage)
            setCurrent(logInMethodsPage);
    });
    if (otpValidationRepository) {
        using brevont::domain::OtpValidationRepository;
        connect(otpValidationRepository.get(), &OtpValidationRepository::otpRequestFailed, this,
            [this](const QString& message) { showErrorPage(message); });
        connect(otpValidationRepository.get(), &OtpValidationRepository::otpCodeValidated, this,
            [this](const brevont::domain::FirebaseCustomToken& token) { onOtpCodeValidated(token.value()); });
        connect(otpValidationRepository.get(), &OtpValidationRepository::otpValidationFailed, this,
            [this](const QString& message) { onOtpValidationFailed(message); });
    }
    applyPasswordLimits();
    fillSavedAccounts();

    signUpMethodsPage = new AuthPageRegisterMethods(stack);
    stack->addWidget(signUpMethodsPage);
    connect(signUpMethodsPage, &AuthPageRegisterMethods::emailOrPhoneRequested, this, [this] {
        emailOrPhonePage->setSignUpMode(true);
        setCurrent(emailOrPhonePage);
        emailOrPhonePage->setCurrentTab(0);
        if (session)
            emit session->analyticsSignupWithEmailStarted();
    });
    connect(signUpMethodsPage, &AuthPageRegisterMethods::googleRequested, this,
        [this] { startFederatedSignIn(LoginType::Google); });
    connect(signUpMethodsPage, &AuthPageRegisterMethods::facebookRequested, this,
        [this] { startFederatedSignIn(LoginType::Facebook); });
    connect(signUpMethodsPage, &AuthPageRegisterMethods::appleRequested, this,
        [this] { startFederatedSignIn(LoginType::Apple); });

    logInMethodsPage = new AuthPageLoginMethods(stack);
    stack->addWidget(logInMethodsPage);
    connect(logInMethodsPage, &AuthPageLoginMethods::nicknameRequested, this, [this] {
        setCurrent(passwordPage);
        if (session)
            emit session->analyticsLoginWithPasswordStarted();
    });
    connect(logInMethodsPage, &AuthPageLoginMethods::emailOrPhoneRequested, this, [this] {
        emailOrPhonePage->setSignUpMode(false);
        setCurrent(emailOrPhonePage);
        emailOrPhonePage->setCurrentTab(0);
        if (session)
            emit session->analyticsLoginWithEmailStarted();
    });
    connect(logInMethodsPage, &AuthPageLoginMethods::googleRequested, this,
        [this] { startFederatedSignIn(LoginType::Google); });
    connect(logInMethodsPage, &AuthPageLoginMethods::facebookRequested, this,
        [this] { startFederatedSignIn(LoginType::Facebook); });
    connect(logInMethodsPage, &AuthPageLoginMethods::appleRequested, this,
        [this] { startFederatedSignIn(LoginType::Apple); });

    errorPage = new AuthPageOops(stack);
    stack->addWidget(errorPage);
    connect(errorPage, &AuthPageOops::backRequested, this, [this] { showStartPage(); });
    connect(errorPage, &AuthPageOops::retryRequested, this, [this] {
        pendingLoginType.reset();
        setFlow(AuthFlow::Login);
        showStartPage();
    });
    connect(errorPage, &AuthPageOops::websiteRequested, this, [this] {
        if (router)
            openUrl(router->signUpUrl(QString()));
    });

    attachAnimations();
    installPageTracking();

    if (!usersRepository || usersRepository->users().isEmpty()) {
        // A first run: sign-up; the connecting timers keep running until a log-in starts.
        setCurrent(signUpMethodsPage);
        setFlow(AuthFlow::Registration);
    } else {
        autoLogin();
    }
    emit owner->initialized();
}

void AuthPageLoginControllerPrivate::showConnectingPage()
{
    pageState = 1;
    setCurrent(connectingPage);
    connectingPage->setAnimation(loadingAnimation);
    connectingTextTimer.start();
    connectTimeoutTimer.start();
    connectingPage->setRetryVisible(false);
    connectingPage->resetMessages();
    connectingPage->showNextMessage();
}

void AuthPageLoginControllerPrivate::enterReady()
{
    if (pageState == 2)
        return;
    pageState = 2;
    connectingTextTimer.stop();
    connectTimeoutTimer.stop();
    if (logInMethodsPage)
        setCurrent(logInMethodsPage);
}

void AuthPageLoginControllerPrivate::onConnectTimeout()
{
    connectingTextTimer.stop();
    connectTimeoutTimer.stop();
    if (!connectingPage)
        return;
    connectingPage->showConnectionTrouble();
    connectingPage->setRetryVisible(true);
}

void AuthPageLoginControllerPrivate::showStartPage()
{
    if (!emailOrPhonePage)
        return;
    const bool signUp = flow() == AuthFlow::Registration;
    emailOrPhonePage->setSignUpMode(signUp);
    if (pendingLoginType
        && (*pendingLoginType == LoginType::Phone || *pendingLoginType == LoginType::Email)) {
        emailOrPhonePage->setCurrentTab(*pendingLoginType == LoginType::Phone ? 1 : 0);
        setCurrent(emailOrPhonePage);
        return;
    }
    setCurrent(signUp ? static_cast<QWidget*>(signUpMethodsPage) : static_cast<QWidget*>(logInMethodsPage));
}

void AuthPageLoginControllerPrivate::resetToLogInMethods()
{
    enterReady();
    if (currentPage() != errorPage && logInMethodsPage)
        setCurrent(logInMethodsPage);
    setFlow(AuthFlow::Login);
    if (autoLoginRepository)
        autoLoginRepository->disableAutoLogin();
    pendingLoginType.reset();
    if (otpValidationRepository && otpValidationRepository->isChallenge()) {
        showErrorPage();
        otpValidationRepository->reset();
    }
    if (firebaseSessionRepository && firebaseSessionRepository->isLoggedIn())
        firebaseSessionRepository->logout();
}

void AuthPageLoginControllerPrivate::showErrorPage(const QString& message)
{
    if (!errorPage)
        return;
    errorPage->setTitle(generalText("Oops! Something went wrong"));
    errorPage->setMessage(message.isEmpty()
            ? generalText("We are having issues on our end when trying to log you in.")
            : message);
    setCurrent(errorPage);
}

void AuthPageLoginControllerPrivate::updateFlowWidget()
{
    if (!flowController || !flowController->widget())
        return;
    QWidget* current = currentPage();
    const bool visible = current
        && (current == signUpMethodsPage || current == emailOrPhonePage || current == logInMethodsPage
            || current == passwordPage);
    flowController->widget()->setVisible(visible);
}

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
    applyPasswordLimits();
    if (pageState != 1 || (autoLoginRepository && autoLoginRepository->canAutoLogin() != 0))
        return;
    pageState = 2;
    connectingTextTimer.stop();
    connectTimeoutTimer.stop();
    setCurrent(logInMethodsPage);
    if (otpValidationRepository && otpValidationRepository->isCodeRequested())
        setCurrent(codePage);
    else
        showStartPage();
}

void AuthPageLoginControllerPrivate::applyPasswordLimits()
{
    if (!passwordPage)
        return;
    passwordPage->setPasswordMaxLength(router ? router->maxPasswordLength() : 25);
    passwordPage->setNicknameMaxLength(core::Router::nicknameMaxLength());
}

void AuthPageLoginControllerPrivate::attachAnimations()
{
    if (connectingPage)
        connectingPage->setAnimation(loadingAnimation);
    if (nicknamePage)
        nicknamePage->setSpinnerAnimation(loadingAnimation);
    if (codePage)
        codePage->setSpinnerAnimation(loadingAnimation);
    if (signUpEmailPage)
        signUpEmailPage->setSpinnerAnimation(loadingAnimation);
}

void AuthPageLoginControllerPrivate::detachAnimations()
{
    // No frames are made for pages nobody sees while the main window is up.
    if (connectingPage)
        connectingPage->setAnimation(nullptr);
    if (nicknamePage)
        nicknamePage->setSpinnerAnimation(nullptr);
    if (codePage)
        codePage->setSpinnerAnimation(nullptr);
    if (signUpEmailPage)
        signUpEmailPage->setSpinnerAnimation(nullptr);
}

void AuthPageLoginControllerPrivate::trackPage(QWidget* page, std::function<void()> report)
{
    auto spy = std::make_unique<brevont::utils::EventSpy>(page, QEvent::Show);
    connect(spy.get(), &brevont::utils::EventSpy::received, this, [this, report] {
        if (report)
            pageShownCall.call(report);
    });
    showSpies.push_back(std::move(spy));
}

void AuthPageLoginControllerPrivate::installPageTracking()
{
    using brevont::domain::analytics::Analytics;
    const auto report = [this](void (Analytics::*event)()) {
        return [this, event] {
            if (analytics)
                (analytics.get()->*event)();
        };
    };
    trackPage(signUpMethodsPage, report(&Analytics::signUpMethodsPageOpened));
    trackPage(emailOrPhonePage, [this] {
        if (!analytics || !emailOrPhonePage)
            return;
        const bool signUp = emailOrPhonePage->isSignUpMode();
        const bool phoneTab = emailOrPhonePage->currentTab() == 1;
        if (!phoneTab)
            signUp ? analytics->emailSignUpPageOpened() : analytics->emailLoginPageOpened();
        else if (!signUp)
            analytics->phoneLoginPageOpened();
    });
    trackPage(logInMethodsPage, report(&Analytics::logInMethodsPageOpened));
    trackPage(nicknamePage, report(&Analytics::createNickPageOpened));
    trackPage(passwordPage, report(&Analytics::nickPassLoginPageOpened));
    trackPage(codePage, [this] {
        if (!analytics || !codePage)
            return;
        if (codePage->mode() == 2)
            analytics->enter2faCodePageOpened();
        else if (pendingLoginType == LoginType::Email)
            analytics->enterEmailCodePageOpened();
        else if (pendingLoginType == LoginType::Phone)
            analytics->enterPhoneCodePageOpened();
    });
    trackPage(signUpEmailPage, report(&Analytics::emailSignUpPageOpened));

    if (!analytics)
        return;
    Analytics* a = analytics.get();
    connect(logInMethodsPage, &AuthPageLoginMethods::nicknameRequested, a, &Analytics::nicknameButtonClicked);
    connect(logInMethodsPage, &AuthPageLoginMethods::emailOrPhoneRequested, a,
        &Analytics::logInEmailOrPhoneClicked);
    connect(logInMethodsPage, &AuthPageLoginMethods::facebookRequested, a, &Analytics::logInFacebookClicked);
    connect(logInMethodsPage, &AuthPageLoginMethods::googleRequested, a, &Analytics::logInGoogleClicked);
    connect(logInMethodsPage, &AuthPageLoginMethods::appleRequested, a, &Analytics::logInAppleClicked);
    connect(signUpMethodsPage, &AuthPageRegisterMethods::emailOrPhoneRequested, a,
        &Analytics::signUpEmailOrPhoneClicked);
    connect(
        signUpMethodsPage, &AuthPageRegisterMethods::facebookRequested, a, &Analytics::signUpFacebookClicked);
    connect(signUpMethodsPage, &AuthPageRegisterMethods::googleRequested, a, &Analytics::signUpGoogleClicked);
    connect(signUpMethodsPage, &AuthPageRegisterMethods::appleRequested, a, &Analytics::signUpAppleClicked);
}

brevont::domain::AuthFlow AuthPageLoginControllerPrivate::flow() const
{
    return flowController ? flowController->flow() : AuthFlow::Login;
}

void AuthPageLoginControllerPrivate::setFlow(AuthFlow value)
{
    if (!flowController)
        return;
    if (value == AuthFlow::Login)
        flowController->setLoginFlow();
    else
        flowController->setSignUpFlow();
}

void AuthPageLoginControllerPrivate::openUrl(const QUrl& url) const
{
    // Addresses come from the configuration: only web pages are handed to the browser.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

} // namespace ui::auth
