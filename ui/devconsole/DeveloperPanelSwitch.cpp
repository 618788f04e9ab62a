#include "ui/devconsole/DeveloperPanelSwitch.h"

namespace ui {

namespace {

DeveloperPanelSwitch& registeredDeveloperPanelSwitch()
{
    static DeveloperPanelSwitch registered;
    return registered;
}

} // namespace

void setDeveloperPanelSwitch(DeveloperPanelSwitch panelSwitch)
{
    registeredDeveloperPanelSwitch() = std::move(panelSwitch);
}

const DeveloperPanelSwitch& developerPanelSwitch()
{
    return registeredDeveloperPanelSwitch();
}

} // namespace ui
