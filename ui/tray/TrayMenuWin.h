#pragma once

#include "ui/system_menu/SystemMenuBase.h"

#include <memory>

class QMenu;

namespace core {
class MyUserInfo;
} // namespace core

namespace ui {

class TrayMenuWinPrivate;

// The tray icon's menu: Open/Edit my Room, Hide or Show Brevont, My Account and Exit Brevont. Each
// choice goes to the system-menu listeners as a menu event, to the first that accepts it. Rebuilt
// whenever what it shows may have changed.
class TrayMenuWin : public SystemMenuBase
{
    Q_OBJECT

public:
    // The own user may be missing: the room items and "My Account" are then disabled.
    explicit TrayMenuWin(core::MyUserInfo* myUserInfo);
    ~TrayMenuWin() override;

    QMenu* menu() const;

    // Whether the current top-level window is shown: "Hide Brevont" while it is, else "Show Brevont".
    void setApplicationVisible(bool visible);
    void refresh();

private:
    std::unique_ptr<TrayMenuWinPrivate> d;
};

} // namespace ui
