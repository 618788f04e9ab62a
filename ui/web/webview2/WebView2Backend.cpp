/*
 * Fits a WebView2 view to the interface the facade works with. createWebView2Backend makes the
 * view and an adapter as its child; calls from the facade pass through the adapter to the view,
 * and the view's signals come back as calls on the listener. The adapter has no state beyond the
 * pointer to the view.
 */
#include "ui/web/webview2/WebView2Backend.h"

#include "ui/web/webview2/WebViewImplWin.h"

#include "core/web/js/BaseBridge.h"

namespace ui::widgets::web {
namespace {

class WebView2BackendAdapter : public QObject, public WebViewBackend
{
public:
    WebView2BackendAdapter(WebViewImplWin* impl, WebViewBackendListener* listener)
        : QObject(impl)
        , impl_(impl)
    {
        // The listener is held by plain pointer, so it has to stay alive as long as the view can
        // emit. Loaded and failed end in one call, told apart by the flag.
        connect(impl, &IWebViewImpl::loadComplete, this, [listener] { listener->backendLoadFinished(true); });
        connect(impl, &IWebViewImpl::loadFailed, this, [listener] { listener->backendLoadFinished(false); });
        connect(impl, &IWebViewImpl::linkClicked, this, [listener](const QUrl& url) { listener->backendLinkClicked(url); });
        connect(impl, &IWebViewImpl::urlChanged, this, [listener](const QUrl& url) { listener->backendUrlChanged(url); });
        connect(impl, &IWebViewImpl::windowCloseRequested, this, [listener] { listener->backendWindowCloseRequested(); });
    }

    QWidget* widget() override { return impl_; }
    // The engine keeps its storage per user folder; nothing is dropped per address.
    void load(const QUrl& url, bool) override { impl_->load(url); }
    QUrl url() const override { return impl_->url(); }
    void setBackgroundColor(const QColor& color) override { impl_->setBackgroundColor(color); }
    void setLinkDelegationPolicy(int policy) override { impl_->setLinkPolicy(policy); }
    void setFocusOnNavigation(bool enabled) override { impl_->setFocusOnNavigation(enabled); }
    int engineType() const override { return 4; }
    void runJavaScript(const QString& script) override { impl_->runJavaScript(script); }
    void runJavaScriptWithResult(const QString& script, std::function<void(const QVariant&)> callback) override
    {
        impl_->runJavaScriptWithResult(script, std::move(callback));
    }
    void setBridgeObject(QObject* bridge, const QString& name, std::function<void(QWebEnginePage*)>) override
    {
        // An object that is not a BaseBridge becomes null in the cast and reaches the view as
        // null. The page callback has no use here, as there is no QWebEnginePage.
        impl_->setBridgeObject(qobject_cast<core::web::js::BaseBridge*>(bridge), name);
    }
    void addUserScript(const QString&, const QString&) override {}
    void setHtml(const QString& html) override { impl_->setHtml(html); }
    void copy() override { impl_->copy(); }
    void back() override { impl_->back(); }
    void setHistoryNavigationEnabled(bool enabled) override { impl_->setHistoryNavigationEnabled(enabled); }
    void setAllowWindowsBeforeLoad(bool allow) override { impl_->setAllowWindowsBeforeLoad(allow); }
    void setGrantFeaturePermissions(bool grant, std::function<bool(const QUrl&)>) override
    {
        // The origin predicate is not passed on: the view checks origins with isTrustedWebOrigin.
        impl_->setGrantFeaturePermissions(grant);
    }
    void showDevTools() override { impl_->showDevTools(); }

private:
    WebViewImplWin* impl_;
};

} // namespace

WebViewBackend* createWebView2Backend(QWidget* parent, int mode, WebViewBackendListener* listener)
{
    auto* impl = new WebViewImplWin(parent, mode);
    // The view owns the adapter, so the returned pointer is valid no longer than the view.
    return new WebView2BackendAdapter(impl, listener);
}

} // namespace ui::widgets::web
