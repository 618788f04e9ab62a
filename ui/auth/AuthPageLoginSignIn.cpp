// The sign-in page controller's sign-in actions: automatic log-in, nickname and password, one-time
// codes, federated providers, the service's account list, two-step verification, and what follows
// every failure, cancellation and log-out.

#include "ui/auth/AuthPageLoginController_p.h"

#include "core/session/SessionController.h"
#include "domain/analytics/Analytics.h"
#include "domain/session/ApplicationUsersRepository.h"
#include "domain/session/AutoLoginRepository.h"
#include "domain/session/OtpValidationRepository.h"
#include "domain/session/PhoneValidationRepository.h"
#include "duzi/base/Reply.h"
#include "ui/auth/AuthPageLoginEmptyState.h"
#include "ui/auth/AuthPageLoginMethods.h"
#include "ui/auth/AuthPageOtpConfirmation.h"
#include "ui/auth/AuthPagePasswordLogin.h"
#include "ui/auth/AuthPageRegisterMethods.h"
#include "ui/auth/AuthPageRegisterPhoneEmail.h"
#include "ui/auth/ChooseUsernameWidget.h"
#include "ui/helpers/WindowFront.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStackedWidget>

namespace ui::auth {

using brevont::domain::FirebaseSession;
using brevont::domain::LoginError;
using brevont::domain::LogoutReason;

namespace {

// The caller marks the literal with QT_TRANSLATE_NOOP, because the translation tools can't follow
// a string that arrives through a variable. The context there must be "Authentication" too, or the
// lookup finds nothing and the source text is shown.
QString authenticationText(const char* text)
{
    return QCoreApplication::translate("Authentication", text);
}

// Goes by the enum's numeric value: 0 to 4 count, anything below or above does not, so reordering
// LoginType changes the answer. relogin() asks this before it looks for NicknamePassword, whose
// value therefore has to lie outside the range.
bool isFederated(brevont::domain::LoginType type)
{
    return int(type) >= 0 && int(type) <= 4;
}

} // namespace

// Keeps the method twice. The pending one is cleared when a log-in is cancelled, while the last
// one stays, so that relogin(), requestCode() and onLoggingInFailed() can still tell how the user
// signed in.
void AuthPageLoginControllerPrivate::setPendingLoginType(LoginType type)
{
    pendingLoginType = type;
    lastLoginType = type;
}

void AuthPageLoginControllerPrivate::autoLogin()
{
    // The numbers are those written by storeAutoLoginType(): 1 for nickname and password, 2 for a
    // federated session. Without a repository the type is 0, and the user simply gets the ready
    // pages, as with a type 2 whose Firebase session is gone.
    const int type = autoLoginRepository ? autoLoginRepository->canAutoLogin() : 0;
    if (type == 2 && firebaseSessionRepository && firebaseSessionRepository->isLoggedIn()) {
        onFederatedSession(firebaseSessionRepository->refreshSession(), false, true);
        return;
    }
    if (type == 1 && session) {
        // The remembered password comes from the keyring: without its answer the log-in would go
        // out with an empty password and fail.
        if (usersRepository && !usersRepository->passwordsLoaded()) {
            // The handler has to cut its own connection, but the handle exists only once connect()
            // has returned. Both sides therefore share one that is filled in afterwards.
            auto waiting = std::make_shared<QMetaObject::Connection>();
            *waiting = connect(usersRepository.get(),
                &brevont::domain::ApplicationUsersRepository::passwordsReady, this, [this, waiting] {
                    // Disconnected first, so a later passwordsReady can't start a second log-in.
                    // autoLogin() then decides afresh from the beginning, now with the passwords
                    // there.
                    disconnect(*waiting);
                    autoLogin();
                });
            return;
        }
        // Type 1 can only have come from a repository that exists, so there is no second null test
        // here.
        const brevont::domain::UserLoginParams user = autoLoginRepository->lastUser();
        // A keyring that gave nothing back (locked, gone; the user is told so) would only send an
        // empty password to fail: the user types it.
        if (user.rememberPassword && user.password.isEmpty() && usersRepository
            && usersRepository->passwordsUnkept()) {
            enterReady();
            setFlow(AuthFlow::Login);
            setCurrent(passwordPage);
            fillSavedAccounts();
            return;
        }
        // The log-in starts on the next pass of the event loop, after the caller has returned, and
        // is dropped if the session is gone by then. The user's data is captured by value because
        // the local copy ends with this call. Without a remembered password there is nothing to
        // send, so only the pages are made ready.
        QTimer::singleShot(0, session, [this, user] {
            if (user.rememberPassword) {
                setPendingLoginType(LoginType::NicknamePassword);
                session->login(user.nickname, user.password, user.rememberPassword);
            } else {
                enterReady();
            }
        });
        return;
    }
    enterReady();
}

void AuthPageLoginControllerPrivate::onFederatedSession(
    duzi::base::Reply<FirebaseSession>* reply, bool bringToFront, bool automatic)
{
    // No reply at all is treated like a failed sign-in without details: automatic log-in is
    // switched off and the default error page appears.
    if (!reply) {
        onFederatedFailure({});
        return;
    }
    // A reply that ends without a value is turned into an empty session. Its empty token then
    // leads handleFederatedSession() into the failure branch, so one path serves both cases.
    reply->subscribe(this, [this, bringToFront, automatic](duzi::base::Reply<FirebaseSession>* result) {
        handleFederatedSession(
            result->hasValue() ? result->value() : FirebaseSession {}, bringToFront, automatic);
    });
}

void AuthPageLoginControllerPrivate::handleFederatedSession(
    const FirebaseSession& result, bool bringToFront, bool automatic)
{
    // The token decides between success and failure; a missing repository or session also ends in
    // the failure branch.
    if (!result.token.isEmpty() && firebaseSessionRepository && session) {
        setPendingLoginType(firebaseSessionRepository->loginType());
        // Only the automatic log-in goes back into the account used last; a sign-in the user
        // started asks the service which accounts belong to the identity.
        if (automatic && autoLoginRepository && autoLoginRepository->canAutoLogin() == 2) {
            // For example, an automatic start with type 2 logs straight in with the stored uid.
            // The same token from a provider button arrives with automatic false and goes to
            // validateFirebaseToken() instead, even if type 2 is stored.
            session->loginWithToken(autoLoginRepository->lastLoggedUid(), firebaseSessionRepository->token());
        } else {
            // The token is read when the timer fires, not now, which is why the repository is
            // tested again inside.
            QTimer::singleShot(0, session, [this] {
                if (firebaseSessionRepository)
                    session->validateFirebaseToken(firebaseSessionRepository->token());
            });
        }
    } else {
        onFederatedFailure(result);
    }
    // Placed after both branches, so the window also comes forward to show an error.
    if (bringToFront && container)
        ui::helpers::bringWindowToFrontOnTop(container->window());
}

void AuthPageLoginControllerPrivate::onFederatedFailure(const FirebaseSession& result)
{
    // Switched off before any page is chosen, so the next start doesn't repeat a sign-in that has
    // just failed.
    if (autoLoginRepository)
        autoLoginRepository->disableAutoLogin();
    // A timeout comes before the service's own message and gets a text that fits the flow. Any
    // other error shows its message if it has one, otherwise the default page.
    if (result.errorCode && *result.errorCode == LoginError::FirebaseTimeout) {
        showErrorPage(flow() == AuthFlow::Login ? generalText(QT_TRANSLATE_NOOP("General", "Login request timed out"))
                                                : generalText(QT_TRANSLATE_NOOP("General", "Sign-up request timed out")));
    } else if (result.errorMessage) {
        showErrorPage(*result.errorMessage);
    } else {
        showErrorPage();
    }
}

void AuthPageLoginControllerPrivate::startFederatedSignIn(LoginType type)
{
    setPendingLoginType(type);
    // The identifier is emptied because an e-mail address or phone number from an earlier attempt
    // would otherwise stay on the page beside the new method.
    if (notRegisteredPage) {
        notRegisteredPage->setMethod(int(type));
        notRegisteredPage->setIdentifier(QString());
    }
    // Google is the fallback: every type other than Apple and Facebook ends up there.
    const std::shared_ptr<brevont::domain::OpenAuthProvider> provider = type == LoginType::Apple
        ? openAuthProviders.apple
        : type == LoginType::Facebook ? openAuthProviders.facebook
                                      : openAuthProviders.google;
    if (!provider) {
        showErrorPage();
        return;
    }
    provider->authenticate();
}

void AuthPageLoginControllerPrivate::onProviderAuthenticated(
    LoginType type, const QString& token, const QByteArray& nonce)
{
    if (!firebaseSessionRepository)
        return;
    duzi::base::Reply<FirebaseSession>* reply = nullptr;
    // Only Apple's sign-in takes the nonce along with the token; for the other two it is ignored.
    if (type == LoginType::Apple)
        reply = firebaseSessionRepository->loginWithApple(token, QString::fromUtf8(nonce));
    else if (type == LoginType::Facebook)
        reply = firebaseSessionRepository->loginWithFacebook(token);
    else
        reply = firebaseSessionRepository->loginWithGoogle(token);
    // The user started this sign-in, so the window is brought forward and automatic is false: the
    // service is asked for the identity's accounts instead of the last one being reused.
    onFederatedSession(reply, true, false);
}

void AuthPageLoginControllerPrivate::onAccountsLoaded(
    const QVector<QPair<brevont::domain::UserId, QString>>& accounts, bool ableToRegister, bool promptEmail)
{
    emailRequired = promptEmail;
    const bool logIn = flow() == AuthFlow::Login;
    // An identity without accounts means "not registered" to someone logging in, but is the normal
    // case for someone signing up, who goes on to choose a nickname.
    if (accounts.isEmpty()) {
        if (logIn)
            setCurrent(notRegisteredPage);
        else
            startNicknameSignUp(false);
        return;
    }
    // A single account needs no choice when logging in. In the sign-up flow even one account opens
    // the chooser, since the user may want a new account rather than the one found.
    if (accounts.size() == 1 && logIn) {
        if (session && firebaseSessionRepository)
            session->loginWithToken(accounts.first().first, firebaseSessionRepository->token());
        return;
    }
    showAccountChooser(accounts, ableToRegister);
}

void AuthPageLoginControllerPrivate::showAccountChooser(
    const QVector<QPair<brevont::domain::UserId, QString>>& accounts, bool ableToRegister)
{
    if (!container || !stack)
        return;
    // A half-transparent sheet over the whole container, raised above its other children. The
    // chooser is shown after it.
    auto* dimmer = new QWidget(container);
    dimmer->setObjectName(QStringLiteral("AuthChooserDimmer"));
    dimmer->setAttribute(Qt::WA_StyledBackground);
    dimmer->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 128);"));
    dimmer->setGeometry(container->rect());
    dimmer->show();
    dimmer->raise();

    QStringList nicknames;
    // Nicknames keep the order of the accounts, because the chooser answers with an index that is
    // looked up in the account list again.
    for (const auto& account : accounts)
        nicknames << account.second;
    ChooseUsernameWidget* chooser = nullptr;
    if (flow() == AuthFlow::Login) {
        auto* login = new ChooseUsernameLoginWidget();
        login->setUsernames(nicknames);
        chooser = login;
    } else {
        // The cast relies on SignUpMethod and LoginType using the same numbers for the same
        // methods; a change to one enum has to be made in the other.
        auto* signUp = new ChooseUsernameSignUpWidget(
            static_cast<SignUpMethod>(int(lastLoginType.value_or(LoginType::NicknamePassword))));
        signUp->setUsernames(nicknames);
        const QString text = chooserAccountText();
        signUp->setAccountText(text);
        // chooserAccountText() returns an empty string when it has nothing to show, and the row
        // then disappears instead of standing there blank.
        signUp->setAccountRowVisible(!text.isEmpty());
        signUp->setCanCreateAccount(ableToRegister);
        connect(signUp, &ChooseUsernameSignUpWidget::accepted, this, [this] { startNicknameSignUp(false); });
        chooser = signUp;
    }
    if (analytics)
        analytics->selectNickPageOpened();
    // The dimmer is the receiver, so the connection ends by itself if the container deletes the
    // dimmer before the chooser finishes.
    connect(chooser, &ChooseUsernameWidget::finished, dimmer, [dimmer] {
        dimmer->close();
        dimmer->deleteLater();
    });
    // The chooser deletes itself when it closes: every connection lives with it.
    connect(
        chooser, &ChooseUsernameWidget::usernameChosen, chooser, [this, accounts](int index, const QString&) {
            // The accounts are captured by value, as the chooser is still open after this function
            // has returned. An index outside the list is ignored.
            if (index < 0 || index >= accounts.size() || !session || !firebaseSessionRepository)
                return;
            session->loginWithToken(accounts.at(index).first, firebaseSessionRepository->token());
        });
    // A cancelled log-in takes the chooser down too, so it can't be used for a log-in that no
    // longer exists.
    if (session)
        connect(session, &core::SessionController::loginCanceled, chooser, [chooser] { chooser->reject(); });
    duzi::base::Reply<bool>* result = chooser->showOver(stack);
    if (result) {
        // Only a value of true counts as a choice. A reply without a value and a plain false both
        // lead back to the start page.
        result->subscribe(this, [this](duzi::base::Reply<bool>* r) {
            if (!(r->hasValue() && r->value()))
                showStartPage();
        });
    }
}

// Builds the text that tells the user which identity the chooser is about. A method without such
// an identity, or none remembered, gives an empty string.
QString AuthPageLoginControllerPrivate::chooserAccountText() const
{
    if (!lastLoginType)
        return QString();
    switch (*lastLoginType) {
    case LoginType::Phone: {
        // Without the phone helper the number is shown exactly as the repository holds it.
        const QString phone = otpValidationRepository ? otpValidationRepository->phone() : QString();
        return phoneValidation ? phoneValidation->toRegionalFormat(phone) : phone;
    }
    case LoginType::Email:
        return otpValidationRepository ? otpValidationRepository->email() : QString();
    case LoginType::Google:
    case LoginType::Facebook:
    case LoginType::Apple: {
        if (!firebaseSessionRepository)
            return QString();
        const QString name = firebaseSessionRepository->displayName();
        const QString email = firebaseSessionRepository->email();
        // Name N with e-mail E gives "N (E)", and without an e-mail just "N". Both values go into
        // one arg() call, so a "%2" inside the name is not replaced in turn.
        return email.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, email);
    }
    default:
        return QString();
    }
}

void AuthPageLoginControllerPrivate::onPasswordLoginRequested(
    const brevont::domain::UserLoginParams& credentials)
{
    setPendingLoginType(LoginType::NicknamePassword);
    if (session)
        session->login(credentials.nickname, credentials.password, credentials.rememberPassword);
    // A federated session left from before is ended, because autoLogin() and the retry in
    // onLoggingInFailed() both go by isLoggedIn() and would otherwise take up the old identity.
    if (firebaseSessionRepository && firebaseSessionRepository->isLoggedIn())
        firebaseSessionRepository->logout();
}

void AuthPageLoginControllerPrivate::fillSavedAccounts()
{
    // A page made later is filled when it is made.
    AuthPagePasswordLogin* page = passwordPage.ifBuilt();
    if (!page)
        return;
    // Without a repository the page receives an empty list, which also replaces whatever was set
    // before.
    page->setCredentials(
        usersRepository ? usersRepository->users() : QVector<brevont::domain::UserLoginParams>());
    // The account signed in now or just now; at a start the one this machine signed in with last.
    QString last = session ? session->loggedInNickname() : QString();
    if (last.isEmpty() && autoLoginRepository)
        last = autoLoginRepository->lastUser().nickname;
    // Comes after the list, so that the nickname is selected among the accounts just set.
    page->selectNickname(last);
}

void AuthPageLoginControllerPrivate::onEmailAccepted(const QString& email)
{
    // Must come before the two calls at the end: showCodePage() formats the destination by the
    // pending type, and requestCode() picks the channel by the last type.
    setPendingLoginType(LoginType::Email);
    if (notRegisteredPage) {
        notRegisteredPage->setMethod(int(LoginType::Email));
        notRegisteredPage->setIdentifier(email);
    }
    showCodePage(email);
    requestCode();
}

void AuthPageLoginControllerPrivate::onPhoneAccepted(const QString& phone)
{
    setPendingLoginType(LoginType::Phone);
    if (notRegisteredPage) {
        notRegisteredPage->setMethod(int(LoginType::Phone));
        // The page shows the number in regional form, while showCodePage() receives it as accepted
        // and does its own formatting.
        notRegisteredPage->setIdentifier(phoneValidation ? phoneValidation->toRegionalFormat(phone) : phone);
    }
    showCodePage(phone);
    requestCode();
}

void AuthPageLoginControllerPrivate::showCodePage(const QString& destination)
{
    if (!codePage)
        return;
    QString shown = destination;
    // Only a phone number is reformatted; an e-mail address is shown as it was typed.
    if (pendingLoginType == LoginType::Phone && phoneValidation)
        shown = phoneValidation->normalizedRegionalFormat(destination);
    codePage->setDestination(shown);
    // The page may still carry the state of an earlier attempt. The running guard, the locked
    // input, the old digits and the old error are all cleared before the page is shown.
    verifyingGuardTimer.stop();
    codePage->setVerifying(false);
    codePage->clearCode();
    codePage->hideError();
    codePage->startResendCountdown();
    setCurrent(codePage);
    // Log-in is mode 1 and sign-up mode 0. Mode 2, the two-step check, is set only by
    // onPhoneVerificationRequested().
    codePage->setMode(flow() == AuthFlow::Login ? 1 : 0);
}

void AuthPageLoginControllerPrivate::requestCode()
{
    // Goes by the last type and not the pending one, which may have been cleared by a
    // cancellation.
    if (!otpValidationRepository || !lastLoginType)
        return;
    switch (*lastLoginType) {
    case LoginType::Email:
        // The address is read from the page at each request, so a resend needs no copy kept here.
        if (emailOrPhonePage)
            otpValidationRepository->requestEmailOtp(emailOrPhonePage->email(), flow());
        break;
    case LoginType::Phone:
        if (emailOrPhonePage)
            otpValidationRepository->requestPhoneOtp(emailOrPhonePage->phone(), flow());
        break;
    case LoginType::NicknamePassword:
        // Here the code is the second step of a password log-in, so it is asked for again without
        // naming a destination.
        otpValidationRepository->resend2FA();
        break;
    default:
        break;
    }
}

void AuthPageLoginControllerPrivate::onCodeAccepted(const QString& code)
{
    if (!codePage)
        return;
    if (otpValidationRepository)
        otpValidationRepository->validateCode(code, codePage->dontAskAgain());
    // The input stays locked while the code is checked. The guard timer runs alongside, and
    // onOtpCodeValidated() and onOtpValidationFailed() stop it when the answer comes.
    codePage->setVerifying(true);
    verifyingGuardTimer.start();
}

void AuthPageLoginControllerPrivate::onResendRequested()
{
    requestCode();
    if (codePage) {
        codePage->startResendCountdown();
        codePage->hideError();
    }
}

void AuthPageLoginControllerPrivate::onCodePageBack()
{
    // Both values are copied now, since onLoginCanceled() clears the pending type and resets the
    // pages before it runs the stored action.
    const std::optional<LoginType> remembered = pendingLoginType;
    const AuthFlow rememberedFlow = flow();
    _executeAfterLoginCanceled = [this, remembered, rememberedFlow] {
        // The type is put back only while the page is being chosen and cleared again afterwards,
        // so no log-in counts as pending once the user is back.
        pendingLoginType = remembered;
        if (remembered == LoginType::Phone || remembered == LoginType::Email)
            setCurrent(emailOrPhonePage);
        else if (remembered == LoginType::NicknamePassword)
            setCurrent(passwordPage);
        else
            setCurrent(logInMethodsPage);
        pendingLoginType.reset();
        setFlow(rememberedFlow == AuthFlow::Login ? AuthFlow::Login : AuthFlow::Registration);
    };
    // Before the code is validated no log-in runs, so nothing would report the cancellation: the
    // way back is taken at once.
    if (!session || (!session->isLoggingIn() && !session->isLoggedIn())) {
        // Any reason but ReauthenticationFailed would do: that one makes onLoginCanceled() log in
        // again and return before it reaches the stored action.
        onLoginCanceled(LogoutReason::ServerDisconnect);
        return;
    }
    // With a log-in under way the stored action waits until the session reports the cancellation.
    session->logout();
}

void AuthPageLoginControllerPrivate::onOtpCodeValidated(const QString& token)
{
    verifyingGuardTimer.stop();
    if (!firebaseSessionRepository)
        return;
    duzi::base::Reply<FirebaseSession>* reply = firebaseSessionRepository->loginWithCustomToken(token);
    if (!reply)
        return;
    // Doesn't go through handleFederatedSession(), which would replace the remembered type with
    // the repository's own. The type stays Phone or Email, as requestCode() and
    // chooserAccountText() expect.
    reply->subscribe(this, [this](duzi::base::Reply<FirebaseSession>* result) {
        const FirebaseSession value = result->hasValue() ? result->value() : FirebaseSession {};
        if (!value.token.isEmpty() && session)
            session->validateFirebaseToken(value.token);
        else
            onFederatedFailure(value);
    });
}

void AuthPageLoginControllerPrivate::onOtpValidationFailed(const QString& message)
{
    // The guard is stopped even when the page isn't showing. ifBuilt() then keeps a late failure
    // from creating the page just to put an error on it.
    verifyingGuardTimer.stop();
    if (!codePage.ifBuilt() || codePage->isHidden())
        return;
    codePage->setVerifying(false);
    // Cleared before the error is shown: the page hides its error whenever the code's text
    // changes, so the other order could take the message away at once.
    codePage->clearCode();
    // The known codes, and an empty message, get a translated text. Anything else is shown word
    // for word.
    if (message.isEmpty() || message == QLatin1String("invalid_otp")
        || message == QLatin1String("The server requires a valid result"))
        codePage->showError(generalText(QT_TRANSLATE_NOOP("General", "Invalid code. Try again.")));
    else if (message == QLatin1String("otp_expired"))
        codePage->showError(generalText(
            QT_TRANSLATE_NOOP("General", "The code you entered has expired. Please click the resend button to get a new one.")));
    else
        codePage->showError(message);
}

void AuthPageLoginControllerPrivate::onPhoneVerificationRequested(const QString& phone)
{
    if (!codePage)
        return;
    // A repeated request while the page is already showing skips this block, so the mode, the tick
    // box and the running countdown stay as they are.
    if (currentPage() != codePage) {
        // The number comes from the server as written there: its "+digits" form masks as meant.
        QString number = phone;
        if (phoneValidation) {
            // If normalizing leaves "123", the plus is added and "+123" is formatted. A number
            // that already has it is left alone, and an empty result doesn't become a lone "+".
            number = phoneValidation->normalize(phone);
            if (!number.isEmpty() && !number.startsWith(QLatin1Char('+')))
                number.prepend(QLatin1Char('+'));
        }
        codePage->setMode(2);
        codePage->setDontAskAgain(false);
        codePage->setDestination(
            phoneValidation ? phoneValidation->normalizedRegionalFormat(number) : number);
        setCurrent(codePage);
        codePage->startResendCountdown();
    }
    codePage->clearCode();
    codePage->hideError();
    verifyingGuardTimer.stop();
    codePage->setVerifying(false);
}

void AuthPageLoginControllerPrivate::onLoggingInFailed(LoginError error, const QString& message)
{
    // Runs before the choice below, so that the password or error page chosen there is the one
    // left showing.
    enterReady();
    // Only the password page uses this text. The other branches show the raw message or the
    // default error page.
    QString text;
    if (error == LoginError::InvalidToken)
        text = authenticationText(QT_TRANSLATE_NOOP("Authentication", "Ouch!\nWe were unable to auto log you in.\nPlease login manually with the "
                                  "Nickname and Password you choose when creating your account."));
    else if (!message.isEmpty())
        text = message;
    else
        text = authenticationText(
            QT_TRANSLATE_NOOP("Authentication", "Oops, we didn't recognise those login details.\nPlease review them and try again."));

    if (lastLoginType == LoginType::NicknamePassword && error != LoginError::ServerMessage && passwordPage) {
        // A refused token says nothing about the typed password, so the field is emptied only for
        // the other errors.
        if (error != LoginError::InvalidToken)
            passwordPage->clearPassword();
        setCurrent(passwordPage);
        // The error is shown one event-loop pass later, once the page switch is done. The guarded
        // pointer covers a page that is deleted in between.
        QPointer<AuthPagePasswordLogin> page = passwordPage.get();
        QTimer::singleShot(0, page, [page, text] {
            if (page)
                page->showError(text);
        });
    } else if (error == LoginError::InvalidToken && firebaseSessionRepository
        && firebaseSessionRepository->isLoggedIn() && federatedRetryCount < 3) {
        // The count goes from 0 to 3 over three refused tokens. The fourth one fails the test,
        // falls through to the error page and ends the Firebase session. onLoggedIn() sets the
        // count back to 0.
        ++federatedRetryCount;
        QTimer::singleShot(0, this, [this] { federatedRelogin(); });
    } else if (error == LoginError::ServerMessage) {
        showErrorPage(message);
    } else {
        showErrorPage();
        if (firebaseSessionRepository)
            firebaseSessionRepository->logout();
    }
    // Applies to every branch, including a retry just scheduled; storeAutoLoginType() sets the
    // type again from the session's log-in type.
    if (autoLoginRepository)
        autoLoginRepository->disableAutoLogin();
}

void AuthPageLoginControllerPrivate::federatedRelogin()
{
    if (!firebaseSessionRepository)
        return;
    // The session is refreshed first, because logging in again with the refused token would only
    // be refused again.
    duzi::base::Reply<FirebaseSession>* reply = firebaseSessionRepository->refreshSession();
    if (!reply)
        return;
    reply->subscribe(this, [this](duzi::base::Reply<FirebaseSession>* result) {
        const FirebaseSession value = result->hasValue() ? result->value() : FirebaseSession {};
        if (!value.token.isEmpty() && session)
            session->reloginWithFirebase();
        else
            onFederatedFailure(value);
    });
}

void AuthPageLoginControllerPrivate::relogin()
{
    if (!lastLoginType || !session)
        return;
    // Repeats the method used last: a federated one through a fresh token, a password one with the
    // session's current credentials. Other types do nothing.
    if (isFederated(*lastLoginType))
        federatedRelogin();
    else if (*lastLoginType == LoginType::NicknamePassword)
        session->reloginWithCurrentUserCredentials();
}

void AuthPageLoginControllerPrivate::onLoggedIn(bool afterReconnect)
{
    // Reset before the early return, so a successful reconnect also gives the next failure its
    // full three retries.
    federatedRetryCount = 0;
    // After a reconnect, or when maintenance ended the last session, the pages stay as they are.
    if (afterReconnect || keepPagesOnLogin)
        return;
    fillSavedAccounts();
    showStartPage();
    // The counterpart of attachAnimations() in onLoggedOut(): the animations are let go while the
    // user is signed in.
    detachAnimations();
}

void AuthPageLoginControllerPrivate::storeAutoLoginType()
{
    if (!session)
        return;
    qInfo() << "logged in with uid:" << session->loggedInUserId();
    const LoginType type = session->loginType();
    // A password log-in gives 1, a federated one 2 and anything else 0, which autoLogin() treats
    // as no automatic log-in.
    const int autoLoginType = type == LoginType::NicknamePassword ? 1 : isFederated(type) ? 2 : 0;
    if (autoLoginRepository)
        autoLoginRepository->setAutoLoginType(autoLoginType);
}

void AuthPageLoginControllerPrivate::onLoggedOut(LogoutReason reason)
{
    if (reason == LogoutReason::ReauthenticationFailed) {
        keepPagesOnLogin = false;
        if (session)
            session->logout();
        // Delayed by one event-loop pass, so that the logout above and this handler are finished
        // before the new log-in starts.
        QTimer::singleShot(0, this, [this] { relogin(); });
    } else if (reason == LogoutReason::ServerMaintenance) {
        // Makes onLoggedIn() return early when the service is back, so the user isn't taken to the
        // start page.
        keepPagesOnLogin = true;
    } else {
        keepPagesOnLogin = false;
        resetToLogInMethods();
    }
    attachAnimations();
}

void AuthPageLoginControllerPrivate::onLoginCanceled(LogoutReason reason)
{
    // Returns before anything is cleared, because the log-in is only being repeated and its state
    // is still needed.
    if (reason == LogoutReason::ReauthenticationFailed) {
        QTimer::singleShot(0, this, [this] { relogin(); });
        return;
    }
    if (otpValidationRepository)
        otpValidationRepository->reset();
    pendingLoginType.reset();
    // Comes before the stored action, so that the page chosen by the action replaces this one and
    // not the other way round.
    resetToLogInMethods();
    if (_executeAfterLoginCanceled) {
        qInfo() << "onLoginCanceled _executeAfterLoginCanceled";
        // Moved out and emptied before the call, so it runs once and may itself store a new
        // action. The explicit nullptr is needed because a moved-from std::function isn't
        // guaranteed to be empty.
        const std::function<void()> action = std::move(_executeAfterLoginCanceled);
        _executeAfterLoginCanceled = nullptr;
        action();
    }
}

} // namespace ui::auth
