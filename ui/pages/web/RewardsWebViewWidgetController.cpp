/*
 * Shows the rewards page in one of two forms inside a holder widget: a Flutter application if the
 * WebView2 runtime is present and the router enables the new rewards, otherwise a web page. load()
 * closes the open form and chooses again, so the form can change from one load to the next.
 * container() has to be called first, and an existing own user must have finished loading;
 * otherwise neither form opens. Server refreshes are followed while the web page form is open.
 */
#include "ui/pages/web/RewardsWebViewWidgetController.h"

#include "ui/pages/web/PageWebViewController.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebEventsListener.h"
#include "core/web/js/BrevontWebBridge.h"
#include "ui/web/FlutterWidget.h"
#include "ui/web/WebView.h"
#include "ui/widgets/web/PageView.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QVariantMap>

namespace ui::widgets::web {
namespace {

// The page carries the user's login key and nickname, so it waits for the own information.
bool rewardsOwnInfoLoaded()
{
    core::Core* locator = core::Core::instance();
    if (!locator)
        return false;
    // Without an own-user object (partial start-up) there is nothing to wait for.
    return !locator->myUserInfo() || locator->myUserInfo()->isLoaded();
}

core::Router* rewardsRouter()
{
    core::Core* locator = core::Core::instance();
    return locator ? locator->router() : nullptr;
}

} // namespace

RewardsWebViewWidgetController::RewardsWebViewWidgetController(QObject* owner)
    : QObject(owner)
{
    core::Core* locator = core::Core::instance();
    if (core::web::WebEventsListener* events = locator ? locator->webEventsListener() : nullptr) {
        // Because load() chooses the form anew, a refresh can also replace the web page with the
        // application.
        connect(events, &core::web::WebEventsListener::refreshPage, this,
            [this](core::web::WebEventsListener::PageType type, const QString&) {
                // Only the web page form follows the server; the event's address is not used.
                if (view_ && type == core::web::WebEventsListener::PropsRewards)
                    load();
            });
    }
}

RewardsWebViewWidgetController::~RewardsWebViewWidgetController() = default;

QWidget* RewardsWebViewWidgetController::container(QWidget* host)
{
    host_ = host;
    // The first host becomes the holder's parent; later calls return the same holder and update
    // host_.
    if (!container_) {
        container_ = new QWidget(host);
        auto* layout = new QHBoxLayout(container_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    return container_;
}

void RewardsWebViewWidgetController::load()
{
    // Must come first: showWebPage() and showWebApp() return at once while their own form is still
    // open.
    closeWidgets();
    open();
}

void RewardsWebViewWidgetController::open()
{
    core::Router* router = rewardsRouter();
    // If either condition fails, or there is no router, the web page is the fallback.
    if (isWebView2RuntimeAvailable() && router && router->newRewardsEnabled())
        showWebApp();
    else
        showWebPage();
}

void RewardsWebViewWidgetController::closeWidgets()
{
    if (view_) {
        PageView* view = view_;
        // The member is cleared before closing, so code that runs during close() finds no open
        // view. The application form below is handled the same way.
        view_ = nullptr;
        view->close();
        view->hide();
        if (container_)
            container_->layout()->removeWidget(view);
        view->deleteLater();
    }
    if (webApp_) {
        FlutterWidgetController* webApp = webApp_;
        webApp_ = nullptr;
        // The widget and its controller are deleted separately, and the widget may already be
        // gone. It needs no removeWidget(), since a Qt layout drops a deleted widget by itself.
        if (webAppWidget_) {
            webAppWidget_->close();
            webAppWidget_->deleteLater();
        }
        webApp->deleteLater();
    }
}

void RewardsWebViewWidgetController::showWebPage()
{
    if (view_ || !container_ || !rewardsOwnInfoLoaded())
        return;
    PageView* view = createPageView(container_, QStringLiteral(" Rewards"), 1);
    if (!view)
        return;
    view_ = view;
    container_->layout()->addWidget(view);
    // The bridge is a child of the view and ends with it, so each new web page gets its own.
    if (auto* web = qobject_cast<WebView*>(view)) {
        // Without a notifier every page call becomes an application event.
        web->setBridgeObject(new core::web::js::BrevontWebBridge(web), QStringLiteral("QtBridge"));
        web->addUserScript(
            { { QStringLiteral("QtBridge"), QStringLiteral("QtBridge.pageLoadComplete();") } }, QStringLiteral("kvqtscript.js"));
        connect(web, &WebView::linkClicked, web, [web](const QUrl& url) {
            // Only the service's own pages may take the bridged view; anything else opens outside.
            if (rewardsRouter() && rewardsRouter()->isServiceUrl(url))
                web->load(url);
            else
                QDesktopServices::openUrl(url);
        });
        // Set last, after the bridge, the script and the link handler, so that the first page load
        // already has them.
        web->setUrlSource(std::make_shared<RewardsUrl>());
    } else {
        // A view of another kind gets the address as it is now, without a source that could be
        // asked again.
        view->load(RewardsUrl().url());
    }
    view->show();
}

void RewardsWebViewWidgetController::showWebApp()
{
    if (webApp_ || !container_ || !rewardsOwnInfoLoaded())
        return;
    webApp_ = new FlutterWidgetController(RewardsPage, container_);
    FlutterWidgetBase* widget = webApp_->widget(container_);
    webAppWidget_ = widget;
    container_->layout()->addWidget(widget);
    // Read once, when the form opens.
    core::Core* locator = core::Core::instance();
    // Without a user object the event carries an empty key and the id 0; without a router the
    // service address is empty.
    const core::MyUserInfo* me = locator ? locator->myUserInfo() : nullptr;
    const QVariantMap event { { QStringLiteral("login_key"), me ? me->loginKey() : QString() },
        { QStringLiteral("user_id"), me ? me->uid() : 0 },
        { QStringLiteral("web_service_url"), rewardsRouter() ? rewardsRouter()->websvcUrl().toString() : QString() } };
    // The slot holds a guarded pointer of its own because closeWidgets() clears webApp_ while the
    // controller and its widget still wait for deletion.
    QPointer<FlutterWidgetController> webApp = webApp_;
    // The event is held back until the application reports that it is shown. It is captured by
    // value, so a repeated signal sends the same values again, even if the user's data has changed
    // since.
    connect(webApp_, &FlutterWidgetController::shown, widget, [webApp, event] {
        if (webApp)
            webApp->sendEvent(event);
    });
}

// Null while the application form is open or nothing is shown.
PageView* RewardsWebViewWidgetController::webView() const
{
    return view_;
}

FlutterWidgetController* RewardsWebViewWidgetController::webAppController() const
{
    return webApp_;
}

} // namespace ui::widgets::web
