/*
 * Ties the shared page controller to LeaderboardWidget. Besides the window's look and its closing,
 * it overrides the window-mode step to show or hide the page's top bar.
 */
#pragma once

#include "ui/pages/LeaderboardWidget.h"
#include "ui/pages/PageWidgetController.h"

namespace ui {

class LeaderboardWidgetController;

class LeaderboardWidgetControllerPrivate : public pages::PageWidgetController<widgets::LeaderboardWidget>
{
public:
    explicit LeaderboardWidgetControllerPrivate(LeaderboardWidgetController* q);

    LeaderboardWidgetController* q;

protected:
    bool windowModeApplies(bool multiWindow) override;
    bool describeWindow(pages::DetachedPageWindow& window) override;
    void onWindowClosed() override;
};

} // namespace ui
