/*
 * Adapts the generic page controller to the room directory: the overrides describe its detached
 * window and react to that window closing and to logout.
 */
#pragma once

#include "ui/pages/PageWidgetController.h"
#include "ui/rooms/browser/RoomBrowserWidget.h"

namespace ui {

class RoomBrowserWidgetController;

class RoomBrowserWidgetControllerPrivate : public pages::PageWidgetController<widgets::RoomBrowserWidget>
{
public:
    explicit RoomBrowserWidgetControllerPrivate(RoomBrowserWidgetController* q);
    ~RoomBrowserWidgetControllerPrivate() override;

    void onLoggedOut() override;

    // The owner, which holds this object through its unique_ptr.
    RoomBrowserWidgetController* q;

protected:
    bool describeWindow(pages::DetachedPageWindow& window) override;
    void onWindowClosed() override;
};

} // namespace ui
