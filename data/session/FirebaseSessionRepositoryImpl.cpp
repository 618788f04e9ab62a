#include "data/session/FirebaseSessionRepositoryImpl.h"
#include "data/session/FirebaseSessionRepositoryImpl_p.h"

#include "data/deeplinks/SignInToken.h"
#include "data/session/SignInKit.h"

#include <QDebug>
#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace brevont::data {

using domain::FirebaseSession;
using domain::LoginError;
using domain::LoginType;
using platform::authkit::Auth;
using platform::authkit::Outcome;
using platform::authkit::User;

LoginType loginTypeOfFirebaseToken(const QString& token)
{
    const QString provider = signInProvider(parseSignInToken(token));
    if (provider == QLatin1String("email"))
        return LoginType::Email;
    if (provider == QLatin1String("phone"))
        return LoginType::Phone;
    if (provider == QLatin1String("apple"))
        return LoginType::Apple;
    if (provider == QLatin1String("facebook"))
        return LoginType::Facebook;
    if (provider == QLatin1String("google"))
        return LoginType::Google;
    return LoginType::NicknamePassword;
}

FirebaseSessionRepositoryImplPrivate::FirebaseSessionRepositoryImplPrivate(
    FirebaseSessionRepositoryImpl* q, std::shared_ptr<Auth> authKit, int timeoutMs)
    : q(q)
    , kit(std::move(authKit))
{
    timeout.setSingleShot(true);
    timeout.setInterval(timeoutMs);
}

void FirebaseSessionRepositoryImplPrivate::armTimeout(QPointer<SessionReply> reply)
{
    // One time-out for all operations: arming it again replaces the earlier operation's step.
    timeout.disconnect();
    connect(&timeout, &QTimer::timeout, this, [this, reply] {
        if (!isOpen(reply))
            return;
        // Built in place: a copied session without a message looks uninitialised to the optimiser.
        reply->setValue(FirebaseSession { std::nullopt, LoginError::FirebaseTimeout, {}, {} });
        reply->finishLater();
        emit q->loginTimeout();
    });
    timeout.start();
}

void FirebaseSessionRepositoryImplPrivate::fail(QPointer<SessionReply> reply, const QString& message)
{
    qDebug() << "Firebase error" << message;
    FirebaseSession session;
    session.errorMessage = message;
    session.errorCode = LoginError::FirebaseFailed;
    emit q->errorOccured();
    if (reply) {
        reply->setValue(session);
        reply->finishLater();
    }
}

FirebaseSessionRepositoryImplPrivate::SessionReply* FirebaseSessionRepositoryImplPrivate::signIn(
    const std::function<void(Auth::UserCompletion)>& start)
{
    auto* reply = new SessionReply;
    track(reply);
    QPointer<SessionReply> guarded(reply);
    armTimeout(guarded);
    start([this, guarded](Outcome<User> outcome) {
        // On the kit's thread: only hand the outcome over to the repository's thread.
        QMetaObject::invokeMethod(
            q,
            [this, guarded, outcome] {
                // An answer after the time-out (its reply not gone yet) must not start a token
                // fetch, clear the stored token or take the time-out from a newer operation.
                if (!isOpen(guarded))
                    return;
                timeout.stop();
                // The sign-in's own outcome decides: a failure never goes on with a user the kit
                // still holds from before.
                if (!outcome.ok || !outcome.value.isValid())
                    return fail(guarded, outcome.errorMessage);
                fetchToken(guarded);
            },
            Qt::QueuedConnection);
    });
    return reply;
}

void FirebaseSessionRepositoryImplPrivate::fetchToken(QPointer<SessionReply> reply)
{
    armTimeout(reply);
    const User user = kit->currentUser();
    token.clear();
    kit->idToken(user, true, [this, reply, user](Outcome<QByteArray> outcome) {
        QMetaObject::invokeMethod(
            q,
            [this, reply, user, outcome] {
                if (!isOpen(reply))
                    return;
                timeout.stop();
                if (!outcome.ok || outcome.value.isEmpty())
                    return fail(reply, outcome.errorMessage);
                qDebug() << "Firebase logged in";
                token = QString::fromUtf8(outcome.value);
                FirebaseSession session;
                session.userId = QString::fromUtf8(user.uid);
                session.token = token;
                reply->setValue(session);
                reply->finishLater();
                emit q->loggedIn();
            },
            Qt::QueuedConnection);
    });
}

void FirebaseSessionRepositoryImplPrivate::track(SessionReply* reply)
{
    openReplies.erase(std::remove_if(openReplies.begin(), openReplies.end(),
                          [](const QPointer<SessionReply>& r) { return !isOpen(r); }),
        openReplies.end());
    openReplies.append(QPointer<SessionReply>(reply));
}

void FirebaseSessionRepositoryImplPrivate::finishOpenReplies()
{
    const auto open = std::exchange(openReplies, {});
    for (const QPointer<SessionReply>& reply : open) {
        if (!isOpen(reply))
            continue;
        reply->setValue(FirebaseSession { std::nullopt, LoginError::FirebaseFailed, {}, {} });
        reply->finishLater();
    }
}

FirebaseSessionRepositoryImpl::FirebaseSessionRepositoryImpl(const core::Router& router, QObject* parent)
    : FirebaseSessionRepositoryImpl(makeSignInKit(router), defaultTimeoutMs, parent)
{
}

FirebaseSessionRepositoryImpl::FirebaseSessionRepositoryImpl(
    std::shared_ptr<platform::authkit::Auth> kit, int timeoutMs, QObject* parent)
    : domain::FirebaseSessionRepository(parent)
    , d(std::make_unique<FirebaseSessionRepositoryImplPrivate>(this, std::move(kit), timeoutMs))
{
}

FirebaseSessionRepositoryImpl::~FirebaseSessionRepositoryImpl()
{
    shutdown();
}

void FirebaseSessionRepositoryImpl::shutdown()
{
    d->timeout.stop();
    d->kit->shutdown();
    d->finishOpenReplies();
}

bool FirebaseSessionRepositoryImpl::isLoggedIn() const
{
    return d->kit->currentUser().isValid();
}

duzi::base::Reply<FirebaseSession>* FirebaseSessionRepositoryImpl::refreshSession()
{
    auto* reply = new duzi::base::Reply<FirebaseSession>;
    d->track(reply);
    d->fetchToken(QPointer<duzi::base::Reply<FirebaseSession>>(reply));
    return reply;
}

void FirebaseSessionRepositoryImpl::logout()
{
    d->kit->signOut();
    d->token.clear();
}

duzi::base::Reply<FirebaseSession>* FirebaseSessionRepositoryImpl::loginWithGoogle(const QString& idToken)
{
    const auto credential = platform::authkit::Credential::google(idToken.toUtf8());
    return d->signIn([this, credential](Auth::UserCompletion done) {
        d->kit->signInWithCredential(credential, std::move(done));
    });
}

duzi::base::Reply<FirebaseSession>* FirebaseSessionRepositoryImpl::loginWithApple(
    const QString& idToken, const QString& rawNonce)
{
    const auto credential = platform::authkit::Credential::apple(idToken.toUtf8(), rawNonce.toUtf8());
    return d->signIn([this, credential](Auth::UserCompletion done) {
        d->kit->signInWithCredential(credential, std::move(done));
    });
}

duzi::base::Reply<FirebaseSession>* FirebaseSessionRepositoryImpl::loginWithFacebook(
    const QString& accessToken)
{
    const auto credential = platform::authkit::Credential::facebook(accessToken.toUtf8());
    return d->signIn([this, credential](Auth::UserCompletion done) {
        d->kit->signInWithCredential(credential, std::move(done));
    });
}

duzi::base::Reply<FirebaseSession>* FirebaseSessionRepositoryImpl::loginWithCustomToken(const QString& token)
{
    const QByteArray bytes = token.toUtf8();
    return d->signIn(
        [this, bytes](Auth::UserCompletion done) { d->kit->signInWithCustomToken(bytes, std::move(done)); });
}

QString FirebaseSessionRepositoryImpl::displayName() const
{
    return QString::fromUtf8(d->kit->currentUser().displayName);
}

QString FirebaseSessionRepositoryImpl::email() const
{
    return QString::fromUtf8(d->kit->currentUser().email);
}

QString FirebaseSessionRepositoryImpl::token() const
{
    return d->token;
}

LoginType FirebaseSessionRepositoryImpl::loginType() const
{
    return loginTypeOfFirebaseToken(d->token);
}

} // namespace brevont::data
