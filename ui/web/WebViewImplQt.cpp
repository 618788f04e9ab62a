/*
 * Wraps one page of the engine module as a back end of the view: calls go down to the page, and
 * its reports come back through the private listener methods and leave as signals. A load sets a
 * running mark, and the finish report that clears it emits either success or failure. The last
 * address or source is kept, so that a reload, also after a language change, can ask for it again.
 * When the module makes no page, the calls meant for the engine are skipped.
 */
#include "ui/web/WebViewImplQt.h"

#include "ui/web/WebView.h"
#include "ui/web/WebViewLoaderWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/StateWidget.h"

#include "core/Core.h"
#include "core/session/MyUserInfo.h"
#include "core/web/js/BaseBridge.h"
#include "core/web/js/WebChannelScript.h"

#include <QEvent>
#include <QVBoxLayout>

namespace ui::widgets::web {
namespace {

// Such a page must leave nothing on disk (the engine keeps it in a profile of its own).
bool addressCarriesOwnLoginKey(const QUrl& url)
{
    core::Core* locator = core::Core::instance();
    const core::MyUserInfo* me = locator ? locator->myUserInfo() : nullptr;
    const QString key = me ? me->loginKey() : QString();
    // Each string contains the empty one, so without this test every address would count as
    // carrying the key.
    if (key.isEmpty())
        return false;
    // Both spellings are searched: a key a/b may stand in the address as a%2Fb, which the second
    // test finds.
    return url.toString().contains(key) || url.toEncoded().contains(QUrl::toPercentEncoding(key));
}

} // namespace

WebViewImplQt::WebViewImplQt(QWidget* parent, int mode, WebEngineModule* module)
    : IWebViewImpl(parent)
    , mode_(mode)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    backend_ = module ? module->createBackend(this, this) : nullptr;
    // The owner sees this through engineBackend() being null and has to discard the object.
    if (!backend_)
        return;
    QWidget* content = backend_->widget();
    if (mode == 1) {
        loader_ = new WebViewLoaderWidget(content, this);
        loader_->notifyLoading();
        connect(loader_, &WebViewLoaderWidget::refreshClicked, this, &WebViewImplQt::reload);
        // The loader already holds the page, so the loader goes into the layout in its place.
        content = loader_;
    } else if (mode != 0) {
        // In modes other than 0 and 1 the page exists and can load, but it stays hidden and
        // outside the layout.
        content->hide();
        return;
    }
    layout->addWidget(content);
}

WebViewImplQt::~WebViewImplQt()
{
    // The engine may still report while its widget goes; it must go while this listener lives.
    if (backend_)
        delete backend_->widget();
    backend_ = nullptr;
    // The bridge is not owned here and may live on, so it has to let go of the deleted page. The
    // QPointer is null if the bridge went first.
    if (bridge_)
        bridge_->setPage(nullptr);
}

// The source is kept and asked again by reload, so each load can get a fresh address. A null
// source only clears the old one.
void WebViewImplQt::setUrlSource(std::shared_ptr<IUrl> source)
{
    urlSource_ = std::move(source);
    if (urlSource_)
        load(urlSource_->url());
}

void WebViewImplQt::load(const QUrl& url)
{
    // The address still loading is not asked for again.
    if (!backend_ || (loading_ && url == url_))
        return;
    url_ = url;
    // Set before the signal and the engine call: a slot that asks for the same address again is
    // turned away, and a finish reported from inside the call still counts.
    loading_ = true;
    emit urlChanged(url);
    backend_->load(url, addressCarriesOwnLoginKey(url));
    if (loader_)
        loader_->notifyLoading();
}

void WebViewImplQt::setHtml(const QString& html)
{
    if (backend_)
        backend_->setHtml(html);
}

void WebViewImplQt::runJavaScriptWithResult(const QString& script, std::function<void(const QVariant&)> callback)
{
    if (backend_)
        backend_->runJavaScriptWithResult(script, std::move(callback));
    else if (callback)
        callback(QVariant());
}

void WebViewImplQt::runJavaScript(const QString& script)
{
    if (backend_)
        backend_->runJavaScript(script);
}

// Goes back to the address given to load, not to a page reached by links since. A page set only by
// setHtml has no address here, so nothing happens.
void WebViewImplQt::reload()
{
    if (urlSource_)
        load(urlSource_->url());
    else if (!url_.isEmpty())
        load(url_);
}

void WebViewImplQt::addUserScript(const QVector<QPair<QString, QString>>& entries, const QString& scriptName)
{
    if (!backend_)
        return;
    const core::web::js::WebChannelScript script = core::web::js::createWebChannelScript(entries.toList(), scriptName);
    backend_->addUserScript(script.name, script.sourceCode);
}

void WebViewImplQt::setBridgeObject(core::web::js::BaseBridge* bridge, const QString& name)
{
    if (bridge_ && bridge_ != bridge)
        bridge_->setPage(nullptr);
    // Remembered even without an engine page, so a later call or the destructor can still detach
    // the bridge.
    bridge_ = bridge;
    if (!backend_)
        return;
    // A bridged view shows only the program's own sites; links elsewhere go to the browser.
    backend_->setLinkNavigationFilter(
        bridge ? std::function<bool(const QUrl&)>(&openLinkOfOtherOriginInBrowser) : nullptr);
    // The engine may call back after the bridge is deleted; the guard is null by then, where a raw
    // pointer would dangle.
    QPointer<core::web::js::BaseBridge> guard(bridge);
    backend_->setBridgeObject(bridge, name, [guard](QWebEnginePage* page) {
        if (guard)
            guard->setPage(page);
    });
}

QUrl WebViewImplQt::url() const
{
    return backend_ ? backend_->url() : QUrl();
}

void WebViewImplQt::setFocusOnNavigation(bool enabled)
{
    if (backend_ && mode_ == 0)
        backend_->setFocusOnNavigation(enabled);
}

void WebViewImplQt::copy()
{
    if (backend_ && mode_ == 0)
        backend_->copy();
}

void WebViewImplQt::setBackgroundColor(const QColor& color)
{
    if (backend_)
        backend_->setBackgroundColor(color);
    // In mode 1 the loading-state widget has a background of its own, which needs the same colour
    // as the page.
    if (loader_)
        loader_->stateWidget()->setColor(color);
}

void WebViewImplQt::setGrantFeaturePermissions(bool grant)
{
    if (backend_)
        backend_->setGrantFeaturePermissions(grant, &isTrustedWebOrigin);
}

void WebViewImplQt::setLinkPolicy(const int& policy)
{
    if (backend_)
        backend_->setLinkDelegationPolicy(policy);
}

void WebViewImplQt::setAllowWindowsBeforeLoad(bool allow)
{
    if (backend_)
        backend_->setAllowWindowsBeforeLoad(allow);
}

void WebViewImplQt::setNoReloadOnLanguageChange(bool on)
{
    noReloadOnLanguageChange_ = on;
}

void WebViewImplQt::setHistoryNavigationEnabled(bool enabled)
{
    if (backend_)
        backend_->setHistoryNavigationEnabled(enabled);
}

void WebViewImplQt::back()
{
    if (backend_)
        backend_->back();
}

void WebViewImplQt::showDevTools()
{
    if (backend_)
        backend_->showDevTools();
}

void WebViewImplQt::changeEvent(QEvent* event)
{
    // Before its first page there is nothing to reload.
    if (event->type() == QEvent::LanguageChange && !noReloadOnLanguageChange_ && !url_.isEmpty())
        reload();
    IWebViewImpl::changeEvent(event);
}

void WebViewImplQt::setZoomFactor(double factor)
{
    // Zero and negative factors both become 0, which follows the display: 1.5 is used as it is,
    // while 0 or -2 on a display scaled by 1.25 zooms to 1.25. The scale is read again at each
    // finished load.
    zoomFactor_ = factor > 0 ? factor : 0;
    if (backend_)
        backend_->setZoomFactor(zoomFactor_ > 0 ? zoomFactor_ : helpers::dpiScaleFactor());
}

void WebViewImplQt::backendLoadFinished(bool ok)
{
    // The engine may reset the zoom with a new document, also inside the page.
    if (backend_)
        backend_->setZoomFactor(zoomFactor_ > 0 ? zoomFactor_ : helpers::dpiScaleFactor());
    // Navigations inside the page are not reported: only the loads asked for here, once each.
    if (!loading_)
        return;
    // Cleared before the signals, so a slot of loadFailed can ask for the same address at once
    // without load refusing it as still running.
    loading_ = false;
    if (ok) {
        if (loader_)
            loader_->notifyLoaded();
        emit loadComplete();
    } else {
        if (loader_)
            loader_->notifyError();
        emit loadFailed();
    }
}

void WebViewImplQt::backendLinkClicked(const QUrl& url)
{
    emit linkClicked(url);
}

// Passed on without touching url_, so the address that reload uses stays the one that was asked
// for.
void WebViewImplQt::backendUrlChanged(const QUrl& url)
{
    emit urlChanged(url);
}

void WebViewImplQt::backendWindowCloseRequested()
{
    emit windowCloseRequested();
}

} // namespace ui::widgets::web
