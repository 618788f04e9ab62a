#pragma once

#include "ui/web/WebEngineModule.h"

namespace ui::widgets::web {

// The facade's view of a WebView2 back end: the back end's widget and signals behind the facade's
// back-end seam. It lives and dies with the back end's widget.
WebViewBackend* createWebView2Backend(QWidget* parent, int mode, WebViewBackendListener* listener);

} // namespace ui::widgets::web
