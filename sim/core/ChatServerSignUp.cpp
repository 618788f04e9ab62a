// The simulated chat service's sign-in questions and registration: the secret question of a
// password sign-in, scripted answers for the rare outcomes, and new accounts on top of a
// federated identity.

#include "sim/core/AuthKitService.h"
#include "sim/core/ChatServer_p.h"
#include "sim/core/SignUpService.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QRegularExpression>

#include <cstdio>

namespace sim {

namespace {

// Wrong answers allowed per question; the one that reaches this number ends the sign-in attempt.
constexpr int maxWrongSecretAnswers = 3;
constexpr int nicknameTakenCode = 2493;

// The words setSignInAnswer accepts. answerAsScripted tests only for "silence" and "server-text"
// and treats any other stored word as "error-3", so a new word needs its own branch there.
const QStringList& signInAnswerWays()
{
    static const QStringList ways { QStringLiteral("normal"), QStringLiteral("silence"),
        QStringLiteral("server-text"), QStringLiteral("error-3") };
    return ways;
}

} // namespace

// True means the sign-in has been dealt with, even when nothing was sent, and must not be answered
// again. The entry is not used up: it applies to each sign-in with this nickname until "normal"
// removes it.
bool ChatServerPrivate::answerAsScripted(int c, const QString& nickname)
{
    const auto it = signInAnswers.constFind(nickname.toLower());
    if (it == signInAnswers.constEnd())
        return false;
    const QString& way = it->first;
    if (way == QLatin1String("silence")) {
        // Nothing comes back: the client's own patience decides.
        return true;
    }
    status(c, ConnectionStatus_Started);
    // Only "server-text" passes on the stored text; the other outcome gives a reason code alone.
    if (way == QLatin1String("server-text"))
        status(c, ConnectionStatus_Failed, Reason_NicknameNotFound, it->second);
    else
        status(c, ConnectionStatus_Failed, Reason_InvalidToken);
    return true;
}

// False means there is nothing to ask, because the question or the answer is missing. True means
// the sign-in now waits for onSecretAnswer.
bool ChatServerPrivate::askSecretQuestion(int c, const WorldUser& user)
{
    if (user.secretQuestion.isEmpty() || !user.secretAnswer.isSet())
        return false;
    // Replaces any question still open on this connection, and the count of wrong answers starts
    // again at 0.
    secrets.insert(c, { user.uid, 0 });
    status(c, ConnectionStatus_Started);
    SvrSecretQuestion question;
    question.set_question(user.secretQuestion.toStdString());
    emitEvent(c, question, Svr_SecretQuestion);
    return true;
}

void ChatServerPrivate::onSecretAnswer(int c, Session& s, const CliSecretAnswer& r)
{
    // The answer never reaches the record.
    record(c, Cli_SecretAnswer, QString());
    const auto it = secrets.find(c);
    WorldUser user;
    // An answer nobody asked for is left unanswered.
    if (it == secrets.end() || !world.user(it->uid, &user))
        return;
    // An answer sent without answer_flag counts as wrong, whatever its text.
    if (r.answer_flag() && user.secretAnswer.matches(QString::fromStdString(r.answer()))) {
        // The question is closed before going on, so a right answer works once. A two-step
        // challenge, if the user has one, then takes the place of the sign-in.
        secrets.erase(it);
        if (!challengeTwoStep(c, user))
            signIn(c, s, user);
        return;
    }
    // The first and second wrong answers get Reason_SecretAnswerWrong and leave the question open.
    // The third gets Reason_PasswordIncorrect and closes it, after which further answers are
    // ignored.
    if (++it->wrongAnswers >= maxWrongSecretAnswers) {
        secrets.erase(it);
        status(c, ConnectionStatus_Failed, Reason_PasswordIncorrect);
        return;
    }
    status(c, ConnectionStatus_Failed, Reason_SecretAnswerWrong);
}

// Checks the ID token, the nickname's form, the e-mail address and then the nickname's
// availability, and stops at the first failure with an error text. No account or link exists until
// world.addUser succeeds, so a refused registration can simply be sent again.
void ChatServerPrivate::onFirebaseRegistration(int c, Session& s, const CliAuthFirebaseRegistration& r)
{
    const QString nickname = QString::fromStdString(r.nickname()).trimmed();
    const QString email = QString::fromStdString(r.email()).trimmed();
    // The nickname is recorded in full, the e-mail address only as given or none.
    record(c, Cli_AuthFirebaseRegistration,
        QStringLiteral("nickname \"%1\" e-mail %2 terms %3 marketing %4")
            .arg(nickname, email.isEmpty() ? QStringLiteral("none") : QStringLiteral("given"))
            .arg(r.terms_accepted())
            .arg(r.marketing_opt_in()));
    QString subject;
    QString provider;
    SvrAuthFirebaseRegistrationOut out;
    // Without a sign-in kit every token is refused; testing the pointer first also keeps the call
    // off a null one.
    if (!authKit
        || !authKit->verifyIdToken(QString::fromStdString(r.firebase_token()), &subject, &provider)) {
        violation(ViolationKind::BadCredentials, c, Cli_AuthFirebaseRegistration,
            QStringLiteral("an ID token the sign-in kit never issued, or expired"));
        out.set_error_text("Invalid Firebase token");
        emitEvent(c, out, Svr_AuthFirebaseRegistrationOut);
        return;
    }
    // Five to thirty ASCII letters, digits, spaces, underscores or hyphens. The name was trimmed
    // above, so outer spaces do not help it reach five: " abcd " is checked as "abcd" and refused.
    static const QRegularExpression rule(QStringLiteral("^[a-zA-Z0-9 _-]{5,30}$"));
    if (!rule.match(nickname).hasMatch()) {
        out.set_error_text("This nickname is not allowed");
        emitEvent(c, out, Svr_AuthFirebaseRegistrationOut);
        return;
    }
    // A phone identity has no address of its own: the service asks for one.
    if (email.isEmpty() && provider == QLatin1String("phone")) {
        out.set_error_text("An email address is required");
        emitEvent(c, out, Svr_AuthFirebaseRegistrationOut);
        return;
    }
    QString suggestion;
    QString message;
    const int verdict = SignUpService::verdictFor(world, nickname, &suggestion, &message);
    // 0 lets the name through and -1 means it is taken, which is answered below with an error
    // code. Any other verdict is refused with the message it came with.
    if (verdict != 0 && verdict != -1) {
        out.set_error_text(message.toStdString());
        emitEvent(c, out, Svr_AuthFirebaseRegistrationOut);
        return;
    }
    WorldUser user;
    // The order matters: addUser is not tried for a name already known to be taken. If it fails by
    // itself, the client gets the same answer.
    if (verdict == -1 || !world.addUser(nickname, email, &user)) {
        out.set_error_text("This nickname is already taken");
        out.set_error_code(nicknameTakenCode);
        emitEvent(c, out, Svr_AuthFirebaseRegistrationOut);
        return;
    }
    fprintf(stderr, "sim: registered %s as uid %d\n", qPrintable(nickname), user.uid);
    // The identity signed up with, and the address given, sign in to the account from now on.
    linkSignedUpAccount(subject, nickname);
    linkSignedUpAccount(email, nickname);
    out.set_otl_token("registered");
    out.set_uid(user.uid);
    out.set_nickname(user.nickname.toStdString());
    emitEvent(c, out, Svr_AuthFirebaseRegistrationOut);
    // A connection still signed in to another account leaves it first. The `false` keeps the
    // client from being told of that sign-out, as the new sign-in follows at once.
    if (s.signedIn)
        signOut(c, s, false);
    signIn(c, s, user);
}

// Nicknames are stored in lower case to match the lookup in answerAsScripted. "normal" deletes the
// entry instead of storing it, and succeeds even if there was none. The text is kept for every
// other way but read only for "server-text".
bool ChatServer::setSignInAnswer(const QString& nickname, const QString& way, const QString& text)
{
    if (nickname.isEmpty() || !signInAnswerWays().contains(way))
        return false;
    if (way == QLatin1String("normal"))
        d->signInAnswers.remove(nickname.toLower());
    else
        d->signInAnswers.insert(nickname.toLower(), { way, text });
    return true;
}

} // namespace sim
