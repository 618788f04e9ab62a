#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class DeveloperConsoleWidgetPrivate;

// The developer console: the configuration in use and its sources, the editable runtime
// override, and the developer pages, in one top-level window deleted when closed.
class DeveloperConsoleWidget : public QWidget
{
    Q_OBJECT

public:
    DeveloperConsoleWidget();
    ~DeveloperConsoleWidget() override;

private:
    std::unique_ptr<DeveloperConsoleWidgetPrivate> d;
};

// At most one console: creates it centred on the main window's screen and shows it.
void createDeveloperConsoleWindow();
// Creates the console when none is open, then brings it to the front.
void showDeveloperConsoleWindow();
// The open console, or null.
DeveloperConsoleWidget* developerConsoleWindow();
// Deletes the open console at once; the shutdown calls it before the services go.
void closeDeveloperConsoleWindow();

} // namespace ui::widgets
