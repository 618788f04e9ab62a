#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QPoint;
class QWidget;

namespace diduda::menu {
class Menu;
} // namespace diduda::menu

namespace ui::rooms {

class RoomHost;
class RoomInteractor;
class RoomWidgetContextMenuPrivate;

// The room menu of a room window. Its actions live as long as the window; a fresh menu with the
// items the room and the user allow is built each time it opens.
class RoomWidgetContextMenu : public QObject
{
    Q_OBJECT

public:
    struct MenuState
    {
        bool isAdmin = false;
        bool isServiceStaff = false;
        bool isPrivateRoom = false;
        bool isTransientPrivateRoom = false;
        // 0 none, 1 all mentions; other values leave the checks alone.
        int notificationLevel = 0;
    };

    explicit RoomWidgetContextMenu(QObject* parent = nullptr);
    ~RoomWidgetContextMenu() override;

    void setMainInteractor(QPointer<RoomHost> mainInteractor);
    void setRoomInteractor(QPointer<RoomInteractor> roomInteractor);

    // Both return once the menu has closed; the item column ends at the anchor.
    void showBelow(const MenuState& state, const QPoint& anchor, QWidget* parent);
    void showAbove(const MenuState& state, const QPoint& anchor, QWidget* parent);

    void retranslate();

    // The menu while showBelow or showAbove runs.
    diduda::menu::Menu* openMenu() const;

signals:
    void showHowToTriggered();
    void reportTriggered();
    void disableNotificationsTriggered();
    void enableMentionsNotificationsTriggered();

private:
    std::unique_ptr<RoomWidgetContextMenuPrivate> d;
};

} // namespace ui::rooms
