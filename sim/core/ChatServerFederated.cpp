// Federated sign-in on the simulated chat service: the accounts linked to an identity, and the
// log-in into one of them, for ID tokens of the sign-in kit's identity provider only.

#include "sim/core/AuthKitService.h"
#include "sim/core/ChatServer_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace sim {

namespace {

// Answers sign-in requests for a connection: identity tokens, one-time codes, one-time login
// tokens and two-step verification. An identity's accounts are a fixed fixture list joined with
// those added by linkSignedUpAccount, and both the account listing and the log-in go through
// linkedNicknames, so they agree on what is linked. Codes wait in maps keyed by connection number,
// one entry per kind, from the request that makes them until they are used, used up by wrong tries
// or dropped by dropPending. Two-step numbers are kept per user in twoStepPhones, which changes
// after the code of a pending update has been confirmed.
struct LinkedAccounts
{
    QStringList nicknames;
    // The defaults describe an identity nobody has seen before: no accounts, free to register, no
    // question about an email address.
    bool ableToRegister = true;
    bool promptEmail = false;
};

// Identities (the providers' subjects) and the fixture users linked to them.
LinkedAccounts linkedAccountsOf(const QString& subject)
{
    // Several subjects lead to the same account. This test has to stay above the one for a leading
    // plus sign, or the phone number listed here would come back with no accounts and a prompt for
    // an email address.
    if (subject == QLatin1String("g-alice") || subject == QLatin1String("f-alice")
        || subject == QLatin1String("alice@example.test") || subject == QLatin1String("+14155552671"))
        return { { QStringLiteral("alice") }, true, false };
    if (subject == QLatin1String("a-carol"))
        return { { QStringLiteral("carol") }, true, false };
    if (subject == QLatin1String("multi@example.test"))
        return { { QStringLiteral("alice"), QStringLiteral("bob") }, true, false };
    // The one fixture that may not register, although it has an account to log in to.
    if (subject == QLatin1String("limit@example.test"))
        return { { QStringLiteral("bob") }, false, false };
    if (subject == QLatin1String("five@example.test"))
        return { { QStringLiteral("alice"), QStringLiteral("bob"), QStringLiteral("carol"),
                     QStringLiteral("dave"), QStringLiteral("erin") },
            true, false };
    // A phone identity has no address of its own: a sign-up with it is asked for one.
    if (subject.startsWith(QLatin1Char('+')))
        return { {}, true, true };
    // Value initialisation keeps the member defaults, so an unknown subject gets an empty list and
    // may register.
    return {};
}

} // namespace

// Fixture accounts come first, then those signed up during the run. A nickname found in both is
// listed once, whatever its case: with "alice" from the fixtures, a signed-up "Alice" is left out.
QStringList ChatServerPrivate::linkedNicknames(const QString& subject) const
{
    QStringList nicknames = linkedAccountsOf(subject).nicknames;
    for (const QString& nickname : signedUpAccounts.value(subject.toLower())) {
        if (!nicknames.contains(nickname, Qt::CaseInsensitive))
            nicknames << nickname;
    }
    return nicknames;
}

// The identity is lower-cased here and again when linkedNicknames looks it up, so both places must
// keep doing it or the account would not be found.
void ChatServerPrivate::linkSignedUpAccount(const QString& identity, const QString& nickname)
{
    // Without an identity there is nothing to link to, and going on would create an entry under
    // the empty key.
    if (identity.isEmpty())
        return;
    QStringList& nicknames = signedUpAccounts[identity.toLower()];
    if (!nicknames.contains(nickname, Qt::CaseInsensitive))
        nicknames << nickname;
}

void ChatServerPrivate::onFirebaseValidation(int c, const CliAuthFirebaseValidation& r)
{
    record(c, Cli_AuthFirebaseValidation, QString());
    QString subject;
    // A missing kit counts as a failed check. The null test has to come first, as it guards the
    // call after it.
    if (!authKit || !authKit->verifyIdToken(QString::fromStdString(r.firebase_token()), &subject, nullptr)) {
        violation(ViolationKind::BadCredentials, c, Cli_AuthFirebaseValidation,
            QStringLiteral("an ID token the sign-in kit never issued, or expired"));
        // The refusal goes out as the log-in answer, not as the validation answer that a good
        // token gets.
        SvrAuthFirebaseLoginOut refused;
        refused.set_error_text("Invalid Firebase token");
        emitEvent(c, refused, Svr_AuthFirebaseLoginOut);
        return;
    }
    // The two flags come from the fixtures alone; accounts signed up during the run add names to
    // the answer but do not change the flags.
    const LinkedAccounts linked = linkedAccountsOf(subject);
    SvrAuthFirebaseValidationOut out;
    out.set_able_to_register(linked.ableToRegister);
    out.set_prompt_email(linked.promptEmail);
    for (const QString& nickname : linkedNicknames(subject)) {
        WorldUser user;
        // A linked nickname with no user in the world is skipped, so the answer may hold fewer
        // accounts than there are names.
        if (!world.userByNickname(nickname, &user))
            continue;
        auto* account = out.add_accounts();
        account->set_uid(user.uid);
        account->set_nickname(user.nickname.toStdString());
    }
    emitEvent(c, out, Svr_AuthFirebaseValidationOut);
}

// Checks the token again instead of relying on an earlier validation request, then requires the
// requested uid to be among the identity's accounts before the session is signed in.
void ChatServerPrivate::onFirebaseLogin(int c, Session& s, const CliAuthFirebaseLogin& r)
{
    record(c, Cli_AuthFirebaseLogin, QStringLiteral("uid %1").arg(r.uid()));
    QString subject;
    const bool valid
        = authKit && authKit->verifyIdToken(QString::fromStdString(r.firebase_token()), &subject, nullptr);
    WorldUser user;
    bool linked = false;
    if (valid) {
        // Once a match is found, the short circuit stops further lookups, which would overwrite
        // the user. With alice and bob linked and alice's uid requested, bob is not looked up and
        // user still holds alice for the answer below.
        for (const QString& nickname : linkedNicknames(subject))
            linked = linked || (world.userByNickname(nickname, &user) && user.uid == r.uid());
    }
    if (!linked) {
        violation(ViolationKind::BadCredentials, c, Cli_AuthFirebaseLogin,
            valid ? QStringLiteral("log-in as uid %1, which is not linked to the identity").arg(r.uid())
                  : QStringLiteral("an ID token the sign-in kit never issued, or expired"));
        SvrAuthFirebaseLoginOut refused;
        refused.set_error_text(valid ? "Account is not linked to this identity" : "Invalid Firebase token");
        emitEvent(c, refused, Svr_AuthFirebaseLoginOut);
        return;
    }
    // The answer with the uid and nickname is sent before the session changes, so the client gets
    // it ahead of whatever signing out and in sends.
    SvrAuthFirebaseLoginOut out;
    out.set_otl_token("federated");
    out.set_uid(user.uid);
    out.set_nickname(user.nickname.toStdString());
    emitEvent(c, out, Svr_AuthFirebaseLoginOut);
    // A connection holds one user at a time: the previous one is signed out before the new one
    // takes over the session.
    if (s.signedIn)
        signOut(c, s, false);
    signIn(c, s, user);
}

namespace {

// Shared by the three code checks below. Wrong tries one and two leave the code open, and the
// third ends it.
constexpr int maxWrongCodes = 3;

// A check of form for the two known channels. For email it wants one @ with something on both
// sides: "a@b" passes, while "@b", "a@" and "a@b@c" do not.
bool plausibleAddress(const QString& channel, const QString& address)
{
    if (channel == QLatin1String("email"))
        return address.count(QLatin1Char('@')) == 1 && !address.startsWith(QLatin1Char('@'))
            && !address.endsWith(QLatin1Char('@'));
    if (channel == QLatin1String("phone")) {
        // Eight characters with the plus sign means at least seven digits, so "+1234567" is the
        // shortest number accepted.
        if (address.size() < 8 || !address.startsWith(QLatin1Char('+')))
            return false;
        for (int i = 1; i < address.size(); ++i) {
            if (!address.at(i).isDigit())
                return false;
        }
        return true;
    }
    // A channel other than email or phone is refused whatever the address.
    return false;
}

// A number as typed (blanks, dashes, dots, brackets) in its "+digits" form; empty when it is no
// phone number.
QString normalisedPhone(const QString& typed)
{
    // "+1 (234) 567-89.00" becomes "+12345678900". The plus sign is not added, so the same number
    // typed without it gives an empty result.
    QString phone = typed;
    phone.remove(QRegularExpression(QStringLiteral("[\\s().-]")));
    return plausibleAddress(QStringLiteral("phone"), phone) ? phone : QString();
}

const char kMaxRetryText[] = "You have reached the max retry limit, please try later.";

// Draws from 0 to 999999 and pads with zeros, so 42 becomes "000042". Codes are compared as text,
// which makes the leading zeros count.
QString sixDigits()
{
    return QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6, 10, QLatin1Char('0'));
}

} // namespace

void ChatServerPrivate::onInitiateCustomAuth(int c, const CliInitiateCustomAuth& r)
{
    const QString channel = QString::fromStdString(r.channel());
    const QString address = QString::fromStdString(r.address());
    // The record gets the channel and the purpose; the address is left out.
    record(c, Cli_InitiateCustomAuth,
        QStringLiteral("%1 for %2").arg(channel, QString::fromStdString(r.purpose())));
    // The flag refuses one request and is then cleared. A request with a bad address clears it
    // too, since both cases share this branch.
    if (refuseNextCode || !plausibleAddress(channel, address)) {
        refuseNextCode = false;
        SvrEventFailed failed;
        failed.set_request_type(Cli_InitiateCustomAuth);
        failed.set_text("Too many attempts, please try later.");
        failed.set_show_text(false);
        emitEvent(c, failed, Svr_EventFailed);
        return;
    }
    PendingCode pending { channel, address, sixDigits(), 0 };
    // A second request on the same connection replaces the first code and starts the count of
    // wrong tries again.
    pendingCodes.insert(c, pending);
    // For the person at the console; tests read it from pendingCode().
    fprintf(stderr, "sim: one-time code for %s: %s\n", qPrintable(address), qPrintable(pending.code));
    SvrInitiateCustomAuthOut out;
    emitEvent(c, out, Svr_InitiateCustomAuthOut);
}

void ChatServerPrivate::onValidateCustomAuth(int c, const CliValidateCustomAuth& r)
{
    record(c, Cli_ValidateCustomAuth, QString());
    // The code is looked up by connection, so it has to be entered on the connection that asked
    // for it.
    const auto it = pendingCodes.find(c);
    if (it == pendingCodes.end()) {
        SvrEventFailed failed;
        failed.set_request_type(Cli_ValidateCustomAuth);
        failed.set_show_text(false);
        emitEvent(c, failed, Svr_EventFailed);
        return;
    }
    SvrValidateCustomAuthOut out;
    // Tested before the code itself, so even the right code is answered as expired. The entry and
    // its count stay as they are, and the code can still be used once the flag is off.
    if (expireCodes) {
        out.set_error_text("otp_expired");
    } else if (QString::fromStdString(r.code()) != it->code) {
        if (++it->wrongAttempts >= maxWrongCodes) {
            out.set_error_text(kMaxRetryText);
            // With the entry gone, a further try on this connection gets the failure event above,
            // until a new code is requested.
            pendingCodes.erase(it);
        } else {
            out.set_error_text("invalid_otp");
        }
    } else {
        // The address is passed as an email for the email channel; a phone identity goes to the
        // kit with an empty one.
        const QString email = it->channel == QLatin1String("email") ? it->address : QString();
        out.set_custom_token(authKit ? authKit->mintCustomToken(it->channel, it->address, email).toStdString()
                                     : std::string("no-kit"));
        // A code works once. The entry is erased last because the minting above still reads from
        // it.
        pendingCodes.erase(it);
    }
    emitEvent(c, out, Svr_ValidateCustomAuthOut);
}

void ChatServerPrivate::onInitOtlSession(int c, Session& s, const CliInitOTLSession& r)
{
    record(c, Cli_InitOTLSession, QString());
    // A token signs in once.
    const int uid = otlTokens.take(QString::fromStdString(r.token()));
    WorldUser user;
    // Taking an unknown token yields 0, which stands for no user here. A token whose user no
    // longer exists is refused the same way, and is used up by then.
    if (uid == 0 || !world.user(uid, &user)) {
        violation(ViolationKind::BadCredentials, c, Cli_InitOTLSession,
            QStringLiteral("a one-time login token the service never issued, or used twice"));
        // The client is taken through a started and then a failed connection, not sent an error
        // event.
        status(c, ConnectionStatus_Started);
        status(c, ConnectionStatus_Failed, Reason_InvalidToken);
        return;
    }
    if (s.signedIn)
        signOut(c, s, false);
    signIn(c, s, user);
}

// Returns false when the user has no two-step number and no challenge is needed. True means a code
// is now waiting for this connection, and onChallenge2FA completes the sign-in once it is entered.
bool ChatServerPrivate::challengeTwoStep(int c, const WorldUser& user)
{
    const auto phone = twoStepPhones.constFind(user.uid);
    if (phone == twoStepPhones.constEnd())
        return false;
    challenges.insert(c, { user.uid, sixDigits(), 0 });
    fprintf(stderr, "sim: two-step code for %s: %s\n", qPrintable(user.nickname),
        qPrintable(challenges.value(c).code));
    status(c, ConnectionStatus_Started);
    SvrChallenge2FA challenge;
    challenge.set_phone(phone->toStdString());
    emitEvent(c, challenge, Svr_Challenge2FA);
    return true;
}

void ChatServerPrivate::onChallenge2FA(int c, Session& s, const CliChallenge2FA& r)
{
    record(c, Cli_Challenge2FA, QStringLiteral("remember device %1").arg(r.remember_device()));
    const auto it = challenges.find(c);
    WorldUser user;
    // A code without a challenge is left unanswered.
    if (it == challenges.end() || !world.user(it->uid, &user))
        return;
    // The user was fetched above, so the challenge can be erased before the sign-in, and the same
    // code cannot sign in twice.
    if (QString::fromStdString(r.code()) == it->code) {
        challenges.erase(it);
        signIn(c, s, user);
        return;
    }
    if (++it->wrongAttempts >= maxWrongCodes) {
        challenges.erase(it);
        status(c, ConnectionStatus_Failed, Reason_2FAMaxAttempts, QString::fromLatin1(kMaxRetryText));
        return;
    }
    // The challenge event is sent again with an error text, and the same code stays valid for the
    // next try.
    SvrChallenge2FA again;
    again.set_phone(twoStepPhones.value(user.uid).toStdString());
    again.set_error_text("invalid_otp");
    emitEvent(c, again, Svr_Challenge2FA);
}

void ChatServerPrivate::onChallenge2FARetry(int c)
{
    record(c, Cli_Challenge2FARetry, QString());
    const auto it = challenges.find(c);
    if (it == challenges.end())
        return;
    // The challenge keeps its user but gets a new code, so the one sent before no longer matches.
    it->code = sixDigits();
    it->wrongAttempts = 0;
    fprintf(stderr, "sim: new two-step code: %s\n", qPrintable(it->code));
    SvrChallenge2FA challenge;
    challenge.set_phone(twoStepPhones.value(it->uid).toStdString());
    emitEvent(c, challenge, Svr_Challenge2FA);
}

void ChatServerPrivate::onAuth2faInitUpdate(int c, const Session& s, const CliAuth2faInitUpdate& r)
{
    // The number stays out of the record.
    record(c, Cli_Auth2faInitUpdate, r.enable() ? QStringLiteral("enable") : QStringLiteral("disable"));
    SvrAuth2faInitUpdateOut out;
    // Sends the failure and returns nothing, which lets the checks below refuse and leave the
    // method in one statement.
    const auto refuse = [&](const char* text) {
        out.set_status("failed");
        out.set_error_text(text);
        emitEvent(c, out, Svr_Auth2faInitUpdateOut);
    };
    WorldUser user;
    if (!s.signedIn || !world.user(s.uid, &user))
        return refuse("Please sign in first.");
    QString phone;
    if (r.enable()) {
        // Switching on, or to another number.
        phone = normalisedPhone(QString::fromStdString(r.phone()));
        if (phone.isEmpty())
            return refuse("Please enter a valid phone number.");
    } else {
        // Switching off takes a code sent to the number on record, whatever number the request names.
        const auto current = twoStepPhones.constFind(user.uid);
        if (current == twoStepPhones.constEnd())
            return refuse("2-step verification is not enabled.");
        phone = *current;
    }
    // A new request (the code page's "Resend Code") replaces the code before it.
    const PendingTwoStepUpdate pending { user.uid, r.enable(), phone, sixDigits(), 0 };
    // Nothing changes for the user yet: the request waits here until onAuth2faUpdateStatus gets
    // the right code.
    twoStepUpdates.insert(c, pending);
    fprintf(stderr, "sim: two-step code for %s (%s): %s\n", qPrintable(user.nickname),
        r.enable() ? "switching on" : "switching off", qPrintable(pending.code));
    // Only the prompt: the client's session takes a challenge event without an error for a
    // sign-in's challenge, even while signed in.
    out.set_status("prompt_2fa");
    emitEvent(c, out, Svr_Auth2faInitUpdateOut);
}

void ChatServerPrivate::onAuth2faUpdateStatus(int c, const Session& s, const CliAuth2faUpdateStatus& r)
{
    record(c, Cli_Auth2faUpdateStatus, QString());
    const auto it = twoStepUpdates.find(c);
    // The uid is compared because the connection may have changed users since the request: a
    // change asked for by user 1 cannot be confirmed by user 2.
    if (it == twoStepUpdates.end() || !s.signedIn || it->uid != s.uid) {
        SvrEventFailed failed;
        failed.set_request_type(Cli_Auth2faUpdateStatus);
        failed.set_text("No 2-step verification change is waiting for a code.");
        failed.set_show_text(false);
        emitEvent(c, failed, Svr_EventFailed);
        return;
    }
    if (QString::fromStdString(r.code()) != it->code) {
        if (++it->wrongAttempts >= maxWrongCodes) {
            twoStepUpdates.erase(it);
            SvrAuth2faUpdateStatusOut out;
            out.set_error_text(kMaxRetryText);
            emitEvent(c, out, Svr_Auth2faUpdateStatusOut);
            return;
        }
        // The change stays open for another try; the text reaches the client's code page.
        SvrChallenge2FA again;
        again.set_phone(it->phone.toStdString());
        again.set_error_text("invalid otp");
        emitEvent(c, again, Svr_Challenge2FA);
        return;
    }
    // Copied before the erase, which makes the iterator invalid; the rest of the method works from
    // the copy.
    const PendingTwoStepUpdate done = *it;
    twoStepUpdates.erase(it);
    if (done.enable)
        twoStepPhones.insert(done.uid, done.phone);
    else
        twoStepPhones.remove(done.uid);
    SvrAuth2faUpdateStatusOut out;
    out.set_enabled(done.enable);
    // When switching off, this is the number just removed, as the pending change took it from the
    // record.
    out.set_phone(done.phone.toStdString());
    emitEvent(c, out, Svr_Auth2faUpdateStatusOut);
    // Has to follow the change to twoStepPhones, which announceTwoStep reads to build the update.
    announceTwoStep(done.uid);
}

void ChatServerPrivate::onAuth2faLookupStatus(int c, const Session& s)
{
    record(c, Cli_Auth2faLookupStatus, QString());
    if (!s.signedIn)
        return;
    SvrAuth2faLookupStatusOut out;
    const auto phone = twoStepPhones.constFind(s.uid);
    // Having an entry is what enabled means; there is no separate flag. The phone field is left
    // unset without one.
    out.set_enabled(phone != twoStepPhones.constEnd());
    if (phone != twoStepPhones.constEnd())
        out.set_phone(phone->toStdString());
    emitEvent(c, out, Svr_Auth2faLookupStatusOut);
}

void ChatServerPrivate::announceTwoStep(int uid)
{
    SvrMyInfoUpdate info;
    info.set_is_update(true);
    info.set_uid(uid);
    const auto phone = twoStepPhones.constFind(uid);
    info.set_two_step_enabled(phone != twoStepPhones.constEnd());
    // Unlike the lookup answer, the update sets the phone even when two-step is off, to an empty
    // text.
    info.set_two_step_phone(phone != twoStepPhones.constEnd() ? phone->toStdString() : std::string());
    for (int connection : connectionsOf(uid))
        emitEvent(connection, info, Svr_MyInfoUpdate);
}

// Clears what is keyed by this connection, so nothing pending is left for a later use of the same
// number. Maps without an entry are not affected, and the users' two-step numbers and linked
// accounts stay.
void ChatServerPrivate::dropPending(int c)
{
    pendingCodes.remove(c);
    challenges.remove(c);
    twoStepUpdates.remove(c);
    secrets.remove(c);
}

} // namespace sim
