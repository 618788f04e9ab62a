#pragma once

#include "core/rooms/Id.h"

#include <QObject>

#include <memory>

class QWidget;

namespace ui::rooms {

namespace models {
class MyRoomsModel;
} // namespace models

class MyRoomsBrowserControllerPrivate;
class RoomsView;

// Drives the My Rooms tab: loads the user's rooms into the grouped model, keeps them current while
// the tab is shown, and turns the view's requests into joins, filters and history clearing.
class MyRoomsBrowserController : public QObject
{
    Q_OBJECT

public:
    static constexpr int kJoinSourceMyRooms = 25;

    explicit MyRoomsBrowserController(QObject* parent = nullptr);
    ~MyRoomsBrowserController() override;

    // The page, built under the parent on the first call (and again should it have gone).
    QWidget* widget(QWidget* parent);
    // Shows the loading page and asks for the infos of every listed room.
    void reload();

    models::MyRoomsModel* model() const;
    RoomsView* roomsView() const;

signals:
    void contextMenuRequested(core::rooms::Id roomId);
    void createPrivateRoomWizardRequested();

private:
    std::unique_ptr<MyRoomsBrowserControllerPrivate> d;
};

} // namespace ui::rooms
