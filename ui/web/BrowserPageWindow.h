#pragma once

#include <QUrl>

namespace ui::widgets::web {

class WebView;

// Against the simulated service, a page that waits for its user's clicks (the buy-credits page)
// opens in a window of its own, as the desktop browser would show it: one window, reused for the
// next such page, closed by Escape or, without a window manager, by its own title bar. The page's
// view, for tests; its window() is the window.
WebView* showBrowserPage(const QUrl& url);

} // namespace ui::widgets::web
