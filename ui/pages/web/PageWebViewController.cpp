/*
 * Runs one web page inside a reusable holder widget: container() makes the holder, load() puts a
 * view into it, and closeWidget() removes the view but leaves the holder. Plain loads, server
 * refreshes and the retry after the own user's values change all pass through loadAddress, which
 * does nothing until the holder exists. With the bridged option, a WebView is also wired to a
 * bridge and a notifier that outlive the single views. Requests arriving through the notifier are
 * checked against the address being shown before they act.
 */
#include "ui/pages/web/PageWebViewController.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/rooms/Id.h"
#include "core/rooms/Manager.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebEventsListener.h"
#include "core/web/js/BrevontWebBridge.h"
#include "core/web/js/Notifiers.h"
#include "domain/UrlProcessor.h"
#include "ui/web/WebView.h"
#include "ui/widgets/WebViewLayeredWidget.h"
#include "ui/widgets/web/PageView.h"

#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QWidget>

namespace ui::widgets::web {
namespace {

// Takes the getter as a member pointer, so the case of a missing core or router is handled once,
// with an empty URL as the result.
QUrl routerAddress(QUrl (core::Router::*getter)() const)
{
    core::Core* locator = core::Core::instance();
    core::Router* router = locator ? locator->router() : nullptr;
    return router ? (router->*getter)() : QUrl();
}

// The page's address source: the configuration is read again at every reload.
class ConfiguredPageUrl : public IUrl
{
public:
    explicit ConfiguredPageUrl(std::function<QUrl()> address)
        : address_(std::move(address))
    {
    }
    QUrl url() const override { return address_(); }

private:
    std::function<QUrl()> address_;
};

// Join source of a room joined from the home page.
constexpr int homePageJoinSource = 37;

} // namespace

QUrl HomeUrl::url() const
{
    return routerAddress(&core::Router::homeDashboardUrl);
}

QUrl LeaderboardUrl::url() const
{
    return routerAddress(&core::Router::leaderboardUrl);
}

QUrl RewardsUrl::url() const
{
    return routerAddress(&core::Router::propsRewardsUrl);
}

PageWebViewController::PageWebViewController(std::function<QUrl()> address, QString viewName, QObject* parent)
    : PageWebViewController(std::move(address), std::move(viewName), PageWebViewOptions(), parent)
{
}

PageWebViewController::PageWebViewController(
    std::function<QUrl()> address, QString viewName, const PageWebViewOptions& options, QObject* parent)
    : QObject(parent)
    , address_(std::move(address))
    , viewName_(std::move(viewName))
    , options_(options)
{
    // Made once per controller and reused by each new view. Without this option bridge_ stays
    // null, which makes connectBridgedView() return early.
    if (options_.bridged) {
        notifier_ = QSharedPointer<core::web::js::BrevontWebBridgeNotifier>::create();
        bridge_ = new core::web::js::BrevontWebBridge(notifier_, this);
    }
    core::Core* locator = core::Core::instance();
    core::web::WebEventsListener* events = locator ? locator->webEventsListener() : nullptr;
    // The default of -1 means no subscription at all.
    if (events && options_.refreshPageType >= 0) {
        connect(events, &core::web::WebEventsListener::refreshPage, this,
            [this](core::web::WebEventsListener::PageType type, const QString& url) {
                // A refresh does not open a page that is closed. An event with an empty address
                // loads the configured one, just as load() does; any other address is loaded as
                // given.
                if (view_ && int(type) == options_.refreshPageType)
                    loadAddress(QUrl(url, QUrl::TolerantMode));
            });
    }
}

PageWebViewController::~PageWebViewController() = default;

QWidget* PageWebViewController::container(QWidget* host)
{
    // The host is updated on every call, while the holder keeps the parent from the call that made
    // it. The latest host later becomes the parent for links opened over the page.
    host_ = host;
    if (!container_) {
        container_ = new QWidget(host);
        auto* layout = new QHBoxLayout(container_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    return container_;
}

void PageWebViewController::load()
{
    loadAddress(QUrl());
}

void PageWebViewController::loadAddress(const QUrl& explicitAddress)
{
    if (!container_)
        return;
    const QUrl address = explicitAddress.isEmpty() ? address_() : explicitAddress;
    // An explicit address is loaded as it is; the configured one alone can be held back. A view
    // that is already open stays unchanged during the wait.
    if (explicitAddress.isEmpty() && brevont::domain::awaitsOwnUser(address)) {
        waitForOwnUser();
        return;
    }
    // Ends a pending wait: a change signal that is already queued finds the flag false and starts
    // no second load.
    waitingForOwnUser_ = false;
    // An open view is reused, so the connections and the bridge below are set up once per view.
    if (!view_) {
        PageView* view = createPageView(container_, viewName_, options_.mode);
        if (!view)
            return;
        view_ = view;
        connect(view, &PageView::loadComplete, this, [this, view] {
            // A closed view lives on until its deferred deletion, and this comparison drops a late
            // signal from it.
            if (view_ == view)
                emit loadComplete();
        });
        container_->layout()->addWidget(view);
        // Must come before the address is set, so that the bridge and the start-up script are in
        // place when the page begins to load.
        connectBridgedView();
    }
    auto* web = qobject_cast<WebView*>(view_.data());
    // A WebView gets an address source instead of a fixed address, so its own reloads ask for the
    // configured address again. Explicit addresses and other kinds of view get a plain load.
    if (web && explicitAddress.isEmpty())
        web->setUrlSource(options_.urlSource ? options_.urlSource() : std::make_shared<ConfiguredPageUrl>(address_));
    else
        view_->load(address);
    view_->show();
}

void PageWebViewController::connectBridgedView()
{
    // createPageView may return a view that is not a WebView; such a page runs without the bridge.
    auto* web = qobject_cast<WebView*>(view_.data());
    if (!web || !bridge_)
        return;
    web->setBridgeObject(bridge_, QStringLiteral("QtBridge"));
    QVector<QPair<QString, QString>> startScripts { { QStringLiteral("QtBridge"), QStringLiteral("QtBridge.pageLoadComplete();") } };
    if (options_.setsClientGlobals)
        startScripts.append({ QStringLiteral("QtCommon"), QStringLiteral("setClientGlobalParams();") });
    web->addUserScript(startScripts, QStringLiteral("kvqtscript.js"));
    // Every connection ends with the view; the next view connects anew.
    connect(web, &WebView::linkClicked, web, [this, web](const QUrl& url) {
        // Only the service's own pages may take the bridged view; anything else opens outside.
        if (core::Core::instance() && core::Core::instance()->router()
            && core::Core::instance()->router()->isServiceUrl(url))
            web->load(url);
        else
            QDesktopServices::openUrl(url);
    });
    using N = core::web::js::BrevontWebBridgeNotifier;
    connect(notifier_.data(), &N::openHyperlinkRequested, web,
        [this](const QString& hyperlink, core::globals::Sson sson, core::globals::Browser browser) {
            openPageLink(hyperlink, int(sson), int(browser));
        });
    connect(notifier_.data(), &N::refreshRequested, web, [this, web] {
        if (pageIsTrusted())
            web->reload();
    });
    // Without the option no connection is made, so the same request from another page has no
    // effect. The same goes for the conversation request below.
    if (options_.joinsRooms) {
        connect(notifier_.data(), &N::joinRoomRequested, web, [this](int tableId) {
            core::Core* locator = core::Core::instance();
            if (!pageIsTrusted() || !locator || !locator->roomManager())
                return;
            locator->roomManager()->joinRoom(core::rooms::Id::fromTableId(tableId), homePageJoinSource);
        });
    }
    if (options_.opensConversations) {
        connect(notifier_.data(), &N::showIMChatLogRequested, web, [this](int uid) {
            if (pageIsTrusted() && core::events::Bus::isInitialized())
                core::events::Bus::send(new core::events::OpenIm(uid, QString()));
        });
    }
}

bool PageWebViewController::pageIsTrusted() const
{
    auto* web = qobject_cast<WebView*>(view_.data());
    // Looks at the address the view shows at the moment of the request, not the configured one,
    // because the view can have moved on since it was loaded.
    const QUrl page = web ? web->url() : QUrl();
    if (isTrustedWebOrigin(page))
        return true;
    // The query is left out of the log because it may carry values of the user, such as the login
    // key.
    qWarning().noquote() << "Page request from an untrusted page ignored:" << page.adjusted(QUrl::RemoveQuery).toString();
    return false;
}

void PageWebViewController::openPageLink(const QString& hyperlink, int sson, int browser)
{
    auto* web = qobject_cast<WebView*>(view_.data());
    if (!web || !pageIsTrusted())
        return;
    // Relative links are resolved against the page being shown: on a page at /rooms/list, the link
    // "top" becomes /rooms/top.
    QUrl url = web->url().resolved(QUrl(hyperlink, QUrl::TolerantMode));
    core::Core* locator = core::Core::instance();
    // The key goes into the link as resolved, and only for the service's own hosts.
    if (sson == int(core::globals::Sson::WithSson) && locator && locator->myUserInfo())
        url = locator->myUserInfo()->urlWithLoginKey(url);
    // An external link goes to the system browser. Any other opens in a layered widget over the
    // latest host, or over the holder if that host is gone.
    if (browser == int(core::globals::Browser::External))
        QDesktopServices::openUrl(url);
    else
        WebViewLayeredWidget::open(url, host_ ? host_.data() : container_.data(), QStringLiteral("RoomWebViewWidget"));
}

void PageWebViewController::waitForOwnUser()
{
    core::Core* locator = core::Core::instance();
    core::MyUserInfo* me = locator ? locator->myUserInfo() : nullptr;
    // Without a user object no signal could end the wait, so the page stays unloaded until load()
    // is called again.
    if (!me)
        return;
    waitingForOwnUser_ = true;
    // Repeated loads during a wait would otherwise pile up connections, and each change would then
    // start several loads. If the values are still incomplete after a change, load() comes back
    // here and waits anew.
    disconnect(ownUserWait_);
    // Queued: the URL processor takes the new values from the same signal, and must have them first.
    ownUserWait_ = connect(
        me, &core::MyUserInfo::changed, this,
        [this] {
            if (waitingForOwnUser_)
                load();
        },
        Qt::QueuedConnection);
}

void PageWebViewController::closeWidget()
{
    waitingForOwnUser_ = false;
    if (!view_)
        return;
    PageView* view = view_;
    // Cleared before close(), so handlers that run while the view closes already see no current
    // view.
    view_ = nullptr;
    view->close();
    view->hide();
    if (container_)
        container_->layout()->removeWidget(view);
    // Deferred, so that calls still running inside the view can finish.
    view->deleteLater();
}

PageView* PageWebViewController::view() const
{
    return view_;
}

core::web::js::BrevontWebBridge* PageWebViewController::bridge() const
{
    return bridge_;
}

core::web::js::BrevontWebBridgeNotifier* PageWebViewController::notifier() const
{
    return notifier_.data();
}

namespace {

PageWebViewOptions homePageOptions()
{
    PageWebViewOptions o;
    o.mode = 1;
    o.refreshPageType = core::web::WebEventsListener::Home;
    o.bridged = true;
    o.joinsRooms = true;
    // Has to name the same page as the address function given to the constructor: loadAddress
    // tests that function's result for missing user values, but hands this source to the view.
    o.urlSource = [] { return std::make_shared<HomeUrl>(); };
    return o;
}

PageWebViewOptions leaderboardPageOptions()
{
    PageWebViewOptions o;
    o.mode = 1;
    o.refreshPageType = core::web::WebEventsListener::Leaderboard;
    o.bridged = true;
    // The leaderboard can open conversations but leaves joinsRooms off; the home page has it the
    // other way round.
    o.opensConversations = true;
    o.urlSource = [] { return std::make_shared<LeaderboardUrl>(); };
    return o;
}

} // namespace

// Adds no behaviour of its own; the address, the name and the options make the difference.
HomeWebViewWidgetController::HomeWebViewWidgetController(QObject* parent)
    : PageWebViewController([] { return routerAddress(&core::Router::homeDashboardUrl); }, QStringLiteral("Home"),
        homePageOptions(), parent)
{
}

LeaderboardWebViewWidgetController::LeaderboardWebViewWidgetController(QObject* parent)
    : PageWebViewController([] { return routerAddress(&core::Router::leaderboardUrl); },
        QStringLiteral("Leader board"), leaderboardPageOptions(), parent)
{
}

} // namespace ui::widgets::web
