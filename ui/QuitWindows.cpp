#include "QuitWindows.h"

#include "ui/calls/CallWidgetController.h"
#include "ui/devconsole/DeveloperConsoleWidget.h"

namespace ui {

void closeWindowsOutsideTheShell()
{
    // The console holds the developer repository and room sessions.
    widgets::closeDeveloperConsoleWindow();
    // The call windows show the call repository and ring through the sounds.
    calls::closeCallWindows();
}

} // namespace ui
