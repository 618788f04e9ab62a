/*
 * Keeps the address or source a caller gives until the view may load it, then hands it to the one
 * back end picked in the constructor. Each way to start a waiting load ends in loadPendingIfShown,
 * so the rule about hidden views is kept in one place. Reports of the back end leave as the view's
 * own signals, with the error header shown or closed first. Page settings made without a back end
 * are dropped, not kept for later. The rest decides which origins are the program's own, sends
 * foreign links to the browser and lists the live views.
 */
#include "ui/web/WebView.h"

#include "ui/web/ErrorHeader.h"
#include "ui/web/WebEngineLoader.h"
#include "ui/web/WebViewImplQt.h"
#include "ui/web/WebView_p.h"
#include "ui/web/webview2/WebViewImplWin.h"
#include "ui/web/webview2/WebViewImplWinStaticObject.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/LocalServer.h"
#include "ui/url/UrlOpener.h"

#include <QDebug>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace ui::widgets::web {

IUrl::~IUrl() = default;

WebViewPrivate::WebViewPrivate(WebView* q)
    : q(q)
{
}

void WebViewPrivate::loadPendingIfShown()
{
    // isVisible is also false while a parent is hidden, so a view inside a hidden window keeps its
    // address waiting until showEvent comes here again.
    if (!pending || (!q->isVisible() && !loadsWhileHidden))
        return;
    // Without an engine the address is only kept: a failure reported here would have a caller
    // that falls back to another page go round for ever.
    if (!backend)
        return;
    // Cleared before the back end is called, which may emit urlChanged from inside its load. A
    // slot may then leave a new address waiting, and clearing the flag afterwards would lose it.
    pending = false;
    if (std::shared_ptr<IUrl> source = std::exchange(pendingSource, {}))
        backend->setUrlSource(std::move(source));
    else
        backend->load(pendingUrl);
}

void WebViewPrivate::showErrorHeader()
{
    // A further failure while the header exists only restarts its timer, so headers do not pile
    // up.
    if (!errorHeader) {
        errorHeader = new ErrorHeader(q);
        errorHeader->setReloadHandler([this] { q->reload(); });
        // The cast relies on the constructor having installed a QVBoxLayout; index 0 puts the
        // header above the page.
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
    // The engine module is asked for only when WebView2 was not chosen. If the module or its page
    // cannot be made, the back end stays null: engine() then answers 0 and addresses stay pending.
    if (d->engine == 4) {
        d->backend = new WebViewImplWin(this, mode);
    } else if (WebEngineModule* module = webEngineModule()) {
        auto* impl = new WebViewImplQt(this, mode, module);
        if (impl->engineBackend())
            d->backend = impl;
        else
            delete impl;
    }
    if (d->backend) {
        layout->addWidget(d->backend);
        // The header is closed or shown before the signal goes out, so a slot that asks
        // errorHeader() after a failure finds it.
        connect(d->backend, &IWebViewImpl::loadComplete, this, [this] {
            d->closeErrorHeader();
            emit loadComplete();
        });
        connect(d->backend, &IWebViewImpl::loadFailed, this, [this] {
            d->showErrorHeader();
            emit loadFailed();
        });
        connect(d->backend, &IWebViewImpl::linkClicked, this, &WebView::linkClicked);
        connect(d->backend, &IWebViewImpl::windowCloseRequested, this, &WebView::windowCloseRequested);
        connect(d->backend, &IWebViewImpl::urlChanged, this, &WebView::urlChanged);
    }
    setObjectName(objectName);
    // Registered last, so that slots of webViewAdded meet a view with its name, back end and
    // connections in place.
    WebViewStaticObject::instance()->add(this);
}

// An engine set of 0 asks for nothing in particular: WebView2 when it is ready, QtWebEngine
// otherwise.
WebView::WebView(QWidget* parent, WebViewMode mode, const QString& objectName)
    : WebView(parent, mode, 0, objectName)
{
}

WebView::~WebView()
{
    // Taken off the list first, so nobody gets this view from webViews() while its back end is
    // being deleted.
    WebViewStaticObject::instance()->remove(this);
    // The back end may still report while it goes; it must go while this view lives.
    delete d->backend;
    d->backend = nullptr;
}

// A null source is ignored and what waited before stays. Otherwise the last call wins: a source
// and a plain address replace each other, so at most one of them waits.
void WebView::setUrlSource(std::shared_ptr<IUrl> source)
{
    if (!source)
        return;
    d->pendingUrl = QUrl();
    d->pendingSource = std::move(source);
    d->pending = true;
    d->loadPendingIfShown();
}

void WebView::load(const QUrl& url)
{
    d->pendingUrl = url;
    d->pendingSource.reset();
    d->pending = true;
    d->loadPendingIfShown();
}

void WebView::runJavaScript(const QString& script)
{
    if (d->backend)
        d->backend->runJavaScript(script);
}

// Without a back end the callback still runs, at once and with an invalid QVariant, so a caller
// that waits for the result can go on.
void WebView::runJavaScript(const QString& script, std::function<void(const QVariant&)> callback)
{
    if (d->backend)
        d->backend->runJavaScriptWithResult(script, std::move(callback));
    else if (callback)
        callback(QVariant());
}

void WebView::reload()
{
    // What waits for the show is loaded then.
    if (d->pending)
        return;
    if (d->backend)
        d->backend->reload();
}

void WebView::setBridgeObject(core::web::js::BaseBridge* bridge, const QString& name)
{
    if (d->backend)
        d->backend->setBridgeObject(bridge, name);
}

void WebView::addUserScript(const QVector<QPair<QString, QString>>& entries, const QString& scriptName)
{
    if (d->backend)
        d->backend->addUserScript(entries, scriptName);
}

void WebView::setBackgroundColor(const QColor& color)
{
    if (d->backend)
        d->backend->setBackgroundColor(color);
}

void WebView::setLinkPolicy(const LinkPolicy& policy)
{
    if (d->backend)
        d->backend->setLinkPolicy(policy);
}

void WebView::setFocusOnNavigation(bool enabled)
{
    if (d->backend)
        d->backend->setFocusOnNavigation(enabled);
}

void WebView::setNoReloadOnLanguageChange(bool on)
{
    if (d->backend)
        d->backend->setNoReloadOnLanguageChange(on);
}

// Goes to the back end at once, even while the view is hidden, and leaves a waiting address alone:
// the next show still loads that address.
void WebView::setHtml(const QString& html)
{
    if (d->backend)
        d->backend->setHtml(html);
}

void WebView::copy()
{
    if (d->backend)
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
        d->backend->setGrantFeaturePermissions(grant);
}

void WebView::setZoomFactor(double factor)
{
    if (d->backend)
        d->backend->setZoomFactor(factor);
}

void WebView::showDevTools()
{
    if (d->backend)
        d->backend->showDevTools();
}

// Turning this on starts a waiting load at once; turning it off does not stop one already handed
// over.
void WebView::setLoadsWhileHidden(bool on)
{
    d->loadsWhileHidden = on;
    d->loadPendingIfShown();
}

QUrl WebView::url() const
{
    // A source not handed to an engine yet still names its page.
    if (d->pending && d->pendingSource && !d->backend)
        return d->pendingSource->url();
    // After load(A) on a hidden view the answer is A, although the back end may still hold an
    // earlier page. Once A has been handed over, the back end's own address counts.
    if ((d->pending && !d->pendingSource) || !d->backend)
        return d->pendingUrl;
    return d->backend->url();
}

WebViewMode WebView::mode() const
{
    return d->mode;
}

WebViewEngine WebView::engine() const
{
    return d->backend ? d->engine : 0;
}

// The set the caller asked for, which may name engines that were not chosen; engine() tells the
// outcome.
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

// The 4 bit is tested first, so a set of 5 gives 4 when WebView2 is ready and 3 when not. A set of
// 1 gives 3 even when it is ready, and a set of 4 falls back to 3 when it is not. Only 3 or 4 ever
// comes back.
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
    // A repeated call ends here while the shared object exists. The object made below is not
    // stored in the view; releaseWebView2 finds it through instance().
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
    // Qt marks a widget visible before it sends the show event, so the visibility test passes
    // here.
    d->loadPendingIfShown();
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

// True means the link is dealt with and must not load in the view; false leaves it to the view, as
// for schemes other than http and https.
bool openLinkOfOtherOriginInBrowser(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || isTrustedWebOrigin(url))
        return false;
    // The bridged page's own address carries the key, and its links may copy it along.
    core::Core* locator = core::Core::instance();
    const QString key = locator && locator->myUserInfo() ? locator->myUserInfo()->loginKey() : QString();
    QUrl target = url;
    if (!key.isEmpty()) {
        QUrlQuery query(target);
        bool removed = false;
        // Values are compared decoded, so a percent-encoded key is found too. Removal goes by name
        // and takes each item of that name: with the key k1, ?a=1&s=k1&s=2 becomes ?a=1.
        const auto items = query.queryItems(QUrl::FullyDecoded);
        for (const auto& item : items) {
            if (item.second.contains(key)) {
                query.removeAllQueryItems(item.first);
                removed = true;
            }
        }
        // An untouched query keeps its exact spelling. A query left empty is set to a null string,
        // which drops the question mark as well.
        if (removed)
            target.setQuery(query.isEmpty() ? QString() : query.query(QUrl::FullyEncoded));
    }
    // A key outside the query values, in the path for example, cannot be cut out above. Such a
    // link is opened nowhere, and true keeps it out of the view too.
    if (!key.isEmpty() && target.toString(QUrl::FullyDecoded).contains(key)) {
        qWarning().noquote() << "Not opening a link of another site that carries the login key:"
                             << url.host();
        return true;
    }
    // A page chose the link: its own links run only what other people's text may run.
    ui::url::openUrl(target, brevont::domain::LinkOrigin::OthersText);
    return true;
}

QString engineTypeName(int engineType)
{
    return WebView::engineName(engineType);
}

WebViewStaticObject* WebViewStaticObject::instance()
{
    // Never deleted, so views destroyed late in shutdown can still take themselves off the list.
    static WebViewStaticObject* object = new WebViewStaticObject;
    return object;
}

// The copy lets a caller loop while views come and go, but a pointer in it may outlive its view.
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
    // A view not on the list is ignored without a signal. Otherwise it is off the list before
    // webViewRemoved goes out.
    const int index = views_.indexOf(view);
    if (index < 0)
        return;
    views_.remove(index);
    emit webViewRemoved(view);
}

} // namespace ui::widgets::web
