/*
 * Creates the room directory page and passes requests such as searches and tab changes on to it,
 * with no effect once the page is gone. Whether the page sits in the main window or in its own is
 * handled by the base of the private class. Featured's web content follows use: activate() reloads
 * it, while deactivate() and the closing of the window release it.
 */
#include "ui/rooms/browser/RoomBrowserWidgetController.h"
#include "ui/rooms/browser/RoomBrowserWidgetController_p.h"

#include "diduda/TabScrollerButton.h"
#include "ui/helpers/Dpi.h"

#include <QLineEdit>

namespace ui {
namespace {

// Only marked for translation here: the constant stays the untranslated source text, to be looked
// up in the context "General".
const char* const kRoomBrowserWindowTitle = QT_TRANSLATE_NOOP("General", "Room Browser");

} // namespace

RoomBrowserWidgetControllerPrivate::RoomBrowserWidgetControllerPrivate(RoomBrowserWidgetController* q)
    : q(q)
{
}

RoomBrowserWidgetControllerPrivate::~RoomBrowserWidgetControllerPrivate()
{
    delete attachDetach;
}

bool RoomBrowserWidgetControllerPrivate::describeWindow(pages::DetachedPageWindow& window)
{
    return describeRememberedWindow(window, QSize(866, 600), QSize(866, 600),
        &Settings::roomBrowserWidgetGeometry, &Settings::setRoomBrowserWidgetGeometry);
}

void RoomBrowserWidgetControllerPrivate::onWindowClosed()
{
    page->closeFeaturedContent();
}

void RoomBrowserWidgetControllerPrivate::onLoggedOut()
{
    closeDetachedWindow();
    if (page)
        page->clearSearch();
}

RoomBrowserWidgetController::RoomBrowserWidgetController()
    : d(std::make_unique<RoomBrowserWidgetControllerPrivate>(this))
{
    d->keepPage(new widgets::RoomBrowserWidget(), kRoomBrowserWindowTitle);
    d->followLanguage();
}

RoomBrowserWidgetController::~RoomBrowserWidgetController()
{
    // Runs before d is destroyed, so the page goes before attachDetach. Deleting a null page does
    // nothing.
    delete d->page.data();
}

QWidget* RoomBrowserWidgetController::widget() const
{
    return d->attachDetach->widget();
}

void RoomBrowserWidgetController::activate()
{
    d->bringDetachedToFront();
    if (d->page)
        d->page->reloadFeatured();
}

void RoomBrowserWidgetController::deactivate()
{
    // A detached window can stay in view when the main window switches, so its content is kept.
    if (d->isAttachedPage())
        d->page->closeFeaturedContent();
}

void RoomBrowserWidgetController::search(const QString& text)
{
    if (d->page)
        d->page->searchRooms(text);
}

void RoomBrowserWidgetController::showFeatured()
{
    if (d->page)
        d->page->showTab(widgets::RoomBrowserWidget::Featured);
}

void RoomBrowserWidgetController::showAllRooms()
{
    if (d->page)
        d->page->showTab(widgets::RoomBrowserWidget::AllRooms);
}

void RoomBrowserWidgetController::showMyRooms()
{
    if (d->page)
        d->page->showTab(widgets::RoomBrowserWidget::MyRooms);
}

CoachPopupAnchor RoomBrowserWidgetController::allRoomsTabAnchor() const
{
    CoachPopupAnchor anchor;
    anchor.type = core::CoachPopupType::AllRoomsTab;
    // Without a page only the type is filled in. Coordinates are the tab's own: a tab of 120 by 40
    // at unscaled DPI gives (60, 34), just inside its lower edge.
    if (d->page) {
        QWidget* tab = d->page->allRoomsTab();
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
        anchor.widget = box;
        anchor.x = box->width() / 2;
        // Just outside the box: a height of 30 gives 32 unscaled.
        anchor.y = box->height() + helpers::dpiScaledY(2);
    }
    return anchor;
}

widgets::RoomBrowserWidget* RoomBrowserWidgetController::roomBrowserWidget() const
{
    return d->page;
}

} // namespace ui
