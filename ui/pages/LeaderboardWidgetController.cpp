#include "ui/pages/LeaderboardWidgetController.h"
#include "ui/pages/LeaderboardWidgetController_p.h"

#include "core/Core.h"
#include "core/session/SessionState.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/pages/DetachedPageWindow.h"
#include "ui/pages/PageServices.h"

namespace ui {
namespace {

const char* const kLeaderboardWindowTitle = QT_TRANSLATE_NOOP("General", "Leaderboard");

} // namespace

LeaderboardWidgetControllerPrivate::LeaderboardWidgetControllerPrivate(LeaderboardWidgetController* q)
    : q(q)
{
}

void LeaderboardWidgetControllerPrivate::applyWindowMode()
{
    auto* settings = pages::pageSettings();
    if (!settings)
        return;
    // The bar belongs to the main window's look.
    if (page)
        page->setTopBarVisible(!settings->multiWindowMode());
    // Both do nothing when the page is already where the mode puts it.
    if (settings->multiWindowMode())
        attachDetach->detach();
    else
        attachDetach->attach();
}

void LeaderboardWidgetControllerPrivate::onDetachedContainerCreated()
{
    auto* settings = pages::pageSettings();
    if (!settings)
        return;
    pages::DetachedPageWindow window;
    window.title = kLeaderboardWindowTitle;
    window.minimumSize = QSize(470, 600);
    window.defaultSize = QSize(600, 600);
    window.placement = diduda::WindowGeometryController::Cascade;
    window.save = [settings](const QByteArray& bytes) { settings->setLeaderboardPageWidgetGeometry(bytes); };
    window.savedGeometry = settings->leaderboardPageWidgetGeometry();
    pages::setUpDetachedPageWindow(attachDetach->container(), window, page, [this] {
        if (page)
            page->closePage();
    });
}

void LeaderboardWidgetControllerPrivate::retranslate()
{
    pages::retitleDetachedPageWindow(attachDetach->container(), kLeaderboardWindowTitle);
}

void LeaderboardWidgetControllerPrivate::onLoggedOut()
{
    if (attachDetach->isDetached() && attachDetach->container())
        attachDetach->container()->close();
}

LeaderboardWidgetController::LeaderboardWidgetController()
    : d(std::make_unique<LeaderboardWidgetControllerPrivate>(this))
{
    d->page = new widgets::LeaderboardWidget();
    d->attachDetach
        = new diduda::AttachDetachController<diduda::DefaultWindowContainer, void>(d->page.data(), d.get());
    QObject::connect(d->attachDetach, &diduda::BaseAttachDetachController::detachedContainerCreated, d.get(),
        [this] { d->onDetachedContainerCreated(); });
    QObject::connect(
        d->page, &widgets::LeaderboardWidget::languageChanged, d.get(), [this] { d->retranslate(); });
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

LeaderboardWidgetController::~LeaderboardWidgetController()
{
    delete d->page.data();
}

QWidget* LeaderboardWidgetController::widget() const
{
    return d->attachDetach->widget();
}

void LeaderboardWidgetController::activate()
{
    if (d->attachDetach->isDetached())
        pages::bringDetachedPageWindowToFront(d->attachDetach->container());
    if (d->page)
        d->page->load();
}

void LeaderboardWidgetController::deactivate()
{
    if (d->attachDetach->isAttached() && d->page)
        d->page->closePage();
}

void LeaderboardWidgetController::unloadPage()
{
    if (d->page)
        d->page->closePage();
}

} // namespace ui
