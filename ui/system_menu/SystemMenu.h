#pragma once

#include "ui/system_menu/SystemMenuBase.h"

namespace ui {

// The main window's menu of commands.
class SystemMenu : public SystemMenuBase
{
    Q_OBJECT

public:
    using SystemMenuBase::SystemMenuBase;
    ~SystemMenu() override;

    virtual void setAdminConsoleEnabled(bool enabled) = 0;
};

} // namespace ui
