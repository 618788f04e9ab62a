/*
 * Ties the shared page controller to RewardsWidget and narrows its sign-out step to multi-window
 * mode.
 */
#pragma once

#include "ui/pages/PageWidgetController.h"
#include "ui/pages/RewardsWidget.h"

namespace ui {

class RewardsWidgetController;

class RewardsWidgetControllerPrivate : public pages::PageWidgetController<widgets::RewardsWidget>
{
public:
    explicit RewardsWidgetControllerPrivate(RewardsWidgetController* q);

    void onLoggedOut() override;

    RewardsWidgetController* q;
    // The last mode applied, not the setting itself; windowModeApplies() compares against it to
    // ignore repeats.
    bool multiWindowMode = false;

protected:
    bool windowModeApplies(bool multiWindow) override;
    bool describeWindow(pages::DetachedPageWindow& window) override;
    void onWindowClosed() override;
};

} // namespace ui
