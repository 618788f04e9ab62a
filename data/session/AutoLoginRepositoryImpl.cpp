#include "data/session/AutoLoginRepositoryImpl.h"
#include "data/session/AutoLoginRepositoryImpl_p.h"

#include "core/router/Router.h"
#include "domain/session/ApplicationUsersRepository.h"
#include "domain/settings/SettingsRepository.h"

#include <QDebug>

namespace brevont::data {

AutoLoginRepositoryImpl::AutoLoginRepositoryImpl(std::shared_ptr<domain::ApplicationUsersRepository> accounts,
    std::shared_ptr<domain::SettingsRepository> settings, core::Router* router, QObject* parent)
    : domain::AutoLoginRepository(parent)
    , d(std::make_unique<AutoLoginRepositoryImplPrivate>())
{
    d->accounts = std::move(accounts);
    d->settings = std::move(settings);
    d->router = router;
}

AutoLoginRepositoryImpl::~AutoLoginRepositoryImpl() = default;

int AutoLoginRepositoryImpl::canAutoLogin() const
{
    if (!d->router || !d->router->isAutoLoginAllowed()) {
        qDebug() << "Autologin disabled because config file is used";
        return 0;
    }
    if (!d->settings->autoLoginEnabled())
        return 0;
    if (d->accounts->lastLoggedUid() == 0)
        return 0;
    const int type = d->settings->autoLoginType();
    if (type == 1 && lastUser().nickname.isEmpty())
        return 0;
    return type;
}

domain::UserLoginParams AutoLoginRepositoryImpl::lastUser() const
{
    const int last = d->accounts->lastLoggedUid();
    for (const domain::UserLoginParams& user : d->accounts->users()) {
        if (d->accounts->userIdForNickname(user.nickname) == last)
            return user;
    }
    return {};
}

int AutoLoginRepositoryImpl::lastLoggedUid() const
{
    return d->accounts->lastLoggedUid();
}

void AutoLoginRepositoryImpl::setAutoLoginType(int type)
{
    d->settings->setAutoLoginType(type);
}

void AutoLoginRepositoryImpl::disableAutoLogin()
{
    d->settings->setAutoLoginType(0);
}

} // namespace brevont::data
