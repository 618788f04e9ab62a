#pragma once

#include <QString>

namespace ui::widgets::web {

class WebEngineModule;

// File name of the engine module, looked for beside the executable.
QString webEngineModuleFileName();
// The engine module, loaded on the first call; null when it cannot be loaded (logged once).
// Later calls return the same module.
WebEngineModule* webEngineModule();
// Tests put a module of their own in place of the engine; null restores the loaded one.
void overrideWebEngineModule(WebEngineModule* module);

} // namespace ui::widgets::web
