#include "data/zez/GatewayVoiceOfGodInteractor.h"

#include "domain/ServerGateway.h"

#include <QDebug>
#include <QDesktopServices>

namespace brevont::data {

namespace {

void openPushedPageInBrowser(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning()
            << "[Zez] a page that is not a web address is not opened:"
            << url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
        return;
    }
    QDesktopServices::openUrl(url);
}

} // namespace

GatewayVoiceOfGodInteractor::GatewayVoiceOfGodInteractor(
    const std::shared_ptr<brevont::domain::ServerGateway>& gateway)
{
    using brevont::domain::ServerGateway;
    ServerGateway* g = gateway.get();
    if (!g)
        return;
    connect(g,
        qOverload<const QString&, const QString&, const std::optional<brevont::domain::ZezMessageContext>&>(
            &ServerGateway::zezMessageReceived),
        this,
        [this](const QString& message, const QString& header) { emit messageReceived(message, header); });
    connect(g, &ServerGateway::zezMessageWithButtonsReceived, this,
        &GatewayVoiceOfGodInteractor::messageWithButtonsReceived);
    connect(
        g, &ServerGateway::zezOpenUrlRequested, this, [this](const QUrl& url, bool, bool useDefaultBrowser) {
            if (useDefaultBrowser)
                openPushedPageInBrowser(url);
            else
                emit openUrlRequested(url);
        });
    connect(g, &ServerGateway::zezOpenUrlInSliderRequested, this,
        [this](const QUrl& url, bool, const QSize& size) { emit openUrlInSliderRequested(url, size); });
    connect(g, &ServerGateway::zezEmailVerificationRequired, this,
        &GatewayVoiceOfGodInteractor::openUrlRequested);
    connect(g, &ServerGateway::zezUpgradeSubscriptionNag, this,
        [this](const QUrl& url, const QSize& size, brevont::domain::ZezBrowserType browser) {
            if (browser == brevont::domain::ZezBrowserType::SystemBrowser)
                openPushedPageInBrowser(url);
            else
                emit upgradeSubscriptionNag(url, size, browser == brevont::domain::ZezBrowserType::NewWindow);
        });
    connect(g, &ServerGateway::zezOpenUrlInHiddenBrowser, this,
        &GatewayVoiceOfGodInteractor::openUrlInHiddenBrowserRequested);
}

GatewayVoiceOfGodInteractor::~GatewayVoiceOfGodInteractor() = default;

void GatewayVoiceOfGodInteractor::openUrl(const QUrl& url, bool inApplication, bool)
{
    if (inApplication)
        emit openUrlRequested(url);
    else
        openPushedPageInBrowser(url);
}

} // namespace brevont::data
