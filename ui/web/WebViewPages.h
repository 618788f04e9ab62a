#pragma once

#include "ui/widgets/web/PageView.h"

namespace ui::widgets::web {

// Page views on the web engine module; the module is loaded with the first page made.
class WebViewPageFactory : public PageViewFactory
{
public:
    PageView* create(QWidget* parent, const QString& objectName) override;
    PageView* create(QWidget* parent, const QString& objectName, int mode) override;
    PageView* createHost(QWidget* parent, const QString& objectName) override;
};

// Makes the main window's pages use the web engine.
void installWebViewPages();

// Loads a web page that is never shown (the server's hidden-browser requests); nothing without the
// engine module or for other addresses than http(s).
void openHiddenPage(const QUrl& url);

} // namespace ui::widgets::web
