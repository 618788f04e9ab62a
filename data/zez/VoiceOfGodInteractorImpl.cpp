#include "data/zez/VoiceOfGodInteractorImpl.h"
#include "data/zez/VoiceOfGodInteractorImpl_p.h"

#include "core/MessageRuleManager.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"

#include <QDesktopServices>
#include <QLoggingCategory>

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcZezInteractor, "data.zez")

namespace brevont::data {

namespace {

// Without the interface's opener only web pages leave the program.
void openWebPageOnly(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qCWarning(lcZezInteractor)
            << "a page that is not a web address is not opened:"
            << url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
        return;
    }
    QDesktopServices::openUrl(url);
}

} // namespace

QUrl VoiceOfGodInteractorImplPrivate::prepare(const QUrl& url, bool useSson) const
{
    QUrl prepared = router ? router->expandServiceUrlParameters(url) : url;
    if (useSson && myUserInfo)
        prepared = myUserInfo->urlWithLoginKey(prepared);
    return prepared;
}

void VoiceOfGodInteractorImplPrivate::openInBrowser(const QUrl& url) const
{
    if (browserOpener)
        browserOpener(url);
    else
        openWebPageOnly(url);
}

void VoiceOfGodInteractorImplPrivate::showUpdateMessage(const QString& message)
{
    domain::ZezButton download;
    download.url = router ? router->downloadBvWebpageUrl() : QUrl();
    download.embedded = false;
    emit q->messageWithButtonsReceived(message, { download }, false);
}

int VoiceOfGodInteractorImplPrivate::updateNagIntervalMs() const
{
    const qint64 seconds = router ? router->updateNagTimerIntervalSecs() : 14400;
    const qint64 ms = std::max<qint64>(1, seconds) * msPerIntervalSecond;
    return static_cast<int>(std::min<qint64>(ms, std::numeric_limits<int>::max()));
}

void VoiceOfGodInteractorImplPrivate::handleVersionCheck(
    const QString& message, domain::UpgradeStrategy strategy)
{
    if (strategy != domain::UpgradeStrategy::AtSignOut) {
        // One recurring message, the latest check's: several checks must not stack up per timeout.
        recurringMessage = message;
        QTimer::singleShot(firstUpdateDelayMs, this, [this, message] { showUpdateMessage(message); });
        updateNagTimer.start(updateNagIntervalMs());
        return;
    }
    if (sessionState && sessionState->isLoggedIn()) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection
            = connect(sessionState, &core::SessionState::loggedOut, this, [this, message, connection] {
                  disconnect(*connection);
                  showUpdateMessage(message);
              });
        return;
    }
    QTimer::singleShot(0, this, [this, message] { showUpdateMessage(message); });
}

VoiceOfGodInteractorImpl::VoiceOfGodInteractorImpl(core::MyUserInfo* myUserInfo,
    core::SessionState* sessionState, core::Router* router,
    const std::shared_ptr<domain::ServerGateway>& gateway,
    std::shared_ptr<core::MessageRuleManager> messageRuleManager)
    : d(std::make_unique<VoiceOfGodInteractorImplPrivate>())
{
    d->myUserInfo = myUserInfo;
    d->sessionState = sessionState;
    d->router = router;
    d->messageRuleManager = std::move(messageRuleManager);
    d->q = this;
    d->updateNagTimer.setSingleShot(false);
    connect(
        &d->updateNagTimer, &QTimer::timeout, d.get(), [this] { d->showUpdateMessage(d->recurringMessage); });

    using G = domain::ServerGateway;
    if (G* g = gateway.get()) {
        connect(g,
            qOverload<const QString&, const QString&, const std::optional<domain::ZezMessageContext>&>(
                &G::zezMessageReceived),
            d.get(),
            [this](const QString& message, const QString& header,
                const std::optional<domain::ZezMessageContext>& context) {
                if (context && d->messageRuleManager) {
                    if (!d->messageRuleManager->canShow(context->ruleId, context->maxCount))
                        return;
                    d->messageRuleManager->markShown(context->ruleId);
                }
                emit messageReceived(message, header);
            });
        connect(
            g, &G::zezMessageWithButtonsReceived, this, &VoiceOfGodInteractor::messageWithButtonsReceived);
        connect(g, &G::zezOpenUrlRequested, d.get(),
            [this](const QUrl& url, bool useSson, bool useDefaultBrowser) {
                const QUrl prepared = d->prepare(url, useSson);
                if (useDefaultBrowser)
                    d->openInBrowser(prepared);
                else
                    emit openUrlRequested(prepared);
            });
        connect(g, &G::zezOpenUrlInSliderRequested, d.get(),
            [this](const QUrl& url, bool useSson, const QSize& preferredSize) {
                emit openUrlInSliderRequested(d->prepare(url, useSson), preferredSize);
            });
        connect(g, &G::zezEmailVerificationRequired, d.get(),
            [this](const QUrl& url) { emit openUrlRequested(d->prepare(url, false)); });
        connect(g, &G::zezUpgradeSubscriptionNag, d.get(),
            [this](const QUrl& url, const QSize& preferredSize, domain::ZezBrowserType browserType) {
                const QUrl expanded = d->prepare(url, false);
                switch (browserType) {
                case domain::ZezBrowserType::Default:
                    emit upgradeSubscriptionNag(
                        expanded, preferredSize, !(d->sessionState && d->sessionState->isLoggedIn()));
                    break;
                case domain::ZezBrowserType::NewWindow:
                    emit upgradeSubscriptionNag(expanded, preferredSize, true);
                    break;
                case domain::ZezBrowserType::SystemBrowser:
                    d->openInBrowser(expanded);
                    break;
                }
            });
        connect(g, &G::zezVersionCheck, d.get(),
            [this](const QString& message, domain::UpgradeStrategy strategy) {
                d->handleVersionCheck(message, strategy);
            });
        connect(
            g, &G::zezOpenUrlInHiddenBrowser, this, &VoiceOfGodInteractor::openUrlInHiddenBrowserRequested);
    }
    if (sessionState) {
        connect(sessionState, &core::SessionState::loggedOut, this,
            [this](const QString& reason) { emit loggedOutmessageReceived(reason); });
        connect(sessionState, &core::SessionState::loggedOut, this,
            &VoiceOfGodInteractor::removeAllNotifications);
        connect(sessionState, &core::SessionState::connectionLost, this,
            &VoiceOfGodInteractor::removeAllNotifications);
    }
    if (router) {
        connect(router, &core::Router::changed, d.get(), [this] {
            if (d->updateNagTimer.isActive())
                d->updateNagTimer.start(d->updateNagIntervalMs());
        });
    }
}

VoiceOfGodInteractorImpl::~VoiceOfGodInteractorImpl() = default;

void VoiceOfGodInteractorImpl::openUrl(const QUrl& url, bool inApplication, bool useSson)
{
    const QUrl prepared = d->prepare(url, useSson);
    if (inApplication)
        emit openUrlRequested(prepared);
    else
        d->openInBrowser(prepared);
}

void VoiceOfGodInteractorImpl::setBrowserOpener(std::function<void(const QUrl&)> opener)
{
    d->browserOpener = std::move(opener);
}

void VoiceOfGodInteractorImpl::setUpdateMessageTimings(int firstDelayMs, int msPerIntervalSecond)
{
    d->firstUpdateDelayMs = firstDelayMs;
    d->msPerIntervalSecond = msPerIntervalSecond;
}

} // namespace brevont::data
