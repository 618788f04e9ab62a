/*
 * Holds the lasting actions of the room menu and the one menu that may be open. buildMenu() has to
 * come before run(), which shows whatever `menu` points to.
 */
#pragma once

#include "ui/rooms/menus/RoomWidgetContextMenu.h"

#include <QList>
#include <QPointer>

class QAction;

namespace diduda::menu {
class Menu;
class TextAction;
} // namespace diduda::menu

namespace ui::rooms {

class RoomHost;

class RoomWidgetContextMenuPrivate
{
public:
    explicit RoomWidgetContextMenuPrivate(RoomWidgetContextMenu* q);

    void buildMenu(const RoomWidgetContextMenu::MenuState& state, QWidget* parent);
    // Runs the menu at its place; false when the owner went away while it ran.
    bool run(const QPoint& anchor, bool above);

    RoomWidgetContextMenu* q;
    diduda::menu::TextAction* adminConsoleAction = nullptr;
    // Shares its text with adminConsoleAction; a menu gets one or the other.
    diduda::menu::TextAction* adminConsoleDisabledAction = nullptr;
    diduda::menu::TextAction* appearanceSettingsAction = nullptr;
    diduda::menu::TextAction* copyGidAction = nullptr;
    diduda::menu::TextAction* copyQuickJoinCodeAction = nullptr;
    diduda::menu::TextAction* howToAction = nullptr;
    diduda::menu::TextAction* reportAction = nullptr;
    diduda::menu::TextAction* notificationsNoneAction = nullptr;
    diduda::menu::TextAction* notificationsMentionsAction = nullptr;
    // The actions above once more, for work that goes over all of them.
    QList<QAction*> actions;
    // A QPointer because the parent widget can destroy the menu first.
    QPointer<diduda::menu::Menu> menu;
    QPointer<RoomHost> mainInteractor;
    QPointer<RoomInteractor> roomInteractor;
};

} // namespace ui::rooms
