#pragma once

#include "ui/addzul/AddZulContextMenu.h"
#include "ui/addzul/AddZulWidget.h"
#include "ui/addzul/AddZulWidgetController.h"
#include "ui/coach/CoachPopupController.h"
#include "ui/coach/CoachPopupManager.h"
#include "ui/leftpanel/LeftPanelWidgetController.h"
#include "ui/myuser/MyUserWidgetController.h"

namespace ui {

// What the main view's parts take from the service locator, read here where they are composed so
// the parts themselves only use what they are given. Values are read when called; the functions
// inside read the locator again whenever they are called.
widgets::CoachPopupControllerServices coachPopupControllerServicesFromLocator();
CoachPopupManagerServices coachPopupManagerServicesFromLocator();
AddZulControllerServices addZulControllerServicesFromLocator();
AddZulMenuServices addZulMenuServicesFromLocator();
widgets::AddZulSearchServices addZulSearchServicesFromLocator();
LeftPanelServices leftPanelServicesFromLocator();
MyUserServices myUserServicesFromLocator();

} // namespace ui
