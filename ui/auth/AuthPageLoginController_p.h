#pragma once

#include "ui/auth/AuthPageLoginController.h"

#include "core/utils/DeferredCall.h"
#include "core/utils/EventSpy.h"
#include "domain/UserId.h"
#include "domain/auth/OpenAuthProvider.h"
#include "domain/session/FirebaseSessionRepository.h"
#include "domain/session/SessionEnums.h"
#include "domain/settings/UserLoginParams.h"

#include <QCoreApplication>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QStackedWidget;

namespace brevont::domain {
class ApplicationUsersRepository;
class AutoLoginRepository;
class OtpValidationRepository;
class PhoneValidationRepository;
} // namespace brevont::domain
namespace brevont::domain::analytics {
class Analytics;
} // namespace brevont::domain::analytics
namespace core {
class Router;
} // namespace core
namespace core::gifts {
class GdprConsent;
} // namespace core::gifts
namespace core::web {
class WebServices;
} // namespace core::web
namespace diduda::animation {
class Animation;
} // namespace diduda::animation

namespace ui::auth {

// Both files of the sign-in page controller word their messages from the "General" context.
inline QString generalText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

class AuthFlowController;
class AuthPageLoginEmptyState;
class AuthPageLoginLoading;
class AuthPageLoginMethods;
class AuthPageOops;
class AuthPageOtpConfirmation;
class AuthPagePasswordLogin;
class AuthPageRegisterEmail;
class AuthPageRegisterMethods;
class AuthPageRegisterNickname;
class AuthPageRegisterPhoneEmail;

// A page of the stack made on its first use, so that the window's first paint builds only the page it
// shows. Using it as a pointer makes the page; ifBuilt() never does.
template <typename Page> class LazyPage
{
public:
    void setFactory(std::function<Page*()> make, std::function<void(Page*)> setUp)
    {
        make_ = std::move(make);
        setUp_ = std::move(setUp);
    }
    Page* get()
    {
        if (!page_ && make_) {
            page_ = make_();
            // Set up once the page is known here: the set-up may reach it through this holder.
            if (page_ && setUp_)
                setUp_(page_);
        }
        return page_;
    }
    Page* ifBuilt() const { return page_; }
    Page* operator->() { return get(); }
    operator Page*() { return get(); }

private:
    std::function<Page*()> make_;
    std::function<void(Page*)> setUp_;
    QPointer<Page> page_;
};

// The sign-in and registration logic of the page controller; reactions are connected as functors.
class AuthPageLoginControllerPrivate : public QObject
{
public:
    using LoginType = brevont::domain::LoginType;
    using AuthFlow = brevont::domain::AuthFlow;

    AuthPageLoginControllerPrivate(AuthPageLoginController* q, core::SessionController* session);
    ~AuthPageLoginControllerPrivate() override;

    static AuthPageLoginControllerPrivate* of(AuthPageLoginController& controller)
    {
        return controller.d.get();
    }

    QTimer nicknameCheckTimer;
    QTimer connectingTextTimer;
    QTimer connectTimeoutTimer;
    // Runs while the code page says "Verifying..." and no answer has come.
    QTimer verifyingGuardTimer;
    std::shared_ptr<brevont::domain::AutoLoginRepository> autoLoginRepository;
    std::shared_ptr<brevont::domain::OtpValidationRepository> otpValidationRepository;
    std::shared_ptr<brevont::domain::FirebaseSessionRepository> firebaseSessionRepository;
    brevont::domain::OpenAuthProviders openAuthProviders;
    std::function<void()> _executeAfterLoginCanceled;
    bool emailRequired = false;
    bool nicknameAvailable = false;
    std::optional<LoginType> pendingLoginType;
    // The method chosen last, kept when pendingLoginType is cleared: several reactions use it.
    std::optional<LoginType> lastLoginType;
    int pageState = 0;
    QString signUpNickname;
    QString suggestedNickname;
    bool keepPagesOnLogin = false;
    core::gifts::GdprConsent* gdprConsent = nullptr;
    int federatedRetryCount = 0;
    std::shared_ptr<diduda::animation::Animation> loadingAnimation;
    brevont::utils::DeferredCall pageShownCall { 1000 };
    std::vector<std::unique_ptr<brevont::utils::EventSpy>> showSpies;
    QPointer<core::SessionController> session;
    QPointer<QWidget> container;
    QPointer<QStackedWidget> stack;
    QPointer<AuthPageLoginLoading> connectingPage;
    std::unique_ptr<AuthFlowController> flowController;
    LazyPage<AuthPageRegisterMethods> signUpMethodsPage;
    LazyPage<AuthPageRegisterNickname> nicknamePage;
    LazyPage<AuthPageRegisterPhoneEmail> emailOrPhonePage;
    LazyPage<AuthPageOtpConfirmation> codePage;
    LazyPage<AuthPageRegisterEmail> signUpEmailPage;
    LazyPage<AuthPageLoginMethods> logInMethodsPage;
    LazyPage<AuthPagePasswordLogin> passwordPage;
    LazyPage<AuthPageLoginEmptyState> notRegisteredPage;
    LazyPage<AuthPageOops> errorPage;
    AuthPageLoginController* q;

    // Services of the rest of the program (any may be missing in a partial set-up).
    std::shared_ptr<brevont::domain::ApplicationUsersRepository> usersRepository;
    brevont::domain::PhoneValidationRepository* phoneValidation = nullptr;
    std::shared_ptr<brevont::domain::analytics::Analytics> analytics;
    core::Router* router = nullptr;
    core::web::WebServices* webServices = nullptr;
    // The nickname the running availability request asks about.
    QString nicknameBeingChecked;
    bool pagesBuilt = false;
    // Whether the spinners have the loading animation (not while the main window is up).
    bool animationsAttached = true;

    // Structure and navigation.
    void buildUi(QWidget* parent);
    void buildPages();
    AuthPagePasswordLogin* makePasswordPage();
    AuthPageRegisterNickname* makeNicknamePage();
    AuthPageRegisterPhoneEmail* makeEmailOrPhonePage();
    AuthPageOtpConfirmation* makeCodePage();
    AuthPageRegisterEmail* makeSignUpEmailPage();
    AuthPageLoginEmptyState* makeNotRegisteredPage();
    AuthPageRegisterMethods* makeSignUpMethodsPage();
    AuthPageLoginMethods* makeLogInMethodsPage();
    AuthPageOops* makeErrorPage();
    void showConnectingPage();
    void enterReady();
    void onConnectTimeout();
    void showStartPage();
    void resetToLogInMethods();
    void showErrorPage(const QString& message = QString());
    void updateFlowWidget();
    void setCurrent(QWidget* page);
    QWidget* currentPage() const;
    void onConfigurationChanged();
    void applyPasswordLimits();
    void attachAnimations();
    void detachAnimations();
    void trackPage(QWidget* page, std::function<void()> report);
    std::function<void()> report(void (brevont::domain::analytics::Analytics::*event)());
    AuthFlow flow() const;
    void setFlow(AuthFlow value);
    void openUrl(const QUrl& url) const;

    // Sign-in actions and their outcomes.
    void setPendingLoginType(LoginType type);
    void autoLogin();
    void onFederatedSession(
        duzi::base::Reply<brevont::domain::FirebaseSession>* reply, bool bringToFront, bool automatic);
    void handleFederatedSession(
        const brevont::domain::FirebaseSession& result, bool bringToFront, bool automatic);
    void onFederatedFailure(const brevont::domain::FirebaseSession& result);
    void startFederatedSignIn(LoginType type);
    void onProviderAuthenticated(LoginType type, const QString& token, const QByteArray& nonce);
    void onAccountsLoaded(const QVector<QPair<brevont::domain::UserId, QString>>& accounts,
        bool ableToRegister, bool promptEmail);
    void showAccountChooser(
        const QVector<QPair<brevont::domain::UserId, QString>>& accounts, bool ableToRegister);
    QString chooserAccountText() const;
    void onPasswordLoginRequested(const brevont::domain::UserLoginParams& credentials);
    void fillSavedAccounts();
    void onEmailAccepted(const QString& email);
    void onPhoneAccepted(const QString& phone);
    void showCodePage(const QString& destination);
    void requestCode();
    void onCodeAccepted(const QString& code);
    void onResendRequested();
    void onCodePageBack();
    void onOtpCodeValidated(const QString& token);
    void onOtpValidationFailed(const QString& message);
    void onPhoneVerificationRequested(const QString& phone);
    void onLoggingInFailed(brevont::domain::LoginError error, const QString& message);
    void relogin();
    void federatedRelogin();
    void onLoggedIn(bool afterReconnect);
    void storeAutoLoginType();
    void onLoggedOut(brevont::domain::LogoutReason reason);
    void onLoginCanceled(brevont::domain::LogoutReason reason);

    // Registration.
    void startNicknameSignUp(bool fromNotRegisteredPage);
    void askConsentAndShowNicknamePage();
    void onNicknameChanged(const QString& nickname);
    void checkNicknameAvailability();
    void onAgeAcceptedChanged();
    // The tick follows the nickname alone; Next also waits for the age box.
    void showNicknameAvailability();
    void onNicknameAccepted(const QString& nickname);
    void onSignUpEmailAccepted(const QString& email);
    void onRegistrationFailed(const QString& message, brevont::domain::OtlTokenForFirebaseTokenError error);
    void onRegistrationSucceeded(brevont::domain::UserId userId);
    void openTerms();
    void openPrivacyPolicy();
};

} // namespace ui::auth
