#include "data/session/ApplicationUsersRepositoryImpl.h"
#include "data/session/ApplicationUsersRepositoryImpl_p.h"

#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"

#include <QPointer>

#include <algorithm>

namespace brevont::data {

using domain::SecretResult;
using domain::UserLoginParams;

ApplicationUsersRepositoryImplPrivate::ApplicationUsersRepositoryImplPrivate(
    ApplicationUsersRepositoryImpl* q, std::shared_ptr<domain::SettingsRepository> store)
    : q(q)
    , settings(std::move(store))
    , users(settings->savedAccounts())
{
}

void ApplicationUsersRepositoryImplPrivate::loadPasswords()
{
    for (const UserLoginParams& user : qAsConst(users)) {
        if (!user.rememberPassword)
            continue;
        ++pendingPasswords;
        const QString nickname = user.nickname;
        settings->savedAccountPassword(nickname)->subscribe(
            this, [this, nickname](duzi::base::Reply<SecretResult>* reply) {
                const SecretResult result = reply->hasValue() ? reply->value() : SecretResult {};
                noteSecretResult(result);
                for (UserLoginParams& saved : users) {
                    // An account changed in the meantime keeps what it was given.
                    if (result.ok() && saved.rememberPassword && saved.password.isEmpty()
                        && saved.nickname.compare(nickname, Qt::CaseInsensitive) == 0)
                        saved.password = result.secret;
                }
                if (--pendingPasswords == 0) {
                    passwordsLoaded = true;
                    emit q->passwordsReady();
                }
            });
    }
    if (pendingPasswords == 0) {
        passwordsLoaded = true;
        // After the constructor, so that a listener connected right after it hears it.
        QMetaObject::invokeMethod(q, &ApplicationUsersRepositoryImpl::passwordsReady, Qt::QueuedConnection);
    }
}

void ApplicationUsersRepositoryImplPrivate::store()
{
    // The list written replaces the stored one, and an account it leaves out loses its remembered
    // password: one that another run added since this list was read must not be left out.
    for (const UserLoginParams& stored : settings->savedAccounts()) {
        const bool known = std::any_of(users.cbegin(), users.cend(), [&stored](const UserLoginParams& user) {
            return user.nickname.compare(stored.nickname, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            users.append(stored);
    }
    // A password read from the secret store at start is not written back: one the user removed
    // from the store meanwhile stays removed. An empty password leaves the stored one as it is.
    QVector<UserLoginParams> written = users;
    for (UserLoginParams& user : written) {
        if (!unwrittenPasswords.contains(user.nickname.toCaseFolded()))
            user.password.clear();
    }
    const bool givesPassword = !unwrittenPasswords.isEmpty();
    unwrittenPasswords.clear();
    duzi::base::Reply<SecretResult>* reply = settings->setSavedAccounts(written);
    if (givesPassword && reply) {
        reply->subscribe(this, [this](duzi::base::Reply<SecretResult>* done) {
            noteSecretResult(done->hasValue() ? done->value() : SecretResult {});
        });
    }
}

void ApplicationUsersRepositoryImplPrivate::noteSecretResult(const SecretResult& result)
{
    const bool unkept
        = result.status == domain::SecretStatus::Denied || result.status == domain::SecretStatus::Unavailable;
    if (!unkept || passwordsUnkept)
        return;
    passwordsUnkept = true;
    emit q->passwordsNotKept();
}

ApplicationUsersRepositoryImpl::ApplicationUsersRepositoryImpl(
    std::shared_ptr<domain::SettingsRepository> settings, QObject* parent)
    : domain::ApplicationUsersRepository(parent)
    , d(std::make_unique<ApplicationUsersRepositoryImplPrivate>(this, std::move(settings)))
{
    d->loadPasswords();
}

ApplicationUsersRepositoryImpl::~ApplicationUsersRepositoryImpl()
{
    d->store();
}

void ApplicationUsersRepositoryImpl::addUser(const UserLoginParams& user)
{
    const UserLoginParams stored { user.nickname, user.rememberPassword ? user.password : QString(),
        user.rememberPassword };
    auto it = std::find_if(d->users.begin(), d->users.end(), [&user](const UserLoginParams& saved) {
        return saved.nickname.compare(user.nickname, Qt::CaseInsensitive) == 0;
    });
    if (it == d->users.end())
        d->users.append(stored);
    else
        *it = stored;
    if (!stored.password.isEmpty())
        d->unwrittenPasswords.insert(stored.nickname.toCaseFolded());
    d->store();
    emit userAdded(user);
}

void ApplicationUsersRepositoryImpl::clear()
{
    d->users.clear();
    d->unwrittenPasswords.clear();
    d->settings->removeSavedAccounts();
    d->settings->clearStoredUserIds();
    d->settings->clearLoginCounts();
    emit cleared();
}

QVector<int> ApplicationUsersRepositoryImpl::userIds() const
{
    QVector<int> ids;
    ids.reserve(d->users.size());
    for (const UserLoginParams& user : qAsConst(d->users))
        ids.append(d->settings->userIdForNickname(user.nickname));
    return ids;
}

QVector<UserLoginParams> ApplicationUsersRepositoryImpl::users() const
{
    return d->users;
}

void ApplicationUsersRepositoryImpl::setUserIdForNickname(const QString& nickname, int userId)
{
    d->settings->setUserIdForNickname(nickname, userId);
}

int ApplicationUsersRepositoryImpl::userIdForNickname(const QString& nickname) const
{
    return d->settings->userIdForNickname(nickname);
}

QString ApplicationUsersRepositoryImpl::nicknameForUserId(int userId) const
{
    return d->settings->nicknameForUserId(userId);
}

void ApplicationUsersRepositoryImpl::setLastLoggedUid(int userId)
{
    d->settings->setLastLoggedUid(userId);
}

int ApplicationUsersRepositoryImpl::lastLoggedUid() const
{
    return d->settings->lastLoggedUid();
}

bool ApplicationUsersRepositoryImpl::passwordsLoaded() const
{
    return d->passwordsLoaded;
}

bool ApplicationUsersRepositoryImpl::passwordsUnkept() const
{
    return d->passwordsUnkept;
}

} // namespace brevont::data
