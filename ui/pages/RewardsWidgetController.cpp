#include "ui/pages/RewardsWidgetController.h"
#include "ui/pages/RewardsWidgetController_p.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/pages/DetachedPageWindow.h"
#include "ui/pages/PageServices.h"
#include "ui/pages/web/RewardsWebViewWidgetController.h"
#include "ui/widgets/web/PageView.h"

namespace ui {
namespace {

const char* const kRewardsWindowTitle = QT_TRANSLATE_NOOP("General", "Brevont Rewards");

} // namespace

RewardsWidgetControllerPrivate::RewardsWidgetControllerPrivate(RewardsWidgetController* owner)
    : owner(owner)
{
}

void RewardsWidgetControllerPrivate::applyWindowMode()
{
    auto* settings = pages::pageSettings();
    if (!settings)
        return;
    const bool mode = settings->multiWindowMode();
    if (mode == multiWindowMode)
        return;
    multiWindowMode = mode;
    if (page)
        page->setMultiWindowMode(mode);
    // Both do nothing when the page is already where the mode puts it.
    if (mode)
        attachDetach->detach();
    else
        attachDetach->attach();
}

void RewardsWidgetControllerPrivate::onDetachedContainerCreated()
{
    pages::DetachedPageWindow window;
    window.title = kRewardsWindowTitle;
    window.minimumSize = QSize(500, 600);
    window.defaultSize = QSize(800, 600);
    // Not remembered: every new rewards window starts centred at the default size.
    window.placement = diduda::WindowGeometryController::Centered;
    pages::setUpDetachedPageWindow(attachDetach->container(), window, page, [this] {
        if (page)
            page->closeWebViews();
    });
}

void RewardsWidgetControllerPrivate::onLoggedOut()
{
    if (multiWindowMode && attachDetach->isDetached() && attachDetach->container())
        attachDetach->container()->close();
}

RewardsWidgetController::RewardsWidgetController()
    : d(std::make_unique<RewardsWidgetControllerPrivate>(this))
{
    d->page = new widgets::RewardsWidget();
    d->attachDetach
        = new diduda::AttachDetachController<diduda::DefaultWindowContainer, void>(d->page.data(), d.get());
    QObject::connect(d->attachDetach, &diduda::BaseAttachDetachController::detachedContainerCreated, d.get(),
        [this] { d->onDetachedContainerCreated(); });
    if (auto* settings = pages::pageSettings()) {
        QObject::connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            [this] { d->applyWindowMode(); });
        QObject::connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d.get(),
            [this] { d->applyWindowMode(); });
    }
    if (auto* session = pages::pageSession()) {
        QObject::connect(session, &core::SessionState::loggedOut, d.get(), [this] { d->onLoggedOut(); });
    }
}

RewardsWidgetController::~RewardsWidgetController()
{
    d->onLoggedOut();
    delete d->page.data();
}

QWidget* RewardsWidgetController::widget() const
{
    return d->attachDetach->widget();
}

void RewardsWidgetController::activate()
{
    if (auto* settings = pages::pageSettings())
        settings->setPropsDashboardWasOpened(true);
    if (d->attachDetach->isDetached())
        pages::bringDetachedPageWindowToFront(d->attachDetach->container());
    if (!d->page)
        return;
    widgets::web::RewardsWebViewWidgetController* content = d->page->webViewController();
    content->closeWidgets();
    core::Router* router = pages::pageRouter();
    if (widgets::web::isWebView2RuntimeAvailable() && router && router->newRewardsEnabled())
        content->showWebApp();
    else
        content->showWebPage();
}

void RewardsWidgetController::deactivate()
{
    if (d->attachDetach->isAttached() && d->page)
        d->page->webViewController()->closeWidgets();
}

void RewardsWidgetController::unloadPage()
{
    if (d->page)
        d->page->webViewController()->closeWidgets();
}

} // namespace ui
