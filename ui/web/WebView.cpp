#include "ui/web/WebView.h"

#include "ui/web/ErrorHeader.h"
#include "ui/web/WebEngineLoader.h"
#include "ui/web/WebViewLoaderWidget.h"
#include "ui/web/WebView_p.h"
#include "ui/web/webview2/WebView2Backend.h"
#include "ui/web/webview2/WebViewImplWinStaticObject.h"
#include "ui/widgets/StateWidget.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/LocalServer.h"
#include "core/web/js/BaseBridge.h"
#include "core/web/js/WebChannelScript.h"

#include <QDebug>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::widgets::web {
namespace {

bool addressCarriesLoginKey(const QUrl& url)
{
    core::Core* locator = core::Core::instance();
    const core::MyUserInfo* me = locator ? locator->myUserInfo() : nullptr;
    const QString key = me ? me->loginKey() : QString();
    if (key.isEmpty())
        return false;
    return url.toString().contains(key) || url.toEncoded().contains(QUrl::toPercentEncoding(key));
}

} // namespace

IUrl::~IUrl() = default;

WebViewPrivate::WebViewPrivate(WebView* q)
    : q(q)
{
}

void WebViewPrivate::loadPendingIfShown()
{
    if (!urlPending || (!q->isVisible() && !loadsWhileHidden))
        return;
    // Without an engine the address is only kept: a failure reported here would have a caller
    // that falls back to another page go round for ever.
    if (!backend)
        return;
    urlPending = false;
    loading = true;
    backend->load(url, addressCarriesLoginKey(url));
    if (loader)
        loader->notifyLoading();
}

void WebViewPrivate::showErrorHeader()
{
    if (!errorHeader) {
        errorHeader = new ErrorHeader(q);
        errorHeader->setReloadHandler([this] { q->reload(); });
        static_cast<QVBoxLayout*>(q->layout())->insertWidget(0, errorHeader);
        errorHeader->show();
    }
    errorHeader->restartCloseTimer();
}

void WebViewPrivate::closeErrorHeader()
{
    if (errorHeader)
        errorHeader->close();
}

void WebViewPrivate::backendLoadFinished(bool ok)
{
    loading = false;
    if (ok) {
        if (loader)
            loader->notifyLoaded();
        closeErrorHeader();
        emit q->loadComplete();
    } else {
        if (loader)
            loader->notifyError();
        showErrorHeader();
        emit q->loadFailed();
    }
}

void WebViewPrivate::backendLinkClicked(const QUrl& url)
{
    emit q->linkClicked(url);
}

void WebViewPrivate::backendUrlChanged(const QUrl& url)
{
    emit q->urlChanged(url);
}

void WebViewPrivate::backendWindowCloseRequested()
{
    emit q->windowCloseRequested();
}

WebView::WebView(QWidget* parent, WebViewMode mode, int engineSet, const QString& objectName)
    : PageView(parent)
    , d(std::make_unique<WebViewPrivate>(this))
{
    d->mode = mode;
    d->engineSet = engineSet;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Linux has no WebView2 runtime, so every choice ends at QtWebEngine unless a runtime is installed.
    d->engine = resolveEngine(engineSet);
    if (d->engine == 4) {
        d->backend = createWebView2Backend(this, mode, d.get());
        layout->addWidget(d->backend->widget());
    } else if (WebEngineModule* module = webEngineModule()) {
        d->backend = module->createBackend(this, d.get());
        if (d->backend) {
            QWidget* content = d->backend->widget();
            if (mode == 1) {
                d->loader = new WebViewLoaderWidget(content, this);
                connect(d->loader, &WebViewLoaderWidget::refreshClicked, this, &WebView::reload);
                d->loader->notifyLoading();
                content = d->loader;
            }
            layout->addWidget(content);
        }
    }
    setObjectName(objectName);
    WebViewStaticObject::instance()->add(this);
}

WebView::WebView(QWidget* parent, WebViewMode mode, const QString& objectName)
    : WebView(parent, mode, 0, objectName)
{
}

WebView::~WebView()
{
    WebViewStaticObject::instance()->remove(this);
    // The engine may still report while its widget goes; it must go while the listener lives.
    if (d->backend)
        delete d->backend->widget();
    if (d->bridge)
        d->bridge->setPage(nullptr);
}

void WebView::setUrlSource(std::shared_ptr<IUrl> source)
{
    d->urlSource = std::move(source);
    if (d->urlSource)
        load(d->urlSource->url());
}

void WebView::load(const QUrl& url)
{
    // The address the engine is still loading is not asked for again.
    if (d->loading && !d->urlPending && url == d->url)
        return;
    d->url = url;
    d->urlPending = true;
    d->loadPendingIfShown();
}

void WebView::runJavaScript(const QString& script)
{
    if (d->backend)
        d->backend->runJavaScript(script);
}

void WebView::runJavaScript(const QString& script, std::function<void(const QVariant&)> callback)
{
    if (d->backend)
        d->backend->runJavaScriptWithResult(script, std::move(callback));
    else if (callback)
        callback(QVariant());
}

void WebView::reload()
{
    if (d->urlSource)
        load(d->urlSource->url());
    else if (!d->url.isEmpty())
        load(d->url);
}

void WebView::setBridgeObject(core::web::js::BaseBridge* bridge, const QString& name)
{
    if (d->bridge && d->bridge != bridge)
        d->bridge->setPage(nullptr);
    d->bridge = bridge;
    if (!d->backend)
        return;
    QPointer<core::web::js::BaseBridge> guard(bridge);
    d->backend->setBridgeObject(bridge, name, [guard](QWebEnginePage* page) {
        if (guard)
            guard->setPage(page);
    });
}

void WebView::addUserScript(const QVector<QPair<QString, QString>>& entries, const QString& scriptName)
{
    if (!d->backend)
        return;
    const core::web::js::WebChannelScript script = core::web::js::createWebChannelScript(entries.toList(), scriptName);
    d->backend->addUserScript(script.name, script.sourceCode);
}

void WebView::setBackgroundColor(const QColor& color)
{
    if (d->backend)
        d->backend->setBackgroundColor(color);
    if (d->loader)
        d->loader->stateWidget()->setColor(color);
}

void WebView::setLinkPolicy(const LinkPolicy& policy)
{
    if (d->backend)
        d->backend->setLinkDelegationPolicy(policy);
}

void WebView::setFocusOnNavigation(bool enabled)
{
    if (d->backend && d->mode == 0)
        d->backend->setFocusOnNavigation(enabled);
}

void WebView::setNoReloadOnLanguageChange(bool on)
{
    d->noReloadOnLanguageChange = on;
}

void WebView::setHtml(const QString& html)
{
    if (d->backend)
        d->backend->setHtml(html);
}

void WebView::copy()
{
    if (d->backend && d->mode == 0)
        d->backend->copy();
}

void WebView::back()
{
    if (d->backend)
        d->backend->back();
}

void WebView::setHistoryNavigationEnabled(bool enabled)
{
    if (d->backend)
        d->backend->setHistoryNavigationEnabled(enabled);
}

void WebView::setAllowWindowsBeforeLoad(bool allow)
{
    if (d->backend)
        d->backend->setAllowWindowsBeforeLoad(allow);
}

void WebView::setGrantFeaturePermissions(bool grant)
{
    if (d->backend)
        d->backend->setGrantFeaturePermissions(grant, &isTrustedWebOrigin);
}

void WebView::showDevTools()
{
    if (d->backend)
        d->backend->showDevTools();
}

void WebView::setLoadsWhileHidden(bool on)
{
    d->loadsWhileHidden = on;
    d->loadPendingIfShown();
}

QUrl WebView::url() const
{
    if (d->urlPending || !d->backend)
        return d->url;
    return d->backend->url();
}

WebViewMode WebView::mode() const
{
    return d->mode;
}

WebViewEngine WebView::engine() const
{
    return d->backend ? d->backend->engineType() : 0;
}

int WebView::backendFlags() const
{
    return d->engineSet;
}

QWidget* WebView::errorHeader() const
{
    return d->errorHeader;
}

QString WebView::engineName(int engine)
{
    switch (engine) {
    case 3:
        return QStringLiteral("QtWebEngine");
    case 4:
        return QStringLiteral("MicrosoftEdge");
    case 8:
        return QStringLiteral("Darwin");
    default:
        return QString();
    }
}

WebViewEngine WebView::defaultEngine()
{
    return resolveEngine(0);
}

WebViewEngine WebView::resolveEngine(int engineSet)
{
    const bool ready = isWebView2Ready();
    if ((engineSet & 4) && ready)
        return 4;
    if (engineSet & 1)
        return 3;
    return ready ? 4 : 3;
}

void WebView::initializeWebView2()
{
    if (!isWebView2RuntimeAvailable() || WebViewImplWinStaticObject::instance())
        return;
    qDebug() << "web view 2 initialize()";
    new WebViewImplWinStaticObject(programWebView2Services());
}

void WebView::releaseWebView2()
{
    if (!isWebView2RuntimeAvailable())
        return;
    if (WebViewImplWinStaticObject* holder = WebViewImplWinStaticObject::instance())
        holder->Release();
}

void WebView::showEvent(QShowEvent* event)
{
    PageView::showEvent(event);
    d->loadPendingIfShown();
}

void WebView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && !d->noReloadOnLanguageChange && d->backend && !d->url.isEmpty())
        reload();
    PageView::changeEvent(event);
}

bool isTrustedWebOrigin(const QUrl& url)
{
    core::Core* locator = core::Core::instance();
    if (!locator || !url.isValid() || url.host().isEmpty())
        return false;
    if (locator->router() && locator->router()->isServiceUrl(url))
        return true;
    const auto server = locator->httpServer();
    const bool loopback = url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost");
    return server && loopback && url.scheme() == QLatin1String("http") && url.port() == int(server->port());
}

QString engineTypeName(int engineType)
{
    return WebView::engineName(engineType);
}

WebViewStaticObject* WebViewStaticObject::instance()
{
    static WebViewStaticObject* object = new WebViewStaticObject;
    return object;
}

QVector<WebView*> WebViewStaticObject::webViews() const
{
    return views_;
}

void WebViewStaticObject::add(WebView* view)
{
    views_.append(view);
    emit webViewAdded(view);
}

void WebViewStaticObject::remove(WebView* view)
{
    const int index = views_.indexOf(view);
    if (index < 0)
        return;
    views_.remove(index);
    emit webViewRemoved(view);
}

} // namespace ui::widgets::web
