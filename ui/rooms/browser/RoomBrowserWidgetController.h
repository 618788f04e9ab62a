#pragma once

#include "ui/coach/CoachPopupAnchor.h"

#include <QObject>

#include <memory>

class QWidget;

namespace ui::widgets {
class RoomBrowserWidget;
} // namespace ui::widgets

namespace ui {

class RoomBrowserWidgetControllerPrivate;

// Keeps the room directory in the main window, or in a window of its own ("Room Browser", its
// geometry remembered) in multi-window mode, and offers the directory's operations.
class RoomBrowserWidgetController : public QObject, public CoachPopupInfoFromRoomBrowserWidget
{
    Q_OBJECT
    Q_INTERFACES(ui::CoachPopupInfoFromRoomBrowserWidget)

public:
    RoomBrowserWidgetController();
    ~RoomBrowserWidgetController() override;

    // What the main window embeds; null once the main window deleted it.
    QWidget* widget() const;
    // The directory became the current view: a detached window comes to the front, and Featured
    // reloads when it is the current section.
    void activate();
    // Another view became current: an attached directory releases Featured's web content.
    void deactivate();
    void search(const QString& text);
    void showFeatured();
    void showAllRooms();
    void showMyRooms();

    // The coach pop-ups point under the "All Rooms" tab and below the search box.
    CoachPopupAnchor allRoomsTabAnchor() const override;
    CoachPopupAnchor searchRoomsAnchor() const override;

    widgets::RoomBrowserWidget* roomBrowserWidget() const;

private:
    std::unique_ptr<RoomBrowserWidgetControllerPrivate> d;
};

} // namespace ui
