/*
 * Creates the home page and turns view changes into loads and unloads of its current tab, while
 * the base class moves the page between main window and own window.
 */
#include "ui/pages/HomeWidgetController.h"
#include "ui/pages/HomeWidgetController_p.h"

namespace ui {
namespace {

const char* const kHomeWindowTitle = QT_TRANSLATE_NOOP("General", "Home");

} // namespace

HomeWidgetControllerPrivate::HomeWidgetControllerPrivate(HomeWidgetController* q)
    : q(q)
{
}

// The window is at least 470 by 600 and starts at 600 by 600. Without settings this returns false
// and the window set-up is skipped.
bool HomeWidgetControllerPrivate::describeWindow(pages::DetachedPageWindow& window)
{
    return describeRememberedWindow(window, QSize(470, 600), QSize(600, 600),
        &Settings::homePageWidgetGeometry, &Settings::setHomePageWidgetGeometry);
}

// The base class calls this only while the page is alive, so no null check is needed.
void HomeWidgetControllerPrivate::onWindowClosed()
{
    page->closeCurrentPage();
}

HomeWidgetController::HomeWidgetController()
    : d(std::make_unique<HomeWidgetControllerPrivate>(this))
{
    d->keepPage(new HomeWidget(), kHomeWindowTitle);
    // Must follow keepPage(), which sets the page this connects to.
    d->followLanguage();
}

// The page pointer turns null if the page was deleted elsewhere, and deleting null does nothing.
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
    d->bringDetachedToFront();
    if (d->page)
        d->page->showTab(d->page->currentTab());
}

void HomeWidgetController::deactivate()
{
    if (d->isAttachedPage())
        d->page->closeCurrentPage();
}

void HomeWidgetController::unloadPage()
{
    if (d->page)
        d->page->closeCurrentPage();
}

} // namespace ui
