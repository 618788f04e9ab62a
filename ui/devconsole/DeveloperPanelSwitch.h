#pragma once

#include <QMetaObject>

#include <functional>

class QObject;

namespace ui {

// The developer repository's panel flag as the interface reaches it: the program registers the
// repository's operations once at start-up (the repository belongs to the data layer).
struct DeveloperPanelSwitch
{
    std::function<bool()> isVisible;
    std::function<void(bool)> setVisible;
    // Calls the function (context: the object) whenever the flag changes.
    std::function<QMetaObject::Connection(QObject* context, std::function<void(bool)>)> subscribe;
};

void setDeveloperPanelSwitch(DeveloperPanelSwitch panelSwitch);
// Empty operations until registered.
const DeveloperPanelSwitch& developerPanelSwitch();

} // namespace ui
