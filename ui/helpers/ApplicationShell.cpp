/*
 * Keeps one process-wide pointer to the registered shell without owning it; registering null
 * clears it.
 */
#include "ui/helpers/ApplicationShell.h"

namespace ui::helpers {

namespace {

ApplicationShell* theShell = nullptr;

} // namespace

ApplicationShell* applicationShell()
{
    return theShell;
}

void setApplicationShell(ApplicationShell* shell)
{
    theShell = shell;
}

QWidget* shellMainWindow()
{
    return theShell ? theShell->mainWindow() : nullptr;
}

} // namespace ui::helpers
