#include "ui/pages/HomeWidgetController.h"
#include "ui/pages/HomeWidgetController_p.h"

#include "core/Core.h"
#include "core/session/SessionState.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/pages/DetachedPageWindow.h"
#include "ui/pages/PageServices.h"

namespace ui {
namespace {

const char* const kHomeWindowTitle = QT_TRANSLATE_NOOP("General", "Home");

} // namespace

HomeWidgetControllerPrivate::HomeWidgetControllerPrivate(HomeWidgetController* q)
    : q(q)
{
}

void HomeWidgetControllerPrivate::applyWindowMode()
{
    auto* settings = pages::pageSettings();
    if (!settings)
        return;
    // Both do nothing when the page is already where the mode puts it.
    if (settings->multiWindowMode())
        attachDetach->detach();
    else
        attachDetach->attach();
}

void HomeWidgetControllerPrivate::onDetachedContainerCreated()
{
    auto* settings = pages::pageSettings();
    if (!settings)
        return;
    pages::DetachedPageWindow window;
    window.title = kHomeWindowTitle;
    window.minimumSize = QSize(470, 600);
    window.defaultSize = QSize(600, 600);
    window.placement = diduda::WindowGeometryController::Cascade;
    window.save = [settings](const QByteArray& bytes) { settings->setHomePageWidgetGeometry(bytes); };
    window.savedGeometry = settings->homePageWidgetGeometry();
    pages::setUpDetachedPageWindow(attachDetach->container(), window, page, [this] {
        if (page)
            page->closeCurrentPage();
    });
}

void HomeWidgetControllerPrivate::retranslate()
{
    pages::retitleDetachedPageWindow(attachDetach->container(), kHomeWindowTitle);
}

void HomeWidgetControllerPrivate::onLoggedOut()
{
    if (attachDetach->isDetached() && attachDetach->container())
        attachDetach->container()->close();
}

HomeWidgetController::HomeWidgetController()
    : d(std::make_unique<HomeWidgetControllerPrivate>(this))
{
    d->page = new HomeWidget();
    d->attachDetach
        = new diduda::AttachDetachController<diduda::DefaultWindowContainer, void>(d->page.data(), d.get());
    QObject::connect(d->attachDetach, &diduda::BaseAttachDetachController::detachedContainerCreated, d.get(),
        [this] { d->onDetachedContainerCreated(); });
    QObject::connect(d->page, &HomeWidget::languageChanged, d.get(), [this] { d->retranslate(); });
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

HomeWidgetController::~HomeWidgetController()
{
    delete d->page.data();
}

QWidget* HomeWidgetController::widget() const
{
    return d->attachDetach->widget();
}

void HomeWidgetController::activate()
{
    if (d->attachDetach->isDetached())
        pages::bringDetachedPageWindowToFront(d->attachDetach->container());
    if (d->page)
        d->page->showTab(d->page->currentTab());
}

void HomeWidgetController::deactivate()
{
    if (d->attachDetach->isAttached() && d->page)
        d->page->closeCurrentPage();
}

void HomeWidgetController::unloadPage()
{
    if (d->page)
        d->page->closeCurrentPage();
}

} // namespace ui
