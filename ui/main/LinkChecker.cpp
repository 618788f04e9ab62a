#include "ui/main/LinkChecker.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "domain/UrlChecker.h"
#include "domain/deeplinks/DeepLinkUtils.h"
#include "ui/url/UrlOpener.h"
#include "ui/zez/MessageBoxes.h"

#include <QDebug>
#include <QWidget>

namespace ui {

namespace {

const char* const linkCheckerLog = "openUrlInBrowserWithLinkChecker";

// Every link here is other people's text: the program's own links run only what such text may run.
constexpr auto kFromText = brevont::domain::LinkOrigin::OthersText;

} // namespace

void openUrlWithoutConfirmation(const QUrl& url)
{
    qDebug() << linkCheckerLog << "openUrlWithoutConfirmation";
    url::openUrl(url, kFromText);
}

void openUrlWithConfirmation(const QUrl& url, QWidget* parent)
{
    qDebug() << linkCheckerLog << "openUrlWithConfirmation";
    auto* answer = zez::showLeavingConfirmation(parent);
    QObject* context = parent ? static_cast<QObject*>(parent) : answer;
    answer->subscribe(context, [url](duzi::base::Reply<zez::ShowUrlsAction>* reply) {
        if (reply->hasValue() && reply->value() == zez::ShowUrlsAction::VisitWebsite)
            url::openUrl(url, kFromText);
    });
}

void doNotOpenUrl(QWidget* parent)
{
    qDebug() << linkCheckerLog << "doNotOpenUrl";
    zez::showUnsafeLinkWarning(parent);
}

void openUrlInBrowserWithLinkChecker(const QUrl& url, QWidget* parent)
{
    auto* core = core::Core::instance();
    core::Router* router = core ? core->router() : nullptr;
    if (!router)
        return;
    if (!router->urlReputationServiceClientCheckEnabled()) {
        // The service's link-check page judges the link; own links stay with the client.
        url::openUrl(router->linkCheckUrl(url), kFromText);
        return;
    }
    const auto deepLinks = core->deepLinkUtils();
    if (deepLinks && deepLinks->isDeepLink(url)) {
        qDebug() << linkCheckerLog << "is valid deeplink";
        openUrlWithoutConfirmation(url);
        return;
    }
    const auto checker = core->urlChecker();
    if (!checker) {
        // No verdict to be had: the user decides, as after a failed check.
        openUrlWithConfirmation(url, parent);
        return;
    }
    auto* verdict = checker->check(url);
    // With the parent as context, its handler is dropped when the parent goes first.
    QObject* context = parent ? static_cast<QObject*>(parent) : verdict;
    verdict->subscribe(context, [url, parent](duzi::base::Reply<brevont::domain::UrlReputation>* reply) {
        const auto reputation = reply->hasValue() ? reply->value() : brevont::domain::UrlReputation::Warning;
        switch (reputation) {
        case brevont::domain::UrlReputation::Valid:
            openUrlWithoutConfirmation(url);
            break;
        case brevont::domain::UrlReputation::Warning:
            openUrlWithConfirmation(url, parent);
            break;
        default:
            doNotOpenUrl(parent);
            break;
        }
    });
}

} // namespace ui
