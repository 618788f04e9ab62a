#include "ui/pages/web/RewardsWebViewWidgetController.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "ui/widgets/web/PageView.h"

#include <QDebug>
#include <QHBoxLayout>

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

} // namespace

RewardsWebViewWidgetController::RewardsWebViewWidgetController(QObject* owner)
    : QObject(owner)
{
}

RewardsWebViewWidgetController::~RewardsWebViewWidgetController() = default;

QWidget* RewardsWebViewWidgetController::widget(QWidget* parent)
{
    if (!container_) {
        container_ = new QWidget(parent);
        auto* layout = new QHBoxLayout(container_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    return container_;
}

void RewardsWebViewWidgetController::closeWidgets()
{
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

void RewardsWebViewWidgetController::showWebPage()
{
    if (view_ || !container_ || !rewardsOwnInfoLoaded())
        return;
    core::Router* router = core::Core::instance()->router();
    PageView* view = createPageView(container_, QStringLiteral("Rewards web view"));
    if (!view)
        return;
    view_ = view;
    container_->layout()->addWidget(view);
    view->load(router ? router->propsRewardsUrl() : QUrl());
    view->show();
}

void RewardsWebViewWidgetController::showWebApp()
{
    qWarning() << "No rewards web application on this platform";
}

PageView* RewardsWebViewWidgetController::webView() const
{
    return view_;
}

} // namespace ui::widgets::web
