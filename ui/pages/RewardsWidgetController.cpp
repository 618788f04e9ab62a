/*
 * Creates the rewards page, loads its content when the view becomes current and releases it when
 * an attached page is left. Unlike the home and leaderboard controllers, it remembers the window
 * mode and acts only when that changes.
 */
#include "ui/pages/RewardsWidgetController.h"
#include "ui/pages/RewardsWidgetController_p.h"

#include "core/router/Router.h"
#include "ui/pages/web/RewardsWebViewWidgetController.h"
#include "ui/widgets/web/PageView.h"

namespace ui {
namespace {

const char* const kRewardsWindowTitle = QT_TRANSLATE_NOOP("General", "Brevont Rewards");

} // namespace

RewardsWidgetControllerPrivate::RewardsWidgetControllerPrivate(RewardsWidgetController* q)
    : q(q)
{
}

// The mode starts as false, so a first report of "off" returns false and the page stays put. A
// report of "on" is stored, hides the bar and returns true, after which the base class detaches
// the page.
bool RewardsWidgetControllerPrivate::windowModeApplies(bool multiWindow)
{
    if (multiWindow == multiWindowMode)
        return false;
    multiWindowMode = multiWindow;
    if (page)
        page->setMultiWindowMode(multiWindow);
    return true;
}

bool RewardsWidgetControllerPrivate::describeWindow(pages::DetachedPageWindow& window)
{
    window.minimumSize = QSize(500, 600);
    window.defaultSize = QSize(800, 600);
    // Not remembered: every new rewards window starts centred at the default size.
    window.placement = diduda::WindowGeometryController::Centered;
    return true;
}

void RewardsWidgetControllerPrivate::onWindowClosed()
{
    page->closeWebViews();
}

// Outside multi-window mode there is no window to close; the page's own connection releases the
// content.
void RewardsWidgetControllerPrivate::onLoggedOut()
{
    if (multiWindowMode)
        closeDetachedWindow();
}

RewardsWidgetController::RewardsWidgetController()
    : d(std::make_unique<RewardsWidgetControllerPrivate>(this))
{
    // There is no followLanguage() call: RewardsWidget has no languageChanged signal for it to
    // connect to.
    d->keepPage(new widgets::RewardsWidget(), kRewardsWindowTitle);
}

RewardsWidgetController::~RewardsWidgetController()
{
    // Closes a detached window while the page still exists, so that onWindowClosed() can still
    // release the content.
    d->onLoggedOut();
    delete d->page.data();
}

QWidget* RewardsWidgetController::widget() const
{
    return d->attachDetach->widget();
}

void RewardsWidgetController::activate()
{
    // Recorded even when the page is already gone; skipped only when there are no settings.
    if (auto* settings = pages::pageSettings())
        settings->setPropsDashboardWasOpened(true);
    d->bringDetachedToFront();
    if (!d->page)
        return;
    d->page->webViewController()->load();
}

void RewardsWidgetController::deactivate()
{
    if (d->isAttachedPage())
        d->page->webViewController()->closeWidgets();
}

void RewardsWidgetController::unloadPage()
{
    if (d->page)
        d->page->webViewController()->closeWidgets();
}

} // namespace ui
