#include "ui/web/WebViewPages.h"

#include "ui/web/WebEngineLoader.h"
#include "ui/web/WebEngineModule.h"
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

void openHiddenPage(const QUrl& url)
{
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return;
    if (WebEngineModule* module = webEngineModule())
        module->loadHiddenPage(url);
}

} // namespace ui::widgets::web
