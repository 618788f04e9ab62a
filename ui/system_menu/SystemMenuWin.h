#pragma once

#include "ui/system_menu/SystemMenu.h"

#include <functional>
#include <memory>

class QMenu;
class QWidget;

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core {
class MyUserInfo;
} // namespace core

namespace ui {

class SystemMenuWinPrivate;

// The system menu: App, File, Edit, View, Zuls, Discover, Admin, My Brevont and Help. Its items
// turn into menu events for the listeners (ui::menu_events), edit commands for the focused input,
// or the compact-mode setting; the menu itself carries out nothing. The entries are made when the
// menu first opens.
class SystemMenuWin : public SystemMenu
{
    Q_OBJECT

public:
    // What the menu reads when it opens; any of them may be missing.
    struct Services
    {
        brevont::domain::SettingsRepository* settings = nullptr;
        core::MyUserInfo* myUserInfo = nullptr;
        std::function<QWidget*()> mainWindow;
    };

    explicit SystemMenuWin(Services services);
    ~SystemMenuWin() override;

    QMenu* menu() const;
    void setAdminConsoleEnabled(bool enabled) override;

private:
    std::unique_ptr<SystemMenuWinPrivate> d;
};

} // namespace ui
