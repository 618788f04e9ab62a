#include "ui/pages/web/PageWebViewController.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/UrlProcessor.h"
#include "ui/widgets/web/PageView.h"

#include <QHBoxLayout>
#include <QWidget>

namespace ui::widgets::web {
namespace {

QUrl routerAddress(QUrl (core::Router::*getter)() const)
{
    core::Core* locator = core::Core::instance();
    core::Router* router = locator ? locator->router() : nullptr;
    return router ? (router->*getter)() : QUrl();
}

} // namespace

PageWebViewController::PageWebViewController(std::function<QUrl()> address, QString viewName, QObject* parent)
    : QObject(parent)
    , address_(std::move(address))
    , viewName_(std::move(viewName))
{
}

PageWebViewController::~PageWebViewController() = default;

QWidget* PageWebViewController::containerWidget(QWidget* parent)
{
    if (!container_) {
        container_ = new QWidget(parent);
        auto* layout = new QHBoxLayout(container_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    return container_;
}

void PageWebViewController::load()
{
    closeWidget();
    if (!container_)
        return;
    const QUrl address = address_();
    if (brevont::domain::awaitsOwnUser(address)) {
        waitForOwnUser();
        return;
    }
    PageView* view = createPageView(container_, viewName_);
    if (!view)
        return;
    view_ = view;
    connect(view, &PageView::loadComplete, this, [this, view] {
        if (view_ == view)
            emit loadComplete();
    });
    container_->layout()->addWidget(view);
    view->load(address);
    view->show();
}

void PageWebViewController::waitForOwnUser()
{
    core::Core* locator = core::Core::instance();
    core::MyUserInfo* me = locator ? locator->myUserInfo() : nullptr;
    if (!me)
        return;
    waitingForOwnUser_ = true;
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
    view_ = nullptr;
    view->close();
    view->hide();
    if (container_)
        container_->layout()->removeWidget(view);
    view->deleteLater();
}

PageView* PageWebViewController::view() const
{
    return view_;
}

HomeWebViewWidgetController::HomeWebViewWidgetController(QObject* parent)
    : PageWebViewController([] { return routerAddress(&core::Router::homeDashboardUrl); },
        QStringLiteral("Home dashboard web view"), parent)
{
}

LeaderboardWebViewWidgetController::LeaderboardWebViewWidgetController(QObject* parent)
    : PageWebViewController([] { return routerAddress(&core::Router::leaderboardUrl); },
        QStringLiteral("Leaderboard web view"), parent)
{
}

} // namespace ui::widgets::web
