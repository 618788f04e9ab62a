/*
 * Creates the stand-alone leaderboard page and loads or closes it as views change. The base class
 * follows the window-mode setting and asks windowModeApplies() before it moves the page.
 */
#include "ui/pages/LeaderboardWidgetController.h"
#include "ui/pages/LeaderboardWidgetController_p.h"

namespace ui {
namespace {

const char* const kLeaderboardWindowTitle = QT_TRANSLATE_NOOP("General", "Leaderboard");

} // namespace

LeaderboardWidgetControllerPrivate::LeaderboardWidgetControllerPrivate(LeaderboardWidgetController* q)
    : q(q)
{
}

// Called before the page moves. With multi-window on, the bar is hidden first and detach()
// follows; with it off, the bar is shown and attach() follows. Returning true even for an
// unchanged mode is harmless, since both calls then do nothing.
bool LeaderboardWidgetControllerPrivate::windowModeApplies(bool multiWindow)
{
    // The bar belongs to the main window's look.
    if (page)
        page->setTopBarVisible(!multiWindow);
    return true;
}

bool LeaderboardWidgetControllerPrivate::describeWindow(pages::DetachedPageWindow& window)
{
    return describeRememberedWindow(window, QSize(470, 600), QSize(600, 600),
        &Settings::leaderboardPageWidgetGeometry, &Settings::setLeaderboardPageWidgetGeometry);
}

// The page is known to be alive here; the base class checks it before calling.
void LeaderboardWidgetControllerPrivate::onWindowClosed()
{
    page->closePage();
}

LeaderboardWidgetController::LeaderboardWidgetController()
    : d(std::make_unique<LeaderboardWidgetControllerPrivate>(this))
{
    d->keepPage(new widgets::LeaderboardWidget(), kLeaderboardWindowTitle);
    d->followLanguage();
}

// Deletes the page while d still exists. If the page is already gone, the pointer is null and
// nothing happens.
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
    d->bringDetachedToFront();
    if (d->page)
        d->page->load();
}

// A detached page stays loaded, because its window can remain visible beside the new view.
void LeaderboardWidgetController::deactivate()
{
    if (d->isAttachedPage())
        d->page->closePage();
}

void LeaderboardWidgetController::unloadPage()
{
    if (d->page)
        d->page->closePage();
}

} // namespace ui
