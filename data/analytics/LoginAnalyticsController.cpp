#include "data/analytics/LoginAnalyticsController.h"

#include "core/qos/QosLogger.h"
#include "core/session/SessionController.h"
#include "domain/analytics/Analytics.h"
#include "domain/auth/OpenAuthProvider.h"
#include "domain/session/FirebaseSessionRepository.h"
#include "domain/session/OtpValidationRepository.h"

#include <QPointer>

namespace brevont::data {

using domain::LoginError;
using domain::LoginType;

namespace {

constexpr int kSignUpFlow = 0;
constexpr int kLoginFlow = 1;
// Errors the controller names itself; the others arrive inside the signals.
constexpr auto kFirebaseSessionError = LoginError(8);
constexpr auto kFirebaseTimeout = LoginError(9);
constexpr auto kCodeRequestFailed = LoginError(10);
constexpr auto kRegistrationFailed = LoginError(12);
constexpr auto kNoFirebaseAccounts = LoginError(14);

} // namespace

class LoginAnalyticsControllerPrivate : public QObject
{
public:
    void reportFailure(LoginError error, LoginType type)
    {
        if (authFlow != kSignUpFlow)
            analytics->loginFailed(error, type, true);
        else
            analytics->registrationFailed(error, type);
    }
    void reportFailure(LoginError error)
    {
        reportFailure(error, session ? session->loginType() : LoginType::NicknamePassword);
    }
    void reportMethodStarted(LoginType type)
    {
        if (authFlow == kLoginFlow)
            analytics->loginMethodStarted(type);
        else if (authFlow == kSignUpFlow)
            analytics->signUpMethodStarted(type);
    }
    // 1 in the log-in flow, 0 in the sign-up flow.
    int flowContext() const { return authFlow != kSignUpFlow ? 1 : 0; }
    void watchProvider(const std::shared_ptr<domain::OpenAuthProvider>& provider, LoginType type)
    {
        if (!provider)
            return;
        connect(provider.get(), &domain::OpenAuthProvider::authenticated, this,
            [this, type] { analytics->authenticationSucceeded(type, flowContext()); });
        connect(provider.get(), &domain::OpenAuthProvider::authenticationStarted, this,
            [this, type] { reportMethodStarted(type); });
    }

    int authFlow = kLoginFlow;
    std::shared_ptr<domain::OpenAuthProviders> providers;
    std::shared_ptr<domain::FirebaseSessionRepository> firebase;
    std::shared_ptr<domain::OtpValidationRepository> otp;
    std::shared_ptr<domain::analytics::Analytics> analytics;
    QPointer<core::SessionController> session;
};

LoginAnalyticsController::LoginAnalyticsController(std::shared_ptr<domain::OpenAuthProviders> providers,
    std::shared_ptr<domain::FirebaseSessionRepository> firebase, std::shared_ptr<domain::OtpValidationRepository> otp,
    std::shared_ptr<domain::analytics::Analytics> analytics, core::qos::QosLogger* qos,
    core::SessionController* session)
    : d(std::make_unique<LoginAnalyticsControllerPrivate>())
{
    d->providers = std::move(providers);
    d->firebase = std::move(firebase);
    d->otp = std::move(otp);
    d->analytics = std::move(analytics);
    d->session = session;
    if (!d->analytics)
        return;
    auto* p = d.get();
    domain::analytics::Analytics* a = d->analytics.get();
    using core::SessionController;
    if (session) {
        connect(session, &SessionController::analyticsLoggedInSuccessfully, p,
            [a](domain::UserId id, const QString& nickname, LoginType type) { a->userLoggedIn(id, nickname, type); });
        connect(session, &SessionController::analyticsLoggingInNicknameLoaded, p,
            [a](const QString& nickname) { a->loggingInNicknameLoaded(nickname); });
        connect(session, &SessionController::analyticsLoggedOut, p, [a] { a->userLoggedOut(); });
        connect(session, &SessionController::analyticsSecretQuestionAsked, p, [a] { a->secretQuestionAsked(); });
        connect(session, &SessionController::analyticsLoginFailed, p,
            [a](LoginError error, LoginType type) { a->loginFailed(error, type, true); });
        connect(session, &SessionController::analyticsUserLogonHeartbeat, p,
            [a](domain::UserId id, const QString& nickname, LoginType type) {
                a->userLogonHeartbeat(id, nickname, type);
            });
        connect(session, &SessionController::analyticsConnectionStateChanged, p,
            [a](const QString& status, const QString& error, const QString& message) {
                a->connectionStatusChanged(status, error, message);
            });
        connect(session, &SessionController::analyticsReauthFailed, p, [qos] {
            core::qos::LogMsgData record(4, 8, 11, 16);
            record.summary = QStringLiteral("reauth_wrong");
            if (qos)
                qos->log(record);
        });
        connect(session, &SessionController::analyticsRegistrationFailed, p,
            [p] { p->reportFailure(kRegistrationFailed); });
        connect(session, &SessionController::analyticsSignupWithEmailStarted, p, [p, a] {
            if (p->authFlow == kSignUpFlow)
                a->signUpMethodStarted(LoginType::Email);
        });
        connect(session, &SessionController::analyticsLoginWithEmailStarted, p, [p, a] {
            if (p->authFlow == kLoginFlow)
                a->loginMethodStarted(LoginType::Email);
        });
        connect(session, &SessionController::analyticsLoginWithPasswordStarted, p, [p, a] {
            if (p->authFlow == kLoginFlow)
                a->loginMethodStarted(LoginType::NicknamePassword);
        });
        connect(session, &SessionController::analyticsAuthFlowChanged, p,
            [p](domain::AuthFlow flow) { p->authFlow = static_cast<int>(flow); });
        connect(session, &SessionController::analyticsRegistrationSuccess, p,
            [p, a](domain::UserId id, const QString& nickname) {
                a->registrationCompleted(
                    id, nickname, p->session ? p->session->loginType() : LoginType::NicknamePassword);
            });
        connect(session, &SessionController::firebaseUsersListLoaded, p,
            [p](const QVector<QPair<domain::UserId, QString>>& accounts) {
                if (accounts.isEmpty() && p->authFlow == kLoginFlow)
                    p->reportFailure(kNoFirebaseAccounts);
            });
    }
    if (d->firebase) {
        using domain::FirebaseSessionRepository;
        connect(d->firebase.get(), &FirebaseSessionRepository::errorOccured, p,
            [p] { p->reportFailure(kFirebaseSessionError); });
        connect(d->firebase.get(), &FirebaseSessionRepository::loginTimeout, p,
            [p] { p->reportFailure(kFirebaseTimeout); });
        connect(d->firebase.get(), &FirebaseSessionRepository::loggedIn, p, [p, a] {
            // The providers' own successes come through their signals.
            const LoginType provider = p->firebase->loginType();
            if (provider == LoginType::Phone || provider == LoginType::Email)
                a->authenticationSucceeded(provider, p->flowContext());
        });
    }
    if (d->providers) {
        d->watchProvider(d->providers->apple, LoginType::Apple);
        d->watchProvider(d->providers->facebook, LoginType::Facebook);
        d->watchProvider(d->providers->google, LoginType::Google);
    }
    if (d->otp) {
        using domain::OtpValidationRepository;
        connect(d->otp.get(), &OtpValidationRepository::otpRequestFailed, p,
            [p] { p->reportFailure(kCodeRequestFailed); });
        connect(d->otp.get(), &OtpValidationRepository::twoFactorAuthenticationStatusUpdateSucceeded, p,
            [a] { a->authenticationSucceeded(LoginType::Phone, 3); });
        connect(d->otp.get(), &OtpValidationRepository::analyticsPhoneVerifiedAfter2FAChallenge, p,
            [a] { a->authenticationSucceeded(LoginType::Phone, 2); });
        connect(d->otp.get(), &OtpValidationRepository::otpValidationFailed, p,
            [p](const QString&, std::optional<LoginError> error, std::optional<LoginType> type) {
                if (error && type)
                    p->reportFailure(*error, *type);
            });
    }
}

LoginAnalyticsController::~LoginAnalyticsController() = default;

} // namespace brevont::data
