/*
 * Relays the gateway's Zez signals as this object's own, leaving out arguments its receivers do
 * not get. Page requests that name the system browser are opened here and emit nothing; the others
 * are emitted for the application to show. openUrl makes the same split for pages requested from
 * inside the program.
 */
#include "app/ZezGatewayInteractor.h"

#include "domain/ServerGateway.h"

#include <QDebug>
#include <QDesktopServices>

namespace {

void openInSystemBrowser(const QUrl& url)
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

ZezGatewayInteractor::ZezGatewayInteractor(const std::shared_ptr<brevont::domain::ServerGateway>& gateway)
{
    using brevont::domain::ServerGateway;
    ServerGateway* g = gateway.get();
    // Without a gateway nothing is relayed, but openUrl still works. The shared pointer is not
    // kept, so these connections do not prolong the gateway's life.
    if (!g)
        return;
    // The signal is overloaded: qOverload selects the form with the optional context, which the
    // lambda then drops.
    connect(g,
        qOverload<const QString&, const QString&, const std::optional<brevont::domain::ZezMessageContext>&>(
            &ServerGateway::zezMessageReceived),
        this,
        [this](const QString& message, const QString& header) { emit messageReceived(message, header); });
    connect(g, &ServerGateway::zezMessageWithButtonsReceived, this,
        &ZezGatewayInteractor::messageWithButtonsReceived);
    connect(
        g, &ServerGateway::zezOpenUrlRequested, this, [this](const QUrl& url, bool, bool useDefaultBrowser) {
            if (useDefaultBrowser)
                openInSystemBrowser(url);
            else
                emit openUrlRequested(url);
        });
    connect(g, &ServerGateway::zezOpenUrlInSliderRequested, this,
        [this](const QUrl& url, bool, const QSize& size) { emit openUrlInSliderRequested(url, size); });
    connect(g, &ServerGateway::zezEmailVerificationRequired, this, &ZezGatewayInteractor::openUrlRequested);
    connect(g, &ServerGateway::zezUpgradeSubscriptionNag, this,
        [this](const QUrl& url, const QSize& size, brevont::domain::ZezBrowserType browser) {
            // Only NewWindow sets the last argument to true; a remaining browser type is emitted
            // with false.
            if (browser == brevont::domain::ZezBrowserType::SystemBrowser)
                openInSystemBrowser(url);
            else
                emit upgradeSubscriptionNag(url, size, browser == brevont::domain::ZezBrowserType::NewWindow);
        });
    connect(g, &ServerGateway::zezOpenUrlInHiddenBrowser, this,
        &ZezGatewayInteractor::openUrlInHiddenBrowserRequested);
}

ZezGatewayInteractor::~ZezGatewayInteractor() = default;

void ZezGatewayInteractor::openUrl(const QUrl& url, bool inApplication, bool)
{
    if (inApplication)
        emit openUrlRequested(url);
    else
        openInSystemBrowser(url);
}
