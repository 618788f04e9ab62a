/*
 * Owns the room browser page and switches it between an attached place and a window of its own.
 * Settings signals lead to applyWindowMode, and when detaching creates a container,
 * onDetachedContainerCreated gives it a title, sizes and geometry storage. Activating the page
 * reloads the featured web content, and deactivating it releases that content if the page is
 * attached. The page is held by a guarded pointer, so the calls that use it later check it first.
 */
#include "ui/pages/RoomBrowserWidgetController.h"
#include "ui/pages/RoomBrowserWidgetController_p.h"

#include "core/Core.h"
#include "core/session/SessionState.h"
#include "diduda/TabScrollerButton.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/helpers/Dpi.h"
#include "ui/pages/DetachedPageWindow.h"
#include "ui/pages/PageServices.h"

#include <QLineEdit>

namespace ui {
namespace {

// The macro just marks the text for translation, so the constant keeps the source text and can be
// passed on again after each language change.
const char* const kRoomBrowserWindowTitle = QT_TRANSLATE_NOOP("General", "Room Browser");

} // namespace

RoomBrowserWidgetControllerPrivate::RoomBrowserWidgetControllerPrivate(RoomBrowserWidgetController* q)
    : q(q)
{
}

RoomBrowserWidgetControllerPrivate::~RoomBrowserWidgetControllerPrivate()
{
    // Runs before the other members are destroyed and before the QObject base deletes its
    // remaining children.
    delete attachDetach;
}

// Runs when the settings name the current user and when the mode changes. Without settings the
// page stays where it is.
void RoomBrowserWidgetControllerPrivate::applyWindowMode()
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

void RoomBrowserWidgetControllerPrivate::onDetachedContainerCreated()
{
    auto* settings = pages::pageSettings();
    if (!settings)
        return;
    pages::DetachedPageWindow window;
    window.title = kRoomBrowserWindowTitle;
    window.minimumSize = QSize(866, 600);
    window.defaultSize = QSize(866, 600);
    window.placement = diduda::WindowGeometryController::Cascade;
    // The geometry travels as opaque bytes: this stores them in the settings, and the next line
    // reads back what was stored before.
    window.save = [settings](const QByteArray& bytes) { settings->setRoomBrowserWidgetGeometry(bytes); };
    window.savedGeometry = settings->roomBrowserWidgetGeometry();
    // The callback releases the web content but keeps the page itself, so activate() can load the
    // content again.
    pages::setUpDetachedPageWindow(attachDetach->container(), window, page, [this] {
        if (page)
            page->closeFeaturedContent();
    });
}

// The title belongs to the container and not to the page, so the page's languageChanged signal is
// passed on to here.
void RoomBrowserWidgetControllerPrivate::retranslate()
{
    pages::retitleDetachedPageWindow(attachDetach->container(), kRoomBrowserWindowTitle);
}

void RoomBrowserWidgetControllerPrivate::onLoggedOut()
{
    // An attached page has no window of its own to close; for it, logging out just clears the
    // search text.
    if (attachDetach->isDetached() && attachDetach->container())
        attachDetach->container()->close();
    if (page)
        page->clearSearch();
}

RoomBrowserWidgetController::RoomBrowserWidgetController()
    : d(std::make_unique<RoomBrowserWidgetControllerPrivate>(this))
{
    // Created without a parent, so the destructor of this class deletes it. It must exist before
    // the attach/detach controller, which takes it as an argument.
    d->page = new widgets::RoomBrowserWidget();
    d->attachDetach
        = new diduda::AttachDetachController<diduda::DefaultWindowContainer, void>(d->page.data(), d.get());
    // Connected before the settings signals below, so the first container they cause is not
    // missed. The private object is the context, which ends these connections when it is
    // destroyed.
    connect(d->attachDetach, &diduda::BaseAttachDetachController::detachedContainerCreated, d.get(),
        [this] { d->onDetachedContainerCreated(); });
    connect(d->page, &widgets::RoomBrowserWidget::languageChanged, d.get(), [this] { d->retranslate(); });
    // The window mode is not applied during construction; that waits for one of these two signals.
    if (auto* settings = pages::pageSettings()) {
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            [this] { d->applyWindowMode(); });
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d.get(),
            [this] { d->applyWindowMode(); });
    }
    if (auto* session = pages::pageSession()) {
        connect(session, &core::SessionState::loggedOut, d.get(), [this] { d->onLoggedOut(); });
    }
}

RoomBrowserWidgetController::~RoomBrowserWidgetController()
{
    // The body runs before d is destroyed, so the page goes first and the attach/detach controller
    // after it. If the page has already been deleted elsewhere, the pointer is null and the delete
    // does nothing.
    delete d->page.data();
}

QWidget* RoomBrowserWidgetController::widget() const
{
    return d->attachDetach->widget();
}

void RoomBrowserWidgetController::activate()
{
    if (d->attachDetach->isDetached())
        pages::bringDetachedPageWindowToFront(d->attachDetach->container());
    // Applies to both places: a detached window is brought to the front and its Featured page
    // reloaded too. In the other sections the reload does nothing.
    if (d->page)
        d->page->reloadFeatured();
}

void RoomBrowserWidgetController::deactivate()
{
    // A detached page keeps its web content, because its window does not depend on this page being
    // the active one.
    if (d->attachDetach->isAttached() && d->page)
        d->page->closeFeaturedContent();
}

void RoomBrowserWidgetController::search(const QString& text)
{
    if (d->page)
        d->page->searchFor(text);
}

void RoomBrowserWidgetController::showFeatured()
{
    if (d->page)
        d->page->selectSection(widgets::RoomBrowserWidget::Featured);
}

void RoomBrowserWidgetController::showAllRooms()
{
    if (d->page)
        d->page->selectSection(widgets::RoomBrowserWidget::AllRooms);
}

void RoomBrowserWidgetController::showMyRooms()
{
    if (d->page)
        d->page->selectSection(widgets::RoomBrowserWidget::MyRooms);
}

CoachPopupAnchor RoomBrowserWidgetController::allRoomsTabAnchor() const
{
    CoachPopupAnchor anchor;
    anchor.type = core::CoachPopupType::AllRoomsTab;
    if (d->page) {
        QWidget* tab = d->page->allRoomsTab();
        // The anchor lies at the middle of the tab, slightly above its bottom edge. At a scale of
        // 1, a tab of 120 by 40 gives x = 60 and y = 34. Without a page the anchor carries just
        // its type.
        anchor.widget = tab;
        anchor.x = tab->width() / 2;
        anchor.y = tab->height() - helpers::dpiScaledY(6);
    }
    return anchor;
}

CoachPopupAnchor RoomBrowserWidgetController::searchRoomsAnchor() const
{
    CoachPopupAnchor anchor;
    anchor.type = core::CoachPopupType::SearchRooms;
    if (d->page) {
        QWidget* box = d->page->searchBox();
        // Here the point lies just below the widget: at a scale of 1, the 220 by 30 search box
        // gives x = 110 and y = 32.
        anchor.widget = box;
        anchor.x = box->width() / 2;
        anchor.y = box->height() + helpers::dpiScaledY(2);
    }
    return anchor;
}

widgets::RoomBrowserWidget* RoomBrowserWidgetController::roomBrowserWidget() const
{
    return d->page;
}

} // namespace ui
