#pragma once

#include <QString>

class QWebEnginePage;

namespace ui::widgets::web {

class WebEngineModule;
struct PageServices;

// File name of the engine module, looked for beside the executable.
QString webEngineModuleFileName();
// The engine module, loaded on the first call; null when it cannot be loaded (logged once).
// Later calls return the same module.
WebEngineModule* webEngineModule();
// What the module's pages get of the program: functions over the locator's own user, application
// settings and QoS log, read at each call (the module may load before the locator is filled).
PageServices programPageServices();
// A web page's address without its query, fragment and user part (they may carry the login key),
// for reports; empty without a page or an engine.
QString reportedPageAddress(QWebEnginePage* page);
// Tests put a module of their own in place of the engine; null restores the loaded one.
void overrideWebEngineModule(WebEngineModule* module);

} // namespace ui::widgets::web
