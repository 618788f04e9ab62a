/*
 * Ties the shared page controller to HomeWidget, leaving two things to define here: the window's
 * look and what closing it unloads.
 */
#pragma once

#include "ui/pages/HomeWidget.h"
#include "ui/pages/PageWidgetController.h"

namespace ui {

class HomeWidgetController;

class HomeWidgetControllerPrivate : public pages::PageWidgetController<HomeWidget>
{
public:
    explicit HomeWidgetControllerPrivate(HomeWidgetController* q);

    HomeWidgetController* q;

protected:
    bool describeWindow(pages::DetachedPageWindow& window) override;
    void onWindowClosed() override;
};

} // namespace ui
