#include "ui/web/WebViewPages.h"

#include "ui/web/WebView.h"
#include "ui/web/WebViewWithStatesWidget.h"

namespace ui::widgets::web {

PageView* WebViewPageFactory::create(QWidget* parent, const QString& objectName)
{
    return create(parent, objectName, 0);
}

PageView* WebViewPageFactory::create(QWidget* parent, const QString& objectName, int mode)
{
    return new WebView(parent, mode, 0, objectName);
}

PageView* WebViewPageFactory::createHost(QWidget* parent, const QString& objectName)
{
    return new WebViewWithStatesWidget(objectName, parent);
}

void installWebViewPages()
{
    setPageViewFactory(std::make_shared<WebViewPageFactory>());
}

} // namespace ui::widgets::web
