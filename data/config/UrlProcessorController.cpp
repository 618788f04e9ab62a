#include "data/config/UrlProcessorController.h"
#include "data/config/UrlProcessorController_p.h"

#include "core/languages/Languages.h"
#include "core/router/RouterEnvironment.h"
#include "core/session/MyUserInfo.h"
#include "core/utils/EventSpy.h"
#include "core/web/LocalServer.h"
#include "data/config/UrlProcessorImpl.h"
#include "domain/ServerGateway.h"
#include "domain/settings/SettingsRepository.h"

#include <QCoreApplication>

namespace brevont::data {

UrlProcessorControllerPrivate::UrlProcessorControllerPrivate() = default;
UrlProcessorControllerPrivate::~UrlProcessorControllerPrivate() = default;

void UrlProcessorControllerPrivate::setOwnUser()
{
    if (!myUserInfo)
        return;
    processor->setUid(myUserInfo->uid() ? QString::number(myUserInfo->uid()) : QString())
        .setNickname(myUserInfo->nickname())
        .setLk(myUserInfo->loginKey());
}

void UrlProcessorControllerPrivate::setLanguage()
{
    processor->setLang(core::languageCode(core::currentLanguage()));
}

UrlProcessorController::UrlProcessorController(std::shared_ptr<UrlProcessorImpl> processor,
    std::shared_ptr<brevont::domain::SettingsRepository> settings,
    std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<core::web::LocalServer> httpServer, core::MyUserInfo* myUserInfo)
    : d(std::make_unique<UrlProcessorControllerPrivate>())
{
    d->processor = std::move(processor);
    d->settings = std::move(settings);
    d->gateway = std::move(gateway);
    d->httpServer = std::move(httpServer);
    d->myUserInfo = myUserInfo;

    d->setOwnUser();
    d->processor->setLocalHttpPort(d->httpServer ? QString::number(d->httpServer->port()) : QString());
    if (d->settings) {
        d->processor->setAdvc(d->settings->advc())
            .setRefc(d->settings->refc())
            .setInstallId(d->settings->installId());
    }
    d->processor->setClientType(QStringLiteral("43"))
        .setClientBuild(core::RouterEnvironment::current().appVersion);
    d->setLanguage();
    d->processor->setVer(d->gateway ? QString::number(d->gateway->clientVersion()) : QString());

    if (myUserInfo)
        connect(myUserInfo, &core::MyUserInfo::changed, d.get(), [this] { d->setOwnUser(); });
    if (d->httpServer) {
        connect(d->httpServer.get(), &core::web::LocalServer::started, d.get(),
            [this](ushort port) { d->processor->setLocalHttpPort(QString::number(port)); });
    }
    // The application object receives every language change, like each widget: no window needed.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        d->languageSpy = std::make_unique<brevont::utils::EventSpy>(app, QEvent::LanguageChange);
        connect(
            d->languageSpy.get(), &brevont::utils::EventSpy::received, d.get(), [this] { d->setLanguage(); });
    }
}

UrlProcessorController::~UrlProcessorController() = default;

} // namespace brevont::data
