// The sign-in page controller's registration: nickname rules and availability, the
// data-protection agreements, the sign-up e-mail step, the request and its failures.

#include "ui/auth/AuthPageLoginController_p.h"

#include "core/gifts/GdprConsent.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "core/web/WebServices.h"
#include "domain/analytics/Analytics.h"
#include "domain/session/AutoLoginRepository.h"
#include "duzi/base/Reply.h"
#include "ui/auth/AuthPageRegisterEmail.h"
#include "ui/auth/AuthPageRegisterNickname.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ui::auth {

namespace {

// Accepts 5 to 30 characters: "abcd" fails and "abcde" passes. The static object is compiled once
// and reused for each keystroke.
const QRegularExpression& lengthRule()
{
    static const QRegularExpression rule(QStringLiteral("^.{5,30}$"));
    return rule;
}

// Accepts ASCII letters, digits, space, underscore and hyphen. The plus requires at least one
// character, so an empty nickname fails here as well as on length.
const QRegularExpression& charactersRule()
{
    static const QRegularExpression rule(QStringLiteral("^[a-zA-Z0-9 _-]+$"));
    return rule;
}

} // namespace

// Clears the earlier input first; the page itself comes up once the consent question is answered.
void AuthPageLoginControllerPrivate::startNicknameSignUp(bool fromNotRegisteredPage)
{
    if (!nicknamePage)
        return;
    nicknamePage->reset();
    askConsentAndShowNicknamePage();
    if (fromNotRegisteredPage)
        setFlow(AuthFlow::Registration);
}

// The page is shown from inside the answer, so the agreements are already shown or hidden when it
// appears. An answer without a value counts as no and hides them. Nothing typed is reset here,
// which lets onRegistrationFailed() come back to the page with the nickname still in it.
void AuthPageLoginControllerPrivate::askConsentAndShowNicknamePage()
{
    duzi::base::Reply<bool>* answer = gdprConsent->requestGdprApplies();
    answer->subscribe(this, [this](duzi::base::Reply<bool>* reply) {
        if (!nicknamePage)
            return;
        nicknamePage->setAgreementsVisible(reply->hasValue() && reply->value());
        nicknamePage->setSigningUp(false);
        nicknamePage->setNicknameMaxLength(core::Router::nicknameMaxLength());
        nicknamePage->setFocus();
        setCurrent(nicknamePage);
    });
}

// Runs on each change of the text. The nickname the server itself suggested counts as available
// without another request; for other texts, availability is withdrawn until an answer arrives, so
// Next stays disabled meanwhile.
void AuthPageLoginControllerPrivate::onNicknameChanged(const QString& nickname)
{
    if (!nicknamePage)
        return;
    if (!suggestedNickname.isEmpty() && nickname == suggestedNickname) {
        nicknameAvailable = true;
        showNicknameAvailability();
        nicknamePage->setSuggestions({});
        nicknamePage->setLengthRuleValid(true);
        nicknamePage->setCharactersRuleValid(true);
        return;
    }
    nicknameAvailable = false;
    showNicknameAvailability();
    // The rules are tested separately so that the page can mark each one. "ab-c" passes on
    // characters but fails on length, so no check is started.
    const bool lengthValid = lengthRule().match(nickname).hasMatch();
    const bool charactersValid = charactersRule().match(nickname).hasMatch();
    nicknamePage->setLengthRuleValid(lengthValid);
    nicknamePage->setCharactersRuleValid(charactersValid);
    if (lengthValid && charactersValid)
        nicknameCheckTimer.start();
    else
        nicknameCheckTimer.stop();
}

// Asks the server about the current text. The handler keeps its own copy of that text and compares
// it with the field when the answer comes, so a late answer cannot change the state of a newer
// nickname.
void AuthPageLoginControllerPrivate::checkNicknameAvailability()
{
    if (!nicknamePage)
        return;
    const QString nickname = nicknamePage->nickname();
    nicknameBeingChecked = nickname;
    const auto onAnswer = [this, nickname](duzi::base::Reply<core::web::VerifyUserNameResponse>* reply) {
        // An answer about an older text says nothing about the one typed now.
        if (!nicknamePage || nicknamePage->nickname() != nickname)
            return;
        // A failed request does not block sign-up: the local rules decide instead, so "abcde"
        // counts as available. The server can still refuse it at registration, which ends in
        // onRegistrationFailed().
        if (!reply->hasValue()) {
            nicknameAvailable
                = lengthRule().match(nickname).hasMatch() && charactersRule().match(nickname).hasMatch();
            showNicknameAvailability();
            return;
        }
        const core::web::VerifyUserNameResponse answer = reply->value();
        nicknameAvailable = answer.available;
        suggestedNickname = answer.param.value_or(QString());
        nicknamePage->setSuggestions(
            suggestedNickname.isEmpty() ? QStringList() : QStringList { suggestedNickname });
        showNicknameAvailability();
        // A suggestion that contains the typed text is read as "this name is taken": for "Anna5"
        // the server may offer "Anna512". Otherwise the server's own message is shown, if it sent
        // one. The comparison is case-sensitive.
        const bool taken
            = !answer.available && !suggestedNickname.isEmpty() && suggestedNickname.contains(nickname);
        if (taken) {
            nicknamePage->showError(QCoreApplication::translate(
                "General", "Nickname entered is already taken, please choose a different nickname"));
            nicknamePage->markNicknameInvalid();
        } else if (!answer.available && answer.message) {
            nicknamePage->showError(*answer.message);
            nicknamePage->markNicknameInvalid();
        }
    };
    if (!webServices) {
        // No web services: the request counts as failed.
        auto* failed = new duzi::base::Reply<core::web::VerifyUserNameResponse>();
        // Uses the same handler as a real request, so the local rules decide here too.
        failed->subscribe(this, onAnswer);
        failed->finishLater();
        return;
    }
    webServices->isNickAvailable(nickname)->subscribe(this, onAnswer);
}

void AuthPageLoginControllerPrivate::onAgeAcceptedChanged()
{
    if (nicknamePage)
        showNicknameAvailability();
}

// Next needs both an available nickname and the accepted age. The page is used unchecked, so
// callers test nicknamePage first.
void AuthPageLoginControllerPrivate::showNicknameAvailability()
{
    nicknamePage->setNicknameAvailable(nicknameAvailable);
    nicknamePage->setNextEnabled(nicknameAvailable && nicknamePage->isAgeAccepted());
}

// Either moves on to the email step, which registers later, or registers at once with the email
// from the Firebase session. The nickname is kept in signUpNickname because both ways need it.
void AuthPageLoginControllerPrivate::onNicknameAccepted(const QString& nickname)
{
    signUpNickname = nickname.trimmed();
    // Otherwise onNicknameChanged() would later accept the old suggestion without asking the
    // server.
    suggestedNickname.clear();
    if (emailRequired) {
        setCurrent(signUpEmailPage);
        if (signUpEmailPage) {
            signUpEmailPage->setBusy(false);
            signUpEmailPage->reset();
        }
        return;
    }
    if (session && nicknamePage) {
        session->registerWithFirebase(signUpNickname,
            firebaseSessionRepository ? firebaseSessionRepository->email() : QString(),
            firebaseSessionRepository ? firebaseSessionRepository->token() : QString(),
            nicknamePage->isAgeAccepted(), nicknamePage->isNotificationsAccepted());
        nicknamePage->setSigningUp(true);
    }
}

// Registers with the email typed here in place of the one from Firebase. The agreements are still
// read from the nickname page, so that page has to exist although it is not the current one.
void AuthPageLoginControllerPrivate::onSignUpEmailAccepted(const QString& email)
{
    if (signUpEmailPage)
        signUpEmailPage->setBusy(true);
    if (session && nicknamePage)
        session->registerWithFirebase(signUpNickname, email,
            firebaseSessionRepository ? firebaseSessionRepository->token() : QString(),
            nicknamePage->isAgeAccepted(), nicknamePage->isNotificationsAccepted());
}

// The page on screen decides where the failure goes: to the nickname field, to the email step or
// to the error page.
void AuthPageLoginControllerPrivate::onRegistrationFailed(
    const QString& message, brevont::domain::OtlTokenForFirebaseTokenError error)
{
    QWidget* current = currentPage();
    // The test for a current page comes first, since two null pointers would also compare equal.
    if (current && current == nicknamePage.ifBuilt()) {
        nicknamePage->showError(message);
        nicknamePage->markNicknameInvalid();
        nicknamePage->setSigningUp(false);
    } else if (current && current == signUpEmailPage.ifBuilt()) {
        signUpEmailPage->setBusy(false);
        // Only this error is shown at the email field. Others lead back to the nickname page and
        // are shown there.
        if (error == brevont::domain::OtlTokenForFirebaseTokenError::ServerCode2493) {
            signUpEmailPage->showError(message);
            signUpEmailPage->markEmailInvalid();
        } else {
            askConsentAndShowNicknamePage();
            if (nicknamePage) {
                nicknamePage->showError(message);
                nicknamePage->markNicknameInvalid();
                nicknamePage->setSigningUp(false);
            }
        }
    } else {
        // No sign-up page is open to show the message, so the Firebase session is logged out,
        // auto-login is turned off and the error page appears.
        if (firebaseSessionRepository)
            firebaseSessionRepository->logout();
        if (autoLoginRepository)
            autoLoginRepository->disableAutoLogin();
        showErrorPage();
    }
}

// Consent is sent only now because it needs the user id that registration returns. The choices are
// read from the nickname page.
void AuthPageLoginControllerPrivate::onRegistrationSucceeded(brevont::domain::UserId userId)
{
    if (nicknamePage)
        gdprConsent->sendGdprConsent(userId, nicknamePage->isAgeAccepted(), nicknamePage->isNotificationsAccepted());
}

void AuthPageLoginControllerPrivate::openTerms()
{
    if (router)
        openUrl(router->termsOfServiceUrl());
}

// Unlike opening the terms, this is also reported to analytics.
void AuthPageLoginControllerPrivate::openPrivacyPolicy()
{
    if (router)
        openUrl(router->privacyPolicyUrl());
    if (analytics)
        analytics->acceptPolicyPageOpened();
}

} // namespace ui::auth
